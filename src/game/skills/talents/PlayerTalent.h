#pragma once

#include "game/skills/talents/TalentSkillBase.h"

namespace game {

/// Every talent, and those that the player owns. They are revealed in threes, a group for each chapter.
class PlayerTalent : public Object {
public:
    /// The player's stored row of revealed talents once every row has been revealed.
    static constexpr int kAllRevealed = 13;

    OrderedMap<TalentName, Ref<TalentSkillBase>> talens;
    /// In the order they were bought.
    OrderedMap<TalentName, Ref<TalentSkillBase>> own_talens;
    /// The chapter of the last one bought.
    int lastTalen = 0;

    bool CheckTalent(TalentName name) const { return own_talens.Contains(name); }
    /// Empty unless it is owned.
    template <class T>
    Ref<T> GetEntityBase(TalentName name) const {
        return own_talens.GetOr(name).template As<T>();
    }
    int OwnLatentsCount() const { return own_talens.Count(); }

    /// The caller takes the price. False when it is unknown or owned already.
    bool AddOwnSkill(TalentName skill);
    /// Gives up every talent for its price in skill points.
    void ClearOwnTalenSkill();
    static bool IsLock();
    /// Whether a further group is ready to be revealed.
    bool HasNew() const;
    bool HasRedDot() const;

    /// Once the weapon has loaded, and on leaving the battle.
    void UseOwnTalenskill() const;
    void StopOwnTalenSkill() const;

private:
    void Construct() override;
    void LoadOwned();
    void OnChapterComplete(int num);

    /// How many chapters are passed.
    int chapter = 0;
};

}  // namespace game
