/*
 * Offers the daily challenge and starts it. Showing a difficulty draws a random landing and keeps
 * it, so that the experience on display belongs to the mission a start will play. Starting checks
 * the stamina, settles the mission, pays, sets the land mode up and enters the landing once the
 * window has closed. LandMode::isDailyChallenge is shared state that a draw can change, so it is
 * put back after a preview and set for good only by a start. The rules of the day are drawn
 * separately and do not affect the chosen landing.
 */
#include "game/campaign/landing/NewDailyMissionUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/landing/BeachLandingUI.h"
#include "game/campaign/modes/land/LandChapters.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/campaign/modes/land/LandQueries.h"
#include "game/campaign/select/BattleLink.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/Constant.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/EnergyUI.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(NewDailyMissionUI);

void NewDailyMissionUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(closeBtn, norlBtn, hardBtn, startBtn, adBtn, remainText, vigorText, expText, goldText, skillPackText,
           buffIcons, infoTexts, layoutRect);
    OPTIONAL_FIELDS(normalChosenSp, hardChosenSp, unchosenSp, startSp, startLockedSp);
}

void NewDailyMissionUI::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
    norlBtn->AddListener({this, [this] {
                              // Changing the difficulty draws a new landing as well, since the
                              // kept one belongs to the old difficulty.
                              curNattleHard = BattleHard::H1;
                              SetRewardInfo();
                          }});
    hardBtn->AddListener({this, [this] {
                              curNattleHard = BattleHard::H2;
                              SetRewardInfo();
                          }});
    startBtn->AddListener({this, &NewDailyMissionUI::OnClickStartBtn});
    adBtn->AddListener({this, &NewDailyMissionUI::OnClickAdBtn});
    if (const Ref<Constant> row = Constant::Of(ConstantGroup::DailyChallenge)) {
        norSkillPack = row->value3;
        hardSkillPack = row->value4;
        norgold = row->value5;
        hardgold = row->value6;
        // Parsed and printed again so that the label and Cost agree; a value that is not a number
        // becomes "0" in both.
        costVigor = ToText(TryParseInt(row->value2).value_or(0));
    }
    if (const Ref<Timer> timer = SpeacialSystem::Instance().remainTimer) {
        // The label follows the shared timer's updates; Refresh also sets it once so that it is
        // right before the next one.
        timer->OnUpdate += {this, &NewDailyMissionUI::SetRemainTime};
    }
}

void NewDailyMissionUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SetRewardInfo();
    RefreshModifierInfo();
    SetRemainTime();
}

