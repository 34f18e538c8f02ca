/*
 * Runs one skill slot of the HUD, from press to cool-down. `SetInfo` binds a skill and subscribes
 * to its callbacks; a press passes the guards in `OnBtn`, uses or breaks the skill, and then
 * selects or deselects the slot. From there the skill's callbacks drive the fills, marks and text.
 * What differs between skills sits in a `SkillButtonKind` found by class name. The buttons share
 * HUD widgets such as the eagle-eye and reload buttons, so a change made by one slot is seen by
 * all.
 */
#include "game/ui/battle/widgets/SkillButton.h"

#include <cmath>

#include "engine/io/Preferences.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/tables/CampaignTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/Overheating.h"
#include "game/skills/falcon/FalconAid.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButtonKind.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {
namespace {

OrderedMap<std::string, AudioName>& ClickSounds() {
    // Built on first use, so a registration made during static initialisation finds the map ready
    // whatever the order of the source files.
    static OrderedMap<std::string, AudioName> sounds;
    return sounds;
}

bool IsAllLockedMission() { return Battlefield::MissionRowSays(&MissionData::isAllSkillsLocked); }

}  // namespace

REGISTER_CLASS(SkillButton);
REGISTER_CLASS(SkillButtonKind);

// Never returns null: an empty name, an unknown class or an object of another type all end in the
// common kind. Callers rely on this and use the result unchecked.
Ref<SkillButtonKind> SkillButtonKind::For(std::string_view skillClass) {
    const Classes::Entry* entry = skillClass.empty() ? nullptr : Classes::Find<SkillButtonKind>(skillClass);
    const Ref<SkillButtonKind> kind = entry ? entry->create().As<SkillButtonKind>() : nullptr;
    return kind ? kind : New<SkillButtonKind>();
}

void SkillButtonKind::OnSelect(SkillButton& button) {
    if (button.uIHud->IsQTEHUdShown()) button.uIHud->ShowQTEHUd(false);
    if (button.uIHud->IsSwordAuraHudShown()) button.uIHud->SwordAuraHudShowOrHide(false);
}

Ref<SkillButtonKind> SkillButton::NewCommonKind() { return New<SkillButtonKind>(); }

const OrderedMap<std::string, AudioName>& SkillButton::SkillClickSoundMap() { return ClickSounds(); }

bool SkillButton::RegisterClickSound(std::string_view skillClass, AudioName sound) {
    // A second registration for the same class replaces the first. The constant result lets a call
    // initialise a static variable.
    ClickSounds().GetOrAdd(std::string(skillClass)) = sound;
    return true;
}

void SkillButton::Describe(Fields& fields) {
    FIELDS(lockObj, icon, cdIcon, cdText, index, cdCG, selectObj, button, uIHud, cdOk, cdShowTime);
    FIELDS(bulletTimeCircle, overheatingFullObj, overheatingCircle, overheatingSelect, cancelObj, overText,
           skillGuideMask);
}

void SkillButton::OnCreate() {
    button->AddListener({this, &SkillButton::OnBtn});
    // Each button greys its own icon.
    if (icon->material) icon->material = engine::Clone(icon->material);
}

std::string SkillButton::Kind() const { return skillBehavior ? skillBehavior->config->behavior : ""; }

// Binding

void SkillButton::Subscribe(const Ref<SkillBehavior>& skill) {
    // Both `SetInfo` and `RefreshUI` subscribe, possibly to the same skill, so each handler is
    // removed before it is added and runs once per event.
    const auto once = [this](SkillBehavior::Observers& chain, void (SkillButton::*handler)(const Ref<SkillBehavior>&)) {
        chain -= {this, handler};
        chain += {this, handler};
    };
    once(skill->OnCDEnterCallback, &SkillButton::OnCoolDownStart);
    once(skill->OnCDRunningCallback, &SkillButton::OnCooling);
    once(skill->OnCDExitCallback, &SkillButton::OnCooldownEnd);
    once(skill->OnExitCallback, &SkillButton::OnExitCallBack);
    // Skills without a duration get no running callback. Circle and heat skills both do, but only
    // circle skills also mark the button on entry.
    const SkillDuration duration = SkillButtonKind::For(skill->config->behavior)->Duration();
    if (duration == SkillDuration::Circle) once(skill->OnEnterCallback, &SkillButton::OnEnterCallback);
    if (duration != SkillDuration::None) once(skill->OnRunningCallback, &SkillButton::OnDurationRunning);
}

