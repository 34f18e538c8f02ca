#pragma once

#include <optional>
#include <string>

#include "apps/drive/Driver.h"
#include "engine/video/VideoFile.h"

namespace game {
class AIBase;
class Role;
class SkillBehavior;
class SkillButton;
class UIHud;
}  // namespace game

namespace previews {

/// The size and pace of every preview clip.
inline constexpr int kWidth = 480;
inline constexpr int kHeight = 270;
inline constexpr int kFramesPerSecond = 30;
inline constexpr float kClipSeconds = 4;

/// Plays one skill in the first mission's fight, as a player would use it, and films it from the player's eyes
/// without the HUD, the world a little closer than the player sees it. The clip's last moments fade into its first, so
/// that it loops without a jump.
class Director {
public:
    explicit Director(drive::Driver& driver);

    /// Equips the card at a level that shows what it does, and starts the fight with the weapon that it needs.
    void Prepare(int skillID);
    /// Uses the skill while filming, and writes the clip.
    void Film(const std::string& file);

private:
    /// One frame of the game, which is filmed while a clip is being written.
    void Step();
    engine::Bitmap Capture() const;
    void Keep(engine::Bitmap picture);
    void Steps(float seconds);
    bool StepUntil(const std::function<bool()>& condition, float limitSeconds);
    bool IsOver() const;

    engine::Ref<game::AIBase> Target() const;
    /// Turns the view to a point over a few frames.
    void TurnTo(engine::Vec3 point, int frames = 6);
    void Press();
    void Shoot(const engine::Ref<game::AIBase>& enemy);
    void ShootUntilTheEnd();
    /// Points the throw so that its path lands as near the point as it can, without filming.
    void AimThrowAt(engine::Vec3 point);
    void Throw();
    void Sword();

    drive::Driver& driver_;
    engine::Ref<game::SkillBehavior> skill_;
    engine::Ref<game::UIHud> hud_;
    engine::Ref<game::SkillButton> button_;
    engine::Ref<game::Role> role_;
    std::optional<engine::VideoWriter> writer_;
    /// The first pictures, which go at the end, under the last.
    std::vector<engine::Bitmap> opening_;
    int filmed_ = 0;
};

}  // namespace previews
