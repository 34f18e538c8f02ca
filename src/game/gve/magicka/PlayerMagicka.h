#pragma once

#include "game/data/enums/GVEEnums.h"
#include "game/gve/magicka/MagickaInfo.h"

namespace game {

struct PlayerMagickaData;

/// How the latest grant changed a magicka.
ENUM(GetMagickaState, New, TimeLimit, AddExp, AddLevel);

/// A magicka that somebody owns. A permanent kind is owned once, and duplicates become experience. A time-limited kind
/// stacks by level, and a copy is used up by wearing it. The player's own are stored at every change.
class PlayerMagicka : public Object {
public:
    const Ref<MagickaInfo> info;
    int level;
    int ownedNum = 1;
    int exp = 0;
    MagickaEquipEnum equipCellType = MagickaEquipEnum::none;
    /// When the worn copy runs out; unset while none does.
    DateTime timeEndLimit;
    GetMagickaState getState = GetMagickaState::New;
    /// Every second while a copy is running out.
    Chain<> OnUpdateTime;

    /// One copy that is not stored, as a defender has.
    PlayerMagicka(const Ref<MagickaInfo>& info, int level) : info(info), level(level) {}
    static Ref<PlayerMagicka> Load(const Ref<MagickaInfo>& info, const Ref<PlayerMagickaData>& row);
    /// A new one for the player.
    static Ref<PlayerMagicka> CreateSaved(const Ref<MagickaInfo>& info, int level);
    /// A copy to show, at the level that a chest rolled.
    Ref<PlayerMagicka> CloneFromChest(int rolledLevel) const;

    bool IsEquiped() const { return equipCellType != MagickaEquipEnum::none; }
    int bagNum() const { return ownedNum - IsEquiped(); }
    bool TimeLimit() const { return info->timeColorType; }
    bool IsMaxLevel() const { return level >= info->maxLevel; }

    /// Effect 1 to 4, now and at the next level.
    float Property(int number) const { return PropertyAt(number, level); }
    float PropertyUp(int number) const { return PropertyAt(number, level + 1); }
    /// Minutes that a copy lasts.
    float EquipTimeProperty() const;
    /// These two are -1 beyond the value table.
    int LevelUpUseExp() const;
    int64_t LevelUpUsePrice() const;
    /// The chapter that the next level needs.
    int ChapterLimit() const;
    bool CanUPWithChapter() const;
    bool CanUPLevel() const { return !IsMaxLevel() && exp >= LevelUpUseExp() && CanUPWithChapter(); }

    std::string DescribeSelf() const { return DescribeStats(false); }
    std::string GetDescribeNextLevel() const { return DescribeStats(true); }
    /// With the next level's values when that can be reached.
    std::string Description() const { return DescribeStats(CanUPLevel()); }
    /// The product of two table values as the decimals they were written as: 0.15 times 100 is exactly 15.
    static float Multiplication(float a, float b);

    void AddOne();
    /// Takes in a duplicate: the lower of the two levels becomes experience.
    void AddExp(int getNewLevel);
    /// The caller has paid the gold.
    void AddLevel();
    /// Pays the level-up's gold and raises this record's level, as one purchase. Nothing is spent when the record
    /// cannot be levelled; with too little gold the purchase of gold is offered, and a retry levels this same record.
    bool LevelUp();

    /// Wears it in the first free slot, or asks which to replace.
    void AutoEquip(const Callback<>& callback = {});
    /// These two ask first when a time-limited copy would be lost; the Action forms do not.
    void Equip(MagickaEquipEnum pos);
    void UnEquip(MagickaEquipEnum pos, const Completion<>& callback = {});
    void EquipAction(MagickaEquipEnum pos);
    void UnEquipAction(MagickaEquipEnum pos, const Completion<>& callback = {});

private:
    float PropertyAt(int number, int atLevel) const;
    std::string DescribeStats(bool withNextLevel) const;
    void CheckRefreshTime();
    void CheckTime();
    void TimeEnd();
    void UpdateSqlData() const;

    /// Empty for one that is not stored.
    Ref<PlayerMagickaData> row;
    float tempTime = 0;
};

}  // namespace game
