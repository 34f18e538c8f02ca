#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/PointerEvent.h"
#include "engine/ui/layout/Lift.h"
#include "game/Prelude.h"
#include "game/guide/GuideTypes.h"

namespace game {

class GuideHighlightMask;
class GuideNodeUIClick;
class GuideNodeHighLight;
class GuideUIAnimation;
class LocalizedLabel;
class UIBtnBase;
struct DialogNodeConfig;

/// Everything a tutorial shows: a full-screen mask (opaque, clear or off), a dialog, one control of a window lifted
/// above the mask or shown through a hole in it with a pointing arrow, a hand and a hint, and a few feature hints.
/// Its steps find controls below the UI root by the layer names "Windows/", "TopWindow/" and "PrefabUI/".
class GuideUIController : public Component {
public:
    static constexpr std::string_view kWindows = "Windows/";
    static constexpr std::string_view kTopWindows = "TopWindow/";
    static constexpr std::string_view kTopMenu = "PrefabUI/";

    Weak<GuideHighlightMask> mask;
    Weak<Widget> maskRoot;
    Color maskColor{0, 0, 0, 0.7f};
    Weak<Widget> dialogRoot;
    Weak<Widget> DialogParent;
    Weak<Widget> DialogMask;
    Weak<LocalizedLabel> dialogTitle, dialogText;
    Weak<Widget> dialogClick;
    Weak<Widget> GiftTips;
    Weak<UIBtnBase> btnGift, CancelBtnGift;
    Weak<Widget> uiGuideRoot;
    Weak<GuideUIAnimation> uiGuideAnima;
    Weak<Widget> arrowTrans, labelTrans, DianJiTrans;
    Weak<LocalizedLabel> uiGuideText;
    Weak<Widget> UP, Down;
    Weak<Widget> PopWin;
    Weak<Label> PopWinText;
    Weak<Widget> dominanceGuide, blackListKillObj;
    Weak<UIBtnBase> blackBtn;

    Color maskTransparentColor;
    /// The running dialog step's tap handler.
    Chain<const Ref<PointerEvent>&> action;
    /// Voice lines play once a run.
    List<std::string> playedAudio;
    /// The control being presented, and while it is lifted, its parent and place in its window, where it goes back.
    Weak<Widget> uiNode;
    WidgetLift uiNodeParent;
    Weak<GuideNodeUIClick> uiGuideNode;

    void Describe(Fields& fields) override;

    /// Looks below the UI root: "Windows/" then "TopWindow/"; "PrefabUI/" instead when `topMenu` is set.
    Ref<Widget> FindControl(const std::string& hierarchyPath, bool topMenu = false) const;
    Ref<Widget> FindUnder(std::string_view layer, const std::string& hierarchyPath) const;

    void OpenMask(bool transparent);
    void CloseMask();
    void TurnMaskTranparent();
    void TurnMaskOpacity();
    bool IsMaskOpen() const;

    void OpenDialog(const DialogNodeConfig& config);
    void CloseDialog();

    /// Lifts the step's control above the mask.
    void OpenUIGuide(const Ref<GuideNodeUIClick>& node);
    /// Shows the step's control through a hole; `callBack` follows a press on it.
    void OpenUIGuide(const Ref<GuideNodeUIClick>& node, const Callback<>& callBack);
    void SetArrowTrans();
    /// Where the arrow and the hint go beside a control, all in the overlay's space: the arrow's centre and turn, and
    /// the hint's centre. The hint stays on the screen, on the other side of the control if it must.
    struct HintPlace {
        Vec2 arrow;
        float turn = 0;
        Vec2 label;
    };
    static HintPlace PlaceHint(GuideDirection direction, const Rect& control, Vec2 labelSize, const Rect& screen);
    void CloseUIGuide();
    void OpenPopWin(const Ref<GuideNodeHighLight>& node);
    void ClosePopWin(const Ref<GuideNodeHighLight>& node);
    void OpenDominance(bool isShow);
    void SetBlackListObj(bool isShow);
    void ResetAll();
    void OpenGift();

private:
    void Start() override;
    bool FindPresented(const Ref<GuideNodeUIClick>& node, std::string_view logText);

    static constexpr Vec2 kLabelTop{0, 130}, kLabelDown{0, -130}, kLabelLeft{-310, 0}, kLabelRight{310, 0};
};

}  // namespace game