void SkillButton::SetInfo(const Ref<SkillBehavior>& skill, int slot) {
    skillBehavior = skill;
    kind = SkillButtonKind::For(skill->config->behavior);
    Subscribe(skill);
    Util::LoadSprite(icon, "UI/SkillCard/SkillBtnIcon/" + skill->config->btnIcon);
    index = slot;
    // A level that has a falcon of its own leaves no place for the card's.
    isEquipable = skill->IsEquipable() && !(skill.Is<FalconAid>() && FalconAid::HasFalconInScene());
    // The lock shows for either reason, a card that cannot be used here or a mission that locks
    // all skills. `OnBtn` tests both again, so the lock is not just a picture.
    lockObj->SetActive(!isEquipable || IsAllLockedMission());
    isCanUse = true;
    SetSkillBtnUseState(true);
    overheatingCircle->entity->SetActive(kind->Duration() == SkillDuration::Heat);
    bulletTimeCircle->entity->SetActive(kind->IsTimed());
}

void SkillButton::SetSkillBtnUseState(bool canUse) {
    button->SetInteractable(canUse);
    ShowEagleEye(canUse);
    // A slot that becomes usable in the middle of its cool-down stays grey until the cool-down
    // ends.
    SetIconGrayMaterial(!canUse || isCding ? 1 : 0);
}

void SkillButton::OpenSkillGuideMask(bool open) {
    if (skillGuideMask->IsActiveSelf() != open) skillGuideMask->SetActive(open);
}

void SkillButton::ShowEagleEye(bool show) const {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    // `show` is only a request: the player must also have the eagle skill available in a PvE
    // battle. There is one such button for all slots, so the last call decides.
    uIHud->eagleEyeButton->entity->SetActive(show && player && player->canUseEagleSkill && UI3DManager::ispve);
}

void SkillButton::SetIconGrayMaterial(float gray) {
    if (icon && icon->material) icon->material->SetFloat("_Gray", gray);
}

// Pressing

void SkillButton::OnBtn() {
    const Ref<SkillBehavior> skill = skillBehavior.Lock();
    if (IsAllLockedMission() || uIHud->isChangeReloadCount || !isCanUse || !isEquipable || isCding || !skill) return;
    // A timed skill that is already running ignores further presses unless its row allows
    // interruption.
    if (kind->IsTimed() && skill->isActive && !skill->config->activeInterrupt) return;
    if (Preferences::GetInt(kSkillButtonPre) == 0) Preferences::SetInt(kSkillButtonPre, 1);
    OpenSkillGuideMask(false);
    PlayIdleEnd();
}

// Relies on the guards in `OnBtn`: the skill is used here without a check for null.
void SkillButton::PlayIdleEnd() {
    const Ref<SkillBehavior> skill = skillBehavior.Lock();
    if (skill->isActive) {
        if (!skill->config->activeInterrupt) return;
        skill->Break(nullptr);
    } else {
        SkillManager::Instance().UseSkill(index);
    }
    // Read after the skill was used or broken, because a cool-down that starts during that call
    // sets `isCding` through `OnCoolDownStart`. Such a slot must not end up selected.
    !uIHud->CanSelect(index) || isCding ? Deselect() : Select();
}

void SkillButton::Deselect() {
    isSelect = false;
    selectObj->SetActive(false);
    cancelObj->SetActive(false);
    kind->OnDeselect(*this);
    ShowEagleEye(true);
    const Ref<RoleSkillData> config = skillBehavior->config;
    if (config->isThrowingSkill) uIHud->SetGrenadeBtn(false, false);
    uIHud->fireSelectEffect->SetActive(false);
    if (config->subType == 1) uIHud->reload->entity->SetActive(true);
}

