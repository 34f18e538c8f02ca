#pragma once

#include "game/campaign/select/ChapterItem.h"
#include "game/ui/framework/widgets/PooledLists.h"

namespace game {

/// The moving row of a store's strip of cards, which comes to rest with one card at its start.
class ScrollMoveGroup_BuyWeapon : public Component {
public:
    Weak<Widget> rectTransform;
    float MoveTotalTime = 0.2f;
    float ItemWidth = 100;
    Ease MoveEase = Ease::OutQuad;
    int currentIndex = 0;

    void Describe(Fields& fields) override { FIELDS(rectTransform, MoveTotalTime, ItemWidth, MoveEase); }
    void SetTo(int index);
    Tween MoveTo(int index);
    Tween MoveToCurrent() { return MoveTo(currentIndex); }
    /// The card nearest the start; never below 0, and not limited above.
    int GetCurrentIndex() const;

private:
    void OnCreate() override;
};

/// Cards for the stretch of a list that is in view, on a strip that its scroll view drags.
class ScrollContent_BuyWeapon : public ScrollContent {
public:
    Weak<ScrollRectEx> ScrollRect;
    Weak<Widget> OutContent;
    float addLength = 0;

    void Describe(Fields& fields) override;
    /// The first card in view, within the list.
    int GetCurrentFirst() const;
    /// The cards around those in view.
    virtual void UpdateCurrentShow();
    virtual void UpdateShow(int index);
    using ScrollContent::UpdateCurrentShow;

protected:
    void SetContent() override;

private:
    void Start() override;
    void OnDragged() { UpdateCurrentShow(); }
    void OnDragEnded() { ScrollRect->StopMovement(); }
};

/// The same for the gamble screen, which shows from the first card in view on.
class ScrollContent_GambleItem : public ScrollContent_BuyWeapon {
public:
    void UpdateCurrentShow() override { ScrollContent::UpdateCurrentShow(std::max(0, GetCurrentFirst())); }
    void UpdateShow(int index) override { ScrollContent::UpdateCurrentShow(std::max(0, index)); }
};

}  // namespace game
