#pragma once

#include "engine/scene/Forward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/data/enums/IconEnums.h"

namespace game {

class AIBase;
class AITransform;
enum class GrenadeName : int;

/// The mark over a character, or on the edge of the screen towards it. It keeps every kind it has been given, and shows
/// the most urgent.
class NpcIcon : public Component {
public:
    Weak<Image> image;
    Weak<Label> keyText;
    Weak<Entity> WarningObj, DoubtObj, HrenadeObj, UseHandcrossObj, GVEObj, eagleObj;
    /// Over anybody in view, a friend, a key target and the target of a star objective.
    Weak<Entity> ViewObj, ProtectObj, TargetObj, TargetObj_Huang;
    /// The countdown to a throw or shot, and the badges of what is coming.
    Weak<Image> Jindutiao;
    Weak<Entity> ShouLei, RPG, Tank, Shotgun;
    Curve animationCurve;
    Color translate{1, 1, 1, 1};
    /// In screen pixels.
    float edgePadding = 40;

    /// Starts afresh, at `offset` from the head.
    void Show(const Ref<AITransform>& view, Vec3 offset, bool showTarget);
    void RefreshShow(bool showTarget) { flags.showTarget |= showTarget; }
    void SetNPCType(NPCIconType type);
    void SetNPCHrenade(GrenadeName grenade, float timer);
    void BackNormal();

    void Describe(Fields& fields) override;

private:
    struct Flags {
        bool warning = false, doubt = false, inView = false, hrenade = false;
        bool useHandcross = false, isGveSkill = false, eagle = false, showTarget = false;
    };

    void LateUpdate() override { SetPos(); }
    void SetPos();
    /// A camera that looks down shortens the height over the head, and the marks would sit on the head that the
    /// player must hit: they stay above its top as the screen shows it.
    void KeepOffTheHead(const Ref<Camera>& camera);
    /// At the edge of the screen, towards a head whose middle is off it, the marks stay on the screen and off the part
    /// of the head that shows: over it where there is room, else beside it, else under it.
    void KeepOffTheHeadAtTheEdge(const Ref<Camera>& camera);
    /// The head's box as the screen shows it, in pixels; none without a box, or with a corner behind the camera.
    std::optional<Rect> HeadOnScreen(const Camera& camera) const;
    /// What the marks cover, in pixels from the icon's point; none while nothing shows.
    std::optional<Rect> MarksAround() const;
    void SwitchShowState(bool withAnim);
    void ShowInView(const AIBase& actor, bool withAnim);
    void ShowText(const AIBase& actor);
    void PopIn(const Ref<Entity>& mark, Vec3 scale, float seconds) const;
    void ConfigureGrenadeIcon(GrenadeName grenade);

    Weak<AITransform> ai;
    Vec3 offect{0};
    Flags flags;
    Tween JindutiaoTweener;
};

}  // namespace game
