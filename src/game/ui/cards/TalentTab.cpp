/*
 * Runs the talent half of the skills window: rows of talents by chapter, buying and resetting
 * talents, their preview clips, and the mask over rows not yet revealed. BuildTalents has to run
 * before the rest, since ShowTalents and RefreshValue work on the rows it makes. A tap on a cell
 * goes through its row to TalentUI::SelectSkill, which keeps the one current cell, starts its clip
 * and sets the buy button. Changes to the player's talents come back through RefreshValue, which
 * has each row recompute its cells; a cell's canTraining is only as fresh as that last pass.
 */
#include "game/ui/cards/TalentTab.h"

#include <map>

#include "engine/io/Files.h"
#include "engine/video/VideoPlayer.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerData.h"
#include "game/data/tables/TalentTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GameData.h"
#include "game/resources/HConstant.h"
#include "game/resources/HUtils.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/HttpDownloadItem.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"
#include "game/shop/ui/PaymentWindows.h"
#include "game/skills/talents/PlayerTalent.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(TalentSkillItem);
REGISTER_CLASS(TalentSkillGroup);
REGISTER_CLASS(TalentUnlcok);
REGISTER_CLASS(SkillVideo);
REGISTER_CLASS(TalentPopUI);

namespace {

/// Opens the talents, and the dot that calls the player to them.
constexpr int kTalentMission = 200102;
/// The chapters whose talents the screen shows.
constexpr int kLastTalentChapter = 6;
// Used only as a check when the rows are built: a chapter with another number of talents is logged
// and still shown.
constexpr int kTalentsPerRow = 3;
constexpr int kTrainingPriceRow = 9, kResetPriceRow = 5;
/// The lock mask reaches this far past the rows it covers.
constexpr float kMaskOverhang = 19;
constexpr float kMaskOpenSeconds = 0.3f, kMaskCloseSeconds = 0.5f;
constexpr float kSelectPulseSeconds = 0.7f;
constexpr float kVideoStartSeconds = 0.5f;
constexpr float kLockedTabAlpha = 0.4f;

using UIParts::SetActive;

bool TalentsOpen() { return ChapterController::Instance().IsMissionComplete(kTalentMission); }

PlayerTalent& Talents() { return *Player::player->talent; }

// The name carries its extension because the same string finds the file on the device and ends the
// download address.
std::string ClipOf(const TalentSkillBase& talent) { return talent.row->video + ".mp4"; }

// The column comes as a pointer to member, so one helper can read any text column of the row. A
// row missing from the table gives 0.
int ConstantInt(int row, std::string Constant::* column) {
    const Ref<Constant> constant = Table<Constant>().WithID(row);
    return constant ? Util::ToInt(*constant.*column) : 0;
}

}  // namespace

// A talent's cell

void TalentSkillItem::Describe(Fields& fields) {
    FIELDS(icon, iconOutline, skillBtn, sprites);
    OPTIONAL_FIELDS(index, lockColor, selectEffect, newTextObj, lockBtn, traningMaxText);
}

void TalentSkillItem::OnCreate() {
    skillBtn->AddListener({this, &TalentSkillItem::OnClick});
    // A locked cell turns skillBtn off, so its taps are answered by this second button, which
    // Refresh shows in the Lock state alone.
    if (lockBtn) lockBtn->AddListener({this, [] { BlackFlyTipSpawner::Say("Talent65"); }});
    SetActive(selectEffect, false);
}

void TalentSkillItem::OnClick() {
    SetActive(newTextObj, false);
    if (skillGroup && skillGroup->talentUI) skillGroup->talentUI->SelectSkill(this);
}

