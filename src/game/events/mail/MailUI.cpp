/*
 * Draws the mailbox window: the rows and, for the chosen one, its text and rewards. Rebuild makes
 * the rows afresh from MailManager's list and ends in SelectMail, which also marks the mail as
 * opened. Claiming and deleting go to MailManager and then through Rebuild again, so the window
 * keeps nothing of its own but the current choice. It does not listen for new mail, and shows what
 * a fetch brought at the next rebuild.
 */
#include "engine/ui/controls/ScrollView.h"
#include "game/core/language/LanguageController.h"
#include "game/events/RewardView.h"
#include "game/events/mail/MailManager.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

/// One row of the mail list.
class MailItem : public Component {
public:
    Ref<Mail> mail;
    Callback<Ref<Mail>> onSelect, onDelete;

    void Describe(Fields& fields) override { FIELDS(title, time, unread, selection, Self_Btn, Delete_Btn); }

    void Refresh(bool isSelected) {
        title->SetText(mail->ShownTitle());
        time->SetText(mail->SendTime.Format(DateTime::kGeneralPattern));
        unread->SetActive(mail->IsUnread());
        selection->SetActive(isSelected);
        // A mail with an unclaimed reward offers no delete button; it appears once the claim has
        // set the state to Open.
        Delete_Btn->entity->SetActive(!mail->HaveReward() || mail->State == E_MailState::Open);
    }

private:
    void OnCreate() override {
        Self_Btn->AddListener({this, [this] { onSelect(mail); }});
        Delete_Btn->AddListener({this, [this] { onDelete(mail); }});
    }

    Weak<Label> title, time;
    Weak<Entity> unread, selection;
    Weak<UIBtnBase> Self_Btn, Delete_Btn;
};
REGISTER_CLASS(MailItem);

/// The mailbox: the list on the left, the chosen mail and its rewards on the right.
class MailUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(rowTemplate, mailContant, rewardTemplate, rewardContant, NullMail, MailDescribe);
        FIELDS(Get_Btn, get_text, Mailname, RightDescribe, list, rect);
    }

    void OnChildStart() override {
        Get_Btn->AddListener({this, &MailUI::GetMail});
        mailPool = New<TemplatePool>(rowTemplate, mailContant);
        rewardPool = New<TemplatePool>(rewardTemplate, rewardContant);
    }

    void Refresh(const Args& args) override {
        UIViewBase::Refresh(args);
        TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
        Rebuild();
    }

    void OnCloseStart() override { TopMenu::Instance().Close(true); }
    void OnPhysicalBack() override { UIController::Instance().Back(); }

private:
    static constexpr float kTextHeight = 676;
    static constexpr float kTextHeightOverRewards = 344;

    void Rebuild() {
        mailPool->RemoveAll();
        items.Clear();
        for (const Ref<Mail>& mail : MailManager::Instance().GetAllMail()) {
            if (mail->State != E_MailState::Delete) AddRow(mail);
        }
        NullMail->SetActive(items.IsEmpty());
        MailDescribe->SetActive(!items.IsEmpty());
        list->SetVerticalPosition(1);
        if (items.IsEmpty()) return;
        // The match is by ID, because a fetch may have replaced the object. A mail that was
        // deleted gives -1, which the max turns into row 0; the early return above ensures that
        // this row exists.
        const int remembered =
            items.FindIndex([this](const auto& item) { return current && item->mail->ID == current->ID; });
        SelectMail(items[std::max(remembered, 0)]->mail);
    }

    void AddRow(const Ref<Mail>& mail) {
        const Ref<MailItem> item = mailPool->Spawn<MailItem>();
        item->mail = mail;
        item->onSelect = {this, &MailUI::SelectMail};
        item->onDelete = {this, &MailUI::Delete};
        items.Add(item);
    }

    void SelectMail(Ref<Mail> mail) {
        current = mail;
        // This comes before the drawing, since it changes the state that the drawing reads. An
        // unread mail with a reward becomes Reward here, so its row loses the unread mark and the
        // claim button is live at once.
        MailManager::Instance().OpenMail(mail);
        for (const Weak<MailItem>& item : items) item->Refresh(item->mail == mail);

        Mailname->SetText(mail->ShownTitle());
        RightDescribe->SetText(mail->ShownContext());
        rect->GetWidget()->SetHeight(mail->HaveReward() ? kTextHeightOverRewards : kTextHeight);
        rect->SetVerticalPosition(1);

        rewardPool->RemoveAll();
        for (const RewardLine& line : mail->_Reward) rewardPool->Spawn<RewardView>()->Show(line);
        const bool canClaim = mail->State == E_MailState::Reward;
        // After the claim the button stays visible but cannot be pressed, and carries the other
        // text.
        Get_Btn->entity->SetActive(mail->HaveReward());
        Get_Btn->SetInteractable(canClaim);
        get_text->SetText(Tr(canClaim ? "everyday2" : "mp47"));
    }

    void GetMail() {
        // The result is not needed: Rebuild selects the same mail again by ID and draws whatever
        // state it has now.
        MailManager::Instance().GetMailReward(current);
        Rebuild();
    }

    void Delete(Ref<Mail> mail) {
        MailManager::Instance().DeleteMail(mail);
        Rebuild();
    }

    Weak<Entity> rowTemplate, mailContant, rewardTemplate, rewardContant, NullMail, MailDescribe;
    Weak<UIBtnBase> Get_Btn;
    Weak<Label> get_text, Mailname, RightDescribe;
    Weak<ScrollView> list, rect;
    Ref<TemplatePool> mailPool, rewardPool;
    List<Weak<MailItem>> items;
    Ref<Mail> current;
};
REGISTER_CLASS(MailUI);

}  // namespace game
