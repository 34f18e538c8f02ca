/*
 * Turns text messages from the device's SDK into calls on the facades held by SDKMgr. Each
 * component lists its handlers in `DescribeMethods`, and each handler looks its facade up again
 * through `Sdk()`, so the receivers hold no state of their own. Text that the facade reads itself
 * is handed on untouched. Flags, numbers and account records are parsed first, and a malformed one
 * is logged and dropped before it reaches a facade.
 */
#include "game/sdk/Receivers.h"

#include "game/core/GameDebug.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AccountSDKBase.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/sdk/facades/PaySDKBase.h"

namespace game {
namespace {

using Message = const std::string&;

SDKMgr& Sdk() { return SDKMgr::Instance(); }

// Hands back exactly what it was given, so a parse can be wrapped inside an `if`: an empty result
// is logged here and the caller's branch is skipped.
template <class T>
std::optional<T> LogIfEmpty(std::optional<T> parsed) {
    if (!parsed) GameDebug::LogError("Ignored a malformed message from the SDK");
    return parsed;
}

std::optional<bool> ReadFlag(Message text) { return LogIfEmpty(TryParseBool(text)); }

// Text that is no JSON object and an object whose fields don't fit `Record` both end at the last
// line, so either gives one log entry and an empty result. A list such as [1] is refused too, even
// though it is valid JSON.
template <class Record>
std::optional<Record> ReadRecord(Message text) {
    try {
        const Json json = Json::TryParse(text);
        // The record is built inside the `try`, so a FieldError thrown halfway through leaves no
        // partly filled record behind.
        if (json.IsObject()) return FromJson<Record>(json);
    } catch (const FieldError&) {
        // As malformed as a text that is no JSON.
    }
    return LogIfEmpty<Record>(std::nullopt);
}

// Purchase and subscription messages. Their texts go to the pay facade as they came, except for
// the flag of `SubsPlusState`.
class PayUACommunication : public Component {
    // The handlers are listed under their exact spelling, `ItemDeTials` included. A handler that
    // is added or renamed needs its entry here changed with it.
    void DescribeMethods(Methods& methods) override {
        METHOD(PayCallBack);
        METHOD(RecoveryPlayerDropPay);
        METHOD(QuerySubsState);
        METHOD(QueryPurchaseTime);
        METHOD(ItemDeTials);
        METHOD(RecoveryPurchaseCallBack);
        METHOD(SubsState);
        METHOD(SubsPlusState);
    }

    void PayCallBack(Message text) { Sdk().MyPaySDK->PurchaseCallBack(text); }
    void RecoveryPlayerDropPay(Message text) { Sdk().MyPaySDK->RecordDropInfo(text); }
    void QuerySubsState(Message text) { Sdk().MyPaySDK->SubsState(text); }
    void QueryPurchaseTime(Message text) { Sdk().MyPaySDK->QueryPurchaseTime(text); }
    void ItemDeTials(Message text) { Sdk().MyPaySDK->RecordGoodsInfo(text); }
    void RecoveryPurchaseCallBack(Message text) { Sdk().MyPaySDK->RecoveryPurchaseCallBack(text); }
    void SubsState(Message text) { Sdk().MyPaySDK->OnSubsStateChange(text); }
    void SubsPlusState(Message text) {
        // An unreadable flag stops here, so it is not mistaken for false.
        if (const auto flag = ReadFlag(text)) Sdk().MyPaySDK->OnSubsPlusCallback(*flag);
    }
};

// Both messages carry a number as text. The state goes on to the ad facade, while the revenue goes
// no further than the log.
class AdUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(OnAdStateChange);
        METHOD(OnAdRevenue);
    }

    void OnAdStateChange(Message text) {
        if (const auto state = LogIfEmpty(TryParseInt(text))) Sdk().MyAdSDK->OnAdStateChange(E_AdState(*state));
    }
    void OnAdRevenue(Message text) {
        if (const auto revenue = LogIfEmpty(TryParseDouble(text))) GameDebug::Log("Ad revenue {}", *revenue);
    }
};

class SignInUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(SignInSuccessCallBack);
        METHOD(SignInFailCallBack);
        METHOD(SaveDataSuccessCallBack);
        METHOD(SaveDataFailCallBack);
        METHOD(LoadDataSuccessCallBack);
        METHOD(LoadDataFailCallBack);
    }

    // Looked up on each call rather than kept. The reference stays valid because SDKMgr holds the
    // facade in a const Ref.
    static GooglePlaySignInSDKBase& Facade() { return *Sdk().MyGooglePlaySignInSDK; }
    void SignInSuccessCallBack(Message text) { Facade().SignInSuccessCallBack(text); }
    void SignInFailCallBack(Message text) { Facade().SignInFailedCallBack(text); }
    // Takes no text, unlike its neighbours: a successful save has nothing to hand on.
    void SaveDataSuccessCallBack() { Facade().SaveDataSuccessCallBack(); }
    void SaveDataFailCallBack(Message text) { Facade().SaveDataFailedCallBack(text); }
    void LoadDataSuccessCallBack(Message text) { Facade().LoadDataSuccessCallBack(text); }
    void LoadDataFailCallBack(Message text) { Facade().LoadDataFailedCallBack(text); }
};

