#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Forward.h"
#include "engine/ui/Forward.h"
#include "game/campaign/Chapter.h"

namespace game {

/// The idle state that a model stands in, by model name.
struct IdleEntry {
    std::string key;
    std::string value;

    void Describe(Fields& fields) { FIELDS(key, value); }
};

/// Where a model's inner object of the same name stands, so that bosses of different builds fill their booths alike.
struct BossOffset {
    std::string bossName;
    Vec3 offset;

    void Describe(Fields& fields) { FIELDS(bossName, offset); }
};

/// A model that stands in for a boss's battle model on the stage, and the name under which it is handled; either
/// empty means the boss's own.
struct BossShowModelItem {
    std::string bossName;
    std::string showModelName;
    std::string callbackModelName;

    void Describe(Fields& fields) { FIELDS(bossName, showModelName, callbackModelName); }
};

/// A boss standing on the stage.
struct BossInfo {
    Weak<Entity> gameObject;
    std::string name;
    Weak<Animator> animator;
};

/// The 3D stage of the boss exhibition: a booth for each boss of a chapter, filmed for its card. Slots 0 to 3 hold the
/// black-list bosses and slot 4 the governor.
class BlackListBossShow : public Component {
public:
    static constexpr int kGovernorSlot = 4;
    static constexpr int kSlots = 5;

    List<IdleEntry> idleStates;
    static inline Weak<BlackListBossShow> Instance;
    /// Where each slot's model stands; made from `booth`, one per slot.
    List<Weak<Entity>> bossContainers;
    /// What each chapter shown has on the stage, by chapter index.
    OrderedMap<int, List<BossInfo>> ChapterBossDir;
    int currentChapterID = 0;
    List<Weak<Camera>> cameras;
    List<BossOffset> bossOffsetList;
    List<BossShowModelItem> bossShowModelList;
    OrderedMap<std::string, Vec3> specialBossVec;
    /// Model loads still outstanding.
    int totalCount = 0;
    /// A place for one model, with its camera.
    Ref<Entity> booth;

    BlackListBossShow();
    void Describe(Fields& fields) override;

    /// Shows the stage and a chapter's bosses on it, or hides it and removes them.
    void SetActive(bool active, const Ref<Chapter>& chapter);
    /// Raises `Event_CompleteBlackBossShow` once the bosses stand.
    void ShowBoss(const Chapter& chapter);
    void ClearBoss();
    /// Empty for a slot without a model.
    Ref<RenderTexture> PortraitOf(int slot) const;

    void CreateBoss(const Ref<Mission>& mission, int index, int list);
    /// The arguments are the handling name, the slot and the chapter whose list takes the model.
    void OnLoadGameObject(const Ref<Entity>& model, const Args& args);
    void CompleteLoadModel();
    void SetSpecial(const Ref<Entity>& item, const std::string& name);
    const BossShowModelItem* GetBossShowModelItem(const std::string& bossName) const;
    std::string GetIdleAnimaName(const std::string& modelName) const;
    static bool TryResolveBossAnimator(const Ref<Entity>& item, const std::string& modelName, Ref<Animator>& animator);
    void OnBossLoadSucceeded() { CountLoaded(); }
    void OnBossLoadFailed() { CountLoaded(); }

private:
    void OnCreate() override;
    void BuildContainers();
    void CountLoaded();
    static void PlayIdle(const Ref<Animator>& animator, std::string_view state);
};

}  // namespace game
