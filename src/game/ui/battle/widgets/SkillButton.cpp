#include "game/ui/battle/widgets/SkillButton.h"

#include "engine/io/Preferences.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/campaign/Mission.h"
#include "game/core/util/Entities.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GameData.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {
namespace {

/// Every skill is shown locked there, and none can be used.
constexpr int kAllLockedMission = 100126;

/// By the skill's kind; the other kinds make no sound.
const OrderedMap<std::string, AudioName>& SkillClickSoundMap() {
    static const OrderedMap<std::string, AudioName> sounds{{"ExplosiveArrow", AudioName::ui_skill_blastArrow},
                                                           {"Grenade", AudioName::ui_skill_grenade},
                                                           {"GroundThornTrap", AudioName::ui_skill_grenade},
                                                           {"BulletTime", AudioName::ui_skill_bulletTimeStart},
                                                           {"Overheating", AudioName::ui_skill_overheatStart},
                                                           {"EagleStrike", AudioName::ui_skill_eagle},
                                                           {"QuickShot", AudioName::ui_skill_rapidShot},
                                                           {"PrecisionPierce", AudioName::ui_skill_blastArrow},
                                                           {"Beacon", AudioName::ui_skill_grenade},
                                                           {"SwordAura", AudioName::ui_skill_swordAura}};
    return sounds;
}

bool IsAllLockedMission() {
    const Ref<Mission> mission = Battlefield::CurrentMission();
    return mission && mission->missionID == kAllLockedMission;
}

/// The skills whose running time the button's circle shows.
bool IsTimed(std::string_view kind) { return kind == "BulletTime" || kind == "QuickShot"; }

}  // namespace

REGISTER_CLASS(SkillButton);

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
    const auto once = [this](SkillBehavior::Observers& chain, void (SkillButton::*handler)(const Ref<SkillBehavior>&)) {
        chain -= {this, handler};
        chain += {this, handler};
    };
    once(skill->OnCDEnterCallback, &SkillButton::OnCoolDownStart);
    once(skill->OnCDRunningCallback, &SkillButton::OnCooling);
    once(skill->OnCDExitCallback, &SkillButton::OnCooldownEnd);
    once(skill->OnExitCallback, &SkillButton::OnExitCallBack);
    const std::string kind = skill->config->behavior;
    if (IsTimed(kind)) once(skill->OnEnterCallback, &SkillButton::OnEnterCallback);
    if (IsTimed(kind) || kind == "Overheating") once(skill->OnRunningCallback, &SkillButton::OnDurationRunning);
}

void SkillButton::SetInfo(const Ref<SkillBehavior>& skill, int slot) {
    skillBehavior = skill;
    Subscribe(skill);
    Util::LoadSprite(icon, "UI/SkillCard/SkillBtnIcon/" + skill->config->btnIcon);
    index = slot;
    // TODO(cards): a falcon aid fits only while no falcon of its own is in the scene.
    isEquipable = skill->IsEquipable();
    lockObj->SetActive(!isEquipable || IsAllLockedMission());
    isCanUse = true;
    SetSkillBtnUseState(true);
    const std::string kind = Kind();
    overheatingCircle->entity->SetActive(kind == "Overheating");
    bulletTimeCircle->entity->SetActive(IsTimed(kind));
}

void SkillButton::SetSkillBtnUseState(bool canUse) {
    button->SetInteractable(canUse);
    ShowEagleEye(canUse);
    SetIconGrayMaterial(!canUse || isCding ? 1 : 0);
}

void SkillButton::OpenSkillGuideMask(bool open) {
    if (skillGuideMask->IsActiveSelf() != open) skillGuideMask->SetActive(open);
}

void SkillButton::ShowEagleEye(bool show) const {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    uIHud->eagleEyeButton->entity->SetActive(show && player && player->canUseEagleSkill && GameData::Instance().ispve);
}

void SkillButton::SetIconGrayMaterial(float gray) {
    if (icon && icon->material) icon->material->SetFloat("_Gray", gray);
}

// Pressing

void SkillButton::OnBtn() {
    const Ref<SkillBehavior> skill = skillBehavior.Lock();
    if (IsAllLockedMission() || uIHud->isChangeReloadCount || !isCanUse || !isEquipable || isCding || !skill) return;
    if (IsTimed(Kind()) && skill->isActive && !skill->config->activeInterrupt) return;
    if (Preferences::GetInt(kSkillButtonPre) == 0) Preferences::SetInt(kSkillButtonPre, 1);
    OpenSkillGuideMask(false);
    PlayIdleEnd();
}

void SkillButton::PlayIdleEnd() {
    const Ref<SkillBehavior> skill = skillBehavior.Lock();
    if (skill->isActive) {
        if (!skill->config->activeInterrupt) return;
        skill->Break(nullptr);
    } else {
        SkillManager::Instance().UseSkill(index);
    }
    !uIHud->CanSelect(index) || isCding ? Deselect() : Select();
}

void SkillButton::Deselect() {
    const std::string kind = Kind();
    isSelect = false;
    selectObj->SetActive(false);
    cancelObj->SetActive(false);
    if (kind == "PrecisionPierce") {
        uIHud->ShowQTEHUd(false);
        UIHud::isQTEActive = false;
    }
    if (kind == "SwordAura") {
        uIHud->SwordAuraHudShowOrHide(false);
        uIHud->ShowScreenEffect(false);
    }
    ShowEagleEye(true);
    const Ref<RoleSkillData> config = skillBehavior->config;
    if (config->isThrowingSkill) uIHud->SetGrenadeBtn(false, false);
    uIHud->fireSelectEffect->SetActive(false);
    if (config->subType == 1) uIHud->reload->entity->SetActive(true);
    if (kind == "BulletTime") uIHud->bulletTimeObj->SetActive(false);
    if (kind == "QuickShot") uIHud->PlayQuickShotEffect(false);
}

