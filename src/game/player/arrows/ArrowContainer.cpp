/*
 * Keeps a weapon's arrows in a pool and moves them between the ready stacks, the weapon's hand and
 * the pool. Reload fills the stack up to Capacity through MakeArrow, GetNewArrow takes one shot's
 * worth off the end, and the Return methods give arrows back to the pool. The pair of crossbows
 * splits the same capacity over two stacks, and StackInUse picks the one that a shot draws from.
 */
#include "game/player/arrows/ArrowContainer.h"

#include "game/core/Layer.h"
#include "game/core/util/Entities.h"
#include "game/player/Role.h"
#include "game/player/weapons/HandCrossbow.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

// Members are initialised in the order of their declaration, so maxCount is ready for ownerArrow,
// and arrInfo for arrowPool. The weapon must already have its role and its info.
ArrowContainer::ArrowContainer(const Ref<Weapon>& weapon, List<Weak<Entity>> points)
    : weapon(weapon),
      maxCount(weapon->role->WeaponFigures()->GetMaxArrow()),
      ownerArrow(maxCount),
      arrowPoint(std::move(points)),
      arrInfo(weapon->info->partInfo[WeaponPartName::Arrow]),
      arrowPool(arrInfo->prefab->Get<ArrowBase>()) {}

int ArrowContainer::Capacity() const { return maxCount * weapon->ArrowCountOnece(); }

// Counts shots, not arrows: with 3 arrows a shot, 6 ready arrows and a loaded weapon give 6 / 3 +
// 1 = 3.
int ArrowContainer::arrowCount() const {
    return arrowList.Count() / weapon->ArrowCountOnece() + (weapon->LoadedArrow() ? 1 : 0);
}

int ArrowContainer::GetArrowAfterFire(bool isReload) {
    ownerArrow = isReload ? maxCount : Max(ownerArrow - 1, 0);
    return ownerArrow;
}

Ref<ArrowBase> ArrowContainer::MakeArrow(int pointIndex) {
    // An index past the end falls on the last point. AddArrow relies on this when it passes the
    // number of points itself.
    const Ref<ArrowBase> arrow = arrowPool.GetObject(arrowPoint[Min(pointIndex, arrowPoint.Count() - 1)]);
    arrow->Init(arrInfo, this, weapon);
    arrow->owner = weapon->role;
    arrow->ToShot();
    arrow->entity->SetLocalScale(Vec3(1));
    arrow->entity->SetLayerRecursively(Layer::kPlayer);
    arrow->entity->SetActive(true);
    return arrow;
}

void ArrowContainer::Reload(bool clear, bool clearTakeArrow) {
    if (weapon->role->isTaskResult) return;
    // Without `clear` the ready arrows stay, and the loop below only tops them up, each new arrow
    // taking the point of its index.
    if (clear) ReturnStack(arrowList);
    if (clearTakeArrow) ReturnCurrentArrow();
    ownerArrow = maxCount;
    while (arrowList.Count() < Capacity()) arrowList.Add(MakeArrow(arrowList.Count()));
}

ArrowContainer::Arrows ArrowContainer::GetNewArrow(const Ref<Entity>& handPoint) {
    Arrows taken(static_cast<size_t>(weapon->ArrowCountOnece()));
    Arrows& stack = StackInUse();
    for (Weak<ArrowBase>& slot : taken) {
        if (stack.IsEmpty()) break;
        // Taken from the end, so the arrows left keep the points of their indices and a later
        // Reload fills just the gap.
        slot = stack.TakeAt(stack.Count() - 1);
        if (handPoint) slot->PlaceAt(handPoint);
    }
    return taken;
}

ArrowContainer::Arrows ArrowContainer::AddArrow(int count) {
    Arrows extra;
    while (extra.Count() < count) extra.Add(MakeArrow(arrowPoint.Count()));
    return extra;
}

void ArrowContainer::ReturnArrow(const Ref<IArrow>& arrow) {
    if (const auto real = arrow.As<ArrowBase>()) real->ReturnArrow(arrowPool);
}

void ArrowContainer::ReturnCurrentArrow() {
    for (Weak<ArrowBase>& slot : weapon->currentArrow) ReturnArrow(std::exchange(slot, nullptr));
}

void ArrowContainer::ReturnStack(Arrows& stack) {
    // The stack is emptied before the first arrow goes back, so it never lists an arrow that is
    // already in the pool.
    for (const Weak<ArrowBase>& arrow : std::exchange(stack, {})) ReturnArrow(arrow);
}

void ArrowContainer::ReturnAllArrow() {
    ReturnStack(arrowList);
    ReturnStack(arrowMirrorList);
}

void ArrowContainer::RemoveAllArrow() {
    arrowList.Clear();
    arrowMirrorList.Clear();
    // The slots are emptied but their number stays, as code that walks currentArrow counts on one
    // slot for each arrow of a shot.
    if (weapon) weapon->currentArrow.assign(weapon->currentArrow.size(), nullptr);
    arrowPool.ClearObject(true);
}

// Both flags are ignored: the ready bolts stay and the loaded one goes back. With a capacity of 5
// and 4 points, the main bow gets 5 / 2 = 2 bolts at points 0 and 1, and the mirror the other 3 at
// points 2, 3 and again 3.
void HCArrowContainer::Reload(bool, bool) {
    ownerArrow = maxCount;
    ReturnCurrentArrow();
    const int pointsPerBow = arrowPoint.Count() / 2;
    while (arrowList.Count() < Capacity() / 2) arrowList.Add(MakeArrow(Min(arrowList.Count(), pointsPerBow - 1)));
    while (GetCurrentArrowCount() < Capacity()) arrowMirrorList.Add(MakeArrow(pointsPerBow + arrowMirrorList.Count()));
}

ArrowContainer::Arrows& HCArrowContainer::StackInUse() {
    const bool isMainsTurn = weapon.As<HandCrossbow>()->currentIndex == 0;
    // The odd bolt of an odd number lies on the mirror bow, and must not be lost.
    return isMainsTurn && !arrowList.IsEmpty() ? arrowList : arrowMirrorList;
}

}  // namespace game
