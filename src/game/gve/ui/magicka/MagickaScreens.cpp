/*
 * Draws the player's magickas: the screen with the worn slots and the bag, the detail window of
 * one stone, the window that picks a slot to replace, and a confirmation tip. The windows hold
 * references to PlayerMagicka records and pass equipping and levelling on to them, while
 * MagickaSystem supplies the bag and the worn set. MagickaCell is the shared view of one stone,
 * and a click on it opens the detail window with the stone and whether it came from the bag.
 * Changes come back through events and through each stone's OnUpdateTime, so a view must leave the
 * old stone's callback before it takes another. Which red points have been seen is kept as text in
 * LocalFileMgr.
 */
#include "game/gve/ui/magicka/MagickaScreens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/ui/framework/PopWinCtrl.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(MagickaCell);
REGISTER_CLASS(EquipedMagickaCell);
REGISTER_CLASS(GVEMagickaUI);
REGISTER_CLASS(GVEMagickaDetailPopWin);
REGISTER_CLASS(ReplaceMagickaItem);
REGISTER_CLASS(ReplaceMagickaPopWin);
REGISTER_CLASS(GVEMagickaEquipedTips);
REGISTER_CLASS(GVEMagickaUnEquipedTips);

namespace {

using UIParts::SetShown;
using UIParts::SetText;

const Color kTimeLimitColor = Color::FromBytes(229, 41, 41);
const Color kPermanentColor = Color::FromBytes(41, 159, 229);

using UIParts::SetActive;

// A graphic that is not set is skipped, so the same code serves layouts that leave it out.
template <class G>
void Tint(const Weak<G>& graphic, Color color) {
    if (graphic) graphic->color = color;
}

void SizeBar(const Weak<Image>& bar, float width) {
    if (bar) bar->entity.As<Widget>()->SetSizeDelta({width, MagickaCell::kBarHeight});
}

/// The experience label and bar: the bare experience and a full bar at the end of the level table.
void ShowExp(const PlayerMagicka& pm, const Weak<Label>& label, const Weak<Image>& bar) {
    // A need of -1 marks the end of the level table, where there is no target to show. Otherwise
    // 30 of 120 reads 30/120.
    const int need = pm.LevelUpUseExp();
    SetText(label, need == -1 ? ToText(pm.exp) : fmt::format("{}/{}", pm.exp, need));
    SizeBar(bar, MagickaCell::ExpBarWidth(pm.exp, need));
}

/// The time left until the worn copy runs out.
std::string TimeLeft(const PlayerMagicka& pm) {
    // Measured against server time, so changing the device's clock does not change the figure.
    return Util::formatDateTimeDayToSec((pm.timeEndLimit - TimeUtil::GetServerTimeNow()).TotalSeconds(), false);
}

}  // namespace

// A magicka

void MagickaCell::Describe(Fields& fields) {
    FIELDS(fromBag, SpecialLvText, SpecialDescribe, showLevelUpTips, isFromShowUI, btn, title, describe, levelText,
           countText, timeLimitText, tipText, expText, icon, typeBadge, timeLimitImage, expBar, levelUpTips, countPanel,
           bagNewPoint, newPoint, expPanel);
}

void MagickaCell::OnCreate() {
    if (btn) btn->AddListener({this, &MagickaCell::ClickEnterDetail});
}

void MagickaCell::Refresh(const Args& args) {
    // A missing second argument means the stone is shown as one from the bag.
    Refresh(args[0].As<Ref<PlayerMagicka>>(), args.HasIndex(1) ? args[1].As<bool>() : true);
}

