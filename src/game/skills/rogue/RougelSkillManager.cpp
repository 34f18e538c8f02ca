/*
 * Runs the skill choices of a roguelike run. Kills earn points; reaching the threshold raises the
 * run level and sends out an offer drawn from the pool; the chosen skill is then activated, or
 * levelled up if it is already active. The pool holds what may still be offered and _activeSkills
 * what was chosen, so a skill is normally in both until it reaches its top level. Making the
 * choice also loads the next threshold. Pause, resume, restart and exit arrive as events and are
 * passed on to the active skills.
 */
#include "game/skills/rogue/RougelSkillManager.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/IBattle.h"
#include "game/campaign/daily/DailyChallenge.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/skills/rogue/MolotovSkill.h"
#include "game/skills/rogue/SkillEvents.h"
#include "game/skills/rogue/SkillFactory.h"

namespace game {
namespace {

constexpr int kOfferSize = 3;

// A weak reference, so the slot does not keep the manager alive; Existing gives null once it is
// gone.
Weak<RougelSkillManager>& Slot() {
    static Weak<RougelSkillManager> slot;
    return slot;
}

// A child skill has a parent and so is never a main skill, which keeps it outside the cap applied
// in RandomSkill.
bool IsMainSkill(const Ref<BaseSkill>& skill) {
    return skill->SkillType != SkillType::AttributeEnhancement && !skill->ParentSkill;
}

}  // namespace

Ref<RougelSkillManager> RougelSkillManager::Existing() { return Slot().Lock(); }

Ref<RougelSkillManager> RougelSkillManager::Instance() {
    Ref<RougelSkillManager> manager = Existing();
    if (!manager) {
        const Ref<Entity> pattern = Assets::Load<Entity>(std::string(kTemplatePath));
        // Made inside the call: the creation hook sets the manager up, so it can be used at once.
        const Ref<Entity> made = pattern ? Instantiate(pattern) : Entity::Create("RougelSkillManager");
        manager = made->GetOrAdd<RougelSkillManager>();
    }
    // This only logs; the caller still gets a working manager.
    if (!Battlefield::Running().Rules().runsRoguelikeSkills) {
        GameDebug::LogError("The roguelike skill manager is used outside the beach landing");
    }
    manager->BeginRunIfNeeded();
    return manager;
}

void RougelSkillManager::Describe(Fields& fields) {
    FIELDS(upgradePointThreshold, p1, p2, p3, p4, p5, p6, p7, p8, roleMaxLevel, maxActiveMainSkills, skillConfigAssets);
}

void RougelSkillManager::OnCreate() {
    // A second manager removes itself before it takes the slot or registers for any event, so the
    // first stays in charge.
    if (const Ref<RougelSkillManager> other = Existing(); other && other != this) {
        entity->Destroy();
        return;
    }
    Slot() = this;
    entity->KeepAcrossScenes();
    _skillFactory = New<SkillFactory>();
    _skillConfigs.Clear();
    if (skillConfigAssets.IsEmpty()) {
        Log::Error("The roguelike skill manager has no skill records");
    } else {
        for (const Ref<SkillConfigData>& record : skillConfigAssets) {
            if (!record) {
                GameDebug::LogError("An empty skill record was skipped");
            } else if (_skillConfigs.Contains(record->skillId)) {
                // Here the first record of an id wins, whereas RegisterSkillConfig replaces an
                // earlier one.
                GameDebug::LogError("Skill id {} repeats; only the first record is used", record->skillId);
            } else {
                _skillConfigs.Set(record->skillId, record);
            }
        }
    }
    // Without that entry ThresholdOf gives 0, which any score reaches, so the first kill that
    // earns points would already bring an offer.
    if (!upgradePointThreshold.Any([](const LevelConfig& entry) { return entry.level == 1; })) {
        Log::Error("The roguelike skill manager's thresholds lack level 1");
    }
    _curThresholdMax = ThresholdOf(1);
    Events::Event_AiDead.Register({this, &RougelSkillManager::OnAiDead});
    InitializeSkillPool();
}

void RougelSkillManager::OnEnable() { Listen(true); }

void RougelSkillManager::OnDisable() {
    Listen(false);
    Events::Event_AiDead.Unregister({this, &RougelSkillManager::OnAiDead});
}

void RougelSkillManager::OnDestroy() {
    Events::Event_AiDead.Unregister({this, &RougelSkillManager::OnAiDead});
    // Only the manager in the slot may empty it; a duplicate being destroyed must not wipe out the
    // real one.
    if (Existing() == this) Slot() = nullptr;
}

void RougelSkillManager::Listen(bool on) {
    // Keeps the four handlers from being added twice when the state is already as asked.
    if (on == listening) return;
    listening = on;
    const auto wire = [on](Chain<>& chain, const Callback<>& handler) {
        on ? chain.Add(handler) : chain.Remove(handler);
    };
    wire(SkillEvents::OnGamePaused, {this, &RougelSkillManager::HandleGamePause});
    wire(SkillEvents::OnGameResumed, {this, &RougelSkillManager::HandleGameResume});
    wire(SkillEvents::OnBattleRestarted, {this, &RougelSkillManager::HandleBattleRestart});
    wire(SkillEvents::OnBattleExited, {this, &RougelSkillManager::HandleBattleExit});
}

int RougelSkillManager::ThresholdOf(int runLevel) const {
    // Found by the entry's level and not by its place, so the table may be in any order; the first
    // match counts, and a missing level gives 0.
    const int index =
        upgradePointThreshold.FindIndex([&](const LevelConfig& entry) { return entry.level == runLevel; });
    return index >= 0 ? upgradePointThreshold[index].value : 0;
}

void RougelSkillManager::BeginRunIfNeeded() {
    // A run under way is left alone, so Instance and each scoring kill can call this without
    // losing progress.
    if (runBegun) return;
    runBegun = true;
    level = 1;
    _curThresholdMax = ThresholdOf(1);
    InitializeSkillPool();
}

void RougelSkillManager::RegisterSkillConfig(const Ref<SkillConfigData>& configData) {
    if (!configData) return GameDebug::LogError("The skill record to register is missing");
    _skillConfigs.Set(configData->skillId, configData);
}

// Fills the pool with the records marked as defaults; the rest enter through UnlockSubSkills when
// their parent is chosen. It resets the points but not the level, which ClearAllSkills does.
void RougelSkillManager::InitializeSkillPool() {
    runBegun = true;
    _skillPool.Clear();
    _currentUpgradePoints = 0;
    for (const auto& [id, record] : _skillConfigs) {
        if (!record->isDefaultIn) continue;
        if (const Ref<BaseSkill> skill = _skillFactory->CreateSkill(record)) {
            skill->Init(record);
            _skillPool.Add(skill);
        }
    }
}

void RougelSkillManager::OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    if (!ai || !ai->AiInfo) return;
    int points = 0;
    switch (ai->AiInfo->modelID) {
        case AIModelID::Zombie_Remote: points = p1; break;
        case AIModelID::Zombie_Melee: points = p2; break;
        case AIModelID::Zombie_Raider: points = p3; break;
        case AIModelID::Zombie_Melee_Big: points = p4; break;
        case AIModelID::Zombie_Screecher: points = p5; break;
        case AIModelID::Zombie_Buffer: points = p6; break;
        case AIModelID::Zombie_Armor: points = p7; break;
        case AIModelID::Boss_Revival_2: points = p8; break;
        // Other models earn nothing and send no point events.
        default: return;
    }
    // Has to come before the points are added, since beginning a run sets them to zero.
    BeginRunIfNeeded();
    AddUpgradePoints(points);
    GameDebug::Log("Kill of {} earns {} upgrade points", ToString(ai->AiInfo->modelID), points);
}

