#pragma once

#include "game/data/store/SqlData.h"

namespace game {

/// The ids of the rows of Constant.
ENUM(ConstantGroup, Stamina = 1, WeaponParts, Missions, Vip, TalentReset, AfterBattleOffer, HeadShotBonus, PartSpeedUp,
     TalentPurchase, SpecialOffers, CurrencyOffers, FreeTimedItems, BreakLevelsAndRankCurve, EquipmentWindows,
     PVPScoring, PVPCups, Gamble, GambleRevive, PVPPremium, GVECombat, GVETargeting, GVEPremium, Poison, Revive,
     SkillCards, FalconKills, DailyChallenge, SafeCode);

/// A group of tuning values, kept as text. Its id is its ConstantGroup; docs/content/constants.md lists the values.
struct Constant : SqlData {
    std::string value1;
    std::string value2;
    std::string value3;
    std::string value4;
    std::string value5;
    std::string value6;
    std::string value7;
    std::string value8;
    std::string value9;
    std::string value10;
    std::string value11;

    /// The row of a group; empty if the table lacks it.
    static Ref<Constant> Of(ConstantGroup group);
    void Describe(Fields& fields) override;
};

}  // namespace game
