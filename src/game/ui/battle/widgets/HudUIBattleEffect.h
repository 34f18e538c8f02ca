#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// The mask that closes in on the view while time is frozen.
class HudUIBattleEffect : public Component {
public:
    Weak<Image> mask;

    void ZoomIn(float time);
    void ZoomOut(float time) { Zoom(1, 0, time); }
    void Restart();

    void Describe(Fields& fields) override { FIELDS(mask); }

private:
    void OnDisable() override { Restart(); }
    void Zoom(float scale, float alpha, float time);

    Tween zoom;
};

}  // namespace game