void SkillButton::Select() {
    const Ref<RoleSkillData> config = skillBehavior->config;
    uIHud->SetSelectObj(index, skillBehavior.Lock(), this);
    PlayClickSound();
    for (const Weak<SkillButton>& other : uIHud->skillButtons) {
        // Timed skills keep their marks when another slot is chosen, since those marks also show
        // that the skill is running.
        if (!other->isSelect || other->kind->IsTimed()) continue;
        other->selectObj->SetActive(false);
        other->cancelObj->SetActive(false);
        other->ShowEagleEye(false);
        other->isSelect = false;
    }
    // Set after the loop, which would clear this slot's own marks if it were already selected and
    // in the list.
    isSelect = true;
    kind->OnSelect(*this);
    cancelObj->SetActive(config->isShowFireEffect);
    ShowEagleEye(!config->isShowFireEffect);
    // Each selection has one mark of its own style: heat skills use the heat frame, and others use
    // the plain frame unless they show the fire effect, where the cancel mark set above serves.
    if (kind->Duration() == SkillDuration::Heat) {
        overheatingSelect->SetActive(true);
    } else if (!config->isShowFireEffect) {
        selectObj->SetActive(true);
    }
}

void SkillButton::PlayClickSound() const {
    if (!skillBehavior) return Log::Error("a skill button without a skill was pressed");
    if (const AudioName* sound = ClickSounds().Find(Kind())) AudioController::Instance().PlayOneShot(*sound);
}

// What the skill reports

void SkillButton::OnEnterCallback(const Ref<SkillBehavior>&) {
    if (selectObj) selectObj->SetActive(true);
}

void SkillButton::OnDurationRunning(const Ref<SkillBehavior>& skill) {
    // The kind is the bound skill's: an unbound button does nothing.
    const SkillDuration duration = skillBehavior ? kind->Duration() : SkillDuration::None;
    // With 3 of 12 seconds, the circle is filled to 0.25. A duration of 0 gives an empty circle
    // rather than a division by zero.
    const float left = skill->currentDuration > 0 ? skill->nowDuration / skill->currentDuration : 0;
    if (duration == SkillDuration::Circle && bulletTimeCircle) {
        bulletTimeCircle->SetFillAmount(left);
        // If something cleared the selection while the skill runs, the next tick restores it.
        if (!isSelect) {
            selectObj->SetActive(true);
            isSelect = true;
        }
        kind->OnRunning(*this);
    } else if (duration == SkillDuration::Heat && overheatingCircle) {
        overheatingCircle->SetFillAmount(left);
        if (!isSelect) {
            overheatingSelect->SetActive(true);
            isSelect = true;
        }
        if (!uIHud->overHeatObj->IsActiveSelf()) uIHud->overHeatObj->SetActive(true);
    }
}

void SkillButton::OnHeatChanged(float heat) {
    const Ref<Overheating> skill = skillBehavior.As<Overheating>();
    if (!skill || skill->hotMax <= 0) return;
    // The percentage is cut, not rounded: a heat of 45 with a maximum of 120 is 37.5 and shows as
    // "37%". So 100% does not appear ahead of the full mark.
    if (overText) overText->SetText(fmt::format("{}%", static_cast<int>(heat * 100 / skill->hotMax)));
    if (overheatingFullObj) overheatingFullObj->SetActive(heat >= skill->hotMax);
}

void SkillButton::OnExitCallBack(const Ref<SkillBehavior>&) { uIHud->curSelectSkillIndex = index; }

void SkillButton::OnCoolDownStart(const Ref<SkillBehavior>& skill) {
    if (cdIcon) {
        cdIcon->SetFillAmount(1);
        ShowCooldown(skill->nowCD);
        cdCG->alpha = 1;
        selectObj->SetActive(false);
        overheatingSelect->SetActive(false);
        cancelObj->SetActive(false);
        if (!skill->config->isThrowingSkill) ShowEagleEye(true);
    }
    isCding = true;
    SetIconGrayMaterial(1);
    // The kind comes from the reporting skill, not from the member, which is the common kind while
    // the button is unbound.
    SkillButtonKind::For(skill->config->behavior)->OnCoolDownStart(*this);
    if (skill->config->isThrowingSkill) {
        uIHud->SetGrenadeBtn(false, false);
        uIHud->fireSelectEffect->SetActive(false);
    }
    if (skill->config->subType == 1) uIHud->reload->entity->SetActive(true);
    uIHud->fireSelectEffect->SetActive(false);
    // Comes last, once `isCding` and the marks of this slot have their new values.
    uIHud->RecountSelection();
}