// Text and key names pass through unchanged; the two yes-or-no messages are parsed first.
class InputUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(OnInputShowChange);
        METHOD(OnInputValueChange);
        METHOD(OnInputKeyDown);
        METHOD(OnInputKeyUp);
        METHOD(IsEU);
    }

    void OnInputShowChange(Message text) {
        if (const auto flag = ReadFlag(text)) Sdk().MyCommon->OnInputShowChange(*flag);
    }
    void OnInputValueChange(Message text) { Sdk().MyCommon->OnInputValueChange(text); }
    void OnInputKeyDown(Message key) { Sdk().MyCommon->InputKeyDown(key); }
    void OnInputKeyUp(Message key) { Sdk().MyCommon->InputKeyUp(key); }
    void IsEU(Message text) {
        // A garbled answer makes no call at all, so it does not count as a "no".
        if (const auto flag = ReadFlag(text)) Sdk().MyCommon->OnIsEUCallBack(*flag);
    }
};

class FacebookLoginUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(FacebookLoginSuccess);
        METHOD(FacebookLoginFailed);
    }

    void FacebookLoginSuccess(Message text) { Sdk().MyFacebookLoginSDK->OnFacebookLoginSuccess(text); }
    void FacebookLoginFailed(Message text) { Sdk().MyFacebookLoginSDK->OnFacebookLoginFailed(text); }
};

// Despite the name, both messages go to the analytics facade, not to `MyCommon`.
class CommonUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(OnPlayerTagCallBack);
        METHOD(OnRemoteConfigCallBack);
    }

    void OnPlayerTagCallBack(Message text) { Sdk().MyAnalytics->PlayerTagCallBack(text); }
    void OnRemoteConfigCallBack(Message text) { Sdk().MyAnalytics->RemoteConfigCallBack(text); }
};

// These handlers give the facade's callbacks a parsed record instead of text.
// `ArchiveSuccessCallBack` is the exception.
class AccountUACommunication : public Component {
    void DescribeMethods(Methods& methods) override {
        METHOD(LoginSuccessCallBack);
        METHOD(BindSuccessCallBack);
        METHOD(UnBindSuccessCallBack);
        METHOD(ArchiveSuccessCallBack);
        METHOD(AccountFailCallBack);
        METHOD(LoginOutCallBack);
    }

    // `Record` is deduced from the callback, so a handler chooses what to parse merely by naming
    // the facade's member. The callback does not run when the text can't be read as that record.
    template <class Record>
    static void Pass(Message text, const Completion<Record>& callback) {
        if (const auto record = ReadRecord<Record>(text)) callback(*record);
    }

    static AccountSDKBase& Facade() { return *Sdk().MyAccountSDK; }
    void LoginSuccessCallBack(Message text) { Pass(text, Facade().LoginSuccessCallBack); }
    void BindSuccessCallBack(Message text) { Pass(text, Facade().BindSuccessCallBack); }
    void UnBindSuccessCallBack(Message text) { Pass(text, Facade().UnBindSuccessCallBack); }
    void AccountFailCallBack(Message text) { Pass(text, Facade().AccountFailCallBack); }
    void LoginOutCallBack(Message text) { Pass(text, Facade().AccountLoginOutCallBack); }
    void ArchiveSuccessCallBack(Message text) {
        // The record serves only as a check and is then discarded; the facade receives the
        // original text.
        if (ReadRecord<AccountArchive>(text)) Facade().ArchiveSuccessCallBack(text);
    }
};

}  // namespace

// Does not look for receivers that are already there. `InitALLSDK` calls it just for an entity it
// has newly created, which keeps a message from being handled twice.
void AttachReceivers(const Ref<Entity>& entity) {
    entity->AddComponent<PayUACommunication>();
    entity->AddComponent<AdUACommunication>();
    entity->AddComponent<SignInUACommunication>();
    entity->AddComponent<InputUACommunication>();
    entity->AddComponent<FacebookLoginUACommunication>();
    entity->AddComponent<CommonUACommunication>();
    entity->AddComponent<AccountUACommunication>();
}

}  // namespace game
