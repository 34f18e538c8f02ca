/*
 * Shows a developer console built from a list of rows and runs the operation behind each button.
 * `Open` creates it on an entity kept across scenes, or closes the one already open; `Start` then
 * fills the rows, restores the remembered level ID, makes one widget per row and lays them out,
 * and `LateUpdate` repeats the layout. The rows are the shared state: a field's row points at the
 * member string that holds its text, so operations that read typed input call `KeepFields` first.
 * Rows have to be added before `Build`, since `Draw` expects a widget behind each of them.
 */
#include "game/devtools/ConsoleUI.h"

#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/campaign/ChapterController.h"
#include "game/core/Developer.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/CampaignEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/devtools/DeveloperActions.h"
#include "game/devtools/DeveloperSwitches.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/player/Role.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/pvp/PVPTest.h"
#include "game/pvp/RankSystem.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/sdk/Platform.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(ConsoleUI);

namespace {

using namespace DeveloperActions;

// Rows count their areas from 1; `Draw` subtracts 1 to index its arrays of this size.
constexpr int kAreas = 4;
constexpr int kScrollbarInset = 30;
constexpr int kScrollbarWidth = 50;
// Equal to the scrollbar's inset, so that the last column ends where the bar begins. On a screen
// 1920 wide the column starts at 1440 and is 480 - 30 = 450 wide, ending at 1890, which is also
// the bar's left edge. Change the two together.
constexpr int kNarrowerLastArea = 30;
constexpr Color kFieldInk{1, 0, 0, 1};
constexpr int kArenaExperience = 10;
constexpr int kRedSealCopies = 100;
constexpr int kRankListsToOpen = 3;
constexpr int kPumpkins = 20;
constexpr float kWipeDamage = 2147483648.0f;
const std::string kSkin = "UI/Console";

Ref<Chapter> CurrentChapter() { return ChapterController::Instance().currentChapter; }

// Does nothing without a current chapter. `CompleteMode` runs its own transaction for each mode,
// so the modes are stored one after another, not as one unit.
void CompleteCurrentChapterModes(std::initializer_list<ModeType> modes) {
    const Ref<Chapter> chapter = CurrentChapter();
    if (!chapter) return;
    for (const ModeType mode : modes) CompleteMode(chapter->index, mode);
}

void Tip(std::string_view key) { BlackFlyTipSpawner::SpawnBlackTip(Vec3(0), Tr(key)); }

// Grants inside one transaction. With `onlyRed` set, seals of other qualities are passed over; a
// single copy goes through `GrantOne`, a larger number through one `GrantMany` call per seal.
void GrantEverySeal(bool onlyRed, int copies) {
    const Ref<SealSystem> seals = CultivateSystem::Instance().sealSystem;
    if (!seals) return;
    const List<Ref<SealInfo>> all = seals->AllSeals;
    DataMgr::Instance().Transaction([&] {
        for (const Ref<SealInfo>& seal : all) {
            if (onlyRed && seal->quality != SealQuality::red) continue;
            if (copies == 1) {
                seal->GrantOne(false, false);
            } else {
                seal->GrantMany(copies);
            }
        }
    });
}

/// Unlike the panel's, to the pieces' own caps, whatever the talents add.
void RaiseSuitToItsCap() {
    const Ref<EquipmentSystem> equipment = CultivateSystem::Instance().equipmentSystem;
    if (!equipment || !equipment->currentRole) return;
    DataMgr::Instance().Transaction([&] {
        for (const Ref<EquipmentInfo>& piece : equipment->currentRole->equipList) piece->DebugSettleAt(piece->levelCap);
    });
    // Called once, after the transaction, so that what it refreshes finds all the pieces at their
    // new level.
    equipment->refreshEquipmentLevelUp();
}

// Sends an overwhelming arrow hit through the normal hit pipeline instead of setting health to
// zero, so the kills are resolved like other hits, with the current player as the one who dealt
// them.
void WipeDefenceEnemies() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    if (!units) return;
    const Ref<IRole> player = Role::Current();
    // Walks a snapshot, because a resolved hit may change the list of living units during the
    // loop.
    for (const Ref<AIBase>& ai : units->curAIList.Snapshot()) {
        if (!ai->isDead && ai->aiView)
            HitPipeline::Resolve(Hit::Dealt(ai, player, HitMaterial::Body, New<DamageArrow>(player, kWipeDamage)));
    }
}

