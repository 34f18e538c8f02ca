/*
 * Runs the player's side of a PVP match: taking hits, dying, the death camera, new lives, kill
 * records and choosing a target. Init builds the stats record and joins two hit stages, where
 * PriceBlow sets the cost of a blow and Guard decides whether it gets through. A blow that does
 * goes to TakeHit, which takes the health, then either handles the death or starts a short
 * invincibility. The damage field links these steps: Guard clears it, TakeDamage fills it and
 * TellHit reports it. Update and OnRoleHurt both lead to SwitchTarget, one by looking and the
 * other by hitting.
 */
#include "game/battle/kinds/pvp/fighters/PVPPlayerRoleFunc.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/RoleSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealSystem.h"

namespace game {
namespace {

constexpr float kTargetRange = 1000;
// The flight waits 0.8 seconds, turns for 0.3 and moves for 0.5, so the camera is in place about
// 1.6 seconds after death.
constexpr float kDieCameraDelay = 0.8f;
constexpr float kDieCameraTurnSeconds = 0.3f;
constexpr float kDieCameraMoveSeconds = 0.5f;

Ref<PVPBattleRoleInfo> Stats(const Ref<Role>& role) { return PVPBattleRoleInfo::Of(role); }

bool Holds(const Ref<IRole>& role, SpecialStateID id) { return SpecialStateElement::Holds(role, id); }

Ref<BattlePlayerCtrl> Control() { return BattleCtrl<BattlePlayerCtrl>(); }

/// Where an opponent is seen from: its view, or the role itself.
Ref<Entity> ViewOf(const Ref<IRole>& role) { return role ? role->view() : nullptr; }

}  // namespace

void PVPPlayerRoleFunc::Init(const Ref<RoleInfo>& info) {
    PlayerRoleFuncBase::Init(info);
    const auto stats = New<PVPBattleRoleInfo>(parent);
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // Outside camp mode, or when no PVP match is running, the camp stays None.
    if (match && match->isCampMode) stats->pvpCamp = PVPBattleRoleInfo::PVPCamp::A;
    stats->weaponInfo = WeaponSystem::Instance().currentWeapon;
    EquipmentSystem& equipment = EquipmentSystem::Instance();
    stats->equipedInfoDir = equipment.equipedInfoDir;
    stats->passiveSkill = equipment.GetPassiveSkillList();
    if (equipment.currentRole) stats->rote = equipment.currentRole->roleID;
    stats->equipedSeal = SealSystem::Instance().GetEquipedSealsArray();
    stats->name = Player::player->data->nickName;
    stats->icon = Assets::Find<Sprite>("UI/jibie/" + Player::player->data->HeadImage);
    // The record is filled in before it is attached to the role, and attached before the hit
    // stages are joined, because PriceBlow and Guard read it from the role.
    parent->battleRoleInfo = stats;
    // These tallies start over with each Init, while the best values they are compared with live
    // in the profile.
    continousKillNum = revengeNum = maxKillNum = blowHeadKillNum = 0;
    parent->hitPipeline.Join(HitStage::Defence, {this, &PVPPlayerRoleFunc::PriceBlow});
    parent->hitPipeline.Join(HitStage::Guard, {this, &PVPPlayerRoleFunc::Guard});
    Events::Event_PVP_OnRoleHurt.Register({this, &PVPPlayerRoleFunc::OnRoleHurt});
    Events::Event_PVP_OnRoleDie.Register({this, &PVPPlayerRoleFunc::OnRoleDie});
}

// The events are released with the same object and method pairs that Init registered, since a
// handler left behind would be called on a destroyed object. The hit stages are left separately,
// in LeaveHitStages.
void PVPPlayerRoleFunc::OnDestroy() {
    PlayerRoleFuncBase::OnDestroy();
    dieCameraTween.Stop();
    invincibility.Stop();
    // The death camera has an entity of its own, so it is destroyed explicitly. The reference is
    // empty if no camera was made or it is already gone.
    if (const Ref<Camera> camera = m_DieCamera.Lock()) camera->entity->Destroy();
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPPlayerRoleFunc::OnRoleDie});
    Events::Event_PVP_OnRoleHurt.Unregister({this, &PVPPlayerRoleFunc::OnRoleHurt});
}

// A hit

void PVPPlayerRoleFunc::LeaveHitStages() {
    // The role may already be gone, and then there is no pipeline to leave, but the base class
    // still gets its turn.
    if (parent) {
        parent->hitPipeline.Leave(HitStage::Defence, {this, &PVPPlayerRoleFunc::PriceBlow});
        parent->hitPipeline.Leave(HitStage::Guard, {this, &PVPPlayerRoleFunc::Guard});
    }
    PlayerRoleFuncBase::LeaveHitStages();
}

