/*
 * Charges a fighter's skill and keeps the list of roles that a skill has marked. Construct hooks
 * the skill to its events, but charging begins only with StartTimer, after which OnCharge runs
 * every frame until the charge is full and then unhooks itself. Use empties the charge and starts
 * it again, and the two callbacks tell a listener of progress and readiness. The marks live apart
 * in their own element, which drops a role when it dies and draws icons only for the player.
 */
#include "game/gve/skills/GVESkillElementBase.h"

#include "game/ai/actor/AIBase.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleScreens.h"
#include "game/core/events/Events.h"
#include "game/data/enums/IconEnums.h"
#include "game/data/tables/MagickaTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"

namespace game {

// The skill

GVESkillElementBase::GVESkillElementBase(const Ref<IRole>& owner, MagickaSkillInfo info)
    : ElementBase(owner), info(std::move(info)) {}

void GVESkillElementBase::Construct() {
    ElementBase::Construct();
    // Without data the total is 0; progress then stays 0 and the skill never becomes usable.
    totalValue = info.data ? info.data->maxValue : 0;
    currentValue = 0;
    // TODO(gve): the owner's magicka element quickens the charge by its share, once combatants carry one.
    speedValue = info.data ? info.data->speed : 0;
    Events::StartTask.Register({this, &GVESkillElementBase::OnStartTask});
    Events::Event_GVE_AddSkillPercent.Register({this, &GVESkillElementBase::OnAddCurrentValue});
}

void GVESkillElementBase::Dispose() {
    ElementBase::Dispose();
    Events::StartTask.Unregister({this, &GVESkillElementBase::OnStartTask});
    StopTimer();
    Events::Event_GVE_AddSkillPercent.Unregister({this, &GVESkillElementBase::OnAddCurrentValue});
}

bool GVESkillElementBase::OwnedByPlayer() const {
    // Also keeps an expired owner from matching a missing player.
    const Ref<Role> player = Role::Current();
    return player && owner.Lock().Get() == static_cast<IRole*>(player.Get());
}

void GVESkillElementBase::OnAddCurrentValue(float value, Ref<IRole> role) {
    // A share of the total: 0.1 of 50 adds 5. The cap and the callbacks are left to the next
    // OnCharge.
    if (role && role.Get() == owner.Lock().Get()) currentValue += totalValue * value;
}

void GVESkillElementBase::Use() {
    currentValue = 0;
    StartTimer();
    if (onCanUseChanged) onCanUseChanged(canUse());
}

void GVESkillElementBase::StartTimer() {
    // Removed first, because several paths start the timer and a second subscription would double
    // the speed.
    GameHooks::OnGameUpdate -= {this, &GVESkillElementBase::OnCharge};
    GameHooks::OnGameUpdate += {this, &GVESkillElementBase::OnCharge};
}

void GVESkillElementBase::StopTimer() { GameHooks::OnGameUpdate -= {this, &GVESkillElementBase::OnCharge}; }

void GVESkillElementBase::OnCharge() {
    currentValue = Min(currentValue + speedValue * Time::Delta(), totalValue);
    if (onProgressChanged) onProgressChanged(currentProgress());
    // Below full nothing more happens; past this point the ready sound and callback come once per
    // charge, since the timer then stops.
    if (currentProgress() < 1) return;
    if (OwnedByPlayer()) AudioController::Instance().PlayOneShot(AudioName::Skill_ready, AudioType::Fire);
    if (onCanUseChanged) onCanUseChanged(canUse());
    StopTimer();
}

// The marks

void GVEagleElement::Construct() {
    ElementBase::Construct();
    Events::Event_GVE_OnAIDie.Register({this, &GVEagleElement::OnRoleDie});
    Events::Event_GVE_EagleLeave.Register({this, &GVEagleElement::EagleLeave});
}

bool GVEagleElement::ShowsIcons() const {
    const Ref<Role> player = Role::Current();
    return player && owner.Lock().Get() == static_cast<IRole*>(player.Get());
}

bool GVEagleElement::IsMarked(const Ref<IRole>& role) const {
    // The null test matters: an expired mark also locks to null and would match a null role.
    return role && markedRoles.Any([&](const Weak<IRole>& each) { return each.Lock() == role; });
}

void GVEagleElement::MarkRole(const Ref<IRole>& role) {
    // Refusing a marked role keeps each role in the list once.
    if (!role || role->isDead || IsMarked(role)) return;
    markedRoles.Add(role);
    if (const auto monster = role.As<AIBase>(); monster && ShowsIcons()) {
        BattleScreens().ShowPVPIcon(monster, NPCIconType::GVESkill);
    }
}

void GVEagleElement::RemoveRole(const Ref<IRole>& role) {
    if (!IsMarked(role)) return;
    markedRoles.RemoveIf([&](const Weak<IRole>& each) { return each.Lock() == role; });
    if (const auto monster = role.As<AIBase>(); monster && ShowsIcons()) BattleScreens().RemovePVPIcon(monster);
}

void GVEagleElement::RemoveAll() {
    // The icons must go before the list is cleared, since they are found through it.
    EagleLeave();
    markedRoles.Clear();
}

void GVEagleElement::EagleLeave() {
    if (!ShowsIcons()) return;
    for (const Weak<IRole>& each : markedRoles) {
        if (const auto monster = each.Lock().As<AIBase>()) BattleScreens().RemovePVPIcon(monster);
    }
}

void GVEagleElement::OnRoleDie(Ref<IRole>, Ref<IRole> dead, HitMaterial, Ref<IArrow>) { RemoveRole(dead); }

void GVEagleElement::Dispose() {
    ElementBase::Dispose();
    RemoveAll();
    Events::Event_GVE_OnAIDie.Unregister({this, &GVEagleElement::OnRoleDie});
    Events::Event_GVE_EagleLeave.Unregister({this, &GVEagleElement::EagleLeave});
}

}  // namespace game
