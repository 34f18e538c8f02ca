/*
 * Slides tutorial labels in and out and times what appears with them. Both components go through
 * SlideLabel, which moves the background and switches the label's content on or off as it crosses
 * an edge. Each component owns a single tween and kills it before starting another, so two slides
 * never pull at the same background. GuideUIAnimation shows its arrow and hand after sliding in,
 * while GuideUINewbieFire can chain steps by sliding one out and opening the next on completion.
 */
#include "game/guide/GuideUIAnimation.h"

#include "engine/ui/Label.h"

namespace game {

REGISTER_CLASS(GuideUIAnimation);
REGISTER_CLASS(GuideUINewbieFire);

namespace {

/// Where the sliding background starts to show the label's content.
constexpr float kLabelEdge = -50;

/// Slides a label's background from one place to another in real time, and shows the label's content only while
/// the background is far enough in.
Tween SlideLabel(const Ref<Widget>& colorBlock, const Ref<Widget>& labelRoot, Vec2 from, Vec2 to, float seconds,
                 Completion<> done) {
    // Weak handles are captured so that the running tween does not keep the widgets alive.
    const Weak<Widget> block = colorBlock;
    const Weak<Widget> label = labelRoot;
    // Only x decides the direction: from -560 to 460 is a slide in, and the reverse is a slide
    // out.
    const bool isIn = to.x > from.x;
    // Jumps to the starting place, so a slide that replaces an unfinished one runs the full
    // distance again.
    colorBlock->SetAnchoredPosition(from);
    return colorBlock->TweenAnchoredPosition(to, seconds)
        .SetUnscaled()
        .OnUpdate({colorBlock,
                   [block, label, isIn] {
                       const float x = block->AnchoredPosition().x;
                       // With the default places the edge at -50 lies halfway: 510 of the 1020
                       // units from -560 to 460. The active test limits the switch to the one
                       // update that crosses the edge, rather than repeating it on each update.
                       if (isIn && x >= kLabelEdge && !label->IsActiveSelf()) label->SetActive(true);
                       if (!isIn && x <= kLabelEdge && label->IsActiveSelf()) label->SetActive(false);
                   }})
        .OnComplete(std::move(done));
}

}  // namespace

void GuideUIAnimation::Describe(Fields& fields) {
    FIELDS(uiGuideRoot, labelRoot, arrowObj, DianJiObj, colorBlock, animaTime);
}

void GuideUIAnimation::OpenLabel() {
    uiGuideRoot->SetActive(true);
    // A label that is already showing is hidden first, so its content appears again only when the
    // new slide passes the edge.
    if (isShow) labelRoot->SetActive(false);
    isShow = true;
    slide.Kill();
    slide =
        SlideLabel(colorBlock.Lock(), labelRoot.Lock(), startPos, endPos, animaTime, {this, [this] {
                                                                                          Log::Info("显示箭头特效");
                                                                                          arrowObj->SetActive(true);
                                                                                          DianJiObj->SetActive(true);
                                                                                      }});
}

void GuideUIAnimation::CloseLabel() {
    isShow = false;
    slide.Kill();
    slide =
        SlideLabel(colorBlock.Lock(), labelRoot.Lock(), endPos, startPos, animaTime, {this, [this] {
                                                                                          Log::Info("隐藏箭头特效");
                                                                                          arrowObj->SetActive(false);
                                                                                          DianJiObj->SetActive(false);
                                                                                          // The root goes last, on completion; hiding it at
                                                                                          // the start would make the slide out invisible.
                                                                                          uiGuideRoot->SetActive(false);
                                                                                      }});
}

// The lesson steps of the first battles

void GuideUINewbieFire::Describe(Fields& fields) {
    FIELDS(labelRoot, labelText, colorBlock, stepUIs, uiNodeRoot, animaTime);
}

void GuideUINewbieFire::OpenStep(int index, const std::string& text, const Ref<Widget>& nodeTrans) {
    openIndex = index;
    labelText->SetText(text);
    // Kept because the marker is placed only after the slide, and because a following step reuses
    // the same control.
    uiNodeTrans = nodeTrans;
    if (isShow) labelRoot->SetActive(false);
    isShow = true;
    slide.Kill();
    slide = SlideLabel(colorBlock.Lock(), labelRoot.Lock(), startPos, endPos, animaTime,
                       {this, &GuideUINewbieFire::PlaceMarker});
}

void GuideUINewbieFire::PlaceMarker() {
    const Ref<Widget> control = uiNodeTrans.Lock();
    // Without a matching marker or a living control the step still shows its text, just with no
    // marker.
    if (openIndex < 0 || openIndex >= stepUIs.Count() || !control) return;
    const Ref<Widget> marker = stepUIs[openIndex].Lock();
    // On the control's middle, whatever its pivot.
    const Vec2 local = uiNodeRoot->ScreenToLocal(Vec2(control->Position()));
    // Moves from the pivot to the middle: a 100 by 40 control with pivot (0, 0) adds (50, 20), and
    // one with a centred pivot adds nothing.
    marker->SetAnchoredPosition(local + control->Size() * (Vec2(0.5f) - control->Pivot()));
    marker->SetActive(true);
}

void GuideUINewbieFire::OpenNextStep(int index, const std::string& text) {
    // The text and index wait here until OnSlidOut opens the step, so the present text stays
    // readable while it leaves.
    nextLabelText = text;
    nextIndex = index;
    SlideOut();
}

void GuideUINewbieFire::CloseCurrentStep() {
    // -1 means that nothing follows, and it also cancels a step still waiting to open.
    nextIndex = -1;
    SlideOut();
}

void GuideUINewbieFire::SlideOut() {
    // If no step is open, the content is switched on so that it leaves with the background and is
    // hidden at the edge.
    if (!isShow) labelRoot->SetActive(true);
    isShow = false;
    slide.Kill();
    slide = SlideLabel(colorBlock.Lock(), labelRoot.Lock(), endPos, startPos, animaTime,
                       {this, &GuideUINewbieFire::OnSlidOut});
}

void GuideUINewbieFire::OnSlidOut() {
    // The old marker must be hidden before OpenStep, which overwrites openIndex.
    if (openIndex >= 0 && openIndex < stepUIs.Count()) {
        if (const Ref<Widget> marker = stepUIs[openIndex].Lock()) marker->SetActive(false);
    }
    if (nextIndex == -1) return;
    OpenStep(nextIndex, nextLabelText, uiNodeTrans.Lock());
    // Cleared once used, so a later slide out does not open the same step again.
    nextIndex = -1;
}

}  // namespace game
