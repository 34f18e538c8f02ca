#pragma once

#include "engine/ui/Forward.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/RoleEnums.h"
#include "game/data/tables/GVETables.h"

namespace game {

class EquipmentInfo;
class PlayerMagicka;
class WeaponInfo;

/// One computer defender drawn for a defence battle.
struct GVEMatchDefenderInfo : Object {
    int damage = 0;
    Ref<WeaponInfo> weaponInfo;
    List<Ref<PlayerMagicka>> playerMagickas;
    /// Its role suit.
    int role = 0;
    /// Its `MagickaAIData` row.
    int aiID = 0;
    float isHit = 0;
    float isHitHead = 0;
    int skillLevel = 0;
    float shootSpeed = 0;
    Ref<Sprite> icon;
    std::string name;
    OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipDir;
};

/// Draws the two computer defenders of a defence battle from the configuration tables, each entry: a weapon near the
/// player's damage, a role suit that nobody else wears, magicka, skills, a head and a name.
class GVEMatchSystem : public Singleton<GVEMatchSystem> {
public:
    static constexpr int kDefenders = 2;
    static constexpr int kNameBytes = 15;

    /// The defenders of the coming battle, in match order. Drawn as a defence is entered, and read by its preparation
    /// and as its defenders are made once its scene has loaded, by when the battle's fresh aspects have reset what
    /// lasts one battle; so it lasts the run, and each draw empties it first.
    static inline RunStatic<List<Ref<GVEMatchDefenderInfo>>> gveMatchInfos;
    Ref<MagickaDifData> currentDifData;
    List<Ref<Sprite>> headImages;

    /// Replaces the defenders with newly drawn ones; a draw that finds no row makes no defender.
    void MatchAI();
    Ref<MagickaAIEquipmentData> GetMagickaAIEquipmentData(const Ref<GVEMatchDefenderInfo>& info);
    Ref<WeaponInfo> GetWeapon(const Ref<MagickaAIEquipmentData>& data, int damage);
    Ref<MagickaAIData> GetMagickaAIData(WeaponType weaponType, int damage, const List<int>& ignoreRoleIds);
    List<Ref<PlayerMagicka>> GetMagickaDataArray(const Ref<MagickaAIData>& data,
                                                 const Ref<MagickaAIEquipmentData>& info);
    void InitHeadImage(int damage);
    Ref<Sprite> GetMathchSprite() const;
    /// A generated name when a draw falls below `randomPercent`, else the next one that the game server supplied.
    static std::string GetName(float randomPercent);
    /// "Valdu" and eight digits, none a 9.
    static std::string DefaultName();

    /// The row drawn by weight; empty for none.
    template <class Row>
        requires IPercent<Row>
    static Ref<Row> RandomPercentData(const List<Ref<Row>>& list) {
        float total = 0;
        for (const Ref<Row>& row : list) total += row->percent;
        float left = Random::Range(0.0f, total);
        for (const Ref<Row>& row : list) {
            left -= row->percent;
            if (left <= 0) return row;
        }
        return list.Count() > 0 ? list.Last() : nullptr;
    }
};

}  // namespace game
