/*
 * Keeps the screen of a gamble run in step with the run held by GambleSystem. Refresh paints the
 * whole screen from that state and registers for events, which then drive it until OnCloseStart
 * lets them go. A reward event stops the effect still running, resets its pieces and starts
 * PlayReward, which flies the reward to its counter, counts the counter up and then moves the ring
 * strip. The code takes the bank and the spending to be updated before their events arrive, so
 * counters run from the total less the change up to the total. GambleItem draws the strip's cells
 * from the same current ring.
 */
#include "game/modes/gamble/ui/GambleHudUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gamble/GambleAspects.h"
#include "game/battle/kinds/gamble/GambleRewards.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/player/Role.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/ui/SnapStrip.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/battle/FireTrigger.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/UIScrollBase.h"

namespace game {
namespace {

using Type = GambleRewardItem::RewardType;

// Shared by the strip's length and by GambleItem::Refresh, which turns a cell's index back into a
// ring; both shift together when it changes.
constexpr int kLeadInCells = 5;
constexpr int kStripLength = GambleSystem::kLastRing + kLeadInCells;
constexpr int kGoldenInterval = 25;
constexpr int kWeaponInterval = 5;
constexpr Vec3 kWeaponHome{0, 141, 0};
constexpr Vec3 kNoteHome{14, 300, 0};
constexpr Vec3 kNoteAway{14, 900, 0};
constexpr float kCountSeconds = 0.5f;
constexpr int kScatter = 200;

// True for 25, 50, 75 and 100. These are also multiples of kWeaponInterval, so code that tells the
// two apart must ask this first.
bool IsGolden(int ring) { return ring % kGoldenInterval == 0; }

Ref<GambleBattleFireCtrl> FireCtrl() { return BattleCtrl<GambleBattleFireCtrl>(); }

}  // namespace

REGISTER_CLASS(GambleHudUI);
REGISTER_CLASS(GambleItem);

void GambleHudUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(CancelButton, goldNum, diamNum, pvpNum, weaponNum, ringScroll, ringList, ringMove, superRewardText,
           superRewardTextNum, superRewardNumObj, costDiamondText, costTips, costTipsObj);
    FIELDS(goldEffectPos, diamondEffectPos, pvpGoldEffectPos, weaponEffectPos, weaponEffect, weaponBG, weaponEffectIcon,
           weaponName, weaponAre, weaponTextTips, OcclusionObj, OcclusionDieObj, automaticBtn, stopAutomaticBtn,
           automaticObj, stopAutomaticObj, effectObj, goldImage, pvpGoldImage, diamonImage);
    FIELDS(rewardgold, rewardpvpgold, rewarddiamond, rewardweapon, scroll, HandCrossbowAim);
}

// One-time wiring. The strip's data is built here once, because its length is fixed; Refresh only
// hands it to the list again.
void GambleHudUI::OnChildStart() {
    UIViewBase::OnChildStart();
    CancelButton->AddListener({this, &GambleHudUI::OnExitClick});
    costTips->AddListener({this, [this] { SetShown(costTipsObj, isShowTips = !isShowTips); }});
    for (int value = 1; value <= kStripLength; ++value) currentShownData.Add(value);
    ringScroll->OnEndDragCallBack += {this, [this] { ringMove->MoveToCurrent(); }};
    // The two buttons are named for a state and not for what a press does: automaticBtn turns
    // automatic fire off and stopAutomaticBtn turns it on. SwitchAuto shows the matching objects
    // the same way round.
    automaticBtn->AddListener({this, [this] { SwitchAuto(false); }});
    stopAutomaticBtn->AddListener({this, [this] { SwitchAuto(true); }});

    // The fire controller is looked up on each drag and not kept, so a drag that comes while there
    // is none is simply dropped.
    scroll->onDrag += {this, [](Vec2, Vec2 delta, float) {
                           if (const auto fire = FireCtrl()) fire->scrollDragEvent(Vec3(delta, 0));
                       }};
    scroll->onDragUp += {this, [] {
                             if (const auto fire = FireCtrl()) fire->scrollDragUpEvent();
                         }};
}

