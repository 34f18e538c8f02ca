// Renders every skill's preview clip from the first mission's fight, each skill in a process of its own, and keeps
// the clips until the packed content that they were filmed from changes.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/drive/Driver.h"
#include "apps/host/CommandLine.h"
#include "apps/host/Host.h"
#include "apps/previews/Clips.h"
#include "apps/previews/Director.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Quality.h"
#include "game/app/GamePlay.h"
#include "game/guide/GuideSystem.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

/// Changes whenever the way the clips are filmed does, so that they are filmed again.
constexpr char kRecipe[] =
    "skill previews 3: 480x270 at 30 fps, 4 s, quality 7, zoom 0.72, end fading into the start, card level 10, summons "
    "halfway, lead 0.6 s";
// Holds the stamp of the last complete run. Render compares it with a new one to decide whether to
// film.
constexpr char kStampFile[] = ".stamp";
// Carries the skill numbers from the listing process to the parent, which deletes it after
// reading.
constexpr char kListFile[] = ".skills";

// An empty folder means that the option was not given, and 0 jobs means the default number.
struct Request {
    std::string content;
    std::string output;
    int jobs = 0;
    bool force = false;
};

/// Of the packed content, and of the recipe.
std::string StampOf(const Request& request) {
    const fs::path output = fs::weakly_canonical(request.output);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(request.content)) {
        const fs::path path = fs::weakly_canonical(entry.path());
        // Compares whole path components, so an output of /a/clips leaves out /a/clips/1.mp4 but
        // not /a/clips2/x. If the output lies inside the content, the clips would otherwise change
        // the stamp that they are checked against.
        const bool isOutput =
            std::mismatch(output.begin(), output.end(), path.begin(), path.end()).first == output.end();
        if (entry.is_regular_file() && !isOutput) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, and the same files must give the same stamp.
    std::ranges::sort(files);
    std::string digests = kRecipe;
    for (const fs::path& file : files) {
        // Names are relative, so moving the content folder keeps the stamp, while renaming, adding
        // or removing a file changes it.
        digests += fmt::format("\n{} {}", fs::relative(file, request.content).string(),
                               Hex::Lower(Crypto::DigestFile(Crypto::Hash::Md5, file.string())));
    }
    return digests;
}

/// Boots the game on a data folder of its own in a child process, and runs `work` there.
pid_t StartChild(const std::string& what, const std::function<void()>& work) {
    std::string dataFolder = fs::temp_directory_path() / "bowshot-previews-XXXXXX";
    // Replaces the X's in the string itself, so dataFolder holds the real name from here on.
    if (!mkdtemp(dataFolder.data())) throw Error("cannot create " + dataFolder);
    // Text still in the buffer would be copied by fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw Error("cannot start a process for " + what);
    // Only the parent returns from this function; the child ends at _Exit below. The parent never
    // creates a Host, which matters because fork copies just the calling thread.
    if (child > 0) return child;
    // Must be set before the work boots the game, so that processes running side by side do not
    // share a data folder.
    setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    Guard(what, work);
    FrameLoop::Shutdown();
    std::error_code ignored;
    fs::remove_all(dataFolder, ignored);
    std::fflush(stdout);
    // Skips the exit handlers and static destructors that the child inherited from the parent. It
    // need not flush streams either, hence the fflush above. The exit code is how the parent
    // learns of errors.
    std::_Exit(Errors::Any() ? EXIT_FAILURE : EXIT_SUCCESS);
}

