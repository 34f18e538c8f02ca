#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class LocalizedLabel;
class RankedActivity;
class UIBtnBase;
struct PVPLevel;
struct RankData;
enum class PVPVersionResult : int;

/// The lobby's rules that do not need its widgets.
namespace PVPLobbyRules {

/// The stored preferences that the lobby reads and writes; the mode chosen and the hour list's change are `ConstKey`'s.
inline constexpr char kMapSelect[] = "PVPMapLevelSelect";
inline constexpr char kClosedMapSelect[] = "PVPCloseMapLevelSelect";
inline constexpr char kMapSelectRedPoint[] = "PVPMapLevelSelectRedPoint";
inline constexpr char kDayScoreChange[] = "DayRankListScoreChange";
inline constexpr char kWeekScoreChange[] = "WeekRankListScoreChange";

/// Seconds that the game may spend in the background while the search runs.
inline constexpr double kMostSecondsAway = 5;

/// The hour list's countdown: days, hours and minutes; hours and minutes; or minutes and seconds.
std::string HourCountdown(int64_t seconds);
/// The week list's: days, hours and minutes while a day remains, else minutes and seconds.
std::string WeekCountdown(int64_t seconds);

/// A selection of maps as it is stored: each id followed by "_".
struct MapSelection {
    std::string selected;
    /// Maps set aside while the player's cups are below what they ask.
    std::string setAside;
    /// A map was set aside, which the mode button's red point tells.
    bool raiseRedPoint = false;
};
/// Moves the selected maps whose cups the player lacks aside, and those set aside whose cups they have back. `cupsOf`
/// gives a map's cups for an id, or nothing for a map that is not open.
MapSelection UpkeepMaps(MapSelection stored, int cups, const std::function<std::optional<int>(int)>& cupsOf);
/// The map that a selection names when it names exactly one; nothing for none or several, which leave the choice to
/// chance.
std::optional<int> ChosenMap(std::string_view selection);

ENUM(Mark, Hidden, Grey, Green, Red);
/// The marks of a promotion series of `count` matches, from the stored results ("1_0" is won, then lost). `running`
/// says that the series is played at the player's cups; otherwise each mark is grey below `seriesCups`, else green.
List<Mark> SeriesMarks(int count, std::string_view results, bool running, int cups, int seriesCups);

}  // namespace PVPLobbyRules

/// A lobby opened from elsewhere may be told not to offer its ad as it opens.
struct PVPmainUIArgs {
    static constexpr WinName window = WinName::PVPmainUI;
    bool offersAd = true;

    Args Pack() const { return {offersAd}; }
};

/// The arena's lobby: the player's rank, cups and promotion series, the hour and day lists with their countdowns, the
/// ad, shop, seal and suit buttons, the mode button, and the battle button that searches for a match.
class PVPmainUI : public UIViewBase {
public:
    Weak<UIBtnBase> shopBtn, WeaponBuyBtn, EquipmentBuyBtn, BattleBtn, ActivityBtn, SealBtn, AdsButton, rankButton,
        EuqipmenLockBtn, roleLockBtn;
    Weak<Entity> AdsContent, RankContent, EuqipmentLock, SealLock, EuqipmentText, SealLockText, EquipmentPoint,
        SealPoint, AvtivityRedPoint;
    Weak<UIBtnBase> selectModeBtn;
    Weak<Image> selectModeImage;
    Ref<Sprite> SingleModeSprite, MutipleModeSprite;
    Weak<Entity> MapSelectRedPoint;
    Weak<Image> rank_icon, rank_icon1;
    Weak<Label> cup, cup1;
    Weak<LocalizedLabel> Rank_info;
    Weak<Slider> sliderRank;
    List<Weak<Image>> Bo3, Bo5;
    Weak<Image> noneBoN;
    Weak<Entity> JinjiTexiao;
    Color _disableColor = Color::FromBytes(123, 123, 123, 255);
    Color _failColor = Color::FromBytes(202, 49, 49, 255);
    Color _successColor = Color::FromBytes(125, 202, 49, 255);
    Weak<UIBtnBase> HourRankListActivity_Btn, DayRankListActivity_Btn, WeekRankListActivity_Btn;
    Weak<Label> HourRankListActivity_Text, DayRankListActivity_Text, WeekRankListActivity_Text;
    Weak<Entity> HourRankListActivity_Tip, DayRankListActivity_Tip, WeekRankListActivity_Tip;
    Weak<Label> HourRank_Text, DayRank_Text, WeekRank_Text;
    Weak<Entity> Hour_ScoreChange_Obj, Day_ScoreChange_Obj, Week_ScoreChange_Obj;
    /// The week's banner and its emblem, as the week's configuration draws them.
    Weak<Image> WeekImageBg, WeekImageIcon;
    Weak<Widget> maskTransform;
    /// The week's gift pack: its button, its pictures (one child per picture, named after it) and its name.
    Weak<Entity> giftActivityBtnObj, showImageList;
    Weak<UIBtnBase> giftActivityBtn;
    Weak<Label> giftName;