/// With the slash that requests expect at the end of an address.
std::string WithSlash(std::string address) {
    // An empty address stays empty instead of becoming a lone slash, and one that already ends
    // with a slash is not given a second.
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

std::string YesOrNo(bool value) { return value ? "True" : "False"; }

}  // namespace

void ConsoleUI::Open() {
    if (!Developer::Enabled()) return;
    // The static reference is weak: if the console's entity went away by other means, `Lock` comes
    // back empty and this call opens a new console.
    if (const Ref<ConsoleUI> open = consoleUI.Lock()) {
        // The typed text lives in the widgets, so it has to be copied into the members before the
        // entity is destroyed; otherwise an old level ID would be stored.
        open->KeepFields();
        LocalFileMgr::SetString(kLevelIdKey, open->id);
        open->entity->Destroy();
        consoleUI = nullptr;
        return;
    }
    const Ref<Entity> holder = Entity::Create("console");
    holder->KeepAcrossScenes();
    consoleUI = holder->AddComponent<ConsoleUI>();
}

// For 1920 x 1080, H is 540, W is 480 and c is 540 / 217 * 13, about 32.35, which gives font sizes
// of 32 for buttons and 64 for fields. The cast comes before the division: in whole numbers 540 /
// 217 would be 2, and c only 26.
ConsoleUI::Layout ConsoleUI::LayoutFor(int screenWidth, int screenHeight) {
    Layout layout;
    layout.H = screenHeight / 2;
    layout.W = screenWidth / 4;
    layout.c = static_cast<float>(layout.H) / 217 * 13;
    return layout;
}

void ConsoleUI::Start() {
    AddRows();
    // Must come after `AddRows`, which takes each field's key from its member's text. Loaded
    // earlier, the remembered level ID would become the key and `FieldOf` would no longer find the
    // field by its hint. With nothing remembered, the hint stays.
    if (const std::string remembered = LocalFileMgr::GetString(kLevelIdKey); !remembered.empty()) id = remembered;
    Build();
    Draw();
}

// Repeating the whole pass lets a resized screen, a moved scrollbar or a changed label show up
// without a notification from whoever changed it.
void ConsoleUI::LateUpdate() { Draw(); }

void ConsoleUI::AddButton(int area, std::string key, Callback<> operation, std::function<std::string()> suffix) {
    rows.Add({.area = area,
              .kind = Kind::Button,
              .key = std::move(key),
              .operation = operation,
              .suffix = std::move(suffix)});
}

// The key is a copy of the text as it stands now, while `text` keeps pointing at the member. The
// string must therefore outlive the row, which holds for members of this console.
void ConsoleUI::AddField(int area, std::string* text, Kind kind) {
    rows.Add({.area = area, .kind = kind, .key = *text, .text = text});
}