// Pricing reads the attacker's record without checking it, so blows without an attacker, or from
// one with no PVP record, are turned away here. A settled blow keeps the damage it came with.
void PVPPlayerRoleFunc::PriceBlow(Hit& hit) {
    if (hit.settled || !hit.attacker || !PVPBattleRoleInfo::Of(hit.attacker)) return;
    Stats(parent.Lock())->Price(hit);
}

void PVPPlayerRoleFunc::Guard(Hit& hit) {
    if (hit.priced || !IsBattleBlow(hit)) return;
    CancelSwordAura();
    // A blow stopped below never reaches TakeDamage, so without this reset TellHit would report
    // the damage of an earlier hit.
    damage = 0;
    if (Judge(hit)) return;
    hit.Stop();
    // The attacker, material and arrow are copied into the callback because the hit itself is only
    // a reference and may be gone by the time it runs. A stopped blow is thus still announced,
    // with a damage of 0.
    hit.Then({this, [this, attacker = hit.attacker, material = hit.material, arrow = hit.Arrow()] {
                  TellHit(attacker, material, arrow);
              }});
}

void PVPPlayerRoleFunc::TakeHit(Hit& hit) {
    if (!IsBattleBlow(hit)) return PlayerRoleFuncBase::TakeHit(hit);
    const Ref<Role> role = parent.Lock();
    const Ref<IRole> attacker = hit.attacker;
    const Ref<IArrow> arrow = hit.Arrow();
    // Has to come before the check for death, as this is where the health is taken.
    TakeDamage(hit);
    if (role->isDead) {
        AfterHurtDead(attacker, hit.material, arrow);
    } else {
        // While this flag is set, Judge turns away blows other than poison arrows.
        Stats(role)->IsInvincibleAfterHurt = true;
        invincibility = Delay::Seconds(kInvincibleSeconds, {this, [this] {
                                                                // The role or its record can disappear during the
                                                                // wait, so both are looked up again instead of being
                                                                // captured.
                                                                if (parent && parent->battleRoleInfo) {
                                                                    Stats(parent.Lock())->IsInvincibleAfterHurt = false;
                                                                }
                                                            }});
    }
    TellHit(attacker, hit.material, arrow);
}

// Tells the skill listeners first, then the general ones, then the change in health. Damage is
// positive inside this class but goes out as a loss: 30 is sent as -30.
void PVPPlayerRoleFunc::TellHit(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow) {
    const Ref<Role> role = parent.Lock();
    Events::Event_PVP_OnHitRoleSkill.Dispatch(role, attacker, hitMaterial, arrow);
    Events::Event_PVP_OnHitRole.Dispatch(role, attacker, hitMaterial, arrow);
    Events::Event_PVP_OnAfterRoleHurtValue.Dispatch(role, attacker, -damage, arrow);
}

// Returns true when the blow should land. The checks run from cheapest refusal to random ones:
// invincibility, full block, the block roll and last the state that ignores one hurt.
// Announcements are queued on the hit rather than sent, so listeners do not act in the middle of
// the judgement.
bool PVPPlayerRoleFunc::Judge(Hit& hit) {
    const Ref<Role> role = parent.Lock();
    const Ref<PVPBattleRoleInfo> stats = Stats(role);
    const Ref<IRole> attacker = hit.attacker;
    const Ref<IArrow> arrow = hit.Arrow();
    const HitMaterial hitMaterial = hit.material;
    if (!arrow.Is<PoisonArrow>() && stats->IsInvincibleAfterHurt) return false;
    // A damage arrow goes past the full block and on to the ordinary block roll.
    if (Holds(role, SpecialStateID::FullBlock) && !arrow.Is<DamageArrow>()) {
        hit.Then({this, [role, attacker, hitMaterial, arrow] {
                      Events::Event_PVP_BlockFullSuccess.Dispatch(role, attacker, hitMaterial, arrow);
                      Events::Event_PVP_BlockSuccess.Dispatch(role);
                  }});
        return false;
    }
    const RoleHit roleHit{role, attacker, arrow, hitMaterial};
    // The chance and the outcome are stored on the record, where GetHurtDamage picks up the block.
    // With a chance of 0.3, a draw of 0.2 blocks and one of 0.3 does not.
    stats->blockChance = PVPBattleRoleInfo::GetBlockChance(roleHit);
    stats->isBlock = Random::Value() < stats->blockChance;
    if (stats->isBlock) {
        // Replaces the unblocked price, including the critical one, before the blow can land.
        if (!hit.settled) stats->Price(hit, true);
        const float complete = PVPBattleRoleInfo::GetBlockAllChance(roleHit);
        hit.Then({this, [role] { Events::Event_PVP_BlockSuccess.Dispatch(role); }});
        // A second roll decides between a full and a partial block. After a partial one the blow
        // goes on and lands at the blocked price, although the block has been announced.
        if (complete > Random::Value()) return false;
    }
    // Read before the announcement is queued, so the answer does not depend on what listeners do
    // to the state. The announcement goes out even if the hurt is then ignored.
    const bool ignored = Holds(role, SpecialStateID::NextHurtIgnore);
    hit.Then({this, [role, attacker, hitMaterial, arrow] {
                  Events::Event_PVP_OnPreRoleHurt.Dispatch(role, attacker, hitMaterial, arrow);
              }});
    return !ignored && !role->isDead;
}

