#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"

namespace game {

class GameGuide;
class GuideUIController;

/// Tutorials that other features wait for, by their id in the guide tables.
namespace guides {
/// Wanted captains: the black list's introduction.
inline constexpr int kWantedCaptains = 1013;
/// Into the black list's first mission: the mail's dot, the sign-in and the cloud-save tip wait for it.
inline constexpr int kFirstBlackList = 1010;
/// On to the black list's second mission.
inline constexpr int kSecondBlackList = 1014;
/// Duels are open.
inline constexpr int kDuels = 1017;
/// Talents are open, and the first card is drawn.
inline constexpr int kFirstCardDraw = 1025;
/// Beach landings are open.
inline constexpr int kLandings = 1026;
}  // namespace guides

/// Loads the tutorials at start-up, lets each run by itself, and answers whether one is finished or running. While a
/// tutorial runs that is not exempt, the back key is ignored.
class GuideSystem : public Singleton<GuideSystem> {
public:
    /// Where the tutorial files are.
    static constexpr std::string_view kFolder = "GuideData";

    Weak<GuideUIController> uiController;
    List<Ref<GameGuide>> gameGuides;
    /// Started in this run and not stored as finished since, in order of first start.
    List<int> RuningGuideID;
    /// Tutorials that leave the back key alone.
    const List<int> notStrongGuidance{10011, 10021, 10103, 10104, 10161, 10191, 10102, 10101, 10012};
    /// While false, a triggered tutorial completes at once: the developer tools and scripted play turn it off.
    static inline RunStatic<bool> guideTrigger{true};
    /// A click step is showing its guidance on a control.
    static inline RunStatic<bool> guideTrue{false};
    /// The key that the running click or dialog step waits for (an `AndroidKeyCode`); `NONE` otherwise.
    static inline RunStatic<int> OnlyKey{0};

    void Init(const Ref<AsyncLoadProcess>& process);
    /// Adds the tutorials of these files, as `Init` does with the shipped ones.
    void Load(const List<std::string>& texts);
    bool JudegeOnRunning(int id) const { return RuningGuideID.Contains(id); }
    /// Whether any tutorial is running.
    bool OnGameGuid() const;
    /// Whether the tutorial is stored as finished.
    bool OnGuideComplete(int id) const;
    bool CheckGuideSuccess(int id) const { return OnGuideComplete(id); }
    /// Ends every tutorial as finished.
    void EndGameGuide();
    bool OnStrongGuidance() const;
    void CheckPhysicalReturn() const;
    /// Empty when no tutorial of that id is loaded.
    Ref<GameGuide> Find(int id) const;

    /// Stores the tutorial as finished, without anything else.
    static void StoreFinished(int id);
};

}  // namespace game
