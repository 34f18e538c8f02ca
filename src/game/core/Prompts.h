#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerMagicka;
struct RewardEntry;
class SealInfo;
struct PVPLevelData;
struct ChestData;
enum class AddMode : int;
enum class PurchaseType : int;
enum class SubscribeGoodsType : int;
enum class VipMode : int;

/// What the rules ask of the screens: to tell the player something, or to offer a way on. The rules own this and the
/// UI answers it, so that profile, network and store code never name a window. The UI installs its answer as its root
/// is made; until then, and in a run without the UI, every request is dropped, which is what these bodies do.
class IPrompts {
public:
    virtual ~IPrompts() = default;

    /// A spend found too little of a currency.
    virtual void OfferCurrency(PurchaseType currency, int64_t shortfall) {}
    /// A new player level, among the windows that follow a mission or a purchase.
    virtual void AnnounceLevel(int level) {}
    /// A new arena level, once the result of that lobby's battle is current.
    virtual void AnnounceArenaLevel(int level, AddMode lobby) {}
    /// A notice for the arena's lobby, shown once it is current, that runs `onDismiss` as it is closed. Unless
    /// `always`, it is dropped while one waits.
    virtual void ArenaNotice(const std::string& title, const std::string& message, Completion<> onDismiss,
                             bool always) {}
    virtual void AnnounceNewSeason() {}
    /// What the season just ended pays, after the new season's notice.
    virtual void AnnounceSeasonEndGift() {}
    virtual void AnnounceDefenceSeasonGift() {}
    /// Seals just received, from `chest` if there is one; now, or once the current window is free.
    virtual void ShowSeals(const List<Ref<SealInfo>>& seals, const Ref<ChestData>& chest, bool now) {}
    virtual void ShowSealReceived(const Ref<SealInfo>& seal, int count, bool now) {}
    virtual void ShowSuitReceived(int roleID, bool now) {}
    /// A seal just levelled up with arena gold, in the window for a rare one when `rare`.
    virtual void ShowSealLevelledUp(const Ref<SealInfo>& seal, bool rare) {}
    /// A seal just bought, once the current window is free.
    virtual void ShowSealBought(const Ref<SealInfo>& seal) {}
    /// An arena map just unlocked, shown in the arena's lobby.
    virtual void AnnounceArenaMap(const Ref<PVPLevelData>& map) {}
    /// A change of arena rank, up or down, shown in the arena's lobby.
    virtual void AnnounceRankChange(bool promotion) {}
    /// Asks before a magicka is taken off; `confirm` takes it off.
    virtual void ConfirmMagickaLoss(Completion<> confirm) {}
    /// The magicka is already equipped.
    virtual void TellMagickaEquipped() {}
    /// Every slot is taken: the player chooses the magicka that `magicka` replaces.
    virtual void ChooseMagickaToReplace(const Ref<PlayerMagicka>& magicka) {}
    /// A subscription granted on the device: its period as text, and its kind.
    virtual void TellLocalSubscription(const std::string& period, SubscribeGoodsType kind) {}
    /// VIP plus has begun with the period `mode`.
    virtual void ConfirmVipPlus(VipMode mode) {}
    /// The store says that a subscription has lapsed; shown after a mission or a purchase.
    virtual void TellVipEnded() {}
    virtual void TellVipPlusEnded() {}
    /// VIP plus has ended, told in the arena's lobby.
    virtual void TellVipPlusEndedInArena() {}
    /// A line that rises and fades.
    virtual void Tip(const std::string& text) {}
    /// The spinner that covers a wait for the store.
    virtual void ShowBusy(bool busy) {}
    /// The loading screen; each showing wants one hiding.
    virtual void ShowLoading(bool shown) {}
    /// Holds the screens' input under `key` until it is released.
    virtual void HoldInput(const std::string& key, bool held) {}
    /// Rewards just paid, shown under `title` over the window in front once it is current.
    virtual void ShowRewardsPaid(const List<RewardEntry>& rewards, const std::string& title) {}
    /// The rank lists' server could not be reached: a notice whose one button closes it and the window behind it.
    virtual void TellRankListsUnreachable() {}
    /// The save named things that this game lacks, which now stand as a new game has them; told once the hub has
    /// come.
    virtual void TellSaveMended() {}
    /// The last changes to the save could not be read, and the game goes on from what could be; told once the hub has
    /// come.
    virtual void TellSaveLogDamaged() {}
};

/// The installed answer, or one that drops every request.
IPrompts& Prompts();
/// Kept until the run ends.
void InstallPrompts(const Ref<IPrompts>& answer);

}  // namespace game
