/*
 * Arms the fighting actors and decides what armour does to a hit. For a human the view must exist
 * first: its loading triggers the weapon request, and the prefab that arrives is mounted once or
 * twice on the body, with further setup for a bow. An armoured human uses one test of the struck
 * part for both guard and price, so the two agree. Animals just get a fighting controller of
 * another kind here.
 */
#include "game/ai/actor/kinds/Branches.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/hit/IArrow.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/data/enums/TalentEnums.h"
#include "game/level/Stage.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

// A new mount point needs a case here, because MountWeapon uses the result as it is.
Weak<Entity> AITransform::* PointOf(AIWeaponMountPoint point) {
    switch (point) {
        case AIWeaponMountPoint::Waist: return &AITransform::Waist;
        case AIWeaponMountPoint::RealBackPoint: return &AITransform::RealBackPoint;
        case AIWeaponMountPoint::RightHandPoint: return &AITransform::RightHandPoint;
        case AIWeaponMountPoint::LeftHandPoint: return &AITransform::LeftHandPoint;
    }
    return nullptr;
}

/// The weapon's own mount, unless the body carries a weapon of that name its own way; then one mount for each copy.
List<AIWeaponMount> MountsFor(const AIWeapon& model, const std::string& name, const AITransform& view) {
    if (const List<AIWeaponMount>* own = view.weaponMounts.Find(name)) return *own;
    if (model.mount) return {*model.mount};
    return {};
}

Ref<AIWeapon> MountWeapon(const Ref<AIWeapon>& model, const AIWeaponMount& mount, const AITransform& view) {
    const Ref<AIWeapon> weapon = Instantiate(model, view.*PointOf(mount.point));
    weapon->entity->SetLocalPosition(mount.position);
    weapon->entity->SetLocalEuler(mount.rotation);
    weapon->rigidbody = weapon->entity->GetInChildren<Rigidbody>();
    // Without gravity and with everything locked, physics leaves the weapon where its mount put
    // it.
    if (weapon->rigidbody) {
        weapon->rigidbody->useGravity = false;
        weapon->rigidbody->SetLocks(Locks::All);
    }
    return weapon;
}

// A head shot passes with or without the talent; a hit on any other part passes if the player has
// BrokenArrow.
bool IsBlocked(HitMaterial part) { return part != HitMaterial::Head && !Stage::HasTalent(TalentName::BrokenArrow); }

}  // namespace

void IAttacker::SetEnemyWeapon(const Ref<AIWeapon>& weapon) {
    EnemyWeapon = weapon;
    // IAttacker is not itself an actor, so this casts across to the AIBase side of the same
    // object; an attacker without one just keeps EnemyWeapon.
    if (auto* actor = dynamic_cast<AIBase*>(this)) actor->weapon_ = EnemyWeapon;
}

void IAttacker::RequestWeapon(const AIInfo& info, const Completion<Ref<AIWeapon>>& onLoaded) {
    if (info.weaponPrefabName == "0") return;
    ResMgr::Instance().PreloadPrefab<AIWeapon>("AIWeapon/" + info.weaponPrefabName, onLoaded);
}

void HumanAttacker::Construct() {
    HumanBase::Construct();
    damage = -AIInfo::GetDamage();
    OnLoadViewComplete += {this, &HumanAttacker::WaitView};
}

Ref<FightingController> HumanAttacker::CreateFightingController() { return New<FightingController>(this); }

void HumanAttacker::WaitView() {
    // Unsubscribing keeps a later view load from mounting the weapon and adding the throw a second
    // time.
    OnLoadViewComplete -= {this, &HumanAttacker::WaitView};
    LoadWeapon();
    OnDie += {this, [this](Vec3 dir) { ThrowWeapon(dir); }};
}

void HumanAttacker::LoadWeapon() { RequestWeapon(*AiInfo, {this, &HumanAttacker::OnLoadWeaponComplete}); }

void HumanAttacker::OnLoadWeaponComplete(const Ref<AIWeapon>& model) {
    // By the time the prefab arrives the actor may no longer be able to act.
    if (!model || !CanAct()) return;
    const List<AIWeaponMount> mounts = MountsFor(*model, AiInfo->weaponPrefabName, *aiView);
    if (mounts.IsEmpty()) return;
    SetEnemyWeapon(MountWeapon(model, mounts[0], *aiView));
    // Two mounts mean one copy in each place; a third mount would be ignored.
    if (mounts.Count() > 1) EnemyWeapon2 = MountWeapon(model, mounts[1], *aiView);
    if (EnemyWeapon->Type == AIWeaponType::Bow) StringBow();
}

void HumanAttacker::StringBow() {
    const Ref<Entity> bow = EnemyWeapon->entity;
    bow->SetName(AiInfo->weaponPrefabName);
    // This one only fires: the bow that is seen is a part of the model.
    if (bow->Name() == "Bow") {
        bow->SetActive(false);
        if (EnemyWeapon->rigidbody) EnemyWeapon->rigidbody->SetLocks(Locks::None);
    }
    // The body's clips move the bow's bones too.
    if (AiCtrl->AnimCtrl->animator) AiCtrl->AnimCtrl->animator->Rebind();
    // Rebinding resets the animator, so the idle clip has to be started again.
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, AiInfo->idleAnim.Anim(), true, 0);
}

void ImmuneBase::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    // A hit the base has already stopped gets neither the armour's events nor the reset of preHP.
    if (hit.stopped) return;
    if (IsBlocked(hit.material)) {
        hit.Then({this, [this, part = hit.part, by = hit.attackObject] {
                      Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
                      Events::Event_AiBeHurt.Dispatch(part, this, by);
                  }});
        hit.isBlocked = true;
        return hit.Stop();
    }
    // What got under the armour settles every shot that was still on its way.
    hit.Then({this, [this] { preHP = hp; }});
}

void ImmuneBase::PriceByPart(Hit& hit) {
    // A price settled earlier stands, even for a part the armour covers.
    if (hit.settled) return;
    hit.settled = true;
    if (IsBlocked(hit.material)) {
        hit.damage = 0;
        return;
    }
    const Ref<Mission> mission = Battlefield::CurrentMission();
    hit.damage = WeaponDamageAgainst(mission ? mission->damage : 0, kHeadShotTolerance);
}

bool ImmuneBase::PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) {
    // Whatever the talent pierces, a shot at the armour itself is never foreseen to kill.
    return part != HitMaterial::Armor && HumanAttacker::PreChangeHp(part, arrow);
}

void ImmuneBase::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler);
}

// An animal's LoadWeapon stays the empty one of IAttacker, so EnemyWeapon remains empty unless
// something else sets it.
Ref<FightingController> AnimalAttacker::CreateFightingController() { return New<AnimalFightCtrl>(this); }

}  // namespace game