// Fills whichever widgets the layout has. A null stone is remembered, which makes clicks do
// nothing, but the widgets are not touched, so a caller that wants an empty look has to hide them
// itself.
void MagickaCell::Refresh(const Ref<PlayerMagicka>& pm, bool inBag) {
    magicka = pm;
    fromBag = inBag;
    if (!pm) return;
    const MagickaInfo& info = *pm->info;
    SetActive(levelUpTips, showLevelUpTips && pm->CanUPLevel());
    SetText(title, Tr(info.magickaName));
    SetText(describe, SpecialDescribe ? pm->DescribeSelf() : pm->Description());
    if (icon) {
        // An icon of "0" means the stone has no picture: the image is hidden and no sprite is
        // asked for.
        SetShown(icon, info.icon != "0");
        if (info.icon != "0") Util::LoadSprite(icon.Lock(), "UI/MoNeng/" + info.icon);
    }
    if (typeBadge) {
        Util::LoadSprite(typeBadge.Lock(), pm->TimeLimit() ? "UI/MoNeng/MoNeng_Xianshi" : "UI/MoNeng/MoNeng_YongJiu");
    }
    SetActive(countPanel, pm->TimeLimit());
    SetText(countText, ToText(pm->bagNum()));
    // The special style nests two sizes: the number alone is set at 50 inside a line set at 28.
    const std::string level = SpecialLvText ? fmt::format("<size=50>{}</size>", pm->level) : ToText(pm->level);
    const std::string levelLine = Tr("scoreType_13", level);
    SetText(levelText, SpecialLvText ? fmt::format("<size=28>{}</size>", levelLine) : levelLine);
    SetText(timeLimitText, Tr(pm->TimeLimit() ? "DevilWar_Magic04" : "DevilWar_Magic05"));
    Tint(timeLimitImage, pm->TimeLimit() ? kTimeLimitColor : kPermanentColor);

    // The point is cleared first because a pooled cell may still carry it from the last stone it
    // showed.
    SetActive(bagNewPoint, false);
    if (fromBag) CheckNewPointFromBag();
    // What follows is only for cells that present a stone just gained: what the gain turned into,
    // and whether the stone is new.
    if (!isFromShowUI) return;
    switch (pm->getState) {
        case GetMagickaState::AddExp:
            // The stone became experience, and the tip gives the amount: a property value of 20
            // with an expPower of 3 reads 60.
            SetText(tipText,
                    Tr("DevilWar_Magic13", MagickaValuesAt(pm->level)->GetPropertyToInt(info.expType) * info.expPower));
            SetGetMagickaExp();
            break;
        case GetMagickaState::AddLevel:
            SetText(tipText, Tr("DevilWar_Magic14"));
            SetGetMagickaExp();
            break;
        default: SetActive(expPanel, false);
    }
    CheckNewPoint();
}

// The key of a stone in the bag's seen list. A time-limited stone includes its level, so ID 12 at
// level 3 gives 12lv3 and is new again at level 4. A permanent one is just 12 and stays seen as it
// levels.
std::string MagickaCell::BagEntry(const PlayerMagicka& pm) {
    return pm.TimeLimit() ? fmt::format("{}lv{}", pm.info->ID, pm.level) : std::to_string(pm.info->ID);
}

// The stored text is split at the slashes and whole entries are compared. A plain text search
// would find 1 inside 12/13.
bool MagickaCell::PrefHolds(std::string_view key, std::string_view entry) {
    return Split(LocalFileMgr::GetString(key), '/').Contains(std::string(entry));
}

// Adds an entry once: 12 followed by 7 is stored as 12/7, and a second 7 changes nothing. An empty
// list gets no leading slash.
void MagickaCell::AddToPref(std::string_view key, std::string_view entry) {
    if (PrefHolds(key, entry)) return;
    const std::string old = LocalFileMgr::GetString(key);
    LocalFileMgr::SetString(key, old.empty() ? std::string(entry) : fmt::format("{}/{}", old, entry));
}

void MagickaCell::SetGetBagPref(const PlayerMagicka& pm) { AddToPref(ConstKey::BagMagickaRedPoint, BagEntry(pm)); }

void MagickaCell::SetGetSealPref(int ID) { AddToPref(ConstKey::GetMagickaRedPoint, std::to_string(ID)); }

