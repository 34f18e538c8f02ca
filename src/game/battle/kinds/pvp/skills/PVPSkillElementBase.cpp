/*
 * Keeps the charge of a PVP skill, and the lists of marked roles that skills fill. Bind sets the
 * charging numbers and subscribes to the match; the timer then runs on the game's update hook
 * until the charge is full, and Use spends a charge and starts the timer again. A bot comes to its
 * skill by another path: NPCUse waits for a condition, then NPCUseNow switches its behaviour tree.
 * The two mark elements hold weak references and follow deaths and rebirths themselves, each by
 * its own rule. What an element subscribes to it has to drop in Dispose.
 */
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/IBattle.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/data/enums/IconEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"

namespace game {

// The skill

Ref<PVPSkillElementBase> PVPSkillElementBase::Of(const Ref<IRole>& role) {
    return role ? role->GetElement<PVPSkillElementBase>() : nullptr;
}

// The skill must not be null, while the role may be. The cooldown bonus raises the charging speed
// instead of lowering the charge needed: a speed of 2 with a bonus of 0.25 charges 2.5 a second.
// Overrides call this first, since Attribute reads the info set here.
void PVPSkillElementBase::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    owner = role;
    info = skill;
    totalValue = skill->maxValue;
    currentValue = 0;
    const auto stats = role ? PVPBattleRoleInfo::Of(role) : nullptr;
    speedValue = skill->speed * (1 + (stats ? stats->GetReduceSkillCD() : 0));
    killValue = skill->killValue;
    maxUseCount = 1;
    Events::Event_PVP_OnRoleDie.Register({this, &PVPSkillElementBase::OnDie});
    Events::Event_PVP_OnRoleRebirth.Register({this, &PVPSkillElementBase::OnRebirth});
    Events::StartTask.Register({this, &PVPSkillElementBase::OnStartTask});
}

float PVPSkillElementBase::Attribute(int index, float absent) const {
    return info && index < info->attributes.Count() ? info->attributes[index] : absent;
}

bool PVPSkillElementBase::OwnerAlive() const {
    const Ref<IRole> role = owner.Lock();
    return role && !role->isDead;
}

void PVPSkillElementBase::Dispose() {
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPSkillElementBase::OnDie});
    Events::Event_PVP_OnRoleRebirth.Unregister({this, &PVPSkillElementBase::OnRebirth});
    Events::StartTask.Unregister({this, &PVPSkillElementBase::OnStartTask});
    // The update hook belongs to the whole game, so a timer left on it would go on calling this
    // element.
    StopTimer();
    waiting.Stop();
}

void PVPSkillElementBase::Use() {
    // With a single use any surplus is dropped. With more, one charge is taken off: at 150 of 100
    // per charge, 50 stays towards the next.
    currentValue = maxUseCount == 1 ? 0 : currentValue - totalValue;
    StartTimer();
    if (onCanUseChanged) onCanUseChanged(canUse());
    Events::Event_PVP_OnUseSkill.Dispatch(owner.Lock());
}

void PVPSkillElementBase::OnRoleDie(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
    // Only the number changes here; the next OnUpdate tells the HUD.
    if (IsOwner(attacker)) currentValue = Min(currentValue + killValue, totalValue);
}

void PVPSkillElementBase::OnNPCUseEnd(const Ref<AIBase>& attacker) {
    isUsingSkill = false;
    const auto view = attacker && attacker->aiView ? attacker->aiView.Lock().As<PVPAttackerTransform>() : nullptr;
    if (!view) return;
    view->HideAllSkillProp();
    view->ShowWeapon(true);
}

// Charging

void PVPSkillElementBase::StartTimer() {
    // Removing first keeps one subscription however often this is called. Twice on the hook, the
    // skill would charge at double speed.
    GameHooks::OnGameUpdate -= {this, &PVPSkillElementBase::OnUpdate};
    GameHooks::OnGameUpdate += {this, &PVPSkillElementBase::OnUpdate};
}

void PVPSkillElementBase::StopTimer() { GameHooks::OnGameUpdate -= {this, &PVPSkillElementBase::OnUpdate}; }

void PVPSkillElementBase::CompleteTimer() {
    // With 100 per charge, 30 becomes 100, while an exact 100 becomes 200, a further whole charge.
    // No limit is applied here; OnUpdate cuts the value back to what maxUseCount allows.
    if (totalValue > 0) currentValue += totalValue - std::fmod(currentValue, totalValue);
}

