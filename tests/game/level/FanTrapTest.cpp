/*
 * Checks how a fan slows time as the player comes near, kills at close range and is stopped by an
 * arrow. Most tests place a fan at a chosen distance from a standing player, run frames so that it
 * measures, and then read its flags, the time scale and the player's state. The slow motion is
 * held through the static currentBulletTimeFan, so one fan's state affects the others. The last
 * two tests play the mission itself to its result.
 */
#include "engine/scene/Assets.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Events.h"
#include "game/level/props/FanTrap.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Battle.h"
#include "support/Content.h"

namespace game {
namespace {

using namespace support;

/// The walk past a fan, and fans placed near the player by hand before it begins.
class Fans : public BattleTest {
protected:
    static constexpr int kWalk = 100171;

    void SetUp() override {
        BattleTest::SetUp();
        Enter(kWalk);
        StartFight();
    }

    static Ref<FanTrap> FindFan() {
        for (const Ref<Entity>& prop : BattleController::Instance().propsTransform->Children()) {
            // Takes the first prop that carries a FanTrap; the result is null if there is none.
            if (const Ref<FanTrap> fan = prop->Get<FanTrap>()) return fan;
        }
        return nullptr;
    }

    /// A fan of the walk's kind, `distance` beside the player, who stays put until the walk begins.
    Ref<FanTrap> FanAt(float distance, const std::function<void(FanTrap&)>& tune = {}) {
        const Ref<Entity> fan = Instantiate(Assets::Load<Entity>("Props/FanTrap"));
        // The tuning comes before PlaceAt, which runs the frames, so the fan measures with the
        // tuned values from the start.
        if (tune) tune(*fan->Get<FanTrap>());
        PlaceAt(fan->Get<FanTrap>(), distance);
        return fan->Get<FanTrap>();
    }

    /// Beside the player for the walk's fans, below for those that measure height.
    void PlaceAt(const Ref<FanTrap>& fan, float distance) {
        const bool height = fan->killDistanceMode == FanKillDistanceMode::VerticalY;
        fan->entity->SetPosition(role->entity->Position() - (height ? Vec3(0, distance, 0) : Vec3(distance, 0, 0)));
        RunFrames();
    }

