/*
 * Converts between a strip's horizontal offset and a card index, and chooses the index from which
 * the list shows its cards. The move group places or tweens the strip at minus index times
 * ItemWidth, while the content class sizes the strip from its data and updates the cards on each
 * drag. SetTo and MoveTo change only the position, so their caller must also update the cards.
 */
#include "game/progression/ui/SnapStrip.h"

namespace game {

REGISTER_CLASS(ScrollMoveGroup_BuyWeapon);
REGISTER_CLASS(ScrollContent_BuyWeapon);
REGISTER_CLASS(ScrollContent_GambleItem);

namespace {

/// Room after the last card.
constexpr float kTrailingRoom = 50;
/// Cards kept before the first in view, and before a card moved to.
constexpr int kCardsBeforeView = 3;
constexpr int kCardsBeforeTarget = 4;

}  // namespace

void ScrollMoveGroup_BuyWeapon::OnCreate() {
    if (!rectTransform) rectTransform = entity.As<Widget>();
}

void ScrollMoveGroup_BuyWeapon::SetTo(int index) {
    currentIndex = index;
    rectTransform->SetAnchoredX(-ItemWidth * static_cast<float>(index));
}

Tween ScrollMoveGroup_BuyWeapon::MoveTo(int index) {
    currentIndex = index;
    return rectTransform->TweenAnchoredX(-ItemWidth * static_cast<float>(index), MoveTotalTime)
        .SetEase(MoveEase)
        .SetUnscaled();
}

int ScrollMoveGroup_BuyWeapon::GetCurrentIndex() const {
    // Half a card is added so that the cast rounds to the nearest one: at width 100, an offset of
    // -149 gives 1 and -150 gives 2.
    const auto index = static_cast<int>((ItemWidth * 0.5f - rectTransform->AnchoredPosition().x) / ItemWidth);
    return std::max(0, index);
}

void ScrollContent_BuyWeapon::Describe(Fields& fields) {
    ScrollContent::Describe(fields);
    FIELDS(ScrollRect, OutContent, addLength);
}

void ScrollContent_BuyWeapon::Start() {
    ScrollRect->OnDragCallBack += {this, &ScrollContent_BuyWeapon::OnDragged};
    ScrollRect->OnEndDragCallBack += {this, &ScrollContent_BuyWeapon::OnDragEnded};
}

void ScrollContent_BuyWeapon::SetContent() {
    // Ten cards of 100 with no addLength make a strip of 1050.
    const float width = ItemWidth * static_cast<float>(currentDataList.Count()) + kTrailingRoom + addLength;
    ItemContent->SetSize({width, ItemContent->Height()});
    OutContent->SetSize({width, ItemContent->Height()});
}

int ScrollContent_BuyWeapon::GetCurrentFirst() const {
    // The cast drops the fraction, so a card that is partly scrolled past still counts as the
    // first.
    const auto first = static_cast<int>(-OutContent->AnchoredPosition().x / ItemWidth);
    return std::clamp(first, 0, currentDataList.Count());
}

void ScrollContent_BuyWeapon::UpdateCurrentShow() {
    ScrollContent::UpdateCurrentShow(std::max(0, GetCurrentFirst() - kCardsBeforeView));
}

void ScrollContent_BuyWeapon::UpdateShow(int index) {
    ScrollContent::UpdateCurrentShow(std::max(0, index - kCardsBeforeTarget));
}

}  // namespace game
