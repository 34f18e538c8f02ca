#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BattleStatic.h"
#include "game/core/events/EventCenter.h"
#include "game/skills/cards/PrecisionPierce.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

namespace layout {
class NodeInfo;
}

class Buff;
class Clock;
class IArrow;
class IRole;
class ISpecialState;
class CrosshairBase;
class HudFeedback;
class RougelikeSkillUI;
class HudUIBattleEffect;
class SkillBehavior;
class SkillButton;
class EffectPlay;
class NewDailyMissionPace;
class OverHeatingUI;
class SwordAura;
class UIRing;
class UIScrollBase;
enum class HitMaterial : int;

struct HudUIArgs {
    static constexpr WinName window = WinName::HudUI;
    /// A node begins, so the last one's flashes go; reopened after a pause it keeps them.
    bool nodeBegins = true;
    Ref<layout::NodeInfo> node = {};

    Args Pack() const { return node ? Args{nodeBegins, node} : Args{nodeBegins}; }
};

/// The window over a battle: the controls, the crosshair, the arrows left and what the node asks. It is closed and
/// opened again many times in one battle, and destroyed with it.
class UIHud : public UIViewBase {
public:
    /// From the end of `Refresh` until it has closed, even while the pause window hides it.
    static inline BattleStatic<bool> isOpen{false};
    /// The battle has been through the pause window since it started.
    static inline AttemptStatic<bool> isPause{false};
    /// The next opening is the first of a run or follows a restart.
    static inline AttemptStatic<bool> isResetGame{true};
    /// The timing ring of a precise shot is shrinking.
    static inline AttemptStatic<bool> isQTEActive{false};
    /// The node's puzzles have been opened; the puzzle window clears it as it closes.
    bool isOpenMiniGamePop = false;
    /// The enemies of the landing still to kill: counted as an attempt opens, then lowered by each key kill, below
    /// zero too if more die than were counted.
    int allKeyEnemyCount = 0;
    /// The shake that ends the hold-out's clock has played since the node began.
    bool isShakeEnd = false;
    /// The roguelike run's bar, shown only where the battle runs one.
    Weak<RougelikeSkillUI> rougelikeSkillUI;
    /// The glow of a match's shield skill over the view, shown while the skill raises its shield.
    Weak<Entity> SkillShield;

    /// Clears the marks and the flash of an attempt; it needs no open HUD.
    static void ReturnAllIcon();
    /// The battle is over.
    void OnExit();
    /// The player has fallen on the beach: everything goes quiet until a revival.
    void SetRZSoundStop();

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPause();
    /// Opens the puzzle window for each puzzle that the node must solve, after its story if it has one. While the
    /// last puzzle's window is still open, it waits for that window to close.
    void MiniGamePop();

    // The skill slots, in UIHudSkills.cpp
    List<Weak<SkillButton>> skillButtons;
    Weak<UIBtnBase> reload, eagleEyeButton, grenadeBtn, swordAuraBtn;
    /// Shown while the fire button fires the selected skill.
    Weak<Entity> fireSelectEffect, bulletTimeObj, overHeatObj;
    /// The gauge of the crossbow's heat beside the fire button.
    Weak<OverHeatingUI> overHeatingUI;
    /// A draw, shot or reload is under way, so the skill buttons refuse.
    bool isChangeReloadCount = false;
    /// The selected slot; 0 while none is.
    int curSelectSkillIndex = 0;
    /// The quick shot's screen effect plays.
    bool isQuickActieve = false;

    void SetSelectObj(int index, const Ref<SkillBehavior>& skill, const Ref<SkillButton>& button);
    /// A second press on the selected slot lets it go.
    bool CanSelect(int index);
    /// The grenade button, or the sword aura's, takes the fire button's place while `show`.
    void SetGrenadeBtn(bool show, bool isSwordAura);
    void PlayQuickShotEffect(bool start);
    /// After a cool-down has begun: the first selected slot, unless it is the one already chosen.
    void RecountSelection();
    bool HasSelectedSkill() const;

    // The displays of the sword aura and the precise shot
    void SwordAuraHudShowOrHide(bool show);
    bool IsSwordAuraHudShown() const;
    void ShowScreenEffect(bool show);
    void OnSwordAuraSkillMaxLevel();
    void ShowQTEHUd(bool show);
    bool IsQTEHUdShown() const;
    void SetDetectionAreaRadius();
    void ResetQTEArea();
    /// The revive protection of a beach landing lets go of every selected skill.
    void OnLandInvincible(bool on);
    /// From the slot binding, for an equipped skill of either kind.
    void InitSwordAura(const Ref<SkillBehavior>& skill);
    void InitPrecisionPierce(const Ref<SkillBehavior>& skill);
    /// Each frame of a bow's draw while the circle shrinks.
    void UpdateQTERingRadius();

    // The sword aura's charge bar
    static constexpr float swordAurafovValue1 = 47, swordAurafovValue2 = 30, kNormalFov = 55;
    Weak<SwordAura> swordAura;
    /// A charge was started and not yet let go.
    bool isSwordAuraActive = false;
    bool isHolding = false;
    /// The finger is over the cancel area.
    bool isCanceling = false;
    /// Stages reached, 0 to 3.
    int currentChargeLevel = 0;
    bool isFull = false;
    float paceObjWidth = 0;

