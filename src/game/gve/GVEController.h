#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/GVEEnums.h"

namespace game {

struct GVELevelInfo;
struct MagickaDifData;
struct MagickaLevelData;

/// One playable level of the defence battle: its layout, joined with its configuration rows.
struct GVELevel : Object {
    Ref<GVELevelInfo> gveLevelInfo;
    Ref<MagickaLevelData> magickaLevelData;
    /// The row of its difficulty.
    Ref<MagickaDifData> magickaDifData;
    /// The crystal's hit points.
    int targetHP = 0;
    /// The score of all fighters that completes the level.
    int completeScore = 0;

    GVELevel() = default;
    /// From a level row: the layout of its id and the first difficulty row of its `dif`.
    explicit GVELevel(const Ref<MagickaLevelData>& row);

    int ID() const;
};

/// The defence battle's levels, grouped by difficulty, and the one that the developer tools chose.
class GVEController : public Singleton<GVEController> {
public:
    /// One for each `MagickaLevelData` row, in table order.
    List<Ref<GVELevel>> levels;
    /// By difficulty, each in table order.
    OrderedMap<int, List<Ref<GVELevel>>> levelDic;
    /// The level for the developer entry of the defence battle.
    Ref<GVELevel> consoleSelectLevel;
    /// The difficulty chosen: `none` until the player or `CurrentSelectGVEMode` chooses.
    static inline RunStatic<GVELevelMode> currentSelectGVEMode{GVELevelMode::none};

    /// The chosen difficulty; without a choice, the hardest that is open and that the equipped weapon is fit for.
    static GVELevelMode CurrentSelectGVEMode();
    static Ref<MagickaDifData> CurrentSelectGVEDifData();
    /// A difficulty opens when the one below it is won.
    static bool IsGVEModeOpen(GVELevelMode mode);

    /// Builds the levels once, from the configuration tables; later calls keep them.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// A level of the selected difficulty, drawn uniformly; empty when that difficulty has none.
    Ref<GVELevel> GetRandomLevel();
    /// The level whose row has that ID; empty when none has.
    Ref<GVELevel> FindLevel(int magickaLevelID);
    /// The levels of one difficulty; empty when it has none.
    List<Ref<GVELevel>> LevelsOf(GVELevelMode mode);

private:
    void Build();
    bool built = false;
};

}  // namespace game
