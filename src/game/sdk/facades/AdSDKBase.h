#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

ENUM(E_AdState, LoadFailed, LoadSuccess, CallShow, Start, Display, DisplayFailed, Click, Completed, Rewarded, Close,
     PlayNoAd);

/// The ad network. Screens go through `UIAdsController`.
class AdSDKBase : public Object {
public:
    Chain<E_AdState> AdStateChanged;

    void InitializeSDK();

    bool HaveInterstitialAd() const;
    bool HaveVideoAd() const;
    /// `complete` runs on each final state, so it may run twice. Callbacks stay until the next request replaces them.
    void PlayInterstitialAd(Completion<> complete, const std::string& adPosition);
    void PlayVideoAd(Completion<> reward, Completion<> complete, const std::string& adPosition);

    void OnAdStateChange(E_AdState state);

private:
    JavaObject jo;
    Completion<> PlayVideoCallBack;
    Completion<> PlayCompleteCallBack;
};

}  // namespace game
