#pragma once

#include "game/data/profile/IGameGood.h"
#include "game/data/profile/IGoodObject.h"
#include "game/data/tables/RoleTables.h"

namespace game {

/// One kind of seal, and how many of it the player has. Each level of a seal is a kind of its own: levelling up turns
/// copies of one into a copy of the next. Every change is stored at once.
class SealInfo : public Object, public IGameGood, public IGoodObject {
public:
    /// RoleTables.h explains its columns.
    const Ref<Seal> Data;
    const int ID = Data->ID;
    const ShapeType shapeType = Data->shapeType;
    const int attributeType = Data->attributeType;
    const SealQuality quality = Data->quality;
    const int level = Data->level;
    /// The numbers of its battle effect.
    const List<float> attrributes;

    int ownedNum = 0;
    bool Equiped = false;

    explicit SealInfo(const Ref<Seal>& data);

    std::string Name() const override { return Data->name; }
    std::string Icon() const override { return Data->icon; }
    std::string Description() const override { return Data->describe; }
    /// The description in the player's language, with its numbers.
    std::string DescriptionText() const;
    /// Locked by the table and not released by the server.
    bool IsLock() const;
    bool IsOwned() const { return ownedNum > 0; }

    void Equip();
    void UnEquip();

    /// Orders by shape from the last, then quality from the lowest, then id from the lowest: negative when this
    /// comes first. Its negation is the order of a chest's coins.
    int CompareTypeTo(const SealInfo& other) const;

    bool CanUpLevel() const;
    Ref<SealInfo> GetNextLevel() const;
    /// Returns the seal that the player now holds. When PVP gold is short it offers more, and tries again afterwards.
    Ref<SealInfo> LevelUp(const Completion<Ref<SealInfo>>& Callback = {});

    /// Grants one copy.
    void GrantOne(bool equip, bool refreshUI);
    void GrantMany(int count);
    /// The same, but a dazzle seal is not recorded as obtained.
    void GetObjDirectSpecifiedQuantity(int num);
    /// As a good it is always one copy.
    void GetObjDirect(int64_t) override { GrantOne(false, true); }
    /// Buys one copy for `count` of the currency.
    bool BuyGood(PurchaseType type, int64_t count) override;

private:
    Ref<SealInfo> Material() const;
    Ref<SealInfo> LevelUpWithMaterial(const Completion<Ref<SealInfo>>& Callback);
    Ref<SealInfo> LevelUpWithGold(const Completion<Ref<SealInfo>>& Callback);
    void RecordIfDazzle();
    void Consume(int count);
    void StoreGrant(int count, bool refreshUI);
};

}  // namespace game