// A child ended by a signal has no exit code and counts as failed.
bool Succeeded(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

host::HostOptions OptionsFor(const Request& request, host::Presentation presentation) {
    // A global switch, set here because both callers build their Host from these options, so it is
    // off before the game starts.
    game::GuideSystem::guideTrigger = false;
    // The fixed seed and date give each process the same starting values, whenever it runs.
    return {.presentation = presentation,
            .width = previews::kWidth,
            .height = previews::kHeight,
            .contentFolder = request.content,
            .seed = 1,
            .date = DateTime(2025, 3, 1, 12)};
}

void AwaitStart(drive::Driver& driver) {
    if (!driver.WaitUntil([] { return game::GamePlay::isInited; })) throw Error("the game did not start");
}

// Runs in a child, since the skills are known only once the game has started. The result goes
// through a file because the parent does not share the child's memory.
void ListSkills(const Request& request) {
    host::Host host(OptionsFor(request, host::Presentation::Headless));
    drive::Driver driver(host);
    AwaitStart(driver);
    std::string ids;
    for (const int id : game::SkillManager::Instance().allSkillBehaviors.Keys()) ids += fmt::format("{}\n", id);
    Files::Write(request.output + "/" + kListFile, ids);
}

void Film(const Request& request, int id) {
    host::Host host(OptionsFor(request, host::Presentation::Offscreen));
    drive::Driver driver(host);
    AwaitStart(driver);
    QualitySettings::SetLevel(3);
    previews::Director director(driver);
    director.Prepare(id);
    director.Film(request.output + "/" + previews::ClipName(id));
}

void Render(const Request& request) {
    const auto started = std::chrono::steady_clock::now();
    Files::CreateFolder(request.output);
    const std::string stampFile = request.output + "/" + kStampFile;
    // Taken before filming: if the content changes during the run, the next run sees a different
    // stamp and films again.
    const std::string stamp = StampOf(request);
    if (!request.force && Files::Exists(stampFile) && Files::ReadText(stampFile) == stamp) {
        fmt::print("previews: the clips are up to date\n");
        return;
    }
    // Removed before any clip is touched, so a run that fails or is interrupted leaves no stamp
    // and the next one starts over.
    if (Files::Exists(stampFile)) Files::Remove(stampFile);

    if (!Succeeded(StartChild("listing the skills", [&] { ListSkills(request); }))) {
        throw Error("could not list the skills");
    }
    std::vector<int> ids;
    for (const std::string& line : Split(Files::ReadText(request.output + "/" + kListFile), '\n')) {
        if (!line.empty()) ids.push_back(std::stoi(line));
    }
    Files::Remove(request.output + "/" + kListFile);

    // With 16 hardware threads the default is 5 processes. With 2, or when the count is unknown
    // and reported as 0, the division gives 0 and is raised to 1.
    const int jobs =
        request.jobs > 0 ? request.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 3);
    std::map<pid_t, int> running;
    std::vector<int> failed;
    // Reaps whichever child ends first. The listing child was already waited for, so the ones left
    // are those in `running`, and the lookup finds the skill.
    const auto awaitOne = [&] {
        int status = 0;
        const pid_t child = wait(&status);
        if (child <= 0) throw Error("lost a filming process");
        const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok) failed.push_back(running.at(child));
        running.erase(child);
    };
    for (const int id : ids) {
        // Frees a slot before starting the next child, so no more than `jobs` run at once.
        if (static_cast<int>(running.size()) >= jobs) awaitOne();
        running[StartChild(fmt::format("filming skill {}", id), [&request, id] { Film(request, id); })] = id;
    }
    while (!running.empty()) awaitOne();
    // Failures are collected until all children have ended, so one run names each skill that
    // failed. They arrive in the order of ending, hence the sort.
    if (!failed.empty()) {
        std::ranges::sort(failed);
        throw Error(fmt::format("could not film the skills {}", fmt::join(failed, ", ")));
    }

    // Clips of skills that are gone go with them.
    const int64_t bytes = previews::KeepClipsOf(request.output, ids);
    // Written last, after all clips succeeded and the old ones were cleared away.
    Files::Write(stampFile, stamp);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("previews: {} clips, {} KiB, in {:.1f} s with {} processes\n", ids.size(), bytes / 1024, seconds, jobs);
}

/// Lays every `step`th picture of each clip side by side in a row of a PNG file, one row for each clip.
void ContactSheet(const std::vector<std::string>& clips, int step, const std::string& file) {
    // The pictures are kept in memory because the sheet's size is known only after all clips are
    // read: the widest row by the sum of the heights.
    std::vector<std::vector<Bitmap>> rows;
    int width = 0, height = 0;
    for (const std::string& clip : clips) {
        VideoReader reader(clip);
        std::vector<Bitmap>& row = rows.emplace_back();
        Bitmap picture;
        for (int frame = 0; reader.Read(picture); ++frame) {
            // Picture 0 is included: 120 pictures at a step of 30 give 0, 30, 60 and 90, a row
            // 1920 wide for clips of 480.
            if (frame % step == 0) row.push_back(picture);
        }
        width = std::max(width, static_cast<int>(row.size()) * reader.Width());
        height += reader.Height();
    }
    Bitmap sheet = Bitmap::Blank(width, height);
    // Rows are placed from the largest offset down: two clips 270 high go to 270, then 0.
    int top = height;
    for (const std::vector<Bitmap>& row : rows) {
        // A clip without pictures has no front() to take a height from.
        if (row.empty()) continue;
        top -= row.front().height;
        for (size_t index = 0; index < row.size(); ++index)
            sheet.Paste(row[index], static_cast<int>(index) * row[index].width, top);
    }
    sheet.SavePng(file);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Films each skill's preview clip in the first mission.", "previews");
    app.add_option("--content", request.content, "The packed content folder")->check(host::PackedContentCheck());
    app.add_option("--output", request.output, "The folder of the clips");
    app.add_option("--jobs", request.jobs, "Processes at once; by default a third of the processors")
        ->check(host::WholeNumber(0));
    app.add_flag("--force", request.force, "Film again even when the content is unchanged");
    std::vector<std::string> sheetClips;
    std::string sheetFile = "previews.png";
    int sheetStep = 30;
    CLI::App& sheet = *app.add_subcommand("sheet", "Lays out pictures of clips in a PNG file, to look at them");
    sheet.add_option("clips", sheetClips, "The clips, one row each")->required()->check(CLI::ExistingFile);
    sheet.add_option("-o,--output", sheetFile, "The PNG file to write");
    sheet.add_option("--step", sheetStep, "Every how many pictures one is shown")->check(host::WholeNumber(1));
    // Filming is what happens without a subcommand. The two folders cannot be marked as required,
    // since "sheet" needs neither, so they are checked by hand below.
    app.require_subcommand(0, 1);
    return host::RunProgram(app, argc, argv, [&] {
        if (sheet.parsed()) return ContactSheet(sheetClips, sheetStep, sheetFile), 0;
        if (request.content.empty() || request.output.empty()) {
            throw CLI::ParseError("--content and --output are both needed to film the clips",
                                  CLI::ExitCodes::RequiredError);
        }
        Render(request);
        return 0;
    });
}
