/*
 * Turns combat events of a PVP match into points for one activity. Make picks the scorer for the
 * activity's type, RegistEvent subscribes it, and Dispose takes the same handlers off again, so
 * the two have to stay matched. Kills, hits or a finished timer period end in AddScore, which
 * changes score and multiplier and tells listeners through two callbacks. Death and revival events
 * drive Pause, Resume and the multiplier's reset.
 */
#include "game/battle/kinds/pvp/ActivityBase.h"

#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/enums/PVPEnums.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/Role.h"
#include "game/pvp/activity/PVPActivitySystem.h"

namespace game {

ActivityBase::ActivityBase(Ref<PVPActivityInfo> activity) : info(std::move(activity)) {}

Ref<ActivityBase> ActivityBase::ForRunningActivity() {
    const std::optional<PVPActivitySystem::Infos> running = PVPActivitySystem::Instance().GetRuningActivity();
    if (!running || running->IsEmpty()) return nullptr;
    return Make(running->First());
}

// The info must not be null, since its type is read at once. A type not listed gives null, which
// callers have to expect.
Ref<ActivityBase> ActivityBase::Make(const Ref<PVPActivityInfo>& info) {
    switch (info->Type()) {
        case PVPActivityEnum::PVPActivityFirst: return New<HeadShotActivity>(info);
        case PVPActivityEnum::PVPActivitySecond: return New<KillActivity>(info);
        case PVPActivityEnum::PVPActivityThird: return New<HitActivity>(info);
        case PVPActivityEnum::PVPActivityFourth: return New<AliveActivity>(info);
        default: return nullptr;
    }
}

const PVPActivityData& ActivityBase::data() const { return *info->data; }

float ActivityBase::PowerMaxValue() const { return data().powerMax; }

bool ActivityBase::ByPlayer(const Ref<IRole>& role) { return role && role.Get() == Role::Current().Get(); }

void ActivityBase::Init() {
    power = 1;
    highestPower = 1;
}

// With basicScore 10, powerUp 0.5 and powerMax 2, four actions from a multiplier of 1 add 10, 15,
// 20 and 20. The cast drops the fraction at each action: a basicScore of 15 at 1.5 adds 22.
void ActivityBase::AddScore() {
    // The action is worth the multiplier before its own raise.
    score += static_cast<int>(power * static_cast<float>(data().basicScore));
    power += data().powerUp;
    if (power > data().powerMax) power = data().powerMax;
    if (power > highestPower) highestPower = power;
    OnScoreChanged();
    OnPowerChanged();
}

void ActivityBase::RegistEvent() {
    // OnDie is registered rather than OnRoleDie: it forwards to the virtual method, so a
    // subclass's override is reached through this one subscription.
    Events::Event_PVP_OnRoleDie.Register({this, &ActivityBase::OnDie});
    Events::Event_PVP_PlayerRebirthWithTimer.Register({this, &ActivityBase::OnPlayerRebirthWithTimer});
    Events::Event_PVP_PlayerRebirthWithPay.Register({this, &ActivityBase::OnPlayerRebirthWithPay});
}

void ActivityBase::Dispose() {
    Events::Event_PVP_OnRoleDie.Unregister({this, &ActivityBase::OnDie});
    Events::Event_PVP_PlayerRebirthWithTimer.Unregister({this, &ActivityBase::OnPlayerRebirthWithTimer});
    Events::Event_PVP_PlayerRebirthWithPay.Unregister({this, &ActivityBase::OnPlayerRebirthWithPay});
}

void ActivityBase::OnRoleDie(const Ref<IRole>& dieRole, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (ByPlayer(dieRole)) Pause();
}

void ActivityBase::OnPlayerRebirthWithTimer() {
    Resume();
    ResetMultiplyValue();
}

// The score and the highest multiplier reached stay as they are, so only the power callback fires.
void ActivityBase::ResetMultiplyValue() {
    power = 1;
    OnPowerChanged();
}

void HurtActivity::RegistEvent() {
    ActivityBase::RegistEvent();
    Events::Event_PVP_OnAfterRoleHurt.Register({this, &HurtActivity::OnHurtRole});
}

void HurtActivity::Dispose() {
    ActivityBase::Dispose();
    Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &HurtActivity::OnHurtRole});
}

void HurtActivity::OnHurtRole(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>&) {
    if (ByPlayer(attacker) && Counts(part)) AddScore();
}

bool HeadShotActivity::Counts(HitMaterial part) const { return part == HitMaterial::Head; }

// The base method is not called, which is what keeps the player's own death from pausing this
// kind.
void KillActivity::OnRoleDie(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
    if (ByPlayer(attacker)) AddScore();
}

void AliveActivity::Init() {
    ActivityBase::Init();
    // Only the part before the first underscore sets the period: 30_5 gives 30.
    const List<std::string> parameters = Split(data().extraParameter, '_');
    timer = New<Timer>(static_cast<float>(ParseInt(parameters.IsEmpty() ? "" : parameters[0])));
    timer->OnComplete += {this, &AliveActivity::OnTimerComplete};
    timer->Start();
}

void AliveActivity::OnTimerComplete() {
    AddScore();
    timer->Restart();
}

// Init has already started the timer, so the time it ran before this point is given back.
void AliveActivity::OnPrepareBattle() { timer->SetRemainTimeToDefault(); }

void AliveActivity::Pause() {
    ActivityBase::Pause();
    timer->Pause();
}

void AliveActivity::Resume() {
    ActivityBase::Resume();
    timer->Resume();
}

void AliveActivity::Dispose() {
    ActivityBase::Dispose();
    timer->Stop();
}

}  // namespace game
