#pragma once

#include <limits>

#include "engine/scene/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/fx/audio/AudioName.h"

namespace game {

class SkillBehavior;
class SkillButtonKind;
class UIBtnBase;
class UIHud;

/// One skill slot of the HUD: the card's icon, its lock, its selection, its running time and its cool-down. A press
/// uses, breaks or selects the skill; the skill keeps its own times, and the button follows its callbacks.
class SkillButton : public Component {
public:
    /// The crossbow's heat, on a heat card's button.
    void OnHeatChanged(float heat);
    Weak<Entity> lockObj;
    Weak<Image> icon, cdIcon;
    Weak<Label> cdText;
    bool isSelect = false;
    /// The slot that this button stands for.
    int index = 0;
    Weak<CanvasGroup> cdCG;
    Weak<Entity> selectObj;
    Weak<UIBtnBase> button;
    Weak<UIHud> uIHud;
    /// Empty while the slot holds no card.
    Weak<SkillBehavior> skillBehavior;
    bool isCding = false;
    /// Flashes for `cdShowTime` seconds once the cool-down is over.
    Weak<Entity> cdOk;
    float cdShowTime = 1;
    Weak<Image> bulletTimeCircle;
    Weak<Entity> overheatingFullObj;
    Weak<Image> overheatingCircle;
    Weak<Entity> overheatingSelect, cancelObj;
    Weak<Label> overText;
    /// The hint over the button until the first press.
    Weak<Entity> skillGuideMask;
    /// Cleared for a slot that this battle disables.
    bool isCanUse = true;
    /// The skill goes with the weapon in hand.
    bool isEquipable = true;

    /// Whether the hint has been shown or a skill button pressed.
    static constexpr std::string_view kSkillButtonPre = "SkillButtonPre";

    /// The click sound of each skill class that has one.
    static const OrderedMap<std::string, AudioName>& SkillClickSoundMap();
    static bool RegisterClickSound(std::string_view skillClass, AudioName sound);

    void SetInfo(const Ref<SkillBehavior>& skill, int slot);
    /// Back to ready for a HUD that opens again, and unbound until the next `SetInfo`.
    void RefreshUI();
    void RefreshUIItem();
    void SetSkillBtnUseState(bool canUse);
    void OpenSkillGuideMask(bool open);
    /// The bound skill's kind, as its table row names it; empty when unbound.
    std::string Kind() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { SetIconGrayMaterial(0); }

    void Subscribe(const Ref<SkillBehavior>& skill);
    void OnBtn();
    void PlayIdleEnd();
    void Select();
    void Deselect();
    void PlayClickSound() const;
    void SetIconGrayMaterial(float gray);
    /// The eagle-eye button shows beside the skills only where the battle allows it.
    void ShowEagleEye(bool show) const;

    void OnEnterCallback(const Ref<SkillBehavior>& skill);
    void OnDurationRunning(const Ref<SkillBehavior>& skill);
    void OnExitCallBack(const Ref<SkillBehavior>& skill);
    void OnCoolDownStart(const Ref<SkillBehavior>& skill);
    void OnCooling(const Ref<SkillBehavior>& skill);
    void OnCooldownEnd(const Ref<SkillBehavior>& skill);
    void ShowCooldown(float seconds);

    Tween timer;
    /// Between which odd twentieths of a second the cool-down's text was last built, and the text.
    double cooldownStep = std::numeric_limits<double>::quiet_NaN();
    std::string cooldownText;
    /// What the bound skill's kind adds; the common kind while unbound.
    Ref<SkillButtonKind> kind = NewCommonKind();

    static Ref<SkillButtonKind> NewCommonKind();
};

}  // namespace game
