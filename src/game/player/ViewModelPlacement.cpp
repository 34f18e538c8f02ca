#include "engine/render/Screen.h"
#include "game/Prelude.h"

namespace game {
namespace {

/// The aspect at which `offset` alone places the arms.
constexpr float kReferenceAspect = 2;

/// Keeps the first-person arms low and to the right, clear of the middle of the view. A wider screen shows more to
/// each side, which would bring the bow towards the middle, so the arms move out with the screen's right edge.
class ViewModelPlacement : public Component {
public:
    Vec3 offset{0};
    /// How far the arms move out for each unit of aspect above the reference.
    float widerShift = 0;

    void Describe(Fields& fields) override { FIELDS(offset, widerShift); }

private:
    void Update() override {
        const Vec2 screen = engine::Screen::Size();
        if (screen == placedFor) return;
        placedFor = screen;
        const float wider = std::max(0.0f, screen.x / screen.y - kReferenceAspect);
        entity->SetLocalPosition(offset + Vec3(widerShift * wider, 0, 0));
    }

    Vec2 placedFor{0};
};

REGISTER_CLASS(ViewModelPlacement);

}  // namespace
}  // namespace game
