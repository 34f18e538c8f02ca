/*
 * Runs the saving pot's own windows, which show one of four faces (get one, progress, full, last
 * chance) and sell or give up the pot. OnChildStart picks the pot, Refresh fills in the numbers
 * and chooses the face, and ShowFace switches the objects and follows the clock. The field `face`
 * is the shared state: it decides what closing does to the pot. Buying ends in OnBought, which
 * sends the shop's events and closes the window. OnCloseComplete then lets the next queued window
 * appear.
 */
#include "game/shop/ui/SavingPotWindows.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/ShopEnums.h"
#include "game/fx/audio/AudioController.h"
#include "game/shop/SavingPotController.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(SavingPotWindowUIBase);
REGISTER_CLASS(GoldPigTipWindowUI);
REGISTER_CLASS(SafeBoxTipWindowUI);

namespace {

constexpr float kHalf = 0.5f;

}  // namespace

void SavingPotWindowUIBase::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(okButton, closeButton, buyButton, lastChanceBuyButton, valueText, percentText, timerText, priceText,
           lastChancePriceText, fillBar, getOneObj, progressObj, fullObj, lastChanceObj, timerObj);
}

void SavingPotWindowUIBase::OnChildStart() {
    okButton->AddListener({this, &SavingPotWindowUIBase::Close});
    closeButton->AddListener({this, &SavingPotWindowUIBase::Close});
    buyButton->AddListener({this, &SavingPotWindowUIBase::OnBuyPressed});
    lastChanceBuyButton->AddListener({this, &SavingPotWindowUIBase::OnBuyPressed});
    pot = SavingPotController::Instance().goldPig;
}

// GetOne is never worked out here, so that face appears only when the caller passes it. A clock
// that is still running keeps a full pot on the Full face.
SavingPotTipType SavingPotWindowUIBase::WorkOutFace() const {
    if (!pot->IsFull()) return SavingPotTipType::Progress;
    const bool counting = pot->clock && !pot->clock->IsTimeOut();
    return pot->showFull || counting ? SavingPotTipType::Full : SavingPotTipType::LastChance;
}

void SavingPotWindowUIBase::Refresh(const Args& args) {
    // The window is on screen now, so a pending wish to queue it is dropped.
    SavingPotController::needPigPop = false;
    valueText->SetText(Util::SpiteDot(pot->currentValue));
    const float ratio = pot->GetPercent();
    fillBar->SetFillAmount(std::min(ratio, 1.0f));
    // The share is capped and then cut to a whole number: 0.456 shows 45%, and 1.2 shows 100%.
    const std::string percent = ToText(static_cast<int>(std::min(ratio, 1.0f) * 100));
    const bool turkish = LanguageController::Instance().currentLanguage == LanguageEnum::Turkish;
    // Turkish writes the percent sign before the number.
    percentText->SetText(turkish ? "%" + percent + " " : percent + "%");
    priceText->SetText(pot->IapPrice());
    lastChancePriceText->SetText(pot->IapPrice());

    const SavingPotTipType given =
        args.HasIndex(0) ? args[0].Or<SavingPotTipType>(SavingPotTipType::None) : SavingPotTipType::None;
    // Read again on each refresh, so an action from an earlier opening does not linger.
    onBuyPressed = ActionAt(args, 1);
    ShowFace(given == SavingPotTipType::None ? WorkOutFace() : given);
}

void SavingPotWindowUIBase::ShowFace(SavingPotTipType shown) {
    face = shown;
    getOneObj->SetActive(face == SavingPotTipType::GetOne);
    progressObj->SetActive(face == SavingPotTipType::Progress);
    fullObj->SetActive(face == SavingPotTipType::Full);
    lastChanceObj->SetActive(face == SavingPotTipType::LastChance);
    // A pot can be bought from the half up. The last chance face has its own button, so this one
    // is hidden there.
    buyButton->entity->SetActive(face == SavingPotTipType::Full ||
                                 (face == SavingPotTipType::Progress && pot->GetPercent() >= kHalf));

    // Drops the earlier subscription before a new one is made, and leaves none behind on a face
    // without a countdown.
    Unhook();
    const bool counting = face == SavingPotTipType::Full && pot->clock && !pot->clock->IsTimeOut();
    timerObj->SetActive(counting);
    if (!counting) return;
    listenedClock = pot->clock;
    listenedClock->OnClockRunning += {this, &SavingPotWindowUIBase::OnClockRunning};
    listenedClock->OnClockEnd += {this, &SavingPotWindowUIBase::OnClockEnd};
    // Fills the timer at once instead of leaving old text until the clock next ticks.
    OnClockRunning(listenedClock->GetCDTime());
}

void SavingPotWindowUIBase::OnClockRunning(double seconds) { timerText->SetText(Util::formatDateTime(seconds)); }

// Showing the last chance also unhooks the clock and hides the timer, since only the Full face
// counts down.
void SavingPotWindowUIBase::OnClockEnd() { ShowFace(SavingPotTipType::LastChance); }

void SavingPotWindowUIBase::Unhook() {
    if (!listenedClock) return;
    listenedClock->OnClockRunning -= {this, &SavingPotWindowUIBase::OnClockRunning};
    listenedClock->OnClockEnd -= {this, &SavingPotWindowUIBase::OnClockEnd};
    listenedClock = nullptr;
}

// The caller's action follows the press, not the success of the purchase, which OnBought handles.
void SavingPotWindowUIBase::OnBuyPressed() {
    Buy();
    if (onBuyPressed) onBuyPressed();
}

void SavingPotWindowUIBase::Buy() { pot->BuyIap(1, "Shop", {this, &SavingPotWindowUIBase::OnBought}); }

void SavingPotWindowUIBase::OnBought(std::string) {
    AudioController::Instance().PlayOneShot(AudioName::piggy_open);
    Events::Event_SwitchType.Dispatch(NewGiftType::Packages, -1);
    Events::Event_BuyGiftSuccess.Dispatch();
    // The closing event waits until the reward display has ended, whereas Close sends it at once.
    Events::Event_PopRewardEnd.Register({this, [] { Events::Event_SavingPigClose.Dispatch(); }});
    // Clears the face so that a later call to Close cannot give up the pot that was just bought.
    face = SavingPotTipType::None;
    CloseSelf();
}

// Both the OK and the close button end here. Leaving the last chance face gives the pot up;
// leaving any other face keeps it.
void SavingPotWindowUIBase::Close() {
    if (face == SavingPotTipType::LastChance) pot->GiveUpSavingPot();
    Events::Event_SavingPigClose.Dispatch();
    CloseSelf();
}

void SavingPotWindowUIBase::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    Unhook();
    CompleteMissionTipController::Instance().ShowNext();
}

// GoldPigTipWindowUI

void GoldPigTipWindowUI::OnChildStart() {
    SavingPotWindowUIBase::OnChildStart();
    pot = SavingPotController::Instance().goldPig;
}

void GoldPigTipWindowUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    AudioController::Instance().PlayOneShot(AudioName::Piggy_up);
}

// SafeBoxTipWindowUI

void SafeBoxTipWindowUI::Buy() {
    // There is no store purchase here to report back, so OnBought is called directly for the same
    // sound, events and closing.
    pot->GetObjDirect(1);
    OnBought("");
}

}  // namespace game
