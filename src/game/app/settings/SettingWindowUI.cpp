/*
 * Drives the settings window: it wires the controls once in OnChildStart, then Refresh picks the
 * page and reloads what is shown from the stored settings and the account. Option controls write
 * straight to PlayerSetting, Device or LanguageController, and are set back quietly so that
 * showing a value does not count as a change. Signing in and reading the account run as FSMTree
 * steps whose completion refreshes the login rows or reports the outcome. Clearing local data and
 * deleting the account both end in Wipe, which leaves the player no choice but to exit.
 */
#include "game/app/settings/SettingWindowUI.h"

#include "engine/input/Clipboard.h"
#include "engine/io/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "game/app/Device.h"
#include "game/app/GamePlay.h"
#include "game/app/PlayerSetting.h"
#include "game/app/account/AccountManager.h"
#include "game/app/account/LoginTypeItem.h"
#include "game/app/settings/SettingControls.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/app/signin/SignInNodes.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/net/ServerApi.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/HUtils.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/RedeemManager.h"
#include "game/shop/RewardTipController.h"
#include "game/shop/ui/ShowCardPop.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"
#include "game/ui/framework/windows/GeneralTipWindowUI.h"
#include "game/ui/framework/windows/MessagePopUps.h"

namespace game {
namespace {

// The look of the tabs and of the sensitivity bar.
const Color kSelectedTab{253 / 255.0f, 0, 82 / 255.0f, 1};
const Color kUnselectedTab{49 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1};
const Color kUnselectedTabText{115 / 255.0f, 115 / 255.0f, 115 / 255.0f, 1};
const Color kSliderAtRest = kSelectedTab;
const Color kSliderPressed{253 / 255.0f, 92 / 255.0f, 144 / 255.0f, 1};

/// Where the page stands beside the tabs.
constexpr float kPageBesideTabs = 190;

UIController& Windows() { return UIController::Instance(); }

void Warn(std::string_view messageKey, const Completion<>& confirm) {
    Windows().PopupWin(MessagePopUIArgs{Tr("warn001"), Tr(messageKey), Tr("4.1New07"), confirm});
}

// Deletes the profile data first and the local keys after a short pause, then shows a pop-up whose
// two buttons both exit the game, so play cannot go on from it over the emptied storage.
Routine Wipe() {
    DataMgr::Instance().DeleteAllData();
    co_await RealSeconds(0.3f);
    LocalFileMgr::RemoveAllKey();
    co_await RealSeconds(0.1f);
    const Completion<> exit{GamePlay::Instance(), &GamePlay::ExitGame};
    Windows().PopupWin(MessageTwoPopUIArgs{Tr("warn001"), Tr("ClearLocalData03"), exit, exit});
}

void QueueCardTips(PrivilegeCardType type) {
    const Ref<PrivilegeCardData> card = PrivilegeCardSystem::GetPrivilegeCardData(type);
    // A card that has just started, and was not lengthened, has paid its first day too.
    const int paidDays = PrivilegeCardSystem::Instance().GetRemainDays() < card->days ? 1 : 0;
    // With 100 diamonds at once and 20 a day, a paid first day gives 120 and an unpaid one gives
    // 100. Stamina is summed in the same way, and a sum of zero queues no tip.
    const int diamonds = card->nowDiamondReward + paidDays * card->dailyDiamondReward;
    const int stamina = card->nowVigorReward + paidDays * card->dailyVigorReward;
    if (diamonds > 0) RewardTipController::AddReward({RewardType::Diamond, diamonds});
    if (stamina > 0) RewardTipController::AddReward({RewardType::Vigor, stamina});
}

// Both failures end early with their own tip. Countable rewards are only queued inside the loop
// and appear when ShowRewardTip runs after it, whereas a weapon or an ad-free reward opens its own
// window and returns at once.
void ShowRedemption(const Redemption& redemption) {
    using Tip = RewardTipController::RewardType;
    if (redemption.outcome == RedeemOutcome::Used) return BlackFlyTipSpawner::Say("CDK08");
    if (redemption.outcome == RedeemOutcome::Refused) return BlackFlyTipSpawner::Say("CDK11");
    for (const auto& [property, id, count, quality] : redemption.rewards) {
        switch (property) {
            case PropertyType::Diamond: RewardTipController::AddReward({Tip::Diamond, count}); break;
            case PropertyType::Gold: RewardTipController::AddReward({Tip::Coin, count}); break;
            case PropertyType::Vigor: RewardTipController::AddReward({Tip::Vigor, count}); break;
            case PropertyType::SkillPage: RewardTipController::AddReward({Tip::skillCard, count}); break;
            case PropertyType::Weapon: BuySuccessWindowUI::Present(WeaponSystem::Instance().GetWeapon(id)); return;
            case PropertyType::NoAd: Windows().PopupWin(GeneralTipWindowUIArgs{Tr("CDK12")}); return;
            case PropertyType::Week: QueueCardTips(PrivilegeCardType::Week); break;
            case PropertyType::Month: QueueCardTips(PrivilegeCardType::Month); break;
            default: break;
        }
    }
    // Without cards the queued tips are shown now; with cards the card pop-up opens instead.
    if (!redemption.cards) return RewardTipController::ShowRewardTip();
    Windows().PopupWin(ShowCardPopArgs{redemption.cards});
}

}  // namespace

void SettingWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(pages, tabs, Content1, ButtonsContent, musicToggle, soundToggle, VibrateToggle, sensitivitySlider);
    FIELDS(SliderFill, SliderValueText, userIDText, vipBackText, vipPlusText, qualityToggles, languageToggles);
    FIELDS(InputCDKey, ExchangeCDKeyButton, deleteDataBtn, delectBtn, UnsubscribeBtn, ContactUsBtn, copyBtn, adsEUBtn);
    FIELDS(ContactButton, EvalutionButton, RestoreButton, FbLoginContent, GoogleLoginContent, AppleLoginContent);
}

