#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// Slides the hint label in and out beside the pointing arrow, and shows the arrow and hand once it is in.
class GuideUIAnimation : public Component {
public:
    Weak<Widget> uiGuideRoot;
    Weak<Widget> labelRoot;
    Weak<Widget> arrowObj, DianJiObj;
    Weak<Widget> colorBlock;
    Vec2 startPos{-560, 0};
    Vec2 endPos{460, 0};
    float animaTime = 0.5f;
    bool isShow = false;

    void Describe(Fields& fields) override;

    void OpenLabel();
    void CloseLabel();

private:
    Tween slide;
};

/// Slides one lesson step at a time over the battle screen, with a marker on the control being explained.
class GuideUINewbieFire : public Component {
public:
    Weak<Widget> labelRoot;
    Weak<Label> labelText;
    Weak<Widget> colorBlock;
    List<Weak<Widget>> stepUIs;
    Weak<Widget> uiNodeRoot;
    float animaTime = 0.5f;
    Vec2 startPos{-560, 0};
    Vec2 endPos{460, 0};
    bool isShow = false;
    int openIndex = -1;
    int nextIndex = -1;
    std::string nextLabelText;
    Weak<Widget> uiNodeTrans;

    void Describe(Fields& fields) override;

    void OpenStep(int index, const std::string& text, const Ref<Widget>& nodeTrans);
    /// Slides the present step out first.
    void OpenNextStep(int index, const std::string& text);
    void CloseCurrentStep();

private:
    void SlideOut();
    void OnSlidOut();
    void PlaceMarker();
    Tween slide;
};

}  // namespace game
