/*
 * Plays a skill in a real fight through the game's own buttons and turns the frames into a looping
 * clip. Prepare has to come first: it sets the skill, role, HUD and button that the other methods
 * use. Film then runs the game through Step, which records a picture while the writer is open, so
 * the same aiming and shooting helpers work before and during filming. The count of filmed
 * pictures ends the clip, whatever the fight is doing. Neither that count nor the opening pictures
 * are reset, so each clip needs a Director of its own.
 */
#include "apps/previews/Director.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Overlay.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/data/tables/SkillTables.h"
#include "game/data/tables/StartingIds.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/throwing/Throwing.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"

namespace previews {

using namespace engine;
using namespace game;

namespace {

/// High enough that the card shows its grown effect.
constexpr int kCardLevel = 10;
constexpr int kBow = 130101, kCrossbow = 420101, kDarts = 320101;
// 4 s at 30 frames make 120 written pictures. Film takes 129, because the first 9 are held back
// for the fade.
constexpr int kClipFrames = static_cast<int>(kClipSeconds * kFramesPerSecond);
/// Before the skill is used. The first of these frames go under the clip's end, which so comes back to its start.
constexpr float kLeadSeconds = 0.6f;
constexpr float kSwordChargeSeconds = 1.5f;
/// Of the way to the nearest enemy, where a turret or the falcon is thrown.
constexpr float kSummonShare = 0.45f;
/// Of the encoder, from 1 (best) to 31: small clips that still read well.
constexpr int kQuality = 7;
/// The pictures over which the end fades into the start.
constexpr int kFadeFrames = 9;
/// Of the world camera's view: the enemies in the middle stand out, the weapon in hand stays as it is.
constexpr float kZoom = 0.72f;

int WeaponFor(WeaponType type) {
    switch (type) {
        case WeaponType::HandArch: return kCrossbow;
        case WeaponType::Hidden: return kDarts;
        default: return kBow;
    }
}

List<Ref<AIBase>> LivingEnemies() {
    return BattleCtrl<BattleAICtrl>()->GetNowNodeAIList(
        [](const Ref<AIBase>& ai) { return ai->AiInfo->aiType == AIType::Enemy && ai->CanAct(); });
}

Ref<Entity> AimPoint(const Ref<AIBase>& enemy) {
    return enemy->aiView->HeadPoint ? enemy->aiView->HeadPoint.Lock() : enemy->aiView->ChestPoint.Lock();
}

}  // namespace

Director::Director(drive::Driver& driver) : driver_(driver) {}

void Director::Prepare(int skillID) {
    SkillManager& cards = SkillManager::Instance();
    skill_ = cards.allSkillBehaviors[skillID];
    // Adds just the missing levels: a card at level 3 is given 7.
    cards.AddSkillByGm(skillID, kCardLevel - skill_->GetLevel());
    cards.EquipSkill(skillID, 1);
    WeaponSystem::Instance().currentWeapon = WeaponSystem::Instance().GetWeapon(WeaponFor(skill_->config->type));

    UIController& windows = UIController::Instance();
    game::Battle<BattlePVEController>()->GuidUIEnterBattle(starting::kMission);
    // Waits for loading to begin before waiting for it to end, since right after the call the flag
    // may not be set yet.
    if (!driver_.WaitUntil([&] { return windows.isLoading; }, 5) ||
        !driver_.WaitUntil([&] { return !windows.isLoading && windows.IsOpen(WinName::StageTaskPageUI); }, 30)) {
        throw Error("the first mission's briefing did not open");
    }
    driver_.Wait(0.5f);
    driver_.Tap("StartButton");
    if (!driver_.WaitUntil([] { return BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, 10)) {
        throw Error("the fight did not start");
    }
    driver_.Wait(0.5f);
    role_ = Role::Current();
    hud_ = windows.ViewOf<UIHud>(WinName::HudUI);
    button_ = hud_->skillButtons.First().Lock();
    // Press clicks this button, so another skill on it would be filmed under the wrong number.
    if (button_->skillBehavior.Lock() != skill_)
        throw Error(fmt::format("skill {} is not on the first button", skillID));
    // The clip shows the world alone: the HUD works on, unseen.
    Overlay::SetSource([](Overlay&) {});
    // A turn over one frame takes no game time. It makes the view face an enemy before the first
    // picture.
    if (Target()) TurnTo(AimPoint(Target())->Position(), 1);
}

void Director::Film(const std::string& file) {
    const bool throws = skill_->config->isThrowingSkill;
    const bool sword = skill_->config->behavior == "SwordAura";
    // Throwing skills and the sword are pressed before the writer opens, so neither the press nor
    // the search for an aim is in the clip. The others are pressed on film, after the lead.
    if (throws) {
        Press();
        if (const Ref<AIBase> target = Target()) {
            // What is thrown to fight beside the player lands between the two, where it can be seen at work.
            const Vec3 feet = target->view()->Position();
            const bool summons = skill_->config->behavior == "TurretSkill" || skill_->config->behavior == "FalconAid";
            // A summon is aimed 0.45 of the way: with the enemy 20 away, at 9 from the player.
            AimThrowAt(summons ? Lerp(role_->entity->Position(), feet, kSummonShare) : feet);
        }
    } else if (sword) {
        Press();
    }
    writer_.emplace(file, kWidth, kHeight, kFramesPerSecond, kQuality);
    Steps(kLeadSeconds);
    if (throws) {
        Throw();
    } else if (sword) {
        Sword();
    } else {
        Press();
        ShootUntilTheEnd();
    }
    while (!IsOver()) Step();
    writer_->Finish();
    writer_.reset();
}

void Director::Step() {
    driver_.Step();
    // Once the clip is full the game still advances, but no more pictures are taken.
    if (!writer_ || IsOver()) return;
    Keep(Capture());
    ++filmed_;
}

// The narrower view lasts for the capture alone. It is put back before the next game frame, so
// aiming and the zoom of later pictures start from the unchanged value.
Bitmap Director::Capture() const {
    const Ref<Camera> world = role_->camera->environCamera->camera.Lock();
    const float fieldOfView = world->fieldOfView;
    world->fieldOfView = fieldOfView * kZoom;
    Bitmap picture = Display::Capture();
    world->fieldOfView = fieldOfView;
    return picture;
}

// Pictures 0 to 8 are held back, 9 to 119 are written as they are, and 120 to 128 are blended with
// 0 to 8. The clip then ends close to picture 8 and starts again at picture 9, which followed it
// in the game.
void Director::Keep(Bitmap picture) {
    if (filmed_ < kFadeFrames) return opening_.push_back(std::move(picture));
    const int fading = filmed_ - kClipFrames;
    if (fading >= 0) {
        const Bitmap& first = opening_[fading];
        // Rises from 25 to 230 of 256 over the nine pictures. Both weights add up to 256, so the
        // shifted sum fits a byte.
        const int weight = 256 * (fading + 1) / (kFadeFrames + 1);
        for (size_t index = 0; index < picture.pixels.size(); ++index) {
            picture.pixels[index] =
                static_cast<uint8_t>((picture.pixels[index] * (256 - weight) + first.pixels[index] * weight) >> 8);
        }
    }
    writer_->Write(picture);
}

void Director::Steps(float seconds) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !IsOver(); ++frame) Step();
}