// The order of the tests sets the state: a locked row wins whatever the player owns, then a talent
// not owned is for sale, then it counts as owned. canTraining is cleared first and set in the
// middle case alone, so the buy button can rely on it. A cell without a talent switches itself
// off, and nothing here switches it on again.
void TalentSkillItem::Refresh() {
    if (!m_skill) {
        entity->SetActive(false);
        return;
    }
    if (traningMaxText) traningMaxText->SetText(Tr(m_skill->row->name));
    Util::LoadSprite(icon, "Skill/Icon/" + m_skill->row->pic);
    canTraining = false;
    if (lockBtn) lockBtn->entity->SetActive(false);
    if (skillGroup && skillGroup->isLock()) {
        skillState = TalentSkillState::Lock;
        icon->color = lockColor;
        if (iconOutline) iconOutline->color = lockColor;
        skillBtn->SetInteractable(false);
        if (lockBtn) lockBtn->entity->SetActive(true);
    } else if (!Talents().CheckTalent(m_skill->id)) {
        skillState = TalentSkillState::Unlock;
        canTraining = true;
        icon->color = Color::kWhite;
        if (iconOutline) iconOutline->color = Color::kWhite;
        skillBtn->SetInteractable(true);
    } else {
        skillState = TalentSkillState::TraningMax;
        icon->color = Color::kBlack;
        if (iconOutline) iconOutline->color = Color::kWhite;
        skillBtn->SetInteractable(true);
    }
    const int state = static_cast<int>(skillState);
    // The state's number is the index into sprites: Unlock takes sprites[1], TraningMax takes
    // sprites[3]. A short list or an empty slot leaves the frame as it was.
    if (iconOutline && sprites.HasIndex(state) && sprites[state]) iconOutline->SetSprite(sprites[state]);
}

void TalentSkillItem::SetSelect(bool select) {
    isSelect = select;
    // The pulse loops without end, so the old one is stopped before anything else. Otherwise it
    // would run on after the cell is left, and a second one would fight it when the cell is chosen
    // again.
    pulse.Kill();
    SetActive(selectEffect, select);
    if (!select || !selectEffect) return;
    if (const Ref<Image> frame = selectEffect->Get<Image>()) {
        // A pulse stopped midway leaves the frame partly faded, so each new one starts from full
        // alpha. One way takes 0.7 seconds, a whole beat 1.4.
        frame->color = frame->color.WithAlpha(1);
        pulse = frame->TweenColor(frame->color.WithAlpha(0), kSelectPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    }
}

// A chapter's row

bool TalentSkillGroup::isLock() const {
    const Ref<Chapter> nearest = ChapterController::Instance().GetNearestChapter();
    // The row of chapter 3 opens once the nearest chapter's index is 3 or more; with no nearest
    // chapter it stays locked. The stored count of revealed rows, which sizes the mask, plays no
    // part here.
    return !nearest || nearest->index < unlockChapter;
}

void TalentSkillGroup::Refresh() {
    // Rebuilt from nothing on each pass, so that talents lost in a reset do not linger in the
    // list.
    hasTrainingSkill.Clear();
    for (const Weak<TalentSkillItem>& item : items) {
        if (!item) continue;
        if (item->m_skill && Talents().CheckTalent(item->m_skill->id)) hasTrainingSkill.Add(item->m_skill);
        item->Refresh();
    }
}

// The clips

void SkillVideo::Describe(Fields& fields) { OPTIONAL_FIELDS(videoPlayer, picture, downloadUI); }

void SkillVideo::Darken() {
    // A start still waiting must be cancelled too, or its timer would set the player going again
    // under the black picture.
    if (videoStart) std::exchange(videoStart, nullptr)->Dispose();
    if (videoPlayer) videoPlayer->Stop();
    if (picture) picture->color = Color::kBlack;
}

// The name becomes current before anything plays, because PlayVideo turns away any other. When a
// download ends after the player has moved on to another talent, its entry still leaves
// VideoClipdir, but the clip is not played over the newer choice.
void SkillVideo::CheckVideo(const std::string& name) {
    Darken();
    curSkillClip = name;
    if (Files::Exists(SkillInfo::VideoPath(name))) {
        PlayVideo(name);
        if (downloadUI) downloadUI->entity->SetActive(false);
        return;
    }
    FetchPreview(VideoClipdir, name, downloadUI, {this, [this, name](const Ref<HttpDownloadItem>&) {
                                                      VideoClipdir.Remove(name);
                                                      PlayVideo(name);
                                                  }});
}

// Keeps one download per name. A further request for a listed name only points the view at it; its
// own `arrived` is not added, so the first request's callback serves both. Entries are not taken
// out here: the callback has to remove the name, as the one from CheckVideo does.
void SkillVideo::FetchPreview(OrderedMap<std::string, Ref<HttpDownloadItem>>& running, const std::string& name,
                              const Weak<DownloadUI>& view, const Callback<Ref<HttpDownloadItem>>& arrived) {
    if (const Ref<HttpDownloadItem>* fetching = running.Find(name)) {
        if (view) view->SetDownloadItem(*fetching);
        // One that failed waits for someone to ask again, and goes on from where it broke off.
        if (!(*fetching)->IsRunning()) (*fetching)->StartDownload();
        return;
    }
    const Ref<HttpDownloadItem> download =
        New<HttpDownloadItem>(HConstant::Skill_URL() + name, HUtils::DataPathWithPlatform() + "Skill");
    running.Set(name, download);
    // The download is listed and subscribed to before it starts, so that even a success reported
    // at once finds its entry and its handler.
    download->onDownloadSuccess += arrived;
    if (view) view->SetDownloadItem(download);
    download->StartDownload();
}

void SkillVideo::PlayVideo(const std::string& name) {
    if (name != curSkillClip) {
        GameDebug::Log("videoName != curSkillClip");
        return;
    }
    if (!videoPlayer) return;
    // Cancels a start still pending from an earlier call. It also blackens the picture, so the
    // white tint has to come after it.
    Darken();
    if (picture) picture->color = Color::kWhite;
    videoStart = StartPreview(videoPlayer.Lock(), name);
}

// The player is held paused until the timer completes. The timer goes back to the caller, who can
// dispose of it before then to call the start off, as Darken does.
Ref<Timer> SkillVideo::StartPreview(const Ref<VideoPlayer>& player, const std::string& name) {
    player->url = SkillInfo::VideoPath(name);
    player->Pause();
    const Ref<Timer> start = New<Timer>(kVideoStartSeconds);
    start->SetUpdate(false);
    start->OnComplete += {player, [player] { player->Play(); }};
    start->Start();
    return start;
}

// The talent just bought

void TalentPopUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(icon, nameText, confirmBtn, cancelBtn);
}

void TalentPopUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // The talent is already paid for when this window opens, so both buttons merely close it.
    confirmBtn->AddListener({this, [this] { CloseSelf(); }});
    cancelBtn->AddListener({this, [this] { CloseSelf(); }});
}

void TalentPopUI::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    if (args.IsEmpty()) return;
    // The type must match what TalentPopUIArgs::Pack puts in. Without a cell or a talent the icon
    // and name stay as they were.
    const Ref<TalentSkillItem> cell = args[0].As<Ref<TalentSkillItem>>();
    if (!cell || !cell->m_skill) return;
    Util::LoadSprite(icon, "Skill/Icon/" + cell->m_skill->row->pic);
    nameText->SetText(Tr(cell->m_skill->row->name));
}

// The dot

bool RedDotTanlent::ShowRedPointsOrNot(const List<Ref<Object>>&) {
    // With 2 stored and 2 chapters passed, 2 < 3 lights the dot; with 3 stored it stays dark.
    // kAllRevealed is tested on its own, so it never lights the dot whatever its number.
    const int unlocked = Table<PlayerData>().Where()->talentUnlock;
    return unlocked != PlayerTalent::kAllRevealed && unlocked < ChapterController::Instance().GetPassChapterNum() + 1 &&
           TalentsOpen();
}

// The talent tab of the skills window

int64_t TalentUI::TrainingPrice() {
    // Each talent bought raises the price of the next by a fixed step: with a base of 100 and a
    // step of 20, the fourth costs 100 + 3 * 20 = 160. The cast comes before the product, so that
    // it is worked out in 64 bits.
    return TalentBuyBaseGold() + static_cast<int64_t>(Player::player->data->TalentBuyNum) * TalentBuyAddGold();
}

