// The shared names of the run's selections and flags, each of which reaches the flag that its owner keeps.

#include "game/devtools/DeveloperSwitches.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/sign/NewSignSystem.h"
#include "game/events/sign/SignSystem.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/GVEController.h"
#include "game/gve/GameData.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/ShopAdRewardSystem.h"
#include "game/shop/SpeacialSystem.h"
#include "game/ui/framework/UICommpont.h"

namespace game {
namespace {

// Checks identity, not equality: a shared name has to be a reference to the owner's own variable,
// so that a write through either side is seen by the other. There is no fixture, so the start
// values hold only if nothing in the process changed the flags earlier.
TEST(GameData, EachSharedNameReachesTheFlagOfItsOwnerAndNoOtherName) {
    struct Case {
        const char* name;
        // Both members are references, so taking their address gives the flag itself and not a
        // copy in the table.
        bool& shared;
        bool& owned;
    };
    const Case cases[] = {
        {"SelectLevel", GameData::SelectLevel(), DeveloperSwitches::SelectLevel},
        {"GMTime", GameData::GMTime(), DeveloperSwitches::GMTime},
        {"guideTrigger", GameData::guideTrigger(), GuideSystem::guideTrigger},
        {"guideTrue", GameData::guideTrue(), GuideSystem::guideTrue},
        {"holidaySwitch", GameData::holidaySwitch(), HolidaySystem::holidaySwitch},
        {"updateWeaponPart", GameData::updateWeaponPart(), UI3DManager::updateWeaponPart},
        {"CantDownCloudUserInfoConfirm", GameData::CantDownCloudUserInfoConfirm(),
         UICommpont::CantDownCloudUserInfoConfirm},
        {"ispvp", GameData::ispvp(), UI3DManager::ispvp},
        {"ispve", GameData::ispve(), UI3DManager::ispve},
        {"isgve", GameData::isgve(), UI3DManager::isgve},
        {"SignAndSpecialUIPop", GameData::SignAndSpecialUIPop(), SignSystem::SignAndSpecialUIPop},
        {"isPopSign", GameData::isPopSign(), SignSystem::isPopSign},
        {"needPigPop", GameData::needPigPop(), SavingPotController::needPigPop},
        {"isPopPig", GameData::isPopPig(), SavingPotController::isPopPig},
        {"isPopPigIsNotNull", GameData::isPopPigIsNotNull(), SavingPotController::isPopPigIsNotNull},
        {"isPopPigisNull", GameData::isPopPigisNull(), SavingPotController::isPopPigisNull},
        {"isClickGodPigRedDot", GameData::isClickGodPigRedDot(), SavingPotController::isClickGodPigRedDot},
        {"isPopSpecial", GameData::isPopSpecial(), SpeacialSystem::isPopSpecial},
        {"isPopPrivilegeCard", GameData::isPopPrivilegeCard(), PrivilegeCardSystem::isPopPrivilegeCard},
        {"isPopNewSign", GameData::isPopNewSign(), NewSignSystem::isPopNewSign},
        {"isClickShopAdFreeRedDot", GameData::isClickShopAdFreeRedDot(), ShopAdRewardSystem::isClickShopAdFreeRedDot},
    };
    // Each of the 21 entries is compared with the 20 others. That catches two names bound to one
    // flag with the same owner in both rows, which the owner check alone would pass.
    for (const Case& each : cases) {
        // Addresses are compared because nearly all the flags start false, and two unrelated ones
        // would be equal by value.
        EXPECT_EQ(&each.shared, &each.owned) << each.name;
        // guideTrigger is the one flag that starts true. The string_view makes this a comparison
        // of text rather than of pointers.
        EXPECT_EQ(each.shared, each.name == std::string_view("guideTrigger")) << each.name << " at the run's start";
        for (const Case& other : cases) {
            if (&other != &each) EXPECT_NE(&each.shared, &other.shared) << each.name << " and " << other.name;
        }
    }
    // These two are not bools and so stay out of the table. The cast to a reference reaches the
    // stored value without a copy, whether the owner declares a plain variable or an object that
    // converts to one, and so its address can be compared.
    EXPECT_EQ(&GameData::OnlyKey(), &static_cast<int&>(GuideSystem::OnlyKey));
    EXPECT_EQ(&GameData::currentSelectGVEMode(), &static_cast<GVELevelMode&>(GVEController::currentSelectGVEMode));
    EXPECT_EQ(GameData::currentSelectGVEMode(), GVELevelMode::none);
}

}  // namespace
}  // namespace game