void SkillButton::OnCooling(const Ref<SkillBehavior>& skill) {
    if (!cdIcon) return;
    cdIcon->SetFillAmount(skill->currentCD > 0 ? skill->nowCD / skill->currentCD : 0);
    ShowCooldown(skill->nowCD);
    // Set on every tick, so the overlay comes back if a reset hid it during the cool-down.
    cdCG->alpha = 1;
}

void SkillButton::OnCooldownEnd(const Ref<SkillBehavior>&) {
    isSelect = false;
    if (selectObj) {
        cancelObj->SetActive(false);
        // The eagle-eye button returns only if no skill is selected in the HUD; another slot may
        // have been chosen during the cool-down.
        ShowEagleEye(!uIHud->HasSelectedSkill());
        selectObj->SetActive(false);
        cdCG->alpha = 0;
        cdOk->SetActive(true);
    }
    isCding = false;
    SetIconGrayMaterial(0);
    // The flash lasts its time however the game is slowed.
    timer.Kill();
    timer = Tween::Interval(this, cdShowTime).SetUnscaled().OnComplete({this, [this] { cdOk->SetActive(false); }});
}

/// The shown tenth of a second changes only where the seconds cross an odd twentieth (0.05, 0.15...), so the text is
/// built again only when they pass or land on one, rather than every frame of the cool-down.
void SkillButton::ShowCooldown(float seconds) {
    // Exact: a float times 20, plus 1, halved, fits a double's mantissa.
    const double tenths = (static_cast<double>(seconds) * 20 + 1) / 2;
    const double whole = std::floor(tenths);
    // Odd steps stand for the stretch between two boundaries, even ones for landing exactly on
    // one. For 1.2 seconds `tenths` is 12.5 and the step 25; 1.22 gives 12.7 and the same step, so
    // the text stays; 1.25 gives 13 exactly and step 26.
    const double step = whole * 2 + (tenths == whole ? 0 : 1);
    // The first call always builds the text, because the initial NaN equals nothing. Comparing the
    // label as well catches a reset that blanked it while the step stayed the same.
    if (step == cooldownStep && cdText->GetText() == cooldownText) return;
    cooldownStep = step;
    cooldownText = Util::Tenths(seconds);
    cdText->SetText(cooldownText);
}

// Resetting

void SkillButton::RefreshUIItem() {
    isSelect = false;
    // `cdCG` stands for the whole set of widgets: if it is there, the others are used unchecked.
    if (cdCG) {
        cdText->SetText("");
        cdIcon->SetFillAmount(0);
        cdCG->alpha = 0;
        selectObj->SetActive(false);
        cancelObj->SetActive(false);
        ShowEagleEye(true);
        SetSkillBtnUseState(true);
        cdOk->SetActive(false);
        bulletTimeCircle->SetFillAmount(0);
        overheatingCircle->SetFillAmount(0);
        overheatingFullObj->SetActive(false);
        overheatingSelect->SetActive(false);
        overText->SetText("");
    }
    isCding = false;
    // The flash was hidden above, so its pending end has nothing left to do.
    timer.Kill();
}

void SkillButton::RefreshUI() {
    // The reset must come first, since it clears the cool-down display that `OnCoolDownStart` puts
    // back for a skill still cooling.
    RefreshUIItem();
    if (const Ref<SkillBehavior> skill = skillBehavior.Lock()) {
        Subscribe(skill);
        if (skill->isCDRunning) OnCoolDownStart(skill);
    }
    // Unbinding waits until the skill has been read. Its subscriptions remain, so the cool-down
    // callbacks, which work from the skill they are passed, still update the button.
    skillBehavior = nullptr;
    kind = NewCommonKind();
}

}  // namespace game
