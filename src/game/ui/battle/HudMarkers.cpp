/*
 * Keeps the marks that answer to battle events: icons, arrows towards enemies and thrown items,
 * and flying texts. OnCreate pairs each template with its container, then registers the listeners,
 * and from there the events spawn marks from the pools. Refresh adds the arrows and eagle icons
 * for foes who are already alive when the HUD opens. OnCloseStart returns the pooled marks, while
 * ReturnAllIcon clears the icons that are not pooled here. The monsters map ties an enemy to his
 * arrow, and ToggleIndicator, AddIndicator and Refresh all rely on it to avoid giving him two.
 */
#include "game/ui/battle/HudMarkers.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/zombies/Zombies.h"
#include "game/battle/IBattle.h"
#include "game/core/events/Events.h"
#include "game/level/props/Tips.h"
#include "game/skills/status/BuffManager.h"
#include "game/ui/battle/icons/Indicators.h"
#include "game/ui/battle/icons/NpcIconController.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/battle/widgets/FlyingTexts.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

constexpr int kMostIndicators = 7;

// Asked anew at each use, since the rules belong to the battle that is running at that moment.
bool PointsAtEnemies() { return Battlefield::Running().Rules().enemiesShowPointers; }

// Friends and the dead get no mark, and neither does an actor without a view.
bool IsLivingFoe(const Ref<AIBase>& ai) { return ai->aiView && !ai->isDead && ai->AiInfo->aiType != AIType::Friend; }

}  // namespace

REGISTER_CLASS(HudMarkers);

void HudMarkers::Describe(Fields& fields) {
    FIELDS(npcIcon, propIcon, breakableTip, monsterIndicator, damageIndicator, flyText, addGold, flyBuffText);
    FIELDS(icons, flyTextPt, killAddGoldPt, buffTextPt, eagleIcon);
}

// The controllers and pools must exist before the listeners are registered, because the handlers
// use them without a check.
void HudMarkers::OnCreate() {
    instance = this;
    npcIconController = New<NpcIconController>(npcIcon, icons);
    propIconController = New<PropIconController>(propIcon, icons);
    breakableTipIconController = New<BreakableTipIconController>(breakableTip, icons);
    monsterPool = New<TemplatePool>(monsterIndicator, icons);
    damagePool = New<TemplatePool>(damageIndicator, icons);
    flyTextPool = New<TemplatePool>(flyText, flyTextPt);
    goldPool = New<TemplatePool>(addGold, killAddGoldPt);
    buffTextPool = New<TemplatePool>(flyBuffText, buffTextPt);
    ListenForIcons();
    ListenForIndicators();
    ListenForTexts();
}

void HudMarkers::OnDestroy() {
    // The icons go with this layer, so there is nothing to hand back to the pools.
    if (BreakableTipIconController::instance == breakableTipIconController)
        BreakableTipIconController::instance = nullptr;
    // Another layer's controller may have taken the shared place already. Its icons must then
    // stay, so only the current owner clears them.
    if (NpcIconController::instance != npcIconController) return;
    NpcIconController::instance = nullptr;
    NpcIconController::RemoveAll();
}

// The icons of characters are cleared through a static call, so that part works with no HUD at
// all. The rest needs the living layer, and the weak instance reads as empty once that is gone.
void HudMarkers::ReturnAllIcon() {
    NpcIconController::RemoveAll();
    if (!instance) return;
    instance->propIconController->RemoveAll();
    instance->eagleIcon->Hide();
}

void HudMarkers::Refresh(const Args&) {
    for (const Ref<AIBase>& foe : Battlefield::Actors(IsLivingFoe)) {
        if (foe->IsKind(AISubType::AIEagle)) npcIconController->AddIcon(NPCIconType::Eagle, foe, false);
        // An enemy already in monsters is passed over: a second arrow would replace the first in
        // the map, and ToggleIndicator could no longer take the first one away.
        if (PointsAtEnemies() && !monsters.Find(foe)) AddIndicator(foe);
    }
}

void HudMarkers::OnCloseStart() {
    for (const Ref<TemplatePool>& pool : {monsterPool, damagePool, flyTextPool, goldPool, buffTextPool})
        pool->RemoveAll();
    // The arrows have just gone back to their pool, so their records go too. Otherwise Refresh
    // would take these enemies for marked ones and give them no arrow.
    monsters.Clear();
    // This marker came from monsterPool as well. Once it is forgotten, the next throw spawns a new
    // one.
    thowItemObj = nullptr;
}