// Gives a width from 0 up to kBarWidth for experience that is not negative: 30 of 120 is a quarter
// of it, and 150 of 120 is held at the full width. A need of zero or less also gives a full bar,
// which avoids dividing by zero.
float MagickaCell::ExpBarWidth(int exp, int need) {
    if (need == -1) return kBarWidth;
    return std::min(need <= 0 ? 1.f : static_cast<float>(exp) / need, 1.f) * kBarWidth;
}

void MagickaCell::CheckNewPointFromBag() { SetActive(bagNewPoint, MagickaSystem::CheckPointFromBag(magicka)); }

// Showing the point also records the stone as seen, so it appears just the first time. The bag's
// point differs: it stays until the stone is clicked.
void MagickaCell::CheckNewPoint() {
    const std::string id = std::to_string(magicka->info->ID);
    const bool seen = PrefHolds(ConstKey::GetMagickaRedPoint, id);
    SetActive(newPoint, !seen);
    if (!seen) SetGetSealPref(magicka->info->ID);
}

void MagickaCell::SetGetMagickaExp() {
    SetActive(expPanel, true);
    // The figures come from the player's own record with this ID when there is one, and from the
    // cell's stone otherwise.
    const Ref<PlayerMagicka> owned = MagickaSystem::Instance().GetPlayerMagicka(magicka->info->ID);
    ShowExp(owned ? *owned : *magicka, expText, expBar);
}

// Grows the bar from nothing to the width it already has, so the experience must be set first.
// Cells whose experience panel is hidden are left alone.
void MagickaCell::DOExpSlider(float seconds) {
    if (!expBar || !expPanel || !expPanel->IsActiveSelf()) return;
    const Ref<Widget> bar = expBar->entity.As<Widget>();
    const Vec2 size = bar->SizeDelta();
    bar->SetSizeDelta({0, size.y});
    bar->TweenSizeDelta(size, seconds);
}

void MagickaCell::ClickEnterDetail() {
    if (!magicka) return;
    // The first click on a bag stone marks it as seen and clears its point at once, without
    // waiting for the list to be rebuilt.
    if (fromBag && !PrefHolds(ConstKey::BagMagickaRedPoint, BagEntry(*magicka))) {
        SetGetBagPref(*magicka);
        SetActive(bagNewPoint, false);
    }
    // fromBag travels along because the detail window uses it to choose between equipping and
    // taking off.
    PopWinCtrl::Instance().PushFirstPopWin(UIController::Instance().CurrentWinName(), WinName::GVEMagickaDetailPopWin,
                                           {magicka, fromBag});
}

// A slot

void EquipedMagickaCell::Describe(Fields& fields) {
    FIELDS(type, cell, describedPanel, expPanel, iconPanel, filledPanel, emptyText, timeLine, equipEffect, timeText);
}

void EquipedMagickaCell::OnCreate() {
    // A layout that does not set the effect can still supply it as a child of this name.
    if (!equipEffect) equipEffect = entity->Find("ZhuangBei");
    Events::Event_RefreshMagickaEquipEffect.Register({this, &EquipedMagickaCell::ShowEffect});
}

void EquipedMagickaCell::OnDestroy() {
    Events::Event_RefreshMagickaEquipEffect.Unregister({this, &EquipedMagickaCell::ShowEffect});
}

// A slot that comes back into view starts without the effect, which only the event brings on.
void EquipedMagickaCell::OnEnable() { SetActive(equipEffect, false); }

// Every slot hears the event and compares it with its own type. Switching off first gives a fresh
// start to an effect that is still on from an earlier equip.
void EquipedMagickaCell::ShowEffect(MagickaEquipEnum slot) {
    SetActive(equipEffect, false);
    SetActive(equipEffect, slot == type);
}

// Must run while current still holds the old stone, as the callback is removed from that very
// record.
void EquipedMagickaCell::Detach() {
    if (current) current->OnUpdateTime -= {this, &EquipedMagickaCell::RefreshTime};
}

