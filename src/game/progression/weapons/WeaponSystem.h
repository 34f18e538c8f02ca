#pragma once

#include "game/progression/weapons/WeaponInfo.h"

namespace game {

struct Attribute;

/// The player's weapons: one record per row of the table, and which are on show and equipped.
class WeaponSystem : public Object {
public:
    using Weapons = List<Ref<WeaponInfo>>;
    using NamedGains = OrderedMap<std::string, float>;

    /// In table order.
    Weapons weaponList;
    Weapons specialWeaponList;
    Ref<WeaponInfo> currShowWeapon;
    /// The equipped weapon, or one lent for a battle.
    Ref<WeaponInfo> currentWeapon;
    Ref<WeaponInfo> currentEquipKnife;
    WeaponPartName recommondWeaponPartName = WeaponPartName::None;

    /// These two pass the previous choice and the new one.
    Chain<Ref<WeaponInfo>, Ref<WeaponInfo>> onSelectWeapon;
    Chain<Ref<WeaponPartInfo>, Ref<WeaponPartInfo>> onSelectWeaponPart;
    /// Not raised for knives.
    Chain<Ref<WeaponInfo>> onEquipWeapon;
    /// A part reached a level or, with the flag set, a timed upgrade has begun.
    Chain<Ref<WeaponInfo>, Ref<WeaponPartInfo>, bool> onUpdateWeaponPart;
    Chain<Ref<WeaponInfo>, Ref<WeaponPartInfo>> onUpdateWeapon3DPart;
    /// The wait for an upgrade has just ended.
    Chain<> refreshLevelUp;
    /// A weapon was bought while a store window was open.
    Chain<Ref<WeaponInfo>> onBuysuccess;

    /// The knife that every player owns.
    static constexpr int kDefaultKnife = 530107;

    /// The one that CultivateSystem holds.
    static WeaponSystem& Instance();

    // Look-ups, which give nothing when nothing matches
    Ref<WeaponInfo> GetWeapon(int id) const;
    /// Special weapons included.
    Weapons GetWeapon(WeaponType type) const;
    /// Special weapons left out.
    Weapons GetWeaponListByType(WeaponType type) const;
    /// Special weapons included, as the PVP lobby's store lists them.
    Weapons GetWeaponListByTypeWithoutisSpecialWeapon(WeaponType type) const { return GetWeapon(type); }
    /// The weapon of the highest chapter.
    Ref<WeaponInfo> GetLatestWeapon() const;
    Ref<WeaponInfo> GetLatestWeapon(WeaponType type) const;
    /// The owned weapon with the most damage. The first takes the earliest on a tie, the others prefer bows.
    Ref<WeaponInfo> GetStrongestWeaponOwned() const;
    Ref<WeaponInfo> GetOwnWeaponDamageMax() const;
    Ref<WeaponInfo> GetOwnWeaponDamageMax(WeaponType type) const;
    /// Tells the purchase statistics which it is.
    void RecordStrongestWeapon() const;
    /// The id of the owned weapon with the most part levels, and their sum.
    std::pair<int, int> GetMaxPart() const;
    /// A text key.
    static std::string GetWeaponTypeName(WeaponType type);
    static Ref<Attribute> GetAttibute(WeaponType type);
    static float GetKnifeTimeMax();
    float GetKnifeTime() const { return currentEquipKnife->reactionTime; }

    // Choosing
    void SelectWeapon(Ref<WeaponInfo> weapon);
    void SelectWeaponPart(WeaponPartName partName);
    /// Equips the weapon on show.
    void EquipWeapon();
    /// Selects the weapon first, unless it is a knife.
    void EquipWeapon(const Ref<WeaponInfo>& weaponInfo);
    /// Lends a weapon until `RestoreEquipWeapon`, and stores nothing.
    void TemporaryEquipWeapon(const Ref<WeaponInfo>& weaponInfo);
    void RestoreEquipWeapon();

    // Parts
    void UpdateWeaponPartCallBack(Ref<WeaponInfo> weapon, Ref<WeaponPartInfo> part, bool isTimeEnd);
    /// The next level of the shown weapon's shown part, if there is one.
    Ref<WeaponPartInfo> NextLevelOnShow() const;
    static void WeaponLevelToMax(const Ref<WeaponInfo>& weaponInfo);
    /// These concern the finished upgrades of the current weapon.
    bool CanCollectWeaponPart() const { return !CollectableParts().IsEmpty(); }
    Ref<WeaponPartInfo> GetWeaponPartInfoCanCollect() const;
    void CollectWeaponPart(WeaponPartName weaponPart) const;
    /// What the next level of a part of the weapon on show adds; empty when there is no such level.
    OrderedMap<WeaponPropertyType, float> GetNextLevelPartChangedValue(WeaponPartName part) const;
    /// The same by stat name, with zeros when there is no next level; by default for the current weapon's shown part.
    static NamedGains GetNextLevelPartChangedValue(const Ref<WeaponPartInfo>& part);
    NamedGains GetNextLevelPartChangedValue() const;