void PVPSkillElementBase::AddTimer(float percent) { currentValue += totalValue * percent; }

void PVPSkillElementBase::OnUpdate() {
    // Taken before the charge grows, so that the step over the first whole charge can be told from
    // a charge that was whole already, and the ready sound plays once per crossing.
    const float before = currentProgress();
    currentValue = Min(currentValue + speedValue * Time::Delta(), totalValue * static_cast<float>(maxUseCount));
    if (onProgressChanged) onProgressChanged(currentProgress());
    if (before < 1 && currentProgress() >= 1) {
        Log::Info("A PVP skill is ready");
        if (combat::IsLocalPlayer(owner.Lock()))
            AudioController::Instance().PlayOneShot(AudioName::Skill_ready, AudioType::Fire);
        if (onCanUseChanged) onCanUseChanged(canUse());
    }
    // With several uses allowed the timer runs on past the first charge and stops only when all of
    // them are full.
    if (currentProgress() >= static_cast<float>(maxUseCount)) {
        StopTimer();
        if (onCanUseChanged) onCanUseChanged(canUse());
    }
}

// A bot's use

void PVPSkillElementBase::NPCUse(std::function<bool()> useCondition) {
    if (!useCondition) return NPCUseNow();
    // A new request replaces one still waiting, so a bot does not use its skill twice for two
    // requests.
    waiting.Stop();
    waiting = StartRoutine(AwaitCondition(this, std::move(useCondition)));
}

Routine PVPSkillElementBase::AwaitCondition(Ref<PVPSkillElementBase> self, std::function<bool()> useCondition) {
    co_await Until(useCondition);
    // The wait can outlast the match, so the result is checked after it and not before. The
    // routine holds its own reference to the element while it waits.
    if (!RunningBattle().HasResult()) self->NPCUseNow();
}

void PVPSkillElementBase::NPCUseNow() {
    const auto bot = owner.Lock().As<AIBase>();
    if (!bot || !bot->HasCtrls() || !bot->AiCtrl->BehavCtrl) return;
    BehaviorController& trees = *bot->AiCtrl->BehavCtrl;
    const BehaviorName tree = trees.BtName();
    if (tree == BehaviorName::None || tree == BehaviorName::Model_PVP_Attacker_Bron ||
        tree == BehaviorName::Model_PVP_Attacker_Skill) {
        return;
    }
    // Noted before the switch, because BtName gives the skill tree afterwards. The guard above
    // keeps the skill tree itself from being noted as the tree to go back to.
    trees.lastBTBeforUseSkill = tree;
    trees.SwitchBT(BehaviorName::Model_PVP_Attacker_Skill);
    if (const auto pvpBot = bot.As<PVPAttacker>()) pvpBot->isHurt = false;
}

// The marks

namespace {

/// Every other living combatant outside camp A.
/// The player's HUD shows an eye over each bot that the player's eagle marked.
void ShowEye(const Ref<IRole>& role) {
    if (const auto bot = role.As<AIBase>()) BattleScreens().ShowOpponentIcon(bot, NPCIconType::View);
}

List<Ref<IRole>> Markable(const Ref<IRole>& owner) {
    return combat::Combatants::All().Where(
        [&owner](const Ref<IRole>& role) { return role != owner && !role->isDead && !combat::IsCampA(role); });
}

void ForgetMark(List<Weak<IRole>>& marks, const Ref<IRole>& role) {
    // Expired references are swept out along with the role.
    marks.RemoveIf([&role](const Weak<IRole>& each) { return !each || each.Lock() == role; });
}

bool Contains(const List<Weak<IRole>>& marks, const Ref<IRole>& role) {
    return role && marks.Any([&role](const Weak<IRole>& each) { return each && each.Lock() == role; });
}

}  // namespace

REGISTER_CLASS(PVPEagleElement);

void PVPEagleElement::Init() {
    Events::Event_PVP_OnRoleDie.Register({this, &PVPEagleElement::OnRoleDie});
    Events::Event_PVP_OnRoleRebirth.Register({this, &PVPEagleElement::OnRoleRebirth});
}

bool PVPEagleElement::IsMarked(const Ref<IRole>& role) const { return Contains(markedRoles, role); }

void PVPEagleElement::MarkAll() {
    markedRoles.Clear();
    // Marks are rebuilt from nothing, so roles that died or changed since the last scan do not
    // linger. The icons follow for the local player only, as they are on that player's HUD.
    for (const Ref<IRole>& role : Markable(owner.Lock())) markedRoles.Add(role);
    if (!combat::IsLocalPlayer(owner.Lock())) return;
    for (const Weak<IRole>& role : markedRoles) ShowEye(role.Lock());
}

