#include "engine/ui/Label.h"
#include "game/battle/GameResult.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// Asks once more whether to double a mission's reward for an ad. Its arguments are the action that doubles it and,
/// as a float, the gold that this adds (by default all that the mission paid).
class DoubleComfirmRewardUI : public UIViewBase {
public:
    Weak<Label> adBtnText;
    Weak<UIBtnBase> abandonBtn;
    Weak<UIBtnBase> adBtn;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(adBtnText, abandonBtn, adBtn);
    }

    void OnChildStart() override {
        adBtn->AddListener({this, &DoubleComfirmRewardUI::OnClickAd});
        abandonBtn->AddListener({this, &DoubleComfirmRewardUI::CloseSelf});
    }
    void Refresh(const Args& args) override {
        callBack = ActionAt(args, 0);
        const float totalCount = args.Count() > 1 ? args[1].As<float>() : RewardOfLastWin();
        adBtnText->SetText(Format("+{0}", totalCount));
    }
    void OnPhysicalBack() override { CloseSelf(); }

private:
    static float RewardOfLastWin() {
        const Ref<GameResult> result = ChapterController::Instance().CurrentMission()->gameResult;
        return result ? static_cast<float>(result->TotalReward()) : 0;
    }

    void OnClickAd() {
        UIAdsController& ads = UIAdsController::Instance();
        if (!ads.CanPlay(RewardAdsType::DoubleMainReward)) return;
        ads.ShowAdsNotSave(RewardAdsType::DoubleMainReward, "doublereward", {this, &DoubleComfirmRewardUI::OnReward});
    }
    void OnReward() {
        callBack();
        CloseSelf();
    }

    Completion<> callBack;
};

REGISTER_CLASS(DoubleComfirmRewardUI);

}  // namespace game
