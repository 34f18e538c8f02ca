#pragma once

#include "engine/ui/Forward.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class DownloadBase;
class LocalizedLabel;
class TemplatePool;
class UIBtnBase;

/// The way into the range: continue the stored run, pay the ticket, or take the day's free entry after an ad. It
/// first fetches what the range needs.
class GambleStartChallengeWindowUI : public UIViewBase {
public:
    Weak<UIBtnBase> CancelButton, startChallengeButton, tipsButton, adsButton, moneyEnterButton;
    Weak<LocalizedLabel> challengeBtnText, moneyChallengeBtnText;
    Weak<Label> diamondText, costMoney, leftText, rightText, moneyText;
    Weak<Image> startBtnImage;
    Weak<Entity> firstText, freeText, diamondObj, progressObj, jinduObj, errorText, freeEnter;
    Weak<Slider> progress;
    bool downLoadRes = false;
    Ref<DownloadBase> downloader;
    /// What the purchase confirmation runs.
    Completion<> callback;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseStart() override;

private:
    void CheckDownload();
    void SetEntryButtons();
    void OnStartChallenge();
    void OnPay();
    void PayTicket();
    void OnAds();
    void OnProgress(int64_t received, float share);
    Routine WatchSpeed();
    /// The free badge stands over the ad's free entry, or for a stored run where the price would be.
    void PlaceFreeBadge();

    RoutineHandle speedWatch;
    Vec2 freeBadgeAt{0};
};

/// The rules of the range.
class GambleTipsUI : public UIViewBase {
public:
    Weak<UIBtnBase> CancelButton;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnPhysicalBack() override { CloseSelf(); }
};

/// The ready window's start of a run or, with `kEndView`, its end after the last ring.
struct GambleReadyUIArgs {
    static constexpr int kStartView = 0;
    static constexpr int kEndView = 1;
    static constexpr WinName window = rangeui::GambleReadyUI;
    int view;

    Args Pack() const { return {view}; }
};

/// Starts a run, or after the last ring shows what the run cost and closes it.
class GambleReadyUI : public UIViewBase {
public:
    Weak<UIBtnBase> StartButton, endButton;
    Weak<Entity> startObj, endObj;
    Weak<Label> entranceTicket, costDiamond, allDiamond;
    Weak<LocalizedLabel> startBtnText;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;

private:
    void OnStart();
    void OnEnd();
};

/// After the empty target: revive for diamonds, or quit and lose what the run had won.
class GambleDieUI : public UIViewBase {
public:
    Weak<UIBtnBase> quitBtn, continueBtn, tipsBtn;
    Weak<Entity> parent, weaponItem, tipsObj, noWeapons;
    Weak<Label> pvpGoldNum, goldNum, diamondNum, costDiamondNum, accumulationDiam, costDiam, weaponNumText;
    /// The price taken when continue was pressed.
    int64_t costDiamond = 0;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { OnQuitClick(); }

private:
    void FillWeapons();
    void OnContinue();
    void Revive();
    void OnQuitClick();

    Ref<TemplatePool> lines;
};

/// Takes what the run has won and leaves, or goes back to the range.
class GambleReceivePrizeOutUI : public UIViewBase {
public:
    Weak<UIBtnBase> CancelButton, CancelButton1, ReceivePrizeBtn;
    Weak<Entity> reach25, reach50, reach75, reach100;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void OnReceive();
};

}  // namespace game
