#include "game/gve/ui/GVEmainUI.h"

namespace game {

REGISTER_CLASS(GVEmainUI);

namespace {

constexpr Vec2 kGuidedDifficulty{1920, 341.18f};
constexpr Vec2 kDifficulty{1920, 89};

}  // namespace

void GVEmainUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(difBtn);
}

void GVEmainUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // TODO(gve): the lobby's first-entry scene, red points, locks, holiday badge and difficulty display.
    RefreshDifPos(false);
}

void GVEmainUI::RefreshDifPos(bool guide) { difBtn->SetAnchoredPosition(guide ? kGuidedDifficulty : kDifficulty); }

}  // namespace game
