/*
 * Asks the Java ad manager for ads and keeps the caller's callbacks until OnAdStateChange brings
 * the answer.
 */
#include "game/sdk/facades/AdSDKBase.h"

namespace game {

void AdSDKBase::InitializeSDK() { jo.Bind("Brevolin.ad.AdManager", "INSTANCE"); }

bool AdSDKBase::HaveInterstitialAd() const { return jo.CallBool("isReady", {"InterstitialAd"}); }

bool AdSDKBase::HaveVideoAd() const { return jo.CallBool("isReady", {"RewardVideoAd"}); }

void AdSDKBase::PlayInterstitialAd(Completion<> complete, const std::string& adPosition) {
    PlayCompleteCallBack = std::move(complete);
    jo.Call("showInterstitialAd", {adPosition});
}

void AdSDKBase::PlayVideoAd(Completion<> reward, Completion<> complete, const std::string& adPosition) {
    PlayVideoCallBack = std::move(reward);
    PlayCompleteCallBack = std::move(complete);
    jo.Call("showRewardVideoAd", {adPosition});
}

// Listeners hear the state before the request's callbacks run. Completed followed by Close runs
// `complete` twice, while the reward hangs on Rewarded alone, so closing an ad does not grant it.
void AdSDKBase::OnAdStateChange(E_AdState state) {
    using enum E_AdState;
    AdStateChanged(state);
    if (state == Completed || state == Close || state == PlayNoAd) PlayCompleteCallBack();
    if (state == Rewarded) PlayVideoCallBack();
}

}  // namespace game