int TalentUI::TalentBuyAddGold() {
    // Read once, on the first call, and kept until the game ends. The tables have to be loaded by
    // then, since a missing row would fix the step at 0.
    static const int step = ConstantInt(kTrainingPriceRow, &Constant::value2);
    return step;
}

// The price grows by a factor with each reset: value1 of 50, value2 of 1.5 and two resets give 50
// * 2.25 = 112.5, cut to 112. With no resets the power is 1 and value1 alone remains. A missing
// row gives 0.
int64_t TalentUI::ResetPrice() {
    const Ref<Constant> row = Table<Constant>().WithID(kResetPriceRow);
    if (!row) return 0;
    const double price = Util::ToFloat(row->value1) * std::pow(static_cast<double>(Util::ToFloat(row->value2)),
                                                               Player::player->data->talentResetTimes);
    return static_cast<int64_t>(price);
}

// Turns the stored count into a number of rows. Up to 4 the two agree; beyond that, two steps of
// the count make one row: 5 gives 4, 6 and 7 give 5, 8 gives 6. LayOutLocks goes the other way
// with 2 * n - 4.
int TalentUI::GroupsOf(int stored) { return stored > 3 ? (stored - 4) / 2 + 4 : stored; }

// Meant to run once for a window: each call makes another set of rows and adds the button
// listeners again.
void TalentUI::BuildTalents() {
    if (!talentTab) return;
    if (buyBtn) buyBtn->entity->SetActive(false);
    titleText->SetText("");
    descText->SetText("");
    std::map<int, List<Ref<TalentSkillBase>>> byChapter;
    for (const auto& [name, talent] : Talents().talens) {
        if (talent->row->unLock <= kLastTalentChapter) byChapter[talent->row->unLock].Add(talent);
    }
    // std::map is sorted by its key, so the chapters are handed over from the lowest up.
    // ShowTalents counts on that order when it takes the first row as the default choice.
    for (auto& [chapter, talents] : byChapter) skillInfo.Set(chapter, std::move(talents));
    for (const auto& [chapter, talents] : skillInfo) {
        const Ref<Entity> row = Instantiate(groupTemplate.Lock(), groupContent.Lock());
        row->SetActive(true);
        const Ref<TalentSkillGroup> group = row->Get<TalentSkillGroup>();
        group->unlockChapter = chapter;
        group->talentUI = this;
        group->groupID->SetText(Tr("talent_chapter", chapter));
        if (talents.Count() != kTalentsPerRow) GameDebug::Log("章节{0}:技能列表错误", chapter);
        for (const Ref<TalentSkillBase>& talent : talents) {
            // Types count from 1 and columns from 0, so type 3 lands in items[2]. A type outside
            // the row, or a slot left empty, is passed over and its talent gets no cell.
            const int column = talent->row->type - 1;
            if (!group->items.HasIndex(column) || !group->items[column]) continue;
            const Ref<TalentSkillItem> cell = group->items[column].Lock();
            cell->m_skill = talent;
            cell->skillGroup = group;
            cell->ownerChapter = chapter;
        }
        skillGroups.Add(group);
    }
    // The mask covers the rows that are still to be revealed.
    if (lockMask) lockMask->SetSiblingIndex(groupContent->Children().Count() - 1);
    resetBtn->AddListener({this, &TalentUI::OnClickResetSkillBtn});
    buyBtn->AddListener({this, &TalentUI::OnClickTrainingBtn});
    talentTabBtn->AddListener({this, &TalentUI::OnClickTalentBtn});
    skillTabBtn->AddListener({this, &TalentUI::OnClickSkillBtn});
}