// Order matters: `Draw` stacks the rows of an area downwards in the order they are added here, so
// a field is added just before the button that reads it.
void ConsoleUI::AddRows() {
    AddButton(1, "完成每日任务", {this, [] { CompleteCurrentChapterModes({ModeType::DailyMission}); }});
    AddButton(1, "进入叛乱准备", {this, [] { EnterGovernState(PlayerGovernState::PreRebellion); }});
    AddButton(1, "进入叛乱", {this, [] { EnterGovernState(PlayerGovernState::Rebellion); }});
    AddButton(1, "完成叛乱", {this, [] { CompleteCurrentChapterModes({ModeType::PlayerGovern}); }});
    // PlayerGovern is not in this list; the button added just before this one completes it.
    AddButton(1, "通关全部模式",
              {this, [] {
                   CompleteCurrentChapterModes({ModeType::Main, ModeType::BlackList, ModeType::MultipleHits,
                                                ModeType::DailyMission, ModeType::Reward, ModeType::BossGovern});
               }});
    AddButton(1, "重置每日任务倒计时", {this, &DeveloperActions::ResetDailyMissionTimer});
    AddButton(1, "重置签到", {this, &ResetSignIn});
    // The stage-select button names what it will do, so its label is one of two.
    AddButton(1, "", {this, &ToggleStageSelect});
    AddField(1, &weaponID);
    AddButton(1, "获得武器", {this, &ConsoleUI::GrantWeapon});
    AddField(1, &address);
    // The suffix is a function, not a string, so the label shows the address in force at each pass
    // and not the one from when the console was opened.
    AddButton(1, "设置服务器地址，当前", {this, &ConsoleUI::SetServerAddress},
              [] { return Platform::Instance().Server_Address; });

    AddButton(2, "重置区域统治模式", {this, &UnlockRegionDomination});
    AddButton(2, "清空货币", {this, [] { ClearCurrencies(true); }});
    AddButton(2, "添加货币", {this, &AddCurrencies});
    AddButton(2, "测试新手礼包购买", {this, &StartNewbieGiftCountdown});
    AddButton(2, "测试广告弹窗", {this, &OpenAdPopup});
    AddButton(2, "关闭引导", {this, &CloseTutorial});
    AddButton(2, "打开log", {this, [] { SetLog(true); }});
    AddButton(2, "关闭log", {this, [] { SetLog(false); }});
    AddField(2, &id);
    AddButton(2, "进入关卡", {this, &ConsoleUI::EnterLevel});
    AddField(2, &magickaID);
    // Added by hand because `AddButton` sets the kind to Button, and this one needs the taller
    // shape.
    rows.Add({.area = 2, .kind = Kind::TallButton, .key = "获得魔能", .operation = {this, &ConsoleUI::GrantMagicka}});

    AddButton(3, "武器满级", {this, &RaiseWeaponToTop});
    AddButton(3, "完成文档(临时的，退游戏消失)", {this, &FinishAllBoxes});
    AddButton(3, "中文", {this, [] { SwitchLanguage(static_cast<int>(LanguageEnum::Chinese)); }});
    AddButton(3, "刷新商店", {this, &RefreshSpecialOffers});
    // The switch is set before the check, so that `CheckRuning` already runs with it on.
    AddButton(3, "节日开始", {this, [] {
                                  HolidaySystem::holidaySwitch = true;
                                  HolidaySystem::Instance().CheckRuning();
                              }});
    AddButton(3, "播放插屏广告", {this, [] { PlayInterstitialAd("广告播放完成"); }},
              [] { return YesOrNo(SDKMgr::Instance().MyAdSDK->HaveInterstitialAd()); });

    // Its label is the arena rank's name before the words.
    AddButton(4, "加经验", {this, [] { Player::player->PVPLevel->AddExp(kArenaExperience, AddMode::PVP); }});
    AddButton(4, "关闭vip+", {this, [] { Player::player->PVPPremiumPlusEnd(true); }});
    AddButton(4, "获取所有刻印", {this, [] { GrantEverySeal(false, 1); }});
    AddButton(4, "pvp测试", {this, &PVPTest::StartTest});
    AddButton(4, "当前角色装备满级", {this, &RaiseSuitToItsCap});
    AddButton(4, "gve ai清场", {this, &WipeDefenceEnemies});
    AddButton(4, "解锁三个榜单", {this, [] {
                                      for (int list = 0; list < kRankListsToOpen; ++list)
                                          Player::player->AddPVPNewBattleNum();
                                  }});
    AddButton(4, "获取所有红色品质符文100个", {this, [] { GrantEverySeal(true, kRedSealCopies); }});
    AddButton(4, "去广告", {this, &RemoveAds});
    AddButton(4, "增加南瓜数量20", {this, [] { Player::player->pumpkin->GetObjDirect(kPumpkins); }});
}

