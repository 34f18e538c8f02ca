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
    maskTransparentColor = maskColor.WithAlpha(0);
    PopWin->SetActive(false);
}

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
    const Ref<Widget> inWindow = FindUnder(kWindows, hierarchyPath);
    return inWindow ? inWindow : FindUnder(kTopWindows, hierarchyPath);
}

// The mask

void GuideUIController::OpenMask(bool transparent) {
    Log::Info("GuideUIController Open Mask");
    mask->entity->SetActive(true);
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
            UIController::Instance().PopupWin(window, {PurchaseSystem::Instance().GetPurchaseItems(config.pushGiftId)});
            return action(nullptr);
        }
    } else {
        Log::Info("Guide UI Controller Open Dialog Window1");
        DialogParent->SetActive(true);
        DialogMask->SetActive(true);
        const Ref<CanvasGroup> fade = DialogParent->GetOrAdd<CanvasGroup>();
        fade->TweenAlpha(1, kDialogFadeSeconds)
            .SetUnscaled()
            .OnComplete({this, [this] {
                             Log::Info("Guide UI Controller Open Dialog Window2");
                             DialogMask->SetActive(false);
                         }});
        dialogTitle->SetKey(config.str1);
        dialogText->SetKey(config.str2);
        const std::string voice = ToString(config.audioNmae);
        if (config.audioNmae != AudioName::KongBai && !playedAudio.Contains(voice)) {
            AudioController::Instance().Play(config.audioNmae, AudioType::Guide, false);
            playedAudio.Add(voice);
        }
        GiftTips->SetActive(false);
    }
    dialogRoot->SetActive(!config.isUpWeaponPart);
}

void GuideUIController::CloseDialog() {
    Log::Info("Guide UI Controller Close Dialog Window");
    DialogParent->GetOrAdd<CanvasGroup>()->alpha = 0;
    DialogParent->SetActive(false);
    dialogRoot->SetActive(false);
}

// Presenting a control

bool GuideUIController::FindPresented(const Ref<GuideNodeUIClick>& node, std::string_view logText) {
    const UIClickNodeConfig& config = node->config;
    uiGuideNode = node;
    GA::TryGuideGA(config.GASetpName);
    Log::Info("{}{}{}", logText, kWindows, config.hierarchyPath);
    const Ref<Widget> found = FindControl(config.hierarchyPath, config.isTopMain);
    uiNode = found;
    if (!found) return false;
    uiNodeParent = found->Parent().As<Widget>();
    uiNodeIndex = found->Parent()->Children().IndexOf(found);
    return true;
}

void GuideUIController::OpenUIGuide(const Ref<GuideNodeUIClick>& node) {
    if (!FindPresented(node, "GuideUIController Open UI Guide Path:")) return;
    uiNode->SetParent(uiGuideRoot);
    uiNode->MoveToFirst();
    if (node->config.needArrow) SetArrowTrans();
}

void GuideUIController::OpenUIGuide(const Ref<GuideNodeUIClick>& node, const Callback<>& callBack) {
    if (!FindPresented(node, "GuideUIController Open UI Guide Mask Path:")) return;
    uiNode->SetParent(maskRoot);
    uiNode->MoveToFirst();
    mask->SetMaskTrans(uiNode.Lock(), callBack);
    if (node->config.needArrow) SetArrowTrans();
}

void GuideUIController::SetArrowTrans() {
    const Ref<Widget> control = uiNode.Lock();
    const Vec2 size = control->Size();
    const Vec2 local = uiGuideRoot->ScreenToLocal(Vec2(control->Position()));
    const Vec2 centre = local + size * (Vec2(0.5f) - control->Pivot());
    Vec2 arrow = centre;
    float turn = 0;
    Vec2 offset{0};
    switch (uiGuideNode->config.direction) {
        case GuideDirection::Top: arrow = centre + Vec2(0, size.y / 2 + kArrowGap), offset = kLabelTop; break;
        case GuideDirection::Left:
            arrow = centre - Vec2(size.x / 2 + kArrowGap, 0), turn = 90, offset = kLabelLeft;
            break;
        case GuideDirection::Down:
            arrow = centre - Vec2(0, size.y / 2 + kArrowGap), turn = 180, offset = kLabelDown;
            break;
        case GuideDirection::Right:
            arrow = centre + Vec2(size.x / 2 + kArrowGap, 0), turn = -90, offset = kLabelRight;
            break;
    }
    arrowTrans->SetAnchoredPosition(arrow);
    arrowTrans->SetLocalEuler({0, 0, turn});
    labelTrans->SetAnchoredPosition(arrow + offset);
    DianJiTrans->SetAnchoredPosition(centre);
    uiGuideText->SetKey(uiGuideNode->config.label);
    uiGuideAnima->OpenLabel();
}

void GuideUIController::CloseUIGuide() {
    Log::Info("GuideUIController Close UI Guide");
    const Ref<GuideNodeUIClick> node = uiGuideNode.Lock();
    if (node && node->config.needArrow) uiGuideRoot->SetActive(false);
    const Ref<Widget> control = uiNode.Lock();
    if (!control) return;
    if (node && node->config.uiclickType == GuideUIClickType::PopulateMask) mask->RemoveMaskTrans();
    if (const Ref<Widget> parent = uiNodeParent.Lock()) {
        control->SetParent(parent);
        control->SetSiblingIndex(std::min(uiNodeIndex, parent->Children().Count() - 1));
    }
    uiNode = nullptr;
}

void GuideUIController::OpenPopWin(const Ref<GuideNodeHighLight>& node) {
    if (!node->needPop) return;
    PopWin->SetActive(true);
    PopWin->SetParent(node->pos == PopTrans::down ? Down : UP);
    PopWin->SetLocalPosition(Vec3(0));
    PopWinText->SetText(Tr(node->poptext));
    GA::TryGuideGA(node->config.GASetpName);
}

void GuideUIController::ClosePopWin(const Ref<GuideNodeHighLight>&) { PopWin->SetActive(false); }

void GuideUIController::OpenDominance(bool isShow) { dominanceGuide->SetActive(isShow); }

void GuideUIController::SetBlackListObj(bool isShow) { blackListKillObj->SetActive(isShow); }

void GuideUIController::ResetAll() {
    CloseMask();
    CloseDialog();
    CloseUIGuide();
}

void GuideUIController::OpenGift() {
    UIController::Instance().OpenWin(WinName::GiftBagUI, OpenFlag::Popup, {NewGiftType::Packages});
}

}  // namespace game
