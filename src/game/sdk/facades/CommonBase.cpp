/*
 * Binds the device services and holds the callbacks that wait for their answers.
 */
#include "game/sdk/facades/CommonBase.h"

namespace game {

void CommonBase::Init() { jo.Bind("Brevolin.common.CommonManager", "Instance"); }

void CommonBase::StartVibrate(int64_t pattern, int64_t milliseconds, int repeat) {
    jo.Call("startVibrate", {pattern, milliseconds, repeat});
}

void CommonBase::IsEU(Completion<bool> isEUCallBack) {
    if (isEUCallBack) IsEUCallBack = std::move(isEUCallBack);
    jo.Call("isEU");
}

// Only swaps the listeners and calls nothing on the device; empty arguments end the listening.
void CommonBase::OpenInput(Callback<std::string> onValueChange, Callback<bool> onKeybordShowChange) {
    mActInputValueChange = std::move(onValueChange);
    mActInputShowChange = std::move(onKeybordShowChange);
}

void CommonBase::OnInputShowChange(bool isShown) {
    // Tells the listener before dropping it, or it would never learn that the keyboard was hidden.
    mActInputShowChange(isShown);
    if (!isShown) OpenInput({}, {});
}

}  // namespace game