// Repaints everything from the current run, so it can be called again while the window is open.
// The covers, the cost tip and the automatic fire display go back to their starting state each
// time.
void GambleHudUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The flag is set and its old value tested in one step, so a second Refresh does not register
    // the handlers twice. OnCloseStart clears it, and the next opening registers them again.
    if (!std::exchange(isListening, true)) {
        Events::Event_Gamble_RefHudReward.Register({this, &GambleHudUI::OnRefHudReward});
        Events::Event_Gamble_RefCostDamond.Register({this, &GambleHudUI::OnCostDiamond});
        Events::Event_Gamble_GambleEnd.Register({this, &GambleHudUI::OnCoverControls});
        Events::Event_Gamble_GambleDieHide.Register({this, &GambleHudUI::OnCoverAfterLoss});
        Events::Event_Gamble_DieStopAutomatic.Register({this, &GambleHudUI::OnStopAutomatic});
    }
    SetShown(OcclusionObj, false);
    SetShown(OcclusionDieObj, false);
    const CurrentReward& bank = GambleSystem::Instance().currentReward;
    goldNum->SetText(std::to_string(bank.gold));
    diamNum->SetText(std::to_string(bank.diamond));
    pvpNum->SetText(std::to_string(bank.pvpGold));
    weaponNum->SetText(std::to_string(bank.weaponIds.Count()));

    Args strip;
    for (const int value : currentShownData) strip.Add(value);
    ringList->ShowData(strip);
    // Index ring - 1 puts the lead-in cells ahead of the current ring: on ring 1 the strip stands
    // at index 0, and ring 1 itself is the cell at index 5.
    JumpStrip(GambleSystem::Run().currentRingNum - 1);
    RefreshSuperReward();

    // The same doubling as in OnCostDiamond, so that the figure painted here and the one counted
    // up later agree.
    costDiamondText->SetText(std::to_string(2 * GambleSystem::Run().costDiamond));
    SetShown(costTipsObj, isShowTips = false);
    // Shows automatic fire as off, as SwitchAuto(false) would, but without a call to the fire
    // controller.
    SetShown(automaticObj, false);
    SetShown(stopAutomaticObj, true);
    SetShown(weaponEffect, false);
    // The sight stays off until ShowWeaponOnceLoaded finds a weapon to tie it to.
    HandCrossbowAim->OnActive(false);
    StartRoutine(ShowWeaponOnceLoaded());
    // A run that was lost and not yet settled gets its die window back on top of the freshly
    // painted screen.
    if (GambleSystem::IsWaitingAfterLoss()) UIController::Instance().PopupWin(rangeui::GambleDieUI);
}

// Waits frame by frame while there is a role that is not armed yet. The wait also ends when there
// is no role, so the held weapon is still tested for null before the sight is given to it.
Routine GambleHudUI::ShowWeaponOnceLoaded() {
    while (Role::Current() && !Role::Current()->IsArmed()) co_await NextFrame();
    if (const Ref<Weapon> weapon = FireTrigger::HeldWeapon()) {
        weapon->weaponStar = HandCrossbowAim;
        HandCrossbowAim->OnActive(true);
    }
}

// Undoes the registrations of Refresh one for one. An event added there needs its Unregister here,
// or it would still reach a closed window.
void GambleHudUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    isListening = false;
    Events::Event_Gamble_RefHudReward.Unregister({this, &GambleHudUI::OnRefHudReward});
    Events::Event_Gamble_RefCostDamond.Unregister({this, &GambleHudUI::OnCostDiamond});
    Events::Event_Gamble_GambleEnd.Unregister({this, &GambleHudUI::OnCoverControls});
    Events::Event_Gamble_GambleDieHide.Unregister({this, &GambleHudUI::OnCoverAfterLoss});
    Events::Event_Gamble_DieStopAutomatic.Unregister({this, &GambleHudUI::OnStopAutomatic});
    effect.Stop();
}

