/*
 * Opens the boss exhibition as the level selection does and follows what its cards and its button
 * show over time, then questions the stage behind it. The two window tests share one helper and
 * differ in the animation they ask for; they wait for the loading to end and count seconds from
 * there. The other three leave the window out and read the stage singleton: its model table, its
 * idle names and, for one boss of the fourth chapter, what a slot's camera sees.
 */
#include "apps/drive/Sight.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/BlackListBossShow.h"
#include "game/campaign/select/CommandExhibitionUI.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Game.h"

namespace game {
namespace {

class BossExhibition : public support::GameTest {
protected:
    // The wanted missions' ids run on from here, while the cards count from one: Wanted(2) is
    // 200103 and its card is Boss3.
    static constexpr int kFirstWanted = 200101;

    static Ref<Mission> Wanted(int index) { return ChapterController::Instance().FindMission(kFirstWanted + index); }

    /// Opens the window as the level selection does, under its loading cover.
    void Show(int animation, const Ref<Mission>& mission) {
        // The tests wait for isLoading to turn false before they look at a card. With no cover
        // opened first, that wait could end at once, before the models stand.
        Windows().OpenLoading();
        Windows().OpenWin(CommandExhibitionUIArgs{.animation = animation, .mission = mission});
        support::RunFrames(2);
    }
    static bool Shows(const std::string& name) { return drive::IsVisible(name); }
};

TEST_F(BossExhibition, TheWayInDrawsThePathThenRevealsTheBossAndLetsThePlayerOn) {
    Open(WinName::SubpageUI);
    // The two bosses before the third are beaten, so their cards must carry the mark from the
    // start and the third must not.
    for (int index = 0; index < 2; ++index) Wanted(index)->station = MissionStation::Complete;
    Show(CommandExhibitionUIArgs::kEnter, Wanted(2));
    ASSERT_TRUE(support::RunUntil([] { return !Windows().isLoading; }, 10));
    EXPECT_TRUE(Shows("Boss1/AccomplishObj"));
    EXPECT_TRUE(Shows("Boss2/AccomplishObj"));
    EXPECT_FALSE(Shows("Boss3/AccomplishObj"));
    // A chapter with three wanted bosses shows three cards.
    EXPECT_FALSE(Shows("Boss4"));
    // The frame is drawn round the third card once its path has been drawn, and the way on opens 3 s later.
    ASSERT_TRUE(support::RunUntil([] { return Shows("Boss3/LinesContent"); }, 10));
    // The two waits bracket the 3 s: at 2.9 s the button must still be hidden, and at 2.9 + 0.2 =
    // 3.1 s it must be there.
    support::RunSeconds(2.9f);
    EXPECT_FALSE(Shows("EnterGameButton"));
    EXPECT_TRUE(Shows("Boss3/SelectedObj"));
    support::RunSeconds(0.2f);
    EXPECT_TRUE(Shows("EnterGameButton"));
    Shot("exhibition-enter");
}

TEST_F(BossExhibition, AFirstWinCrossesTheBossOutAndLeadsBack) {
    Open(WinName::SubpageUI);
    // Lies under the exhibition, so that the tap at the end has a level selection to lead back to.
    Open(WinName::LevelSelectUI);
    // The mission is already won when the window opens, yet the card must stay unmarked until its
    // stamp falls.
    Wanted(2)->station = MissionStation::Complete;
    Show(CommandExhibitionUIArgs::kComplete, Wanted(2));
    // Once the models stand, the card is stamped at 1 s and the way back opens at 2.5 s.
    ASSERT_TRUE(support::RunUntil([] { return !Windows().isLoading; }, 10));
    EXPECT_FALSE(Shows("Boss3/AccomplishObj"));
    support::RunSeconds(1.1f);
    EXPECT_TRUE(Shows("Boss3/AccomplishObj"));
    EXPECT_FALSE(Shows("EnterGameButton"));
    // 1.1 + 1.5 = 2.6 s since the loading ended, just past the 2.5 s at which the button comes.
    support::RunSeconds(1.5f);
    ASSERT_TRUE(Shows("EnterGameButton"));
    Shot("exhibition-complete");
    Tap("EnterGameButton");
    EXPECT_TRUE(Windows().IsOpen(WinName::LevelSelectUI));
}

TEST_F(BossExhibition, TheStageKnowsItsShowModelsAndIdles) {
    const Ref<BlackListBossShow> stage = BlackListBossShow::Instance.Lock();
    ASSERT_TRUE(stage);
    const BossShowModelItem* titan = stage->GetBossShowModelItem("Titan");
    ASSERT_TRUE(titan);
    EXPECT_EQ(titan->showModelName, "Captain2");
    EXPECT_EQ(titan->callbackModelName, "Captain2");
    // A name without a row gives null, but the same name still gets an idle below.
    EXPECT_FALSE(stage->GetBossShowModelItem("Captain"));
    // The key and the animation are spelled differently; both must stay as they are to match.
    EXPECT_EQ(stage->GetIdleAnimaName("Hulaishi"), "Hualaishi_walk");
    EXPECT_EQ(stage->GetIdleAnimaName("Captain"), "Base.Show_Idle");
}

TEST_F(BossExhibition, EveryShowModelOfTheStagesTableLoadsWithItsAnimator) {
    const Ref<BlackListBossShow> stage = BlackListBossShow::Instance.Lock();
    ASSERT_TRUE(stage);
    for (const BossShowModelItem& item : stage->bossShowModelList) {
        // A model that fails to load ends the test here, since the next check dereferences it.
        const Ref<Entity> model = Assets::Load<Entity>("AI/" + item.showModelName);
        ASSERT_TRUE(model) << item.showModelName;
        EXPECT_TRUE(model->GetInChildren<Animator>(Hidden::Include)) << item.showModelName;
    }
}

TEST_F(BossExhibition, TheThingInTheBasinShowsItsEyesAndBothClawsOnItsCard) {
    const Ref<BlackListBossShow> stage = BlackListBossShow::Instance.Lock();
    ASSERT_TRUE(stage);
    // Its models come with the chapter.
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter4");
    ASSERT_TRUE(support::RunUntil([&] { return download->IsComplete; }));
    const Ref<Chapter> chapter = ChapterController::Instance().GetChapter(ChapterController::kFirstChapter + 3);
    ASSERT_TRUE(chapter);
    stage->SetActive(true, chapter);
    // Null until the stage has listed the chapter's bosses with this one among them. The result
    // points into the stage's own list, so it is looked up anew at each use and not kept.
    const auto monster = [&]() -> const BossInfo* {
        const List<BossInfo>* bosses = stage->ChapterBossDir.Find(chapter->index);
        if (!bosses) return nullptr;
        const auto found = std::ranges::find_if(*bosses, [](const BossInfo& boss) { return boss.name == "HaiGuai"; });
        return found == bosses->end() ? nullptr : &*found;
    };
    ASSERT_TRUE(support::RunUntil([&] { return monster() != nullptr; }, 10));
    const Ref<Entity> model = monster()->gameObject.Lock();
    // Containers and cameras share their index: the container that holds the model tells which
    // camera films it.
    const int slot = stage->bossContainers.IndexOf(model->Parent());
    ASSERT_GE(slot, 0);
    const Ref<Camera> camera = stage->cameras[slot].Lock();
    for (const char* part : {"EyeL", "EyeR", "PincerL", "PincerR"}) {
        const Ref<Entity> found = model->FindDescendant(part);
        ASSERT_TRUE(found) << part;
        const Vec3 seen = camera->WorldToViewportPoint(found->Position());
        // A viewport point runs from 0 to 1 across the picture, with z as the distance in front of
        // the camera. A part behind the camera could still have x and y in range, so z is checked
        // too.
        EXPECT_GT(seen.z, 0) << part;
        // Leaves a margin of a twentieth at each edge: a claw at x = 0.97 is in the picture but
        // fails.
        EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
            << part << " at " << seen.x << ", " << seen.y;
    }
}

}  // namespace
}  // namespace game
