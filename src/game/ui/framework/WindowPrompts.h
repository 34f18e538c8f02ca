/*
 * Declares the window side of `IPrompts`, so that code which asks through the interface needs no
 * header of any window. The class adds no fields to its bases; each method passes its request on
 * to the UI's own controllers. A new prompt needs its override here and a choice of queue in the
 * source file.
 */
#pragma once

#include "game/core/Prompts.h"

namespace game {

/// The windows that answer the rules' requests. The UI root installs it.
class WindowPrompts : public Object, public IPrompts {
public:
    void OfferCurrency(PurchaseType currency, int64_t shortfall) override;
    void AnnounceLevel(int level) override;
    // `lobby` decides which result screen the announcement waits for.
    void AnnounceArenaLevel(int level, AddMode lobby) override;
    // `onDismiss` becomes the action of the cancel button, the only one that the notice has.
    void ArenaNotice(const std::string& title, const std::string& message, Completion<> onDismiss,
                     bool always) override;
    void AnnounceNewSeason() override;
    void AnnounceSeasonEndGift() override;
    void AnnounceDefenceSeasonGift() override;
    // With `now` the window pops immediately; without it, it is queued under the current
    // background window. The two methods below follow the same rule.
    void ShowSeals(const List<Ref<SealInfo>>& seals, const Ref<ChestData>& chest, bool now) override;
    void ShowSealReceived(const Ref<SealInfo>& seal, int count, bool now) override;
    void ShowSuitReceived(int roleID, bool now) override;
    void ShowSealLevelledUp(const Ref<SealInfo>& seal, bool rare) override;
    void ShowSealBought(const Ref<SealInfo>& seal) override;
    void AnnounceArenaMap(const Ref<PVPLevelData>& map) override;
    void AnnounceRankChange(bool promotion) override;
    void ConfirmMagickaLoss(Completion<> confirm) override;
    void TellMagickaEquipped() override;
    void ChooseMagickaToReplace(const Ref<PlayerMagicka>& magicka) override;
    void TellLocalSubscription(const std::string& period, SubscribeGoodsType kind) override;
    void ConfirmVipPlus(VipMode mode) override;
    void TellVipEnded() override;
    void TellVipPlusEnded() override;
    void TellVipPlusEndedInArena() override;
    void Tip(const std::string& text) override;
    void ShowBusy(bool busy) override;
    void ShowLoading(bool shown) override;
    // Call it in pairs with an equal key: true freezes the input, false releases it.
    void HoldInput(const std::string& key, bool held) override;
    void ShowRewardsPaid(const List<RewardEntry>& rewards, const std::string& title) override;
    void TellRankListsUnreachable() override;
    void TellSaveMended() override;
    void TellSaveLogDamaged() override;
};

}  // namespace game