void SettingWindowUI::OnChildStart() {
    UIViewBase::OnChildStart();
    // The index of a tab is cast to its page, so the prefab must list tabs in the order of
    // SettingContentType: 0 is Option, 1 Language, 2 Account and 3 CDKey.
    for (int page = 0; page < tabs.Count(); ++page)
        tabs[page]->AddListener(this, &SettingWindowUI::SwtichContent, static_cast<SettingContentType>(page));
    ExchangeCDKeyButton->AddListener({this, &SettingWindowUI::ExchangeCDKey});
    BindOptions();
    BindAccount();
    InitSelect();
}

void SettingWindowUI::BindOptions() {
    musicToggle->onSelectedChanged += &PlayerSetting::SetOpenAudio;
    soundToggle->onSelectedChanged += &PlayerSetting::SetOpenEffect;
    VibrateToggle->onSelectedChanged += &PlayerSetting::SetOpenVibrate;
    // The value is stored first, because RefreshOptions reads it back to update the number beside
    // the bar. It sets the slider with SetValueQuietly, which keeps this listener from calling
    // itself.
    sensitivitySlider->onValueChanged += {this, [this](float value) {
                                              PlayerSetting::SetSensitivity(value);
                                              RefreshOptions();
                                          }};
    sensitivitySlider->OnPointerDownEvent += {this, [this] { SliderFill->color = kSliderPressed; }};
    sensitivitySlider->OnPointerUpEvent += {this, [this] { SliderFill->color = kSliderAtRest; }};
    SliderFill->color = kSliderAtRest;

    for (int level = 0; level < qualityToggles.Count(); ++level)
        QualityToggleGroup->AddToggle(static_cast<Quality>(level), qualityToggles[level]);
    // Ultra is kept as chosen: shown as High on the next opening, it would look as if the choice had been refused.
    QualityToggleGroup->onValueChanged += &Device::SetQuality;
    // The toggles start at the enum's value 1, so index 0 stands for value 1 and index 1 for value
    // 2. The value 0 has no toggle.
    for (int index = 0; index < languageToggles.Count(); ++index)
        languageToggleGroup->AddToggle(static_cast<LanguageEnum>(index + 1), languageToggles[index]);
    // The language takes effect at once and is also stored by its name rather than its number.
    languageToggleGroup->onValueChanged += [](LanguageEnum language) {
        LanguageController::Instance().ChangeLanguage(language);
        PlayerSetting::SetLanguage(ToString(language));
    };
}

