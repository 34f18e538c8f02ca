#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace standin {
class DeviceSdk;
class Server;
}  // namespace standin

namespace host {

class SaveLock;

enum class Presentation {
    Window,     ///< a window and sound, in real time
    Offscreen,  ///< as Headless, but frames can be captured
    Headless,   ///< no display or sound, as fast as the processor allows
};

/// What sets one run apart from another. An empty path means the usual place.
struct HostOptions {
    Presentation presentation = Presentation::Headless;
    int width = 1280;
    int height = 640;
    std::string dataFolder;
    std::string contentFolder;
    /// Laid over the shipped settings.
    std::string settingsFile;
    /// Without one, a window plays differently each time and the others always the same.
    std::optional<uint64_t> seed;
    /// The local time at the start; without one, the present.
    std::optional<engine::DateTime> date;
    bool offline = false;
    /// Opens the developer tools: the GM button, the GM panel and the console.
    bool developer = false;
    /// Empty to start with nothing loaded.
    std::string firstScene = "Scenes/Start";
};

/// Assembles one run of the game, for the game itself, scripted play, benchmarks and tests. A process has one.
class Host {
public:
    static constexpr float kStepSeconds = 1.0f / 30;

    /// Throws a one-line `Error` when the run cannot start.
    explicit Host(HostOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    const HostOptions& Options() const { return options_; }
    /// The stand-in for every server that the settings do not name. Throws when they name them all.
    standin::Server& Server() const;

    /// Runs one frame of `kStepSeconds`, without waiting. The calendar clock moves with it.
    void Step();
    /// Runs frames in real time until the player or the game quits. None run while it is in the background.
    void Play();
    /// Runs frames in real time, as `Play` does, until `isDone` holds after one of them or the game quits.
    void PlayUntil(const std::function<bool()>& isDone);

private:
    bool HasWindow() const { return options_.presentation == Presentation::Window; }
    void Start();
    void RunInRealTime(const std::function<bool()>& isDone);
    /// A player who started the game from a menu sees no terminal, so a window shows why it stops.
    void ShowFailure(const std::exception& failure) const;
    void WaitUntilRead() const;
    void OpenFolders();
    void SetClockAndChance();
    void OpenServer();
    void OpenDevices();
    void LoadFirstScene();
    /// Leaves in the lock, for a second game on the same folder, why it is refused in the player's language.
    void TellLanguageToTheLock();

    HostOptions options_;
    std::unique_ptr<SaveLock> saveLock_;
    int toldLanguage_ = -1;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<standin::DeviceSdk> sdk_;
    /// The save's key, derived while the content opens and the first frames run; waited for as the run ends.
    std::future<void> playerKey_;
};

}  // namespace host
