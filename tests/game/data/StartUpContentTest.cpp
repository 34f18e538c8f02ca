/*
 * Checks assumptions that code makes about the shipped tables, so that a change to the content
 * fails here rather than during play. Each test opens the store afresh and goes through an enum or
 * a fixed range, looking for the matching rows. The last one also loads a language, to check the
 * texts of the objectives.
 */
#include "game/core/language/LanguageController.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/data/tables/RoleTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/TalentTables.h"
#include "support/Store.h"

namespace game {
namespace {

/// What the game takes for granted of the shipped tables.
class StartUpContent : public testing::Test {
protected:
    StartUpContent() { support::OpenStore(); }
};

TEST_F(StartUpContent, EveryConstantGroupIsAtItsOwnPosition) {
    for (ConstantGroup group : EnumValues<ConstantGroup>()) {
        // Groups are numbered from 1 and rows from 0, so group 1 must be row 0. Inserting or
        // moving a row shifts each group after it.
        EXPECT_EQ(Constant::Of(group), Table<Constant>().WhereList()[static_cast<int>(group) - 1]) << ToString(group);
    }
}

TEST_F(StartUpContent, ANewProfileFindsItsRows) {
    const Ref<Constant> stamina = Constant::Of(ConstantGroup::Stamina);
    // Both values are ids of goods, so each must name a row that exists.
    for (const std::string& id : {stamina->value3, stamina->value4}) {
        EXPECT_TRUE(Table<GoodsData>().Where([&](const GoodsData& row) { return row.goodsID == id; })) << id;
    }
    for (TalentName talent : EnumValues<TalentName>()) {
        EXPECT_TRUE(Table<Genius>().WithID(static_cast<int>(talent))) << ToString(talent);
    }
    for (int level = 1; level <= 30; ++level) {
        EXPECT_TRUE(Table<RoleLevelData>().Where([&](const RoleLevelData& row) { return row.level == level; }));
    }
    EXPECT_TRUE(Table<PortraitData>().Where(&PortraitData::isFree));
}

TEST_F(StartUpContent, TheTalentScreenHasOneTalentInEachCell) {
    for (int group = 1; group <= 6; ++group) {
        for (int column = 1; column <= 3; ++column) {
            const auto inCell = [&](const Genius& row) { return row.unLock == group && row.type == column; };
            // Exactly one, since an empty cell and a shared one are both wrong. Six groups of
            // three columns make 18 cells.
            EXPECT_EQ(Table<Genius>().WhereList(inCell).Count(), 1) << group << ", " << column;
        }
    }
}

TEST_F(StartUpContent, EveryObjectiveIsDescribedInTheStoredLanguage) {
    // The language is stored before Init, which takes the current language from this table.
    Table<PlayerSettingData>().Update(&PlayerSettingData::language, "Korean");
    LanguageController::Instance().Init(New<AsyncLoadProcess>());

    EXPECT_EQ(LanguageController::Instance().currentLanguage, LanguageEnum::Korean);
    for (TaskID kind : EnumValues<TaskID>()) {
        EXPECT_NE(Tr(DataMgr::Instance().TaskDescritionDic[ToString(kind)], 3), "") << ToString(kind);
    }
}

}  // namespace
}  // namespace game