// Controls

void GambleHudUI::OnCoverControls(bool cover) { SetShown(OcclusionObj, cover); }

void GambleHudUI::OnCoverAfterLoss(bool cover) { SetShown(OcclusionDieObj, cover); }

void GambleHudUI::OnStopAutomatic() { SwitchAuto(false); }

void GambleHudUI::OnExitClick() {
    // A lost run waits for the die window, and a paid one only for its closing: neither has a prize to take.
    if (GambleSystem::IsPaid() || GambleSystem::IsWaitingAfterLoss()) return;
    UIController::Instance().PopupWin(rangeui::GambleReceivePrizeOutUI);
    SwitchAuto(false);
}

// The one place that changes both the display and the fire controller. Without a controller the
// display still switches.
void GambleHudUI::SwitchAuto(bool on) {
    SetShown(automaticObj, on);
    SetShown(stopAutomaticObj, !on);
    if (const auto fireCtrl = FireCtrl()) fireCtrl->SwitchAutoAttack(on);
}

// Counters

void GambleHudUI::OnCostDiamond(int64_t cost) {
    const int64_t spent = GambleSystem::Run().costDiamond;
    CountUp(costDiamondText, 2 * (spent - cost), 2 * spent);
}

// The tween runs on doubles and each step is rounded, so the label shows whole numbers. The label
// is captured weakly and tested at each step, since it can go away before the half second is over.
void GambleHudUI::CountUp(const Weak<Label>& label, int64_t from, int64_t to) {
    tweens.Add(Tween::Between<double>(this, static_cast<double>(from), static_cast<double>(to), kCountSeconds,
                                      [label](double value) {
                                          if (label) label->SetText(std::to_string(std::llround(value)));
                                      }));
}

// Names the next golden ring, or says that the current one is golden and hides the number. On ring
// 25 the number is hidden; on ring 26 it is (26 / 25 + 1) * 25 = 50. Past the last ring the
// current ring's own number is shown.
void GambleHudUI::RefreshSuperReward() {
    const int ring = GambleSystem::Run().currentRingNum;
    if (ring <= GambleSystem::kLastRing && IsGolden(ring)) {
        superRewardText->SetKey("target21");
        SetShown(superRewardNumObj, false);
        return;
    }
    superRewardText->SetKey("target20");
    SetShown(superRewardNumObj, true);
    const int next = ring > GambleSystem::kLastRing ? ring : (ring / kGoldenInterval + 1) * kGoldenInterval;
    superRewardTextNum->SetText(std::to_string(next));
}

// Sets the strip's position and refreshes its cells without the MoveTo that PlayReward uses.
// Negative indexes are raised to 0.
void GambleHudUI::JumpStrip(int index) {
    ringMove->SetTo(std::max(0, index));
    ringList->UpdateShow(std::max(0, index));
}

// The flight of a reward

void GambleHudUI::ResetPresentation() {
    SetShown(weaponEffect, false);
    weaponEffect->SetLocalPosition(kWeaponHome);
    weaponEffect->SetLocalScale(Vec3(1));
    SetShown(weaponBG, true);
    for (const Ref<Entity>& icon : effectObj->Children()) {
        icon->SetLocalScale(Vec3(0));
        icon->SetLocalPosition(Vec3(0));
    }
    SetShown(effectObj, true);
}

// A new reward replaces the one still in flight. The reset comes before the test for Empty, so an
// empty reward also clears the old presentation, though it starts no flight of its own.
void GambleHudUI::OnRefHudReward(const Ref<GambleRewardItem>& item, int convertedWeapon) {
    effect.Stop();
    ResetPresentation();
    if (item->rewardType == Type::Empty) return;
    effect = StartRoutine(PlayReward(item, convertedWeapon));
}

// An id without weapon data leaves the name, text and icon as they were.
void GambleHudUI::ShowWeaponLine(int weaponId) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(weaponId);
    if (!weapon) return;
    weaponName->SetText(Tr(weapon->name));
    weaponAre->SetText(Tr("Equip020", weapon->showchapter));
    Util::LoadSprite(weaponEffectIcon, "UI/Gift/weapon/" + weapon->name);
}

