#pragma once

#include "game/Prelude.h"

namespace game {

/// A door of a defence level that monsters come out of: it swings open as one comes near it, and closes again once
/// none has come for a while.
class GVEDoorView : public Component {
public:
    static constexpr float kStayOpenSeconds = 5;
    static constexpr float kSwingSeconds = 0.5f;

    /// The leaf that swings; the door itself when empty.
    Weak<Entity> leaf;
    /// Degrees about y when open.
    float openAngle = 100;
    bool isOpen = false;

    void Describe(Fields& fields) override { FIELDS(leaf, openAngle); }
    /// Opens it, or keeps it open for the full time again.
    void Open();
    void Close();

private:
    Ref<Entity> Leaf() const { return leaf ? leaf.Lock() : Ref<Entity>(entity); }

    RoutineHandle closing;
};

}  // namespace game
