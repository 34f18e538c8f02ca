/*
 * Finds a dart's target with one straight ray at the throw and lodges the dart there once the
 * flight time has passed. Fire schedules Arrive, which acts only if nothing has stopped the dart
 * before. The trail is handled apart from the flight: TrailActive sets it up, and EndTrail fades
 * it out and leaves the renderer ready for the next throw.
 */
#include "game/player/arrows/HidderDarts.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/core/Layer.h"
#include "game/core/util/Entities.h"
#include "game/fx/HiddenEffectMove.h"

namespace game {
namespace {

constexpr float kAimRange = 1000;
constexpr float kTrailSeconds = 5;
constexpr float kTrailFadeSeconds = 1;
constexpr Color kTrailTint{1, 1, 1, 0.5f};

}  // namespace

REGISTER_CLASS(HidderDarts);

void HidderDarts::Fire(Vec3 from, Vec3 dir, float speed, float g) {
    ArrowBase::Fire(from, dir, speed, g);
    if (const RaycastHit hit = Physics::Raycast(from, dir, kAimRange, Util::HitLayer)) {
        // The delay is the time of flight along the ray: a wall 30 units away at a speed of 60 is
        // reached after 0.5 seconds. The ray takes no account of `g`.
        Schedule(hit.distance / speed, {this, [this, hit] { Arrive(hit.point, hit.entity); }});
    }
}

void HidderDarts::Arrive(Vec3 hitPoint, const Ref<Entity>& hitParent) {
    // Whether a body was hit is for its parts to say, since it may have moved.
    if (!isTarget && hitParent && !hitParent->Get<HumanParticalBase>()) {
        Freeze();
        Insert(hitPoint, hitParent, nullptr, true);
    }
    addDamage = 0;
}

void HidderDarts::TrailActive(bool active) {
    // A fade that still runs must end first, since its OnKill handler disables the trail and would
    // otherwise switch off the one being started.
    trailFade.Kill();
    ArrowBase::TrailActive(active);
    if (!active || !trailRender) return;
    trailRender->time = kTrailSeconds;
    trailRender->OwnMaterial()->SetColor(Material::kTintColor, kTrailTint);
}

void HidderDarts::EndTrail() {
    if (!trailRender) return;
    if (const auto slide = trailRender->entity->Get<HiddenEffectMove>()) slide->OnEnd();
    // The streak stays in the air, even if whatever holds the dart walks on.
    trailRender->emitting = false;
    const Ref<Material> material = trailRender->OwnMaterial();
    const auto tint = [material](Color color) { material->SetColor(Material::kTintColor, color); };
    // The fade changes only the alpha, from that of kTrailTint down to 0.
    trailFade = Tween::Between(this, kTrailTint, kTrailTint.WithAlpha(0), kTrailFadeSeconds, tint)
                    .SetEase(Ease::Linear)
                    .OnKill({trailRender, [trail = trailRender] {
                                 // Disabled before emission comes back on, so the spent trail
                                 // draws nothing more and the next throw finds it emitting.
                                 trail->SetEnabled(false);
                                 trail->emitting = true;
                             }});
}

}  // namespace game
