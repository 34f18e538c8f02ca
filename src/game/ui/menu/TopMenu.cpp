/*
 * Drives the bar over the windows: currencies, levels, the player's name and picture, energy,
 * mail, and the buttons that lead to the shop and back. OnCreate fills it once and subscribes to
 * the profile's events, and closing does not undo that, so the values are kept current while it is
 * hidden. Which energy pool and colours appear depends on the character that UI3DManager shows,
 * and is worked out anew at each question through ShownMode. Open and Close wipe the bar in and
 * out, and the Active flag tells Update whether a change of screen width may resize the mask.
 */
#include "game/ui/menu/TopMenu.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/events/mail/MailManager.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PlayerInfoUI.h"
#include "game/shop/ui/GiftBagUI.h"
#include "game/skills/SkillManager.h"
#include "game/ui/cards/SkillCardWindow.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/fitting/RootCanvas.h"
#include "game/ui/framework/windows/MessagePopUps.h"
#include "game/ui/menu/MenuShared.h"

namespace game {
namespace {

constexpr float kAnimationSeconds = 0.4f;
// Opening starts from this opacity and clears to 0; closing goes the other way.
constexpr float kVeilAlpha = 0.9f;

// The colours that change between campaign and arena. GVE has no set of its own, and ShowMode
// leaves the bar as it was for it.
struct Look {
    Color arrow, energy, timer, experience;
};

// Takes channels from 0 to 255 and gives them from 0 to 1 at full opacity: 255 becomes 1 and 51
// would become 0.2.
constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

constexpr Look kPVELook{Rgb(151, 98, 236), Rgb(255, 156, 0), Rgb(183, 69, 20), Rgb(125, 80, 199)};
constexpr Look kPVPLook{Rgb(141, 34, 34), Rgb(238, 16, 65), Rgb(141, 34, 34), Rgb(238, 16, 65)};

/// The arena's character on show (the profile puts it there) brings the arena's stamina and rank only once the arena
/// is open; before that the bar keeps the campaign's.
energyType ShownMode() {
    if (UI3DManager::Instance().CheckModelIsPVPplayer()) {
        return Player::player->PVPLock() ? energyType::pve : energyType::pvp;
    }
    return UI3DManager::Instance().CheckModelIsGVEplayer() ? energyType::gve : energyType::pve;
}

/// Empty for GVE before that mode has been entered.
Ref<EnergyValue> ShownPool() { return Player::player->EnergyOf(ShownMode()); }

UIController& Windows() { return UIController::Instance(); }

bool IsCurrent(WinName window) { return Windows().CurrentWinName() == window; }

/// False when the shop is not the current window.
bool SwitchShopTab(NewGiftType tab, float scroll = -1) {
    if (!IsCurrent(WinName::GiftBagUI)) return false;
    Events::Event_SwitchSelectGiftType.Dispatch(tab, scroll);
    return true;
}

void OpenShop(const GiftBagUIArgs& args) { Windows().OpenWin(args, OpenFlag::Popup); }

// The casts matter if the fields are whole numbers: 50 of 200 has to give 0.25, where integer
// division would give 0.
float Progress(const ExpLevel& level) { return static_cast<float>(level.exp) / static_cast<float>(level.maxExp); }

}  // namespace

REGISTER_CLASS(TopMenu);

// Creates nothing: it dereferences the bar held by the common UI component, which must exist
// before the first call.
TopMenu& TopMenu::Instance() { return *UIController::commpont()->TopMenuComponent; }

void TopMenu::Describe(Fields& fields) {
    FIELDS(goldNum, diamNum, pvpNum, cardNum, lvNum, pvpLvNum, playerName, powerText, TimerText, expSli, pvpExpSli);
    FIELDS(vipIcon, mailRedPoint, CanClickMask, PVPContent, MaskContent, contentRect, PVE_Bg, PVP_Bg);
    FIELDS(HeadIcon, BG, Energy_Icon, Energy_IconAdd, ExpImage, downarrow, MaskImage);
    FIELDS(btnSetting, btnReturn, btnAddEnergy, mail_btn, PlayerInfoBtn, coinButton, diamondButton, pvpButton,
           cardButton);
}

// The bar is hidden until the first `Open`, when the profile is there.
void TopMenu::OnCreate() {
    const Player& player = *Player::player;
    // Before and after are the same value, since at creation there is no change to show.
    goldNum->SetValue(player.gold->OwnCount(), player.gold->OwnCount());
    diamNum->SetValue(player.diamond->OwnCount(), player.diamond->OwnCount());
    cardNum->SetValue(SkillManager::skillCardPacks(), SkillManager::skillCardPacks());
    ShowPVPGold();
    ShowLevels();
    ShowPlayer();
    // Listening starts after the first fill, so the handlers meet widgets that already hold
    // values.
    Listen();
    BindButtons();
}

// Meant to run once. A second call would subscribe every handler again, and one change would then
// be handled twice.
void TopMenu::Listen() {
    const Player& player = *Player::player;
    const auto counter = [this](const Weak<TextFlash>& label) -> Callback<int64_t, int64_t> {
        // The label is captured as a copy of its weak handle, because the callback lives on long
        // after this call has returned.
        return {this, [label](int64_t before, int64_t after) { label->SetValue(before, after); }};
    };
    player.gold->OnOwnCountChanged += counter(goldNum);
    player.diamond->OnOwnCountChanged += counter(diamNum);
    player.pvpGold->OnOwnCountChanged += counter(pvpNum);
    Events::Event_OnCardPackChange.Register({this, [this](int64_t before, int64_t after) {
                                                 cardNum->SetValue(before, after);
                                                 // Going from 2 packs to 3 plays the sound; spending
                                                 // one, from 3 to 2, is silent.
                                                 if (after > before)
                                                     AudioController::Instance().PlayOneShot(AudioName::ui_cardPackAdd);
                                             }});
    Events::UnlockPVPGold.Register({this, &TopMenu::ShowPVPGold});

    // VIP status decides both the icon and whether energy can be added, so its changes lead to the
    // same redraw as energy itself.
    Events::Event_VIPChange.Register({this, &TopMenu::RefreshCurrentEnergy});
    Events::Event_VIPPlusChange.Register({this, &TopMenu::RefreshCurrentEnergy});
    Events::Event_OnEnergyChangedWithOffset.Register({this, &TopMenu::RefreshCurrentEnergy});
    // Both pools are dereferenced here and so must exist at creation. The GVE pool may not exist
    // yet and is not among them.
    player.energyValue->OnEnergyChanged += {this, &TopMenu::RefreshCurrentEnergy};
    player.pvpEnergyValue->OnEnergyChanged += {this, &TopMenu::RefreshCurrentEnergy};

    // The campaign and arena levels share one handler, which rewrites both sides whichever of them
    // changed.
    for (ExpLevel* level : std::initializer_list<ExpLevel*>{player.level.Get(), player.PVPLevel.Get()}) {
        level->OnLevelChanged += {this, &TopMenu::ShowLevels};
        level->OnExpChanged += {this, &TopMenu::ShowLevels};
    }
    // The level texts are built from translations and have to be built again in the new language.
    LanguageController::Instance().onLanguageChanged += {this, &TopMenu::ShowLevels};
    Events::Event_ChangeName.Register({this, &TopMenu::ShowPlayer});
    Events::Event_ChangeHead.Register({this, &TopMenu::ShowPlayer});
    Events::Event_NewMail.Register({this, &TopMenu::CheckMail});
    // The event's bool goes straight to SetActive, so sending true puts the click mask up and
    // false takes it down.
    Events::Event_CantClickUI.Register({CanClickMask.Lock(), &Entity::SetActive});
}

// What it shows

void TopMenu::ShowMode() {
    // Also skips the energy redraw at the end, so under GVE the bar keeps its last look until an
    // energy event comes.
    if (ShownMode() == energyType::gve) return;
    const bool isPVP = ShownMode() == energyType::pvp;
    const Look& look = isPVP ? kPVPLook : kPVELook;
    BG->SetSprite(isPVP ? PVP_Bg : PVE_Bg);
    downarrow->color = look.arrow;
    Energy_Icon->color = Energy_IconAdd->color = look.energy;
    TimerText->color = look.timer;
    ExpImage->color = look.experience;
    // The two experience bars share a place. ShowLevels keeps both filled, so switching modes
    // needs no new values.
    expSli->entity->SetActive(!isPVP);
    pvpExpSli->entity->SetActive(isPVP);
    RefreshCurrentEnergy();
}

void TopMenu::ShowLevels() {
    const Player& player = *Player::player;
    lvNum->SetText(Tr("mp5", player.level->level));
    pvpLvNum->SetText(Tr("NR", player.PVPLevel->level));
    expSli->SetValue(Progress(*player.level));
    pvpExpSli->SetValue(Progress(*player.PVPLevel));
}

void TopMenu::ShowPlayer() {
    playerName->SetText(Player::player->data->nickName);
    Util::LoadSprite(HeadIcon, "UI/Jibie/" + Player::player->data->HeadImage);
}

void TopMenu::ShowPVPGold() {
    pvpNum->SetValue(Player::player->pvpGold->OwnCount(), Player::player->pvpGold->OwnCount());
}

// Redraws the energy of the shown mode. The VIP icon does not depend on a pool, so it is set
// before the return for a missing one.
void TopMenu::RefreshCurrentEnergy() {
    const bool isVip = Player::player->IsVip();
    vipIcon->SetActive(isVip);
    const Ref<EnergyValue> pool = ShownPool();
    if (!pool) return;
    const bool isFull = pool->energyValue >= pool->MaxEnergy();
    const bool isGVE = ShownMode() == energyType::gve;
    // The button is off only for a VIP whose pool is full outside GVE. Other players keep it with
    // a full pool, because OnAddEnergy then offers them a premium window.
    btnAddEnergy->SetInteractable(!isVip || !isFull || isGVE);
    // The countdown and the amount take turns: with 0 energy the time to the next point is shown,
    // with 3 of 20 the text "3/20".
    TimerText->entity->SetActive(pool->energyValue < 1);
    if (pool->energyValue < 1) RefreshTimerText();
    if (isGVE) return;
    powerText->entity->SetActive(pool->energyValue > 0);
    powerText->SetText(fmt::format("{}/{}", pool->energyValue, pool->MaxEnergy()));
    // The plus icon is touched only in the campaign, where it goes away once the pool is full.
    if (ShownMode() == energyType::pve) Energy_IconAdd->entity->SetActive(!isFull);
}

// Dereferences the pool, so callers make sure there is one first. 125 seconds are shown as 2 and
// 5, each with its unit. Resetting tempTimer puts the next redraw in Update about a second away.
void TopMenu::RefreshTimerText() {
    const int seconds = ShownPool()->GetRemainSecondsToNext();
    TimerText->SetText(fmt::format("{}{}{}{}", seconds / 60, Tr("mp29"), seconds % 60, Tr("mp30")));
    tempTimer = 0;
}

void TopMenu::FitWidth() {
    // Runs every frame, and the remembered width lets it leave at once unless the screen has
    // changed.
    if (fittedWidth == RootCanvas::Width) return;
    fittedWidth = RootCanvas::Width;
    contentRect->SetWidth(fittedWidth);
    // While the bar is closing the mask must go on shrinking to 0, so only an open bar has it
    // resized.
    if (!Active) return;
    // An opening wipe still under way is heading for the old width; it is cut short and the mask
    // set to the new one.
    MaskContent->KillTweens();
    MaskContent->SetWidth(fittedWidth);
}

void TopMenu::Update() {
    FitWidth();
    // RefreshCurrentEnergy decides whether the countdown label is active, so this costs nothing
    // while there is energy to spend.
    if (!TimerText->entity->IsActiveSelf() || !ShownPool()) return;
    // Unscaled time keeps the countdown moving while the game's own time is stopped.
    tempTimer += Time::UnscaledDelta();
    if (tempTimer > 1) RefreshTimerText();
}

void TopMenu::CheckMail() {
    // The dot stays off while the mail window is the current one, and until the guide named here
    // is complete.
    mailRedPoint->SetActive(MailManager::Instance().HasNewMail() && !IsCurrent(WinName::MailUI) &&
                            GuideSystem::Instance().OnGuideComplete(guides::kFirstBlackList));
}

// Opening and closing

void TopMenu::Open(bool withAnim, TopMenuRetureState returnState, TopMenuInfoButtonState infoState) {
    // A closing wipe may still be running, and its completion would deactivate the bar that is
    // being opened.
    Tween::KillAll(MaskImage.Lock());
    entity->SetActive(true);
    // Remembered here too; otherwise FitWidth could see a new width at the next Update and cut the
    // opening wipe short.
    fittedWidth = RootCanvas::Width;
    contentRect->SetWidth(fittedWidth);
    const bool hasPVP = !Player::player->PVPLock();
    if (hasPVP) Player::player->SetPlayerUnlockPVPgold();
    PVPContent->SetActive(hasPVP);
    ShowMode();
    mail_btn->entity->SetActive(Windows().uiGameStation == GameStation::UI);
    MaskContent->KillTweens();
    // An animated opening starts with the mask at zero width and lets Wipe widen it; without
    // animation it stands at full width at once, with no veil.
    MaskContent->SetWidth(withAnim ? 0 : RootCanvas::Width);
    MaskImage->color.a = withAnim ? kVeilAlpha : 0;
    if (withAnim) {
        Wipe(RootCanvas::Width, 0);
        SetButtons(returnState, infoState);
    }
    Active = true;
    CheckMail();
}

void TopMenu::Close(bool withAnim) {
    Tween::KillAll(MaskImage.Lock());
    MaskContent->KillTweens();
    // Cleared before the wipe, so FitWidth does not stretch the mask back while it closes.
    Active = false;
    if (!withAnim) return entity->SetActive(false);
    MaskImage->color.a = 0;
    // The entity has to stay active until the wipe ends, or nothing of it would be seen.
    Wipe(0, kVeilAlpha).OnComplete({this, [this] { entity->SetActive(false); }});
}

// Runs the width and the veil together over the same 0.4 seconds and returns the veil's tween, so
// its completion stands for both. Unscaled time lets the bar move over a paused battle as well.
Tween TopMenu::Wipe(float width, float alpha) {
    MaskContent->TweenSizeDelta({width, MaskContent->SizeDelta().y}, kAnimationSeconds).SetUnscaled();
    return MaskImage->TweenAlpha(alpha, kAnimationSeconds).SetUnscaled();
}

// Buttons

void TopMenu::SetButtons(TopMenuRetureState returnState, TopMenuInfoButtonState infoState) {
    ShowReturn(returnState == TopMenuRetureState::Return);
    btnSetting->entity->SetActive(returnState == TopMenuRetureState::Setting);
    // Over a paused battle the player's windows would lead back into the hub with the battle still held.
    const bool isInHub = Windows().uiGameStation == GameStation::UI;
    PlayerInfoBtn->entity->SetActive(isInHub &&
                                     (returnState != TopMenuRetureState::None || IsCurrent(WinName::SubpageUI)));

    // Energy leaves the currency buttons, and the energy button, just as they were.
    if (infoState == TopMenuInfoButtonState::Energy) return;
    // This can only switch the energy button off. For All it keeps what RefreshCurrentEnergy
    // chose, which Open has already run through ShowMode.
    if (infoState != TopMenuInfoButtonState::All) btnAddEnergy->SetInteractable(false);
    for (const Weak<UIBtnBase>& button : {coinButton, diamondButton, pvpButton, cardButton})
        button->SetInteractable(infoState != TopMenuInfoButtonState::None);
}

void TopMenu::BindButtons() {
    Menu::PopsUp(btnSetting, WinName::SettingWindowUI);
    btnReturn->AddListener({this, &TopMenu::OnReturn});
    btnAddEnergy->AddListener({this, &TopMenu::OnAddEnergy});
    PlayerInfoBtn->AddListener({this, &TopMenu::OnPlayerInfo});
    cardButton->AddListener({this, &TopMenu::OnCards});
    mail_btn->AddListener({this, [] {
                               // The mail button works as a switch: pressed over the mail window,
                               // it goes back.
                               if (IsCurrent(WinName::MailUI)) return Windows().Back();
                               Windows().OpenWin(WinName::MailUI);
                           }});
    coinButton->AddListener({this, [] {
                                 // In an open shop the button changes the tab; elsewhere it brings
                                 // up the coin conversion window.
                                 if (!SwitchShopTab(NewGiftType::Coins))
                                     Windows().PopupWin(WinName::GoldCoinConversionWindowUI);
                             }});
    diamondButton->AddListener({this, [] {
                                    SwitchShopTab(NewGiftType::Diamonds);
                                    OpenShop({NewGiftType::Diamonds});
                                }});
    pvpButton->AddListener({this, [] {
                                // Opens the shop only if it is not already the current window;
                                // otherwise the tab change is enough.
                                if (!SwitchShopTab(NewGiftType::Special)) OpenShop({NewGiftType::Special});
                            }});
}

void TopMenu::OnReturn() {
    // Going back then waits for the player's confirmation; cancelling carries no action and leaves
    // the window open.
    if (AsksBeforeReturning()) {
        Windows().PopupWin(CommonSelectPopArgs{.message = Tr("SpecialMode0045"),
                                               .cancel = {},
                                               .confirm = {this, [] { Windows().Back(); }},
                                               .buttons = CommonSelectPop::kBothButtons});
        return;
    }
    Windows().Back();
}

bool TopMenu::AsksBeforeReturning() {
    // Only over the open skills window, once cards are unlocked and the first draw has been taught.
    if (!talentui) talentui = Windows().ViewOf<TalentUI>(WinName::TalentUI);
    // Either view may be missing, and each missing one makes the answer false, so the player goes
    // back without being asked.
    const Ref<TalentUI> talents = talentui.Lock();
    const Ref<SkillWindowUI> skills = talents ? talents->skillWindow.Lock() : nullptr;
    return talents && talents->isOpen && Menu::HasWon(Menu::kTalentMission) &&
           GuideSystem::Instance().CheckGuideSuccess(guides::kFirstCardDraw) && skills &&
           skills->IsHaveUnBidSkillSlot() && skills->isHaveWeaponUnUseSkill();
}

void TopMenu::OnPlayerInfo() {
    // Pressed over the player's own window, the button closes it instead of opening it again.
    if (IsCurrent(WinName::PlayerInfoUI)) return Windows().Back();
    EquipmentSystem::Instance().Init();
    Windows().OpenWin(PlayerInfoUIArgs{UI3DManager::isgve}, OpenFlag::CheckRepeat);
}

void TopMenu::OnCards() {
    constexpr float kScrollToPacks = 0.12f;
    // The talent lock button in the hub gives this same tip.
    if (!Menu::HasWon(Menu::kTalentMission)) return BlackFlyTipSpawner::Say("Talent64");
    SwitchShopTab(NewGiftType::Diamonds, kScrollToPacks);
    OpenShop({NewGiftType::Packages, kScrollToPacks});
}

void TopMenu::OnAddEnergy() {
    const Ref<EnergyValue> pool = ShownPool();
    if (!pool) return;
    // GVE compares for difference and the others for less. With 25 of 20, a campaign pool counts
    // as full, while a GVE pool still opens the energy window.
    const bool hasRoom =
        ShownMode() == energyType::gve ? pool->energyValue != pool->MaxEnergy() : pool->energyValue < pool->MaxEnergy();
    if (hasRoom) {
        Windows().PopupWin(WinName::EnergyUI);
    } else if (ShownMode() == energyType::pve) {
        // A VIP with a full campaign pool gets no window: there is neither room for energy nor a
        // premium left to offer.
        if (!Player::player->IsVip()) Windows().PopupWin(WinName::PremiumPopUI);
    } else if (!Player::player->CheckHavePVPPremium()) {
        Windows().PopupWin(WinName::PVPIntroducePremiumPopUI);
    }
}

}  // namespace game
