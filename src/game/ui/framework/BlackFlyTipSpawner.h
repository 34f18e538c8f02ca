#pragma once

#include "game/core/Singleton.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

/// Shows short messages that float up and fade.
class BlackFlyTipSpawner : public MonoSingleton<BlackFlyTipSpawner> {
public:
    /// Does nothing while there is no UI.
    static void SpawnBlackTip(Vec3 position, const std::string& tip);
    /// The text of that key, in the middle of the screen.
    static void Say(std::string_view key);

    void Describe(Fields& fields) override { FIELDS(BlackTipTemplate, targetY); }

private:
    void OnCreate() override;
    /// A save that failed is told in words, whatever is on screen.
    void OnSaveFailed(bool diskFull);
    void Show(Vec2 position, const std::string& text, float holdSeconds);

    Weak<Entity> BlackTipTemplate;
    /// Until when the notice of a failed save is on screen, so that failures in a row show it once.
    double saveNoticeEnds_ = -1;
    /// The height at which a tip rests.
    float targetY = 0;
    Ref<TemplatePool> BlackTipPool;
};

}  // namespace game