void RougelSkillManager::AddUpgradePoints(int pointsToAdd) {
    float percent = 0;
    if (Battlefield::Running().Rules().runsRoguelikeSkills && Battlefield::Running().IsDailyChallenge()) {
        for (const Ref<DailyModifier>& modifier : DailyChallenge::Instance().allDailyModifiers) {
            // The cut is a fraction, and several such modifiers do not add up: the last one in the
            // list holds.
            if (const auto trial = modifier.As<ExperienceTrialModifier>()) percent = trial->expReductionPercent;
        }
    }
    // Rounds towards zero: 10 points with a cut of 0.25 give 7.5 and so add 7.
    const int added = static_cast<int>((1 - percent) * static_cast<float>(pointsToAdd));
    _currentUpgradePoints = _currentUpgradePoints + added;
    Events::Event_OnKillAiGetPoints.Dispatch(added);
    GameDebug::Log("Upgrade points {} of {} (cut by {}), now {}", added, pointsToAdd, percent,
                   _currentUpgradePoints.Get());
    // Sent before the level check, so listeners see the full total, before a passed threshold is
    // taken off.
    SkillEvents::OnUpgradePointChanged(_currentUpgradePoints, added);
    // At most one level per call, and the surplus is kept: with a threshold of 100, 95 points plus
    // 12 raise the level and leave 7. The old threshold stays in force until a choice is made. At
    // the top level points go on adding up without an offer.
    if (_currentUpgradePoints >= _curThresholdMax && level < roleMaxLevel) {
        level = level + 1;
        const int passed = _curThresholdMax;
        _currentUpgradePoints = Max(0, _currentUpgradePoints - passed);
        SkillEvents::OnUpgradePointThresholdReached(level, passed);
        SkillEvents::OnSkillSelectionPopup(RandomSkill());
    }
}

