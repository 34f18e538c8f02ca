/*
 * Places a chest's opening under the menus' anchor and controls its playback. `Place` comes first,
 * then `Start`; the window's cue callback can call `HoldAfterCue`, and `Resume` carries on from
 * the pause. The opening is held weakly, so the playback calls do nothing once it has gone.
 */
#include "game/ui/framework/widgets/ChestOpening.h"

#include "game/fx/audio/AudioController.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/resources/ResMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(ChestOpeningCue);

Ref<AnimatorObject> ChestOpening::Place(const std::string& name, const Callback<>& onCue, const Completion<>& onDone) {
    // The previous opening and its pending hold end first, even when nothing new can be placed and
    // null is returned.
    Stop();
    const Ref<AnimatorObject> prefab = name.empty() ? nullptr : ResMgr::Instance().LoadTimeLine(name);
    const Ref<Entity> anchor = UIController::commpont()->SealSilkBagPos;
    if (!prefab || !anchor) return nullptr;
    const Ref<AnimatorObject> opening = Instantiate(prefab, anchor);
    opening->entity->SetLocalPosition(Vec3(0));
    opening->entity->SetLocalRotation(Quat());
    opening->entity->SetLocalScale(Vec3(1));
    // A prefab without a cue component still plays, but `onCue` is then not passed to it.
    if (const Ref<ChestOpeningCue> cue = opening->entity->Get<ChestOpeningCue>()) cue->onPause = onCue;
    opening->animatorKey = name;
    opening->autoKill = true;
    opening->OnComplete(onDone);
    timeLine = opening;
    return opening;
}

void ChestOpening::Start() {
    const Ref<AnimatorObject> opening = timeLine.Lock();
    if (!opening) return;
    AudioController::Instance().PlayOneShot(AudioName::Stone_03);
    opening->Play();
}

void ChestOpening::HoldAfterCue(const Completion<>& onHeld) {
    hold.Stop();
    hold = Delay::Seconds(kHoldAfterCue, Completion<>(onHeld.Owner(), [this, onHeld] {
                              // The opening may have gone during the delay; `onHeld` is then not
                              // called.
                              if (!timeLine) return;
                              Pause();
                              onHeld();
                          }));
}

void ChestOpening::Pause() {
    if (const Ref<AnimatorObject> opening = timeLine.Lock()) opening->Pause();
}

void ChestOpening::Resume() {
    if (const Ref<AnimatorObject> opening = timeLine.Lock()) opening->Resume();
}

void ChestOpening::Stop() {
    hold.Stop();
    if (const Ref<AnimatorObject> opening = timeLine.Lock()) opening->Stop();
    timeLine = nullptr;
}

}  // namespace game