void SkillButton::Select() {
    const std::string kind = Kind();
    const Ref<RoleSkillData> config = skillBehavior->config;
    uIHud->SetSelectObj(index, skillBehavior.Lock(), this);
    PlayClickSound();
    for (const Weak<SkillButton>& other : uIHud->skillButtons) {
        if (!other->isSelect || IsTimed(other->Kind())) continue;
        other->selectObj->SetActive(false);
        other->cancelObj->SetActive(false);
        other->ShowEagleEye(false);
        other->isSelect = false;
    }
    isSelect = true;
    if (kind == "PrecisionPierce") {
        uIHud->ShowQTEHUd(true);
    } else if (uIHud->IsQTEHUdShown()) {
        uIHud->ShowQTEHUd(false);
    }
    if (kind == "SwordAura") {
        uIHud->SwordAuraHudShowOrHide(true);
        uIHud->OnSwordAuraSkillMaxLevel();
    } else if (uIHud->IsSwordAuraHudShown()) {
        uIHud->SwordAuraHudShowOrHide(false);
    }
    cancelObj->SetActive(config->isShowFireEffect);
    ShowEagleEye(!config->isShowFireEffect);
    if (kind == "Overheating") {
        overheatingSelect->SetActive(true);
    } else if (!config->isShowFireEffect) {
        selectObj->SetActive(true);
    }
    if (kind == "BulletTime") uIHud->bulletTimeObj->SetActive(true);
    if (kind == "QuickShot") uIHud->PlayQuickShotEffect(true);
}

void SkillButton::PlayClickSound() const {
    if (!skillBehavior) return Log::Error("a skill button without a skill was pressed");
    if (const AudioName* sound = SkillClickSoundMap().Find(Kind())) AudioController::Instance().PlayOneShot(*sound);
}

// What the skill reports

void SkillButton::OnEnterCallback(const Ref<SkillBehavior>&) {
    if (selectObj) selectObj->SetActive(true);
}

void SkillButton::OnDurationRunning(const Ref<SkillBehavior>& skill) {
    const std::string kind = Kind();
    const float left = skill->currentDuration > 0 ? skill->nowDuration / skill->currentDuration : 0;
    if (IsTimed(kind) && bulletTimeCircle) {
        bulletTimeCircle->SetFillAmount(left);
        if (!isSelect) {
            selectObj->SetActive(true);
            isSelect = true;
        }
        if (kind == "BulletTime" && !uIHud->bulletTimeObj->IsActiveSelf()) uIHud->bulletTimeObj->SetActive(true);
    } else if (kind == "Overheating" && overheatingCircle) {
        overheatingCircle->SetFillAmount(left);
        if (!isSelect) {
            overheatingSelect->SetActive(true);
            isSelect = true;
        }
        if (!uIHud->overHeatObj->IsActiveSelf()) uIHud->overHeatObj->SetActive(true);
    }
}

void SkillButton::OnExitCallBack(const Ref<SkillBehavior>&) { uIHud->curSelectSkillIndex = index; }

void SkillButton::OnCoolDownStart(const Ref<SkillBehavior>& skill) {
    const std::string kind = skill->config->behavior;
    if (cdIcon) {
        cdIcon->SetFillAmount(1);
        cdText->SetText(fmt::format("{:.1f}", skill->nowCD));
        cdCG->alpha = 1;
        selectObj->SetActive(false);
        overheatingSelect->SetActive(false);
        cancelObj->SetActive(false);
        if (!skill->config->isThrowingSkill) ShowEagleEye(true);
    }
    isCding = true;
    SetIconGrayMaterial(1);
    if (kind == "BulletTime") {
        uIHud->bulletTimeObj->SetActive(false);
        bulletTimeCircle->SetFillAmount(0);
    }
    if (kind == "QuickShot") uIHud->PlayQuickShotEffect(false);
    if (kind == "PrecisionPierce") {
        uIHud->ShowQTEHUd(false);
        uIHud->isQuickActieve = false;
        uIHud->SetDetectionAreaRadius();
    }
    if (skill->config->isThrowingSkill) {
        uIHud->SetGrenadeBtn(false, false);
        uIHud->fireSelectEffect->SetActive(false);
    }
    if (skill->config->subType == 1) uIHud->reload->entity->SetActive(true);
    uIHud->fireSelectEffect->SetActive(false);
    uIHud->RecountSelection();
}

void SkillButton::OnCooling(const Ref<SkillBehavior>& skill) {
    if (!cdIcon) return;
    cdIcon->SetFillAmount(skill->currentCD > 0 ? skill->nowCD / skill->currentCD : 0);
    cdText->SetText(fmt::format("{:.1f}", skill->nowCD));
    cdCG->alpha = 1;
}

void SkillButton::OnCooldownEnd(const Ref<SkillBehavior>&) {
    isSelect = false;
    if (selectObj) {
        cancelObj->SetActive(false);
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

// Resetting

void SkillButton::RefreshUIItem() {
    isSelect = false;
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
    timer.Kill();
}

void SkillButton::RefreshUI() {
    RefreshUIItem();
    if (const Ref<SkillBehavior> skill = skillBehavior.Lock()) {
        Subscribe(skill);
        if (skill->isCDRunning) OnCoolDownStart(skill);
    }
    skillBehavior = nullptr;
}

}  // namespace game
