// A PVP match entered headless as the lobby enters it, and left by the background.

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/combat/PVPSkillElement.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/pvp/PVPController.h"
#include "game/resources/ResMgr.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UILoading.h"
#include "support/Fighters.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

/// Seconds of a test match, shorter than a map's.
constexpr int kMatchSeconds = 25;

// Shares the way into a match for the tests that need one running. Enter leaves the battle started
// but not yet fighting, so a test that needs active bots must wait for them itself.
class Match : public support::GameTest {
protected:
    static BattlePVPController& Controller() { return *game::Battle<BattlePVPController>(); }

    /// Enters a match on the market after its scenes have been downloaded.
    void Enter(bool camp) {
        // The scenes have to be present before the level is set and entered, so frames run until
        // the download is answered. A failed ASSERT returns from Enter alone, not from the test
        // that called it.
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
        ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
        // Must stand between the two calls around it: SetLevel provides the level whose data is
        // shortened, and EnterBattle starts the match from that level.
        PVPController::Instance().pvplevel->selfData->time = kMatchSeconds;
        Controller().EnterBattle(camp);
        ASSERT_TRUE(support::RunUntil([] { return Controller().haveStartTask; }, 10));
    }
};

TEST_F(Match, TenSecondsInTheBackgroundCostTheLastPlace) {
    // Starting with cups to lose makes the penalty visible; from zero, a loss might not show.
    Player::player->SetCupNum(100);
    Enter(false);
    support::RunSeconds(1);
    // Ten seconds exactly is still within the allowance and 10.5 is past it, so the limit itself
    // does not end the match.
    Controller().OnBackApplication(10);
    EXPECT_FALSE(Controller().IsResult) << "ten seconds away are allowed";
    Controller().OnBackApplication(10.5);
    EXPECT_TRUE(Controller().IsResult);
    EXPECT_LT(Player::player->data->cup, 100);
    EXPECT_EQ(Player::player->data->pvpOpenMatchSeason, 0);
    support::RunSeconds(2);
}