// Takes nothing from the total, as AddUpgradePoints has already subtracted the threshold. It
// reports the spending to listeners and loads the threshold of the present level; if the table has
// no entry for that level, the old threshold stays.
void RougelSkillManager::ConsumeUpgradePoints(int points) {
    SkillEvents::OnUpgradePointChanged(_currentUpgradePoints, -points);
    if (upgradePointThreshold.Any([&](const LevelConfig& entry) { return entry.level == level; })) {
        _curThresholdMax = ThresholdOf(level);
    }
}

void RougelSkillManager::ShowSkillSelection() { SkillEvents::OnSkillSelectionPopup(RandomSkill()); }

List<Ref<BaseSkill>> RougelSkillManager::RandomSkill() {
    int mainSkills = 0;
    for (const auto& [id, skill] : _activeSkills) {
        if (skill->SkillType != SkillType::AttributeEnhancement && skill->ConfigData && skill->ConfigData->isDefaultIn)
            ++mainSkills;
    }
    // Counts chosen skills that come from default records and are not attribute enhancements. Once
    // the cap is reached, main skills not yet active drop out of the offer, while active ones can
    // still be offered for a further level, as can children and attribute enhancements.
    const bool capFull = mainSkills >= maxActiveMainSkills;
    List<Ref<BaseSkill>> candidates = _skillPool.Where([&](const Ref<BaseSkill>& skill) {
        return !skill->IsMaxLevel() && !(capFull && IsMainSkill(skill) && !skill->IsActive);
    });
    // Both callers pass the result straight to the popup event, so its listeners must be ready for
    // an empty list.
    if (candidates.IsEmpty()) {
        GameDebug::LogError("The skill pool has nothing to offer");
        return {};
    }
    List<Ref<BaseSkill>> distinct;
    for (const Ref<BaseSkill>& skill : candidates) {
        // One offer must not show the same id twice, so the first skill of each id is kept.
        if (!distinct.Any([&](const Ref<BaseSkill>& kept) { return kept->SkillId == skill->SkillId; }))
            distinct.Add(skill);
    }
    if (distinct.Count() >= kOfferSize) {
        // Shuffles from the end: with five skills, n runs 5, 4, 3, 2, each time swapping a random
        // one of the first n into place n - 1. The first three are then kept. With fewer than
        // three there is no draw, and all are offered in pool order.
        for (int n = distinct.Count(); n >= 2; --n) std::swap(distinct[Random::Range(0, n)], distinct[n - 1]);
        distinct.resize(kOfferSize);
    }
    for (int index = 0; index < distinct.Count(); ++index) {
        GameDebug::Log("Offer {}: {} {}", index + 1, distinct[index]->SkillId, distinct[index]->SkillName);
    }
    return distinct;
}

void RougelSkillManager::SelectAndActivateSkill(const Ref<BaseSkill>& skill) {
    if (!skill) return GameDebug::LogError("The chosen skill is missing");
    // An active skill stays in the pool, so being chosen again means a level up. The map is
    // searched by id, and the skill found there is the one raised.
    if (const Ref<BaseSkill>* found = _activeSkills.Find(skill->SkillId)) {
        // A reference of its own is held because the calls below run outside handlers, and a
        // change to the map could make the found pointer invalid.
        const Ref<BaseSkill> active = *found;
        active->LevelUp();
        SkillEvents::OnSkillLevelUp(active, active->CurrentLevel);
        const Ref<BaseSkill> parent = active->ParentSkill.Lock();
        if (parent) parent->OnChildSkillLevelUp(active, active->CurrentLevel);
        if (active->CurrentLevel >= active->MaxLevel) {
            RemoveSkillFromPool(active->SkillId);
            SkillEvents::OnSkillMaxLevel(active);
        }
        // The parent can withdraw all its children at once, whatever their level. A child already
        // taken out above is simply not found again.
        if (parent && parent->IsRemoveAll()) {
            for (const Weak<BaseSkill>& child : parent->ChildSkills) {
                if (const Ref<BaseSkill> sibling = child.Lock()) RemoveSkillFromPool(sibling->SkillId);
            }
        }
    } else {
        SkillEvents::OnSkillActivated(skill);
        skill->Active();
        // Entered only after Active has run, so during its own activation IsSkillActive still says
        // false for this skill.
        _activeSkills.Set(skill->SkillId, skill);
        if (const Ref<BaseSkill> parent = skill->ParentSkill.Lock()) parent->OnChildSkillActivated(skill);
        UnlockSubSkills(skill);
    }
    // Follows both a first choice and a level up, so either moves the threshold on to the present
    // level.
    ConsumeUpgradePoints(_curThresholdMax);
    SkillEvents::OnSkillSelected(skill);
}