// Shows the stone worn in this slot, or the empty look for null. Only a time-limited stone gets a
// callback, since a permanent one has no time to show.
void EquipedMagickaCell::Refresh(const Ref<PlayerMagicka>& pm) {
    Detach();
    current = pm;
    for (const Weak<Entity>& panel : {describedPanel, expPanel, iconPanel}) SetActive(panel, pm != nullptr);
    SetActive(filledPanel, pm != nullptr);
    SetActive(emptyText, !pm);
    if (!pm) {
        if (cell) {
            // An empty slot opens nothing.
            cell->magicka = nullptr;
            SetActive(cell->levelUpTips, false);
        }
        SetActive(timeLine, false);
        SetShown(timeText, false);
        return;
    }
    SetActive(timeLine, pm->TimeLimit());
    SetShown(timeText, pm->TimeLimit());
    if (pm->TimeLimit()) {
        pm->OnUpdateTime += {this, &EquipedMagickaCell::RefreshTime};
        // Writes the time at once, so a reused slot does not show the last stone's time until the
        // next update.
        RefreshTime();
    }
    if (cell) cell->Refresh(pm, false);
}

void EquipedMagickaCell::RefreshTime() {
    if (current) SetText(timeText, TimeLeft(*current));
}

// The magicka screen

void GVEMagickaUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(equipedList, listContent, itemTemplate, chestRedPoint, bagEmpty, scroll, buyBtn);
}

void GVEMagickaUI::OnChildStart() {
    UIViewBase::OnChildStart();
    pool = New<TemplatePool>(itemTemplate.Lock(), listContent.Lock());
    buyBtn->AddListener({this, &GVEMagickaUI::JumpBuy});
}

// Subscribes the screen and fills every part of it. The subscriptions made here end in
// OnCloseStart, so a new one needs its counterpart there.
void GVEMagickaUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    Events::Event_RefreshMagickaUI.Register({this, &GVEMagickaUI::RefreshAll});
    Events::Event_GetGVEChest.Register({this, &GVEMagickaUI::RefreshRedPoint});
    RefreshRedPoint();
    RefreshEquipedList();
    RefreshScroll();
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    if (scroll) scroll->SetVerticalPosition(1);
}

void GVEMagickaUI::RefreshRedPoint() { SetActive(chestRedPoint, Player::player->CanGetMagickaFree()); }

void GVEMagickaUI::RefreshEquipedList() {
    const auto& worn = MagickaSystem::Instance().EquipedDir;
    for (const Weak<EquipedMagickaCell>& slot : equipedList) {
        // A slot with nothing worn gets null from GetOr and draws itself as empty.
        if (slot) slot->Refresh(worn.GetOr(slot->type));
    }
}

// Rebuilds the list from scratch. Returning all cells to the pool first keeps stones that have
// left the bag from lingering.
void GVEMagickaUI::RefreshScroll() {
    pool->RemoveAll();
    const MagickaSystem::Magickas& bag = MagickaSystem::Instance().BagList;
    for (const Ref<PlayerMagicka>& pm : bag) pool->Spawn<MagickaCell>()->Refresh(pm);
    SetActive(bagEmpty, bag.IsEmpty());
}

void GVEMagickaUI::JumpBuy() { UIController::Instance().PopupWin(WinName::MagickaChestPopWin); }

void GVEMagickaUI::OnPhysicalBack() { UIController::Instance().Back(); }

void GVEMagickaUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // Closing the screen resets this stored value, so whatever set it before counts as dealt with.
    LocalFileMgr::SetInt(ConstKey::Event_GVE_TimeLimitMagickaEnd, 0);
    Events::Event_RefreshMagickaUI.Unregister({this, &GVEMagickaUI::RefreshAll});
    Events::Event_GetGVEChest.Unregister({this, &GVEMagickaUI::RefreshRedPoint});
    TopMenu::Instance().Close(true);
}

// One magicka's detail

void GVEMagickaDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(exp, timeLimit_text, TimeLimit_img, exp_slider, EquipOrUnequip_btn, LevelUp_btn, cell, EquipSprite,
           UnEquipSprite, leftTime, Exp_obj, Light, price, Lock_obj, Lock_image, Lock_text, btnText, LevelUP_Effect);
}

void GVEMagickaDetailPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    EquipOrUnequip_btn->AddListener({this, &GVEMagickaDetailPopWin::EquipOrUnequip});
    LevelUp_btn->AddListener({this, &GVEMagickaDetailPopWin::LevelUp});
}

// Shows the stone given as the first argument, which must not be null. The callback is removed
// from the previous stone before the member is replaced, or that stone would go on calling this
// window.
void GVEMagickaDetailPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    SetActive(LevelUP_Effect, false);
    if (playermagicka) playermagicka->OnUpdateTime -= {this, &GVEMagickaDetailPopWin::RefreshTime};
    playermagicka = args[0].As<Ref<PlayerMagicka>>();
    fromBag = args.HasIndex(1) ? args[1].As<bool>() : true;
    playermagicka->OnUpdateTime += {this, &GVEMagickaDetailPopWin::RefreshTime};
    RefreshUI();
}

// Redraws everything that depends on the stone, and runs again after a level up because the
// experience, price and lock can all change with it.
void GVEMagickaDetailPopWin::RefreshUI() {
    if (cell) cell->Refresh(playermagicka, false);
    SetExp();
    SetTimeLimit();
    RefreshBtn();
    SetText(price, Util::SpiteDot(playermagicka->LevelUpUsePrice()));
}

void GVEMagickaDetailPopWin::SetExp() { ShowExp(*playermagicka, exp, exp_slider); }

void GVEMagickaDetailPopWin::SetTimeLimit() {
    const bool timed = playermagicka->TimeLimit();
    SetShown(leftTime, timed);
    SetActive(Exp_obj, !timed);
    SetText(timeLimit_text, Tr(timed ? "DevilWar_Magic04" : "DevilWar_Magic05"));
    const Color color = timed ? kTimeLimitColor : kPermanentColor;
    Tint(timeLimit_text, color);
    Tint(TimeLimit_img, color);
    // A stone in the bag is not running yet, so its full wearing time is shown: 90 minutes are
    // passed on as 90 * 60 = 5400 seconds. A worn one shows what is left and is kept current by
    // RefreshTime.
    if (timed && fromBag) {
        SetText(leftTime, Util::formatDateTimeDayToSec(playermagicka->EquipTimeProperty() * 60, false));
    } else if (timed) {
        RefreshTime();
    }
}

// Names the chapter that holds the level back. When the index finds no chapter, the name in the
// sentence is left empty.
std::string GVEMagickaDetailPopWin::ChapterLockText() const {
    const Ref<Chapter> chapter = ChapterController::Instance().GetChapterByArrayIndex(playermagicka->ChapterLimit());
    return Tr("Weapon014", chapter ? Tr(chapter->chapterName) : std::string());
}

void GVEMagickaDetailPopWin::RefreshBtn() {
    if (const Ref<Image> face = EquipOrUnequip_btn->entity->Get<Image>(); face && EquipSprite) {
        face->SetSprite(EquipSprite);
    }
    if (const Ref<Entity> light = EquipOrUnequip_btn->entity->Find("light")) light->SetActive(true);
    SetText(btnText, Tr(fromBag ? "mp7" : "Chest16"));
    const bool timed = playermagicka->TimeLimit();
    SetShown(LevelUp_btn, !timed);
    // A time-limited stone never levels, so the reason it cannot is no business of its view.
    if (timed) return SetActive(Lock_obj, false);
    const bool chapterOpen = playermagicka->CanUPWithChapter();
    const bool canLevel = playermagicka->CanUPLevel();
    SetActive(Lock_image, !chapterOpen);
    SetActive(Lock_obj, !chapterOpen || !canLevel);
    // The button follows canLevel alone, while the lock also covers the chapter. LevelUp therefore
    // checks the chapter again and answers with a message.
    LevelUp_btn->SetInteractable(canLevel);
    // When both reasons apply, the chapter is named, because more experience would not help until
    // it is open.
    if (!chapterOpen) {
        SetText(Lock_text, ChapterLockText());
    } else if (!canLevel) {
        SetText(Lock_text, Tr("DevilWar_Magic15", playermagicka->LevelUpUseExp() - playermagicka->exp));
    }
}

