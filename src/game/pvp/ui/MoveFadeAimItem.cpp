/*
 * Moves a row from its offset to its rest while raising its alpha. The rest is read when the row
 * is created, and again on ResetFromPosition; Play and SetToEnd both work from it.
 */
#include "game/pvp/ui/MoveFadeAimItem.h"

#include "engine/ui/Canvas.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_CLASS(MoveFadeAimItem);

void MoveFadeAimItem::Describe(Fields& fields) {
    FIELDS(offsetMove, animTime, delay);
    OPTIONAL_FIELDS(canvasGroup);
}

void MoveFadeAimItem::OnCreate() { ResetFromPosition(); }

Ref<CanvasGroup> MoveFadeAimItem::Group() {
    if (!canvasGroup) canvasGroup = entity->GetOrAdd<CanvasGroup>();
    return canvasGroup.Lock();
}

// Call this while the row stands at its place: during a slide it would take a point on the way as
// the rest.
void MoveFadeAimItem::ResetFromPosition() {
    if (const Ref<Widget> self = entity.As<Widget>()) fromPosition = Vec3(self->AnchoredPosition(), 0);
}

void MoveFadeAimItem::Place(Vec3 position) {
    if (const Ref<Widget> self = entity.As<Widget>()) self->SetAnchoredPosition(Vec2(position));
}

void MoveFadeAimItem::ToPrePlayAnim() {
    // A running tween would go on writing position and alpha over the values set here.
    tween.Kill();
    Place(fromPosition + offsetMove);
    Group()->alpha = 0;
}

void MoveFadeAimItem::Play(bool withAudio) {
    ToPrePlayAnim();
    const Ref<Widget> self = entity.As<Widget>();
    TweenSequence sequence(this);
    sequence.AppendInterval(delay);
    if (withAudio)
        sequence.AppendCallback({this, [] { AudioController::Instance().PlayOneShot(AudioName::UI_PanelOpen); }});
    sequence.Append(Group()->TweenAlpha(1, animTime));
    // Join starts the slide together with the fade, after the delay.
    if (self) sequence.Join(self->TweenAnchoredPosition(Vec2(fromPosition), animTime));
    sequence.SetUnscaled();
    tween = sequence;
}

void MoveFadeAimItem::SetToEnd() {
    tween.Kill();
    Group()->alpha = 1;
    Place(fromPosition);
}

bool MoveFadeAimItem::IsPlaying() const { return tween.IsPlaying(); }

}  // namespace game