void RougelSkillManager::SelectAndActivateSkills(const List<Ref<BaseSkill>>& skills) {
    // Each skill goes through the whole single choice, with its events and its threshold update.
    for (const Ref<BaseSkill>& skill : skills) SelectAndActivateSkill(skill);
}

void RougelSkillManager::CancelSkillSelection() { GameDebug::Log("The player gave up the skill choice"); }

void RougelSkillManager::RemoveSkillFromPool(int skillId) {
    const int index = _skillPool.FindIndex([&](const Ref<BaseSkill>& skill) { return skill->SkillId == skillId; });
    // A skill no longer in the pool sends no event, so repeated removal does no harm. Removal ends
    // only the offers; an active skill goes on working.
    if (index < 0) return;
    _skillPool.RemoveAt(index);
    SkillEvents::OnSkillRemovedFromPool(skillId);
}

void RougelSkillManager::UnlockSubSkills(const Ref<BaseSkill>& parentSkill) {
    if (!parentSkill || !parentSkill->ConfigData) return;
    for (const Ref<SkillConfigData>& record : parentSkill->ConfigData->subSkills) {
        if (!record) continue;
        // An id already on offer is not added again, and that skill then gets no link to this
        // parent.
        if (_skillPool.Any([&](const Ref<BaseSkill>& skill) { return skill->SkillId == record->skillId; })) continue;
        const Ref<BaseSkill> child = _skillFactory->CreateSkill(record);
        if (!child) continue;
        child->Init(record);
        // The link lets a later choice report to the parent and keeps the child from counting as a
        // main skill.
        child->ParentSkill = parentSkill;
        parentSkill->ChildSkills.Add(child);
        _skillPool.Add(child);
        GameDebug::Log("Unlocked the child skill {} of {}", child->SkillName, parentSkill->SkillName);
    }
}

void RougelSkillManager::HandleGamePause() {
    for (const Ref<BaseSkill>& skill : _activeSkills.Values()) skill->OnGamePause();
}

void RougelSkillManager::HandleGameResume() {
    for (const Ref<BaseSkill>& skill : _activeSkills.Values()) skill->OnGameResume();
}

void RougelSkillManager::HandleBattleRestart() {
    for (const Ref<BaseSkill>& skill : _activeSkills.Values()) skill->OnBattleRestart();
    // Fires are entities apart from the skills and could burn on into the new battle, so they are
    // put out here as well.
    FireField::StopAll();
    // Must come before the pool is filled, because it empties the pool too. It also returns the
    // level and threshold to their start, which InitializeSkillPool does not do.
    ClearAllSkills();
    InitializeSkillPool();
}

void RougelSkillManager::HandleBattleExit() {
    // The skills hear of the exit while they are still listed; clearing then disposes of them.
    // Unlike a restart, this fills no new pool.
    for (const Ref<BaseSkill>& skill : _activeSkills.Values()) skill->OnBattleExit();
    ClearAllSkills();
}

void RougelSkillManager::ClearAllSkills() {
    // Taken out first: a skill's disposal may end the battle, which asks the run again.
    const List<Ref<BaseSkill>> chosen = _activeSkills.Values();
    _activeSkills.Clear();
    _skillPool.Clear();
    for (const Ref<BaseSkill>& skill : chosen) skill->Dispose();
    // Reset after the disposals, so that points earned during them would not carry over.
    _currentUpgradePoints = 0;
    level = 1;
    _curThresholdMax = ThresholdOf(1);
}

// Looks only among chosen skills; one that is merely on offer in the pool is not found.
Ref<BaseSkill> RougelSkillManager::GetSkill(int skillId) const { return _activeSkills.GetOr(skillId); }

bool RougelSkillManager::IsSkillActive(int skillId) const { return _activeSkills.Contains(skillId); }

REGISTER_CLASS(RougelSkillManager);

}  // namespace game
