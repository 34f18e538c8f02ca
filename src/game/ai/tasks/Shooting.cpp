// The cycle of an armed enemy: draw, choose a target, face it, aim, shoot, reload.

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/tasks/TaskBases.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/enums/AIModelID.h"
#include "game/player/Role.h"

namespace game::tasks {

/// Once in the actor's life; the weapon reaches the hand half way through the clip.
class TakeOutWeapon : public MAction {
    void OnStart() override {
        flag = ActionOwner->AiInfo->weaponPrefabName == "JiaTeLin";
        if (flag) return;
        AiCtrl->MoveCtrl->StopMove();
        draw = StartRoutine(WaitWeapon());
    }

    TaskStatus OnUpdate() override { return flag ? TaskStatus::Success : TaskStatus::Running; }
    void OnEnd() override { draw.Stop(); }

    Routine WaitWeapon() {
        if (ActionOwner.Lock().Is<HumanAttacker>()) {
            while (!WeaponOf(ActionOwner)) co_await NextFrame();
            if (!std::exchange(AiCtrl->FightingCtrl->IsTakeOutWeapon, true)) {
                if (!WeaponOf(ActionOwner).Is<CloseWeapon>()) EmptyHands();
                const float takeTime = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, GetAnim());
                co_await Seconds(takeTime / 2);
                Grip(WeaponOf(ActionOwner));
                co_await Seconds(takeTime / 2);
            }
        }
        flag = true;
    }

    std::string GetAnim() const {
        const std::string& name = ActionOwner->AiInfo->weaponPrefabName;
        if (name == "AK47" || name == "M16" || name == "MP5" || name == "SniperGun01") return "Open_AssaultBack";
        if (name == "Pistol") return "Open_Pistol";
        return name == "Bow" ? "Lin_nagong" : "";
    }

    void EmptyHands() const {
        if (ActionOwner->AiInfo->modelID == AIModelID::Falcon) return;
        for (const Weak<Entity>& hand : {ActionOwner->aiView->RightHandPoint, ActionOwner->aiView->LeftHandPoint}) {
            if (!hand) continue;
            for (const Ref<Entity>& item : hand->Children()) {
                if (!item->Get<AIWeapon>() && !item->Name().starts_with("Shield")) item->SetActive(false);
            }
        }
    }

    void Grip(const Ref<AIWeapon>& weapon) const {
        if (!weapon) return;
        const AITransform& view = *ActionOwner->aiView;
        if (ActionOwner->AiInfo->weaponPrefabName != "Bow")
            return Util::SetParentZero(weapon->entity, view.RightHandPoint);
        if (view.bow) view.bow->SetActive(false);
        weapon->entity->SetActive(true);
        weapon->ReLoad();
    }

    RoutineHandle draw;
};
REGISTER_CLASS(TakeOutWeapon);

/// Chooses the nearest of the most wanted side, and takes at least the spawn record's time over it.
class SeekTarget : public TimeActionBase {
    void OnStart() override {
        TimeActionBase::OnStart();
        CastTime = ActionOwner->AiInfo->seekEnemyTime;
        flag = false;
    }

    TaskStatus OnUpdate() override {
        if (!Battlefield::PlayerRole()) return TaskStatus::Running;
        if (!flag) SeakTargetFunc();
        return flag && IsTimeUp() ? TaskStatus::Success : TaskStatus::Running;
    }

    void SeakTargetFunc() {
        TakeAimingPose(ActionOwner);
        const auto isAlive = [](const Ref<IBiology>& target) {
            return target && !target->isDead && !target->destroyed;
        };
        FightingController& fight = *AiCtrl->FightingCtrl;
        if (!isAlive(fight.Target())) fight.SetTarget(GetNearestHumanBySequence());
        SetFirstAttackAI();
        flag = isAlive(fight.Target());
    }

    Ref<IBiology> GetNearestHumanBySequence() const {
        for (const AIType side : ActionOwner->AiInfo->KillOrder()) {
            if (side == AIType::Player) return Battlefield::PlayerRole();
            if (const Ref<AIBase> nearest = GetNearestObj(Candidates(side))) return nearest;
        }
        return nullptr;
    }