    // The precise shot's ring
    Weak<PrecisionPierce> precisionPierceData;
    /// The outer radius last drawn.
    float currentRadius = -1;
    bool isCanPlayAudio = true;

private:
    void Update() override;
    void OnFocus(bool hasFocus) override;
    template <class... Arguments>
    void Listen(Event<Arguments...> event, const std::type_identity_t<Callback<Arguments...>>& listener) {
        event.Register(listener);
        unregister += [event, listener] { event.Unregister(listener); };
    }
    void ListenWhileOpen();
    void OnRestGame();
    /// Empty until the HUD has been made.
    static Ref<UIHud> Made();
    static bool IsBoxingMission();
    Routine ShowWeaponOnceLoaded();

    // Aiming, firing and reloading, in UIHudControls.cpp
    void BindControls();
    /// Offers the cancel area in the reload button's place, once the bow has begun a draw it may break.
    void OfferCancel();
    void OnCancelHover(bool isOver);
    void ScanForCancel();
    void OnReload();
    void SwitchReloadAndCancelFire(bool showReload);
    void OnPlayerIsDeadChanged(bool dead);
    /// The player's block in a match shuts the fire and reload buttons while it holds; its end or the player's death
    /// opens them again.
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& killer, HitMaterial hitMaterial, const Ref<IArrow>& arrow);
    void BlockFire(bool blocked);
    /// The HUD hears of no block while it is closed: one that holds as it opens keeps the fire shut, and one that
    /// ended meanwhile leaves it open.
    void RefreshFireBlock();
    void OnAddBuff(const Ref<Buff>& buff);
    void OnRemoveBuff(const Ref<Buff>& buff);
    void RefreshArrowCount(bool isRefill);
    void RefreshArrowNum();
    void SetBtnUseState(bool canUse);
    void RefreshAllSkillItem();
    void InitSkillBtn();
    void SetDisableActiveSkillBtn();
    /// A daily challenge locks some slots, chosen once a run, and may forbid reloading by hand.
    void IniDisableAcitveSkillIndexList();
    bool IsTriggerDiscipline() const;
    bool IsDailyChallenge() const;
    void OnGrenadeBtn();
    void StopQuickShootEffect();

    // The sword aura's and the precise shot's displays, in UIHudSkills.cpp
    void OnSwordAuraBtnPointDown();
    void OnSwordAuraPointUp();
    void OnChargeChange(float charge, float maxCharge, int chargeLevel);
    void RestPaceFill();
    void SetChargeCamera();
    void PlayStageSound(int stage);
    void SetPaceWidth(float width, float seconds);
    void OnSwordAuraCancelHover(bool isOver);
    void OnQteStateChange(PrecisionPierce::QteState state, bool inZone);
    void PlayPierceSuccess();
    /// Draws the ring and the circle of the bound precise shot afresh.
    void InitUIRing();
    int SwordAuraLevel() const;

    // The eagle eye and the objectives, in UIHud.cpp
    void OnClickEagleEyeButton();
    void RefreshEagle();
    void ShowTitle();
    void RefreshProgress();
    /// Counts the enemies of the whole landing afresh.
    void SetAllKeyValue();
    /// The lines are kept up to date, though the HUD never shows them.
    void RefreshStarTaskInfo();

    Weak<UIScrollBase> scroll;
    Weak<UIBtnBase> pause, fire, CancelFire;
    Weak<Entity> swordAuraObj, archObj, swordAuraEffect, qteObj, norlStarObj;
    Weak<Image> swordAuraBtnImage;
    Ref<Sprite> swardSp, cancelSwardSp;
    Weak<Entity> paceObj, flashLightObj;
    Weak<Widget> paceObjRect;
    List<Weak<NewDailyMissionPace>> paces;
    Weak<TweenComponent> animation, flashLightTween;
    Tween paceTween, environCameraTween;
    Weak<UIRing> detectionArea, effectRing;
    Weak<Widget> qteRingArea;
    Weak<Image> qteImage;
    Weak<Entity> effectObj, effect1, effect2;
    Color isInZoneColor{1, 0.84f, 0.3f, 1};
    Tween playAnimationTimer;
    Weak<Image> FireImage, EagleEyeProgressImage;
    Ref<Sprite> defultsprite, cancelfiresprite;
    Weak<Entity> AimContent, TimerContent, CountContent, StarsLineContent;
    Weak<CrosshairBase> HiddenAim, CompositeBowAim, HandCrossbowAim;
    Weak<HudUIBattleEffect> FreezeMask;
    Weak<HudFeedback> Feedback;
    Weak<Label> CurArrowNum, MaxArrowNum, eagleEyeNum, eagleTimerText, taskTarget, TimerText, CountText;

    Chain<> unregister;
    /// The node that the HUD was last opened with.
    Ref<layout::NodeInfo> nodeInfo;
    /// Slots that a daily challenge locks.
    List<int> disableActiveList;
    bool isTriggerDiscipline = false;
    bool isDailyChanllenge = false;
    Weak<EffectPlay> quickShot, quickShotEnd;
    Tween quickTimer;
    /// An arrow is on the string, so the player may reload.
    bool isShotEnd = true;
    /// The fire button has begun a draw of the bow.
    bool comDraw = false;
    /// The reload button shows, not the cancel area.
    bool reloadShow = true;
    Tween sequence;
};

}  // namespace game
