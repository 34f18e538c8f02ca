#include <gmock/gmock.h>

#include "game/skills/rogue/RougelSkillManager.h"
#include "game/skills/rogue/SkillEvents.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace game {
namespace {

/// The shipped manager, outside a battle.
class RoguelikeRun : public testing::Test {
protected:
    void SetUp() override {
        support::StartProfile();
        SkillEvents::OnSkillSelectionPopup.Add({hook, [this](List<Ref<BaseSkill>> skills) { offers.Add(skills); }});
        manager = RougelSkillManager::Instance();
    }

    Ref<BaseSkill> InPool(int id) const {
        return manager->SkillPool().Find([id](const Ref<BaseSkill>& skill) { return skill->SkillId == id; });
    }

    Ref<Object> hook = New<Object>();
    Ref<RougelSkillManager> manager;
    List<List<Ref<BaseSkill>>> offers;
};

TEST_F(RoguelikeRun, TheTemplateGivesTheThresholdsAndADefaultPool) {
    EXPECT_EQ(manager, RougelSkillManager::Instance());
    EXPECT_EQ(manager->curThresholdMax(), 30);
    EXPECT_EQ(manager->Level(), 1);
    EXPECT_FALSE(manager->SkillPool().IsEmpty());
    for (const Ref<BaseSkill>& skill : manager->SkillPool()) {
        EXPECT_TRUE(skill->ConfigData->isDefaultIn) << skill->SkillName;
        EXPECT_EQ(skill->CurrentLevel, 0);
    }
}

TEST_F(RoguelikeRun, AThresholdRaisesTheLevelOnceAndOffersThreeSkills) {
    manager->AddUpgradePoints(29);
    EXPECT_TRUE(offers.IsEmpty());
    manager->AddUpgradePoints(70);
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->CurrentUpgradePoints(), 69);
    ASSERT_EQ(offers.Count(), 1);
    EXPECT_EQ(offers[0].Count(), 3);
}

}  // namespace
}  // namespace game