    List<Ref<AIBase>> Candidates(AIType side) const {
        List<Ref<AIBase>> found = Battlefield::Actors([&](const Ref<AIBase>& other) {
            return other->AiInfo->aiType == side && !other->isDead && !other->destroyed &&
                   (side != AIType::Enemy || ActionOwner->AiInfo->targetCampIndexs.Has(other->AiInfo->campIndex));
        });
        if (const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>(); actors && side == AIType::Friend) {
            if (found.IsEmpty() && actors->friendAI) found.Add(actors->friendAI);
            if (!found.IsEmpty() && !actors->friendAI) actors->friendAI = found.First();
        }
        return found;
    }

    Ref<AIBase> GetNearestObj(const List<Ref<AIBase>>& candidates) const {
        Ref<AIBase> nearest;
        float best = kInfinity;
        for (const Ref<AIBase>& other : candidates) {
            if (other->isDead || !other->view()) continue;
            const float distance = Distance(entity->Position(), other->view()->Position());
            if (distance >= best) continue;
            best = distance;
            nearest = other;
        }
        return nearest;
    }

    /// The player's falcon goes for the first ordinary enemy that takes aim at him.
    void SetFirstAttackAI() const {
        const Ref<Role> player = ActionOwner->Target().As<Role>();
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        const Ref<Mission> mission = Battlefield::CurrentMission();
        if (!player || !actors || !player->ContainBuff(BuffID::FalconProtection)) return;
        if (actors->FirstAttackAI && !actors->FirstAttackAI->isDead) return;
        if (ActionOwner->AiInfo->isBoss || (mission && mission->modeType == ModeType::BossGovern)) return;
        actors->FirstAttackAI = ActionOwner;
        Events::Event_FalconProtection.Dispatch();
    }
};
REGISTER_CLASS(SeekTarget);

/// Faces where the target stands as the turn begins.
class RotateToTarget : public MAction {
public:
    float rotationEpsilon = 0.1f;

    void Describe(Fields& fields) override { FIELDS(rotationEpsilon); }

private:
    Ref<Entity> TargetView() const {
        const Ref<IBiology> target = ActionOwner->Target();
        return target && !target->isDead ? target->view() : nullptr;
    }

    // TODO(pvp): bots and the monsters of defence battles turn at speeds of their own.
    void OnStart() override {
        rotation = TargetView() ? FacingOf(*entity, TargetView()->Position()) : entity->Rotation();
    }

    TaskStatus OnUpdate() override {
        if (!TargetView()) return TaskStatus::Success;
        return TurnTowards(*entity, rotation, ActionOwner->AiInfo->turnSpeed * Time::Delta(), rotationEpsilon);
    }

    Quat rotation;
};
REGISTER_CLASS(RotateToTarget);

/// Aims for a random time; fails when the target dies.
// TODO(bosses): a hit on a Maunder breaks the aim, and AiSangDuo laughs as he begins it.
class AimingTarget : public TimeActionBase {
    Ref<AIWeapon> Gun() const {
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        return weapon.Is<CloseWeapon>() ? nullptr : weapon;
    }

    bool DrawsAimLine() const { return Gun().Is<AISniperWeapon>() || Gun().Is<AiWeaponGuiZhong>(); }

    void OnStart() override {
        TimeActionBase::OnStart();
        AiCtrl->MoveCtrl->StopMove();
        if (!Gun()) return;
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = Random::Range(info.aimmingMinTime, info.aimmingMaxTime);
        const List<std::string> params = Split(info.defaultBTParams, '|');
        if (ActionOwner->IsKind(AISubType::Killer) && params.Count() > 1) CastTime = Util::ToFloat(params[1]);
        TakeAimingPose(ActionOwner);
        const bool launches = Gun()->Type == AIWeaponType::RPG || Gun()->Type == AIWeaponType::GuiZhongWuQi;
        if (launches && info.aimingAnim.Anim() == "Default")
            Events::Event_WillThrowGrenade.Dispatch(ActionOwner, GrenadeName::RPG, CastTime + 1);
    }

    TaskStatus OnUpdate() override {
        if (!Gun()) return TaskStatus::Success;
        const Ref<IBiology> target = ActionOwner->Target();
        if (target && target->isDead) return TaskStatus::Failure;
        if (target && DrawsAimLine()) Gun()->Aim(target);
        return TimeActionBase::OnUpdate();
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    void OnEnd() override {
        if (DrawsAimLine()) Gun()->StopAim();
    }
};
REGISTER_CLASS(AimingTarget);

/// Fires bursts for a random time and starts the kill timer. A launcher fires once, and its rocket does the killing.
class Attack : public TimeActionBase {
public:
    /// The pause after a burst.
    float shotDelay = 1;

