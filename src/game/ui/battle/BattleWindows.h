/*
 * Lets battle code ask for windows, HUD changes and marks through two interfaces without including
 * any UI type. Each method overrides one of them, so a signature has to change in both places.
 * Requests that wait on the player or on a window take a Completion rather than return a result.
 */
#pragma once

#include "game/battle/BattleScreens.h"
#include "game/battle/CampaignScreens.h"

namespace game {

/// The windows and the HUD that answer the battle's requests, the shared ones and the campaign's; each other kind's
/// windows answer its own screens in its mode's `ui/` folder. The UI root installs it as both.
class BattleWindows : public Object, public IBattleScreens, public ICampaignScreens {
public:
    void SwitchStation(GameStation station) override;
    void OpenLoading() override;
    void OpenLoadingWithoutAnim() override;
    void CloseLoading(float seconds) override;
    bool IsLoading() const override;
    void CloseCurrentWindow() override;
    void CloseAllWindows() override;
    void ReturnToHub() override;
    void Say(std::string_view key) override;
    void ShowMenuStage(bool shown) override;
    void ShowMenus(bool shown) override;
    void WaitForTap(Completion<> then) override;

    bool IsHudOpen() const override;
    void OpenHud(const Ref<layout::NodeInfo>& node) override;
    void OpenBareHud() override;
    void CloseHud() override;
    // False when the HUD is closed or holds no UIBossHP, so the caller knows that no bar was set
    // up.
    bool ShowBossBar(const Ref<AIBase>& boss) override;
    // Closes the HUD only while it is visible; CloseHud asks for it in any case.
    void HideHud() override;
    void SetPaused(bool paused) override;
    void SilenceHud() override;
    void RevealHud() override;
    void ShowBonuses(const List<Bonus>& bonuses, float sum, const List<Ref<KillWayInfo>>& ways) override;

    void MarkProp(const Ref<EagleTipProp>& prop) override;
    void MarkEnemy(const Ref<AIBase>& ai, bool showTarget) override;
    void MarkBreakable(const Ref<Entity>& anchor, Vec3 offset) override;
    void UnmarkBreakable(const Ref<Entity>& anchor) override;
    void ClearMarks() override;

    // These three act on the crosshair of the weapon passed in, and pass over a weapon without
    // one.
    void ShowCrosshair(const Weapon& weapon, bool shown) override;
    void RestartCrosshair(const Weapon& weapon) override;
    void CrosshairFired(const Weapon& weapon) override;
    Vec2 CanvasPoint(const Ref<Camera>& camera, Vec3 position) const override;

    void OfferSkip(const Callback<>& skip) override;
    void WithdrawSkip() override;

    void ShowBriefing() override;
    void ShowPause() override;
    void WithdrawPause() override;
    // A victory shows successedTasks and a defeat battleTaskInfo; the other argument goes unused.
    void ShowResult(bool won, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks,
                    Completion<> onShown) override;
    void ShowQTE(const Ref<QTEInfo>& info) override;
    void CloseQTE() override;
    void TimeOutQTE() override;
    void ShowQTEFailure(Completion<> onShown) override;
    void OfferRevival(const RevivalOffer& offer) override;
    void ClearForKnockOut() override;
    void LeaveBattle(OutGameStation station, const Ref<Mission>& mission, bool beatenBoss) override;

    void ShowAbortNotice(Completion<> then) override;
};

}  // namespace game