void SettingWindowUI::BindAccount() {
    const Ref<CommonBase> device = SDKMgr::Instance().MyCommon;
    ContactUsBtn->AddListener({device, &CommonBase::ContactUs});
    adsEUBtn->AddListener({device, &CommonBase::RevocationUMP});
    UnsubscribeBtn->AddListener([] { NetWorkHttp::OpenWeb(Settings::GetString("links.subscriptions")); });
    copyBtn->AddListener({this, [this] { Clipboard::SetText(userIDText->GetText()); }});
    // Wipe starts only from the confirm button, and it works on singletons alone, so it needs
    // nothing from this window.
    deleteDataBtn->AddListener([] { Warn("ClearLocalData02", [] { engine::StartRoutine(Wipe()); }); });
    for (const Weak<UIBtnBase>& unbuilt : {ContactButton, EvalutionButton})
        unbuilt->AddListener([] { BlackFlyTipSpawner::Say("功能尚未开发"); });
    RestoreButton->AddListener([] { PurchaseSystem::Instance().Restore(); });
    RestoreButton->entity->SetActive(false);
    ContactUsBtn->entity->SetActive(true);
    // Unlike deleteDataBtn, this asks the server to unbind the account first and wipes the device
    // only if the server agrees.
    delectBtn->AddListener({this, [this] { Warn("4.1New02", {this, &SettingWindowUI::DeleteAccount}); }});
}

void SettingWindowUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    // Emptiness is tested before the first argument is read. A missing argument, or one of another
    // type, opens the Option page.
    const bool hasPage = !args.IsEmpty() && args[0].Is<SettingContentType>();
    SwtichContent(hasPage ? args[0].As<SettingContentType>() : SettingContentType::Option);
    // In a battle the tabs are hidden and the page moves to x = 0, taking the room they would have
    // used.
    const bool hasTabs = Windows().uiGameStation != GameStation::Battle;
    ButtonsContent->SetActive(hasTabs);
    Content1->SetAnchoredX(hasTabs ? kPageBesideTabs : 0);
    RefreshOptions();
    RefreshAccount();

    // The gift code tab must be the last one, as CDKey is the last page. It stays hidden until the
    // answer arrives, so it shows only when redeeming is both known about and allowed. The
    // callback belongs to the tab's entity, which is all it touches.
    const Ref<Entity> giftTab = tabs.Last()->entity;
    giftTab->SetActive(false);
    RedeemManager::Instance().GetServerActivityConfig(
        {giftTab, [giftTab](bool canRedeem, bool isKnown) { giftTab->SetActive(canRedeem && isKnown); }});
}

void SettingWindowUI::RefreshOptions() {
    musicToggle->SwitchTo(PlayerSetting::openAudio());
    soundToggle->SwitchTo(PlayerSetting::openEffect());
    VibrateToggle->SwitchTo(PlayerSetting::OpenVibrate());
    // The label shows whole hundredths, and the cast drops the rest: 0.5 reads 50 and 0.756 reads
    // 75.
    const auto sensitivity = static_cast<float>(PlayerSetting::sensitivity());
    sensitivitySlider->SetValueQuietly(sensitivity);
    SliderValueText->SetText(std::to_string(static_cast<int>(sensitivity * 100)));
    QualityToggleGroup->SwitchView(Device::quality);
    languageToggleGroup->SwitchView(LanguageController::Instance().currentLanguage);
}

