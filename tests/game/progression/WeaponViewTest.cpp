#include "engine/render/Camera.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/Weapon3DBase.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Game.h"

namespace game {
namespace {

class WeaponView : public support::GameTest {
protected:
    static constexpr int kFirstBow = 130101;
    static constexpr int kShiftedBow = 140112;
    static constexpr int kFirstDarts = 320101;

    static Weapon3DShow& View() { return *UIController::commpont()->weapon3DShow; }
    static UI3DManager& Showcase() { return UI3DManager::Instance(); }

    /// Shows the weapon in that slot, standing still. Its models arrive in later frames.
    static Ref<Weapon3DBase> ShowIn(int weaponID, Weapon3DShowType slot) {
        View().parent->Get<RotateSelf>()->isSelfRote = false;
        View().Show(WeaponSystem::Instance().GetWeapon(weaponID), slot);
        // A weapon that is not built in comes once its download has.
        support::RunUntil(
            [weaponID] { return Showcase().currWeapon3D && Showcase().currWeapon3D->weaponInfo->weaponID == weaponID; },
            20);
        return Showcase().currWeapon3D;
    }
    static float Fov(const Weak<WeaponRotateAndPosition>& slot) { return slot->weaponCamera->fieldOfView; }
};

TEST_F(WeaponView, EachFamilyTakesItsPlaceAndWidthOfViewInEitherSlot) {
    const Ref<Weapon3DBase> bow = ShowIn(kFirstBow, Weapon3DShowType::BuySuccess);
    ASSERT_TRUE(bow);
    EXPECT_EQ(bow->weaponParent->Name(), "130101");
    EXPECT_EQ(bow->weaponParent->Position(), View().buySuccessShowWeapon->CompositeArchTra->Position());
    // The first bow is drawn closer than the family's width says.
    EXPECT_EQ(Fov(View().buySuccessShowWeapon), 37);
    // The bow's own parts are shown, its arrow and quiver are not.
    support::RunSeconds(0.5f);
    EXPECT_FALSE(bow->partsRoot->Children().IsEmpty());
    EXPECT_FALSE(bow->partsRoot->Find("Quiver"));

    // The recommendation draws wider, and moves one bow aside.
    ShowIn(kShiftedBow, Weapon3DShowType::BuySuccess);
    const Vec3 bought = Showcase().currWeapon3D->weaponParent->LocalPosition();
    const Ref<Weapon3DBase> shifted = ShowIn(kShiftedBow, Weapon3DShowType::Recoomand);
    EXPECT_EQ(Fov(View().RecommandShowWeapon), 60);
    EXPECT_NE(shifted->weaponParent->LocalPosition(), bought);
    // A model is made once per weapon and shown again.
    EXPECT_EQ(Showcase().weapon3DList.GetOr(kShiftedBow), shifted);
    EXPECT_FALSE(bow->weaponParent->IsActiveSelf());
}

TEST_F(WeaponView, DartsStandFiveTimesTheirSize) {
    const Ref<Weapon3DBase> darts = ShowIn(kFirstDarts, Weapon3DShowType::BuySuccess);
    ASSERT_TRUE(darts);
    support::RunSeconds(0.5f);
    ASSERT_FALSE(darts->partsRoot->Children().IsEmpty());
    for (const Ref<Entity>& part : darts->partsRoot->Children()) EXPECT_EQ(part->LocalScale(), Vec3(5));
    EXPECT_EQ(Fov(View().buySuccessShowWeapon), View().buySuccessShowWeapon->hiddenFov);
}

TEST_F(WeaponView, ADragTurnsOneStepAgainstItsDirectionAndTheMountTurnsByItselfWhilePaused) {
    const Ref<RotateSelf> turner = View().parent->Get<RotateSelf>();
    ASSERT_TRUE(turner);
    struct Case {
        Vec2 dir;
        float turn;
    };
    for (const Case& c : {Case{{1, 0}, -View().dragSpeed}, Case{{-1, 0}, View().dragSpeed}}) {
        turner->isSelfRote = false;
        View().parent->SetLocalRotation(Quat());
        turner->PlayerRotate(c.dir, {0, 0}, View().dragSpeed);
        EXPECT_NEAR(View().parent->LocalEuler().y, std::fmod(c.turn + 360, 360), 1e-3);
    }

    ShowIn(kFirstBow, Weapon3DShowType::BuySuccess);
    turner->isSelfRote = true;
    View().parent->SetLocalRotation(Quat());
    Time::SetScale(0);
    support::RunSeconds(1);
    Time::SetScale(1);
    EXPECT_NEAR(View().parent->LocalEuler().y, 10, 0.5f);
}

}  // namespace
}  // namespace game
