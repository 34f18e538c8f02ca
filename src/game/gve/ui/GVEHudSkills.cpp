/*
 * Drives two battle buttons, one for the player's defence skill and one for the knives. The skill
 * button subscribes to the skill element itself in Refresh and drops that binding on close or
 * before the next Refresh. The knife button listens to global buff and count events from its start
 * until it is destroyed, and the knife buff decides whether it shows. Clicks go to the element
 * that the player has at that moment.
 */
#include "game/gve/ui/GVEHudSkills.h"

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/kinds/gve/skills/GVESkillElementBase.h"
#include "game/battle/kinds/gve/skills/GVESkillKnife.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;

namespace {

// Looked up afresh on each call, and null while there is no current role or it has no such
// element.
Ref<GVESkillElementBase> PlayerSkill() {
    const Ref<Role> role = Role::Current();
    return role ? role->GetElement<GVESkillElementBase>() : nullptr;
}

}  // namespace

REGISTER_CLASS(GVESkillUI);
REGISTER_CLASS(GVEKnifeUI);

// The skill

std::string GVESkillUI::PercentText(float progress) { return std::to_string(static_cast<int>(progress * 100)) + "%"; }

void GVESkillUI::OnChildStart() {
    if (skillButton) skillButton->AddListener({this, &GVESkillUI::OnUseSkill});
}

void GVESkillUI::Unbind() {
    // The skill may be gone already, in which case there is nothing to unsubscribe from.
    if (const Ref<GVESkillElementBase> bound = skill.Lock()) {
        bound->onProgressChanged -= {this, &GVESkillUI::ProgressChange};
        bound->onCanUseChanged -= {this, &GVESkillUI::OnCanUseChanged};
    }
    skill = nullptr;
}

void GVESkillUI::Refresh(const Args&) {
    // Without this a second Refresh would subscribe twice, or leave the handlers on a previous
    // skill.
    Unbind();
    const Ref<GVESkillElementBase> found = PlayerSkill();
    if (!found) return SetShown(SkillContent, false);
    SetShown(SkillContent, true);
    skill = found;
    found->onProgressChanged += {this, &GVESkillUI::ProgressChange};
    found->onCanUseChanged += {this, &GVESkillUI::OnCanUseChanged};
    // The events report changes, so the present charge and readiness are drawn by hand once. The
    // animation is off because a skill that is ready on opening has not just become so.
    ProgressChange(found->currentProgress());
    CanUseSwitch(found->canUse(), false);
    if (fullImage && found->info.data && !found->info.data->icon.empty())
        Util::LoadSprite(fullImage.Lock(), "UI/EquipmentSKill/smskill/" + found->info.data->icon);
}

void GVESkillUI::ProgressChange(float progress) {
    if (progressImage) progressImage->SetFillAmount(progress);
    if (progressText) progressText->SetText(PercentText(progress));
}

void GVESkillUI::CanUseSwitch(bool value, bool withAnim) {
    // Button and charge exclude each other: the loop glow goes with the button, and the charge
    // display returns as soon as the skill cannot be used.
    SetShown(skillButton, value);
    SetShown(ProgressContent, !value);
    SetShown(EffectLoop, value);
    if (value && withAnim && fullParticle) {
        // Its glow has faded since the last time; it fades again from the start.
        fullParticle->SetActive(true);
        for (const Ref<TweenComponent>& glow : fullParticle->GetAll<TweenComponent>()) glow->Restart();
    }
}

void GVESkillUI::OnUseSkill() {
    if (const Ref<GVESkillElementBase> found = PlayerSkill()) found->PlayerUseSkill();
}

// The knife

void GVEKnifeUI::OnChildStart() {
    if (attackBtn) attackBtn->AddListener({this, &GVEKnifeUI::OnClickAttackBtn});
    // Registered here and not in Refresh, which may run repeatedly; OnDestroy mirrors the three
    // calls.
    Events::Event_AddBuff.Register({this, &GVEKnifeUI::OnAddBuff});
    Events::Event_RemoveBuff.Register({this, &GVEKnifeUI::OnRemoveBuff});
    Events::Event_GVE_PlayerKnifeCount.Register({this, &GVEKnifeUI::OnPlayerKnifeCountChange});
}

void GVEKnifeUI::OnDestroy() {
    Events::Event_AddBuff.Unregister({this, &GVEKnifeUI::OnAddBuff});
    Events::Event_RemoveBuff.Unregister({this, &GVEKnifeUI::OnRemoveBuff});
    Events::Event_GVE_PlayerKnifeCount.Unregister({this, &GVEKnifeUI::OnPlayerKnifeCountChange});
    UIViewPartBase::OnDestroy();
}

// Hidden until the knife buff arrives, whatever the last battle left on screen.
void GVEKnifeUI::Refresh(const Args&) { SetShown(knifeContent, false); }

void GVEKnifeUI::OnAddBuff(const Ref<Buff>& buff) {
    if (!buff || buff->buffID != BuffID::GVEKnife) return;
    SetShown(knifeContent, true);
    SetShown(reload, false);
}

void GVEKnifeUI::OnRemoveBuff(const Ref<Buff>& buff) {
    // Removal is ignored while the button's entity is inactive, and so are buffs other than the
    // knife's.
    if (!entity->IsActive() || !buff || buff->buffID != BuffID::GVEKnife) return;
    SetShown(knifeContent, false);
    SetShown(reload, true);
}

void GVEKnifeUI::OnPlayerKnifeCountChange(int count, int max) {
    UIParts::SetText(remainDaoText, std::to_string(count));
    UIParts::SetText(maxDaoText, std::to_string(max));
}

void GVEKnifeUI::OnClickAttackBtn() {
    // Without a knife skill on the player the click does nothing.
    if (const Ref<GVESkillElement_Knife> knife = GVESkillElement_Knife::OfPlayer()) knife->PlayerAttack();
}

}  // namespace game
