#include "game/campaign/landing/NewDailyMissionUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/campaign/LandQueries.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/landing/BeachLandingUI.h"
#include "game/campaign/modes/StoryModes.h"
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
}

void NewDailyMissionUI::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
    norlBtn->AddListener({this, [this] {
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
        costVigor = ToText(TryParseInt(row->value2).value_or(0));
    }
    if (const Ref<Timer> timer = SpeacialSystem::Instance().remainTimer) {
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
    const int seconds = timer ? std::max(static_cast<int>(timer->RemainTime()), 0) : 0;
    remainText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void NewDailyMissionUI::SetRewardInfo() {
    const bool isHard = curNattleHard == BattleHard::H2;
    goldText->SetText(isHard ? hardgold : norgold);
    skillPackText->SetText(isHard ? hardSkillPack : norSkillPack);
    // Drawing marks the next landing as the challenge; only a start may do that.
    const bool wasDailyChallenge = LandMode::isDailyChallenge;
    drawnMission = ChooseMission(drawnNeedsContent);
    LandMode::isDailyChallenge = wasDailyChallenge;
    AddExp = drawnMission ? ToText(drawnMission->exp) : "";
    vigorText->SetText(Format("-{0}", costVigor));
    expText->SetText(AddExp.empty() ? "Exp:" : Format("Exp:+{0}", AddExp));
    ShowChosenDifficulty();
}

// Tinted as on the landing window: amber for normal, red for hard, and the other left plain.
void NewDailyMissionUI::ShowChosenDifficulty() {
    constexpr Color kNormal{1, 0.8f, 0.2f, 1}, kHard{0.9f, 0.25f, 0.2f, 1}, kPlain{1, 1, 1, 1};
    const bool isHard = curNattleHard == BattleHard::H2;
    if (const Ref<Image> normal = norlBtn ? norlBtn->GetWidget()->Get<Image>() : nullptr)
        normal->color = isHard ? kPlain : kNormal;
    if (const Ref<Image> hard = hardBtn ? hardBtn->GetWidget()->Get<Image>() : nullptr)
        hard->color = isHard ? kHard : kPlain;
}

void NewDailyMissionUI::RefreshModifierInfo() {
    ShowModifiers(buffIcons, infoTexts);
    if (layoutRect) Layout::RebuildNow(layoutRect.Lock());
}

void NewDailyMissionUI::ShowModifiers(const List<Weak<Image>>& icons, const List<Weak<Label>>& texts) {
    const List<Ref<DailyModifier>>& rules = DailyChallenge::Instance().allDailyModifiers;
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
    ads.ShowAds(kPlacement, "NewDailyMissionUI", {this, &NewDailyMissionUI::OnAdPlayEnd});
}

void NewDailyMissionUI::OnAdPlayEnd() {
    DailyChallenge::Instance().RandomModifier();
    RefreshModifierInfo();
}

// The land chapter numbered as the furthest campaign chapter, or the nearest one below it that the player can play:
// the campaign runs ahead of the coasts, and a coast's landings need its content.
Ref<Mission> NewDailyMissionUI::ChooseMission(bool& needsContent) const {
    needsContent = false;
    const Ref<Chapter> nearest = Campaign().GetNearestChapter();
    for (int landChapter = nearest ? nearest->index : 1; landChapter >= 1; --landChapter) {
        const Ref<Mission> mission = LandQueries::RandomLandMissionByHardAndChapter(landChapter, curNattleHard);
        if (!mission) continue;
        if (!BeachLandingUI::NeedDownloadByLandChapter(landChapter)) return mission;
        needsContent = true;
    }
    return nullptr;
}

int NewDailyMissionUI::Cost() const { return TryParseInt(costVigor).value_or(0); }

void NewDailyMissionUI::OnClickStartBtn() {
    if (Player::player->energyValue->energyValue >= Cost()) return StartBattle();
    UIController::Instance().PopupWin(EnergyUIArgs{.retry = {this, &NewDailyMissionUI::StartBattle}});
}

void NewDailyMissionUI::StartBattle() {
    // The mission is chosen before the stamina is paid, so that a day without one costs nothing.
    bool needsContent = drawnNeedsContent;
    const Ref<Mission> mission = drawnMission ? drawnMission : ChooseMission(needsContent);
    if (!mission) {
        LandMode::isDailyChallenge = false;
        return BlackFlyTipSpawner::SpawnBlackTip({}, Tr(needsContent ? "download21" : "Chest24"));
    }
    if (!Player::player->energyValue->ChangeEnergy(-static_cast<float>(Cost()))) {
        LandMode::isDailyChallenge = false;
        return;
    }
    CurrentChapter()->SelectPlayMode(ModeType::Land);
    const Ref<LandMode> mode = mission->mode.Lock().As<LandMode>();
    if (mode) mode->hard = curNattleHard;
    LandMode::isDailyChallenge = true;
    UIController::commpont()->SetParentObjHide();
    UIController::Instance().OpenLoading();
    Menu::RechargeEagleIfBought();
    CloseSelf()->OnCompleteCallBack(Completion<>{this, [mission, mode] {
                                                     if (mode) mode->SetCurrrentMission(mission);
                                                     Battle<BattlePVEController>()->SetLandModeMission(mission);
                                                     Battle<BattlePVEController>()->UIEnterBattle();
                                                 }});
}

}  // namespace game
