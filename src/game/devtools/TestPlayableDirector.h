#pragma once

#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
class TimelineDirector;
}  // namespace engine

namespace game {

/// Which track of the execution cut-scene a boss's model is bound to.
struct BossTrackConfig {
    std::string bossName;
    std::string trackDynamicName;

    void Describe(Fields& fields) { FIELDS(bossName, trackDynamicName); }
};

/// Sits on a boss execution's cut-scene. As it starts it puts the mission's boss in the scene: his execution model on
/// his track, the tracks that only some bosses use muted or not, the arrows of the player's arrow level, and the
/// chapter's badge.
class TestPlayableDirector : public Component {
public:
    static constexpr int kArrowLevels = 6;

    /// The component's own when left empty.
    Weak<TimelineDirector> playableDirector;
    /// The first track of each name, by its name.
    OrderedMap<std::string, int> bindingDict;
    List<BossTrackConfig> bossTrackConfigs = {{"Bore", "BOSS_Bore"}};
    OrderedMap<std::string, std::string> bossTrackDict;
    List<Weak<Entity>> arrowsBoss1, arrowsBoss2;
    bool hideArrow = false;
    Weak<SpriteRenderer> huizhangSpriteRenderer;

    void Describe(Fields& fields) override;

    void TrySetBossTrack(const std::string& bossName, const Ref<Entity>& model);
    void LockCaptain2HurtTrack(bool isMuted, const std::string& name);
    void SetTrackDynamic(const std::string& trackName, const Ref<Entity>& gameObject);
    /// The arrows shown for an arrow level: the first for level 1, the sixth from level 6 on.
    static int ArrowIndex(int arrowLevel) { return arrowLevel < kArrowLevels ? arrowLevel - 1 : kArrowLevels - 1; }
    void ShowArrows(int arrowLevel);

protected:
    void OnCreate() override;
    void Start() override;

private:
    Ref<TimelineDirector> Director();
    static Ref<Entity> LoadExecutionModel(const std::string& bossName);
};

}  // namespace game
