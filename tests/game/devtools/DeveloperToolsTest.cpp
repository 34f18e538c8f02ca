/*
 * Plays the game through its developer tools and checks what each button did to the game's
 * systems. DeveloperTools launches with the developer option and opens the GM panel; its tests
 * fill fields, press buttons and then read the singletons behind them. Console goes one step
 * further and opens the console from that panel, and NormalPlay launches without the option to
 * show that both stay out of reach. The text in a field stays until it is filled again, so later
 * presses in a test still work with it.
 */
#include "apps/drive/Sight.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/InputField.h"
#include "game/app/PlayerSetting.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/Developer.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/SkillTables.h"
#include "game/devtools/ConsoleUI.h"
#include "game/devtools/DeveloperSwitches.h"
#include "game/guide/GuideSystem.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/sdk/Platform.h"
#include "game/skills/SkillManager.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunUntil;

/// The game with the developer tools, at the hub with the GM panel open.
class DeveloperTools : public support::BattleTest {
protected:
    // The option has to be set before Launch, which starts the game with it.
    void SetUp() override {
        options.developer = true;
        Launch();
        OpenPanel();
    }

    void OpenPanel() {
        Tap("gmBtn");
        // A failed ASSERT leaves just this helper, but as SetUp ends with it, the test body is
        // then skipped.
        ASSERT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::GMPop); }, 2));
        Settle();
    }
    /// Puts the text into the panel's field of that name, as typing would.
    static void Fill(const std::string& field, const std::string& text) {
        // Needs the panel open. The text is set on the field directly, so unlike Press it does not
        // matter whether the field is scrolled into view.
        const Ref<Entity> panel = Windows().Get(WinName::GMPop)->viewBase()->entity;
        panel->FindDescendant(field)->Get<InputField>()->SetText(text);
    }
    /// Scrolls the panel's list until the widget shows, then taps it.
    void Press(const std::string& widget) {
        // Visible is not enough, since a widget can show and still have no point that a tap would
        // reach. It is looked up anew on each turn because the list moves in between.
        const auto isReachable = [&] {
            const List<Ref<Widget>> shown = drive::FindVisible("GMPop/" + widget);
            return !shown.empty() && drive::ReachablePoint(shown[0]).has_value();
        };
        // Gives up after eight drags and taps anyway, so a widget that was never reached comes to
        // light in the tap.
        for (int turn = 0; turn < 8 && !isReachable(); ++turn) {
            driver->Drag("GMPop/List", {0, 300});
            RunFrames(10);
        }
        Tap("GMPop/" + widget);
    }

    static ChapterController& Campaign() { return ChapterController::Instance(); }
    static bool AllComplete(int chapter, ModeType mode) {
        const List<Ref<Mission>> missions = Campaign().GetMissionByChapterId(chapter, mode);
        // An empty list counts as not complete. All would be true of it, and a wrong chapter or
        // mode would pass unnoticed.
        return !missions.empty() && missions.All([](const Ref<Mission>& mission) { return mission->IsComplete(); });
    }
    static bool AnyComplete(int chapter, ModeType mode) {
        return Campaign().GetMissionByChapterId(chapter, mode).Any([](const Ref<Mission>& mission) {
            return mission->IsComplete();
        });
    }
};

TEST_F(DeveloperTools, MissionsAndModes) {
    // An empty chapter field means the first chapter.
    Press("finishEveryDayTaskBtn");
    EXPECT_TRUE(AllComplete(1, ModeType::DailyMission));
    EXPECT_FALSE(AnyComplete(2, ModeType::DailyMission));

    Fill("chapterIDIf", "2");
    Press("finishAllMode");
    for (const ModeType mode : {ModeType::Main, ModeType::BlackList}) {
        EXPECT_TRUE(AllComplete(2, mode)) << ToString(mode);
    }
    EXPECT_FALSE(AnyComplete(1, ModeType::Main));
    // What waits on them opens, as it would had they been won: the third chapter's governor opens the fourth.
    Fill("chapterIDIf", "3");
    // Completing the third chapter opens 100401, while 100402 stays locked, so the unlocking goes
    // no further than the next mission in line.
    Press("finishAllMode");
    EXPECT_TRUE(Campaign().FindMission(100401)->IsUnlocked());
    EXPECT_FALSE(Campaign().FindMission(100402)->IsUnlocked());

    Press("openStageSelectButton");
    EXPECT_TRUE(DeveloperSwitches::SelectLevel);
    Press("openStageSelectButton");
    EXPECT_FALSE(DeveloperSwitches::SelectLevel);

    Press("resetSigin");
    EXPECT_EQ(Player::player->data->SignTime, DateTime::Today().AddHours(5));

    Press("finishBox");
    // The chapter field still reads 3, yet the first chapter has its three tasks per mission: this
    // button is not bound to that field.
    for (const Ref<Mission>& mission : Campaign().GetMissionByChapterId(1, ModeType::Main)) {
        EXPECT_EQ(mission->completeTaskIDs.Count(), 3);
    }
}

