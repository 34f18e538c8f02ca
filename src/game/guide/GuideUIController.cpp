/*
 * Puts tutorial steps on the screen: the mask, the dialog, a control lifted out of its window with
 * a hint beside it, and a small popup. For a control, FindPresented looks it up and remembers both
 * step and control, WidgetLift moves it to a guide layer, and SetArrowTrans places the arrow,
 * label and hand. CloseUIGuide undoes this from the remembered step and control, so it depends on
 * the state left by the last opening. The dialog, the mask and the popup are opened and closed
 * separately.
 */
#include "game/guide/GuideUIController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"
#include "game/data/enums/ShopEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/AudioName.h"
#include "game/guide/GuideHighlightMask.h"
#include "game/guide/GuideNodeUIClick.h"
#include "game/guide/GuideTypes.h"
#include "game/guide/GuideUIAnimation.h"
#include "game/sdk/GA.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/shop/ui/GiftPopWin.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/WinName.h"

namespace game {

REGISTER_CLASS(GuideUIController);

namespace {

constexpr float kDialogFadeSeconds = 1;
constexpr float kArrowGap = 50;
/// The least room between a hint and the edge of the screen.
constexpr float kScreenMargin = 16;
// OpenDialog gives these two offers a window of their own; other nonzero gift IDs only show the
// gift tips.
constexpr int kGiftPopOffer = 300001;
constexpr int kPushGiftOffer = 930018;

}  // namespace

void GuideUIController::Describe(Fields& fields) {
    FIELDS(mask, maskRoot, maskColor, dialogRoot, DialogParent, DialogMask, dialogTitle, dialogText, dialogClick,
           GiftTips, btnGift, CancelBtnGift, uiGuideRoot, uiGuideAnima, arrowTrans, labelTrans, DianJiTrans,
           uiGuideText, UP, Down, PopWin, PopWinText, dominanceGuide, blackListKillObj, blackBtn);
}

void GuideUIController::Start() {
    btnGift->AddListener({this, &GuideUIController::OpenGift});
    // Derived once from the mask's colour, so both states share a tint and differ only in alpha. A
    // later change to maskColor would not reach it.
    maskTransparentColor = maskColor.WithAlpha(0);
    PopWin->SetActive(false);
}

// The path is resolved below the parent that belongs to the layer. The top menu is searched from
// this entity's own parent, the window layers from the UI root. An unknown layer, a missing UI
// root or a path that leads nowhere gives null.
Ref<Widget> GuideUIController::FindUnder(std::string_view layer, const std::string& hierarchyPath) const {
    const Ref<UICommpont> root = UIController::commpont();
    if (!root) return nullptr;
    Ref<Entity> parent;
    if (layer == kWindows) parent = root->winParent.Lock();
    if (layer == kTopWindows) parent = root->topParent.Lock();
    if (layer == kTopMenu) parent = entity->Parent();
    const Ref<Entity> found = parent ? parent->Find(hierarchyPath) : nullptr;
    return found ? found.As<Widget>() : nullptr;
}

Ref<Widget> GuideUIController::FindControl(const std::string& hierarchyPath, bool topMenu) const {
    if (topMenu) return FindUnder(kTopMenu, hierarchyPath);
    // If both window layers contain the path, the ordinary window wins.
    const Ref<Widget> inWindow = FindUnder(kWindows, hierarchyPath);
    return inWindow ? inWindow : FindUnder(kTopWindows, hierarchyPath);
}

// The mask

void GuideUIController::OpenMask(bool transparent) {
    Log::Info("GuideUIController Open Mask");
    mask->entity->SetActive(true);
    // Passing false leaves the colour as it was last set; it does not turn a transparent mask
    // opaque.
    if (transparent) TurnMaskTranparent();
}

void GuideUIController::CloseMask() {
    Log::Info("GuideUIController Close Mask");
    mask->entity->SetActive(false);
}

void GuideUIController::TurnMaskTranparent() {
    Log::Info("GuideUIController Turn Mask Tranparent");
    mask->SetColor(maskTransparentColor);
}

void GuideUIController::TurnMaskOpacity() {
    Log::Info("GuideUIController Turn Mask Opacity");
    mask->SetColor(maskColor);
}

bool GuideUIController::IsMaskOpen() const { return mask->entity->IsActive(); }

// The dialog

void GuideUIController::OpenDialog(const DialogNodeConfig& config) {
    GA::TryGuideGA(config.GASetpName);
    Log::Info("Guide UI Controller Open Dialog Window");
    if (config.pushGiftId != 0) {
        GiftTips->SetActive(true);
        if (config.pushGiftId == kGiftPopOffer || config.pushGiftId == kPushGiftOffer) {
            const WinName window = config.pushGiftId == kGiftPopOffer ? WinName::giftPopWin : WinName::pushGift;
            UIController::Instance().PopupWin(
                GiftPopWinArgs{window, PurchaseSystem::Instance().GetPurchaseItems(config.pushGiftId)});
            // These offers finish through the action callback at once and skip the last line, so
            // the dialog root is left as it was.
            return action(nullptr);
        }
    } else {
        Log::Info("Guide UI Controller Open Dialog Window1");
        DialogParent->SetActive(true);
        DialogMask->SetActive(true);
        const Ref<CanvasGroup> fade = DialogParent->GetOrAdd<CanvasGroup>();
        // Runs in unscaled time, so the fade still ends when the game's time is frozen. DialogMask
        // stays up for that second and is removed on completion.
        fade->TweenAlpha(1, kDialogFadeSeconds)
            .SetUnscaled()
            .OnComplete({this, [this] {
                             Log::Info("Guide UI Controller Open Dialog Window2");
                             DialogMask->SetActive(false);
                         }});
        dialogTitle->SetKey(config.str1);
        dialogText->SetKey(config.str2);
        const std::string voice = ToString(config.audioNmae);
        // A voice plays once in the life of this controller: its name is stored, and a second
        // dialog with the same voice stays silent.
        if (config.audioNmae != AudioName::KongBai && !playedAudio.Contains(voice)) {
            AudioController::Instance().Play(config.audioNmae, AudioType::Guide, false);
            playedAudio.Add(voice);
        }
        GiftTips->SetActive(false);
    }
    // Reached by the text dialog and by gift IDs without a window of their own.
    dialogRoot->SetActive(!config.isUpWeaponPart);
}

void GuideUIController::CloseDialog() {
    Log::Info("Guide UI Controller Close Dialog Window");
    // Back to zero so that the next OpenDialog has something to fade in from.
    DialogParent->GetOrAdd<CanvasGroup>()->alpha = 0;
    DialogParent->SetActive(false);
    dialogRoot->SetActive(false);
}

// Presenting a control

bool GuideUIController::FindPresented(const Ref<GuideNodeUIClick>& node, std::string_view logText) {
    const UIClickNodeConfig& config = node->config;
    // Remembered before the search, so CloseUIGuide knows the step even if its control is not
    // found.
    uiGuideNode = node;
    GA::TryGuideGA(config.GASetpName);
    Log::Info("{}{}{}", logText, kWindows, config.hierarchyPath);
    const Ref<Widget> found = FindControl(config.hierarchyPath, config.isTopMain);
    uiNode = found;
    return bool(found);
}

void GuideUIController::OpenUIGuide(const Ref<GuideNodeUIClick>& node) {
    if (!FindPresented(node, "GuideUIController Open UI Guide Path:")) return;
    // The returned lift knows where the control came from, and PutBack needs it later.
    // SetArrowTrans comes after the move because it measures the control where it now stands.
    uiNodeParent = WidgetLift(uiNode.Lock(), uiGuideRoot.Lock());
    uiNode->MoveToFirst();
    // The lifted control shows with or without the hint beside it.
    uiGuideRoot->SetActive(true);
    for (const Weak<Widget>& hint : {arrowTrans, labelTrans, DianJiTrans}) hint->SetActive(node->config.needArrow);
    if (node->config.needArrow) SetArrowTrans();
}

// The variant for a hole in the mask: the control goes below maskRoot, and the mask receives both
// the control and the callback.
void GuideUIController::OpenUIGuide(const Ref<GuideNodeUIClick>& node, const Callback<>& callBack) {
    if (!FindPresented(node, "GuideUIController Open UI Guide Mask Path:")) return;
    uiNodeParent = WidgetLift(uiNode.Lock(), maskRoot.Lock());
    uiNode->MoveToFirst();
    mask->SetMaskTrans(uiNode.Lock(), callBack);
    if (node->config.needArrow) SetArrowTrans();
}

// Works purely from its arguments, all in one coordinate space. It tries the requested side, then
// the opposite one, and finally pushes the label inside the screen; the arrow itself is never
// pushed.
GuideUIController::HintPlace GuideUIController::PlaceHint(GuideDirection direction, const Rect& control, Vec2 labelSize,
                                                          const Rect& screen) {
    const auto beside = [&](GuideDirection side) {
        const Vec2 centre = control.Center();
        const Vec2 half = control.Size() / 2.0f;
        switch (side) {
            // The arrow stands 50 units off the control's edge. For a control centred at (0, 0)
            // and 100 high, Top puts it at (0, 100) with no turn. The label value is still an
            // offset from the arrow at this point.
            case GuideDirection::Top: return HintPlace{centre + Vec2(0, half.y + kArrowGap), 0, kLabelTop};
            case GuideDirection::Left: return HintPlace{centre - Vec2(half.x + kArrowGap, 0), 90, kLabelLeft};
            case GuideDirection::Down: return HintPlace{centre - Vec2(0, half.y + kArrowGap), 180, kLabelDown};
            case GuideDirection::Right: break;
        }
        return HintPlace{centre + Vec2(half.x + kArrowGap, 0), -90, kLabelRight};
    };
    const auto fits = [&](const HintPlace& place) {
        const Rect label = Rect::FromMinMax(place.label - labelSize / 2.0f, place.label + labelSize / 2.0f);
        // Cutting the label to the screen changes it unless it lies wholly inside. The margin is
        // not counted here.
        return screen.Intersection(label) == label;
    };
    // The side asked for, or else the opposite one where the hint would leave the screen there.
    HintPlace place = beside(direction);
    // Turns the offset into a position, which fits and the final clamp both expect.
    place.label = place.arrow + place.label;
    if (!fits(place)) {
        static constexpr GuideDirection kOpposite[] = {GuideDirection::Down, GuideDirection::Right, GuideDirection::Top,
                                                       GuideDirection::Left};
        // The table follows the enum order Top, Left, Down, Right, so Left (1) finds Right. The
        // mask with 3 keeps the index within the four entries.
        HintPlace flipped = beside(kOpposite[static_cast<int>(direction) & 3]);
        flipped.label = flipped.arrow + flipped.label;
        // If neither side has room, the requested side stays and the clamp below deals with the
        // overhang.
        if (fits(flipped)) place = flipped;
    }
    // What still sticks out is pushed back in, along the control's side.
    const Vec2 low = screen.Min() + labelSize / 2.0f + kScreenMargin;
    const Vec2 high = screen.Max() - labelSize / 2.0f - kScreenMargin;
    // The inner max keeps the bounds in order when the label is too wide. On a screen from -150 to
    // 150, a 400 wide label gives low 66 and high -66; both become 66, so its left edge keeps the
    // margin of 16 and the right side runs over.
    place.label = glm::clamp(place.label, low, glm::max(low, high));
    return place;
}

// Call it only after FindPresented has succeeded, since it uses the remembered step and control
// without testing them.
void GuideUIController::SetArrowTrans() {
    const Ref<Widget> control = uiNode.Lock();
    const Vec2 size = control->Size();
    const Vec2 local = uiGuideRoot->ScreenToLocal(Vec2(control->Position()));
    // Position refers to the pivot, so the way to the middle is added: a size of 200 by 80 with
    // pivot (0, 1) adds (100, -40).
    const Vec2 centre = local + size * (Vec2(0.5f) - control->Pivot());
    const Rect controlRect = Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f);
    const HintPlace place =
        PlaceHint(uiGuideNode->config.direction, controlRect, labelTrans->Size(), uiGuideRoot->LocalRect());
    arrowTrans->SetAnchoredPosition(place.arrow);
    arrowTrans->SetLocalEuler({0, 0, place.turn});
    labelTrans->SetAnchoredPosition(place.label);
    DianJiTrans->SetAnchoredPosition(centre);
    uiGuideText->SetKey(uiGuideNode->config.label);
    uiGuideAnima->OpenLabel();
}

