#pragma once

#include "game/player/arrows/ArrowBase.h"

namespace game {

/// A weapon's arrows: it makes them, shows the ready ones at its points, hands them out and takes them back.
class ArrowContainer : public Object, public IArrowContainer {
public:
    using Arrows = List<Weak<ArrowBase>>;

    const Weak<Weapon> weapon;
    /// The shots of a full store, and those that the HUD shows as left.
    const int maxCount;
    int ownerArrow;

    /// Fills itself. Arrows beyond the points share the last.
    ArrowContainer(const Ref<Weapon>& weapon, List<Weak<Entity>> points);

    /// The shots that are left, the one in hand included.
    virtual int arrowCount() const;
    int GetCurrentArrowCount() const { return arrowList.Count() + arrowMirrorList.Count(); }
    /// Counts a shot off, or back up to full, for the HUD.
    int GetArrowAfterFire(bool isReload);

    /// Refills. `clear` first returns the ready arrows, and `clearTakeArrow` the one on the weapon.
    virtual void Reload(bool clear, bool clearTakeArrow);
    /// The arrows of one shot; a slot stays empty when they run out.
    Arrows GetNewArrow(const Ref<Entity>& handPoint = {});
    /// Extra arrows, which the ready ones do not pay for.
    Arrows AddArrow(int count);

    void ReturnArrow(const Ref<IArrow>& arrow) override;
    void ReturnCurrentArrow();
    /// Returns the ready ones.
    void ReturnAllArrow();
    void RemoveAllArrow() override;

protected:
    void Construct() override { Reload(false, true); }
    virtual Arrows& StackInUse() { return arrowList; }
    int Capacity() const;
    Ref<ArrowBase> MakeArrow(int pointIndex);

    List<Weak<Entity>> arrowPoint;
    /// The ready arrows; the next is last.
    Arrows arrowList;
    Arrows arrowMirrorList;

private:
    void ReturnStack(Arrows& stack);

    Ref<WeaponPartInfo> arrInfo;
    ObjectPool<ArrowBase> arrowPool;
};

/// The store of a pair of crossbows. The first half of its points are the main bow's, the rest the mirror's.
class HCArrowContainer : public ArrowContainer {
public:
    using ArrowContainer::ArrowContainer;

    /// Without the bolt that is loaded.
    int arrowCount() const override { return GetCurrentArrowCount(); }
    void Reload(bool clear, bool clearTakeArrow) override;

protected:
    Arrows& StackInUse() override;
};

}  // namespace game
