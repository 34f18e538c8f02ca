/*
 * Covers the screen except for a hole over one control, and calls back after a press on that
 * control. SetMaskTrans picks the control, Update works out the hole from its place and size, and
 * PlaceBands lays four images around it or shows the single cover. IsRaycastLocationValid decides
 * which taps the mask takes. The control is held weakly, so one that has been destroyed counts as
 * none.
 */
#include "game/guide/GuideHighlightMask.h"

#include "engine/input/Input.h"

namespace game {

REGISTER_CLASS(GuideHighlightMask);

namespace {

bool Differs(Vec2 a, Vec2 b) {
    constexpr float kSame = 1e-10f;
    const Vec2 d = a - b;
    return glm::dot(d, d) >= kSame;
}

}  // namespace

void GuideHighlightMask::Describe(Fields& fields) { FIELDS(top, bottom, left, right, whole); }

// Reading one image is enough, since SetColor gives all five the same colour.
Color GuideHighlightMask::GetColor() const { return whole->color; }

void GuideHighlightMask::SetColor(Color color) {
    for (const Weak<Image>& band : {top, bottom, left, right, whole}) band->color = color;
}

void GuideHighlightMask::SetMaskTrans(const Ref<Widget>& rt, const Callback<>& action) {
    trans = rt;
    // Actions add up over several calls until RemoveMaskTrans clears them.
    m_action += action;
    center = Vec2(std::numeric_limits<float>::quiet_NaN());
}

void GuideHighlightMask::RemoveMaskTrans() {
    trans = nullptr;
    m_action.Clear();
}

std::optional<Rect> GuideHighlightMask::Hole() const {
    if (!trans) return std::nullopt;
    // realCenter is the middle of the hole: (100, 50) with size (40, 20) gives x 80 to 120 and y
    // 40 to 60.
    return Rect{realCenter.x - size.x / 2, realCenter.y - size.y / 2, size.x, size.y};
}

List<Rect> GuideHighlightMask::Bands() const {
    const Rect all = GetWidget()->LocalRect();
    const std::optional<Rect> hole = Hole();
    if (!hole) return {};
    // Full-width bands above and below the hole, and the two pieces beside it.
    const float holeTop = std::clamp(hole->y + hole->height, all.y, all.y + all.height);
    // Clamping against holeTop keeps the bands from getting a negative height when the hole lies
    // partly or wholly outside the mask.
    const float holeBottom = std::clamp(hole->y, all.y, holeTop);
    const float holeLeft = std::clamp(hole->x, all.x, all.x + all.width);
    const float holeRight = std::clamp(hole->x + hole->width, holeLeft, all.x + all.width);
    return {Rect::FromMinMax({all.x, holeTop}, all.Max()), Rect::FromMinMax(all.Min(), {all.x + all.width, holeBottom}),
            Rect::FromMinMax({all.x, holeBottom}, {holeLeft, holeTop}),
            Rect::FromMinMax({holeRight, holeBottom}, {all.x + all.width, holeTop})};
}

float GuideHighlightMask::CoveredArea() const {
    const List<Rect> bands = Bands();
    if (bands.IsEmpty()) return GetWidget()->LocalRect().width * GetWidget()->LocalRect().height;
    float area = 0;
    // The bands don't overlap, so their areas can be summed: a 1000 by 600 mask around a 40 by 20
    // hole gives 599200.
    for (const Rect& band : bands) area += band.width * band.height;
    return area;
}

void GuideHighlightMask::OnEnable() { PlaceBands(); }

void GuideHighlightMask::OnDisable() {
    whole->entity->SetActive(false);
    // Forgetting the last placement makes PlaceBands do its work again on the next enable instead
    // of returning early.
    placed.Clear();
    coverPlaced = false;
}

void GuideHighlightMask::Update() {
    const Ref<Widget> target = trans.Lock();
    if (target) {
        // The hole follows the control's own moves and resizes.
        if (Differs(target->AnchoredPosition(), center) || Differs(target->Size(), size)) {
            center = target->AnchoredPosition();
            size = target->Size();
            const Vec2 local = GetWidget()->ScreenToLocal(Vec2(target->Position()));
            // Moves from the pivot to the middle: a 40 by 20 control with pivot (0, 0) adds (20,
            // 10).
            realCenter = local + size * (Vec2(0.5f) - target->Pivot());
        }
    } else {
        center = size = Vec2(0);
    }
    PlaceBands();

    const Pointer pointer = Input::PrimaryPointer();
    if (target && pointer.wentDown && target->ContainsScreenPoint(pointer.position) && !m_action.IsEmpty())
        StartRoutine(CallAfterPress());
}

void GuideHighlightMask::PlaceBands() {
    const List<Rect> bands = Bands();
    // Nothing moves while the bands stand as they were placed, or while the cover already stands alone over a mask
    // without a hole, as it stands at every frame while no control is picked out.
    if (bands == placed && (!bands.IsEmpty() || coverPlaced)) return;
    placed = bands;
    coverPlaced = bands.IsEmpty();
    if (whole->entity->IsActiveSelf() != bands.IsEmpty()) whole->entity->SetActive(bands.IsEmpty());
    const Rect all = GetWidget()->LocalRect();
    int i = 0;
    // This order must match the order in which Bands returns its rectangles.
    for (const Weak<Image>& band : {top, bottom, left, right}) {
        const Rect rect = bands.IsEmpty() ? Rect{} : bands[i++];
        const Ref<Widget> widget = band->GetWidget();
        if (widget->IsActiveSelf() == rect.IsEmpty()) widget->SetActive(!rect.IsEmpty());
        if (rect.IsEmpty()) continue;
        // Offsets from the mask's own corners.
        widget->SetAnchors(Vec2(0), Vec2(1));
        widget->SetOffsets(rect.Min() - all.Min(), rect.Max() - all.Max());
    }
}

Routine GuideHighlightMask::CallAfterPress() {
    co_await RealSeconds(kPressDelaySeconds);
    // Checked again because RemoveMaskTrans may have emptied the chain during the wait.
    if (!m_action.IsEmpty()) m_action();
}

bool GuideHighlightMask::IsRaycastLocationValid(Vec2 screenPoint) {
    const Ref<Widget> target = trans.Lock();
    // True means that the mask takes the tap, which it does everywhere while there is no target.
    return !target || !target->ContainsScreenPoint(screenPoint);
}

}  // namespace game
