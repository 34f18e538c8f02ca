/*
 * Gives the campaign steps their shared tools: making a step by its registered name, playing the
 * arms' animations, and making the node's characters through `BattleAICtrl`. The two waits, for an
 * animation and for the characters' models, are routines that a step awaits in its `Run`.
 */
#include "game/battle/steps/NodeStep.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/weapons/Weapon.h"

namespace game {

Ref<NodeStep> NodeStep::Create(const std::string& name, Node node) {
    const Ref<NodeStep> step = Classes::Create<NodeStep>(name);
    // Set after construction, so a step's constructor can't use `node` yet.
    if (step) step->node = std::move(node);
    return step;
}

void NodeStep::CloseHud() { BattleScreens().HideHud(); }

Ref<AnimPlay> NodeStep::PlayArms(RoleAnimType type, const std::string& variant) {
    return Role::Current()->weapon->animatorCtrl->Play(type, variant);
}

Routine NodeStep::EndOf(Ref<AnimPlay> play) {
    if (!play) co_return;
    // Shared with the handler, which may still be called after this routine was stopped and its
    // frame is gone.
    const auto hasEnded = std::make_shared<bool>(false);
    play->OnComplete([hasEnded] { *hasEnded = true; });
    co_await Until([&] { return *hasEnded || play->Disposed; });
}

List<Ref<AIItem>> NodeStep::CreateCharacters(const Node& node, bool repeatingToo) {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    List<Ref<AIItem>> repeating;
    for (const Ref<AIItem>& item : node->aiInfo->aiItems) {
        // Summons are only filed by their UID here, not made.
        if (item->isBeSummoner) {
            actors->summonDic.Set(item->UID, item);
        } else if (item->isTTT && !repeatingToo) {
            Battle<BattlePVEController>()->Data.CurNodeDelayCreateNPC = item->delayCreateCount;
            repeating.Add(item);
        } else {
            actors->CreateAIFuc(item);
        }
    }
    actors->isNexting = false;
    return repeating;
}

Routine NodeStep::CharactersLoaded() {
    // A model that never arrives must not hold the node for good.
    constexpr double kPatienceSeconds = 10;
    // Unscaled time runs on while the world is slowed or frozen: a wait begun at 50 gives up just
    // after 60.
    const double giveUpAt = Time::UnscaledNow() + kPatienceSeconds;
    const BattleAICtrl::Actors actors = BattleCtrl<BattleAICtrl>()->GetAiList();
    // The dead and the destroyed count as there, since waiting for their view would be in vain.
    const auto isThere = [](const Ref<AIBase>& ai) { return ai->aiView || ai->isDead || ai->destroyed; };
    co_await Until([&] { return actors.All(isThere) || Time::UnscaledNow() > giveUpAt; });
}

}  // namespace game