    static void ShootInto(const Ref<FanTrap>& fan) {
        const Ref<Entity> arrow =
            Build("{SphereCollider: {radius: 0.1, isTrigger: true}, Rigidbody: {isKinematic: true}}");
        arrow->AddComponent<ArrowBase>();
        // The hit is delivered by calling the trigger handler directly, so it does not depend on
        // an arrow's flight or on physics.
        fan->OnTriggerEnter(arrow->Get<Collider>());
    }
};

TEST_F(Fans, MeasureTheirDistanceAsTheirModeSays) {
    // The offsets 3, 2 and 4 give each mode its own answer: height alone is 2, the ground distance
    // is the root of 9 + 16, which is 5, and all three give the root of 29.
    const Vec3 fan{0, 0, 0}, player{3, 2, 4};
    EXPECT_FLOAT_EQ(FanTrap::GetDistanceByMode(fan, player, FanKillDistanceMode::VerticalY), 2);
    EXPECT_FLOAT_EQ(FanTrap::GetDistanceByMode(fan, player, FanKillDistanceMode::HorizontalXZ), 5);
    EXPECT_FLOAT_EQ(FanTrap::GetDistanceByMode(fan, player, FanKillDistanceMode::Full3D), std::sqrt(29.f));
}

TEST_F(Fans, SlowTimeInTheirBandAndKillAtTheirDistance) {
    // A fan with the defaults measures heights, as for a fall towards it.
    const Ref<FanTrap> fan = FanAt(9, [](FanTrap& defaults) {
        defaults.killDistanceMode = FanKillDistanceMode::VerticalY;
        defaults.bulletTimeDistance = 8;
        defaults.endBulletTimeDistance = 4;
        defaults.bulletTime = 0.1f;
    });
    EXPECT_FALSE(fan->isInFanBulletTime);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Each limit belongs to its range: time slows at exactly 8, runs normally again at exactly 4,
    // and the fan kills at exactly 2 but not yet at 2.01.
    PlaceAt(fan, 8);
    EXPECT_TRUE(fan->isInFanBulletTime);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(role->ContainBuff(BuffID::FreezeTime));
    EXPECT_TRUE(FanTrap::useBulletTimeMoveSpeed);
    PlaceAt(fan, 4);
    EXPECT_FALSE(fan->isInFanBulletTime);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(role->ContainBuff(BuffID::FreezeTime));
    PlaceAt(fan, 2.01f);
    EXPECT_FALSE(role->isDead);
    PlaceAt(fan, 2);
    EXPECT_TRUE(role->isDead);
}

TEST_F(Fans, AnArrowStopsAFanUntilTheRestart) {
    int broken = 0;
    Events::Event_PropsBroken.Register({role.Get(), [&] { ++broken; }});
    const Ref<FanTrap> fan = FanAt(6);
    ASSERT_TRUE(fan->isInFanBulletTime);
    const Quat turned = fan->rotationRoot->LocalRotation();
    ShootInto(fan);
    EXPECT_TRUE(fan->isStopped);
    EXPECT_FALSE(fan->isInFanBulletTime);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(fan->showHideObj->IsActiveSelf());
    RunFrames(5);
    const Quat stopped = fan->rotationRoot->LocalRotation();
    // The blades have left the pose they had when the arrow struck; from here on they must hold
    // the new one.
    EXPECT_NE(stopped, turned);
    // One unit is well inside the killing distance, so only the stop keeps the player alive.
    PlaceAt(fan, 1);
    EXPECT_FALSE(role->isDead);
    EXPECT_EQ(fan->rotationRoot->LocalRotation(), stopped);
    // A fan that is already stopped does not report itself broken a second time.
    ShootInto(fan);
    EXPECT_EQ(broken, 1);

    Events::Event_OnRetryGame.Dispatch();
    EXPECT_FALSE(fan->isStopped);
    EXPECT_FALSE(fan->showHideObj->IsActiveSelf());
}

TEST_F(Fans, OnlyOneHoldsTheSlowMotionAndAnyArrowEndsIt) {
    const Ref<FanTrap> first = FanAt(6);
    const Ref<FanTrap> second = FanAt(6);
    EXPECT_TRUE(first->isInFanBulletTime);
    EXPECT_FALSE(second->isInFanBulletTime);
    EXPECT_EQ(FanTrap::currentBulletTimeFan.Get(), first.Get());
    // While the other holds it, the second neither slows time nor kills.
    PlaceAt(second, 1);
    EXPECT_FALSE(role->isDead);
    // The arrow strikes the fan that does not hold the slow motion, yet the other one has to let
    // go of it.
    ShootInto(second);
    EXPECT_FALSE(first->isInFanBulletTime);
    EXPECT_FALSE(FanTrap::currentBulletTimeFan.Get());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(Fans, ABrokenDrawEndsTheSlowMotionUntilThePlayerHasLeftTheBand) {
    const Ref<FanTrap> fan = FanAt(6);
    ASSERT_TRUE(fan->isInFanBulletTime);
    role->AddBuff(BuffID::DrawBreak);
    EXPECT_FALSE(fan->isInFanBulletTime);
    EXPECT_TRUE(fan->blockReEnterUntilLeaveBulletRange);
    // 5.5 is still inside the band, so the block holds. Only a measurement outside it, at 9, lifts
    // the block, and then 6 slows time again.
    PlaceAt(fan, 5.5f);
    EXPECT_FALSE(fan->isInFanBulletTime);
    PlaceAt(fan, 9);
    EXPECT_FALSE(fan->blockReEnterUntilLeaveBulletRange);
    PlaceAt(fan, 6);
    EXPECT_TRUE(fan->isInFanBulletTime);
}

TEST_F(Fans, AFanForOtherMissionsDoesNothing) {
    // The list names a mission other than kWalk, so this fan neither turns, slows time, stops nor
    // kills.
    const Ref<FanTrap> fan = FanAt(6, [](FanTrap& elsewhere) { elsewhere.validLevelIds = {100101}; });
    EXPECT_FALSE(fan->isInFanBulletTime);
    const Quat still = fan->rotationRoot->LocalRotation();
    RunFrames(3);
    EXPECT_EQ(fan->rotationRoot->LocalRotation(), still);
    ShootInto(fan);
    EXPECT_FALSE(fan->isStopped);
    PlaceAt(fan, 1);
    EXPECT_FALSE(role->isDead);
}

TEST_F(Fans, TheWalkKillsAPlayerWhoDoesNotShoot) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FanTrap::currentBulletTimeFan.Get()); }, 20));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    // The result stays empty until the battle ends; then false means lost and true means won.
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 120));
    EXPECT_FALSE(*result);
    EXPECT_TRUE(role->isDead);
}

TEST_F(Fans, TheWalkIsSurvivedByShootingTheFanOnTheWay) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FanTrap::currentBulletTimeFan.Get()); }, 20));
    const Ref<FanTrap> fan = FindFan();
    ASSERT_TRUE(fan);
    Shot("fan-trap");
    // Aims 2.1 above the fan's origin, since the origin itself is not the point to hit.
    AimAt(fan->entity->Position() + Vec3(0, 2.1f, 0));
    Shoot();
    ASSERT_TRUE(RunUntil([&] { return fan->isStopped; }, 10));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 60));
    EXPECT_TRUE(*result);
}

}  // namespace
}  // namespace game