// Picks the owned talent found last in the open rows, or the very first cell if none is owned.
// Needs a RefreshValue before it, since SelectSkill decides on the buy button from the cell's
// canTraining.
void TalentUI::ShowTalents() {
    if (!talentTab || skillGroups.IsEmpty()) return;
    firstSkillItem = skillGroups.First()->items.First();
    traningMaxSkill.Clear();
    for (const Ref<TalentSkillGroup>& group : skillGroups) {
        if (group->isLock()) continue;
        for (const Weak<TalentSkillItem>& cell : group->items) {
            if (cell && cell->m_skill && Talents().CheckTalent(cell->m_skill->id)) traningMaxSkill.Add(cell.Lock());
        }
    }
    SelectSkill(traningMaxSkill.IsEmpty() ? firstSkillItem.Lock() : traningMaxSkill.Last());
    isOpen = true;
}

void TalentUI::ShowTab() {
    if (!talentTab) return;
    talentTab->SetActive(isSelectTalent);
    if (skillWindow) skillWindow->entity->SetActive(!isSelectTalent);
    if (const Ref<Image> face = talentTabBtn->entity->Get<Image>())
        face->color = isSelectTalent ? selectBtnColor : unSelectBtnColor;
    if (const Ref<Image> face = skillTabBtn->entity->Get<Image>())
        face->color = isSelectTalent ? unSelectBtnColor : selectBtnColor;
}

// Brings the mask, the points, the cells and the buy button in line with the player's data. With
// `ignore` the mask plays its animation even when nothing new was revealed; otherwise it is laid
// out without moving.
void TalentUI::RefreshValue(bool ignore) {
    if (!talentTab) return;
    PlayerTalent& talents = Talents();
    unlockChapterID = Player::player->data->talentUnlock;
    if (skillTabIcon) skillTabIcon->color = Color::kWhite.WithAlpha(TalentsOpen() ? 1 : kLockedTabAlpha);

    if (talents.HasNew() || ignore) {
        // The count climbs from the rows revealed until no chapter is left to reveal. The climb is one save, so
        // that a game stopped halfway never keeps a count below the one it started from.
        const DataMgr::SaveScope saving;
        if (talents.HasNew()) unlockChapterID = GroupsOf(unlockChapterID);
        while (talents.HasNew()) Player::player->Write(&PlayerData::talentUnlock, ++unlockChapterID);
        GrowMask(GroupsOf(unlockChapterID));
    } else {
        LayOutLocks(GroupsOf(unlockChapterID));
    }
    if (skillPointText) skillPointText->SetText(ToText(Player::player->skillPoint->OwnCount()));
    // The rows go first: their cells recompute canTraining, which the buy button reads just below.
    for (const Ref<TalentSkillGroup>& group : skillGroups) group->Refresh();
    const bool buyable = currentSkillIItem && currentSkillIItem->canTraining;
    buyBtn->entity->SetActive(buyable);
    if (buyable) priceText->SetText(ToText(TrainingPrice()));
}

// Sizes the mask for the rows still covered. With 5 rows of height 100 and 2 revealed, it is 500 -
// 200 + 19 = 319 high; the floor of 0 holds when more rows are counted than exist.
void TalentUI::LayOutLocks(int groups) {
    const float full = skillGroupHight * static_cast<float>(skillGroups.Count());
    if (lockMask) {
        const Ref<Widget> mask = lockMask.As<Widget>();
        // A mask animation still running would overwrite the size set here.
        maskTween.Kill();
        mask->SetSize(
            {mask->Size().x, std::max(0.f, full - skillGroupHight * static_cast<float>(groups) + kMaskOverhang)});
    }
    const int covered = skillGroups.Count() - groups;
    for (int at = 0; at < lockTexts.Count(); ++at) {
        if (!lockTexts[at]) continue;
        lockTexts[at]->entity->SetActive(at < covered);
        // Numbers the note by chapter instead of by row. With 2 rows revealed, the notes stand for
        // rows 3, 4 and 5 and name chapters 3, 4 and 2 * 5 - 4 = 6.
        const int n = at + 1 + groups;
        lockTexts[at]->text->SetText(Tr("Train46", n < 5 ? n : 2 * n - 4));
    }
}

