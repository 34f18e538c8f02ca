#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

class TemplatePool;

/// Words that rise from the origin of their container to a point on a half circle, fade, and return to their pool.
class FlyingText : public Component {
public:
    Weak<Label> showText;
    Weak<CanvasGroup> cv;
    Curve fadeCureve;
    /// The radius of the half circle.
    int distance = 209;
    float duration = 1.2f;

    void Describe(Fields& fields) override { FIELDS(showText, cv, fadeCureve, distance, duration); }

protected:
    /// Ends what is left of an earlier flight, and waits unseen at the origin.
    void Prepare(const std::string& text);
    void Fly(float offsetX, const Ref<TemplatePool>& pool);
    /// A sideways offset that keeps the flight from being flat.
    float SteepOffset() const;
};

/// The points for a kill on the beach.
class FlyText : public FlyingText {
public:
    void Init(int count, const Ref<TemplatePool>& pool);
};

/// The gold that the eagle brings.
class HudAddGold : public FlyingText {
public:
    void Init(float count, const Ref<TemplatePool>& pool);
};

/// Names what has slowed an enemy.
class FlyBuffText : public FlyingText {
public:
    void Init(const std::string& key, const Ref<TemplatePool>& pool);
};

}  // namespace game
