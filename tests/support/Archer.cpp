/*
 * Puts a role with a weapon into a scene and drives it frame by frame, aiming, drawing and loosing
 * as a player's input would. Arm comes first, since it sets the role and weapon that the aiming
 * and firing steps use. A shot is press, hold and release, with frames run in between so that the
 * game can react.
 */
#include "support/Archer.h"

#include "game/ai/actor/AIBase.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace support {

using namespace game;

void ArcherTest::Arm(int weaponID) {
    Assets::LoadScene("Scenes01");
    WeaponSystem::Instance().currentWeapon = WeaponSystem::Instance().GetWeapon(weaponID);
    role = Player::player->LoadRole(Entity::Create("Roles"));
    role->InitBirthProperty();
    role->SetPosDir({-4, 2.4f, 2}, {6, 5, 0});
    ASSERT_TRUE(RunUntil([this] { return role->IsArmed(); }, 2));
    weapon = role->weapon;
    weapon->RefreshArrow();
    // As the HUD would.
    Events::Event_PlayerShot.Register({weapon, [this] { weapon->ArrowContainer->GetArrowAfterFire(false); }});
    RunFrames(2);
}

Ref<AIBase> ArcherTest::SpawnEnemy() {
    const auto row = FromJson<Ref<AIItem>>(
        Json::Parse(R"({"ID": 1, "type": "NormalAttacker", "model": "Soldier", "createPoint": "-3_0_18"})"));
    // Counted before the enemy is added, so the first gets UID 1 and the second UID 2, though
    // their rows share ID 1.
    row->UID = enemies.Count() + 1;
    const Ref<AIBase> enemy = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
    enemies.Add(enemy);
    enemy->LoadView();
    RunUntil([&] { return enemy->HasCtrls(); }, 1);
    RunFrames(5);
    return enemy;
}

void ArcherTest::AimAt(Vec3 point) {
    role->SetPosDir(role->entity->LocalPosition(), ToEuler(LookRotation(point - role->headPoint->Position())));
    RunFrames();
}

// FireContinue is given the time held by the end of each frame: 0.05 seconds takes two frames,
// with about 0.033 and 0.067. The button is still down on return, so the caller has to call
// FireUp.
void ArcherTest::Hold(float seconds) {
    weapon->FireDown();
    for (float held = 0; held < seconds; held += kFrameSeconds) {
        RunFrames();
        weapon->FireContinue(held + kFrameSeconds);
    }
}

void ArcherTest::Shoot() {
    Hold(weapon->info->GetDrawFullTime() + 0.1f);
    weapon->FireUp();
}

bool ArcherTest::AwaitReady() {
    const auto isBusy = [this](BuffID id) { return role->ContainBuff(id); };
    const List<BuffID> phases = {BuffID::Draw, BuffID::Shot, BuffID::EquipArrow, BuffID::Reload};
    return RunUntil([&] { return !phases.Any(isBusy) && weapon->LoadedArrow() && role->canNextNode; }, 5);
}

}  // namespace support
