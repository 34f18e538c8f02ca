/*
 * Keeps the player's mailbox by joining the server's mails with those the game makes itself. A
 * fetch turns the JSON answer into Mail objects, lays their stored states over them, drops rows no
 * longer needed, adds the local mails and publishes the sorted list with an event. The DS_Mail
 * table is the lasting record of what the player did, while server mails are new objects after
 * each answer, so a state change has to reach both.
 */
#include "game/events/mail/MailManager.h"

#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Clock.h"
#include "game/core/time/TimerMgr.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/net/ServerApi.h"
#include "game/sdk/Platform.h"

namespace game {
namespace {

constexpr int kWelcomeMail = 0;
constexpr int kThanksgivingServerMail = 100002;
constexpr int kThanksgivingMail = 100003;
constexpr char kWelcomeTitle[] = "mail05";
constexpr char kWelcomeText[] = "mail03";
constexpr int kLocalMailSeconds = 604'809;
constexpr int kRefetchSeconds = 86'400;

DateTime FileTimeEpoch() { return DateTime(1601, 1, 1); }
// Stored times are ticks since the start of 1601 in UTC, so a row means the same moment after a
// change of time zone. FromFileTime must stay the exact inverse.
int64_t ToFileTime(DateTime local) { return (local.ToUtc() - FileTimeEpoch()).Ticks(); }
DateTime FromFileTime(int64_t ticks) { return (FileTimeEpoch() + TimeSpan(ticks)).ToLocal(); }

List<int> IdsOf(const Json& rewards, std::string_view key) {
    List<int> ids;
    if (const Json* list = rewards.Find(key); list && list->IsArray()) {
        for (const Json& id : list->Items()) ids.Add(Util::ToInt(id.ToText()));
    }
    return ids;
}

// Entries that pay nothing are left out: an amount that is absent, zero or negative, a weapon id
// without info, a head frame that CheckHeadImage turns down. With gem 50 and gold 0 the result is
// one line of 50 diamonds. Mail::HaveReward relies on this, as it only asks whether the list is
// empty.
List<RewardLine> ReadRewards(const Json& rewards) {
    List<RewardLine> lines;
    const auto addAmount = [&](std::string_view key, RewardType type) {
        const int count = rewards.Has(key) ? Util::ToInt(rewards[key].ToText()) : 0;
        if (count > 0) lines.Add(RewardLines::Amount(type, count));
    };
    addAmount("gem", RewardType::Diamond);
    addAmount("gold", RewardType::Coin);
    addAmount("pvp_gold", RewardType::PVPGold);
    for (const int id : IdsOf(rewards, "weapon")) {
        if (const RewardLine weapon = RewardLines::OfWeapon(id); weapon.info) lines.Add(weapon);
    }
    for (const int id : IdsOf(rewards, "head")) {
        if (Player::CheckHeadImage(id)) lines.Add({RewardType::HeadFrame, 1, New<HeadFrame>(id)});
    }
    return lines;
}

Ref<Mail> ReadMail(const Json& json) {
    const Ref<Mail> mail = New<Mail>();
    mail->ID = json["id"].AsInt();
    mail->Sender = json["sender"].ToText();
    mail->Title = json["title"].AsString();
    mail->Context = json["context"].AsString();
    mail->SendTime = DateTime::FromUnixSeconds(json["sendTime"].AsInt64()).ToLocal();
    mail->ExpireTime = DateTime::FromUnixSeconds(json["expireTime"].AsInt64()).ToLocal();
    mail->MailType = static_cast<E_MailType>(json["type"].AsInt());
    if (const Json* rewards = json.Find("rewards")) mail->_Reward = ReadRewards(*rewards);
    return mail;
}

Ref<Mail> LocalMail(int id) {
    const Ref<Mail> mail = New<Mail>();
    mail->ID = id;
    mail->Sender = "0";
    mail->MailType = E_MailType::Top;
    return mail;
}

Ref<DS_Mail> RowOf(const Mail& mail) {
    return Table<DS_Mail>().Where([&](const DS_Mail& row) { return row.MailID == mail.ID; });
}

/// Claimed, read without a reward, or deleted.
bool IsSettled(E_MailState state) { return state == E_MailState::Open || state == E_MailState::Delete; }

// A stored state wins even over expiry, so a mail that was met in time keeps its state for as long
// as the server sends it. One first met after its expiry counts as deleted and gets no row.
void MergeServerMail(Mail& mail) {
    if (const Ref<DS_Mail> row = RowOf(mail)) {
        mail.State = row->State;
    } else if (mail.ExpireTime < DateTime::Now()) {
        mail.State = E_MailState::Delete;
    } else {
        Table<DS_Mail>().Insert(New<DS_Mail>(mail.ID, E_MailState::New, false));
    }
}

/// A local mail's life begins when it is first stored.
void MergeLocalMail(Mail& mail) {
    Ref<DS_Mail> row = RowOf(mail);
    // Later merges find this row and take the state and dates from it, so neither a restart nor a
    // new fetch prolongs the mail's life.
    if (!row) {
        const DateTime now = DateTime::Now();
        row = New<DS_Mail>(mail.ID, E_MailState::New, false);
        row->IsLocal = true;
        row->SendDate = ToFileTime(now);
        row->ExpireDate = ToFileTime(now.AddSeconds(kLocalMailSeconds));
        Table<DS_Mail>().Insert(row);
    }
    mail.State = row->State;
    mail.ExpireTime = FromFileTime(row->ExpireDate);
    if (row->SendDate != 0) mail.SendTime = FromFileTime(row->SendDate);
}

void UseUpThanksgivingPoints() {
    const Ref<ThanksGivingIntegral> points = Player::player->ThanksgivingDayIntegral;
    points->Spend(points->count);
}

}  // namespace

std::string Mail::ShownTitle() const { return Title == kWelcomeTitle ? Tr(Title) : Title; }

std::string Mail::ShownContext() const { return Context == kWelcomeText ? Tr(Context) : Context; }

void MailManager::Init(const Ref<AsyncLoadProcess>& process) {
    const Ref<Mail> welcome = LocalMail(kWelcomeMail);
    welcome->Title = kWelcomeTitle;
    welcome->Context = kWelcomeText;
    _LocalMail = {welcome};

    CheckMail();
    Clock::AddOrUpdate(ConstKey::Mail, TimerMgr::GetNow(), kRefetchSeconds)->OnClockEnd +=
        {this, &MailManager::CheckMail};
    // The language is part of the request, so a change of it needs a new fetch.
    LanguageController::Instance().onLanguageChanged += {this, [this](LanguageEnum) { CheckMail(); }};
    process->SetComplete();
}

void MailManager::CheckMail() {
    // The exchange sets the flag and tests its old value in one step. A call during a request is
    // dropped, not queued, and both outcomes must clear the flag, or no later fetch would start.
    if (std::exchange(_isGetting, true)) return;
    const auto read = [this](const Json& data) {
        _isGetting = false;
        List<Ref<Mail>> mails;
        for (const Json& mail : data["mails"].Items()) mails.Add(ReadMail(mail));
        OnGetMail(std::move(mails));
    };
    const HttpArgs args = {{"uid", ServerApi::PlayerId()},
                           {"channel", Platform::ChannelID},
                           {"lang", ToString(LanguageController::Instance().currentLanguage)}};
    ServerApi::Get(ConstKey::url_Server_Mail, args,
                   {.read = read, .failure = {this, [this](ServerApi::Failure) { _isGetting = false; }}});
}

void MailManager::OnGetMail(List<Ref<Mail>> mails) {
    for (const Ref<Mail>& mail : mails) MergeServerMail(*mail);
    // A mail that the answer leaves out may come back in a later one: the row of one that was claimed or thrown
    // away stays, so that it is never paid or shown again.
    Table<DS_Mail>().DeleteList(Table<DS_Mail>().WhereList([&](const DS_Mail& row) {
        // An unsettled mail that vanishes loses its row, and starts again as New if it comes back.
        // Local rows are exempt, since MergeLocalMail needs them to know when a mail began.
        return !row.IsLocal && !IsSettled(row.State) &&
               !mails.Any([&](const Ref<Mail>& mail) { return mail->ID == row.MailID; });
    }));

    for (const Ref<Mail>& mail : _LocalMail) MergeLocalMail(*mail);
    // Only the object goes; the row stays. When Init makes the welcome mail again at the next
    // start, the merge finds the old expiry date and the mail is dropped here once more.
    _LocalMail.RemoveIf([](const Ref<Mail>& mail) { return mail->ExpireTime < DateTime::Now(); });

    mails.AddAll(_LocalMail);
    mails.SortBy([](const Ref<Mail>& mail) { return std::pair(!mail->IsTop(), mail->SendTime); });
    _Mails = std::move(mails);
    Events::Event_NewMail.Dispatch();
}

bool MailManager::HasNewMail() const {
    return _Mails.Any([](const Ref<Mail>& mail) { return mail->IsUnread(); });
}

void MailManager::OpenMail(const Ref<Mail>& mail) {
    // An unread mail moves to Reward when it has something to claim, otherwise straight to Open.
    // Later states are left alone, so selecting a claimed mail again does not make it claimable.
    if (mail->IsUnread()) ChangeMailState(mail, mail->HaveReward() ? E_MailState::Reward : E_MailState::Open);
}

bool MailManager::GetMailReward(const Ref<Mail>& mail) {
    const DataMgr::SaveScope saving;
    // Only Reward passes, which OpenMail sets. The change to Open below makes a second call return
    // false.
    if (mail->State != E_MailState::Reward) return false;
    for (const RewardLine& line : mail->_Reward) RewardLines::GrantWithTip(line);
    ChangeMailState(mail, E_MailState::Open);
    RewardTipController::ShowRewardTip();
    if (mail->ID == kThanksgivingServerMail || mail->ID == kThanksgivingMail) UseUpThanksgivingPoints();
    return true;
}

void MailManager::ChangeMailState(const Ref<Mail>& mail, E_MailState state) {
    mail->State = state;
    // A fetch may have replaced the mail that a window still shows.
    for (const Ref<Mail>& listed : Instance()._Mails) {
        if (listed->ID == mail->ID) listed->State = state;
    }
    if (const Ref<DS_Mail> row = RowOf(*mail)) {
        row->State = state;
        Table<DS_Mail>().Update(row);
    }
}

void MailManager::CheckThanksGivingMail1(int diamonds) {
    const Ref<Mail> known = _LocalMail.Find([](const Ref<Mail>& mail) { return mail->ID == kThanksgivingMail; });
    const Ref<Mail> mail = known ? known : LocalMail(kThanksgivingMail);
    mail->Title = Tr("Thanksgiving41");
    mail->Context = Tr("Thanksgiving42", diamonds);
    // A known mail that has been through a merge is the same object that the published list holds,
    // so its new words need no fetch. A new one gets its state and dates in OnGetMail. If a
    // request is already out, its answer picks the mail up, because _LocalMail is read only then.
    if (known) return;
    mail->_Reward = {RewardLines::Amount(RewardType::Diamond, diamonds)};
    _LocalMail.Add(mail);
    CheckMail();
}

}  // namespace game