void GuideUIController::CloseUIGuide() {
    Log::Info("GuideUIController Close UI Guide");
    const Ref<GuideNodeUIClick> node = uiGuideNode.Lock();
    // The guide root is in use when a control was lifted into it or a hint was shown, so a masked
    // step without an arrow leaves it alone.
    if (node && (node->config.needArrow || node->config.uiclickType == GuideUIClickType::MoveUI))
        uiGuideRoot->SetActive(false);
    const Ref<Widget> control = uiNode.Lock();
    // With no control remembered there is nothing to put back, which also makes a repeated call
    // harmless.
    if (!control) return;
    // The mask lets go of the control before the control returns to its window.
    if (node && node->config.uiclickType == GuideUIClickType::PopulateMask) mask->RemoveMaskTrans();
    uiNodeParent.PutBack();
    uiNode = nullptr;
}

void GuideUIController::OpenPopWin(const Ref<GuideNodeHighLight>& node) {
    if (!node->needPop) return;
    PopWin->SetActive(true);
    // The parent is set first because the zero position that follows is relative to it and puts
    // the popup exactly on the chosen anchor.
    PopWin->SetParent(node->pos == PopTrans::down ? Down : UP);
    PopWin->SetLocalPosition(Vec3(0));
    PopWinText->SetText(Tr(node->poptext));
    GA::TryGuideGA(node->config.GASetpName);
}

// The step is not looked at, so this closes the popup whichever step opened it.
void GuideUIController::ClosePopWin(const Ref<GuideNodeHighLight>&) { PopWin->SetActive(false); }

void GuideUIController::OpenDominance(bool isShow) { dominanceGuide->SetActive(isShow); }

void GuideUIController::SetBlackListObj(bool isShow) { blackListKillObj->SetActive(isShow); }

// Resets the mask, dialog and presented control; the popup, the dominance guide and the blacklist
// object keep their state and have their own calls.
void GuideUIController::ResetAll() {
    CloseMask();
    CloseDialog();
    CloseUIGuide();
}

void GuideUIController::OpenGift() {
    UIController::Instance().OpenWin(GiftBagUIArgs{NewGiftType::Packages}, OpenFlag::Popup);
}

}  // namespace game