// A condition that already holds costs no frame. The end of the clip does not stop the wait, so
// callers check IsOver themselves.
bool Director::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (int frame = 0; frame < limitSeconds * kFramesPerSecond && !condition(); ++frame) Step();
    return condition();
}

// Without a writer nothing is ever over, so the loops also work before filming.
bool Director::IsOver() const { return writer_ && filmed_ >= kClipFrames + kFadeFrames; }

// Returns null when no enemy is left that can act; callers must check.
Ref<AIBase> Director::Target() const {
    const List<Ref<AIBase>> enemies = LivingEnemies();
    if (enemies.IsEmpty()) return nullptr;
    const Vec3 eyes = role_->headPoint->Position();
    Ref<AIBase> nearest = enemies.First();
    for (const Ref<AIBase>& enemy : enemies) {
        if (Distance(enemy->view()->Position(), eyes) < Distance(nearest->view()->Position(), eyes)) nearest = enemy;
    }
    return nearest;
}

void Director::TurnTo(Vec3 point, int frames) {
    const Vec3 eyes = role_->headPoint->Position();
    const Vec3 from = role_->headPoint->Forward();
    const Vec3 to = Normalized(point - eyes);
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec3 direction = Normalized(Lerp(from, to, frame / static_cast<float>(frames)));
        role_->SetPosDir(role_->entity->LocalPosition(), ToEuler(LookRotation(direction)));
        // The last direction is set without a step and shows in the caller's next frame. Six
        // frames thus take five steps, and one takes none.
        if (frame < frames) Step();
    }
}

