#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {
class AIBase;
}

/// Everyday work on entities, beyond what `Entity` itself offers (`SetActive`, `GetOrAdd`, `Path`, `DestroyChildren`).
namespace game::Util {

/// These two zero the local position and rotation, and leave the size in the world as it was.
void SetParentZero(const Ref<Entity>& entity, const Ref<Entity>& parent);
void SetPosZero(const Ref<Entity>& entity);
/// The child stands at the world's origin.
Ref<Entity> AddEmptyChild(const Ref<Entity>& parent, std::string name);
Ref<Entity> FindOrNew(const Ref<Entity>& parent, const std::string& name);
void ClearChildImmediate(const Ref<Entity>& parent);

/// The component of the nearest ancestor that has one; the entity's own does not count.
template <class T>
Ref<T> FindParent(const Ref<Entity>& entity) {
    const Ref<Entity> parent = entity->Parent();
    return parent ? parent->GetInParents<T>() : nullptr;
}

void SetLayer(const Ref<Entity>& entity, int layer, bool includeChild);
/// Throws for an unknown name.
void SetLayer(const Ref<Entity>& entity, std::string_view layer, bool includeChild);
/// These two pass over hidden descendants.
void SetLayerForChildren(const Ref<Entity>& entity, int layer);
void SetTag(const Ref<Entity>& entity, const std::string& tag, bool includChild);

inline float GetHorizontalDistance(Vec3 a, Vec3 b) { return Length(Horizontal(a - b)); }

/// Flies `self` to a target that may move, facing it, on scaled time if `timeScale`. The flight ends without a word
/// when either entity is destroyed.
RoutineHandle DoTarget(const Ref<Entity>& self, const Ref<Entity>& target, float speed, bool timeScale,
                       Completion<> onComplete, Vec3 offset = {});
/// The same to an enemy's head. `onComplete` gets false when the enemy died first.
RoutineHandle DoAttackTarget(const Ref<Entity>& self, const Ref<AIBase>& targetAI, float speed, bool timeScale,
                             Completion<bool> onComplete, Vec3 offset = {});
/// Tweens `target` to look along `direction` at `toward`, from `distance` away.
void DOLookAt(const Ref<Entity>& target, Vec3 toward, Vec3 direction, float distance, float duation);

/// Shows the sprite once it has loaded.
void LoadSprite(const Ref<Image>& image, const std::string& path);
/// From the bytes of a PNG file to a sprite, and from a sprite's whole texture back.
Ref<Sprite> GetSprite(std::string_view bytes);
std::string GetByte(const Ref<Sprite>& sprite);
/// Lays out at once every visible widget of the tree that fits its content.
void SetForceRebuildLayoutImmediate(const Ref<Entity>& root);

}  // namespace game::Util

namespace game::GameUtil {

/// Zeroes the position and rotation in the world, and resets the local scale.
void SetParentZero(const Ref<Entity>& entity, const Ref<Entity>& parent);
inline double GetGameRunTime(bool ignoreTimeScale) { return ignoreTimeScale ? Time::UnscaledNow() : Time::Now(); }

}  // namespace game::GameUtil
