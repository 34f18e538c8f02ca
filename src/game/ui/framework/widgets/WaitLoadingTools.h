#pragma once

#include "game/Prelude.h"

namespace game {

/// The overlay that blocks the windows while the game waits. A timed hide replaces the one before.
namespace WaitLoadingTools {

void SetActive(bool active);
void ActiveWithTime(float seconds);
void UnActiveWithTime(float seconds);

}  // namespace WaitLoadingTools

/// The overlay that waits for a tap or the back key.
class ClickContinueTools : public Component {
public:
    static void Open(const Completion<>& action);

private:
    void OnCreate() override;
    void Update() override;
    void OnClickContinue();

    Completion<> continueAction;
};

}  // namespace game
