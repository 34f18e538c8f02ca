#pragma once

#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

struct ShowCardPackRewardPopArgs {
    static constexpr WinName window = WinName::ShowCardPackRewardPop;
    int packs = 1;

    Args Pack() const { return {packs}; }
};

/// Tells of card packs received, with their number; once closed, the queue of pop-ups after a mission goes on.
class ShowCardPackRewardPop : public UIViewBase {
public:
    Weak<Label> countText;
    Weak<UIBtnBase> closeBtn;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;
};

}  // namespace game
