/*
 * Collects reward tips in one shared queue and shows them window by window. Callers build a tip
 * with one of the `Of` builders, queue it with `AddReward` and start the display with
 * `ShowRewardTip`. `ShowNext` then takes one group of tips and opens its window, and the closing
 * of that window calls it again until the queue is empty and the end event goes out. Nothing here
 * grants goods.
 */
#include "game/shop/RewardTipController.h"

#include <cmath>

#include "game/core/events/Events.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/tables/CampaignTables.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipWindowUI.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

using Tip = RewardTipController::RewardTipInfo;
using Type = RewardTipController::RewardType;

/// The tips that wait, and the listener that shows the next as each window closes.
class TipQueue : public Singleton<TipQueue> {
public:
    List<Tip> rewardTipInfos;
    // Set by the first `AddReward` and not cleared afterwards. Until then `ShowNext` returns
    // without a window or the end event.
    bool wasEverUsed = false;

    void ShowNext() {
        // A window that is up, or on its way out, asks again when it has closed.
        isChainRunning = true;
        if (!wasEverUsed || RewardTipWindowUI::IsShown()) return;
        const List<Tip> tips = TakeNext();
        // A lone weapon gets the purchase window. If its `info` holds no `WeaponInfo`, it falls
        // through to the general reward window.
        if (tips.Count() == 1 && tips[0].type == Type::Weapon) {
            if (const Ref<WeaponInfo> weapon = tips[0].info.As<WeaponInfo>()) {
                BuySuccessWindowUI::Present(weapon);
                return;
            }
        }
        if (!tips.IsEmpty()) return RewardTipWindowUI::Show(tips);
        // Cleared before the event, so that a listener which queues and shows more tips starts a
        // new chain that stays marked as running.
        isChainRunning = false;
        Events::Event_PopRewardEnd.Dispatch();
    }

private:
    void Construct() override { UIController::Instance().onCloseUIComplete += {this, &TipQueue::OnWindowClosed}; }

    void OnWindowClosed(WinName name) {
        if (isChainRunning && (name == WinName::RewardTipWindowUI || name == WinName::BuySuccessWindowUI)) ShowNext();
    }

    /// All the money together, then each portrait, then each weapon.
    List<Tip> TakeNext() {
        // Everything but weapons and portraits counts as money, role gold included. A queue of
        // coins, weapon, diamonds and portrait gives three windows: coins with diamonds, the
        // portrait, the weapon.
        const auto isMoney = [](const Tip& tip) { return tip.type != Type::Weapon && tip.type != Type::HeadFrame; };
        if (List<Tip> money = rewardTipInfos.Where(isMoney); !money.IsEmpty()) {
            rewardTipInfos.RemoveIf(isMoney);
            return money;
        }
        for (const Type type : {Type::HeadFrame, Type::Weapon}) {
            const int index = rewardTipInfos.FindIndex([type](const Tip& tip) { return tip.type == type; });
            if (index >= 0) return {rewardTipInfos.TakeAt(index)};
        }
        return {};
    }

    bool isChainRunning = false;
};

}  // namespace

// The first match wins, so a class derived from another one in this list has to be tested before
// its base.
std::optional<RewardTipController::RewardType> RewardTipController::TypeOf(const IGoodObject& good) {
    if (dynamic_cast<const Diamond*>(&good)) return Type::Diamond;
    if (dynamic_cast<const ThanksGivingIntegral*>(&good)) return Type::ThanksGiving;
    if (dynamic_cast<const Gold*>(&good)) return Type::Coin;
    if (dynamic_cast<const PVPGold*>(&good)) return Type::PVPGold;
    if (dynamic_cast<const CurrencyIntegral*>(&good)) return Type::CurrencyIntegral;
    if (dynamic_cast<const HeadFrame*>(&good)) return Type::HeadFrame;
    if (dynamic_cast<const RoleGold*>(&good)) return Type::talent;
    if (dynamic_cast<const WeaponInfo*>(&good)) return Type::Weapon;
    return std::nullopt;
}

// A line with no item, or with a good unknown to `TypeOf`, keeps the default coin type and an
// empty `info`.
Tip Tip::Of(const PurchaseItemInfo& line, int64_t count) {
    Tip tip{.count = count};
    if (!line.item) return tip;
    const std::optional<Type> type = TypeOf(*line.item);
    if (!type) return tip;
    tip.type = *type;
    // The window names a portrait, a role and a weapon by their goods; amounts need none.
    if (*type == Type::HeadFrame || *type == Type::talent || *type == Type::Weapon) tip.info = line.item;
    return tip;
}

Tip Tip::Of(const PurchaseItemInfo& line, float SpecialDisCount, float percent) {
    // Two roundings, in this order: a count of 3 with factor 1.5 gives 4.5, cut to 4; a `percent`
    // of 0.125 makes that 4.5 again, which rounds to the even 4.
    const auto scaled = static_cast<float>(static_cast<int64_t>(SpecialDisCount * static_cast<float>(line.count())));
    const float withBonus = (1 + percent) * scaled;
    return Of(line, static_cast<int64_t>(std::nearbyint(static_cast<double>(withBonus))));
}

Tip Tip::Of(const FileData& file) {
    return {.type = file.awardType == PurchaseType::Diamond ? Type::Diamond : Type::Coin, .count = file.awardNum};
}

void RewardTipController::AddReward(RewardTipInfo tip) {
    TipQueue::Instance().wasEverUsed = true;
    TipQueue::Instance().rewardTipInfos.Add(std::move(tip));
}

void RewardTipController::ShowRewardTip() { TipQueue::Instance().ShowNext(); }

// Drops only the tips still waiting; a window already up stays, and its closing ends the chain
// with the event.
void RewardTipController::ClearAllReward() { TipQueue::Instance().rewardTipInfos.Clear(); }

}  // namespace game
