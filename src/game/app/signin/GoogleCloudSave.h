#pragma once

#include "game/core/BattleStatic.h"
#include "game/data/store/SqlService.h"
#include "game/ui/framework/WinName.h"

namespace game {

class AsyncLoadProcess;

/// What is known of the cloud archive, whether it came from the game server or from Google's saved games, and the
/// summary that the account screens show of it.
struct GoogleCloudSave {
    /// The start-up step that waits for the cloud save after a sign-in.
    static inline RunStatic<Ref<AsyncLoadProcess>> process;
    /// The last archive seen.
    static inline RunStatic<std::string> result;
    /// While it is set, nothing is uploaded to the game server.
    static inline RunStatic<bool> resultFromGoogle{false};
    /// Read by the last summary of an archive.
    static inline RunStatic<int> level{0};
    static inline RunStatic<int> chapter{0};
    /// The archive differs from the save.
    static inline RunStatic<bool> IsTipCloudSave{false};

    /// Runs after an upload to Google's saved games, which no screen of this game starts.
    static inline Chain<> UploadData2CloudCallBack;
    /// The time limit of an upload to Google's saved games; an answer stops it.
    static inline RunStatic<RoutineHandle> uploadDisposable;
    /// The upload under way was started by the game, not by the player.
    static inline RunStatic<bool> autoSave{false};

    /// Finishes the step at once for a new user, a frame later for one who has played here.
    static Ref<AsyncLoadProcess> Init(const Ref<AsyncLoadProcess>& step);

    /// Until the device has taken or declined an archive.
    static bool IsNewUser();
    static void SetUserOld();
    static bool IsDataExist();
    /// The hooks that screens call after a change of the save and after a sign-in; neither has work to do here.
    static void UploadData2Cloud(bool isAuto) {}
    static void CheckNeedPop(WinName window);

    /// Whether this version of the game can take the archive: not one that a later version made, whose tables this
    /// one would not know. An archive without the profile passes. Throws on a bad archive.
    static bool CheckCloudPlayerVersion(const std::string& archive);
    /// Replaces the save by `result`, or tells the player that it could not.
    static bool CloudData2Local();
    /// Fetches the saved game that Google keeps into `result`.
    static void GetCloudData(const Completion<>& success, const Completion<>& failed);

    /// The player's level and the chapter reached (101 for the first, before any mission is won). Throws on a bad
    /// archive, or one without the profile or the missions.
    static void GetDataFromJson(const std::string& archive, int& level, int& chapter);
    /// Six lines for the player; empty for a bad archive.
    static std::string GetPlayerSomeDataFromJson(const std::string& archive);
    /// When the archive was uploaded; empty if it does not say. Throws on a bad archive.
    static std::string TickOf(const std::string& archive);

    /// The rows of `T`'s table, from the first section that names it; none when no section does.
    template <class T>
    static OrderedMap<std::string, List<Ref<T>>> GetValueFromStr(const List<std::string>& sections);

    /// The answers of an upload to Google's saved games.
    static void SaveSuccess();
    static void SaveFailed(const std::string& error);

private:
    static void Run();
    /// The rows of one table from the first section that names it.
    static List<Ref<SqlData>> RowsNamed(const List<std::string>& sections, std::string_view table, bool& found);
};

template <class T>
OrderedMap<std::string, List<Ref<T>>> GoogleCloudSave::GetValueFromStr(const List<std::string>& sections) {
    const std::string name(SqlService<T>::info->name);
    bool found = false;
    List<Ref<T>> rows;
    for (const Ref<SqlData>& row : RowsNamed(sections, name, found)) rows.Add(row.As<T>());
    OrderedMap<std::string, List<Ref<T>>> tables;
    if (found) tables.Set(name, std::move(rows));
    return tables;
}

}  // namespace game