// A bag stone is put on, and a worn one is taken out of the slot it records. The window closes
// afterwards in either case.
void GVEMagickaDetailPopWin::EquipOrUnequip() {
    const Completion<> back = {this, [this] { OnPhysicalBack(); }};
    if (fromBag) {
        playermagicka->AutoEquip({this, [this] { OnPhysicalBack(); }});
    } else {
        playermagicka->UnEquip(playermagicka->equipCellType, back);
    }
    UIController::Instance().CloseWin(WinName::GVEMagickaDetailPopWin);
}

// Levels the shown stone, or explains why not. When only gold is missing, it leaves a retry behind
// for after the purchase.
void GVEMagickaDetailPopWin::LevelUp() {
    // Drops a retry left by an earlier attempt, which could otherwise level a stone the player is
    // no longer asking about.
    Events::Event_PopRewardEnd.Clear();
    if (!playermagicka->CanUPWithChapter()) {
        UIController::Instance().OpenWin(UniversalPopWinArgs{Tr("warn001"), ChapterLockText()});
        return;
    }
    // Nothing is spent when this record cannot level, and a retry after buying gold levels this same record.
    const Ref<PlayerMagicka> asked = playermagicka;
    // Judged before the attempt, so that a failure can be told apart as a lack of gold or
    // something else.
    const bool shortOfGold = !Player::player->gold->JudgeEnough(asked->LevelUpUsePrice());
    if (!asked->LevelUp()) {
        if (shortOfGold && asked->CanUPLevel()) {
            // The stone's own retry would level it unseen; this one shows it here while the window still does.
            Events::Event_PopRewardEnd.Clear();
            // The lambda holds its own reference, so the stone asked for stays known even if the
            // window has moved on to another by then.
            Events::Event_PopRewardEnd.Register({this, [this, asked] { RetryLevelUp(asked); }});
        }
        return;
    }
    RefreshUI();
    // Off and then on, so that a second level up in a row starts the effect again.
    SetActive(LevelUP_Effect, false);
    SetActive(LevelUP_Effect, true);
}

// Goes through LevelUp when the window still shows the stone, which redraws it and plays the
// effect. Otherwise the stone is levelled without any display. Both paths clear the event, so the
// retry runs once.
void GVEMagickaDetailPopWin::RetryLevelUp(const Ref<PlayerMagicka>& asked) {
    if (asked == playermagicka && UIController::Instance().IsOpen(WinName::GVEMagickaDetailPopWin)) return LevelUp();
    Events::Event_PopRewardEnd.Clear();
    asked->LevelUp();
}

// Called by the stone as its time moves. Once the end is reached the window closes, as the stone
// it shows has run out.
void GVEMagickaDetailPopWin::RefreshTime() {
    if (!playermagicka) return;
    if (playermagicka->timeEndLimit <= TimeUtil::GetServerTimeNow()) {
        UIController::Instance().CloseWin(WinName::GVEMagickaDetailPopWin);
        return;
    }
    if (!fromBag) SetText(leftTime, TimeLeft(*playermagicka));
}

void GVEMagickaDetailPopWin::OnPhysicalBack() { UIController::Instance().CloseWin(WinName::GVEMagickaDetailPopWin); }

void GVEMagickaDetailPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The stone can outlive the window, so the callback is taken off as the window closes.
    if (playermagicka) playermagicka->OnUpdateTime -= {this, &GVEMagickaDetailPopWin::RefreshTime};
}

// The replace window

