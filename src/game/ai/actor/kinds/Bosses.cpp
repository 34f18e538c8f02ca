/*
 * Runs two kinds of boss. The first keeps three counts of hit points: hp is the real one, preHP
 * runs ahead by the shots still in flight, and currentHp catches up when a hit is announced. While
 * its shield has value left, hits are stopped. The second calls the enemies its record lists, ties
 * them to itself with lines, and listens to every actor's death to clear those lines and to notice
 * when its helpers are gone.
 */
#include "game/ai/actor/kinds/Bosses.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/fx/EnergyShield.h"
#include "game/fx/LineRendererHelper.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

void AIBoss::Construct() {
    HumanAttacker::Construct();
    maxHp = currentHp = hp = preHP = AiInfo->hp;
}

// Each foreseen shot lowers preHP at once, while currentHp waits for AnnounceHurt, and a kill is
// foretold when both run out. With both at 3 and a loss of 1, the third shot in flight brings
// preHP to 0, but currentHp - 1 is still 2, so the answer is false.
bool AIBoss::PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) {
    const std::optional<float> loss = PriceShot(part, arrow);
    if (!loss) return false;
    preHP = Max(preHP - *loss, 0);
    return currentHp - *loss <= 0 && preHP <= 0;
}

void AIBoss::PriceByPart(Hit& hit) {
    hit.damage = CheckDoubleDamage(getDamage(), hit.attackObject.As<ArrowBase>());
    hit.settled = true;
}

void AIBoss::GuardAgainst(Hit& hit) {
    if (!HasShield()) return;
    hit.isBlocked = true;
    hit.Stop();
}

void AIBoss::ShowHit(Hit& hit) {
    if (hit.isHeadShot) BeHeadShot = true;
    if (aiView) aiView->Hurt();
    if (isDead) hit.Stop();
}

void AIBoss::AnnounceHurt(Hit& hit) {
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    Events::Event_AiHurt.Dispatch(hit.part, this);
    Events::Event_AiBeHurt.Dispatch(hit.part, this, hit.attackObject);
    // Set after the events, so listeners still find the old currentHp. Taking preHP back to hp
    // drops what was foreseen for shots still flying.
    currentHp = preHP = hp;
}

void AIBoss::ReleaseShield() {
    if (preHP <= 0 || currentHp <= 0 || !aiView) return;
    shield = Instantiate(Assets::Load<EnergyShield>("Effect/Mofazhao"), aiView->BodyPoint);
    currentShield = maxShield;
    shield->Init(maxShield, {this, &AIBoss::OnShieldValueChange}, this);
    Events::Event_ShieldRelease.Dispatch(this, maxShield);
}

void AIBoss::OnShieldValueChange(float value) {
    currentShield = value;
    Events::Event_ShieldValueChange.Dispatch(this, value);
}

void AISummonerBase::Construct() {
    HumanAttacker::Construct();
    Events::Event_AiDead.Register({this, &AISummonerBase::OnAiDead});
}

void AISummonerBase::Summon() {
    if (!AiInfo->isSummoner) return;
    for (const int uid : AiInfo->beSummonerUIDs) {
        const Ref<AIBase> summon = Battlefield::Summon(uid);
        if (!summon) continue;
        curSummons.Add(summon);
        // The line needs the summon's ChestPoint, so without a view the drawing waits until one
        // has loaded.
        if (summon->aiView) {
            DrawLine(summon->aiView);
        } else {
            summon->OnLoadTransComplete += {this, &AISummonerBase::DrawLine};
        }
    }
    beSummonerisEmpty = isFirstSummon = false;
}

void AISummonerBase::DrawLine(const Ref<AITransform>& summon) {
    if (const Ref<Entity> model = aiView ? view()->FindDescendant("Line_YLRtoYB") : nullptr) {
        const Ref<Entity> line = Instantiate(model);
        const auto ends = line->Get<LineRendererHelper>();
        ends->startTrans = aiView->ChestPoint;
        ends->endTrans = summon->ChestPoint;
        line->SetActive(true);
        lineDic.Set(summon->parent, line);
        Battlefield::AddDropProp(line);
    }
    Events::Event_AI_Fight.Dispatch(this);
}

void AISummonerBase::RememberLine(const Ref<AITransform>& summon, const Ref<Entity>& line) {
    lineDic.Set(summon->parent, line);
}

void AISummonerBase::OnAiDead(const Ref<AIBase>& actor, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    if (const Ref<Entity> line = lineDic.GetOr(actor)) line->Destroy();
    lineDic.Remove(actor);
    StartRoutine(ForgetDeadSummons());
}

// Any actor's death starts this, not just a summon's, and the hook runs whenever the list is then
// empty. An override of OnBeSummonerAllDead must therefore bear repeated calls.
Routine AISummonerBase::ForgetDeadSummons() {
    co_await EndOfFrame();
    curSummons.RemoveIf([](const Weak<AIBase>& summon) { return !summon || summon->isDead; });
    if (curSummons.IsEmpty()) OnBeSummonerAllDead();
}

void AISummonerBase::ClearCurSummons() {
    // The list is emptied before the first kill, so nothing a death sets off can change it during
    // the loop.
    for (const Weak<AIBase>& summon : std::exchange(curSummons, {})) {
        if (summon && !summon->isDead) summon->BeDead();
    }
}

void AISummonerBase::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    // The handler is still registered here, so death events raised by this call can clear the
    // summons' lines.
    ClearCurSummons();
    Events::Event_AiDead.Unregister({this, &AISummonerBase::OnAiDead});
}

void AISummonerBase::Dispose() {
    HumanAttacker::Dispose();
    Events::Event_AiDead.Unregister({this, &AISummonerBase::OnAiDead});
}

}  // namespace game