// The same binding step follows the download on both sides, so the bindings are asked for whether
// or not the download succeeds. Only one side is taken, so the step starts once.
void SettingWindowUI::RefreshAccount() {
    const Ref<FSMTree> tree = New<FSMTree>(New<DownLoadCloudNode>());
    const Ref<FSMTreeNode> bindings = New<ServerBindNode>(LoginType::Default, true);
    tree->Root()->AddYesNode(bindings);
    tree->Root()->AddNoNode(bindings);
    tree->Run({this, &SettingWindowUI::RefreshLoginBtn});
    // The rows show what is already known without waiting for the tree, which refreshes them again
    // when it completes.
    RefreshLoginBtn();

    userIDText->SetText("UID:" + LocalFileMgr::GetString(ConstKey::PlayerServerUID));
    const PaySDKBase& store = *SDKMgr::Instance().MyPaySDK;
    // A state of "-1" leaves the label as it was.
    if (const std::string state = store.VipState(); state != "-1") vipBackText->SetText("PREMIUM   : " + state);
    if (const std::string state = store.VipPlusState(); state != "-1") vipPlusText->SetText("PREMIUM+ : " + state);
    UnsubscribeBtn->entity->SetActive(Player::player->CheckHavePVPPremium() || Player::player->IsVip());
    adsEUBtn->entity->SetActive(GamePlay::Instance()->IsEU);
}

void SettingWindowUI::RefreshLoginBtn() {
    FbLoginContent->Refresh(LoginType::facebook, true);
    GoogleLoginContent->Refresh(LoginType::google, true);
    // Apple's sign-in belongs to its own devices.
    AppleLoginContent->entity->SetActive(false);
}

// A player already signed in to the game server only binds the channel. Otherwise three steps
// follow one another, each on the success of the last: the channel's sign-in, the server's sign-in
// and the cloud download.
void SettingWindowUI::OnSigninBtnFromSelectType(LoginType type) {
    LastSelectType = type;
    if (!HUtils::isNetworking()) return;
    WaitLoadingTools::SetActive(true);
    if (LoginState::Instance().ServerLoginSuccess) return Bind(type);
    const Ref<FSMTree> tree = GetTypeTree(type);
    // AddYesNode returns the node it was given, so the second call hangs the download under the
    // server sign-in, not under the root.
    tree->Root()->AddYesNode(New<ServerSignInNode>(type))->AddYesNode(New<DownLoadCloudNode>());
    tree->Run({this, [this] {
                   // The completion also runs when a step fails, so it has to look at the login
                   // state. A failed download after a good server sign-in still counts as signed
                   // in.
                   if (!LoginState::Instance().ServerLoginSuccess) return OnLoginError("");
                   WaitLoadingTools::SetActive(false);
                   Events::Event_RefLoginAccount.Dispatch();
                   GoogleCloudSave::CheckNeedPop(WinName::SettingWindowUI);
               }});
}

// The server is asked to bind only after the channel's own sign-in succeeds.
void SettingWindowUI::Bind(LoginType type) {
    const Ref<FSMTree> tree = GetTypeTree(type);
    tree->Root()->AddYesNode(New<ServerBindNode>(type, false));
    tree->Run();
}

// Every type except facebook gets the Google step. The casts give both branches of the conditional
// one common type.
Ref<FSMTree> SettingWindowUI::GetTypeTree(LoginType type) {
    return New<FSMTree>(type == LoginType::facebook ? Ref<FSMTreeNode>(New<FaceBookSignInNode>())
                                                    : Ref<FSMTreeNode>(New<GoogleSignInNode>()));
}

void SettingWindowUI::OnLoginError(const std::string& error) {
    WaitLoadingTools::SetActive(false);
    Windows().PopupWin(GoogleCloudPopUIArgs{"C6", Tr("Login_Failed", error)});
}

void SettingWindowUI::OnUploadBtn() {
    // Removing before adding keeps a single subscription, however often this is called.
    GoogleCloudSave::UploadData2CloudCallBack -= {this, &SettingWindowUI::UploadData2CloudCallBack};
    GoogleCloudSave::UploadData2CloudCallBack += {this, &SettingWindowUI::UploadData2CloudCallBack};
}