void PVPPlayerRoleFunc::TakeDamage(Hit& blow) {
    const Ref<Role> role = parent.Lock();
    const Ref<IRole> attacker = blow.attacker;
    const Ref<IArrow> arrow = blow.Arrow();
    const HitMaterial hitMaterial = blow.material;
    AudioController::Instance().PlayOneShot(AudioName::Play_hurt, AudioType::Fire);
    // A settled blow skips Land, so it has no critical roll and is not added to the hit counts.
    damage = blow.settled ? blow.damage : Stats(role)->Land(blow);
    // The shield may take part or all of this, yet the field keeps the full amount, and that is
    // what TellHit reports.
    ChangeHp(damage);
    const RoleHit hit{role, attacker, arrow, hitMaterial};
    // Detonation comes before AddBombSate: otherwise a stamp placed by this very hit could go off
    // at once, and the flag read there would be left from the previous hit.
    Stats(role)->DetonateBomb(hit);
    // A dead role gets no new blood anger or stamp.
    if (!role->isDead) {
        PVPBattleRoleInfo::BloodAnger(hit);
        Stats(role)->AddBombSate(hit);
    }
    Events::Event_PVP_OnAfterRoleHurt.Dispatch(role, attacker, hitMaterial, arrow);
}

void PVPPlayerRoleFunc::ChangeHp(float value) {
    const Ref<Role> role = parent.Lock();
    if (value < 0 && Holds(role, SpecialStateID::BloodAnger)) {
        GameDebug::Log("No healing under blood anger");
        return;
    }
    const int whole = static_cast<int>(value);
    int change = whole;
    if (value > 0) {
        if (const Ref<PVPShieldElement> shield = pvpShiledElement.Lock()) {
            const int held = static_cast<int>(shield->ShieldValue());
            // A shield of 50 against 30 loses 30 and lets nothing through. A shield of 20 loses
            // its 20 and passes on 10. Healing skips this and leaves the shield alone.
            if (held > value) {
                shield->ChangeValue(-static_cast<float>(whole));
                change = 0;
            } else {
                shield->ChangeValue(-static_cast<float>(held));
                change = whole - held;
            }
        }
    }
    ApplyHp(static_cast<float>(change));
}

// Ends the kill streak but keeps the other tallies, which run on across lives.
void PVPPlayerRoleFunc::AfterHurtDead(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow) {
    const Ref<Role> role = parent.Lock();
    continousKillNum = 0;
    // Clearing has to precede the death buff, or it would remove that buff as well.
    if (const Ref<BuffElement> buffs = role->GetElement<BuffElement>()) buffs->Clear();
    role->AddBuff(BuffID::Death);
    // Left in place, this state would make ChangeHp refuse healing.
    if (const auto states = role->GetElement<SpecialStateElement>()) states->RemoveState(SpecialStateID::BloodAnger);
    // Goes straight to the control, without the waiting time of SwitchTarget, because Update no
    // longer runs its targeting for a dead role.
    if (const Ref<BattlePlayerCtrl> control = Control()) control->SwitchTarget(nullptr);
    AudioController::Instance().PlayOneShot(AudioName::Play_dead, AudioType::Fire);
    if (attacker) {
        if (const auto killer = attacker->battleRoleInfo.As<PVPBattleRoleInfo>()) {
            GameDebug::Log("The player was killed by {0}", killer->name);
        }
    }
    Events::Event_PVP_OnPlayerDie.Dispatch(attacker, hitMaterial, arrow);
    Events::Event_PVP_OnRoleDie.Dispatch(role, attacker, hitMaterial, arrow);
    FlyDieCamera(attacker);
}

