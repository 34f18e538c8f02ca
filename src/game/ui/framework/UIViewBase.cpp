/*
 * Passes the steps of a window's life on to the parts found under its entity, and plays the
 * opening and closing animations. Init must come first, since closing and the sound setting are
 * looked up by the name it stores. EnterAnimator and ExitAnimator start the tween components and
 * panel animations, then wait a set time rather than for their end.
 */
#include "game/ui/framework/UIViewBase.h"

#include "engine/ui/Canvas.h"
#include "game/fx/audio/AudioController.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

void UIViewBase::Describe(Fields& fields) { FIELDS(openAnimationTime, closeAnimationTime, needPlayBackwards); }

void UIViewBase::DescribeMethods(Methods& methods) {
    METHOD(CloseSelf);
    METHOD(OnPhysicalBack);
}

void UIViewBase::Init(WinName name) {
    winName = name;
    OnChildStart();
    OnWinInitComplete();
}

Ref<UIPlayCallBack> UIViewBase::CloseSelf() { return UIController::Instance().CloseWin(winName); }

List<Ref<UIViewPartBase>> UIViewBase::uiViewParts() const {
    return entity->GetAllInChildren<UIViewPartBase>(Hidden::Include);
}

Completion<> UIViewBase::ActionAt(const Args& args, int index) {
    if (!args.HasIndex(index)) return {};
    // A Completion is tried first, then a Callback, else the result is empty. Index 1 of a single
    // argument has already returned empty above.
    return args[index].Or<Completion<>>(args[index].Or<Callback<>>({}));
}

void UIViewBase::OnChildStart() {
    for (const auto& part : uiViewParts()) part->OnChildStart();
}

void UIViewBase::OnOpenStart() {
    for (const auto& part : uiViewParts()) part->OnOpenStart();
}

void UIViewBase::Refresh(const Args& args) {
    for (const auto& part : uiViewParts()) part->Refresh(args);
}

void UIViewBase::OnShowStart() {
    for (const auto& part : uiViewParts()) part->OnShowStart();
    if (!UIController::Instance().ConfigOf(winName).muteAudio) {
        AudioController::Instance().PlayOneShot(AudioName::UI_PanelOpen);
    }
}

void UIViewBase::OnOpenComplete() {
    for (const auto& part : uiViewParts()) part->OnOpenComplete();
}

void UIViewBase::OnCloseStart() {
    for (const auto& part : uiViewParts()) part->OnCloseStart();
}

void UIViewBase::OnCloseComplete() {
    for (const auto& part : uiViewParts()) part->OnCloseComplete();
}

void UIViewBase::OnHide() { entity->GetOrAdd<CanvasGroup>()->alpha = 0; }

void UIViewBase::OnDisplay() { entity->GetOrAdd<CanvasGroup>()->alpha = 1; }

Routine UIViewBase::EnterAnimator() {
    for (const auto& tween : AutoPlayTweens()) tween->Restart();
    PlayPanelAnimations(&IUIPanelAnimation::PlayOpenAnimation);
    // With 0.4 here, a tween of 0.6 seconds still has 0.2 seconds to run when this wait ends.
    co_await RealSeconds(openAnimationTime);
}

Routine UIViewBase::ExitAnimator() {
    if (needPlayBackwards) {
        for (const auto& tween : AutoPlayTweens()) tween->PlayBackwards();
    }
    PlayPanelAnimations(&IUIPanelAnimation::PlayCloseAnimation);
    co_await RealSeconds(closeAnimationTime);
}

List<Ref<TweenComponent>> UIViewBase::AutoPlayTweens() {
    // The children are searched again only once no cached tween is left. With three cached and one
    // destroyed, the other two are used without a search.
    m_partTweens.RemoveIf([](const Weak<TweenComponent>& tween) { return !tween; });
    if (m_partTweens.IsEmpty()) {
        for (const auto& tween : entity->GetAllInChildren<TweenComponent>()) m_partTweens.Add(tween);
    }
    List<Ref<TweenComponent>> playing;
    for (const auto& tween : m_partTweens) {
        // An endless tween has no end to play back from, so opening and closing leave it alone.
        if (tween->autoPlay && tween->loops != Tween::kForever) playing.Add(tween);
    }
    return playing;
}

void UIViewBase::PlayPanelAnimations(Tween (IUIPanelAnimation::*play)()) {
    // An opening and a closing that overlap would fight over the same parts.
    panelAnimation.Kill();
    const TweenSequence together(this);
    // Each is inserted at 0, so they run side by side instead of one after another.
    for (const auto& panel : entity->GetAllInChildren<IUIPanelAnimation>()) together.Insert(0, (*panel.*play)());
    panelAnimation = together.SetUnscaled();
}

}  // namespace game
