/*
 * Runs one eagle use as a chain of callbacks and keeps its cool-down on a stored clock. UseSkill
 * spends the use and has the weapon put down, ReleaseEagle shows the bird, OnEagleBack takes the
 * weapon out again and starts the scan, and a timer then leads to Reveal. The steps share `role`,
 * taken in UseSkill and held weakly, while `aps` and `timer` keep what Dispose has to cancel.
 */
#include "game/skills/eagle/EagleEye.h"

#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/IBattle.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/PlayerBattle.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/eagle/Eagle.h"
#include "game/skills/talents/PlayerTalent.h"

namespace game {
namespace {

constexpr int kMostStoredUses = 3;
constexpr float kSecondsUntilIcons = 0.8f;

float TableCoolDown() { return Table<skill>().WithID(static_cast<int>(SkillName::EagleEye))->CD; }

Ref<Clock> OpenClock() {
    constexpr char kTimeID[] = "EagleEye";
    Ref<PlayerTimeData> row =
        Table<PlayerTimeData>().Where([&](const PlayerTimeData& each) { return each.timeID == kTimeID; });
    // Without a stored row one is inserted with the unreduced table value; CheckCDTime later
    // overwrites the clock's length with the reduced one.
    if (!row) {
        row = New<PlayerTimeData>();
        row->timeID = kTimeID;
        row->totalSeconds = TableCoolDown();
        Table<PlayerTimeData>().Insert(row);
    }
    const Ref<Clock> clock = Clock::Add(row, true);
    clock->dontResetTime = true;
    return clock;
}

void ShowCrosshair(const Weak<Role>& role, bool show) {
    if (role && role->weapon) BattleScreens().ShowCrosshair(*role->weapon, show);
}

}  // namespace

EagleEye::EagleEye() : clock(OpenClock()) {}

int EagleEye::GetEagleEyeNum() const {
    if (!clock->IsTimeOut()) return 0;
    if (!Player::player->talent->CheckTalent(TalentName::MasterOfHawk)) return 1;
    // The cast drops an unfinished cool-down and the cap is 3: at 60 seconds each, 150 seconds
    // give 2.5 and so 2 uses, while 600 seconds give 3.
    return static_cast<int>(std::min<double>(clock->GetDuation().TotalSeconds() / CheckCDTime(), kMostStoredUses));
}

float EagleEye::CheckCDTime() const {
    float seconds = TableCoolDown();
    const auto force = Player::player->talent->GetEntityBase<Skill::FalconNaturalForce>(TalentName::FalconNaturalForce);
    // The talent alone is not enough, as the current role must also carry the buff. The cut comes
    // off before the VIP factor: 100 seconds less 20, with a factor of 0.8, make 64.
    if (force && Role::Current() && Role::Current()->ContainBuff(BuffID::FalconNaturalForce))
        seconds -= force->buffTime;
    // The assignment reaches the clock even from const callers, so GetEagleEyeNum can change the
    // clock's length too.
    return clock->totalSeconds = CheckVip(seconds);
}

float EagleEye::CheckVip(float totalSeconds) {
    return Player::player->IsVip() ? totalSeconds * (1 - Util::ToFloat(Constant::Of(ConstantGroup::Vip)->value3))
                                   : totalSeconds;
}

void EagleEye::SetUsedEagleTime() const {
    // The clock is set back by the uses that remain. With a 60 second cool-down and 150 seconds
    // gone, 2 uses are ready and 1 is kept, so the clock starts 60 seconds ago and counts 1 again;
    // the odd 30 seconds are dropped.
    const int kept = std::max(GetEagleEyeNum() - 1, 0);
    clock->WriteTime(TimerMgr::GetNow().AddSeconds(-static_cast<double>(CheckCDTime()) * kept));
    clock->Start();
}

bool EagleEye::UseSkill() {
    role = Role::Current();
    // AddBuff stands last because it changes the role: the tests before it can refuse the use
    // without leaving the buff behind.
    if (!clock->IsTimeOut() || !isActive || !role || !role->AddBuff(BuffID::UseEagleEyeSkill)) return false;
    CheckCDTime();
    SetUsedEagleTime();
    PlayerBattle::NoteEagleEyeUsed();
    if (Battlefield::Running().Rules().eagleEyeShieldsPlayer) role->isInvincible = true;
    aps = {role->weapon->animatorCtrl->Play(RoleAnimType::PutDown)->OnComplete({this, &EagleEye::ReleaseEagle})};
    return true;
}

void EagleEye::ReleaseEagle() {
    AudioController::Instance().PlayOneShot(AudioName::Hawk_Eye);
    // This runs as the skill animation starts, so the crosshair and weapon stay until the bird
    // appears.
    const auto fly = [this] {
        role->eagle->Get<Eagle>()->PlayAnim();
        ShowCrosshair(role, false);
        role->ShowWeapon(false);
    };
    aps.Add(role->weapon->animatorCtrl->Play(RoleAnimType::Skill, "Eagle")
                ->OnStart({this, fly})
                ->OnComplete({this, &EagleEye::OnEagleBack}));
}

void EagleEye::OnEagleBack() {
    if (!role || PlayerBattle::HasResult()) return;
    Battlefield::PlayEffect(EffectName::SaoMiao, role->entity->Position());
    role->eagle->Get<Eagle>()->ResetSelf();
    if (Battlefield::Running().Rules().eagleEyeShieldsPlayer) role->isInvincible = false;
    role->ShowWeapon(true);
    role->weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon)->OnComplete({this, [this] {
                                                                                   ShowCrosshair(role, true);
                                                                                   Events::Event_OnEagleSkillAnimEnd
                                                                                       .Dispatch();
                                                                               }});
    if (ScanEffect::Instance) ScanEffect::Instance->PlayEffect();
    if (role->ContainBuff(BuffID::FalconEye) && role->weapon->info->type == WeaponType::CompositeArch)
        role->AddBuff(BuffID::DoubleDamage);
    timer = Delay::Seconds(kSecondsUntilIcons, {this, &EagleEye::Reveal});
}

void EagleEye::Reveal() {
    if (!role) return;
    PlayerBattle::ShowIcons();
    role->RemoveBuff(BuffID::UseEagleEyeSkill);
    role->usedEagleEye = true;
    Events::Event_FalconProtection.Dispatch();
}

void EagleEye::Stop() {
    Dispose();
    if (!role) return;
    role->eagle->Get<Eagle>()->ResetSelf();
    role->ShowWeapon(true);
    ShowCrosshair(role, true);
}

void EagleEye::Dispose() {
    timer.Stop();
    // The list is emptied before the first play is disposed, so a callback that touches `aps`
    // meanwhile cannot disturb this loop.
    for (const Ref<AnimPlay>& play : std::exchange(aps, {})) play->Dispose();
}

}  // namespace game
