/*
 * Flies a thrown blade and turns contact with it into hits. Init aims and launches it once; from
 * then on targets are found in two ways: by trigger contacts when the current player threw it, and
 * by a distance scan in Update when a bot did. Both end in HitTarget, which wraps the hit in a
 * short-lived state on the thrower and then marks the target. The owner is held weakly, so once
 * the thrower is gone the blade flies on without hitting. A small separate component copies one
 * bone's rotation to another entity.
 */
#include "game/battle/kinds/pvp/skills/PVPKnifeChopItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"

namespace game {
namespace {

using Camp = PVPBattleRoleInfo::PVPCamp;

// None stands for a missing role as well as for one without PVP stats. CollectCandidates reads it
// on the thrower as a fight without camps.
Camp CampOf(const Ref<IRole>& role) {
    const Ref<PVPBattleRoleInfo> stats = role ? role->battleRoleInfo.As<PVPBattleRoleInfo>() : nullptr;
    return stats ? stats->pvpCamp : Camp::None;
}

Ref<Entity> ViewOf(const Ref<IRole>& role) { return role ? role->view() : nullptr; }

Ref<IArrow> BotArrow(const Ref<AIBase>& bot) {
    const auto attacker = bot.As<PVPAttacker>();
    return attacker && attacker->pvpAIWeapon ? Ref<IArrow>(attacker->pvpAIWeapon->currentArrow.Lock()) : nullptr;
}

}  // namespace

REGISTER_CLASS(PVPKnifeChopItem);
REGISTER_CLASS(TwistBoneFollower);

void PVPKnifeChopItem::Describe(Fields& fields) { FIELDS(speed, knifer); }

void PVPKnifeChopItem::Start() { entity->SetLocalPosition(Vec3(0)); }

void PVPKnifeChopItem::Init(const Ref<IRole>& thrower, float knifeDamage) {
    owner = thrower;
    damage = knifeDamage;
    if (const Ref<AIBase> bot = thrower.As<AIBase>(); bot && bot->IsPVPBot() && bot->HasCtrls()) {
        const Ref<IRole> foe = bot->AiCtrl->PVPFightCtrl ? bot->AiCtrl->PVPFightCtrl->Target() : nullptr;
        const Ref<Entity> from = ViewOf(bot);
        const Ref<Entity> to = ViewOf(foe);
        // The blade has to be turned before its velocity is set, because the velocity is taken
        // from its forward direction. Without a target it keeps the rotation it was created with.
        if (from && to) entity->SetForward(to->Position() - from->Position());
    }
    if (const Ref<Rigidbody> body = knifer.Lock()) body->velocity = entity->Forward() * speed;
}

bool PVPKnifeChopItem::HitTarget(const Ref<IRole>& role, const Ref<IArrow>& arrow) {
    const Ref<IRole> thrower = owner.Lock();
    const Ref<SpecialStateElement> mine = thrower ? thrower->GetElement<SpecialStateElement>() : nullptr;
    // The state lives only around Resolve, so the thrower's other hits do not carry the knife's
    // damage.
    if (mine) mine->AddState(SpecialStateID::KnifeDamage, damage);
    HitPipeline::Resolve(Hit::Dealt(role, thrower, HitMaterial::Body, arrow));
    if (mine) mine->RemoveState(SpecialStateID::KnifeDamage);
    // A target already in blood anger is still hurt above, but the false result keeps
    // OnTriggerEnter from dispatching the icon event for it again.
    if (SpecialStateElement::Holds(role, SpecialStateID::BloodAnger)) return false;
    if (const Ref<SpecialStateElement> theirs = role->GetElement<SpecialStateElement>()) {
        theirs->AddState(SpecialStateID::BloodAnger, 0);
    }
    return true;
}

void PVPKnifeChopItem::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<Role> player = Role::Current();
    if (!player || owner.Get() != player.Get() || !other) return;
    if (other->entity->Layer() != Layer::kPVPAnimCollider) return;
    const Ref<AITransform> view = other->entity->GetInParents<AITransform>();
    const Ref<AIBase> role = view ? view->parent.Lock() : nullptr;
    if (!role || role->isDead || CampOf(role) == Camp::A) return;
    const Ref<IArrow> arrow = player->weapon ? Ref<IArrow>(player->weapon->LoadedArrow()) : nullptr;
    if (HitTarget(role, arrow)) Events::Event_PVP_RefKnifeIcon.Dispatch(role);
}

void PVPKnifeChopItem::CollectCandidates() {
    allRoles.Clear();
    const Ref<IRole> thrower = owner.Lock();
    const Camp camp = CampOf(thrower);
    const Ref<Role> player = Role::Current();
    const Ref<BattlePVPAIController> ai = BattleCtrl<BattlePVPAIController>();
    if (camp != Camp::None) {
        // The type test matters: CampOf gives None for a player without PVP stats, and None
        // differs from the thrower's camp, so such a player would otherwise be taken for an enemy.
        if (player && player->battleRoleInfo.Is<PVPBattleRoleInfo>() && CampOf(player) != camp) allRoles.Add(player);
        if (ai) {
            for (const Ref<AIBase>& bot : ai->curAIList) {
                if (CampOf(bot) != camp) allRoles.Add(bot);
            }
        }
        return;
    }
    // Without a camp everybody except the thrower is a candidate. The player needs no comparison
    // with the thrower, since Update comes here only for a bot.
    if (player) allRoles.Add(player);
    if (ai) {
        for (const Ref<AIBase>& bot : ai->curAIList) {
            if (bot.Get() != thrower.Get()) allRoles.Add(bot);
        }
    }
}

void PVPKnifeChopItem::Update() {
    const Ref<IRole> thrower = owner.Lock();
    const Ref<AIBase> bot = thrower.As<AIBase>();
    if (!bot || !bot->IsPVPBot() || !bot->battleRoleInfo) return;
    CollectCandidates();
    for (const Weak<IRole>& candidate : allRoles) {
        const Ref<IRole> role = candidate.Lock();
        const Ref<Entity> view = ViewOf(role);
        // The reach is exclusive: a role 4.9 units away is hit, one at exactly 5 is not. The dead
        // are dropped here too, as CollectCandidates sorts by camp alone.
        if (!role || role->isDead || !view || Distance(view->Position(), entity->Position()) >= kBotReach) continue;
        // A bot's knife hits with the arrow on its bow, and not while the bow holds none.
        if (const Ref<IArrow> arrow = BotArrow(bot)) HitTarget(role, arrow);
    }
}

void TwistBoneFollower::Describe(Fields& fields) { FIELDS(parentBone); }

void TwistBoneFollower::LateUpdate() {
    if (const Ref<Entity> bone = parentBone.Lock()) entity->SetRotation(bone->Rotation());
}

}  // namespace game
