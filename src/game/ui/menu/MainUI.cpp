/*
 * The title menu connects its buttons once in OnChildStart and brings its changing parts up to
 * date in Refresh. Refresh also registers for the events and the ad placement that can change
 * those parts while the menu is open, and OnCloseStart takes the same registrations back. The
 * small Refresh methods and the holiday pair serve both paths: they are called directly on opening
 * and again as event handlers.
 */
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "game/app/LoginState.h"
#include "game/app/settings/SettingContentType.h"
#include "game/campaign/story/FileController.h"
#include "game/core/events/Events.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/events/holiday/HolidaySystem.h"
#include "game/events/holiday/HolidayUIItem.h"
#include "game/net/NetWorkHttp.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/resources/download/DownloadUI.h"
#include "game/resources/download/Downloader.h"
#include "game/sdk/ads/AdsButton.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/menu/MenuShared.h"
#include "game/ui/menu/TopMenu.h"

namespace game {
namespace {

/// The title menu, which leads to the hub. Start-up goes past it.
class MainUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseStart() override;
    void OnPhysicalBack() override { UIController::Instance().PopupWin(WinName::ExitGamePopWindow); }

private:
    void RefreshAdButton() {
        // The button shows only while an ad can be played for this placement, the same one that
        // AdPlacement returns.
        AdsButton->entity->SetActive(UIAdsController::Instance().CanPlay(RewardAdsType::UIButton));
    }
    void RefreshFreeTip();
    // The login button is offered only while the account is not bound.
    void RefreshLogin() { loginBtn->entity->SetActive(!LoginState::Instance().IsBind()); }
    void StartHoliday(const std::string& clockName);
    void EndHoliday(const std::string& name);

    Weak<UIBtnBase> PlayButton, SotreButton, AchivementButton, PackagesButton, AdsButton, loginBtn, forumBtn;
    Weak<DownloadUI> downloadUI;
    Weak<Entity> FileRed, FreePuchaseTip;
    Weak<Image> GoSubpage;
    Ref<Sprite> NormalSprite, HolidaySprite, halloweenSprite, thanksSp;
    Weak<HolidayUIItem> holidayUIItem;
};

void CleanPlayerName() {
    // A new player gets a name first, so the clean-up below works on the final one.
    Menu::NamePlayerIfNew();
    std::string name = Player::player->data->nickName;
    // The erase works on a copy and returns how many asterisks it took out; with none, the profile
    // stays untouched. "A*b*" is changed to "Ab", while "***" leaves nothing and gets a fresh name
    // from InitName.
    if (std::erase(name, '*') == 0) return;
    name.empty() ? Player::player->InitName() : Player::player->ChangeName(name, false);
}

// Registering and unregistering both go through here, so they reach the same placement.
Ref<AdsItem> AdPlacement() { return UIAdsController::Instance().GetAdsItem(RewardAdsType::UIButton); }

void MainUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(PlayButton, SotreButton, AchivementButton, PackagesButton, AdsButton, loginBtn, forumBtn, downloadUI);
    FIELDS(FileRed, FreePuchaseTip, GoSubpage, NormalSprite, HolidaySprite, halloweenSprite, thanksSp, holidayUIItem);
}

void MainUI::OnChildStart() {
    UIViewBase::OnChildStart();
    Menu::Opens(PlayButton, WinName::SubpageUI);
    Menu::Opens(SotreButton, WinName::GiftBagUI, OpenFlag::Popup);
    Menu::Opens(AchivementButton, WinName::FileUI);
    Menu::PopsUp(PackagesButton, WinName::SettingWindowUI);
    Menu::PopsUp(loginBtn, SettingWindowUIArgs{SettingContentType::Account});
    // The callback is written as game::AdsButton because, inside this class, the plain name means
    // the button member.
    AdsButton->AddListener({this, [] {
                                UIAdsController::Instance().ShowAds(RewardAdsType::UIButton, "main_interface",
                                                                    &game::AdsButton::GiveDiamonds);
                            }});
    // The address is read from the settings at the press, not when the listener is connected.
    forumBtn->AddListener({this, [] { NetWorkHttp::OpenWeb(Settings::GetString("links.forum")); }});
    UI3DManager::Instance().Init();
    UIController::commpont()->weapon3DShow->entity->SetActive(false);
}

void MainUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    UIController::commpont()->SetParentObjShowOrHide(true);
    // Each registration from here to the ad placement has its counterpart in OnCloseStart; one
    // added here must be added there too.
    Events::Event_BuySavingPig.Register({this, &MainUI::RefreshFreeTip});
    Events::Event_RefLoginAccount.Register({this, &MainUI::RefreshLogin});
    Events::Event_HolidayStart.Register({this, &MainUI::StartHoliday});
    Events::Event_HolidayEnd.Register({this, &MainUI::EndHoliday});
    // The ad's availability can change while the menu is open. This covers later changes, and the
    // direct RefreshAdButton call below sets the first state.
    AdPlacement()->RegistRefresh({this, &MainUI::RefreshAdButton});

    CleanPlayerName();
    TopMenu::Instance().Open(true, TopMenuRetureState::None, TopMenuInfoButtonState::All);
    RefreshAdButton();
    FileRed->SetActive(FileController::Instance().CheckChapterFileListUnGet());
    RefreshFreeTip();
    Menu::ShowShowcaseDownload(*downloadUI);
    // The events report only changes from now on, so a holiday already running is applied here.
    // Otherwise EndHoliday restores the normal picture, which a past holiday may have replaced.
    // The clock name is asked for only during a holiday, because it is taken from the first
    // running one.
    HolidaySystem::Instance().isHoliday ? StartHoliday(Menu::HolidayClockName()) : EndHoliday("");
    RefreshLogin();
    HolidaySystem::Instance().CheckSendMial();
}

void MainUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    // The object and method pairs must equal those given in Refresh, or the handlers would stay
    // registered on a closed menu.
    AdPlacement()->UnRegistRefresh({this, &MainUI::RefreshAdButton});
    Events::Event_BuySavingPig.Unregister({this, &MainUI::RefreshFreeTip});
    Events::Event_RefLoginAccount.Unregister({this, &MainUI::RefreshLogin});
    Events::Event_HolidayStart.Unregister({this, &MainUI::StartHoliday});
    Events::Event_HolidayEnd.Unregister({this, &MainUI::EndHoliday});
}

void MainUI::RefreshFreeTip() {
    // Either reason is enough for the mark. It is checked again after a savings pot purchase,
    // which may have settled one of them.
    FreePuchaseTip->SetActive(SpeacialSystem::Instance().HaveFreePurchase() ||
                              SavingPotController::Instance().ShowTip());
}

void MainUI::StartHoliday(const std::string& clockName) {
    const bool isHalloween = HolidaySystem::Instance().IsRunning(HolidayType::Halloween_2022);
    // Thanksgiving wins over Halloween, and any other holiday gets the general picture. With both
    // running, thanksSp is shown.
    GoSubpage->SetSprite(Menu::IsThanksgiving() ? thanksSp : isHalloween ? halloweenSprite : HolidaySprite);
    holidayUIItem->StartHoliday(clockName, true);
}

void MainUI::EndHoliday(const std::string& name) {
    holidayUIItem->EndHoliday(name);
    // The normal picture returns whichever holiday ended, as the name goes only to the holiday
    // item.
    GoSubpage->SetSprite(NormalSprite);
}

// The class sits in an unnamed namespace, so no other file can name it and the registration has to
// stand in this one.
REGISTER_CLASS(MainUI);

}  // namespace
}  // namespace game
