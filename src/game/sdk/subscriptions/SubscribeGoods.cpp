/*
 * Brings the VIP and VIP Plus state of the player's profile in line with the store, by two routes.
 * Reports pushed as text go through OnNativeSubscribeStateChanged, while CheckSubscribe sends a
 * query whose reply lands in OnStoreAnswer. Until a pushed report has come, NativeCheckSubscribe
 * can only end a subscription by its end time, not start one.
 */
#include "game/sdk/subscriptions/SubscribeGoods.h"

#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/time/TimerMgr.h"
#include "game/data/profile/Player.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/PaySDKBase.h"

namespace game {
namespace {

PaySDKBase& Store() { return *SDKMgr::Instance().MyPaySDK; }

}  // namespace

void SubscribeGoodsBase::OnNativeSubscribeStateChanged(std::string_view text) {
    const List<std::string> parts = Split(text, '_');
    if (parts.Count() < 2) return;
    // The name or the number of the type will do; a text that is no number gives an empty
    // optional, which equals no type.
    const bool isThisGoods = parts[0] == ToString(goodsType) || TryParseInt(parts[0]) == static_cast<int>(goodsType);
    const std::optional<bool> state = TryParseBool(parts[1]);
    if (!isThisGoods || !state) return;

    // Set even when the state is unchanged or no player is loaded, since the store has reported
    // either way.
    NativeGetSubsStateComplete = true;
    if (Player::player && SubscribeState() != *state) SetSubscribeState(*state);
}

void SubscribeGoodsBase::NativeCheckSubscribe() {
    if (NativeGetSubsStateComplete) {
        OnNativeSubscribeStateChange(NativeSubscribe());
    } else if (SubscribeState()) {
        LocalCheckSubscribe();
    }
}

void SubscribeGoodsBase::LocalCheckSubscribe() {
    // An end time equal to now still counts as running.
    if (SubscribeEndTime() >= TimerMgr::GetNow()) return;
    SetSubscribeState(false);
    OnNativeSubscribeStateChange(false);
}

DateTime VipGoods::SubscribeEndTime() const { return Player::player->data->VipTime; }

bool VipGoods::SubscribeState() const { return Player::player->data->IsVipServer; }

// Writes the flag alone; the consequences come from OnNativeSubscribeStateChange.
void VipGoods::SetSubscribeState(bool value) { Player::player->Write(&PlayerData::IsVipServer, value); }

void VipGoods::OnNativeSubscribeStateChange(bool value) { Player::player->VIPChange(value, VipMode::NoSelect, false); }

bool VipGoods::NativeSubscribe() const { return Store().IsSubscribe(); }

void VipGoods::CheckSubscribe() { Store().SubsStateChange({this, &VipGoods::OnStoreAnswer}); }

void VipGoods::OnStoreAnswer(const std::string& state) {
    // Any other text leaves VIP as it is, so an unknown state does not end it.
    if (state != "0" && state != "1") return GameDebug::Log("The store knows nothing of VIP: {}", state);
    const bool isSubscribed = state == "1";
    // Only a change goes further, so the notice that VIP ended is not repeated at each query.
    if (isSubscribed == Player::player->IsVip()) return;
    OnNativeSubscribeStateChange(isSubscribed);
    if (!isSubscribed) Prompts().TellVipEnded();
}

DateTime VipPlusGoods::SubscribeEndTime() const { return Player::player->data->PVPPremiumPlusEndTime; }

bool VipPlusGoods::SubscribeState() const { return Player::player->IsVipPlus(); }

void VipPlusGoods::OnNativeSubscribeStateChange(bool value) {
    Player::player->VIPPlusChange(value, VipPlusMode::NoSelect, false);
}

bool VipPlusGoods::NativeSubscribe() const { return Store().IsSubscribePlus(); }

void VipPlusGoods::CheckSubscribe() { Store().QuerySubsPlus({this, &VipPlusGoods::OnStoreAnswer}); }

void VipPlusGoods::OnStoreAnswer(bool isSubscribed) {
    if (isSubscribed == Player::player->CheckHavePVPPremium()) return;
    OnNativeSubscribeStateChange(isSubscribed);
    if (!isSubscribed) Prompts().TellVipPlusEnded();
}

}  // namespace game
