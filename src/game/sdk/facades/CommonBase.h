#pragma once

#include "engine/io/JavaBridge.h"
#include "game/Prelude.h"

namespace game {

/// Small services of the device: splash, vibration, store pages, consent and the on-screen keyboard.
class CommonBase : public Object {
public:
    Chain<std::string> InputKeyDown;
    Chain<std::string> InputKeyUp;

    void Init();

    void HideSplash() { jo.Call("hideSplash"); }
    void StartVibrate(int64_t milliseconds) { jo.Call("startVibrate", {milliseconds}); }
    void StartVibrate(int64_t pattern, int64_t milliseconds, int repeat);
    void CancelVibrate() { jo.Call("cancelVibrate"); }
    /// The store's review flow.
    void SkipAPPMarket() { jo.Call("review"); }
    void OpenAPPStore() { jo.Call("openAPPStore"); }
    void ContactUs() { jo.Call("contactUs"); }
    bool IsSDKLog() const { return jo.CallBool("isLog"); }
    std::string GetVersion() const { return jo.CallText("getVersion"); }
    /// Fields joined by "|"; empty, since the SDK reports no notch.
    std::string GetNotchParams() const { return {}; }

    void IsEU(Completion<bool> isEUCallBack);
    /// Reopens the consent form.
    void RevocationUMP() { jo.Call("revocationUMP"); }
    /// Asks for the consent to tracking that some devices require; this one does not.
    void ShowATTLoading() {}
    /// Empties the device's clipboard, where the device offers one to the game; a desktop's own is never touched.
    void ClearClipboard() { jo.Call("clearClipboard"); }
    /// Listens to the device's keyboard until it is hidden.
    void OpenInput(Callback<std::string> onValueChange, Callback<bool> onKeybordShowChange);

    void OnIsEUCallBack(bool isEU) { IsEUCallBack(isEU); }
    void OnInputValueChange(const std::string& value) { mActInputValueChange(value); }
    void OnInputShowChange(bool isShown);

private:
    JavaObject jo;
    Completion<bool> IsEUCallBack;
    Callback<std::string> mActInputValueChange;
    Callback<bool> mActInputShowChange;
};

}  // namespace game