// The death camera

Ref<Camera> PVPPlayerRoleFunc::GetDieCamera() {
    // The camera is made on first use and then reused. The prefab is preferred, with a bare entity
    // as the fallback, and a camera component is added if the object has none.
    if (const Ref<Camera> camera = m_DieCamera.Lock()) return camera;
    Ref<Entity> object;
    if (const Ref<Entity> prefab = Assets::Find<Entity>("Role/DieCamera")) object = Instantiate(prefab);
    if (!object) object = Entity::Create("DieCamera");
    Ref<Camera> camera = object->Get<Camera>();
    if (!camera) camera = object->AddComponent<Camera>();
    m_DieCamera = camera;
    return camera;
}

void PVPPlayerRoleFunc::PlayDieCameraAnim() {
    // Asked again at the moment of the call, so a call that arrives after the rebirth does not
    // switch the death camera back on.
    if (parent && parent->isDead) GetDieCamera()->entity->SetActive(true);
}

// Starts from the pose of the view the player had, so the change of camera shows no jump. Without
// a killer, or one that has no view, the camera stays at that pose.
void PVPPlayerRoleFunc::FlyDieCamera(const Ref<IRole>& attacker) {
    const Ref<Camera> camera = GetDieCamera();
    const Ref<Entity> object = camera->entity;
    if (parent->camera && parent->camera->environCamera) {
        const Ref<Entity> from = parent->camera->environCamera->entity;
        object->SetPosition(from->Position());
        object->SetRotation(from->Rotation());
    }
    dieCameraTween.Stop();
    const Ref<Entity> killerView = ViewOf(attacker);
    if (!killerView) return;
    // Not each kind of role offers a head point; for those without one the position of the view
    // serves instead.
    const auto* viewed = dynamic_cast<const IRoleView*>(attacker.Get());
    const Ref<Entity> head = viewed ? viewed->GetHeadPoint() : nullptr;
    const Vec3 headPoint = head ? head->Position() : killerView->Position();
    // The lambda captures nothing on purpose of lifetime: it is a temporary that dies right after
    // the call, while parameters are copied into the coroutine and stay valid across its waits.
    dieCameraTween = StartRoutine([](Ref<Entity> object, Ref<Entity> killer, Vec3 headPoint) -> Routine {
        co_await Seconds(kDieCameraDelay);
        const Quat start = object->Rotation();
        const Vec3 eye = object->Position();
        // The turn follows a killer who keeps moving, since the direction is worked out anew in
        // each frame. Either entity may vanish between frames, which ends the loop.
        for (float t = 0; t < kDieCameraTurnSeconds && object && killer; t += Time::Delta()) {
            object->SetRotation(Slerp(start, LookRotation(killer->Position() - eye, kUp), t / kDieCameraTurnSeconds));
            co_await NextFrame();
        }
        if (!object || !killer) co_return;
        // Fixed once the turn is over: two units above the killer and four in front, from where
        // the camera looks back at the head point taken at the time of death.
        const Vec3 goal = killer->Position() + 2.0f * kUp + 4.0f * killer->Forward();
        for (float t = 0; t < kDieCameraMoveSeconds && object; t += Time::Delta()) {
            object->SetPosition(Lerp(eye, goal, t / kDieCameraMoveSeconds));
            object->LookAt(headPoint);
            co_await NextFrame();
        }
        // The loop ends before the share reaches 1, so the last step sets the exact goal.
        if (object) {
            object->SetPosition(goal);
            object->LookAt(headPoint);
        }
    }(object, killerView, headPoint));
}

// A new life

void PVPPlayerRoleFunc::AddElements(Role& role) { role.elements.Add(New<PVPPlayerTalentElement>(&role)); }

// Also creates the death camera on the first birth, switched off, so that it already exists when
// the player dies.
void PVPPlayerRoleFunc::InitBirthProperty() {
    GetDieCamera()->entity->SetActive(false);
    const Ref<Role> role = parent.Lock();
    if (!pvpShiledElement) pvpShiledElement = role->GetElement<PVPShieldElement>();
    if (const Ref<PVPShieldElement> shield = pvpShiledElement.Lock()) {
        const Ref<PVPBattleRoleInfo> stats = Stats(role);
        // The shield is a share of the maximum health, cut to a whole number: 0.25 of 1001 gives
        // 250.
        shield->ChangeMaxValue(std::trunc(stats->GetChangedRebirthShieldPercent() * stats->GetMaxHp()),
                               ShieldMaxType::Seal_BirthShield);
    }
    role->ChangeHp(0);
}

