#include "game/guide/GuideUIAnimation.h"

#include "engine/ui/Label.h"

namespace game {

REGISTER_CLASS(GuideUIAnimation);
REGISTER_CLASS(GuideUINewbieFire);

void GuideUIAnimation::Describe(Fields& fields) {
    FIELDS(uiGuideRoot, labelRoot, arrowObj, DianJiObj, colorBlock, animaTime);
}

void GuideUIAnimation::OpenLabel() {
    uiGuideRoot->SetActive(true);
    if (isShow) labelRoot->SetActive(false);
    isShow = true;
    slide.Kill();
    colorBlock->SetAnchoredPosition(startPos);
    slide = colorBlock->TweenAnchoredPosition(endPos, animaTime)
                .SetUnscaled()
                .OnUpdate({this,
                           [this] {
                               if (colorBlock->AnchoredPosition().x >= kLabelEdge && !labelRoot->IsActiveSelf())
                                   labelRoot->SetActive(true);
                           }})
                .OnComplete({this, [this] {
                                 Log::Info("显示箭头特效");
                                 arrowObj->SetActive(true);
                                 DianJiObj->SetActive(true);
                             }});
}

void GuideUIAnimation::CloseLabel() {
    isShow = false;
    slide.Kill();
    colorBlock->SetAnchoredPosition(endPos);
    slide = colorBlock->TweenAnchoredPosition(startPos, animaTime)
                .SetUnscaled()
                .OnUpdate({this,
                           [this] {
                               if (colorBlock->AnchoredPosition().x <= kLabelEdge && labelRoot->IsActiveSelf())
                                   labelRoot->SetActive(false);
                           }})
                .OnComplete({this, [this] {
                                 Log::Info("隐藏箭头特效");
                                 arrowObj->SetActive(false);
                                 DianJiObj->SetActive(false);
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
    uiNodeTrans = nodeTrans;
    if (isShow) labelRoot->SetActive(false);
    isShow = true;
    slide.Kill();
    colorBlock->SetAnchoredPosition(startPos);
    slide = colorBlock->TweenAnchoredPosition(endPos, animaTime)
                .SetUnscaled()
                .OnUpdate({this,
                           [this] {
                               if (colorBlock->AnchoredPosition().x > kLabelEdge) labelRoot->SetActive(true);
                           }})
                .OnComplete({this, &GuideUINewbieFire::PlaceMarker});
}

void GuideUINewbieFire::PlaceMarker() {
    const Ref<Widget> control = uiNodeTrans.Lock();
    if (openIndex < 0 || openIndex >= stepUIs.Count() || !control) return;
    const Ref<Widget> marker = stepUIs[openIndex].Lock();
    // On the control's middle, whatever its pivot.
    const Vec2 local = uiNodeRoot->ScreenToLocal(Vec2(control->Position()));
    marker->SetAnchoredPosition(local + control->Size() * (Vec2(0.5f) - control->Pivot()));
    marker->SetActive(true);
}

void GuideUINewbieFire::OpenNextStep(int index, const std::string& text) {
    nextLabelText = text;
    nextIndex = index;
    SlideOut();
}

void GuideUINewbieFire::CloseCurrentStep() {
    nextIndex = -1;
    SlideOut();
}

void GuideUINewbieFire::SlideOut() {
    if (!isShow) labelRoot->SetActive(true);
    isShow = false;
    slide.Kill();
    colorBlock->SetAnchoredPosition(endPos);
    slide = colorBlock->TweenAnchoredPosition(startPos, animaTime)
                .SetUnscaled()
                .OnUpdate({this,
                           [this] {
                               if (colorBlock->AnchoredPosition().x < kLabelEdge) labelRoot->SetActive(false);
                           }})
                .OnComplete({this, &GuideUINewbieFire::OnSlidOut});
}

void GuideUINewbieFire::OnSlidOut() {
    if (openIndex >= 0 && openIndex < stepUIs.Count()) {
        if (const Ref<Widget> marker = stepUIs[openIndex].Lock()) marker->SetActive(false);
    }
    if (nextIndex == -1) return;
    OpenStep(nextIndex, nextLabelText, uiNodeTrans.Lock());
    nextIndex = -1;
}

}  // namespace game
