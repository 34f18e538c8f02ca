/*
 * Draws the health of one chosen enemy in the HUD and keeps it current through game events. When
 * the HUD part opens, it picks the enemy, loads or reuses the bar and hands the enemy to `Init`,
 * which stores weak references and the maxima. The handlers registered in `Start` then turn raw
 * values into shares from 0 to 1 of those maxima. An ordinary enemy and the three-headed summoner
 * use different bars, and each `Init` overload hides the other's.
 */
#include "game/ui/battle/widgets/BossUI.h"

#include "engine/scene/Assets.h"
#include "engine/scene/tween/TweenComponent.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/events/Events.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/VisualComponents.h"
#include "game/ui/framework/widgets/DamageBars.h"

namespace game {
namespace {

/// The three-headed summoner's.
constexpr unsigned kHeads = 3;

// A maximum that is not positive yields an empty bar instead of a division by zero. For example,
// 30 of 120 gives 0.25, and 150 of 120 is held at 1.
float Share(float value, float most) { return most > 0 ? Clamp01(value / most) : 0; }

// Restarting every tween makes the effect play from its beginning even when it is still active
// from an earlier hit.
void Replay(const Ref<Entity>& effect) {
    effect->SetActive(true);
    for (const Ref<TweenComponent>& tween : effect->GetAll<TweenComponent>()) tween->Restart();
}

}  // namespace

REGISTER_CLASS(BossUI);
REGISTER_CLASS(UIBossHP);

void BossUI::Describe(Fields& fields) { FIELDS(hpBar, shieldBar, aXiuLuoHPBar, barAnimation, uavValueChange); }

// The summoner goes to the other overload before anything is stored. For the rest, `aiBase` has to
// be set before `ShowDrones`, which reads it to decide whether there are drones to show.
void BossUI::Init(const Ref<AIBase>& enemy) {
    if (const Ref<BossAXiuLuo> heads = enemy.As<BossAXiuLuo>()) return Init(heads);
    aiBase = enemy;
    boss = enemy.As<AIBoss>();
    maxHp = boss ? boss->maxHp : enemy->MaxHp;
    hpBar->entity->SetActive(true);
    aXiuLuoHPBar->entity->SetActive(false);
    hpBar->ShowValue(Share(boss ? boss->currentHp : enemy->hp, maxHp));
    ShowDrones();

    // Only an `AIBoss` has a shield to show, so for other enemies the bar is hidden and the shield
    // maximum is left alone.
    shieldBar->entity->SetActive(static_cast<bool>(boss));
    if (!boss) return;
    maxShield = boss->maxShield;
    shieldBar->ShowValue(Share(boss->currentShield, maxShield));
    barAnimation->PlayOrHideEmptyEff(false);
}

// The bar is one head's, and fills again as the next head takes over; each head's mark goes with it.
void BossUI::Init(const Ref<BossAXiuLuo>& heads) {
    xiuLuo = heads;
    xiuluoMaxHp = heads->maxHp;
    hpBar->entity->SetActive(false);
    shieldBar->entity->SetActive(false);
    aXiuLuoHPBar->entity->SetActive(true);
    aXiuLuoHPBar->ShowValue(Share(heads->currentHp, xiuluoMaxHp));
    for (unsigned head = 1; head <= kHeads; ++head) ShowHead(head, false);
    uavValueChange->HideUAVChange();
}

// Looks the parts up by name under the slider, so head 2 uses "headBar2/head" and its effect. A
// part that the prefab lacks is skipped.
void BossUI::ShowHead(unsigned head, bool lost) {
    const Ref<Entity> bar = aXiuLuoHPBar->mainSlider->entity;
    const std::string place = fmt::format("headBar{}/", head);
    if (const Ref<Entity> mark = bar->Find(place + "head")) mark->SetActive(!lost);
    if (const Ref<Entity> effect = bar->Find(place + "diaoxuexiaoguo"))
        lost ? Replay(effect) : effect->SetActive(false);
}

void BossUI::Start() {
    Events::Event_BossHurt.Register({this, &BossUI::OnBossHurt});
    Events::Event_ShieldValueChange.Register({this, &BossUI::OnShieldValueChange});
    Events::Event_ShieldRelease.Register({this, [this](const Ref<AIBoss>&, float) { ChargeShield(); }});
    Events::Event_GuiZhongUAVBomb.Register({this, &BossUI::ShowDrones});
    Events::Event_AiRecover.Register({this, &BossUI::OnRecover});
    // `Init` may have bound a boss before this runs. Its shield then gets the same charging effect
    // as a later release.
    if (boss && boss->HasShield()) ChargeShield();
}

void BossUI::OnBossHurt(const Ref<IHitObject>&, const Ref<AIBase>& hurt, const Ref<IAttackObject>&, float hp) {
    if (aiBase == hurt || (boss && hurt.Is<AIBoss>())) hpBar->ChangeValue(Share(hp, maxHp));
    const Ref<BossAXiuLuo> heads = xiuLuo.Lock();
    const Ref<BossAXiuLuo> hurtHeads = hurt.As<BossAXiuLuo>();
    if (!heads || !hurtHeads) return;
    const float share = Share(hp, xiuluoMaxHp);
    aXiuLuoHPBar->ChangeValue(share);
    // The share is clamped, so a blow beyond the last hit point also ends at exactly 0. The range
    // check keeps the head number within the marks that exist, 1 to 3.
    if (share <= 0 && hurtHeads->headNub >= 1 && hurtHeads->headNub <= kHeads) ShowHead(hurtHeads->headNub, true);
}

void BossUI::OnRecover(const Ref<AIBase>& recovered) {
    const Ref<BossAXiuLuo> heads = xiuLuo.Lock();
    if (!heads || !recovered.Is<BossAXiuLuo>()) return;
    // The maximum is read again before the share is worked out, since the share must be measured
    // against the hit points that apply now.
    xiuluoMaxHp = heads->maxHp;
    aXiuLuoHPBar->ShowValue(Share(heads->currentHp, xiuluoMaxHp));
    aXiuLuoHPBar->ResetValue();
}

void BossUI::OnShieldValueChange(const Ref<AIBoss>& owner, float shield) {
    if (!boss || boss != owner) return;
    const float share = Share(shield, maxShield);
    shieldBar->ChangeValue(share);
    // A full shield has nothing to play. Below that, 50 of 200 gives 0.25 and replays the hurt
    // effect, while 0 replays the broken one and turns the empty effect on.
    if (share >= 1) return;
    Replay(share > 0 ? barAnimation->hurtEff : barAnimation->brokenEff);
    barAnimation->PlayOrHideEmptyEff(share <= 0);
}

void BossUI::ChargeShield() {
    shieldBar->ShowValue(1);
    Replay(barAnimation->chargeEff);
    barAnimation->PlayOrHideEmptyEff(false);
}

void BossUI::ShowDrones() {
    if (!aiBase.Lock().Is<GuiZhong>()) return uavValueChange->HideUAVChange();
    uavValueChange->ShowUAVRoot();
    uavValueChange->SetGuiZhongUAV(GuiZhong::bombCount);
}

// The bar is instantiated on the first call, under this entity, and reused afterwards.
Ref<BossUI> UIBossHP::OpenBossUI() {
    if (!bossUI) bossUI = Instantiate(Assets::Load<BossUI>(path), entity);
    bossUI->entity->SetActive(true);
    return bossUI;
}

void UIBossHP::OnShowStart() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!actors || !RunningBattle().Rules().showsBossHealth) return;
    const auto isLivingBoss = [](const Ref<AIBase>& ai) { return ai->AiInfo->isHpBoss && !ai->isDead; };
    // With the mission's flag set, the list is taken whole, without the test for a living boss.
    const List<Ref<AIBase>> candidates = Battlefield::MissionRowSays(&MissionData::bossBarTakesAnyEnemy)
                                             ? actors->GetAllAiList()
                                             : actors->GetNowNodeAIList(isLivingBoss);
    if (candidates.IsEmpty()) return;
    // A boss with a shield comes first; then the three-headed summoner, whose bar is of another kind.
    const Ref<AIBase> heads = candidates.Find([](const Ref<AIBase>& ai) { return ai.Is<BossAXiuLuo>(); });
    // An ordinary enemy followed by the summoner gives the summoner; an `AIBoss` in first place
    // wins over it; with neither, the first candidate is taken.
    OpenBossUI()->Init(candidates[0].Is<AIBoss>() || !heads ? candidates[0] : heads);
}

// The bar is only hidden, so the next opening can bind it to another enemy without loading it
// again.
void UIBossHP::OnCloseStart() {
    if (bossUI) bossUI->entity->SetActive(false);
}

}  // namespace game
