#pragma once

#include "engine/render/RenderTexture.h"
#include "game/campaign/Chapter.h"

namespace game {

/// The 3D stage of the boss exhibition: a booth for each boss of a chapter, filmed for its card.
class BlackListBossShow : public Component {
public:
    static constexpr int kGovernorSlot = 4;
    /// A place for one model, with its camera.
    Ref<Entity> booth;

    void Describe(Fields& fields) override { FIELDS(booth); }
    /// Raises `Event_CompleteBlackBossShow` once the bosses stand.
    void ShowBoss(const Chapter& chapter);
    void ClearBoss();
    /// Empty for a slot without a model.
    Ref<RenderTexture> PortraitOf(int slot) const;

private:
    void CreateBoss(const Ref<Mission>& mission, int slot);

    OrderedMap<int, Weak<Entity>> booths;
};

}  // namespace game