void NewDailyMissionUI::SetRemainTime() {
    const Ref<Timer> timer = SpeacialSystem::Instance().remainTimer;
    // A missing timer or one that has run past its end reads 00:00:00. For 3725 seconds the parts
    // are 1, 2 and 5, shown as 01:02:05.
    const int seconds = timer ? std::max(static_cast<int>(timer->RemainTime()), 0) : 0;
    remainText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void NewDailyMissionUI::SetRewardInfo() {
    const bool isHard = curNattleHard == BattleHard::H2;
    // The row's figure is the base: the challenge pays it doubled by the chapters reached, as the map's panel says.
    goldText->SetText(ToText(LandChapters::MissionGold(curNattleHard)));
    skillPackText->SetText(isHard ? hardSkillPack : norSkillPack);
    // Drawing marks the next landing as the challenge; only a start may do that.
    const bool wasDailyChallenge = LandMode::isDailyChallenge;
    drawnMission = ChooseMission(drawnNeedsContent);
    LandMode::isDailyChallenge = wasDailyChallenge;
    // Left empty without a mission, which is what hides the experience label below.
    AddExp = drawnMission ? ToText(drawnMission->exp) : "";
    vigorText->SetText(Format("-{0}", costVigor));
    // Without a landing to play there is no experience to tell; the start and the difficulty say why.
    expText->SetText(Format("Exp:+{0}", AddExp));
    expText->entity->SetActive(!AddExp.empty());
    ShowChosenDifficulty();
}

// Searches from the furthest campaign chapter down to 1, so 3 tries 3, 2 and 1; without a nearest
// chapter only 1 is tried. It draws nothing and so leaves the challenge flag alone. Content still
// to be downloaded is not considered: such a landing counts as open, and the start then tells the
// player about the download.
bool NewDailyMissionUI::HasOpenLanding(BattleHard hard) const {
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    for (int landChapter = nearest ? nearest->index : 1; landChapter >= 1; --landChapter) {
        const List<Ref<Mission>> landings = LandQueries::GetMissionsByChapterIdAndHard(landChapter, hard);
        if (landings.Any(
                [](const Ref<Mission>& mission) { return mission->isLandDailyChallenge && mission->IsUnlocked(); }))
            return true;
    }
    return false;
}

// The chosen difficulty wears the face of the main action, amber for normal and red for hard; a difficulty with no
// landing open yet carries a lock, and the start is grey while the chosen one has nothing to play.
void NewDailyMissionUI::ShowChosenDifficulty() {
    const bool isHard = curNattleHard == BattleHard::H2;
    const auto face = [](const Weak<UIBtnBase>& button, const Ref<Sprite>& sprite) {
        const Ref<Image> image = button ? button->GetWidget()->Get<Image>() : nullptr;
        // The sprites are optional fields; an unset one leaves the button's present face as it is.
        if (image && sprite) image->SetSprite(sprite);
    };
    const auto lock = [](const Weak<UIBtnBase>& button, bool locked) {
        // The mark is found by its name, "Lock", under the button; a button without such a child
        // simply shows none.
        if (const Ref<Entity> mark = button ? button->entity->Find("Lock") : nullptr) mark->SetActive(locked);
    };
    face(norlBtn, isHard ? unchosenSp : normalChosenSp);
    face(hardBtn, isHard ? hardChosenSp : unchosenSp);
    lock(norlBtn, !HasOpenLanding(BattleHard::H1));
    lock(hardBtn, !HasOpenLanding(BattleHard::H2));
    // The start keeps its active face when only the content is missing, because a tap then
    // explains the download instead of having nothing to offer.
    face(startBtn, drawnMission || drawnNeedsContent ? startSp : startLockedSp);
}

void NewDailyMissionUI::RefreshModifierInfo() {
    ShowModifiers(buffIcons, infoTexts);
    // Rows may have been hidden or given texts of another length, so the layout is rebuilt at
    // once.
    if (layoutRect) Layout::RebuildNow(layoutRect.Lock());
}

void NewDailyMissionUI::ShowModifiers(const List<Weak<Image>>& icons, const List<Weak<Label>>& texts) {
    const List<Ref<DailyModifier>>& rules = DailyChallenge::Instance().allDailyModifiers;
    // The icons set the number of rows: with three icons and two rules the third row is hidden,
    // and rules beyond the last icon are not shown. The text list may be shorter than the icon
    // list.
    for (int at = 0; at < icons.Count(); ++at) {
        const bool shown = rules.HasIndex(at);
        const Ref<Label> text = texts.HasIndex(at) ? texts[at].Lock() : nullptr;
        if (icons[at]) icons[at]->entity->SetActive(shown);
        if (text) text->entity->SetActive(shown);
        if (!shown) continue;
        Util::LoadSprite(icons[at], "UI/NewDailyMassion/" + rules[at]->name);
        if (text) text->SetText(Tr(rules[at]->desc));
    }
}

void NewDailyMissionUI::OnClickAdBtn() {
    constexpr RewardAdsType kPlacement = RewardAdsType::AdRefreshDailyModifier;
    UIAdsController& ads = UIAdsController::Instance();
    if (!ads.CanPlay(kPlacement)) return;
    // Nothing is drawn again here; that is left to OnAdPlayEnd, which the ad controller receives
    // as its callback.
    ads.ShowAds(kPlacement, "NewDailyMissionUI", {this, &NewDailyMissionUI::OnAdPlayEnd});
}

void NewDailyMissionUI::OnAdPlayEnd() {
    DailyChallenge::Instance().RandomModifier();
    RefreshModifierInfo();
}

// The land chapter numbered as the furthest campaign chapter, or the nearest one below it that the player can play:
// the campaign runs ahead of the coasts, and a coast's landings need its content.
Ref<Mission> NewDailyMissionUI::ChooseMission(bool& needsContent) const {
    // Cleared first because SetRewardInfo passes in a member that still holds the result of the
    // previous draw.
    needsContent = false;
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    for (int landChapter = nearest ? nearest->index : 1; landChapter >= 1; --landChapter) {
        const Ref<Mission> mission = LandQueries::RandomLandMissionByHardAndChapter(landChapter, curNattleHard);
        if (!mission) continue;
        if (!BeachLandingUI::NeedDownloadByLandChapter(landChapter)) return mission;
        // The search goes on to lower coasts, so the flag may be true along with a mission: if
        // coast 3 lacks its content and coast 2 is playable, coast 2's landing is returned.
        // Callers therefore look at the mission first and at the flag only when there is none.
        needsContent = true;
    }
    return nullptr;
}

int NewDailyMissionUI::Cost() const { return TryParseInt(costVigor).value_or(0); }

void NewDailyMissionUI::OnClickStartBtn() {
    if (Player::player->energyValue->energyValue >= Cost()) return StartBattle();
    // StartBattle is handed over as the retry and pays through ChangeEnergy, which can still
    // refuse, so it does not rely on the check above.
    UIController::Instance().PopupWin(EnergyUIArgs{.retry = {this, &NewDailyMissionUI::StartBattle}});
}

void NewDailyMissionUI::StartBattle() {
    // The mission is chosen before the stamina is paid, so that a day without one costs nothing.
    bool needsContent = drawnNeedsContent;
    // The landing already shown is played if there is one. Otherwise the draw is repeated, as a
    // landing may have become playable since the last one.
    const Ref<Mission> mission = drawnMission ? drawnMission : ChooseMission(needsContent);
    if (!mission) {
        // The failed draw may have set the flag; leaving it would mark a later ordinary landing as
        // the challenge.
        LandMode::isDailyChallenge = false;
        return BlackFlyTipSpawner::SpawnBlackTip({}, Tr(needsContent ? "download21" : "Chest24"));
    }
    // The payment is the last step that can fail, so the mode and the windows are changed only
    // after it succeeds.
    if (!Player::player->energyValue->ChangeEnergy(-static_cast<float>(Cost()))) {
        LandMode::isDailyChallenge = false;
        return;
    }
    CurrentChapter()->SelectPlayMode(ModeType::Land);
    const Ref<LandMode> mode = mission->mode.Lock().As<LandMode>();
    if (mode) mode->hard = curNattleHard;
    // Needed even though drawing sets it: a mission kept from the preview had its mark undone by
    // SetRewardInfo.
    LandMode::isDailyChallenge = true;
    UIController::commpont()->SetParentObjHide();
    BattleLink::RaiseCover();
    Menu::RechargeEagleIfBought();
    // The landing is entered only when the closing has completed. The mission is captured by
    // value, so it stays alive without relying on this window's member.
    CloseSelf()->OnCompleteCallBack(Completion<>{this, [mission] { LandChapters::EnterLanding(mission); }});
}

}  // namespace game
