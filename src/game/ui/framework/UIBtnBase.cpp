#include "game/ui/framework/UIBtnBase.h"

#include "game/fx/audio/AudioController.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

REGISTER_CLASS(UIBtnBase);

UIBtnBase::UIBtnBase() : audioButton(AudioName::UI_Button) {}

void UIBtnBase::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(pointTimeIgnoreTimeScale, audioButton);
    OPTIONAL_FIELDS(rejectBtn, KeyCodeTip);
}

void UIBtnBase::OnCreate() {
    if (const Ref<Entity> parent = entity->Parent()) window = parent->GetInParents<UIViewBase>();
    onClick += {this, &UIBtnBase::DefaultListener};
    onClicked += {this, &UIBtnBase::HandleClick};
    if (window) window->OnWinInitComplete += {this, &UIBtnBase::OnChildStart};
    OnChildAwake();
    if (KeyCodeTip) KeyCodeTip->SetActive(false);
}

void UIBtnBase::HandleClick() {
    if (rejectBtn.Any([](const Weak<UIBtnBase>& other) { return other && other->isPointed; })) return;
    if (audioButton != AudioName::None) AudioController::Instance().PlayOneShot(audioButton, AudioType::Button);
    onClick();
}

void UIBtnBase::OnPointerDown(const Ref<PointerEvent>& event) {
    Button::OnPointerDown(event);
    if (!IsPressed() && !isDetective) return;
    isPointed = true;
    m_pointTime = 0;
    SetTicking(kUpdate, true);
    onPointDown();
}

void UIBtnBase::OnPointerUp(const Ref<PointerEvent>& event) {
    Button::OnPointerUp(event);
    if (IsPressed() && !isDetective) return;
    isPointed = false;
    m_pointTime = 0;
    onPointUp();
}

void UIBtnBase::OnPointerEnter(const Ref<PointerEvent>& event) {
    Button::OnPointerEnter(event);
    onPointEnter();
}

void UIBtnBase::OnPointerExit(const Ref<PointerEvent>& event) {
    Button::OnPointerExit(event);
    onPointExit();
}

void UIBtnBase::OnDisable() {
    Button::OnDisable();
    // A hidden button hears of no release, and would come back held.
    isPointed = false;
}

// A screen holds many buttons, nearly all of them untouched at any time: one with nothing to count leaves the round
// until it is pressed, and takes its old place there again.
void UIBtnBase::Update() {
    if (isPointed || isDetective) {
        m_pointTime += pointTimeIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
        onPointing(m_pointTime);
    }
    OnChildUpdate();
    if (!isPointed && !isDetective && childIsIdle_) SetTicking(kUpdate, false);
}

void UIBtnBase::OnDestroy() {
    for (Chain<>* chain : {&onClick, &onPointDown, &onPointUp, &onPointEnter, &onPointExit}) chain->Clear();
    onPointing.Clear();
    OnChildDestroy();
}

}  // namespace game
