/*
 * Builds a defence battle's defender in two strands that meet when its view is complete.
 * `SetMatchData` creates the battle values, the weapon and the elements from the match, while
 * `LoadView` fetches the body through the model cache that all defenders share. Once the view is
 * attached, `AfterLoadViewComplete` reads the suit pieces out of those battle values, so the match
 * data has to be set by then; `loadEquipmentCount` counts the pieces still awaited, and the last
 * one marks the defender complete. The clip methods choose names by the type of weapon held.
 * `Dispose` undoes the event registrations and disposes the elements once, however often it is
 * called.
 */
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/battle/kinds/gve/GVEFightingControllers.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/tables/MagickaTables.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/resources/ResMgr.h"

namespace game {

REGISTER_AI(GVEAIDefender);

// The role-like body

void RoleAIBase::Construct() {
    HumanAttacker::Construct();
    // These two registrations name this object and its method, and `Dispose` has to unregister
    // exactly the same pair.
    Events::Event_PVP_OnAddSpeicalState.Register({this, &RoleAIBase::OnSpecialState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &RoleAIBase::OnSpecialState});
}

// `None` stands both for a missing weapon and for a weapon without its info, so callers can switch
// on the result without a null check.
WeaponType RoleAIBase::HeldWeaponType() const {
    return aiWeapon && aiWeapon->weaponInfo ? aiWeapon->weaponInfo->type : WeaponType::None;
}

void RoleAIBase::LoadView() {
    const std::string model = ToString(AiInfo->modelID);
    ResMgr& resources = ResMgr::Instance();
    // Subscribed before the cache is looked at, because the cached and the freshly loaded path
    // both finish through this event.
    OnLoadViewComplete += {this, &RoleAIBase::AfterLoadViewComplete};
    // A cache entry has three states: a key with an empty value means that a load is running, a
    // key with a prefab means that it is ready, and a key that has gone means that the load
    // failed. The key alone is therefore enough to wait on instead of loading again.
    if (resources.aiTransformCache.Contains(model)) {
        viewWaiting.Stop();
        viewWaiting = StartRoutine(AwaitCachedView(this, model));
        return;
    }
    // Every defender of the model waits for the first one's load.
    resources.aiTransformCache.Set(model, nullptr);
    resources.PreloadPrefab<Entity>(Format("GVE/GVEAI/{0}", model),
                                    {this, [this, model](const Ref<Entity>& prefab) {
                                         if (disposed) return;
                                         if (!prefab) {
                                             // Nothing can be shown; the battle goes on without this defender.
                                             Log::Error("A defender has no model {}", model);
                                             // Taking the key away is the signal that releases the
                                             // waiting defenders as failed; it also lets a later
                                             // `LoadView` of this model try the load again.
                                             ResMgr::Instance().aiTransformCache.Remove(model);
                                             return SetIsComplete(true);
                                         }
                                         // Published before this defender uses it, so those
                                         // waiting in `AwaitCachedView` can go on.
                                         ResMgr::Instance().aiTransformCache.Set(model, prefab);
                                         if (const Ref<AITransform> view = prefab->Get<AITransform>())
                                             OnViewObjectLoaded(view);
                                     }});
}

// Waits for another defender's load of the same model. `self` is held by value, so the defender
// outlives the wait, and `Dispose` stops the routine through `viewWaiting`.
Routine RoleAIBase::AwaitCachedView(Ref<RoleAIBase> self, std::string model) {
    // Empty both while the load runs and after it has failed; `failed` tells the two apart by the
    // missing key.
    const auto held = [model] {
        const OrderedMap<std::string, Ref<Entity>>& cache = ResMgr::Instance().aiTransformCache;
        return cache.Contains(model) ? cache[model] : nullptr;
    };
    const auto failed = [model] { return !ResMgr::Instance().aiTransformCache.Contains(model); };
    co_await Until([held, failed] { return failed() || static_cast<bool>(held()); });
    // The defender may have been disposed during the wait, and then its view must not be attached.
    if (self->disposed) co_return;
    // Without a body no equipment callback will follow, so completion is reported here.
    if (failed()) co_return self->SetIsComplete(true);
    if (const Ref<AITransform> view = held()->Get<AITransform>()) self->OnViewObjectLoaded(view);
}

void RoleAIBase::OnLoadGameObject(const Ref<AITransform>& model) {
    HumanAttacker::OnLoadGameObject(model);
    // Comes after the base call because `SwitchJD` looks the quivers up through `aiView` and does
    // nothing while that is empty.
    SwitchJD();
}

void RoleAIBase::AfterLoadViewComplete() {
    // Unsubscribes itself first, so that the equipment is requested once for each `LoadView`.
    OnLoadViewComplete -= {this, &RoleAIBase::AfterLoadViewComplete};
    LoadRoleEquipment();
    if (aiWeapon) aiWeapon->Init();
}

// Requests every model of every suit piece. A piece may name several paths joined by "|", and "0"
// or an empty path means no model: pieces with "0", "" and "a|b" give two requests. A defender
// without battle values requests nothing.
void RoleAIBase::LoadRoleEquipment() {
    loadEquipmentCount = 0;
    const auto values = GVEDefenderBattleRoleInfo::Of(this);
    if (values) {
        for (const Ref<EquipmentInfo>& piece : values->equipedInfoDir.Values()) {
            if (!piece || piece->AIPath == "0" || piece->AIPath.empty()) continue;
            for (const std::string& path : Split(piece->AIPath, '|')) {
                // Counted before the request is made, since the callback takes it off again.
                ++loadEquipmentCount;
                ResMgr::Instance().LoadEquipment(
                    path, {this, [this, path](const Ref<Entity>& model) { OnLoadEquipmentComplete(model, path); }});
            }
        }
    }
    // With nothing requested no callback will ever report completion, so it is done here.
    if (loadEquipmentCount == 0) SetIsComplete(true);
}

void RoleAIBase::OnLoadEquipmentComplete(const Ref<Entity>& model, const std::string& path) {
    // Counted down whether or not the model arrived, so that a missing piece cannot keep the
    // defender from becoming complete.
    --loadEquipmentCount;
    const auto view = aiView.Lock().As<RoleAITransform>();
    if (!model) {
        Log::Info("模型没有加载：{}", path);
    } else if (view && view->equipmentRoot) {
        const Ref<Entity> piece = Instantiate(model, view->equipmentRoot.Lock());
        Util::SetPosZero(piece);
        piece->SetLayerRecursively(Layer::kDefault);
    }
    if (loadEquipmentCount <= 0) SetIsComplete(true);
}

// Each quiver follows its own weapon type, so a `HandArch` or no weapon hides both. A view that is
// no `RoleAITransform`, or that lacks one of the quivers, is accepted.
void RoleAIBase::SwitchJD() {
    const auto view = aiView.Lock().As<RoleAITransform>();
    if (!view) return;
    const WeaponType type = HeldWeaponType();
    if (const Ref<Entity> hidden = view->hiddenJD.Lock()) hidden->SetActive(type == WeaponType::Hidden);
    if (const Ref<Entity> quiver = view->jd.Lock()) quiver->SetActive(type == WeaponType::CompositeArch);
}

std::string RoleAIBase::GetAnimName(RoleAIAnimName name) const {
    using enum RoleAIAnimName;
    switch (HeldWeaponType()) {
        case WeaponType::CompositeArch:
            switch (name) {
                case Idle: return "Bow.SCGJ_DaiJi";
                case Aim: return "Bow.SCGJ_LMG";
                case AimIdle: return "Bow.LMG_DaiJi";
                case Die: return "Bow.Gong_SCGJ";
                case Attack: return "Bow.SheJian";
                case Reload: return "Bow.HuanDanJia";
            }
            // Reached only by a value outside the six cases above; it falls back to the clip of
            // `Die`.
            return "Bow.Gong_SCGJ";
        case WeaponType::Hidden:
            switch (name) {
                case Attack: return "Hidden.AQ_attack";
                case Reload: return "Hidden.AQ_huandan";
                // `Idle`, `Aim`, `AimIdle` and `Die` share one clip for this weapon.
                default: return "Hidden.AQ_idle";
            }
        case WeaponType::HandArch:
            switch (name) {
                case Attack: {
                    // The parity of the arrow count alternates the two clips: a count of 3 gives
                    // "Crossbow.SN_Zuo_SheJi", a count of 2 gives "Crossbow.SN_You_SheJi".
                    const int left = aiWeapon ? aiWeapon->currentArrowCount : 0;
                    return left % 2 == 1 ? "Crossbow.SN_Zuo_SheJi" : "Crossbow.SN_You_SheJi";
                }
                case Reload: return "Crossbow.SN_RengNu";
                default: return "Crossbow.SN_DaiJi";
            }
        default: return "";
    }
}

std::string RoleAIBase::GetLegAnimName(WeaponType weaponType) const {
    if (weaponType == WeaponType::CompositeArch) return "Search_Bow";
    if (weaponType == WeaponType::Hidden) return "Search_Hidden";
    return "Search_CrossBow";
}

std::string RoleAIBase::GetLegAnimName() const {
    // The cases are the numbers behind `WeaponType`, so renumbering that enum would change the
    // flags picked here without any error.
    switch (static_cast<int>(HeldWeaponType())) {
        case 1: return "Search_Bow";
        case 3: return "Search_Hidden";
        default: return "Search_CrossBow";
    }
}

float RoleAIBase::PlayRoleAnim(RoleAIAnimName name, float scale) {
    // Before the controllers exist nothing is played, not even the weapon's clip, and the length
    // is 0.
    if (!HasCtrls()) return 0;
    AiCtrl->AnimCtrl->SetSpeedScale(scale);
    // `GetAnimName` already carries the weapon's group, so `Attack` with a `CompositeArch` plays
    // "Base.Bow.SheJian".
    const float length = AiCtrl->AnimCtrl->PlayAnim("Base." + GetAnimName(name), false, kBlend);
    // The weapon gets the same state and scale as the body, which keeps the two in step.
    if (aiWeapon) aiWeapon->PlayAnim(name, scale);
    return length * scale;
}

float RoleAIBase::PlayRoleSkillAnim(const std::string& name, float scale) {
    if (!HasCtrls()) return 0;
    AiCtrl->AnimCtrl->SetSpeedScale(scale);
    return AiCtrl->AnimCtrl->PlayAnim("Base.Skill." + name, false, kBlend) * scale;
}

// Empty without a weapon, and also when the weak reference to the current arrow no longer leads to
// one.
Ref<Entity> RoleAIBase::CurrentArrow() const {
    const Ref<ArrowBase> arrow = aiWeapon ? aiWeapon->currentArrow.Lock() : nullptr;
    return arrow ? arrow->entity : nullptr;
}

// Stops every hit alike, without looking at who dealt it or with what.
void RoleAIBase::GuardAgainst(Hit& hit) { hit.Stop(); }

void RoleAIBase::Dispose() {
    viewWaiting.Stop();
    HumanAttacker::Dispose();
    // The flag guards the unregistering against a second call, and it also tells a prefab callback
    // that arrives later to leave this defender alone.
    if (std::exchange(disposed, true)) return;
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &RoleAIBase::OnSpecialState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &RoleAIBase::OnSpecialState});
}

