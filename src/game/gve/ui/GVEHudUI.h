#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class BreakableTipIconController;
class CrosshairBase;
class GVEDedenderIconController;
class GVEIndicatorController;
class GVEObstacle;
class GVEObstacleHPController;
class GVETarget;
class IRole;
class ISpecialState;
class NpcIconController;
class UIBtnBase;
class UIScrollBase;
enum class MagickaEnum : int;

/// What the defence HUD shows that needs no widgets.
namespace GVEHudRules {

/// The crystal's share of hit points as a whole percentage, cut down: 99.6 % shows 99.
std::string CrystalPercent(float hp, float maxHp);
/// The share of the goal that the fighters' souls fill, at most 1; a goal of 0 is already met.
float SoulShare(int total, int goal);
/// The names of the boss killers on the victory panel: the first, a line break and the second, then every further one
/// straight after.
std::string VictoryNames(const List<std::string>& names);
/// The name of a magicka badge, by which the HUD finds it again.
std::string BadgeName(MagickaEnum id);

}  // namespace GVEHudRules

/// One magicka's badge on the HUD: its icon on the ground of its kind, its number, and a glow while it counts nothing.
class MagickaCrystalItem : public Component {
public:
    Weak<Label> numText;
    Weak<Entity> effect;
    Weak<Image> magickabj, magickaIcom;

    void Describe(Fields& fields) override { FIELDS(numText, effect, magickabj, magickaIcom); }
    /// The badge's first appearance.
    void Init(MagickaEnum magickaID, const std::string& nums, bool isShow);
    void RefMagickaInfo(MagickaEnum magickaID, const std::string& nums, bool isShow);
};

/// The window through which the player fights a defence battle: the crystal's health and shield, the souls of all
/// fighters against the level's goal, the monsters left, the boss and wave banners, the magicka badges, a white flash,
/// the tip of a blocked arrow and the victory panel; the aim, the bow and its crosshair; and the layers of marks over
/// the scene. Its parts are the floating numbers, the rank boards and the skill and knife buttons.
class GVEHudUI : public UIViewBase {
public:
    static constexpr float kBannerSeconds = 3;
    static constexpr float kTipHoldSeconds = 0.5f, kTipFadeSeconds = 0.5f;
    /// With this many monsters left or fewer, every living monster shows its bar.
    static constexpr int kFewMonsters = 5;

    Weak<Slider> crystalSlider, ShieldSlider, soulSlider;
    Weak<Label> crystalHPText, soulText, soulPercent, monsterNum, blockedTipText, victoryName;
    Weak<Entity> bossText, NextEnemy, FlashParent, winObj, SkillContent, fireContent, magickaCrystal, magickaItem;
    Weak<Image> FlashImage;
    Weak<CanvasGroup> ArrowBeBlockedTipGroup;
    /// Templates of the marks, and the layer that holds them.
    Weak<Entity> npcIcon, breakableTip, defenderIcon, obstacleIcon, pointerIcon, icons;
    // The hands: the view that drags turn, the fire button (its trigger draws and looses) and reload, and the sights.
    Weak<UIScrollBase> scroll;
    Weak<UIBtnBase> fire, reload;
    Weak<CrosshairBase> CompositeBowAim, HandCrossbowAim, HiddenAim;
    /// Flares over the reload button when a reload is skipped.
    Weak<Entity> ReloadEffect;

    List<MagickaEnum> magickaIDList;
    Ref<NpcIconController> npcIconController;
    Ref<GVEDedenderIconController> gveDedenderIconController;
    Ref<GVEObstacleHPController> ObstacleIconController;
    Ref<GVEIndicatorController> PointerIconController;
    Ref<BreakableTipIconController> breakableController;
    Tween FlashTween;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override {}
    void OnCloseStart() override;

    void ShowIcon(const Ref<GVEObstacle>& obstacle);
    void RemoveIcon(const Ref<GVEObstacle>& obstacle);
    void SetFlash(float fullTime, float durationTime, float endTime);
    void CloseFlash() { ResetFlash(); }
    void SetDurationFlash2(float durationTime, float endTime);
    void EndDurationFlash(float endTime);
    void ResetFlash();

    void OnTargetHpChanged(float hp);
    void OnSoulChanged(int total);
    void RefAICount(int count, bool isNextEvent);
    void BossComeOn();
    void OnArrowBlocked(const std::string& key);
    void MagickaCrystalUpdate(MagickaEnum id, const std::string& text, bool show);
    void EndGVEGame(bool result);
    void OnTargetHpChangedShoield(const Ref<GVETarget>& target, float value);
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);

private:
    void OnDestroy() override;
    void Listen(bool on);
    void MakeLayers();
    void BindControls();
    void RefMagicka_Proficient();
    void AddDefenderIcon();
    void ShowBanner(const Weak<Entity>& banner, RoutineHandle& hide);
    void OnReload();
    void PlayReloadEffect();
    Routine ShowWeaponOnceLoaded();

    RoutineHandle disposable1, disposable2, weaponShown;
    Tween tipFade;
};

}  // namespace game
