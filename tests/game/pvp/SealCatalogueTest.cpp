// Every kind of seal in the tables goes off in battle, and says what it does in every language.

#include "engine/ui/Canvas.h"
#include "game/core/language/LanguageController.h"
#include "game/core/language/LanguageEnum.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RoleTables.h"
#include "game/player/elements/PropertyElements.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/ui/MoveFadeAimItem.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

class SealCatalogue : public support::GameTest {};

TEST_F(SealCatalogue, EveryKindHasItsEffectAndANamedDescriptionInEveryLanguage) {
    std::set<std::string> effects;
    // A kind is a shape together with an attribute. Rows that differ in other columns, such as the
    // next level they lead to, fall together in the set.
    std::set<std::pair<int, int>> kinds;
    for (const Ref<Seal>& row : Table<Seal>().WhereList()) {
        // An empty name ends the test here, because the lines below create an effect by that name
        // and count it.
        ASSERT_FALSE(row->battleSeal.empty()) << row->ID;
        EXPECT_TRUE(Classes::Create<PropertyModifier>(row->battleSeal)) << row->battleSeal;
        effects.insert(row->battleSeal);
        kinds.insert({static_cast<int>(row->shapeType), row->attributeType});
        // A row with 0 here has no further level, so there is no row to look up.
        if (row->nextLevel > 0) EXPECT_TRUE(Table<Seal>().WithID(row->nextLevel)) << row->ID;
    }
    EXPECT_EQ(effects.size(), 52u);
    EXPECT_EQ(kinds.size(), 52u) << "one kind for each effect";
    for (const LanguageEnum language : {LanguageEnum::English, LanguageEnum::Chinese, LanguageEnum::Turkish,
                                        LanguageEnum::Hindi, LanguageEnum::Indonesian}) {
        LanguageController::Instance().ChangeLanguage(language);
        for (const Ref<Seal>& row : Table<Seal>().WhereList()) {
            // The info is built anew after each change of language, so its text cannot be left
            // over from the language before.
            const std::string text = New<SealInfo>(row)->DescriptionText();
            // An opening brace left in the text means that a placeholder was not filled with its
            // value.
            EXPECT_EQ(text.find('{'), std::string::npos) << ToString(language) << " " << row->ID << ": " << text;
            EXPECT_FALSE(Tr(row->name).empty());
        }
    }
}

TEST_F(SealCatalogue, AResultRowWaitsItsDelayAndSlidesInWhileTheGameStandsStill) {
    const Ref<Widget> row = Entity::Create<Widget>("Row");
    row->SetAnchoredPosition({100, -50});
    const Ref<MoveFadeAimItem> item = row->AddComponent<MoveFadeAimItem>();
    item->delay = 0.5f;
    item->offsetMove = {-60, 0, 0};
    // Game time stops here, yet the row must still appear, so its delay and slide have to run on a
    // clock that ignores the scale.
    engine::Time::SetScale(0);
    item->PlayAnim();
    // The test adds no CanvasGroup itself: the item has to have supplied one by the time PlayAnim
    // returns.
    const Ref<CanvasGroup> group = row->Get<CanvasGroup>();
    ASSERT_TRUE(group);
    // At 0.4 s the 0.5 s delay is not over, so the row is unseen and still at its offset: 100 - 60
    // = 40.
    support::RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().x, 40);
    // By 0.8 s in all, 0.3 s after the delay ended, the fade and the slide must both be complete.
    support::RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().x, 100);
    item->ToPrePlayAnim();
    item->SetToEnd();
    EXPECT_FLOAT_EQ(group->alpha, 1) << "a skip puts it where it ends";
    // The scale is shared by the whole engine, so it goes back to 1 for whatever runs next.
    engine::Time::SetScale(1);
    row->Destroy();
}

}  // namespace
}  // namespace game