    bool isPopAds = true;
    /// From the opening of the search window to the end of the way in.
    bool enteringBattle = false;
    /// The reward of the next ad offer: stamina (7) and PVP gold (2) in turn.
    int type = 7;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Args& args) override;
    void OnOpenComplete() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;
    void OnPhysicalBack() override;

    /// The mode button: the choice of maps.
    void SelectPVPMode();
    /// The battle button: the stored choice of map, then the way in.
    void EnterBattle();
    /// Straight onto that map.
    void EnterBattle(int mapid);
    void EnterBattleDontShowSelectMap() { StartEntry(); }
    void EnterBattleTest() { StartEntry(); }
    void RefreshRank();
    void RefreshLock();
    void RefreshModeIcon();

    // What the lobby's buttons open
    void OpenShop();
    void JumpSealUI();
    void JumpWeapon();
    void JumpEquipment();
    void JumpRanking();
    /// The arena's level rewards; no button of the lobby leads there yet.
    void JumpPVPActivity();
    void OnRankButton() { JumpRanking(); }
    void OnClickEquipmentLockBtn();
    void OnClickRoleLockBtn();
    /// Shows the week's pack while one is left to buy.
    void RefGiftActivityBtn();
    void OnClickGiftActivityBtn();
    /// The network is gone: back out of the arena.
    static void PopTipNetError();
    /// The game is too old for the arena: back to the missions, or to the store.
    static void PopTipVersionOld();

    // The rank lists: a running list's button opens it, an ended one's claims its reward
    void OnclickChallengeActivityBtn() { OnClickRankList(hourList); }
    void OnClickDayRankListActivityBtn() { OnClickRankList(dayList); }
    void OnClickWeekRankListActivityBtn() { OnClickRankList(weekList); }
    /// What each list's server reply is followed by.
    void CheckChallengeTime() { OnRankListInfo(hourList); }
    void CheckDayRankListTime() { OnRankListInfo(dayList); }
    void CheckWeekRankListTime() { OnRankListInfo(weekList); }

private:
    struct RankList {
        RankedActivity* system = nullptr;
        Weak<UIBtnBase> button;
        Weak<Label> text, rank;
        Weak<Entity> tip, scoreChange;
        const char* scoreChangeKey = "";
        int64_t periodSeconds = 0;
        WinName window{};
        bool hour = false;
        bool week = false;
        RoutineHandle countdown;
    };

    void CheckRankListActive();
    void SetMaskHigh();
    void SetMaps();
    void SetMode();
    void RefreshBoN(int seriesCups, int rankId);
    void RefreshPVPMainAds();
    void PopAds();
    void OnRankListInfo(RankList& list);
    void OnClickRankList(RankList& list);
    Routine Countdown(RankList* list, int64_t periodEnd);
    void ShowWeekPictures();
    Completion<> Checker(const RankList& list);

    void StartEntry();
    Routine EnterBattleCoroutin();
    /// Whether a search may begin, telling the player why not; it settles the map to play.
    bool MaySearch();
    void OpenSearch();
    /// Enters the match once the search is over, if the energy and the bow are still there.
    void EnterMatch();
    /// Ends the way in: the routine stops and the search window closes.
    void AbortEntry();
    void NetworkResult(bool ok);
    void PVPVersionCallBack(PVPVersionResult result);
    void OnBackApplication(double seconds);
    void Unhook();

    RankList hourList, dayList, weekList;
    RoutineHandle entry;
};

/// Shown while a match is sought. The back key does nothing here: the search ends it.
class PVPSearchWindowUI : public UIViewBase {
public:
    ENUM(PanelType, Seracrhing, Enter);

    Weak<LocalizedLabel> contentText;

    void Describe(Fields& fields) override;
    void SwitchPanelType(PanelType panel);
    void OnPhysicalBack() override {}
};

/// The red point on the hub's way into the arena, until it is first used.
namespace PvpModeEntryRedPoint {
bool ShouldShow();
/// Only the first click tells the hub.
void MarkClicked();
}  // namespace PvpModeEntryRedPoint

}  // namespace game