// The item is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the first wait. The bank is a reference on purpose: totals are read
// after the flight, as they stand then.
Routine GambleHudUI::PlayReward(Ref<GambleRewardItem> item, int convertedWeapon) {
    const CurrentReward& bank = GambleSystem::Instance().currentReward;
    // An id of 1 or more shows that weapon for half a second before the reward itself. FloatNote
    // is started and not awaited, so its note goes on floating while the reward flies.
    if (convertedWeapon >= 1) {
        ShowWeaponLine(convertedWeapon);
        co_await Seconds(0.2f);
        SetShown(weaponEffect, true);
        co_await Seconds(0.5f);
        StartRoutine(FloatNote());
        SetShown(weaponEffect, false);
    }
    if (item->rewardType == Type::Weapon) {
        co_await FlyWeapon(item->weaponId, rewardweapon);
        // The weapon is already in the bank, hence the count from one less.
        CountUp(weaponNum, bank.weaponIds.Count() - 1, bank.weaponIds.Count());
        Bounce(rewardweapon);
    } else {
        // Whatever is neither a weapon, diamonds nor PVP gold is treated as gold. A new reward
        // type would need its own case in each of the choices below.
        const bool isDiamond = item->rewardType == Type::Diamond;
        const bool isPvp = item->rewardType == Type::PVPGold;
        co_await FlyMoney(isDiamond ? diamonImage
                          : isPvp   ? pvpGoldImage
                                    : goldImage,
                          isDiamond ? diamondEffectPos
                          : isPvp   ? pvpGoldEffectPos
                                    : goldEffectPos);
        // With 500 gold banked after a reward of 120, the counter runs from 380 to 500.
        const int64_t total = isDiamond ? bank.diamond : isPvp ? bank.pvpGold : bank.gold;
        CountUp(isDiamond ? diamNum : isPvp ? pvpNum : goldNum, total - item->count, total);
        Bounce(isDiamond ? rewarddiamond : isPvp ? rewardpvpgold : rewardgold);
    }
    const int ring = GambleSystem::Run().currentRingNum;
    // The strip moves once the counter has started. Note the different floors: on ring 1 MoveTo
    // gets 1 and UpdateShow gets 0, while on ring 26 both get 25.
    ringMove->MoveTo(std::max(1, ring - 1));
    ringList->UpdateShow(std::max(0, ring - 1));
    co_await Seconds(0.2f);
    RefreshSuperReward();
}

// Shows the weapon, hides its background and shrinks it into the landing spot. The last wait is as
// long as the tweens, so the caller's counter starts as the weapon arrives.
Routine GambleHudUI::FlyWeapon(int weaponId, Ref<Entity> landing) {
    ShowWeaponLine(weaponId);
    co_await Seconds(0.2f);
    SetShown(weaponEffect, true);
    co_await Seconds(0.5f);
    SetShown(weaponBG, false);
    tweens.Add(weaponEffect->TweenPosition(landing->Position(), 0.5f));
    // On completion the effect is hidden first and only then put back at its home and full size,
    // so the next weapon does not start from the landing spot at zero scale.
    tweens.Add(weaponEffect->TweenScale(0, 0.5f).SetEase(Ease::Flash).OnComplete({this, [this] {
                                                                                      SetShown(weaponEffect, false);
                                                                                      weaponEffect->SetLocalPosition(
                                                                                          kWeaponHome);
                                                                                      weaponEffect->SetLocalScale(
                                                                                          Vec3(1));
                                                                                      SetShown(weaponBG, true);
                                                                                  }}));
    co_await Seconds(0.5f);
}

