#include "game/shop/RewardTipController.h"

#include "game/core/events/Events.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/weapons/WeaponInfo.h"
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
    bool wasEverUsed = false;

    void ShowNext() {
        // A window that is up, or on its way out, asks again when it has closed.
        isChainRunning = true;
        if (!wasEverUsed || RewardTipWindowUI::IsShown()) return;
        const List<Tip> tips = TakeNext();
        if (tips.Count() == 1 && tips[0].type == Type::Weapon) {
            if (const Ref<WeaponInfo> weapon = tips[0].info.As<WeaponInfo>()) {
                BuySuccessWindowUI::Present(weapon);
                return;
            }
        }
        if (!tips.IsEmpty()) return RewardTipWindowUI::Show(tips);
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

void RewardTipController::AddReward(RewardTipInfo tip) {
    TipQueue::Instance().wasEverUsed = true;
    TipQueue::Instance().rewardTipInfos.Add(std::move(tip));
}

void RewardTipController::ShowRewardTip() { TipQueue::Instance().ShowNext(); }

void RewardTipController::ClearAllReward() { TipQueue::Instance().rewardTipInfos.Clear(); }

}  // namespace game