void ConsoleUI::Build() {
    const Ref<Entity> skin = Instantiate(Assets::Load<Entity>(kSkin), entity);
    canvasScaler = skin->Get<CanvasScaler>();
    root = skin->Find("Areas").As<Widget>();
    scrollbar = skin->Find("Scrollbar")->Get<Slider>();
    // Dragging the bar only stores the value; the next `Draw` moves the rows by it.
    scrollbar->onValueChanged += {this, [this](float value) { vSbarValue = value; }};
    const Ref<Entity> buttonSkin = skin->Find("ButtonSkin");
    const Ref<Entity> fieldSkin = skin->Find("FieldSkin");
    for (Row& row : rows) {
        const bool isField = row.kind == Kind::Field;
        const Ref<Widget> widget = Instantiate(isField ? fieldSkin : buttonSkin, root.Lock()).As<Widget>();
        widget->SetActive(true);
        // Anchors and pivot all sit at the top left corner, so `Draw` can place a widget by its
        // distance from the left edge and its negated distance from the top.
        widget->SetAnchors({0, 1}, {0, 1});
        widget->SetPivot({0, 1});
        if (isField) {
            const Ref<InputField> field = widget->Get<InputField>();
            // What the field starts with is a hint in the player's language, or the level ID remembered.
            const bool isHint = LanguageController::Instance().HasContent(*row.text);
            // The member then takes over the shown text, while the row's key keeps the
            // untranslated hint, so `FieldOf` works the same in any language. Setting the text
            // quietly keeps this first fill from counting as input.
            field->SetTextQuietly(isHint ? Tr(*row.text) : *row.text);
            field->textLabel->color = kFieldInk;
            *row.text = field->GetText();
        } else {
            widget->Get<UIBtnBase>()->AddListener(row.operation);
        }
        // Widgets are named after their keys, so that scripts find them; the stage-select one after its role.
        widget->SetName(row.key.empty() ? "StageSelect" : row.key);
        row.widget = widget;
    }
}

// Put together anew at each call, so the rank name, the stage-select wording and the suffix follow
// the current state.
std::string ConsoleUI::LabelOf(const Row& row) const {
    if (row.key.empty()) return Tr(DeveloperSwitches::SelectLevel ? closeSelectLevel : openSelectLevel);
    std::string label = Tr(row.key);
    // Compared with the literal key given in `AddRows`; a change to one needs the same change in
    // the other, or the rank name disappears from the label.
    if (row.key == "加经验") label = Tr(RankSystem::Instance().CurrentRankInfo()->name) + label;
    if (row.suffix) label += row.suffix();
    return label;
}

void ConsoleUI::Draw() {
    const int screenWidth = Screen::Width();
    const int screenHeight = Screen::Height();
    const Layout layout = LayoutFor(screenWidth, screenHeight);
    // One unit of the console's canvas is one pixel of the screen.
    canvasScaler->referenceResolution = Vec2(screenWidth, screenHeight);
    canvasScaler->FitToScreen();
    const Ref<Widget> bar = scrollbar->entity.As<Widget>();
    bar->SetAnchors({0, 1}, {0, 1});
    bar->SetPivot({0, 1});
    // Half of H below the top edge centres the bar vertically: at 1080 high it runs from 270 to
    // 810.
    bar->SetAnchoredPosition({static_cast<float>(screenWidth - kScrollbarInset), -layout.H * 0.5f});
    bar->SetSizeDelta({kScrollbarWidth, static_cast<float>(layout.H)});
    // Set quietly, so that writing the stored value back does not fire `onValueChanged`, which
    // would store it again on each pass.
    scrollbar->SetValueQuietly(vSbarValue);

    // At 1920 wide the columns start at 0, 480, 960 and 1440. They are measured from the middle of
    // the screen, so what the whole-number division drops shows up at the outer edges or as a gap
    // of a pixel, never as an overlap.
    const std::array<int, kAreas> left{0, screenWidth / 2 - layout.W, screenWidth / 2, screenWidth / 2 + layout.W};
    // Distance of the first row from the top of the screen. At 1080 high it is 540 - 405 = 135
    // with the bar at 0, and -405 with the bar at 1, so a full scroll moves the rows up by exactly
    // H.
    const float top = screenHeight / 2.0f - 0.75f * layout.H - vSbarValue * layout.H;
    // Each column keeps its own running height, so a tall row in one does not push down the
    // others.
    std::array<float, kAreas> reached{top, top, top, top};
    for (const Row& row : rows) {
        const int area = row.area - 1;
        const float width = static_cast<float>(area == kAreas - 1 ? layout.W - kNarrowerLastArea : layout.W);
        // With H at 540 a field is 90 high, a tall button 60 and a plain button 45. The divisors
        // are floats, so fractions of a pixel are kept and do not add up to a drift down the
        // column.
        const float height = row.kind == Kind::Field        ? layout.H / 6.0f
                             : row.kind == Kind::TallButton ? layout.H / 9.0f
                                                            : layout.H / 12.0f;
        const Ref<Widget> widget = row.widget.Lock();
        widget->SetAnchoredPosition({static_cast<float>(left[area]), -reached[area]});
        widget->SetSizeDelta({width, height});
        reached[area] += height;
        if (row.kind == Kind::Field) {
            widget->Get<InputField>()->textLabel->SetFontSize(static_cast<float>(layout.FieldFontSize()));
            // Leaves before the label is written: setting text here would overwrite what the user
            // is typing on each pass.
            continue;
        }
        const Ref<Label> label = widget->GetInChildren<Label>();
        label->SetFontSize(static_cast<float>(layout.ButtonFontSize()));
        label->SetText(LabelOf(row));
    }
}

