#pragma once

#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

struct LockSuccessPopArgs {
    static constexpr WinName window = WinName::LockSuccessPop;
    /// The text shown, already in the player's language.
    std::string title;

    Args Pack() const { return {title}; }
};

/// Announces a solved puzzle for a moment, then closes itself. It takes the text to show.
class LockSuccessPop : public UIViewBase {
public:
    /// Seconds of real time before it closes.
    float waitTime = 2;
    Weak<Label> title;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(waitTime, title);
    }
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    /// It goes by itself.
    void OnPhysicalBack() override {}

private:
    RoutineHandle closing;
};

}  // namespace game