/// Leaving a match covers the screen at once, with no fade, and lets go of the opponents' views that it loaded.
TEST_F(Match, LeavingCoversTheScreenAtOnceAndLetsGoOfTheOpponentsViews) {
    Player::player->SetCupNum(100);
    Enter(false);
    // True once all seven bots have a controller and have left the tree named
    // Model_PVP_Attacker_Bron. The count is tested first because All holds for an empty list and
    // would pass before any bot had been made.
    const auto fighting = [] {
        const auto ai = BattleCtrl<BattlePVPAIController>();
        return ai && ai->curAIList.Count() == 7 && ai->curAIList.All([](const Ref<AIBase>& bot) {
            return bot->AiCtrl && bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
        });
    };
    ASSERT_TRUE(support::RunUntil(fighting, 40));
    support::RunSeconds(1);
    // The cache must hold views at this point, or finding it empty after the exit would prove
    // nothing.
    ASSERT_FALSE(ResMgr::Instance().aiTransformCache.IsEmpty());
    const Ref<UILoading> loading = UIController::commpont()->UiLoading.Lock();
    ASSERT_FALSE(loading->entity->IsActive()) << "the cover of the start has gone";
    // Eleven seconds away ends the match, so ExitBattle leaves one that already has its result.
    Controller().OnBackApplication(11);
    Controller().ExitBattle();
    // No frame runs between ExitBattle and these checks. The cover must therefore be active and
    // fully opaque within that very call; a fade would still show an alpha below 1.
    EXPECT_TRUE(loading->entity->IsActive());
    EXPECT_EQ(loading->entity->GetOrAdd<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(ResMgr::Instance().aiTransformCache.IsEmpty());
    support::RunSeconds(2);
}

/// Seven bots fight a whole match on the market against a player who never moves: they find, aim at and hit one
/// another and him, kill, are born again with their health whole, and the clock ends the match with every score kept.
TEST_F(Match, BotsFightKillAndAreBornAgainUntilTheClockEndsIt) {
    // Enters the match step by step instead of through Enter, which would cut the time to
    // kMatchSeconds. The fight needs the map's full length for kills and returns to happen.
    Player::player->SetCupNum(100);
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
    Controller().EnterBattle(false);
    const auto fighting = [] {
        const auto ai = BattleCtrl<BattlePVPAIController>();
        return ai && ai->curAIList.Count() == 7 && ai->curAIList.All([](const Ref<AIBase>& bot) {
            return bot->AiCtrl && bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
        });
    };
    ASSERT_TRUE(support::RunUntil(fighting, 40)) << "the bots' trees start with the fight";
    const Ref<Role> player = Player::player->role.Lock();
    ASSERT_TRUE(player);
    const float fullHealth = player->hp;

    bool playerHurt = false, bornAgain = false;
    int seconds = 0;
    // A copy of the list, but its entries refer to the same records, so the scores keep changing
    // as the match runs and can still be read after it has ended.
    List<Ref<RoleScoreInfo>> records = BattleCtrl<BattlePVPValueController>()->roleScoreList;
    while (!Controller().IsResult) {
        support::RunSeconds(1);
        // Sampled once a second and kept once true, since the player may have recovered his health
        // by the next sample.
        playerHurt = playerHurt || player->hp < fullHealth;
        // A recorded death together with a living role at full health shows a return; full health
        // alone would also fit a bot that nobody has hit yet.
        bornAgain = bornAgain || records.Any([](const Ref<RoleScoreInfo>& record) {
            return record->DeathCount() > 0 && record->role && !record->role->isDead &&
                   record->role->hp >= record->role->battleRoleInfo->GetMaxHp();
        });
        // Stops the loop if no result ever comes, so a stuck clock fails the test instead of
        // hanging it.
        ASSERT_LT(++seconds, 400) << "the clock ends the match";
    }
    EXPECT_TRUE(playerHurt) << "the bots shoot the player too";
    EXPECT_TRUE(bornAgain) << "a fallen bot comes back whole";
    int kills = 0, deaths = 0;
    for (const Ref<RoleScoreInfo>& record : records) {
        kills += record->KillCount();
        deaths += record->DeathCount();
        EXPECT_GE(record->TotalScore(), 0);
    }
    EXPECT_GT(kills, 0);
    // Not an equality, so a death that is credited to no killer is allowed, while a kill without a
    // death is not.
    EXPECT_GE(deaths, kills) << "every kill is somebody's death";
    // Seven bots alone would give seven records; the player must have one as well.
    EXPECT_GT(records.Count(), 7);
    support::RunSeconds(2);
}

/// A bot's blade leaves its hand 1.2 s after its clip begins and cuts the bot that it passes, not one standing
/// beside its path; a bot that falls meanwhile throws none.
TEST_F(Match, ABotsBladeCutsWhomItPassesAndAFallenBotThrowsNone) {
    Enter(false);
    const auto ai = BattleCtrl<BattlePVPAIController>();
    // Besides the start of the fight this asks for PVPFightCtrl, which the test dereferences later
    // to set the target.
    const auto ready = [&ai] {
        return ai->curAIList.Count() == 7 && ai->curAIList.All([](const Ref<AIBase>& bot) {
            return bot->CanAct() && bot->AiCtrl->PVPFightCtrl &&
                   bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
        });
    };
    ASSERT_TRUE(support::RunUntil(ready, 40));
    const Ref<AIBase> thrower = ai->curAIList[0], victim = ai->curAIList[1], bystander = ai->curAIList[2];
    const Vec3 path = Normalized(victim->view()->Position() - thrower->view()->Position());
    // Crossing the path with the up axis gives a horizontal direction at right angles to it: a
    // path of (1, 0, 0) gives (0, 0, 1), so the bystander stands 8 units to the side of the
    // victim. There he is near the target but off the blade's line.
    bystander->view()->SetPosition(victim->view()->Position() + Normalized(Cross(path, Vec3(0, 1, 0))) * 8.0f);

    List<Ref<IRole>> cut;
    // The other bots go on fighting during the test, so hits are counted only when they come from
    // the thrower while he holds the KnifeDamage state.
    Events::Event_PVP_OnPreRoleHurt.Register(
        {thrower, [&](const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
             if (attacker == thrower && SpecialStateElement::Holds(thrower, SpecialStateID::KnifeDamage)) {
                 cut.Add(sufferer);
             }
         }});
    const auto knife =
        PVPSkillElement::Create("PVPKnifeChopElement", thrower, support::Fighter::Skill("PVPKnifeChopElement", "30"))
            .As<PVPSkillElementBase>();
    thrower->elements.Add(knife);
    // Called before each frame, because the thrower's own behaviour is still running and could
    // turn to another target before the blade leaves.
    const auto aimAtVictim = [&] { thrower->AiCtrl->PVPFightCtrl->SetTarget(victim); };

    knife->OnNPCUseStart(thrower);
    // These 34 frames stop short of the 1.2 s at which the blade leaves; the 30 after them carry
    // the throw past that moment and give the blade time to reach the victim.
    for (int frame = 0; frame < 34; ++frame) {
        aimAtVictim();
        support::RunFrames(1);
    }
    EXPECT_TRUE(cut.IsEmpty()) << "not before 1.2 s";
    for (int frame = 0; frame < 30; ++frame) {
        aimAtVictim();
        support::RunFrames(1);
    }
    EXPECT_TRUE(cut.Contains(victim));
    EXPECT_FALSE(cut.Contains(bystander));

    cut.Clear();
    knife->OnNPCUseStart(thrower);
    // A positive amount takes health away, and this one is far more than any bot has. It falls
    // right after the clip begins, and the two seconds that follow cover the moment at which the
    // blade would have left.
    thrower->ChangeHp(1e9f);
    ASSERT_TRUE(thrower->isDead);
    support::RunSeconds(2);
    EXPECT_TRUE(cut.IsEmpty()) << "a fallen bot throws no blade";
}

/// A bot holds its skill's prop while the skill's clip plays, and puts it away as the clip ends; the teleport's streaks
/// of light play as they show, and the eagle's flight leaves the bow in the bot's hands again.
TEST_F(Match, ABotHoldsItsSkillsPropWhileItsClipPlays) {
    using Case = support::SkillWithProp<PVPAttackerTransform>;
    // Each case names a skill, its numbers and the member of the view that holds its prop.
    // PVPCriticalElement and PVPIgnoreDefenseElement appear twice because they show two props and
    // a case checks one.
    const Case kCases[] = {
        {"PVPPoisonElement", "0.5_5", &PVPAttackerTransform::duqishoulei},
        {"PVPShieldSkillElement", "0.3", &PVPAttackerTransform::pvp_hudun},
        {"PVPTeleportingElement", "1", &PVPAttackerTransform::chuansong},
        {"PVPAddHPElement", "0.2", &PVPAttackerTransform::bengdai},
        {"PVPBlockElement", "3", &PVPAttackerTransform::blockKnife},
        {"PVPBombElement", "0.1", &PVPAttackerTransform::qibaoqi},
        {"PVPCriticalElement", "3_0.5", &PVPAttackerTransform::shuijing},
        {"PVPCriticalElement", "3_0.5", &PVPAttackerTransform::shuijingArrow},
        {"PVPEagleSkillElement", "0", &PVPAttackerTransform::eagle},
        {"PVPIgnoreDefenseElement", "1", &PVPAttackerTransform::modaoshi1},
        {"PVPIgnoreDefenseElement", "1", &PVPAttackerTransform::modaoshi2},
        {"PVPIgnoreHurtElement", "2", &PVPAttackerTransform::zhentong},
    };
    Enter(false);
    const auto ai = BattleCtrl<BattlePVPAIController>();
    ASSERT_TRUE(support::RunUntil([&ai] { return ai->curAIList.Count() == 7; }, 40));
    const Ref<AIBase> bot = ai->curAIList[0];
    const auto view = bot->aiView.Lock().As<PVPAttackerTransform>();
    ASSERT_TRUE(view);
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.element);
        // The member pointer picks the prop's weak reference out of this bot's view; locking it
        // keeps the entity alive for the checks.
        const Ref<Entity> prop = ((*view).*each.prop).Lock();
        ASSERT_TRUE(prop);
        const auto skill =
            PVPSkillElement::Create(each.element, bot, support::Fighter::Skill(each.element, each.numbers))
                .As<PVPSkillElementBase>();
        skill->OnNPCUseStart(bot);
        // Read before any frame runs, so the prop has to appear in the call that starts the skill.
        EXPECT_TRUE(prop->IsActiveSelf());
        const auto sparks = prop->GetInChildren<ParticleSystem>();
        // Only some props carry particles. Those that do must be emitting as soon as they show,
        // not merely be active.
        if (sparks) EXPECT_TRUE(sparks->IsEmitting());
        support::RunFrames(2);
        // The end of the clip is reported by hand after two frames, so the test does not depend on
        // how long each clip lasts.
        skill->OnNPCUseEnd(bot);
        EXPECT_FALSE(prop->IsActiveSelf());
        EXPECT_TRUE(view->BowPoint.Lock()->IsActiveSelf()) << "the bow is in hand";
        // All cases use the same bot, so each skill is let go before the next one starts on it.
        skill->Dispose();
    }
}

}  // namespace
}  // namespace game