// Buttons have no `text`, and a row whose widget is gone is skipped, so its member keeps the last
// value it had.
void ConsoleUI::KeepFields() {
    for (const Row& row : rows) {
        if (row.text && row.widget) *row.text = row.widget.Lock()->Get<InputField>()->GetText();
    }
}

// Takes the untranslated key, not the text on screen. Before `Build` has run no row has a widget,
// so the result is empty even for a key that exists.
Ref<UIBtnBase> ConsoleUI::ButtonOf(std::string_view key) const {
    for (const Row& row : rows) {
        if (row.key == key && row.kind != Kind::Field && row.widget) return row.widget.Lock()->Get<UIBtnBase>();
    }
    return nullptr;
}

Ref<InputField> ConsoleUI::FieldOf(std::string_view key) const {
    for (const Row& row : rows) {
        if (row.key == key && row.kind == Kind::Field && row.widget) return row.widget.Lock()->Get<InputField>();
    }
    return nullptr;
}

// The console's own operations

void ConsoleUI::GrantWeapon() {
    KeepFields();
    // The qualified name is needed: inside the class, a plain `GrantWeapon` would mean this method
    // itself.
    if (!DeveloperActions::GrantWeapon(Util::ToInt(weaponID))) Tip("武器id错误");
}

void ConsoleUI::SetServerAddress() {
    KeepFields();
    // Requests carry the player's bearer token, so the console points them only at the server that the settings
    // name, as after a change made elsewhere in the run.
    const std::string configured = WithSlash(Settings::GetString("server.address"));
    // Both sides get the closing slash before they are compared, so an address typed without it
    // still matches.
    if (WithSlash(address) != configured) {
        Tip("console_server_refused");
        return;
    }
    // Hands over the configured string, not the typed one.
    Platform::Instance().SetServerAddress(configured);
}

void ConsoleUI::EnterLevel() {
    KeepFields();
    // The number finds the level, while the raw text goes along to be remembered for the next time
    // the console opens.
    if (!DeveloperActions::EnterLevel(Util::ToInt(id), id, false, false)) Tip("关卡id错误");
}

void ConsoleUI::GrantMagicka() {
    KeepFields();
    const List<std::string> parts = Split(magickaID, ' ');
    // Input such as "12 3" asks for item 12 at level 3. With fewer than two parts nothing happens
    // and no tip appears; parts after the second are ignored.
    if (parts.Count() < 2) return;
    MagickaSystem& magicka = MagickaSystem::Instance();
    const Ref<MagickaInfo> info = magicka.GetMagickaInfo(Util::ToInt(parts[0]));
    if (!info) return;
    DataMgr::Instance().Transaction([&] { magicka.GetNewMagicka(info, Util::ToInt(parts[1])); });
}

}  // namespace game
