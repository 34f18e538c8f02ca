#include "game/ai/actor/kinds/Branches.h"

#include "engine/physics/Rigidbody.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/hit/IArrow.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/enums/TalentEnums.h"
#include "game/level/Stage.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

/// Where and how a weapon is carried until it is drawn.
struct Mount {
    Weak<Entity> AITransform::* point;
    AIWeaponType type;
    Vec3 position{0};
    Vec3 rotation{0};
};

constexpr auto kBack = &AITransform::RealBackPoint;
constexpr auto kLeftHand = &AITransform::LeftHandPoint;
constexpr auto kRightHand = &AITransform::RightHandPoint;

const Mount kSlungRifle{kBack, AIWeaponType::AK47, {-0.1f, 0, -0.1f}, {180, -200, -6}};
const Mount kAisangduoRight{kRightHand, AIWeaponType::RPG, {0.0319f, 0.0794f, -0.012f}, {33.247f, 46.988f, -106.055f}};
const Mount kAisangduoLeft{kLeftHand, AIWeaponType::RPG, {0.04845f, 0.0427f, 0.0953f}, {41.277f, 124.229f, -70.211f}};
const Mount kGuiZhongBell{kRightHand, AIWeaponType::GuiZhongWuQi, {-0.011f, 0.063f, 0.051f}, {-1, -100, -107}};

const Mount* MountFor(const std::string& weapon, AIModelID model) {
    static const OrderedMap<std::string, Mount> kMounts = {
        {"AK47", kSlungRifle},
        {"M16", kSlungRifle},
        {"MP5", kSlungRifle},
        {"Pistol", {&AITransform::Waist, AIWeaponType::Pistol}},
        {"SniperGun01", {kBack, AIWeaponType::SniperGun01}},
        {"PoliceBat", {kRightHand, AIWeaponType::PoliceBat}},
        {"RPG", {kRightHand, AIWeaponType::RPG}},
        {"Bow", {kLeftHand, AIWeaponType::Bow}},
        {"Bow_5.0_01", {kLeftHand, AIWeaponType::Bow, {0, 0, 0}, {95.101f, -83.838f, -83.862f}}},
        {"LongWuQi", {kRightHand, AIWeaponType::LongWuQi, {-0.146f, -0.107f, -0.016f}, {13.128f, 17.376f, -47.726f}}},
        {"GuiZhongWuQi", {kRightHand, AIWeaponType::GuiZhongWuQi}},
        {"JiaTeLin", {kLeftHand, AIWeaponType::JiaTeLin}},
    };
    if (weapon == "RPG" && model == AIModelID::Aisangduo) return &kAisangduoRight;
    if (weapon == "GuiZhongWuQi" && model == AIModelID::GuiZhong) return &kGuiZhongBell;
    return kMounts.Find(weapon);
}

Ref<AIWeapon> MountWeapon(const Ref<AIWeapon>& model, const Mount& mount, const AITransform& view) {
    const Ref<AIWeapon> weapon = Instantiate(model, view.*mount.point);
    weapon->Type = mount.type;
    weapon->entity->SetLocalPosition(mount.position);
    weapon->entity->SetLocalEuler(mount.rotation);
    weapon->rigidbody = weapon->entity->GetInChildren<Rigidbody>();
    if (weapon->rigidbody) {
        weapon->rigidbody->useGravity = false;
        weapon->rigidbody->SetLocks(Locks::All);
    }
    return weapon;
}

bool IsBlocked(HitMaterial part) { return part != HitMaterial::Head && !Stage::HasTalent(TalentName::BrokenArrow); }

}  // namespace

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
    OnLoadViewComplete -= {this, &HumanAttacker::WaitView};
    LoadWeapon();
    OnDie += {this, [this](Vec3 dir) { ThrowWeapon(dir); }};
}

void HumanAttacker::LoadWeapon() { RequestWeapon(*AiInfo, {this, &HumanAttacker::OnLoadWeaponComplete}); }

void HumanAttacker::OnLoadWeaponComplete(const Ref<AIWeapon>& model) {
    const Mount* mount = MountFor(AiInfo->weaponPrefabName, AiInfo->modelID);
    if (!model || !mount || !CanAct()) return;
    EnemyWeapon = MountWeapon(model, *mount, *aiView);
    if (AiInfo->modelID == AIModelID::Aisangduo) EnemyWeapon2 = MountWeapon(model, kAisangduoLeft, *aiView);
    if (mount->type == AIWeaponType::Bow) StringBow();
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
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, AiInfo->idleAnim.Anim(), true, 0);
}

void ImmuneBase::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    if (hit.stopped) return;
    if (IsBlocked(hit.material)) {
        Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
        Events::Event_AiBeHurt.Dispatch(hit.part, this, hit.attackObject);
        hit.isBlocked = true;
        return hit.Stop();
    }
    preHP = hp;
}

void ImmuneBase::PriceByPart(Hit& hit) {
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
    return !IsBlocked(part) && part != HitMaterial::Armor && HumanAttacker::PreChangeHp(part, arrow);
}

void ImmuneBase::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    Battlefield::PlayEffect(EffectName::Hit_Mummy, point, euler);
}

Ref<FightingController> AnimalAttacker::CreateFightingController() { return New<AnimalFightCtrl>(this); }

}  // namespace game
