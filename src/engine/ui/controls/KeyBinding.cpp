/*
 * Gives each bound key a pointer of its own, pressed and lifted with the key, which the dispatch
 * then treats like a finger.
 */
#include "engine/ui/controls/KeyBinding.h"

#include "engine/input/Input.h"
#include "engine/ui/controls/PointerDispatch.h"

namespace engine {
namespace {

// Key pointers have ids below the mouse's: a key of value 5 gets kMousePointer - 5, and KeyOf
// turns that back into 5.
int PointerOf(Key key) { return kMousePointer - static_cast<int>(key); }
Key KeyOf(int pointerId) { return static_cast<Key>(kMousePointer - pointerId); }

}  // namespace

REGISTER_CLASS(KeyBinding);

void KeyBinding::MovePointers() {
    for (const Pointer& pointer : Input::Pointers()) {
        const bool isKeyLetGo = pointer.id < kMousePointer && pointer.held && !Input::KeyHeld(KeyOf(pointer.id));
        if (isKeyLetGo) Input::ReleasePointer(pointer.id, pointer.position);
    }
    if (!Input::Keystrokes().empty()) {
        for (const Ref<KeyBinding>& binding : Scene::FindComponents<KeyBinding>()) {
            if (binding->IsRunning() && Input::KeyWentDown(binding->key)) binding->PressIfReachable();
        }
    }
    Input::Deliver();
}

void KeyBinding::PressIfReachable() {
    const Vec2 middle = GetWidget()->ScreenRect().Center();
    const Ref<Entity> hit = PointerDispatch::HitAt(middle);
    // A hit on a child, such as a label, counts as well.
    if (hit && hit->IsWithin(entity)) Input::PressPointer(PointerOf(key), middle);
}

}  // namespace engine
