#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/tables/SkillTables.h"
#include "game/resources/download/DownloadUI.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/framework/UIBtnBase.h"
#include "standin/server/Server.h"
#include "support/Clips.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;
using support::RunUntilAnswered;

/// The skill tab with the previews served from a clip of the test's own.
class SkillPreview : public support::GameTest {
protected:
    void Serve() {
        const std::string clip = Files::Read(support::WriteClip("served.mp4", 24, 24, 96, 54));
        // The route covers every path under the prefix, so each skill gets the same bytes, and the
        // handler keeps its own copy of them after Serve returns.
        host->Server().Route("/content/Skill/", [clip](const standin::Request&) {
            return standin::Reply{.body = clip, .contentType = "application/octet-stream"};
        });
    }

    Ref<SkillInfo> OpenBag() {
        // Gives the bag a second card beside 100101, so that tests can switch between two
        // previews.
        SkillManager::Instance().AddSkillByGm(100102, 1);
        Open(WinName::TalentUI);
        bag = UIController::Instance().ViewOf<TalentUI>(WinName::TalentUI)->skillWindow.Lock();
        return bag->skillInfo.Lock();
    }

    /// The card of the bag with that skill.
    void Select(int id) {
        for (const Ref<SkillCardItem>& item : bag->cacheItem) {
            if (item->playerRoleSkillData && item->playerRoleSkillData->config->ID == id)
                return item->button->onClick();
        }
        // The failure ends only this helper, and the test that called it goes on.
        FAIL() << "no card " << id;
    }

    Ref<SkillWindowUI> bag;
};

TEST_F(SkillPreview, APreviewIsFetchedOnceWhateverAsksForItAndOnlyTheShownOnePlays) {
    Serve();
    standin::Server& server = host->Server();
    // The stall keeps both downloads unfinished while the choice goes from 100101 to 100102 and
    // back, which is when a second request for the first clip could slip out.
    server.AddFault("/content/Skill/", {.stall = true});
    const Ref<SkillInfo> info = OpenBag();
    const Ref<VideoPlayer> player = info->videoPlayer.Lock();

    Select(100101);
    RunFrames(3);
    EXPECT_EQ(info->curSkillClip, "100101.mp4");
    EXPECT_TRUE(info->downloadUI->entity->IsActiveSelf());
    EXPECT_FALSE(player->IsPrepared());
    Select(100102);
    RunFrames(3);
    Select(100101);
    RunFrames(3);
    // Downloads under way are listed by clip name, and the map is empty again once both are done.
    // Three choices have left two entries and one request for each.
    EXPECT_EQ(info->VideoClipdir.Keys(), (List<std::string>{"100101.mp4", "100102.mp4"}));
    EXPECT_EQ(server.Received("/content/Skill/100101.mp4").Count(), 1);
    EXPECT_EQ(server.Received("/content/Skill/100102.mp4").Count(), 1);
    Shot("skill-preview-download");

    // Both arrive; the one for the card shown before is kept and does not play.
    server.ClearFaults();
    ASSERT_TRUE(RunUntilAnswered([&] { return info->VideoClipdir.Count() == 0; }));
    EXPECT_TRUE(Files::Exists(SkillInfo::VideoPath("100102.mp4")));
    EXPECT_EQ(player->url, SkillInfo::VideoPath("100101.mp4"));
    EXPECT_FALSE(info->downloadUI->entity->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return player->IsPlaying(); }, 1));

    // From the device now: it waits half a second, and a new choice in that time starts the wait again.
    Select(100102);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(player->url, SkillInfo::VideoPath("100102.mp4"));
    RunSeconds(0.3f);
    Select(100101);
    // By now 0.6 seconds have passed since 100102 was chosen but only 0.3 since 100101, so a wait
    // that had not started again would already be playing. The next 0.3 seconds bring the new wait
    // past its half second.
    RunSeconds(0.3f);
    EXPECT_TRUE(player->IsPaused());
    RunSeconds(0.3f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->url, SkillInfo::VideoPath("100101.mp4"));
    // Counted over the whole prefix, so the later choices caused no request for any clip.
    EXPECT_EQ(server.Received("/content/Skill/").Count(), 2);
}

TEST_F(SkillPreview, AFailedFetchIsTriedAgainWhenTheCardIsShownAgain) {
    Serve();
    standin::Server& server = host->Server();
    // Only the first request is refused, so the retry can succeed.
    server.AddFault("/content/Skill/", {.status = 503, .times = 1});
    const Ref<SkillInfo> info = OpenBag();
    Select(100101);
    ASSERT_TRUE(RunUntilAnswered([&] { return info->downloadUI->errorText->entity->IsActiveSelf(); }));
    EXPECT_FALSE(info->videoPlayer->IsPrepared());
    // Choosing the other card in between makes the return to 100101 a fresh showing, which is what
    // starts the second fetch.
    Select(100102);
    Select(100101);
    ASSERT_TRUE(RunUntilAnswered([&] { return info->videoPlayer->IsPlaying(); }));
    // One failed request and one that delivered the clip.
    EXPECT_EQ(server.Received("/content/Skill/100101.mp4").Count(), 2);
}

// Repeats the fixture with real drawing, because reading pixels back needs a rendered screen. The
// presentation has to be set before Launch.
class SkillPreviewOnScreen : public SkillPreview {
protected:
    void SetUp() override {
        options.presentation = host::Presentation::Offscreen;
        Launch();
    }
};

/// The pixels of the screen inside the widget's rectangle.
Bitmap Crop(const Bitmap& screen, const Widget& widget) {
    // The size and position are cut to whole pixels, so a width of 96.7 gives 96 columns.
    const Rect rect = widget.ScreenRect();
    Bitmap part = Bitmap::Blank(static_cast<int>(rect.width), static_cast<int>(rect.height));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const int from =
                static_cast<int>(screen.Offset(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y));
            // Each pixel is four bytes, and both bitmaps turn a column and row into a byte offset
            // through their own Offset, as their widths differ.
            std::copy_n(&screen.pixels[from], 4, &part.pixels[part.Offset(x, y)]);
        }
    }
    return part;
}

TEST_F(SkillPreviewOnScreen, TheDetailPanelShowsAMovingPicture) {
    Serve();
    const Ref<SkillInfo> info = OpenBag();
    Select(100101);
    ASSERT_TRUE(RunUntilAnswered([&] { return info->videoPlayer->IsPlaying(); }));
    const Ref<Widget> preview = info->previewImage->GetWidget();
    const Bitmap before = Crop(Display::Capture(), *preview);
    RunSeconds(0.5f);
    const Bitmap after = Crop(Display::Capture(), *preview);
    Shot("skill-preview");
    // Half a second of playing must change at least one byte inside the preview; a still frame
    // would give equal pixels.
    EXPECT_NE(before.pixels, after.pixels);
    // Neither is the black of a stopped player: the clip's white square is in both.
    for (const Bitmap* picture : {&before, &after}) {
        bool lit = false;
        // Both loops stop at the first pixel that is bright in red and blue, as one is enough to
        // show the clip.
        for (int y = 0; y < picture->height && !lit; ++y) {
            for (int x = 0; x < picture->width && !lit; ++x)
                lit = picture->Pixel(x, y).r > 0.8f && picture->Pixel(x, y).b > 0.8f;
        }
        EXPECT_TRUE(lit);
    }
}

}  // namespace
}  // namespace game