void PVPPlayerRoleFunc::Rebirth() {
    // A flight still under way would otherwise go on moving the camera in the new life.
    dieCameraTween.Stop();
    if (const auto states = parent->GetElement<SpecialStateElement>()) {
        states->RemoveState(SpecialStateID::BloodAnger);
        states->RemoveState(SpecialStateID::Invisible);
    }
}

// Kills and targets

void PVPPlayerRoleFunc::OnRoleDie(const Ref<IRole>& dieRole, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                  const Ref<IArrow>&) {
    const Ref<Role> role = parent.Lock();
    // Deaths count only when this player caused them; the event reports those of the other
    // fighters too.
    if (!attacker || attacker.Get() != role.Get()) return;
    Player& player = *Player::player;
    const PlayerData& best = *player.data;
    // The tally grows inside the comparison, whether or not a record falls. With a best of 4, the
    // fourth kill in a row writes nothing and the fifth does.
    if (best.continousKillNum < ++continousKillNum) player.PvPContinousKillNum(continousKillNum);
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    const Ref<RoleScoreInfo> mine = scoring ? scoring->GetRoleScoreInfo(role) : nullptr;
    // The order of the conditions matters: the revenge tally grows only if the dead role was owed
    // one, as the increment comes last.
    if (mine && mine->HasRevenge(dieRole) && best.revengeNum < ++revengeNum) player.PvPRevengeNum(revengeNum);
    if (best.maxKillNum < ++maxKillNum) player.PvPMaxKillNum(maxKillNum);
    if (hitMaterial == HitMaterial::Head && best.blowHeadKillNum < ++blowHeadKillNum) {
        player.PvPBlowHeadKillNum(blowHeadKillNum);
    }
}

void PVPPlayerRoleFunc::OnRoleHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial,
                                   const Ref<IArrow>&) {
    // Hitting an opponent makes it the target at once, without the waiting time. Harm the player
    // does to itself is left out.
    if (attacker && attacker.Get() == parent.Get() && sufferer.Get() != parent.Get()) SwitchTarget(sufferer, true);
}

void PVPPlayerRoleFunc::Update() {
    const Ref<Role> role = parent.Lock();
    if (role->isDead || PlayerBattle::HasResult() || !role->camera) return;
    const Ref<Entity> rig = role->camera->entity;
    Ref<IRole> candidate;
    // Buildings are part of the mask so that a wall can be the nearest hit and hide the opponent
    // behind it.
    const List<RaycastHit> hits = Physics::RaycastAll(rig->Position(), rig->Forward(), kTargetRange,
                                                      LayerMask::Of({Layer::kPVPAnimCollider, Layer::kBuilding}));
    const RaycastHit* nearest = nullptr;
    for (const RaycastHit& hit : hits) {
        // Nearness is measured from the role, not from the camera where the ray starts.
        if (!nearest ||
            Distance(hit.point, role->entity->Position()) < Distance(nearest->point, role->entity->Position())) {
            nearest = &hit;
        }
    }
    if (nearest && nearest->entity && nearest->entity->Layer() == Layer::kPVPAnimCollider) {
        if (const Ref<AITransform> view = nearest->entity->GetInParents<AITransform>()) {
            if (const Ref<AIBase> ai = view->parent.Lock(); ai && !ai->isDead) candidate = ai;
        }
    }
    // Called with nothing as well, so that looking away counts toward dropping the current target.
    SwitchTarget(candidate, false);
}

// A candidate has to stay the same until its time is up, because a change restarts the timer.
// Gaining a target and losing one have separate waiting times, and force skips both.
void PVPPlayerRoleFunc::SwitchTarget(const Ref<IRole>& role, bool force) {
    if (role.Get() != tempRole.Get()) targetTimer = 0;
    tempRole = role;
    const Ref<BattlePlayerCtrl> control = Control();
    // The candidate is already the target, so no time is added.
    if (!control || control->target.Get() == role.Get()) return;
    targetTimer += Time::Delta();
    if (targetTimer > (role ? kTargetSeconds : kNoTargetSeconds) || force) {
        targetTimer = 0;
        control->SwitchTarget(role);
    }
}

// The argument is a share, not a number out of a hundred: 0.25 passes about one draw in four.
bool PVPPlayerRoleFunc::IsBlock(float percent) { return Random::Value() < percent; }

}  // namespace game