void TalentUI::GrowMask(int groups) {
    LayOutLocks(groups);
    if (!lockMask) return;
    const Ref<Widget> mask = lockMask.As<Widget>();
    // LayOutLocks has just given the mask its final size. It is kept here as the goal of the
    // closing tween, before the mask is thrown over all the rows.
    const Vec2 shown = mask->Size();
    const float full = skillGroupHight * static_cast<float>(skillGroups.Count());
    mask->SetSize({shown.x, full});
    maskTween = TweenSequence(this)
                    .Append(mask->TweenSizeDelta({mask->SizeDelta().x, full}, kMaskOpenSeconds))
                    .Append(mask->TweenSizeDelta({mask->SizeDelta().x, shown.y}, kMaskCloseSeconds));
}

void TalentUI::SelectSkill(const Ref<TalentSkillItem>& item) {
    // Choosing the current cell again does nothing, so its clip is not restarted. Callers that
    // need a fresh start, such as ResetSkill, empty currentSkillIItem first. The cell must hold a
    // talent, as its row is read below.
    if (!item || item == currentSkillIItem.Lock()) return;
    if (currentSkillIItem) {
        currentSkillIItem->SetSelect(false);
        if (skillVideo) skillVideo->Darken();
    }
    currentSkillIItem = item;
    item->SetSelect(true);
    titleText->SetText(Tr(item->m_skill->row->name));
    descText->SetText(Tr(item->m_skill->row->info));
    curSkillClip = ClipOf(*item->m_skill);
    CheckVideo(curSkillClip);
    buyBtn->entity->SetActive(item->canTraining);
    if (item->canTraining) priceText->SetText(ToText(TrainingPrice()));
}

void TalentUI::CheckVideo(const std::string& name) {
    if (skillVideo) skillVideo->CheckVideo(name);
}

void TalentUI::PlayVideo(const std::string& name) {
    if (skillVideo) skillVideo->PlayVideo(name);
}

void TalentUI::OnClickTrainingBtn() {
    // Taken once, so that the amount checked, the amount spent and the amount offered in the
    // top-up window are the same.
    const int64_t price = TrainingPrice();
    // Drops a retry left from an earlier tap, so that several taps without enough diamonds do not
    // queue several purchases. It empties the event for its other listeners as well.
    Events::Event_PopRewardEnd.Clear();
    const Ref<TalentSkillItem> cell = currentSkillIItem.Lock();
    const Ref<Currency> diamonds = Player::player->CurrencyOf(PurchaseType::Diamond);
    if (cell && cell->canTraining && diamonds->JudgeEnough(price)) {
        {
            // The talent, its price and the count of talents bought are one event.
            const DataMgr::SaveScope purchase;
            cell->m_skill->TrainingSkill();
            diamonds->Spend(price);
            Player::player->OnBuyTalent();
        }
        AudioController::Instance().PlayOneShot(AudioName::UI_TalentLevelUp);
        UIController::Instance().PopupWin(TalentPopUIArgs{cell});
    } else if (cell && cell->canTraining) {
        // Tried again after a top-up, until this screen closes.
        buyStep = {this, &TalentUI::OnClickTrainingBtn};
        Events::Event_PopRewardEnd.Register(buyStep);
        UIController::Instance().PopupWin(CurrencyRecommendationPopUIArgs{PurchaseType::Diamond, price});
    }
    // Runs on every path. After a purchase the cell still says canTraining until this pass marks
    // it as owned and hides the buy button.
    RefreshValue(false);
}