    void Describe(Fields& fields) override { FIELDS(shotDelay); }

private:
    bool IsLauncher() const { return ActionOwner->AiInfo->weaponPrefabName == "RPG"; }

    void OnStart() override {
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        FixedFire();
        if (!IsLauncher()) AiCtrl->FightingCtrl->StartRunTimer();
        CastTime = IsLauncher() ? 1 : Random::Range(info.shootingMinTime, info.shootingMaxTime);
        ActionOwner->ChangeStation(AIState::Attack);
        if (ActionOwner->IsKind(AISubType::JiaTeLinValdu)) Events::Event_JiaTeLinStateChange.Dispatch(true);
    }

    TaskStatus OnUpdate() override {
        const Ref<IBiology> target = ActionOwner->Target();
        if (!target) return TaskStatus::Success;
        if (IsTimeUp() || target->isDead) {
            count = 0;
            ActionOwner->ChangeStation(AIState::CancleShot);
            return TaskStatus::Success;
        }
        const bool isBurstOver = count >= ActionOwner->AiInfo->fixedFireCount;
        const float pause = isBurstOver ? shotDelay : ActionOwner->AiInfo->shotSpeed;
        if (!IsLauncher() && Time::Now() - LastFixedFireTime > pause) {
            if (isBurstOver) count = 0;
            FixedFire();
        }
        return TaskStatus::Running;
    }

    void OnLateUpdate() override { AiCtrl->FightingCtrl->UpDateChestRotation(); }

    static const char* ShotAnim(AIWeaponType type) {
        switch (type) {
            case AIWeaponType::AK47:
            case AIWeaponType::SniperGun01: return "Shot_Assault_Shooting";
            case AIWeaponType::Pistol: return "Shot_Pistol_Shooting";
            case AIWeaponType::PoliceBat: return "Strike_PoliceBat";
            case AIWeaponType::RPG: return "Warker_Man_attack";
            case AIWeaponType::JiaTeLin: return "Npc_jiatelin_attack";
            default: return "";
        }
    }

    void FixedFire() {
        if (ActionOwner->hp <= 0) return;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        std::string anim = ActionOwner->AiInfo->attackAnim.Anim();
        if (anim == "Default") anim = weapon ? ShotAnim(weapon->Type) : "";
        if (!anim.empty()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, anim);
        if (weapon && ActionOwner.Lock().Is<HumanAttacker>()) {
            using enum AIWeaponType;
            if (weapon->Type == RPG || weapon->Type == Bow || weapon->Type == GuiZhongWuQi)
                weapon->FireAtTarget(ActionOwner);
            else
                weapon->Fire();
        }
        AiCtrl->BehavCtrl->CurrentState = AIState::Attack;
        ++count;
        LastFixedFireTime = Time::Now();
    }

    /// The shots of this burst.
    int count = 0;
    float LastFixedFireTime = 0;
};
REGISTER_CLASS(Attack);

class Reload : public TimeActionBase {
    void OnStart() override {
        if (WeaponOf(ActionOwner).Is<CloseWeapon>()) return;
        TimeActionBase::OnStart();
        const AIInfo& info = *ActionOwner->AiInfo;
        CastTime = info.reloadTime;
        if (info.reloadAnim.Anim() != "None") AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, info.reloadAnim.Anim());
        AiCtrl->BehavCtrl->BTGlobalData.SeekAPProbability = Random::Value();
    }

    TaskStatus OnUpdate() override {
        constexpr float kMissileLoadTime = 0.8f;
        const Ref<AIWeapon> weapon = WeaponOf(ActionOwner);
        if (weapon.Is<CloseWeapon>()) return TaskStatus::Success;
        if ((weapon.Is<AIRPG>() || weapon.Is<AiBow>()) && Elapsed() >= kMissileLoadTime) {
            weapon->ReLoad();
            return TaskStatus::Success;
        }
        return TimeActionBase::OnUpdate();
    }
};
REGISTER_CLASS(Reload);

}  // namespace game::tasks