void PVPEagleElement::MarkRole(const Ref<IRole>& role) {
    const Ref<IRole> me = owner.Lock();
    if (!role || role->isDead || !me || me->isDead || combat::IsCampA(role) || IsMarked(role)) return;
    markedRoles.Add(role);
    if (combat::IsLocalPlayer(me)) ShowEye(role);
}

void PVPEagleElement::DelectMarkAll() {
    markedRoles.Clear();
    if (combat::IsLocalPlayer(owner.Lock())) BattleScreens().RemoveAllOpponentIcons();
}

void PVPEagleElement::Dispose() {
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPEagleElement::OnRoleDie});
    Events::Event_PVP_OnRoleRebirth.Unregister({this, &PVPEagleElement::OnRoleRebirth});
    markedRoles.Clear();
}

void PVPEagleElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    const Ref<IRole> me = owner.Lock();
    const bool mine = combat::IsLocalPlayer(me);
    if (dead != me) {
        // Another role's death takes away just that role's mark; the owner's own death, below,
        // puts the whole list at stake.
        ForgetMark(markedRoles, dead);
        if (const auto bot = dead.As<AIBase>(); bot && mine) BattleScreens().RemoveOpponentIcon(bot);
        return;
    }
    if (mine) BattleScreens().RemoveAllOpponentIcons();
    const auto seals = me->GetElement<SealElement>();
    const RoleHit self{.attacker = me};
    const float keep = seals ? seals->Sum(&IChangeDieIgnoreRemoveEagle::GetChangedValue, self) : 0;
    // The seals' sum is the chance to keep the marks: at 0.3 a roll of 0.2 keeps them and a roll
    // of 0.5 clears them. Without seals they are cleared.
    if (Random::Value() >= keep) markedRoles.Clear();
}

void PVPEagleElement::OnRoleRebirth(const Ref<IRole>& role) {
    if (role != owner.Lock() || !combat::IsLocalPlayer(role)) return;
    // The icons were removed at the owner's death even when the marks were kept, so the kept ones
    // are shown again here.
    for (const Weak<IRole>& marked : markedRoles) {
        if (marked) ShowEye(marked.Lock());
    }
}

PVPHandCrossbowMarkElement::PVPHandCrossbowMarkElement(const Ref<IRole>& role) : ElementBase(role) {
    Events::Event_PVP_OnRoleDie.Register({this, &PVPHandCrossbowMarkElement::OnRoleDie});
    Events::Event_PVP_OnRoleRebirth.Register({this, &PVPHandCrossbowMarkElement::OnRoleRebirth});
}

bool PVPHandCrossbowMarkElement::IsMarked(const Ref<IRole>& role) const { return Contains(markedRoles, role); }

void PVPHandCrossbowMarkElement::ActiveMark(bool active) {
    activeMark = active;
    if (!active) return RemoveAllMark();
    // The flag is set before the roles are marked, and it goes on working afterwards: while it is
    // set, OnRoleRebirth marks enemies that come back during the volley.
    for (const Ref<IRole>& role : Markable(owner.Lock())) MarkRole(role);
}

void PVPHandCrossbowMarkElement::MarkRole(const Ref<IRole>& role) {
    if (!role || role->isDead || combat::IsCampA(role) || IsMarked(role)) return;
    markedRoles.Add(role);
}

void PVPHandCrossbowMarkElement::RemoveAllMark() { markedRoles.Clear(); }

void PVPHandCrossbowMarkElement::Dispose() {
    Events::Event_PVP_OnRoleDie.Unregister({this, &PVPHandCrossbowMarkElement::OnRoleDie});
    Events::Event_PVP_OnRoleRebirth.Unregister({this, &PVPHandCrossbowMarkElement::OnRoleRebirth});
    markedRoles.Clear();
}

void PVPHandCrossbowMarkElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (!activeMark) return;
    // The owner's death clears the list but leaves activeMark as it is, so later rebirths of
    // others are still marked until ActiveMark(false) comes.
    if (dead == owner.Lock()) return RemoveAllMark();
    ForgetMark(markedRoles, dead);
}

void PVPHandCrossbowMarkElement::OnRoleRebirth(const Ref<IRole>& role) {
    if (activeMark && role != owner.Lock()) MarkRole(role);
}

}  // namespace game
