#include "apps/bench/WindowPlay.h"

#include <cstdlib>

#include "apps/bench/Figure.h"
#include "apps/drive/Driver.h"
#include "apps/drive/Sight.h"
#include "apps/host/Host.h"
#include "engine/io/Files.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/devtools/DeveloperActions.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace engine;
namespace DeveloperActions = game::DeveloperActions;

/// A click of a way: the widget to click, and the window that it opens (or either of those that "|" parts).
struct Entry {
    std::string widget;
    std::string opens;
};

/// The hub's entries, each with the entry most often taken in the window that it opens, if any.
const std::vector<std::vector<Entry>> kWays = {
    {{"BtnMissions", "LevelSelectUI"}, {"StarButton", "StarChallengeWindowUI"}},
    {{"BtnPackages", "BuyItemUI"}, {"PackagesButton", "GiftBagUI"}},
    {{"BtnArsenal", "WeaponTypeUI"}, {"CompositeArch", "BuyingWeaponsUI"}},
    {{"PlayerInfoBtn", "PlayerInfoUI"}, {"EuqipmentBtn", "BuyEquipmentsTypeUI"}},
    {{"TalentButton", "TalentUI"}},
    {{"PvpBtn", "PVPDownloadUI|PVPmainUI"}},
    {{"beachlandBtn", "BeachLandingUI"}},
    {{"btnSetting", "SettingWindowUI"}},
    {{"mail_btn", "MailUI"}},
    {{"checkPassBtn", "CheckPassActivityWin"}},
};

constexpr float kSettleSeconds = 1.5f;
constexpr int kMostBackSteps = 5;

bool IsAtHub() {
    const game::UIController& windows = game::UIController::Instance();
    return windows.CurrentWinName() == game::WinName::SubpageUI && windows.IsOpen(game::WinName::SubpageUI) &&
           !windows.isFreezed();
}

/// Goes back as a player does, with the back key or by confirming that the window is to be left, and tells how, a word
/// or a place for each step.
std::string BackToHub(drive::Driver& driver) {
    std::string steps;
    for (int step = 0; step < kMostBackSteps && !IsAtHub(); ++step) {
        if (game::UIController::Instance().CurrentWinName() == game::WinName::CommonSelectPop) {
            const Vec2 place = driver.Aim("CommonSelectPop/Confirm");
            driver.HoldAt(place, 0);
            steps += fmt::format(" confirm {} {}", place.x, place.y);
        } else {
            driver.PressKey(Key::Escape);
        }
        driver.WaitUntil(IsAtHub, kSettleSeconds * 2);
    }
    if (!IsAtHub()) {
        throw Error("going back does not lead to the hub from " +
                    ToString(game::UIController::Instance().CurrentWinName()));
    }
    return steps;
}

/// Beside the data folder, which the measurement's process removes.
std::string ReturningSettings() { return std::string(std::getenv("XDG_DATA_HOME")) + "/returning.json"; }

host::HostOptions Offscreen(int width, int height) {
    return {.presentation = host::Presentation::Offscreen,
            .width = width,
            .height = height,
            .settingsFile = ReturningSettings()};
}

/// Leaves the tutorial behind and plays as won the first two chapters' story missions and the first black list.
std::string PlayChapters(int width, int height) {
    host::Host host(Offscreen(width, height));
    drive::Driver driver(host);
    driver.WaitForWindow("SubpageUI");
    driver.Wait(kSettleSeconds);
    DeveloperActions::CloseTutorial();
    const game::ChapterController& chapters = game::ChapterController::Instance();
    for (const int order : {0, 1}) {
        DeveloperActions::CompleteMode(chapters.GetChapterByArrayIndex(order)->index, game::ModeType::Main);
    }
    // The black list's first missions open the talents and the arena.
    DeveloperActions::CompleteMode(chapters.GetChapterByArrayIndex(0)->index, game::ModeType::BlackList);
    driver.Wait(kSettleSeconds);
    return "";
}

/// Walks each way that the hub offers, and tells where each click went.
std::string WalkWays(int width, int height) {
    host::Host host(Offscreen(width, height));
    drive::Driver driver(host);
    driver.WaitForWindow("SubpageUI");

    std::string ways;
    for (const std::vector<Entry>& way : kWays) {
        driver.Wait(kSettleSeconds);
        BackToHub(driver);
        if (!drive::IsVisible(way.front().widget)) continue;
        std::string steps;
        for (const Entry& entry : way) {
            driver.Wait(kSettleSeconds);
            const Vec2 place = driver.Aim(entry.widget);
            driver.HoldAt(place, 0);
            const List<std::string> windows = Split(entry.opens, '|');
            const bool opened = driver.WaitUntil(
                [&] { return windows.Any([](const std::string& window) { return drive::IsWindowOpen(window); }); });
            if (!opened) throw Error(entry.widget + " opens none of " + entry.opens);
            steps += fmt::format(" click {} {} {}", place.x, place.y, entry.opens);
        }
        ways += steps + BackToHub(driver) + "\n";
    }
    driver.Wait(kSettleSeconds);
    return ways;
}

/// Runs a part of the preparation in a process of its own, which ends as a player leaves the game, and returns what
/// it tells.
std::string InProcessOfItsOwn(const char* what, std::string (*part)(int, int), int width, int height) {
    const std::optional<std::string> told = ChildOutput(what, [&] { return part(width, height); });
    if (!told) throw Error(fmt::format("{} headless failed", what));
    return *told;
}

}  // namespace

ReturningPlayer PrepareReturningPlayer(int width, int height) {
    // Someone who has been through the tutorials, as the tests play.
    Files::Write(ReturningSettings(), R"({"guide": {"tutorials": false}})");
    InProcessOfItsOwn("playing the first chapters", PlayChapters, width, height);
    const std::string text = InProcessOfItsOwn("walking the windows", WalkWays, width, height);
    ReturningPlayer player{.settingsFile = ReturningSettings()};
    for (const std::string& line : SplitNonEmpty(text, '\n')) {
        const List<std::string> words = SplitNonEmpty(line, ' ');
        WindowClick click;
        for (int word = 0; word + 2 < words.Count();) {
            const Vec2 place(std::stof(words[word + 1]), std::stof(words[word + 2]));
            if (words[word] == "confirm") {
                player.confirmPlace = place;
                word += 3;
            } else {
                if (word + 3 >= words.Count()) throw Error("the walk told of a click without its window: " + line);
                click.steps.push_back({.place = place, .opens = words[word + 3]});
                word += 4;
            }
        }
        if (click.steps.empty()) continue;
        player.clicks.push_back(std::move(click));
    }
    if (player.clicks.empty()) throw Error("the hub offered none of its ways");
    return player;
}

}  // namespace bench