// The defender

void GVEAIDefender::SetMatchData(const Ref<GVEMatchDefenderInfo>& match) {
    if (!match) return;
    // `LoadRoleEquipment` finds the suit pieces through these values, so they have to be in place
    // before the view completes.
    battleRoleInfo = New<GVEDefenderBattleRoleInfo>(this, match->weaponInfo, match->equipDir, match->playerMagickas,
                                                    match->name, match->icon);
    aiWeapon = RoleAIWeapon::GetInstance(this, match->weaponInfo);
    elements.Add(New<BuffElement>(this));
    elements.Add(New<SpecialStateElement>(this));
    elements.Add(New<GVEagleElement>(this));
    // The battle values sum their magicka bonuses through this element; without it each of those
    // sums is 0.
    elements.Add(New<MagickaElement>(this));
    if (const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>())
        scoring->RegisterRole(this);
    matchData = match;
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(match->role);
    const Ref<MagickaSkillData> row = suit ? suit->Gveskill() : nullptr;
    // No suit or no skill row costs the defender only its skill; its values, weapon and elements
    // are already set up.
    if (!row) return;
    if (const Ref<GVESkillElementBase> skill =
            GVESkillElementBase::Create(row->element, this, MagickaSkillInfo(row, match->skillLevel)))
        elements.Add(skill);
}

Ref<GVESkillElementBase> GVEAIDefender::Skill() const { return GetElement<GVESkillElementBase>(); }

Ref<FightingController> GVEAIDefender::CreateFightingController() { return New<GVEDefenderFightingController>(this); }

void GVEAIDefender::Dispose() {
    RoleAIBase::Dispose();
    // Needs a flag of its own: the base class's is private and already set by the call above.
    if (std::exchange(elementsDisposed, true)) return;
    // Walks a snapshot, so that the loop does not depend on the list staying unchanged while
    // elements are disposed.
    for (const Ref<IElement>& element : elements.Snapshot()) element->Dispose();
}

}  // namespace game
