#pragma once

#include <optional>

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/TalentEnums.h"
#include "game/skills/SkillBehavior.h"

namespace game {

/// The colour of a card's frame, which rises every five levels.
ENUM(SkillBorderQuality, None, Grey, Green, Blue, Purple, Orange, Red);

namespace SkillUtils {
SkillBorderQuality GetQualityByLevel(int level);
int GetLevelBonusByRarity(CardRarity rarity);
}  // namespace SkillUtils

/// A drawn card.
struct CardRandomInfo {
    CardRarity cardRarity = CardRarity::White;
    int addLevel = 0;
    /// The skill.
    int id = 0;
    /// Paid instead when the skill could rise no further.
    int addGold = 0;
};

/// The player's skill cards: how they are drawn and equipped, and their use in a battle.
class SkillManager : public Singleton<SkillManager> {
public:
    using Cards = List<CardRandomInfo>;

    /// While it is set, a skill that is disposed of need not tidy up the scene.
    static inline BattleStatic<bool> IsExitingBattle{false};

    /// By skill id, owned or not; and by slot.
    OrderedMap<int, Ref<SkillBehavior>> allSkillBehaviors;
    OrderedMap<int, Ref<SkillBehavior>> equippedallSkillBehavior;
    /// The one used last in this battle.
    Ref<SkillBehavior> curClickSkill;
    Chain<> OnInventoryUpdated;

    void Init(const Ref<AsyncLoadProcess>& process);

    // The collection
    /// The slot's card goes where this one was.
    void EquipSkill(int skillID, int slotIndex);
    static void MarkSkillAsViewed(int skillID);
    static SkillBorderQuality GetQuality(int id);
    /// Unopened packs.
    static int skillCardPacks();
    static void AddCardPack(int count);
    /// One card a pack; nothing when the player has fewer.
    std::optional<Cards> OpenCardPack(int count);
    /// Like `OpenCardPack`, these two grant what they return.
    Cards RandomCard(CardRarity rarity);
    /// Throws for a skill that the content lacks.
    Cards AddSkillByGm(int id, int level);
    /// Whether the content has the skill.
    static bool IsKnownSkill(int id);
    /// For developers: every card back to level 1.
    void ResetSkillLevel();

    // In battle
    void UpdateSkill();
    /// The caller minds the cool-down.
    void UseSkill(int slot);
    /// With `isThrow`, only skills that throw something.
    void BreakSkill(bool isThrow);
    void OnBattleRestart();
    void OnExit();

private:
    void Load();
    void MapSlots();
    Cards AddSkillCard(Cards list);
    void RaiseLevel(const CardRandomInfo& card);
    void ApplyLevels();
};

/// Cards that came with something else, such as a redeemed code, boxed for the window that shows them.
class DrawnCards final : public Object {
public:
    SkillManager::Cards cards;
};

}  // namespace game