    // Stats of the weapon on show, with its parts; `max` receives the end of the stat's bar
    float GetWeaponPropertyValue(WeaponPropertyType type, float* max = nullptr) const;
    float GetWeaponPropertyBaseValue(WeaponPropertyType type) const;
    float GetDamage(float* max = nullptr) const { return GetWeaponPropertyValue(WeaponPropertyType::Damage, max); }
    float GetUiAmplifierStability(float* max = nullptr) const;

    // The largest maxima of any weapon
    float GetMaxDamage() const { return HighestMaximum(WeaponPropertyType::Damage); }
    float GetMaxRange() const { return HighestMaximum(WeaponPropertyType::Range); }
    float GetMaxStability() const { return HighestMaximum(WeaponPropertyType::Stability); }
    float GetMaxArrowSpeed() const { return HighestMaximum(WeaponPropertyType::ArrowSpeed); }
    float GetMaxPowerStorage() const { return HighestMaximum(WeaponPropertyType::MaxArrow); }
    static float GetMaxReloadTime() { return 6; }

    // Whether the player can pay, and how much is missing: for the weapon on show, the next level of its shown part,
    // and skipping the wait for that level
    bool JudgeBuyWeapon(PurchaseType type) const;
    int64_t NotEnoughNum(PurchaseType type) const;
    bool JudgeUpdateWeaponPart(PurchaseType type) const;
    int64_t NotEnoughPartNum(PurchaseType type) const;
    bool JudgeBuyUpdateRemoveTimer() const;
    int64_t NotEnoughBuyUpdateRemoveTimerMoney() const;

    // The day's offers (WeaponOffers.cpp)
    /// Draws the special offer, and an ordinary one per weapon type.
    void UpdateDiscountWeaponInfo();
    void RefreshAllWeaponDiscount() const;
    Ref<WeaponInfo> GetSpecialDiscountWeaponInfo() const;
    Ref<WeaponInfo> GetNormalDiscountWeaponInfo(WeaponType type) const;
    /// The share off that a stored offer gives the weapon.
    static std::optional<float> StoredDiscount(const WeaponInfo& weapon);
    /// The weapons of the running holiday on that page of the store.
    Weapons GetHaveHolidayWeapon(WeaponType type) const;

    // Help with the current mission's requirements (WeaponSuggestions.cpp). "Max" judges a weapon fully upgraded.
    static bool WeaponMeetMissionRequirements(const Ref<WeaponInfo>& info, bool needOwned);
    static bool WeaponMeetMissionRequirementsMax(const Ref<WeaponInfo>& info, bool needOwned);
    Ref<WeaponInfo> GetCurrentMissionRecommondWeapon() const;
    Ref<WeaponInfo> GetCurrentMissionRecommondWeaponMax() const;
    /// A weapon of the current chapter to look at in the store.
    Ref<WeaponInfo> GetRecommondWeaponContentNotOwn() const;
    void RefreshRecommondWeaponPartName();
    /// Of these parts of the weapon on show, the lowest that can still rise.
    WeaponPartName GetRecommondWeaponPartName(const List<WeaponPartName>& names) const;
    /// The best of these parts of the current weapon for raising the stats that fall short.
    WeaponPartName PartForShortfalls(const List<WeaponPartName>& parts, List<WeaponPropertyType> shortfalls) const;

private:
    void Construct() override;
    /// A save may name an equipped weapon that this content lacks: it gets the one that a new profile has.
    void MendEquipped() const;

    Weapons OwnedWeapons() const;
    List<Ref<WeaponPartInfo>> CollectableParts() const;
    float HighestMaximum(WeaponPropertyType type) const;

    /// Whether the later of two weapons of equal damage replaces the one held.
    using TieRule = bool (*)(const WeaponInfo& later, const WeaponInfo& held);
    static bool PreferBows(const WeaponInfo& later, const WeaponInfo& held);
    static Ref<WeaponInfo> Strongest(const Weapons& weapons, TieRule replacesOnTie = nullptr);
};

}  // namespace game
