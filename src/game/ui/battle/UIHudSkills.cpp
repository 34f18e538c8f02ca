// The HUD's skill slots: which card each button holds, which is selected, and what a selection puts in the fire
// button's place.

#include "engine/io/Preferences.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleEffectCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/campaign/Mission.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/campaign/daily/DailyModifier.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/data/tables/SkillTables.h"
#include "game/player/Role.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/Overheating.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {
namespace {

/// Every skill is shown locked there, and the hint is not offered.
constexpr int kAllLockedMission = 100126;
constexpr float kQuickShotEndSeconds = 0.2f;

bool IsAllLockedMission() {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    return mission && mission->missionID == kAllLockedMission;
}

Ref<Entity> EnvironmentCamera() {
    const Ref<Role> role = Role::Current();
    return role && role->camera && role->camera->environCamera ? role->camera->environCamera->entity : nullptr;
}

}  // namespace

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
    if (IsQTEHUdShown()) {
        ShowQTEHUd(false);
        isQTEActive = false;
    }
    curSelectSkillIndex = 0;
}

void UIHud::InitSkillBtn() {
    for (const Weak<SkillButton>& button : skillButtons) button->entity->SetActive(false);
    if (!Battlefield::Running().ShowsSkillButtons()) return;
    const auto& equipped = SkillManager::Instance().equippedallSkillBehavior;
    for (const auto& [slot, skill] : equipped) {
        const Ref<SkillButton> button =
            skillButtons.Find([slot](const Weak<SkillButton>& each) { return each->index == slot; }).Lock();
        if (!button || !skill) continue;
        button->SetInfo(skill, slot);
        button->entity->SetActive(true);
        if (const Ref<Overheating> heat = skill.As<Overheating>()) {
            heat->OnHotValueChanged -= {button, &SkillButton::OnHeatChanged};
            heat->OnHotValueChanged += {button, &SkillButton::OnHeatChanged};
        }
        // TODO(cards): bind the sword aura's charge bar and the precise shot's ring to their skills.
    }
    SetDisableActiveSkillBtn();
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
    return isDailyChanllenge && DailyChallenge::Instance().dailyModifiers.Any(disciplines);
}

void UIHud::IniDisableAcitveSkillIndexList() {
    if (!isDailyChanllenge) return;
    disableActiveList.Clear();
    const Ref<DailyModifier> locks = DailyChallenge::Instance().dailyModifiers.Find([](const Ref<DailyModifier>& each) {
        return each->modeType == DailyModifierModeType::DisableActiveSkillModifier;
    });
    if (const auto chosen = locks.As<DisableActiveSkillModifier>())
        disableActiveList = chosen->GetRandomDisableSkillIndex();
}

void UIHud::OnLandInvincible(bool on) {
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
    if (!skill->config->isThrowingSkill || button->isSelect) {
        SetGrenadeBtn(false, false);
    } else {
        SetGrenadeBtn(true, skill->config->behavior == "SwordAura");
    }
}

bool UIHud::CanSelect(int index) {
    if (index != curSelectSkillIndex) return true;
    curSelectSkillIndex = 0;
    return false;
}

void UIHud::SetGrenadeBtn(bool show, bool isSwordAura) {
    if (!grenadeBtn) return;
    grenadeBtn->entity->SetActive(show && !isSwordAura);
    swordAuraBtn->entity->SetActive(show && isSwordAura);
    fire->entity->SetActive(!show);
}

void UIHud::OnGrenadeBtn() {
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
    StopQuickShootEffect();
    const Ref<BattleEffectCtrl> effects = BattleCtrl<BattleEffectCtrl>();
    const Ref<Entity> camera = EnvironmentCamera();
    if (start && effects && camera) {
        quickShot = effects->Play(EffectName::RapidShot_Camera, camera);
    } else if (!start && entity->IsActive() && effects && camera) {
        quickShotEnd = effects->Play(EffectName::RapidShot_Camera_End, camera);
        quickTimer.Kill();
        quickTimer = Tween::Interval(this, kQuickShotEndSeconds).SetUnscaled().OnComplete({this, [this] {
                                                                                               StopQuickShootEffect();
                                                                                           }});
    }
    isQuickActieve = start;
}

void UIHud::StopQuickShootEffect() {
    for (Weak<EffectPlay>* played : {&quickShot, &quickShotEnd}) {
        if (const Ref<EffectPlay> effect = std::exchange(*played, nullptr).Lock())
            BattleCtrl<BattleEffectCtrl>()->Recover(effect->effect);
    }
}

// The sword aura and the precise shot

void UIHud::SwordAuraHudShowOrHide(bool show) {
    if (!swordAuraObj || !archObj) return;
    swordAuraObj->SetActive(show);
    archObj->SetActive(!show);
}

bool UIHud::IsSwordAuraHudShown() const { return swordAuraObj && swordAuraObj->IsActiveSelf(); }

void UIHud::ShowScreenEffect(bool show) {
    if (swordAuraEffect) swordAuraEffect->SetActive(show);
}

void UIHud::OnSwordAuraSkillMaxLevel() {
    // TODO(cards): a sword aura of level 30 or more shows its first stage charged.
}

void UIHud::ShowQTEHUd(bool show) {
    if (qteObj) qteObj->SetActive(show);
    if (norlStarObj) norlStarObj->SetActive(!show);
}

bool UIHud::IsQTEHUdShown() const { return qteObj && qteObj->IsActiveSelf(); }

void UIHud::SetDetectionAreaRadius() {
    // TODO(cards): the ring follows the precise shot's outer and inner radius.
}

}  // namespace game
