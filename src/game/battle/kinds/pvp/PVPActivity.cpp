/*
 * Picks the activity whose time window holds now, makes the scorer for its kind and feeds it the
 * match's hurt and death events. Both events enter through private gates that drop them while
 * paused, then reach the hook a scorer overrides; the scorer that counts survival runs on its own
 * timer instead. All end in AddScore, which keeps the points and the power together.
 */
#include "game/battle/kinds/pvp/PVPActivity.h"

#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/PVPEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/Role.h"

namespace game {
namespace {

// The start belongs to the window and the end does not, so two windows that touch never both hold.
bool Holds(const DateTime& start, const DateTime& end, const DateTime& now) { return start <= now && now < end; }

bool IsRunning(const PVPActivityData& row, const DateTime& now) {
    return Holds(row.time1Start, row.time1End, now) || Holds(row.time2Start, row.time2End, now) ||
           Holds(row.time3Start, row.time3End, now) || Holds(row.time4Start, row.time4End, now);
}

}  // namespace

Ref<PVPActivity> PVPActivity::ForRunningActivity() {
    // TODO(systems): the activity system's own running activity, with the rotation of its windows.
    const DateTime now = TimerMgr::GetNow();
    // The first running row decides alone: if Make has no scorer for its type, the answer is empty
    // and later rows are not tried.
    for (const Ref<PVPActivityData>& row : Table<PVPActivityData>().WhereList()) {
        if (IsRunning(*row, now)) return Make(row);
    }
    return nullptr;
}

Ref<PVPActivity> PVPActivity::Make(const Ref<PVPActivityData>& row) {
    switch (row->GetEnumType()) {
        case PVPActivityEnum::PVPActivityFirst: return New<HeadShotActivity>(row);
        case PVPActivityEnum::PVPActivitySecond: return New<KillActivity>(row);
        case PVPActivityEnum::PVPActivityThird: return New<HitActivity>(row);
        case PVPActivityEnum::PVPActivityFourth: return New<AliveActivity>(row);
        default: return nullptr;
    }
}

bool PVPActivity::ByPlayer(const Ref<IRole>& attacker) { return attacker && attacker.Get() == Role::Current().Get(); }

void PVPActivity::RegistEvent() {
    Events::Event_PVP_OnAfterRoleHurt.Register({this, &PVPActivity::OnHurt});
    Events::Event_PVP_OnRoleDie.Register({this, &PVPActivity::OnDie});
}

void PVPActivity::OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                         const Ref<IArrow>& arrow) {
    if (!paused) OnHit(sufferer, attacker, part, arrow);
}

void PVPActivity::OnDie(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial part,
                        const Ref<IArrow>& arrow) {
    if (paused) return;
    // The reset comes before OnKill, so anything scored by this same death counts at power 1. A
    // death while paused leaves the power as it was.
    if (sufferer && sufferer.Get() == Role::Current().Get()) power = 1;
    OnKill(sufferer, attacker, part, arrow);
}

void PVPActivity::Dispose() {
    paused = true;
    Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &PVPActivity::OnHurt});
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPActivity::OnDie});
}

// Points are taken at the present power, cut to a whole number, and only then does the power grow.
// With basicScore 10, powerUp 0.25 and powerMax 2, the events give 10, 12, 15, 17, then 20 each. A
// powerMax below 1 counts as 1.
void PVPActivity::AddScore() {
    score += static_cast<int>(static_cast<float>(data->basicScore) * power);
    power = std::min(power + data->powerUp, std::max(data->powerMax, 1.0f));
    highestPower = std::max(highestPower, power);
}

void HeadShotActivity::OnHit(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>&) {
    if (ByPlayer(attacker) && part == HitMaterial::Head) AddScore();
}

void KillActivity::OnKill(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
    if (ByPlayer(attacker)) AddScore();
}

void HitActivity::OnHit(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
    if (ByPlayer(attacker)) AddScore();
}

void AliveActivity::OnPrepareBattle() {
    // A period under one second, or one read as 0, becomes one second, so the timer cannot fire
    // without pause.
    const float period = std::max(Util::ToFloat(data->extraParameter), 1.0f);
    timer = New<Timer>(period);
    timer->OnComplete += {this, [this] {
                              const Ref<Role> role = Role::Current();
                              // Only the moment the period ends is looked at; the timer starts
                              // over whether or not it scored.
                              if (!paused && role && !role->isDead) AddScore();
                              timer->Restart();
                          }};
    timer->Start();
}

void AliveActivity::Dispose() {
    PVPActivity::Dispose();
    if (timer) std::exchange(timer, nullptr)->Dispose();
}

}  // namespace game
