#pragma once

#include "game/pvp/seals/SealInfo.h"

namespace game {

struct ChestData;
struct CustomEquementData;

/// The player's seals: one equipped for each shape, the rest in the bag. It also rolls chests and opponents' sets.
class SealSystem : public Object {
public:
    using Seals = List<Ref<SealInfo>>;

    /// Every kind. The other lists and all grants share these records.
    Seals AllSeals;
    /// A seal stays here when its last copy is used up.
    Seals OwnSeals;
    OrderedMap<ShapeType, Ref<SealInfo>> EquipSeals;

    static SealSystem& Instance();

    Ref<SealInfo> GetSealInfo(int id) const;
    Seals GetEquipedSealsArray() const { return EquipSeals.Values(); }
    /// Those in the bag.
    Seals GetShowAllSeal() const;
    Seals GetHandBookAllSeal() const;
    /// The copies owned of each quality from white to red.
    List<int> GetRPPSealNum() const;

    void Equip(const Ref<SealInfo>& info, bool SetSQL);
    /// Empties the slot of the seal's shape, whatever it holds.
    void UnEquip(const Ref<SealInfo>& info);
    static void UpdataSql(const SealInfo& info);
    void GetSeal(const Ref<SealInfo>& info);
    void DeletSeal(const Ref<SealInfo>& info);
    void TypeSort();
    void LevelSort();

    // The record of the kinds ever obtained
    static void SetPlayerGetSealData(const SealInfo& info);
    static bool CheckGetedSeal(int id);

    /// Rolls a chest; with `GetObjDirect` the seals are granted too.
    Seals GetChestSeals(const Ref<ChestData>& data, bool GetObjDirect);
    /// Grants one of each id in "3|17".
    Seals GetChestSeals(std::string_view str);
    /// Grants "id_count".
    Seals GetChestSealsSpecifiedQuantity(std::string_view str);
    /// Empty when no open seal fits.
    Ref<SealInfo> GetRandomSealformQuality(SealQuality quality, const List<ShapeType>& types) const;
    /// One of the chests that the special shop may offer.
    static Ref<ChestData> GetSpecialSeal();
    /// Whether the ad chest can be taken now.
    static bool CheckSealPoint();

    /// Draws a level from pairs of bounds; 0 when none holds the draw. Levels above 6 are those of dazzle seals.
    static int GetLevel(std::string_view levelMatch);
    /// An opponent's set, as records of their own.
    Seals GetSuitSeal(const CustomEquementData& ced, std::string_view levelMatch, int sealLevelReduce) const;
    /// A set of any seals, one of each shape at a drawn quality, as records of their own.
    Seals GetRandomSeal(std::string_view levelMatch) const;

    // Marks a seal as seen in the bag, or in the list of new ones.
    static void SetSealPref(const std::string& id);
    static void SetGetSealPref(const std::string& id);

private:
    void Construct() override;
    void TakeOff(ShapeType shape);
};

}  // namespace game
