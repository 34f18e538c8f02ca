#pragma once

#include "game/data/enums/RewardEnums.h"
#include "game/progression/weapons/WeaponPartInfo.h"

namespace game {

class IRole;
class Weapon;
struct PlayerWeaponData;
struct PlayerWeaponPartData;
struct WeaponData;
enum class BuffID : int;

/// NoPrefab: its battle model failed to load. Error: the table lacks the first level of one of its parts.
ENUM(OwnState, NoOwend, Owend, NoPrefab, Error);

/// How far a draw has come. A full draw is steady at first, then strained, and at last held for too long.
ENUM(DrawStage, TooShort = -1, Partial, Full, Strained, Exhausted);

/// The state of a draw at one moment.
struct ArrowDraw {
    /// The acceleration with which the arrow would fall.
    float weight = 0;
    DrawStage station = DrawStage::TooShort;
    float lengthD = 0;
};

/// One weapon: its stats, prices, ownership and parts. The inherited stats are its own, without the parts.
class WeaponInfo : public Object,
                   public IGameGood,
                   public IGoodObject,
                   public IGameIap,
                   public IWeaponProperty,
                   public IWeaponPropertyMax,
                   public WeaponBattleValues,
                   public WeaponStoreValues {
public:
    /// Empty for a weapon made from bare stats. WeaponTables.h and WeaponStats.h explain the values taken from it.
    Ref<WeaponData> weaponData;
    int weaponID = 0;
    /// The text key, and the name of its models and pictures.
    std::string name;
    WeaponType type{};
    OwnState owenState = OwnState::NoOwend;

    // In the store
    GoodType goodType = GoodType::Free;
    bool isDicount = false;
    /// A price factor that replaces the discount, unless it is 1.
    float Special_discount = 1;
    bool showTimeLine = false;
    HolidayType holiday{};

    // In battle, beside the inherited battle values
    /// Arrows a shot, at least 1.
    int arrowCountOnce = 0;

    // In the hands of bots
    int level = 0;

    // Parts
    int levelBreak = 0;
    int breakChapter = 0;
    float breakCost = 0;
    /// Each part at its current level.
    OrderedMap<WeaponPartName, Ref<WeaponPartInfo>> partInfo;
    Ref<WeaponPartInfo> currentShowWeaponPart;
    /// An upgrade was asked for; passes the part as it still is.
    Chain<Ref<WeaponPartInfo>> onUpdatePart;

    /// The template of the battle model, and the showcase's template and model.
    Ref<Entity> prefab;
    Ref<Entity> uiPrefab;
    Weak<Entity> uiModel;

    /// Has no parts until one of the Init operations gives it some.
    explicit WeaponInfo(const Ref<WeaponData>& data);
    /// A weapon without parts or prices, for defenders and skills.
    WeaponInfo(float damage, float reloadTime, float shotInterval, int maxArrow, int weaponId, std::string name,
               WeaponType type, float stability);

    /// `playerData` is empty for a weapon that the player does not own, whose parts are then at level 1.
    void InitPlayerData(const Ref<PlayerWeaponData>& playerData, const List<Ref<PlayerWeaponPartData>>& partData);
    void InitTempPartData() { InitPlayerData(nullptr, {}); }
    /// Gives a bot's weapon its four main parts, generated at that level.
    void InitPartData(int level);
    /// These make a new record; empty when there is no such level.
    Ref<WeaponPartInfo> GetPartInfo(WeaponPartName part, int level);
    Ref<WeaponPartInfo> GetNextLevelPart(WeaponPartName part);
    /// Makes that level the part's current one, and the part the one on show.
    void SetPart(const Ref<WeaponPartInfo>& part);
    /// Takes every part as far as it goes, up to that level. Stores and announces nothing.
    void RaiseParts(int highestLevel);

    /// The stats with the parts' bonuses.
    float GetWeaponProperty(WeaponPropertyType property) const;
    float GetDamage() const { return GetWeaponProperty(WeaponPropertyType::Damage); }
    float GetUiRange() const { return GetWeaponProperty(WeaponPropertyType::Range); }
    float GetStability() const { return GetWeaponProperty(WeaponPropertyType::Stability); }
    float GetReloadTime() const { return GetWeaponProperty(WeaponPropertyType::ReloadTime); }
    float GetFullBowTime() const { return GetWeaponProperty(WeaponPropertyType::FullBowTime); }
    float GetUiArrowSpeed() const { return GetWeaponProperty(WeaponPropertyType::ArrowSpeed); }
    float GetShotInterval() const { return GetWeaponProperty(WeaponPropertyType::ShotInterval); }
    float GetUiAmplifierStability() const;
    /// A weapon try-out gives every weapon the largest quiver of the one on show.
    int GetMaxArrow() const;

    /// The sum of the parts' levels.
    int GetWeaponLevel() const;
    /// How many normal levels the parts have gained.
    float GetPartInfoNormallevelAdd() const;
    /// The share of all break levels that is reached; 1 when there are none.
    float GetPartInfoBreaklevelProgress() const;
    bool WeaponIsMaxLevel() const;
    bool IsSpanChapterWeapon() const { return Contains(showchapter, "-"); }
    bool IsOwned() const { return owenState == OwnState::Owend; }

    std::string Name() const override { return name; }
    bool ContainPurchase(PurchaseType currency) const;
    /// Lasts until `RefreshWeaponDiscount` takes up the day's offer again.
    void SetTemporaryDiscount(float value);
    void RefreshWeaponDiscount();
    /// Every discounted price is rounded this way: a single-precision product, halves to even.
    static int64_t ScalePrice(int64_t price, float factor);
    bool BuyGood(PurchaseType currency, int64_t count) override;
    /// Buys at `discount` times the price, a factor that stays with the record.
    bool BuyWeapon(PurchaseType currency, int64_t count, float discount);
    /// The store sells weapons only inside gift packs, so this does nothing.
    void BuyIap(int, std::string, Completion<std::string>, Completion<std::string>) override {}
    void BuyCallBack(bool isSuccess) override;
    /// Grants the weapon, and tells the tasks and the open store.
    void GetWeapon();
    void GetObjDirect(int64_t count) override { GetWeapon(); }
    int64_t GetObjDirectR(int64_t count) override;
    /// Grants the weapon and tells nobody.
    void GetObjDirect();

    /// Buys the next level of a part.
    void UpdatePart(WeaponPartName part, PurchaseType currency);
    /// The gold price of this weapon's next level of the part on show.
    int64_t UpdatePartPrice() const;

    /// Puts a new battle model into the role's hands. The callback gets nothing when the model is missing.
    void LoadWeapon(const Ref<IRole>& role, Completion<Ref<Weapon>> callBack = {});

    float GetDrawSpeed() const;
    /// Seconds from the start of a draw until it is full, and until it is long enough to shoot.
    float GetDrawFullTime() const { return (drawMaxLength - drawLength_D0) / GetDrawSpeed(); }
    float CancelTime() const { return (drawMaxLength - drawLength_D0) * drawLengthPercent / GetDrawSpeed(); }
    /// The draw `time` seconds after it began.
    ArrowDraw GetArrowWeight(float time) const;
    float GetMaxWeight() const { return WeightAt(1); }

    /// The factor on the speed of time while the weapon is drawn.
    float GetBullteTime() const;
    void SetBulletTimeBuff(BuffID buff, float value) { bulletTimerBuff.Set(buff, value); }
    void RemoveBulletTimeBuff(BuffID buff) { bulletTimerBuff.Remove(buff); }

private:
    void ReadPrices(const WeaponData& data);
    void ReadStoreValues(const WeaponData& data);
    void ReadBattleValues(const WeaponData& data);
    void RestorePart(const PlayerWeaponPartData& row);
    void AddFirstLevelParts();
    void GenerateParts(WeaponPartName last, int level);
    Ref<WeaponPartInfo> MakePart(const Ref<WeaponPartData>& data);
    void StoreOwnership() const;
    float WeightAt(float drawnShare) const;

    OrderedMap<BuffID, float> bulletTimerBuff;
};

}  // namespace game
