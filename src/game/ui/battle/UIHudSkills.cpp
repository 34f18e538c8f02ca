// The HUD's skill slots: which card each button holds, which is selected, and what a selection puts in the fire
// button's place.

#include "engine/io/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/tween/TweenComponent.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/daily/DailyModifier.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/cards/Overheating.h"
#include "game/skills/cards/PrecisionPierce.h"
#include "game/skills/cards/SwordAura.h"
#include "game/ui/battle/RougelikeSkillUI.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/OverHeatingUI.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/widgets/DrawnShapes.h"
#include "game/ui/framework/widgets/NewDailyMissionPace.h"

namespace game {
namespace {

// Fills the skill buttons from the equipped skills and lets a selection swap the fire button for
// the throw button or the sword button. InitSkillBtn also binds the sword aura and the precise
// shot, whose events then drive the bars, ring, camera and sounds through OnChargeChange and
// OnQteStateChange. Both skills are held weakly, so their handlers lock them and leave when they
// are gone. curSelectSkillIndex holds the selected slot, with 0 as its cleared value.
// RefreshAllSkillItem puts the buttons, effects and selection back to their resting state.
constexpr float kQuickShotEndSeconds = 0.2f;
/// The sword aura's stages, by charge, and the level from which its first comes charged.
constexpr float kStageCharges[] = {30, 60, 90};
constexpr int kMaxSkillLevel = 30;
constexpr float kPaceGrowSeconds = 0.5f;
constexpr float kCameraSeconds = 0.5f;
/// How long the precise shot's success shows.
constexpr float kSuccessSeconds = 0.6f;

bool IsAllLockedMission() { return Battlefield::MissionRowSays(&MissionData::isAllSkillsLocked); }

// Null when the role, its camera control or the environment camera is absent, so callers test the
// result before they use it.
Ref<Entity> EnvironmentCamera() {
    const Ref<Role> role = Role::Current();
    return role && role->camera && role->camera->environCamera ? role->camera->environCamera->entity : nullptr;
}

}  // namespace

// The fire button is switched along with the skill buttons, through the same interactable state
// that BlockFire sets.
void UIHud::SetBtnUseState(bool canUse) {
    for (const Weak<SkillButton>& button : skillButtons) button->SetSkillBtnUseState(canUse);
    fire->SetInteractable(canUse);
}

void UIHud::RefreshAllSkillItem() {
    for (const Weak<SkillButton>& button : skillButtons) button->RefreshUI();
    overHeatObj->SetActive(false);
    bulletTimeObj->SetActive(false);
    ShowScreenEffect(false);
    SwordAuraHudShowOrHide(false);
    fire->SetInteractable(true);
    fireSelectEffect->SetActive(false);
    // The ring's HUD is put away when it is up, and clearing isQTEActive stops UpdateQTERingRadius
    // from moving it.
    if (IsQTEHUdShown()) {
        ShowQTEHUd(false);
        isQTEActive = false;
    }
    curSelectSkillIndex = 0;
}

void UIHud::InitSkillBtn() {
    // Every button is hidden first, so slots without a skill, and battles whose rules show no
    // skill buttons, end up with none on screen.
    for (const Weak<SkillButton>& button : skillButtons) button->entity->SetActive(false);
    if (!Battlefield::Running().Rules().showsSkillButtons) return;
    const auto& equipped = SkillManager::Instance().equippedallSkillBehavior;
    for (const auto& [slot, skill] : equipped) {
        // The button is matched by its own index, not by its place in the list. A slot without a
        // button, or with a null skill, is passed over.
        const Ref<SkillButton> button =
            skillButtons.Find([slot](const Weak<SkillButton>& each) { return each->index == slot; }).Lock();
        if (!button || !skill) continue;
        button->SetInfo(skill, slot);
        button->entity->SetActive(true);
        if (const Ref<Overheating> heat = skill.As<Overheating>()) {
            // Taking the handler off before adding it keeps one subscription when this method runs
            // again; otherwise one heat change would reach the button twice.
            heat->OnHotValueChanged -= {button, &SkillButton::OnHeatChanged};
            heat->OnHotValueChanged += {button, &SkillButton::OnHeatChanged};
            if (overHeatingUI) {
                overHeatingUI->SetOverHeating(heat);
                // It shows once the crossbow runs hot.
                overHeatingUI->SetOverHeatingObjShowOrHide(heat->isActive);
            }
        }
        if (skill.Is<SwordAura>()) InitSwordAura(skill);
        if (skill.Is<PrecisionPierce>() && CardSkill::CurrentWeaponType() == WeaponType::CompositeArch)
            InitPrecisionPierce(skill);
    }
    // Comes after the buttons are filled, so the locks are laid over the fresh contents.
    SetDisableActiveSkillBtn();
    // The guide opens while its preference is not 1, something is equipped and the mission does
    // not lock all skills. The search runs from the last button back and stops at the first that
    // holds an equipable skill, so one mask opens at most.
    if (Preferences::GetInt(SkillButton::kSkillButtonPre) != 1 && !equipped.IsEmpty() && !IsAllLockedMission()) {
        for (int i = skillButtons.Count() - 1; i >= 0; --i) {
            const Ref<SkillButton> button = skillButtons[i].Lock();
            if (!button->skillBehavior || !button->skillBehavior->IsEquipable()) continue;
            button->OpenSkillGuideMask(true);
            break;
        }
    }
    isChangeReloadCount = false;
}

bool UIHud::IsDailyChallenge() const { return Battlefield::Running().IsDailyChallenge(); }

bool UIHud::IsTriggerDiscipline() const {
    const auto disciplines = [](const Ref<DailyModifier>& each) {
        return each->modeType == DailyModifierModeType::TriggerDisciplineModifier;
    };
    // Reads the stored isDailyChanllenge flag, so that has to be set before this is asked; outside
    // a daily challenge the modifiers are not looked at.
    return isDailyChanllenge && DailyChallenge::Instance().dailyModifiers.Any(disciplines);
}

void UIHud::IniDisableAcitveSkillIndexList() {
    if (!isDailyChanllenge) return;
    // The old list is dropped before the search, so a challenge without the disabling modifier
    // locks nothing. The list must be ready before InitSkillBtn, which applies it through
    // SetDisableActiveSkillBtn.
    disableActiveList.Clear();
    const Ref<DailyModifier> locks = DailyChallenge::Instance().dailyModifiers.Find([](const Ref<DailyModifier>& each) {
        return each->modeType == DailyModifierModeType::DisableActiveSkillModifier;
    });
    if (const auto chosen = locks.As<DisableActiveSkillModifier>())
        disableActiveList = chosen->GetRandomDisableSkillIndex();
}

void UIHud::OnLandInvincible(bool on) {
    // Switching on drops the selection and its effects, and brings the fire button back. Switching
    // off does no more than hide the ring's HUD, which happens in both cases.
    if (on) {
        curSelectSkillIndex = 0;
        fireSelectEffect->SetActive(false);
        SetGrenadeBtn(false, false);
        for (const Weak<SkillButton>& button : skillButtons) {
            if (button->isSelect) button->RefreshUIItem();
        }
        SwordAuraHudShowOrHide(false);
        ShowScreenEffect(false);
    }
    if (IsQTEHUdShown()) ShowQTEHUd(false);
}

void UIHud::SetDisableActiveSkillBtn() {
    for (const int slot : disableActiveList) {
        // Slots past the end of the button list are skipped, as the list of locks is drawn up
        // apart from the buttons.
        if (!skillButtons.HasIndex(slot)) continue;
        skillButtons[slot]->lockObj->SetActive(true);
        skillButtons[slot]->isCanUse = false;
    }
}

// Selection

void UIHud::SetSelectObj(int index, const Ref<SkillBehavior>& skill, const Ref<SkillButton>& button) {
    curSelectSkillIndex = index;
    fireSelectEffect->SetActive(skill->config->isShowFireEffect);
    if (skill->config->subType == 1 && !button->isSelect) reload->entity->SetActive(false);
    // A skill that is not thrown, or a button that is already selected, brings the fire button
    // back. Otherwise the throw button takes its place, or the sword button when the config names
    // SwordAura.
    if (!skill->config->isThrowingSkill || button->isSelect) {
        SetGrenadeBtn(false, false);
    } else {
        SetGrenadeBtn(true, skill->config->behavior == "SwordAura");
    }
}

// A second press on the selected slot clears the selection and answers false. With slot 2
// selected, asking for 3 gives true and changes nothing here, while asking for 2 gives false and
// leaves 0.
bool UIHud::CanSelect(int index) {
    if (index != curSelectSkillIndex) return true;
    curSelectSkillIndex = 0;
    return false;
}

void UIHud::SetGrenadeBtn(bool show, bool isSwordAura) {
    if (!grenadeBtn) return;
    // At most one of the three buttons shows: the fire button when show is false, else the throw
    // or the sword button according to isSwordAura. Without a throw button nothing is swapped, so
    // the fire button is not hidden with no replacement.
    grenadeBtn->entity->SetActive(show && !isSwordAura);
    swordAuraBtn->entity->SetActive(show && isSwordAura);
    fire->entity->SetActive(!show);
}

void UIHud::OnGrenadeBtn() {
    // The fire button returns before the throw is announced, and the slot is cleared after it, so
    // listeners to the event still see the old index.
    SetGrenadeBtn(false, false);
    Events::Event_ThrowObject.Dispatch();
    curSelectSkillIndex = 0;
}

void UIHud::RecountSelection() {
    const Ref<SkillButton> selected =
        skillButtons.Find([](const Weak<SkillButton>& button) { return button->isSelect; }).Lock();
    curSelectSkillIndex = selected && selected->index != curSelectSkillIndex ? selected->index : 0;
}

bool UIHud::HasSelectedSkill() const {
    return skillButtons.Any([](const Weak<SkillButton>& button) { return button->isSelect; });
}

// The quick shot's screen effect

void UIHud::PlayQuickShotEffect(bool start) {
    // Whatever still plays is recovered first, so the opening and closing effects do not overlap.
    StopQuickShootEffect();
    const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
    const Ref<Entity> camera = EnvironmentCamera();
    if (start && effects && camera) {
        quickShot = effects->Play(EffectName::RapidShot_Camera, camera);
    } else if (!start && entity->IsActive() && effects && camera) {
        quickShotEnd = effects->Play(EffectName::RapidShot_Camera_End, camera);
        quickTimer.Kill();
        // The closing effect is recovered after 0.2 seconds. The timer is unscaled, so slowed game
        // time does not stretch it.
        quickTimer = Tween::Interval(this, kQuickShotEndSeconds).SetUnscaled().OnComplete({this, [this] {
                                                                                               StopQuickShootEffect();
                                                                                           }});
    }
    isQuickActieve = start;
}

void UIHud::StopQuickShootEffect() {
    for (Weak<EffectPlay>* played : {&quickShot, &quickShotEnd}) {
        // The handle is emptied before the effect is recovered, so a second call finds nothing and
        // does not hand the same effect back twice.
        if (const Ref<EffectPlay> effect = std::exchange(*played, nullptr).Lock())
            BattleCtrl<BattleEffectCtrl>()->Recover(effect->effect);
    }
}

// The sword aura and the precise shot

void UIHud::InitSwordAura(const Ref<SkillBehavior>& skill) {
    const Ref<SwordAura> sword = skill.As<SwordAura>();
    if (!sword) return GameDebug::LogError("The sword aura's bar was bound to another skill");
    swordAura = sword;
    // From level 30 the count starts at 1, so the first stage is taken as already reached.
    currentChargeLevel = SwordAuraLevel() >= kMaxSkillLevel ? 1 : 0;
    if (flashLightObj) flashLightObj->SetActive(false);
    SetPaceWidth(0, 0);
    isFull = isCanceling = false;
    // Removed and then added, so binding the same skill again does not make one charge change
    // arrive twice.
    sword->OnChargeChanged -= {this, &UIHud::OnChargeChange};
    sword->OnChargeChanged += {this, &UIHud::OnChargeChange};
}

// Without a skill the level is 0, which keeps callers on the path below the top level.
int UIHud::SwordAuraLevel() const { return swordAura ? swordAura->GetLevel() : 0; }

void UIHud::SetPaceWidth(float width, float seconds) {
    // The running tween must stop first, or it would go on writing its own width over the new one.
    paceTween.Kill();
    const Ref<Widget> bar = paceObjRect.Lock();
    if (!bar) return;
    // Zero seconds sets the width at once and starts no tween.
    if (seconds <= 0) return bar->SetWidth(width);
    // The tween starts from the bar's present width. OutBack carries it slightly past the target
    // before it settles.
    paceTween = Tween::To(
                    bar, [bar] { return bar->Width(); }, [bar](float value) { bar->SetWidth(value); }, width, seconds)
                    .SetEase(Ease::OutBack);
}

void UIHud::SwordAuraHudShowOrHide(bool show) {
    // The sword's HUD and the bow's are swapped as a pair, so nothing changes unless both and the
    // bar are there.
    if (!swordAuraObj || !archObj || !paceObjRect) return;
    if (show) {
        RestPaceFill();
    } else {
        SetPaceWidth(0, 0);
    }
    swordAuraObj->SetActive(show);
    archObj->SetActive(!show);
}

bool UIHud::IsSwordAuraHudShown() const { return swordAuraObj && swordAuraObj->IsActiveSelf(); }

void UIHud::ShowScreenEffect(bool show) {
    if (swordAuraEffect) swordAuraEffect->SetActive(show);
}

// Empties the bars and sets the stage count back to its starting value. It must run after code
// that still needs the reached stage, such as the release in OnSwordAuraPointUp.
void UIHud::RestPaceFill() {
    for (const Weak<NewDailyMissionPace>& pace : paces) {
        if (pace) pace->ResetFillPace();
    }
    currentChargeLevel = SwordAuraLevel() >= kMaxSkillLevel ? 1 : 0;
    isFull = false;
}

void UIHud::OnSwordAuraSkillMaxLevel() {
    // Below the top level there is no ready-made first stage to show, and without a first bar
    // there is nowhere to show it.
    if (SwordAuraLevel() < kMaxSkillLevel || paces.IsEmpty() || !paces.First()) return;
    paces.First()->RefreshFillPace(0, false);
    paces.First()->ShowFullEffect();
}

void UIHud::OnSwordAuraBtnPointDown() {
    const Ref<SwordAura> sword = swordAura.Lock();
    // A press made while the skill choice popup is open starts no charge.
    if (!sword || RougelikeSkillUI::isOpenPop) return;
    SwitchReloadAndCancelFire(false);
    SetPaceWidth(paceObjWidth, kPaceGrowSeconds);
    sword->StartCharge();
    if (paceObj) paceObj->SetActive(true);
    // isSwordAuraActive sends the cancel area's hovers to the sword, and isHolding is passed to
    // the bars with each fill until the button is let go.
    isSwordAuraActive = isHolding = true;
}

void UIHud::OnChargeChange(float charge, float maxCharge, int) {
    const Ref<SwordAura> sword = swordAura.Lock();
    // Once full, repeated reports of a full charge are dropped. A report below the maximum passes
    // and clears isFull at the end.
    if (!sword || (charge >= maxCharge && isFull)) return;
    // The highest threshold is tried first: a charge of 65 passes 60 but not 90, so it is stage 2,
    // and one of exactly 30 is already stage 1.
    const int stage = charge >= kStageCharges[2]   ? 3
                      : charge >= kStageCharges[1] ? 2
                      : charge >= kStageCharges[0] ? 1
                                                   : 0;
    if (!paces.IsEmpty()) {
        // The bar being filled is the one after the stages reached, held to the last bar. With
        // three bars, stage 3 still fills the bar at index 2.
        const int segment = Min(stage, paces.Count() - 1);
        const float nodes[] = {sword->chargeNode1, sword->chargeNode2, sword->chargeNode3};
        const float lower = segment == 0 ? 0 : nodes[Min(segment - 1, 2)];
        const float upper = nodes[Min(segment, 2)];
        // The fill is the share of the way between two nodes. With nodes at 30 and 60, a charge of
        // 45 gives 15 / 30 = 0.5. Nodes that do not rise count as full, which also avoids dividing
        // by zero.
        const float fill = upper > lower ? std::clamp((charge - lower) / (upper - lower), 0.0f, 1.0f) : 1;
        if (paces[segment]) paces[segment]->RefreshFillPace(fill, isHolding);
    }
    // Steps one stage at a time, so a jump is not cut short: from 0 to a charge of 65 it passes
    // stages 1 and 2, with the effect and sound of each. The bar is picked before the count rises,
    // because stage 1 belongs to index 0.
    while (currentChargeLevel < stage) {
        if (animation) animation->Restart();
        if (paces.HasIndex(currentChargeLevel) && paces[currentChargeLevel])
            paces[currentChargeLevel]->ShowFullEffect();
        ++currentChargeLevel;
        SetChargeCamera();
        PlayStageSound(currentChargeLevel);
    }
    while (stage < currentChargeLevel) {
        // Lowered before the bar is picked, the reverse of the climb, so falling from stage 2 to 1
        // empties the bar at index 1 that stage 2 had filled.
        --currentChargeLevel;
        if (paces.HasIndex(currentChargeLevel) && paces[currentChargeLevel]) paces[currentChargeLevel]->ResetFillPace();
        SetChargeCamera();
    }
    isFull = charge >= maxCharge;
}

void UIHud::SetChargeCamera() {
    environCameraTween.Kill();
    const Ref<Entity> view = EnvironmentCamera();
    const Ref<Camera> camera = view ? view->Get<Camera>() : nullptr;
    if (!camera) return;
    // Stages 2 and 3 have their own fields of view; stages 0 and 1 keep the normal one.
    const float fov = currentChargeLevel == 3   ? swordAurafovValue2
                      : currentChargeLevel == 2 ? swordAurafovValue1
                                                : kNormalFov;
    if (currentChargeLevel == 3) ShowScreenEffect(true);
    // Starts from the camera's present field of view, so a change of stage in the middle of a move
    // goes on without a jump.
    environCameraTween = Tween::Field(camera, camera->fieldOfView, fov, kCameraSeconds);
}

void UIHud::PlayStageSound(int stage) {
    switch (stage) {
        case 1:
            // At the top level the first stage counts as reached from the start, so its cue stays
            // silent.
            if (SwordAuraLevel() < kMaxSkillLevel)
                AudioController::Instance().PlayOneShot(AudioName::ui_skill_swordAura_chargeTip_01);
            return;
        case 2: AudioController::Instance().PlayOneShot(AudioName::ui_skill_swordAura_chargeTip_02); return;
        case 3: AudioController::Instance().PlayOneShot(AudioName::ui_skill_swordAura_chargeTip_03); return;
        default: return;
    }
}

void UIHud::OnSwordAuraCancelHover(bool isOver) {
    // Remembered for the release: OnSwordAuraPointUp reads it to choose between cancelling and
    // firing.
    isCanceling = isOver;
    if (swordAuraBtnImage) swordAuraBtnImage->SetSprite(isOver ? cancelSwardSp : swardSp);
}

void UIHud::OnSwordAuraPointUp() {
    isHolding = false;
    environCameraTween.Kill();
    // The camera, the screen effect and the bar go back before the charge is checked, so they are
    // reset even when no charge was running.
    if (const Ref<Entity> view = EnvironmentCamera()) {
        if (const Ref<Camera> camera = view->Get<Camera>())
            environCameraTween = Tween::Field(camera, camera->fieldOfView, kNormalFov, kCameraSeconds);
    }
    ShowScreenEffect(false);
    SetPaceWidth(0, 0);
    if (paceObj) paceObj->SetActive(false);
    const Ref<SwordAura> sword = swordAura.Lock();
    if (!sword || !sword->isStandby || !sword->isCharging) {
        return GameDebug::Log("The sword button was let go without a charge");
    }
    SwitchReloadAndCancelFire(true);
    if (isCanceling) {
        // Clears isCanceling and restores the sprite, so the next press does not begin as a
        // cancel. The return then skips the release and leaves the sword's HUD on screen.
        OnSwordAuraCancelHover(false);
        return sword->CancelCharge();
    }
    // Needs the stage the charge reached, so it has to come before RestPaceFill resets the count.
    // The light shows for a full third stage and goes out when its tween ends.
    if (currentChargeLevel == 3 && flashLightObj) {
        flashLightObj->SetActive(true);
        if (flashLightTween) {
            flashLightTween->Restart();
            flashLightTween->Handle().OnComplete({this, [this] {
                                                      if (flashLightObj) flashLightObj->SetActive(false);
                                                  }});
        }
    }
    sword->Release();
    isSwordAuraActive = false;
    SetGrenadeBtn(false, false);
    SwordAuraHudShowOrHide(false);
    RestPaceFill();
}

void UIHud::InitPrecisionPierce(const Ref<SkillBehavior>& skill) {
    const Ref<PrecisionPierce> pierce = skill.As<PrecisionPierce>();
    if (!pierce) return Log::Error("The precise shot's ring was bound to another skill");
    precisionPierceData = pierce;
    InitUIRing();
    // The same removal before adding as for the sword, so a later binding leaves one subscription.
    pierce->OnQteStateChanged -= {this, &UIHud::OnQteStateChange};
    pierce->OnQteStateChanged += {this, &UIHud::OnQteStateChange};
}

void UIHud::InitUIRing() {
    const Ref<PrecisionPierce> pierce = precisionPierceData.Lock();
    if (!pierce) return;
    SetDetectionAreaRadius();
    // The size is a diameter: a judge radius of 100 makes an area 200 wide. UpdateQTERingRadius
    // later scales this size, so it is the ring's extent at scale 1.
    if (qteRingArea) qteRingArea->SetSize(Vec2(2 * pierce->judgeRadius));
    if (qteImage) qteImage->color = Color::kWhite;
    // The plain detection ring and the in-zone effect stand in for each other; the ring starts
    // outside the zone, so the plain one shows.
    if (effectObj) effectObj->SetActive(false);
    if (detectionArea) detectionArea->entity->SetActive(true);
}

// The ring's HUD and norlStarObj are opposites, so showing one hides the other.
void UIHud::ShowQTEHUd(bool show) {
    if (qteObj) qteObj->SetActive(show);
    if (norlStarObj) norlStarObj->SetActive(!show);
}

bool UIHud::IsQTEHUdShown() const { return qteObj && qteObj->IsActiveSelf(); }

void UIHud::SetDetectionAreaRadius() {
    const Ref<PrecisionPierce> pierce = precisionPierceData.Lock();
    if (!pierce) return;
    // An unchanged outer radius ends here, so the shapes are not set again on each call.
    if (pierce->outerRadius == currentRadius) return GameDebug::Log("The precise shot's ring keeps its radius");
    currentRadius = pierce->outerRadius;
    for (const Weak<UIRing>& ring : {detectionArea, effectRing}) {
        if (!ring) continue;
        ring->SetRadius(pierce->outerRadius);
        // The thickness fills the gap between the two radii: an outer radius of 120 and an inner
        // one of 100 give a band of 20.
        ring->SetThickness(pierce->outerRadius - pierce->innerRadius);
    }
}

void UIHud::OnQteStateChange(PrecisionPierce::QteState state, bool inZone) {
    if (effectObj) effectObj->SetActive(inZone);
    if (detectionArea) detectionArea->entity->SetActive(!inZone);
    if (qteImage) qteImage->color = inZone ? isInZoneColor : Color::kWhite;
    // The ready sound plays once on entering the zone. The flag stays false until ResetQTEArea, so
    // further reports from inside the zone are silent.
    if (inZone && isCanPlayAudio) {
        AudioController::Instance().PlayOneShot(AudioName::ui_skill_pierce_ready);
        isCanPlayAudio = false;
    }
    const auto circle = [this](bool show) {
        if (qteRingArea) qteRingArea->SetActive(show);
    };
    switch (state) {
        case PrecisionPierce::QteState::Idle:
            ShowQTEHUd(true);
            circle(false);
            // UpdateQTERingRadius moves the ring while this is true, which covers Idle and
            // Shrinking; Ended and Completed clear it.
            isQTEActive = true;
            return;
        case PrecisionPierce::QteState::Shrinking:
            isQTEActive = true;
            circle(true);
            return;
        case PrecisionPierce::QteState::Ended:
            ShowQTEHUd(true);
            circle(false);
            isQTEActive = false;
            return;
        case PrecisionPierce::QteState::Completed:
            circle(false);
            PlayPierceSuccess();
            // Resets the colours, scale and sound for the next try, then takes up the skill's
            // radius in case it has changed. The success flashes are separate objects and play on.
            ResetQTEArea();
            SetDetectionAreaRadius();
            isQTEActive = false;
            return;
    }
}

void UIHud::PlayPierceSuccess() {
    for (const Weak<Entity>& flash : {effect1, effect2}) {
        if (flash) flash->SetActive(true);
    }
    // A second success within 0.6 seconds must stop the first timer, or that would put the new
    // flashes out early.
    playAnimationTimer.Kill();
    playAnimationTimer =
        Tween::Interval(this, kSuccessSeconds).OnComplete({this, [this] {
                                                               for (const Weak<Entity>& flash : {effect1, effect2}) {
                                                                   if (flash) flash->SetActive(false);
                                                               }
                                                           }});
}

void UIHud::ResetQTEArea() {
    if (qteRingArea) {
        // Back to full scale, as the last progress would otherwise still shape the ring when it
        // next appears.
        qteRingArea->SetLocalScale(Vec3(1));
        qteRingArea->SetActive(false);
    }
    if (qteImage) qteImage->color = Color::kWhite;
    isCanPlayAudio = true;
    if (effectObj) effectObj->SetActive(false);
    if (detectionArea) detectionArea->entity->SetActive(true);
}

void UIHud::UpdateQTERingRadius() {
    const Ref<PrecisionPierce> pierce = precisionPierceData.Lock();
    // Does nothing between tries, so the look set by ResetQTEArea is not overwritten.
    if (!pierce || !isQTEActive) return;
    const bool inZone = pierce->isInJudgeZone;
    if (effectObj) effectObj->SetActive(inZone);
    if (detectionArea) detectionArea->entity->SetActive(!inZone);
    // The progress is used directly as the scale: with a judge radius of 100, a progress of 0.5
    // draws the ring at a radius of 50.
    if (qteRingArea) qteRingArea->SetLocalScale(Vec3(pierce->judgeProgress()));
    if (qteImage) qteImage->color = inZone ? isInZoneColor : Color::kWhite;
}

}  // namespace game