void TalentUI::OnClickResetSkillBtn() {
    const int64_t price = ResetPrice();
    // The first reset is free: resetMoney is 0, so ResetSkill skips the payment, and the window
    // shows no price. Later ones carry the price worked out at this tap through to the
    // confirmation.
    if (Player::player->data->talentResetTimes == 0) {
        resetMoney = 0;
        UIController::Instance().PopupWin(GeneralPaymentWindowUIArgs{
            .text = Tr("您确定要进行重置吗？"),
            .secondText = Tr("重新选择需花费钻石进行重置"),
            .okText = Tr("重置"),
            .onOk = {this, &TalentUI::ResetSkill},
        });
        return;
    }
    resetMoney = static_cast<int>(price);
    UIController::Instance().PopupWin(GeneralPaymentWindowUIArgs{
        .text = Tr("您确定要进行重置吗？"),
        .price = price,
        .currencyPicture = 0,
        .tip = Tr("下次重置所消耗的钻石会增加"),
        .okText = Tr("重置"),
        .onOk = {this, &TalentUI::ResetSkill},
    });
}

void TalentUI::ResetSkill() {
    {
        // The price, the refund and the count of resets are one event.
        const DataMgr::SaveScope reset;
        // The payment comes first: if it fails, the talents and the selection are still untouched.
        if (resetMoney > 0 && !Player::player->CurrencyOf(PurchaseType::Diamond)->Spend(resetMoney)) return;
        if (currentSkillIItem) currentSkillIItem->SetSelect(false);
        // Emptied so that SelectSkill below does not return early when the first cell was already
        // the current one.
        currentSkillIItem = {};
        Talents().ClearOwnTalenSkill();
        Player::player->ResetTalent();
    }
    SelectSkill(firstSkillItem.Lock());
    // Has to follow the reset: the cells learn here that their talents are for sale again, and the
    // buy button is set anew.
    RefreshValue(false);
}

void TalentUI::OnClickTalentBtn() {
    if (!TalentsOpen()) {
        BlackFlyTipSpawner::Say("SpecialMode0040");
        return;
    }
    if (isSelectTalent) return;
    isSelectTalent = true;
    ShowTab();
    if (skillWindow) skillWindow->HideAllItemUnEquipObj(true);
    // Before ShowTalents, so that the cell it selects already knows whether it can be bought.
    RefreshValue(false);
    ShowTalents();
}

void TalentUI::OnClickSkillBtn() {
    if (!isSelectTalent) return;
    LocalFileMgr::SetInt(ConstKey::GetSkillCardPack, 0);
    // The hidden tab's clip stops, and coming back chooses afresh.
    if (currentSkillIItem) currentSkillIItem->SetSelect(false);
    currentSkillIItem = {};
    if (skillVideo) skillVideo->Darken();
    isSelectTalent = false;
    ShowTab();
    if (skillWindow) skillWindow->PanelInit();
}

void TalentUI::OnPanelCloseSetSkillPanel() {
    if (skillWindow) skillWindow->entity->SetActive(false);
    SetActive(talentTab, true);
    // Left false so that the next tap on the talent tab gets past the early return in
    // OnClickTalentBtn and builds the view up again.
    isSelectTalent = false;
    if (const Ref<Image> face = talentTabBtn->entity->Get<Image>()) face->color = unSelectBtnColor;
    if (const Ref<Image> face = skillTabBtn->entity->Get<Image>()) face->color = selectBtnColor;
}

void TalentUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    if (skillWindow && skillWindow->skillInfo && skillWindow->skillInfo->isEquipping)
        skillWindow->skillInfo->SetSkillBtnRootTrans();
}

void TalentUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // A top-up declined leaves nothing waiting to buy when the next reward ends.
    if (buyStep) Events::Event_PopRewardEnd.Unregister(buyStep);
    buyStep = {};
    // Forgetting the cell lets the next opening select it again, which SelectSkill would otherwise
    // refuse.
    if (currentSkillIItem) currentSkillIItem->SetSelect(false);
    currentSkillIItem = {};
    if (titleText) titleText->SetText("");
    if (descText) descText->SetText("");
    isOpen = false;
}

// Both forward to TalentUI, so that the price parts exist in one place.
int GameData::TalentBuyBaseGold() { return TalentUI::TalentBuyBaseGold(); }
int GameData::TalentBuyAddGold() { return TalentUI::TalentBuyAddGold(); }

}  // namespace game
