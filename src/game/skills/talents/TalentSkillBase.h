#pragma once

#include "game/data/enums/BuffEnums.h"
#include "game/data/enums/TalentEnums.h"

namespace game {

struct Genius;

/// A permanent perk. Most do nothing themselves: the code that they change asks `PlayerTalent::CheckTalent`.
class TalentSkillBase : public Object {
public:
    const TalentName id;
    /// Its texts, icon, column, chapter and price.
    const Ref<Genius> row;

    /// The class that suits the row.
    static Ref<TalentSkillBase> Create(const Ref<Genius>& row);
    explicit TalentSkillBase(const Ref<Genius>& row);

    /// At the start of a battle, and on leaving it.
    virtual void UseSkill() {}
    virtual void Stop() {}
    /// Gives it to the player.
    void TrainingSkill() const;

protected:
    float Parameter(int index, float fallback = 0) const;
};

namespace Skill {

/// A talent that acts through a buff which the role holds for the whole battle.
class BuffTalent : public TalentSkillBase {
public:
    BuffTalent(const Ref<Genius>& row, BuffID buff) : TalentSkillBase(row), buff(buff) {}
    void UseSkill() override;
    void Stop() override;

private:
    const BuffID buff;
};

/// Slows time while a bow is held at full draw.
class BowHoldDraw : public TalentSkillBase {
public:
    const float timeSpeed = Parameter(0);
    const float buffTime = Parameter(1, 300);

    using TalentSkillBase::TalentSkillBase;
    void UseSkill() override { waiting = StartRoutine(ArmOnceLoaded()); }
    void Stop() override;

private:
    Routine ArmOnceLoaded();

    RoutineHandle waiting;
};

/// The same for darts.
class HiddenHoldDraw : public TalentSkillBase {
public:
    const float timeSpeed = Parameter(0);

    using TalentSkillBase::TalentSkillBase;
    void UseSkill() override;
    void Stop() override;
};

class FalconNaturalForce : public BuffTalent {
public:
    /// Seconds off the eagle eye's cool-down.
    const float buffTime = Parameter(0, 300);

    explicit FalconNaturalForce(const Ref<Genius>& row) : BuffTalent(row, BuffID::FalconNaturalForce) {}
};

class ValduMaster : public TalentSkillBase {
public:
    /// More seconds to answer a knife.
    const float addTimer = Parameter(0);

    using TalentSkillBase::TalentSkillBase;
};

}  // namespace Skill
}  // namespace game