void Director::Press() {
    button_->button->onClick();
    Step();
}

void Director::Shoot(const Ref<AIBase>& enemy) {
    const Ref<Weapon> weapon = role_->weapon;
    const List<BuffID> busy = {BuffID::Draw, BuffID::Shot, BuffID::EquipArrow, BuffID::Reload};
    const auto ready = [&] {
        return !busy.Any([&](BuffID id) { return role_->ContainBuff(id); }) && weapon->LoadedArrow();
    };
    // Gives up after 3 s if the weapon is still busy or has no arrow.
    if (!StepUntil(ready, 3) || IsOver()) return;
    TurnTo(AimPoint(enemy)->Position());
    weapon->FireDown();
    // Held 0.1 s past the full draw time, so that the release does not come short of it.
    const float draw = weapon->info->GetDrawFullTime() + 0.1f;
    for (float held = 0; held < draw && !IsOver(); held += 1.0f / kFramesPerSecond) {
        Step();
        // Follows a moving enemy. If it dies during the draw, the view stays where it was and the
        // shot is finished.
        if (!enemy->isDead) TurnTo(AimPoint(enemy)->Position(), 1);
        weapon->FireContinue(held + 1.0f / kFramesPerSecond);
    }
    // Also reached when the clip ends during the draw, so each FireDown gets its FireUp.
    weapon->FireUp();
}

void Director::ShootUntilTheEnd() {
    while (!IsOver()) {
        const Ref<AIBase> target = Target();
        // With no enemy left, Film's last loop fills the rest of the clip.
        if (!target) return;
        Shoot(target);
        Step();
    }
}

// Tries 37 heights from 6 below the point to 12 above it, and keeps the one whose aimed point is
// nearest. The throw must have been pressed already. If no try yields an aimed point, the view
// goes to the point itself.
void Director::AimThrowAt(Vec3 point) {
    float best = kInfinity, bestLift = 0;
    for (float lift = -6; lift <= 12; lift += 0.5f) {
        TurnTo(point + Vec3(0, lift, 0), 1);
        // The driver is stepped directly, so that AimedPoint can follow the new view without a
        // picture being filmed.
        driver_.Step();
        const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
        if (aimed && Distance(*aimed, point) < best) {
            best = Distance(*aimed, point);
            bestLift = lift;
        }
    }
    TurnTo(point + Vec3(0, bestLift, 0), 1);
    driver_.Step();
}

void Director::Throw() {
    hud_->grenadeBtn->onClick();
    Steps(1);
    // Then the bow, at what is left.
    ShootUntilTheEnd();
}

void Director::Sword() {
    if (const Ref<AIBase> target = Target()) TurnTo(AimPoint(target)->Position());
    hud_->swordAuraBtn->onPointDown();
    Steps(kSwordChargeSeconds);
    // The target is chosen again, as the first may have moved or died during the charge. The
    // button is released even if none is left.
    if (const Ref<AIBase> target = Target()) TurnTo(AimPoint(target)->Position(), 3);
    hud_->swordAuraBtn->onPointUp();
}

}  // namespace previews