void SettingWindowUI::UploadData2CloudCallBack() {
    // The handler removes itself, so it serves one upload. An empty result leaves the previous
    // GoogleCloudSave::result in place.
    GoogleCloudSave::UploadData2CloudCallBack -= {this, &SettingWindowUI::UploadData2CloudCallBack};
    if (DataMgr::Instance().PlayerSql2JsonResult.empty()) return;
    GoogleCloudSave::result = DataMgr::Instance().PlayerSql2JsonResult;
}

void SettingWindowUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    PlayerSetting::UpdatePlayerSetting();
}

// Pages and tabs share one index, so both lists need the same length and order. Running over all
// of them hides the old page and shows the new one in a single pass.
void SettingWindowUI::SwtichContent(SettingContentType type) {
    for (int page = 0; page < pages.Count(); ++page) {
        const bool isShown = page == static_cast<int>(type);
        pages[page]->SetActive(isShown);
        InitSelectItem(tabs[page].Lock(), isShown);
    }
    // Each visit to the gift code page starts with an empty field, cleared without telling the
    // field's listeners.
    if (type == SettingContentType::CDKey) InputCDKey->SetTextQuietly("");
}

void SettingWindowUI::InitSelect() {
    for (int page = 0; page < pages.Count(); ++page) {
        if (page == static_cast<int>(SettingContentType::Account)) continue;
        pages[page]->SetActive(false);
        InitSelectItem(tabs[page].Lock(), false);
    }
}

// The chosen tab cannot be clicked again. The prefab must give each tab the children "Selected"
// and "Label" and an Image on both the tab and "Selected"; only "SelectedLabel" may be missing.
void SettingWindowUI::InitSelectItem(const Ref<UIBtnBase>& tab, bool isSelected) {
    tab->SetInteractable(!isSelected);
    const Ref<Entity> selectedFace = tab->entity->Find("Selected");
    selectedFace->SetActive(isSelected);
    selectedFace->Get<Image>()->color = kSelectedTab;
    tab->entity->Get<Image>()->color = isSelected ? kSelectedTab : kUnselectedTab;
    tab->entity->Find("Label")->Get<Label>()->color = isSelected ? Color::kWhite : kUnselectedTabText;
    if (const Ref<Entity> selectedLabel = selectedFace->Find("SelectedLabel"))
        selectedLabel->Get<Label>()->color = Color::kWhite;
}

void SettingWindowUI::ExchangeCDKey() {
    constexpr float kPauseSeconds = 3;
    // The exchange reads and clears the flag in one step, so further clicks do nothing until 3
    // seconds have passed. Time alone reopens the button, whether or not a reply has come.
    if (!std::exchange(canClickCDK, false)) return;
    Delay::Seconds(kPauseSeconds, {this, [this] { canClickCDK = true; }});
    RedeemManager::Instance().Redeem(InputCDKey->GetText(), &ShowRedemption);
}

void SettingWindowUI::DeleteAccount() {
    // Without a network nothing is deleted: the window closes and a pop-up takes its place.
    if (!HUtils::isNetworking()) {
        CloseSelf();
        Windows().PopupWin(
            UniversalPopWinArgs{.title = Tr("PVPwar01"), .message = Tr("download01"), .cancelLabel = Tr("mp52")});
        return;
    }
    // Local data goes only after a reply whose code is 200. A reply with no code, or with another
    // one, shows a tip and leaves the device as it was.
    const auto read = [](const std::string& text) {
        const Json reply = Json::TryParse(text);
        if (!reply.Has("code") || reply["code"].ToText() != "200") return BlackFlyTipSpawner::Say("download01");
        engine::StartRoutine(Wipe());
    };
    NetWorkHttp::Get(ServerApi::UrlOf("api/v1/user/unbind"), read, {}, ServerApi::kTimeoutSeconds,
                     NetWorkHttp::GetServerHeader());
}

REGISTER_CLASS(SettingWindowUI);

}  // namespace game