// Every icon takes the same picture, bursts from the centre, settles to one size and flies to the
// landing spot. Each wait matches the tweens started just before it, so changing one duration
// means changing the other; the whole takes 1.1 seconds.
Routine GambleHudUI::FlyMoney(Ref<Sprite> picture, Ref<Entity> landing) {
    AudioController::Instance().PlayOneShot(AudioName::GambleReward);
    const List<Ref<Entity>> icons = effectObj->Children();
    for (const Ref<Entity>& icon : icons) {
        if (const Ref<Image> image = icon->Get<Image>()) image->SetSprite(picture);
    }
    co_await Seconds(0.1f);
    for (int i = 0; i < icons.Count(); ++i) {
        const auto away = [] {
            // Distance and sign are drawn separately, and again for each axis, so the icons
            // scatter to all sides of the centre.
            return static_cast<float>(Random::Range(0, kScatter) * (Random::Range(0, 2) ? 1 : -1));
        };
        icons[i]->SetLocalPosition({away(), away(), 0});
        // Icons 0, 3, 6 and so on grow larger than the rest, until the next step brings them all
        // to 1.2.
        tweens.Add(icons[i]->TweenScale(i % 3 == 0 ? 1.5f : 0.8f, 0.3f));
    }
    co_await Seconds(0.3f);
    for (const Ref<Entity>& icon : icons) tweens.Add(icon->TweenScale(1.2f, 0.2f).SetEase(Ease::Flash));
    co_await Seconds(0.2f);
    for (const Ref<Entity>& icon : icons) {
        tweens.Add(icon->TweenPosition(landing->Position(), 0.5f).SetEase(Ease::OutQuad));
        tweens.Add(icon->TweenScale(0.2f, 0.5f).SetEase(Ease::Flash));
    }
    co_await Seconds(0.5f);
    SetShown(effectObj, false);
}

Routine GambleHudUI::FloatNote() {
    weaponTextTips->SetLocalPosition(kNoteHome);
    SetShown(weaponTextTips, true);
    co_await Seconds(1);
    co_await weaponTextTips->TweenLocalPosition(kNoteAway, 2);
    SetShown(weaponTextTips, false);
    weaponTextTips->SetLocalPosition(kNoteHome);
}

// Two quick pulses with a pause between them, 0.6 seconds in all, ending at normal scale.
void GambleHudUI::Bounce(const Ref<Entity>& icon) {
    tweens.Add(TweenSequence(this)
                   .Append(icon->TweenScale(1.2f, 0.1f))
                   .Append(icon->TweenScale(1, 0.1f))
                   .AppendInterval(0.2f)
                   .Append(icon->TweenScale(1.2f, 0.1f))
                   .Append(icon->TweenScale(1, 0.1f)));
}

// The strip

void GambleItem::Describe(Fields& fields) {
    FIELDS(gambleRingNum, imageBG, ptImage, gjImage, zgImage, bg, hitObj, selectObj);
}

// The ring comes from the cell's index and not from the data: index 5 is ring 1 and index 29 is
// ring 25. Indexes 0 to 4 are lead-in cells, which stay active themselves but hide their children.
void GambleItem::Refresh(int index, const Value& data) {
    const bool isRing = index >= kLeadInCells;
    entity->SetActive(true);
    // Must come before the SetShown calls below, which switch single parts off again.
    for (const Ref<Entity>& child : entity->Children()) child->SetActive(isRing);
    if (!isRing) return;
    const int ring = index - kLeadInCells + 1;
    const int current = GambleSystem::Run().currentRingNum;
    gambleRingNum->SetText(std::to_string(ring));
    // Golden is tested first because ring 25 would also pass the test for multiples of 5.
    bg->SetSprite(IsGolden(ring) ? zgImage : ring % kWeaponInterval == 0 ? gjImage : ptImage);
    SetShown(hitObj, ring < current);
    SetShown(gambleRingNum, ring >= current);
    // Written for every ring, so a cell that showed the current ring before loses its larger size
    // when it is refreshed.
    const float scale = ring == current ? 1.2f : 1;
    imageBG->SetLocalScale(Vec3(scale));
    gambleRingNum->entity->SetLocalScale(Vec3(scale));
    SetShown(selectObj, ring == current);
}

}  // namespace game
