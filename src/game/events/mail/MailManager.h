#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/enums/RewardEnums.h"
#include "game/events/RewardLine.h"

namespace game {

ENUM(E_MailType, Default, Top);

/// A mail from the server, or one that the game made.
struct Mail : Object {
    int ID = 0;
    std::string Sender;
    List<RewardLine> _Reward;
    /// These two are texts, or the welcome mail's text keys.
    std::string Title;
    std::string Context;
    DateTime SendTime;
    DateTime ExpireTime;
    E_MailType MailType = E_MailType::Default;
    E_MailState State = E_MailState::New;

    bool HaveReward() const { return !_Reward.IsEmpty(); }
    bool IsTop() const { return MailType == E_MailType::Top; }
    bool IsUnread() const { return State == E_MailState::New || State == E_MailState::UnOpen; }
    std::string ShownTitle() const;
    std::string ShownContext() const;
};

/// The mailbox. The server goes on sending a mail for as long as it likes; what the player did with it is stored here.
class MailManager : public Singleton<MailManager> {
public:
    /// Does not wait for the server.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Fetches the mail, unless a fetch is under way. Only a good answer changes anything.
    void CheckMail();

    /// Pinned mails first, then the oldest, deleted ones included. Empty until the server has answered.
    const List<Ref<Mail>>& GetAllMail() const { return _Mails; }
    bool HasNewMail() const;

    void OpenMail(const Ref<Mail>& mail);
    void DeleteMail(const Ref<Mail>& mail) { ChangeMailState(mail, E_MailState::Delete); }
    /// False when there is nothing to claim.
    bool GetMailReward(const Ref<Mail>& mail);

    /// Adds the mail that pays for unspent Thanksgiving points, or rewrites its words.
    void CheckThanksGivingMail1(int diamonds);

private:
    void OnGetMail(List<Ref<Mail>> mails);
    static void ChangeMailState(const Ref<Mail>& mail, E_MailState state);

    bool _isGetting = false;
    List<Ref<Mail>> _LocalMail;
    List<Ref<Mail>> _Mails;
};

}  // namespace game
