#pragma once

#include "game/guide/GuideNodeUIClick.h"

namespace game {

enum class ModeType : int;

// Steps that point at a button and, on the tap, do what the button stands for themselves, so that they work while the
// button takes no clicks of its own.

/// Buys the shown weapon: the button acts as it always does, and the starting bow is then equipped.
class GUideNodeBuy : public GuideNodeUIClick {
public:
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;
};

/// Opens the store's page of one weapon, at once in the menus or once the battle has been left.
class GuideNodeNewbieBuyWeapon : public GuideNodeUIClick {
public:
    int ID = 0;
    bool isoutgame = false;

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;

private:
    void OpenWeaponShop();
};

/// Leads to the level selection.
class GuideNodeNewBieGoSelectUI : public GuideNodeUIClick {
public:
    bool isoutgame = false;

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;

private:
    void OpenSelectUI();
};

/// From a won mission straight into the next one, without the menu between.
class GuideNodeNewbieNextLevel : public GuideNodeUIClick {
public:
    int nextLevel = 0;

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;

private:
    Routine WaitEnterBattle();
};

/// Leaves the battle for the store.
class GuideNodeNewbieOpenShop : public GuideNodeUIClick {
public:
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;
};

/// Opens the level selection on one play mode.
class GuideNodeNewbieSelectChapter : public GuideNodeUIClick {
public:
    ModeType Type{};

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;
};

/// Sends a new player into the first of the opening missions that is not yet won, with the starting weapon.
class GuideNodeNewbieStartBtn : public GuideNodeUIClick {
public:
    int weaponID = 110101;
    const List<int> levelIDs{100101, 100102, 100103, 100104};
    int nextLevel = 100101;

    void ReadEntry(const Json& entry) override;
    void CheckCondition() override;
    void ClickUIButton(const Ref<PointerEvent>& data) override;
    /// 0 once all of them are won.
    int GetNextLevel() const;
    /// For whoever has played past the opening missions: the tutorial is over.
    void CompleteStaleGuide();
};

}  // namespace game