TEST_F(DeveloperTools, Currencies) {
    Player& player = *Player::player;
    // The amounts are noted before the first press, so the checks measure the gain and do not
    // depend on what a new profile starts with.
    const int64_t gold = player.gold->OwnCount();
    const int64_t diamonds = player.diamond->OwnCount();
    const int64_t arenaGold = player.pvpGold->OwnCount();
    Press("addGold");
    EXPECT_EQ(player.gold->OwnCount(), gold + 10'000'000);
    EXPECT_EQ(player.diamond->OwnCount(), diamonds + 100'000);
    EXPECT_EQ(player.pvpGold->OwnCount(), arenaGold + 100'000);
    const auto& suits = CultivateSystem::Instance().equipmentSystem->roleInfoDic;
    ASSERT_FALSE(suits.IsEmpty());
    // Checked as a total and not as a gain, unlike the player's own currencies above.
    for (const auto& [id, suit] : suits) EXPECT_EQ(suit->roleGold->OwnCount(), 10'000) << "suit " << id;

    Press("clearCurrencyButton");
    EXPECT_EQ(player.gold->OwnCount(), 0);
    EXPECT_EQ(player.diamond->OwnCount(), 0);
    EXPECT_EQ(player.pvpGold->OwnCount(), arenaGold + 100'000) << "the panel leaves the arena's gold";
    // With nothing left, clearing again spends nothing and asks the player for nothing.
    Press("clearCurrencyButton");
    RunFrames(10);
    EXPECT_FALSE(Windows().IsOpen(WinName::MoneyNotEnoughWindowUI));
}

TEST_F(DeveloperTools, Weapons) {
    const Ref<WeaponInfo> crossbow = WeaponSystem::Instance().GetWeapon(kCrossbow);
    ASSERT_FALSE(crossbow->IsOwned());
    // An ID that is no weapon's goes first. The press must do no harm, and the field must take the
    // next ID afterwards.
    Fill("inputGetWeapon", "12345");
    Press("getWeaponBtn");
    Fill("inputGetWeapon", ToText(kCrossbow));
    Press("getWeaponBtn");
    EXPECT_TRUE(crossbow->IsOwned());

    Press("weaponMaxLevel");
    const Ref<WeaponInfo> current = WeaponSystem::Instance().currentWeapon;
    // A part at the top has no next level, which is how the maximum is told without naming a
    // number.
    for (const auto& [name, part] : current->partInfo) EXPECT_FALSE(part->nextLevel()) << ToString(name);
    EXPECT_TRUE(current->WeaponIsMaxLevel());
}

TEST_F(DeveloperTools, Equipment) {
    const Ref<EquipmentSystem> equipment = CultivateSystem::Instance().equipmentSystem;
    ASSERT_TRUE(equipment->currentRole);
    Press("maxLevelRoleBtn");
    for (const Ref<EquipmentInfo>& piece : equipment->currentRole->equipList) {
        EXPECT_EQ(piece->level, piece->levelMax());
    }

    // The stage behind the menus goes and comes back.
    Press("Parent3DBtn");
    // Hiding the stage is given twenty frames before the check, while showing it again is checked
    // at once.
    RunFrames(20);
    EXPECT_FALSE(UICommpont::Instance()->parendObj->IsActiveSelf());
    Press("Parent3DBtn");
    EXPECT_TRUE(UICommpont::Instance()->parendObj->IsActiveSelf());
}

TEST_F(DeveloperTools, Seals) {
    const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(102);
    const int owned = seal->ownedNum;
    Fill("inputSealInfoID", "102");
    // The sum over this test: a count of 0 adds nothing, the unknown ID adds nothing, 102 with the
    // count of 2 still in its field adds 2, and the button for all seals adds one more, which
    // makes 3.
    Fill("inputSealInfoCount", "0");
    Press("addSealInfoBtn");
    EXPECT_EQ(seal->ownedNum, owned) << "a count of 0 grants nothing";
    Fill("inputSealInfoID", "999999");
    Fill("inputSealInfoCount", "2");
    Press("addSealInfoBtn");
    Fill("inputSealInfoID", "102");
    Press("addSealInfoBtn");
    EXPECT_EQ(seal->ownedNum, owned + 2);

    Press("addAllSealInfoBtn");
    for (const Ref<SealInfo>& each : SealSystem::Instance().AllSeals) EXPECT_TRUE(each->IsOwned()) << each->ID;
    EXPECT_EQ(seal->ownedNum, owned + 3);
}

TEST_F(DeveloperTools, SkillsAndCups) {
    const int packs = SkillManager::skillCardPacks();
    Press("AddCardPack");
    EXPECT_EQ(SkillManager::skillCardPacks(), packs + 10);

    SkillManager& cards = SkillManager::Instance();
    // Takes whichever skill comes first, so the test depends on no particular ID from the content.
    const auto& [skillId, skill] = *cards.allSkillBehaviors.begin();
    const int skillLevel = skill->GetLevel();
    Fill("skillField", "0");
    // The count of 3 stays in its field for all three tries below, and just the last of them, with
    // a real ID, raises a level.
    Fill("skillCountField", "3");
    Press("yesBtn");
    EXPECT_EQ(skill->GetLevel(), skillLevel) << "skill 0 adds nothing";
    Fill("skillField", "999999");
    Press("yesBtn");
    // Looks in the table and not in the manager, because a wrongly accepted ID would leave a row
    // in the save.
    EXPECT_FALSE(Table<PlayerRoleSkillData>().Where([](const PlayerRoleSkillData& row) {
        return row.skillID == 999999;
    })) << "a skill that the content lacks is refused";
    Fill("skillField", ToText(skillId));
    Press("yesBtn");
    EXPECT_EQ(skill->GetLevel(), skillLevel + 3);
    Press("resetAllSkillLevel");
    EXPECT_EQ(skill->GetLevel(), 1);

    const int cups = Player::player->data->cup;
    const int level = Player::player->level->level;
    const int arenaLevel = Player::player->PVPLevel->level;
    Press("addPvpCup");
    Press("expBtn");
    Press("addPvpLevel");
    // The three buttons are pressed in a row and checked together, so the frames here serve all of
    // them.
    RunFrames(10);
    EXPECT_EQ(Player::player->data->cup, cups + 10);
    EXPECT_EQ(Player::player->level->level, level + 1);
    EXPECT_EQ(Player::player->PVPLevel->level, arenaLevel + 1);
}

TEST_F(DeveloperTools, AdsAndOffers) {
    Press("removeAdsButton");
    EXPECT_TRUE(Player::player->data->UnAdVertising);

    // A dropdown is worked in two taps: the caption unfolds the options, and picking one stores it
    // and folds them again.
    Tap("adTagDp/Caption");
    Tap("adTagDp/Options/PPE");
    EXPECT_EQ(LocalFileMgr::GetString("AdjustAdTage"), "PPE");
    EXPECT_FALSE(drive::IsVisible("adTagDp/Options"));

    Press("testAdPopupButton");
    EXPECT_TRUE(RunUntil([] { return Windows().IsOpen(WinName::PlayAdsRewardWindowUI); }, 2));
}

TEST_F(DeveloperTools, TutorialLogAndLanguage) {
    Press("closeTutorialButton");
    EXPECT_FALSE(GuideSystem::guideTrigger);
    Press("openLogButton");
    EXPECT_TRUE(GameDebug::activeLog);
    Press("closeLogButton");
    EXPECT_FALSE(GameDebug::activeLog);

    Tap("switchLanguage/Caption");
    Tap("switchLanguage/Options/French");
    EXPECT_EQ(LanguageController::Instance().currentLanguage, LanguageEnum::French);
    EXPECT_EQ(drive::TextOf("switchLanguage/Caption"), "French");
    // Changes the running language but not the pick in the list. From here on the two differ,
    // Chinese against French, which is what lets the check after closing tell which of them is
    // saved.
    Press("openChaneseBtn");
    EXPECT_EQ(LanguageController::Instance().currentLanguage, LanguageEnum::Chinese);
    // The pick from the list is what closing saves.
    Tap("GMPop/Close");
    RunFrames(20);
    EXPECT_EQ(PlayerSetting::language(), "French");
    EXPECT_TRUE(drive::IsVisible("gmBtn")) << "the button comes back as the panel closes";
}

TEST_F(DeveloperTools, LevelEntry) {
    // An ID that names nothing enters nothing.
    Fill("inputLevel", "1");
    Press("entryLevelBtn");
    RunFrames(10);
    EXPECT_FALSE(Windows().isLoading);

    Fill("inputLevel", "100101");
    Press("entryLevelBtn");
    // Both conditions are needed: the page must be open and the loading over before the fight can
    // be started.
    ASSERT_TRUE(RunUntil([] { return !Windows().isLoading && Windows().IsOpen(WinName::StageTaskPageUI); }, 15));
    Settle();
    // The ID that was entered is also kept in the local file, under this key.
    EXPECT_EQ(LocalFileMgr::GetString("ConsoleUISelectMissionID"), "100101");
    StartFight();
    // Without living enemies beforehand, the empty list at the end would prove nothing.
    ASSERT_FALSE(LivingEnemies().empty());
    Open(WinName::GMPop);
    Press("killAllAi");
    RunFrames(5);
    EXPECT_TRUE(LivingEnemies().empty());
}

/// The console, opened from the panel.
class Console : public DeveloperTools {
protected:
    // The panel must be open first, as the button for the console sits on it.
    void SetUp() override {
        DeveloperTools::SetUp();
        Press("consoleBtn");
        ASSERT_TRUE(ConsoleUI::consoleUI);
        RunFrames(2);
    }
    // Hides the fixture's own Open, which takes a window's name, and is not ConsoleUI::Open, which
    // toggles the console. The reference is empty while the console is closed, so call it with the
    // console open.
    static Ref<ConsoleUI> Open() { return ConsoleUI::consoleUI.Lock(); }
    static void Type(std::string_view field, const std::string& text) { Open()->FieldOf(field)->SetText(text); }
    // Hides the panel's Press, so in this fixture, SetUp included, a press is a plain tap on the
    // name, with no scrolling of the panel's list.
    void Press(std::string_view button) { Tap(std::string(button)); }
};

TEST_F(Console, LaysItselfOutFromTheScreen) {
    // Worked from the numbers alone, whatever the real screen is: at 1920 by 1080, H comes to half
    // the height and W to a quarter of the width.
    const ConsoleUI::Layout layout = ConsoleUI::LayoutFor(1920, 1080);
    EXPECT_EQ(layout.H, 540);
    EXPECT_EQ(layout.W, 480);
    EXPECT_EQ(layout.FieldFontSize(), 64);
    EXPECT_EQ(layout.ButtonFontSize(), 32);
}

TEST_F(Console, RemembersTheLevelIdAcrossClosing) {
    Type("请输入关卡id", "100103");
    // The same call closes an open console and opens a closed one. The first call drops the
    // instance, so the text found after the second must have been kept outside it.
    ConsoleUI::Open();
    RunFrames(2);
    EXPECT_FALSE(ConsoleUI::consoleUI);
    ConsoleUI::Open();
    RunFrames(2);
    EXPECT_EQ(Open()->FieldOf("请输入关卡id")->GetText(), "100103");
}

TEST_F(Console, ItsButtonsChangeTheGame) {
    Press("完成每日任务");
    EXPECT_TRUE(AllComplete(1, ModeType::DailyMission));
    Press("通关全部模式");
    EXPECT_TRUE(AllComplete(1, ModeType::Main));
    EXPECT_FALSE(AnyComplete(1, ModeType::BloodyBattle)) << "unlike the panel's";
    EXPECT_FALSE(AnyComplete(1, ModeType::Land));

    const int64_t arenaGold = Player::player->pvpGold->OwnCount();
    Press("添加货币");
    Press("清空货币");
    EXPECT_EQ(Player::player->pvpGold->OwnCount(), 0) << "the console also clears the arena's gold, from " << arenaGold;

    const int64_t pumpkins = Player::player->pumpkin->count;
    Press("增加南瓜数量20");
    EXPECT_EQ(Player::player->pumpkin->count, pumpkins + 20);

    Press("获取所有红色品质符文100个");
    for (const Ref<SealInfo>& seal : SealSystem::Instance().AllSeals) {
        // Compares two truths, so it checks both sides at once: a red seal must have at least 100,
        // and a seal of another quality must have fewer.
        EXPECT_EQ(seal->ownedNum >= 100, seal->quality == SealQuality::red) << seal->ID;
    }

    // The field wants an ID, a space and a level. "2" alone grants nothing, while "2 4" grants
    // number 2 at level 4.
    Type("魔能id+空格+等级", "2");
    Press("获得魔能");
    EXPECT_FALSE(MagickaSystem::Instance().GetPlayerMagicka(2));
    Type("魔能id+空格+等级", "2 4");
    Press("获得魔能");
    ASSERT_TRUE(MagickaSystem::Instance().GetPlayerMagicka(2));
    EXPECT_EQ(MagickaSystem::Instance().GetPlayerMagicka(2)->level, 4);

    Press("当前角色装备满级");
    for (const Ref<EquipmentInfo>& piece : CultivateSystem::Instance().equipmentSystem->currentRole->equipList) {
        // Measured against levelCap, where the panel's button is measured against levelMax().
        EXPECT_EQ(piece->level, piece->levelCap);
    }

    Press("StageSelect");
    EXPECT_TRUE(DeveloperSwitches::SelectLevel);
    // The caption follows a frame after the switch. With the switch on it reads "off", so it must
    // not be taken for the current state.
    RunFrames(1);
    EXPECT_EQ(drive::TextOf("StageSelect"), "Free level select: off");

    Type("请输入关卡id", "42");
    Press("进入关卡");
    RunFrames(5);
    EXPECT_FALSE(Windows().isLoading) << "an ID that names nothing shows its tip and enters nothing";
}

TEST_F(Console, TalksOnlyToTheConfiguredServer) {
    // A copy of the text, so a change to the address would show in the comparisons.
    const std::string configured = Platform::Instance().Server_Address;
    Type("请输入服务器地址", "http://elsewhere.example/");
    Press("设置服务器地址，当前");
    EXPECT_EQ(Platform::Instance().Server_Address, configured);
    Type("请输入服务器地址", configured);
    Press("设置服务器地址，当前");
    EXPECT_EQ(Platform::Instance().Server_Address, configured);
}

/// A run without the developer tools.
class NormalPlay : public support::GameTest {};

TEST_F(NormalPlay, HasNeitherPanelNorConsoleNorAnyWayToThem) {
    EXPECT_FALSE(Developer::Enabled());
    EXPECT_FALSE(drive::IsVisible("gmBtn"));
    // Calls the button's handler directly, since the button itself is not there to be tapped.
    UICommpont::Instance()->OnGmBtn();
    RunFrames(10);
    EXPECT_FALSE(Windows().IsOpen(WinName::GMPop));

    // Whoever asks for the panel, it closes at once.
    Windows().PopupWin(WinName::GMPop);
    RunFrames(30);
    EXPECT_FALSE(Windows().IsOpen(WinName::GMPop));

    ConsoleUI::Open();
    RunFrames(2);
    EXPECT_FALSE(ConsoleUI::consoleUI);
    // The static reference could be empty while the object still stood in the scene, so the scene
    // is searched as well.
    EXPECT_FALSE(Scene::Find("console"));
}

}  // namespace
}  // namespace game