void HudMarkers::ListenForIcons() {
    const auto onState = [this](const Ref<AIBase>& ai, AIState state, AIState) {
        if (state == AIState::Warning) npcIconController->AddIcon(NPCIconType::Warning, ai, false);
        if (state == AIState::Vigilance) npcIconController->AddIcon(NPCIconType::Doubt, ai, false);
    };
    const auto onThrow = [this](const Ref<AIBase>& ai, GrenadeName grenade, float seconds) {
        npcIconController->OnNpcWillHrenade(ai, grenade, seconds);
    };
    // The trailing pack lets one handler serve events that pass different arguments after the
    // character.
    const auto remove = [](const Ref<AIBase>& ai, const auto&...) { NpcIconController::RemoveIcon(ai); };
    Events::Event_Ai_Change_Station.Register({this, onState});
    Events::Event_Ai_BackNormal_Station.Register(
        {this, [this](const Ref<AIBase>& ai) { npcIconController->AIBackNormal(ai); }});
    Events::Event_WillThrowGrenade.Register({this, onThrow});
    Events::Event_BreakAimingTip.Register({this, remove});
    Events::Event_Ai_Remove_Icon.Register({this, remove});
    Events::Event_Prop_Remove_Icon.Register(
        {this, [this](const Ref<EagleTipProp>& prop) { propIconController->RemoveIcon(prop); }});
    Events::Event_Eagle_Show_Icon.Register({this, [this](const Ref<Entity>& prey) { eagleIcon->Show(prey); }});
    Events::Event_Eagle_Remove_Icon.Register({this, [this] { eagleIcon->Hide(); }});
}

void HudMarkers::ListenForIndicators() {
    // Nothing in this class takes such an arrow back before the HUD closes; it is handed its own
    // pool instead.
    const auto onAttack = [this](const Ref<ZombieBase>& zombie) {
        if (zombie && !zombie->isDead) damagePool->Spawn<DamageIndicator>()->SetMonster(zombie, damagePool);
    };
    // All thrown items share one marker: a second throw turns it from the first item to the new
    // one.
    const auto onThrown = [this](const Ref<LongThrowItem>& item) {
        if (!thowItemObj) thowItemObj = monsterPool->Spawn<MonsterIndicator>();
        thowItemObj->SetOtherShow(item->entity);
    };
    Events::Event_RemoteZombieAttack.Register({this, onAttack});
    Events::Event_OnLongAttack.Register({this, onThrown});
    Events::Event_ZombieTip.Register({this, &HudMarkers::ToggleIndicator});
}

void HudMarkers::ListenForTexts() {
    const auto onPoints = [this](int points) {
        if (Battlefield::Running().Rules().showsKillPoints) flyTextPool->Spawn<FlyText>()->Init(points, flyTextPool);
    };
    const auto onGold = [this](int gold) { goldPool->Spawn<HudAddGold>()->Init(static_cast<float>(gold), goldPool); };
    Events::Event_OnKillAiGetPoints.Register({this, onPoints});
    Events::Event_EagleGetGold.Register({this, onGold});
    BuffSystem::BuffEventSystem::OnBuffEvent += {this, &HudMarkers::OnBuffEvent};
}

// The same event both shows and hides: an enemy with an arrow loses it, one without gets it. With
// seven in the map, a request for another enemy is dropped, while removal still works.
void HudMarkers::ToggleIndicator(const Ref<AIBase>& enemy) {
    if (!PointsAtEnemies()) return;
    if (const Weak<MonsterIndicator>* indicator = monsters.Find(enemy)) {
        monsterPool->Remove((*indicator)->entity);
        monsters.Remove(enemy);
    } else if (monsters.Count() < kMostIndicators) {
        AddIndicator(enemy);
    }
}

void HudMarkers::AddIndicator(const Ref<AIBase>& enemy) {
    const Ref<MonsterIndicator> indicator = monsterPool->Spawn<MonsterIndicator>();
    indicator->SetAi(enemy);
    monsters.GetOrAdd(enemy) = indicator;
}

void HudMarkers::OnBuffEvent(const Ref<IBuffReceiver>& receiver, const Ref<BuffSystem::Buff>& buff,
                             BuffEventType type) {
    const Ref<AIBase> enemy = receiver.As<AIBase>();
    // Only the adding of a buff with an effect is announced, not its later changes or its end.
    if (type != BuffEventType::Added || buff->effectType == BuffEffectType::None) return;
    // The cast leaves null for a receiver that is not an AIBase, and the speed list must hold an
    // entry because the next line reads its first one.
    if (!enemy || enemy->isDead || enemy->speedObjs.IsEmpty()) return;
    // The text is chosen by the enemy's first speed entry, not by the buff that has just come.
    const std::string key = "SlowDownSoure" + ToString(enemy->speedObjs[0].soure);
    buffTextPool->Spawn<FlyBuffText>()->Init(key, buffTextPool);
}

}  // namespace game