void ReplaceMagickaItem::OnCreate() {
    if (btn) btn->AddListener({this, &ReplaceMagickaItem::Click});
}

void ReplaceMagickaItem::Click() {
    // The window sets itself on each item in its Refresh, and before that a click does nothing.
    if (win) win->SelectPos(this);
}

void ReplaceMagickaPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(cells, Equip_btn);
}

void ReplaceMagickaPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    Equip_btn->AddListener({this, &ReplaceMagickaPopWin::ReplaceSelectMagicka});
}

void ReplaceMagickaPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // The window is reused, so the enlarged item of the last visit is shrunk before the choice is
    // forgotten.
    if (selectMagicka) selectMagicka->entity->SetLocalScale(Vec3(kIdleScale));
    selectMagicka = nullptr;
    // Any refresh of the magicka screen closes this window, because the worn stones drawn here may
    // no longer be right.
    Events::Event_RefreshMagickaUI.Register({this, &ReplaceMagickaPopWin::Close});
    equipMagicka = args[0].As<Ref<PlayerMagicka>>();
    const auto& worn = MagickaSystem::Instance().EquipedDir;
    int i = 0;
    for (const MagickaEquipEnum slot : {MagickaEquipEnum::First, MagickaEquipEnum::Second, MagickaEquipEnum::Third,
                                        MagickaEquipEnum::Fourth, MagickaEquipEnum::Fifth}) {
        // A layout with fewer cells than slots shows just the first slots.
        if (!cells.HasIndex(i)) break;
        // The index moves on even when a cell is gone, so each later cell still gets its own slot.
        if (const Ref<ReplaceMagickaItem> item = cells[i++].Lock()) {
            item->win = this;
            item->type = slot;
            if (item->cell) item->cell->Refresh(worn.GetOr(slot), false);
        }
    }
}

// Keeps at most one item enlarged: the old choice shrinks to kIdleScale and the new one goes to
// full size. A click on the chosen item changes nothing.
void ReplaceMagickaPopWin::SelectPos(const Ref<ReplaceMagickaItem>& item) {
    if (selectMagicka.Lock() == item) return;
    if (selectMagicka) selectMagicka->entity->SetLocalScale(Vec3(kIdleScale));
    item->entity->SetLocalScale(Vec3(1));
    selectMagicka = item;
}

void ReplaceMagickaPopWin::ReplaceSelectMagicka() {
    // Without a chosen slot nothing is equipped, yet the window closes all the same.
    if (selectMagicka && equipMagicka) equipMagicka->Equip(selectMagicka->type);
    Close(false);
}

// The flag is ignored. It is there so that the method can listen to Event_RefreshMagickaUI
// directly.
void ReplaceMagickaPopWin::Close(bool) { UIController::Instance().CloseWin(WinName::ReplaceMagickaPopWin); }

void ReplaceMagickaPopWin::OnPhysicalBack() { Close(false); }

void ReplaceMagickaPopWin::OnCloseStart() {
    UIViewBase::OnCloseStart();
    Events::Event_RefreshMagickaUI.Unregister({this, &ReplaceMagickaPopWin::Close});
}

// The tips

void GVEMagickaUnEquipedTips::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(confirmBtn);
}

void GVEMagickaUnEquipedTips::OnChildStart() {
    UIViewBase::OnChildStart();
    if (confirmBtn) confirmBtn->AddListener({this, &GVEMagickaUnEquipedTips::Confirm});
}

void GVEMagickaUnEquipedTips::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Opened without arguments, the tip gets an empty action, which also clears one left from an
    // earlier opening.
    callback = args.IsEmpty() ? Completion<>() : args[0].As<Completion<>>();
}

void GVEMagickaUnEquipedTips::Confirm() {
    // The action is moved out of the member first, so a second press finds nothing to run. It is
    // called after CloseSelf, from the local copy, so a window it opens comes after this one has
    // been told to close.
    const Completion<> action = std::exchange(callback, {});
    CloseSelf();
    if (action) action();
}

}  // namespace game
