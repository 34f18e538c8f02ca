#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "game/resources/Downloads.h"
#include "game/resources/HConstant.h"
#include "game/resources/VersionManager.h"
#include "game/resources/download/ChapterHotLandDownloadQueue.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/HttpDownloadItem.h"
#include "game/resources/update/HFunctions.h"

namespace game {
namespace {

using namespace support;
using standin::Fault;
using Texts = List<std::string>;

class Downloads : public DownloadFixture {
protected:
    // The repeat makes twelve bundles, t1 to t12, two more than may run at a time. Chapter 3 holds
    // two files, so a test can damage one and leave the other missing.
    void SetUp() override {
        Install({{"prefabs/things.yaml", "Things/T$n: {repeat: 12}\nLand:\nTwo:\nThree:\nMore:\n"},
                 {"bundles.yaml",
                  "general: {things/$name: Things/*}\nhotlandmode: {scene/land: Land}\nchapter2: {scene/two: Two}\n"
                  "chapter3: {leveldata/three: Three, scene/more: More}\n"}});
    }

    static Ref<DownloadBase> Thing(int number, DownloadPriorty priorty = DownloadPriorty::Queue) {
        return DownloadMgr::Download("general", "things", Format("t{0}", number), priorty);
    }
    // Holds one entry for each request in the order of arrival, so its length also counts the
    // attempts.
    Texts RangesAsked() const {
        Texts ranges;
        for (const standin::Request& request : server.Received()) ranges.Add(request.headers.GetOr("range"));
        return ranges;
    }
};

TEST_F(Downloads, ResumeFromWhereverTheyWereCut) {
    const std::string whole = Served("things/t1");
    // Covers a cut before the first byte, after it, halfway and just before the last. With a cut
    // after 1 byte, the retry asks for "bytes=1-" and its reply has to be joined to the byte
    // already held.
    for (size_t cut : {size_t{0}, size_t{1}, whole.size() / 2, whole.size() - 1}) {
        // The finished file of the previous round has to go, or there would be nothing left to
        // fetch.
        Files::Remove(Local("things/t1"));
        server.AddFault("t1", {.cutAfter = cut, .times = 1});
        const Ref<DownloadBase> download = Thing(1);
        ASSERT_TRUE(Finish(download));
        EXPECT_EQ(RangesAsked().Last(), Format("bytes={0}-", cut));
        EXPECT_EQ(Files::Read(Local("things/t1")), whole);
        EXPECT_EQ(download->NowLength, download->TotalLength);
    }
}

TEST_F(Downloads, OutlastABadServerWithoutStoringABadFile) {
    // Lowered from the fixture's 2 so that the stalled reply in the last case is given up sooner.
    HttpRequest::SetPatience(0.3);
    const std::string whole = Served("things/t1");
    // Each case pairs what an earlier attempt left on disk with what the server does next. A
    // server that ignores the range sends the whole file again, which must not be appended to the
    // 20 bytes held. The body of x's has the right length, so its size alone cannot give it away,
    // while the two after it are one byte short and twice too long.
    const struct {
        std::string held;
        Fault fault;
    } cases[] = {{whole.substr(0, 20), {.ignoreRange = true}},
                 {whole.substr(0, 20), {.status = 500, .times = 3}},
                 {"", {.status = 404, .times = 2}},
                 {whole + "too long", {}},
                 {"", {.body = std::string(whole.size(), 'x'), .times = 2}},
                 {"", {.body = whole.substr(1), .times = 2}},
                 {"", {.body = whole + whole, .times = 2}},
                 {whole.substr(0, 20), {.stall = true, .times = 1}}};
    for (const auto& [held, fault] : cases) {
        Files::Remove(Local("things/t1"));
        // The .temp name is where a broken-off download keeps its bytes, so this plants a partial
        // file to resume from.
        Files::Write(Local("things/t1.temp"), held);
        server.AddFault("t1", fault);
        const Ref<DownloadBase> download = Thing(1);
        // Waits for the file and not for the flag, so the next check shows that completion is
        // already set once the file can be seen.
        ASSERT_TRUE(RunUntil([&] { return Files::Exists(Local("things/t1")); }));
        EXPECT_TRUE(download->IsComplete);
        EXPECT_EQ(Files::Read(Local("things/t1")), whole);
        // Keeps a fault that was not used up from reaching the next case.
        server.ClearFaults();
    }
}

TEST_F(Downloads, AreNotCompleteUntilTheFileIsInPlace) {
    // Writing a file below things/t1 turns that name into a folder, so the fetched bundle cannot
    // take its place there.
    Files::Write(Local("things/t1/in-the-way"), "");
    const Ref<DownloadBase> download = Thing(1);
    RunSeconds(3);
    EXPECT_FALSE(download->IsComplete);
    Files::RemoveFolder(Local("things/t1"));
    // The same download object finishes once the folder is gone; nobody has to ask for it again.
    ASSERT_TRUE(Finish(download));
    EXPECT_EQ(Files::Read(Local("things/t1")), Served("things/t1"));
}

TEST_F(Downloads, RunTenAtATimeWithTheUrgentFirstAndWaitForTheNetwork) {
    // While offline, downloads can start but not finish, so the first ten keep their places and
    // the order of starting can be read.
    HttpRequest::SetOffline(true);
    Texts started;
    for (int number = 1; number <= 12; ++number) {
        const auto download = Thing(number, number == 12 ? DownloadPriorty::High : DownloadPriorty::Queue);
        download->AddDownloadStartCallBack([&](const Ref<DownloadBase>& each) { started.Add(each->assetName); });
    }
    // Asks a second time for a bundle that is still waiting.
    const Ref<DownloadBase> last = Thing(11);
    RunSeconds(1);
    // The ten are t12, urgent though asked for last, and t1 to t9; t10 and t11 wait. Within this
    // batch the callbacks run from the back of the queue to its front, which puts t12 at the end.
    EXPECT_EQ(started, (Texts{"t9", "t8", "t7", "t6", "t5", "t4", "t3", "t2", "t1", "t12"}));

    HttpRequest::SetOffline(false);
    ASSERT_TRUE(Finish(last));
    EXPECT_TRUE(RunUntil([] { return DownloadMgr::IsAllDownloaded("general"); }));
    // Twelve requests for twelve files: the second call for t11 caused no second fetch, and the
    // offline second sent nothing to the server.
    EXPECT_EQ(server.Received().Count(), 12);
}

TEST_F(Downloads, OfACategoryBringWhatIsMissingOrOfTheWrongSize) {
    Files::Write(Local("scene/more"), "short");
    Put("scene/two");
    const Ref<DownloadBase> download = DownloadMgr::Download("chapter3", Texts{"chapter2"});
    // While the category is being fetched, a further call returns the running download, even
    // without the extra category.
    EXPECT_EQ(download, DownloadMgr::Download("chapter3"));
    // The five bytes of "short" earn no credit, so that file counts in full. The extra category
    // adds nothing, since scene/two is in place with the right size.
    EXPECT_EQ(download->TotalLength, std::ssize(Served("scene/more") + Served("leveldata/three")));

    const Ref<DownloadBase> nothing = DownloadMgr::Download("chapter2");
    // A null entry and a category with nothing to fetch sit among the parts; neither may block the
    // whole or make it complete twice.
    const auto all = New<CombineDownloader>(List<Ref<DownloadBase>>{download, nullptr, nothing, Thing(1)});
    int completions = 0;
    all->AddDownloadCompleteCallBack([&](const Ref<DownloadBase>&) { ++completions; });
    ASSERT_TRUE(Finish(all));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(all->NowLength, all->TotalLength);
    EXPECT_EQ(Files::Read(Local("scene/more")), Served("scene/more"));
    EXPECT_TRUE(server.Received("scene/two").IsEmpty());
}

TEST_F(Downloads, OfOneFileTakeTurns) {
    server.AddFault("things/t1", {.cutAfter = 10, .times = 3});
    // The category contains t1 as well, so two downloads want the same file. If they wrote to it
    // at the same time, their bytes would mix and the comparison below would fail.
    const auto both = New<CombineDownloader>(List<Ref<DownloadBase>>{DownloadMgr::Download("general"), Thing(1)});
    ASSERT_TRUE(Finish(both));
    EXPECT_EQ(Files::Read(Local("things/t1")), Served("things/t1"));
}

TEST_F(Downloads, StartUpRemovesLeftoversAndAfterAnUpdateChangedFiles) {
    Put("things/t1");
    for (const char* file : {"things/t2", "things/t3.temp", "things/deep/t4.temp"}) Files::Write(Local(file), "old");
    // With the pack's own version stored, the next start counts as an ordinary one and not as the
    // first after an update.
    Files::Write(VersionConfig::GetConfigSavePath(), HConstant::PackVersion);
    StartManagers();
    // The .temp file directly in the folder is gone, but the one in a deeper folder stays. t2 also
    // stays, although its content is not what is served, because contents are not compared on an
    // ordinary start.
    EXPECT_EQ(Texts(Files::NamesBelow(Local("things"))), (Texts{"deep/t4.temp", "t1", "t2"}));

    // A stored version that differs from the pack's makes the start compare contents: t2 goes, and
    // t1 stays because it matches the served file.
    Files::Write(VersionConfig::GetConfigSavePath(), "v1.3.1");
    StartManagers();
    EXPECT_EQ(Texts(Files::NamesBelow(Local("things"))), (Texts{"deep/t4.temp", "t1"}));
}

TEST_F(Downloads, TheChapterQueueBringsPackagesInOrderAndAnnouncesEachRequestOnce) {
    // With its one file in place, chapter 2 has nothing to fetch and is missing from the queue
    // announced below.
    Put("scene/two");
    auto& queue = ChapterHotLandDownloadQueue::Instance();
    Texts heard;
    const auto listener = New<ChapterHotLandDownloadQueue::Listener>();
    listener->onAppendToQueue = [&](int, const Texts& paths) { heard.Add("queued " + Join(paths, " ")); };
    listener->onStartSingleDownload = [&](const std::string& path, const Ref<DownloadBase>&) { heard.Add(path); };
    listener->onSingleDownloadComplete = [&](const std::string&) { heard.Add(ToText(queue.PackageProgress())); };
    listener->onAllRequiredDownloadComplete = [&](int chapter) { heard.Add(Format("ready {0}", chapter)); };
    queue.RegisterListener(listener);

    // The listener is registered already; the events below appear once each, so registering it
    // again adds no second call.
    queue.RegisterAndStart(5, listener);
    EXPECT_TRUE(queue.GetHotLandModeState().isDownloading);
    EXPECT_FALSE(queue.StartHotLandModeDownload());
    ASSERT_TRUE(RunUntil([&] { return queue.IsQueueIdle(); }));
    // Chapter 0 is treated as chapter 1. Nothing is missing for it, so it is announced as ready
    // without anything being queued.
    queue.StartDownload(0);
    // Two packages are queued, so the progress after the first is 1 / 2 = 0.5 and after the second
    // 1.
    EXPECT_EQ(heard,
              (Texts{"queued hotlandmode chapter3", "hotlandmode", "0.5", "chapter3", "1", "ready 5", "ready 1"}));
    EXPECT_FALSE(queue.NeedDownload(5));

    queue.includeCurrentChapter = false;
    // Without the current chapter the list for chapter 4 ends at chapter 3. It names chapter 2
    // although that is on disk, so it tells what is required and not what is missing.
    EXPECT_EQ(queue.BuildRequiredPaths(4), (Texts{"hotlandmode", "chapter2", "chapter3"}));
}

TEST_F(Downloads, AnItemReportsItsFailureAndResumesWhenStartedAgain) {
    // The second argument is a folder; the file takes its name from the end of the address and
    // becomes Skill/t1.
    const auto item =
        New<HttpDownloadItem>(HConstant::LOCALE_ASSETS_BUNDLE_URL_NET() + "Android/things/t1", Local("Skill"));
    Texts failures;
    item->onDownloadFaild += [&](const std::string& failure) { failures.Add(failure); };
    // The item does not retry by itself, so an attempt ends either with the file or with a
    // reported failure.
    const auto attempt = [&] {
        item->StartDownload();
        RunUntil([&] { return !item->IsRunning(); });
    };
    HttpRequest::SetOffline(true);
    attempt();
    EXPECT_EQ(failures, Texts{"设备未连接网络"});

    HttpRequest::SetOffline(false);
    server.AddFault("t1", {.cutAfter = 30, .times = 1});
    attempt();
    EXPECT_EQ(failures.Count(), 2);
    // The 30 bytes received before the cut stay in the temp file, and the next attempt continues
    // from there.
    EXPECT_EQ(Files::Size(Local("Skill/t1.temp")), 30);

    attempt();
    EXPECT_EQ(item->GetProcess(), 1);
    // The server saw two requests in three attempts, as the offline one failed before anything was
    // sent.
    EXPECT_EQ(RangesAsked(), (Texts{"bytes=0-", "bytes=30-"}));
    EXPECT_EQ(Files::Read(Local("Skill/t1")), Served("things/t1"));
}

TEST_F(Downloads, ThePackageUpdateFetchesWhatDiffersAndStaysInItsFolder) {
    Files::Write(Local("a/same"), "same");
    Files::Write(Local("a/changed"), "old");
    Files::Write(Local("../outside"), "kept");
    const std::string md5 = Hex::Lower(Crypto::Digest(Crypto::Hash::Md5, "same"));
    // A line is a path and a hash, and the hash is that of "same" throughout: a/same matches it
    // and a/changed does not. Spaces around the parts and blank lines have to be tolerated. The
    // last two entries name a file above the data folder, once by a relative path and once by the
    // full one.
    const std::string list =
        Format("a/same|{0}\n a/changed | {0} \n\n../outside|{0}\n{1}|{0}\n", md5, Local("../outside"));
    server.Route("/Service/Valdu2/Android/", [list](const standin::Request& request) {
        return standin::Reply{.body = request.rest == "hotFiles.txt" ? list : "new"};
    });

    const Ref<AsyncLoadProcess> process = HFunctions::Instance().UpdateResource();
    ASSERT_TRUE(RunUntil([&] { return process->IsDone(); }));
    EXPECT_EQ(Files::Read(Local("a/changed")), "new");
    EXPECT_EQ(Files::Read(Local("../outside")), "kept");
    // One request for the list and one for a/changed; the other entries are not fetched.
    EXPECT_EQ(server.Received().Count(), 2);
}

TEST_F(Downloads, TheServerKeepsToItsFolder) {
    // %2e%2e decodes to "..", so the path would name a file one level above the content folder.
    const auto request = New<HttpRequest>(server.Address() + "/content/%2e%2e/settings.json")->Send();
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Status(), 404);
}

TEST_F(Downloads, TheVersionCheckSurvivesAnyText) {
    server.Route("/content/Version/PC/1.10.0.json",
                 [](const standin::Request&) { return standin::Reply{.body = "{}"}; });
    // The version kept is the larger of the stored one and 1.3.2, without its leading v. An
    // override is flagged when a readable stored version is older, as with 1.3, but not for an
    // empty or unreadable one. Parts compare as numbers: 1.10.0 is newer than 1.9.9, though it
    // would sort before it as text.
    const struct {
        std::string stored, announced, storedAfter;
        bool isOverride, hasNotice;
    } cases[] = {{"", "v1.3.2", "1.3.2", false, false},     {"v1.3.1", "1.3", "1.3.2", true, false},
                 {"1.4.0", "1.3.3", "1.4.0", false, false}, {"1..x", "<html>", "1.3.2", false, false},
                 {"1.3", "1.3.3", "1.3.2", true, false},    {"1.9.9", "1.10.0", "1.9.9", false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        // The empty case writes no file, so it stands first, before the other cases leave one
        // behind.
        if (!each.stored.empty()) Files::Write(VersionConfig::GetConfigSavePath(), each.stored);
        server.AddFault("gameVersion.json", {.body = each.announced, .times = 1});
        const auto versions = New<VersionManager>();
        const auto process = New<AsyncLoadProcess>();
        versions->Init(process);
        ASSERT_TRUE(RunUntil([&] { return process->IsDone(); }));
        EXPECT_EQ(VersionConfig::ReadStoredVersion(), each.storedAfter);
        EXPECT_EQ(versions->isOverride, each.isOverride);
        EXPECT_EQ(versions->updateNotice == "{}", each.hasNotice);
    }
}

/// A download that the test moves by hand.
struct ManualDownload : DownloadBase {
    using DownloadBase::Complete;
    using DownloadBase::Fail;
    using DownloadBase::ReportProgress;
};

TEST(DownloadPanel, ShowsProgressAndStallsOfTheDownloadThatItIsBoundTo) {
    constexpr int64_t kMegabyte = 1024 * 1024;
    const Ref<DownloadUI> panel = Instantiate(Assets::Load<DownloadUI>("UI/DownloadUI"));
    const auto first = New<ManualDownload>(), second = New<ManualDownload>();
    second->TotalLength = 50 * kMegabyte;
    int calls = 0;
    // The callbacks add 10, 1 and 100, so the sum tells which of them ran.
    panel->SetDownloader(first, [&] { calls += 10; });
    panel->SetDownloader(second, [&] { ++calls; });
    // The panel has moved on to the second download, so the end of the first must neither close it
    // nor run the first callback.
    first->Complete();
    EXPECT_EQ(panel->total->GetText(), "50.00");

    second->ReportProgress(kMegabyte / 2, second->TotalLength);
    EXPECT_EQ(panel->now->GetText(), "0.50");
    // The stall message is still hidden after 3.2 seconds without progress and is shown after 6.4;
    // the next progress hides it again.
    RunSeconds(3.2f);
    EXPECT_FALSE(panel->errorText->entity->IsActive());
    RunSeconds(3.2f);
    EXPECT_TRUE(panel->errorText->entity->IsActive());
    second->ReportProgress(kMegabyte, second->TotalLength);
    EXPECT_FALSE(panel->errorText->entity->IsActive());

    second->Complete();
    EXPECT_FALSE(panel->entity->IsActive());
    EXPECT_EQ(calls, 1);

    const auto third = New<ManualDownload>();
    panel->SetDownloader(third, [&] { calls += 100; });
    third->Fail("the disk is full");
    // Longer than the stall takes to show, so the stall message would have appeared by now if a
    // failed download still counted as stalled.
    RunSeconds(7);
    EXPECT_TRUE(panel->noRoomText->entity->IsActive()) << "it says why, and stays";
    EXPECT_FALSE(panel->errorText->entity->IsActive());
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
