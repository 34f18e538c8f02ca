#include "engine/ui/Canvas.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/story/FileController.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/shop/RewardTipController.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// Shows the `FileInfo` that it is given, for reading.
class FileSubpageWindowUI : public UIViewBase {
public:
    Weak<Image> fileImage;
    Weak<Label> titleText, describeText;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(fileImage, titleText, describeText);
    }
    void Refresh(const Args& args) override {
        const Ref<FileData> file = args[0].As<Ref<FileInfo>>()->data;
        const bool illustrated = !file->pic.empty() && file->pic != "0";
        titleText->SetText(Tr(file->name));
        describeText->SetText(Tr(file->info));
        SetShown(fileImage, illustrated);
        if (illustrated) Util::LoadSprite(fileImage, "UI/File/" + file->pic);
    }
    void OnPhysicalBack() override { CloseSelf(); }
};
REGISTER_CLASS(FileSubpageWindowUI);

/// A file on the page: locked, waiting to be read, or read.
class FileItem : public Component {
public:
    Weak<UIBtnBase> fileItemButton;
    Weak<Label> nameText, starsText, rewardText;
    Weak<Entity> unRead, readed, locked, RewardContent;
    Weak<Image> rewardImage;
    Ref<Sprite> diamondSprite, goldSprite;
    Color yellow{1, 161 / 255.f, 1 / 255.f, 1};
    Color gray{189 / 255.f, 189 / 255.f, 191 / 255.f, 1};

    void Describe(Fields& fields) override {
        FIELDS(fileItemButton, nameText, starsText, rewardText, unRead, readed, locked, RewardContent);
        FIELDS(rewardImage, diamondSprite, goldSprite);
    }

    void Refresh(const Ref<FileInfo>& file, int stars) {
        m_fileInfo = file;
        const bool open = file->unLocked();
        const bool read = open && file->collected();
        SetShown(locked, !open);
        SetShown(unRead, open && !read);
        SetShown(readed, read);
        SetShown(nameText, open);
        SetShown(RewardContent, !read);
        nameText->SetText(Tr(file->data->name));
        nameText->color = read ? gray : yellow;
        starsText->SetText(Format("{0}/{1}", stars, file->data->unLock));
        rewardImage->SetSprite(file->data->awardType == PurchaseType::Diamond ? diamondSprite : goldSprite);
        rewardText->SetText(Util::SpiteDot(static_cast<int>(file->data->awardNum)));
    }

private:
    void OnCreate() override { fileItemButton->AddListener({this, &FileItem::OnClickFileItemButton}); }

    void OnClickFileItemButton() {
        if (!m_fileInfo->unLocked()) return ShowFlyTip(Tr("File01"));
        if (m_fileInfo->collected()) return OpenFileReadUI();
        Events::Event_PopFileOnRewardEnd.Register({this, &FileItem::OpenFileReadUI});
        FileController::Instance().CollectFileReward(m_fileInfo);
    }

    void OpenFileReadUI() {
        Events::Event_PopFileOnRewardEnd.Unregister({this, &FileItem::OpenFileReadUI});
        UIController::Instance().PopupWin(FileSubpageWindowUIArgs{m_fileInfo});
    }

    Ref<FileInfo> m_fileInfo;
};
REGISTER_CLASS(FileItem);

/// The files of one chapter at a time, under a row of chapter tabs.
class FileUI : public UIViewBase {
public:
    /// These hold the tabs and the items, each after the pattern of their first child.
    Weak<Entity> OutContent, FileItemContent;
    Weak<Entity> blackMaskObj;
    Weak<Label> OwnStarCountText;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(OutContent, FileItemContent, blackMaskObj, OwnStarCountText);
    }

    void OnChildStart() override {
        FileController::Instance().onCollectFileReward += {this, &FileUI::OnCollectFileReward};
        ShowChildren(OutContent, Lists().Count());
        for (int i = 0; i < Lists().Count(); ++i) {
            OutContent->Children()[i]->Get<UIBtnBase>()->AddListener(this, &FileUI::OnClickSelectChapter, i);
        }
    }

    void Refresh(const Args&) override {
        OpenTopBar(true);
        OnClickSelectChapter(std::min(Campaign().GetNearestChapter()->index, Lists().Count()) - 1);
    }

    void OnPhysicalBack() override { UIController::Instance().Back(); }

    void OnCloseStart() override {
        UIViewBase::OnCloseStart();
        CloseTopBar();
    }

private:
    static constexpr int unUnlockIndex = 3;

    static const List<FileController::Files>& Lists() { return FileController::Instance().fileDataArray; }

    void OnClickSelectChapter(int index) {
        currentSelectChapter = index;
        SetShown(blackMaskObj, index > unUnlockIndex);
        RefreshCurrentChapterFile();
        PlayFilesAnimation();
    }

    void RefreshCurrentChapterFile() {
        for (int i = 0; i < Lists().Count(); ++i) {
            const Ref<Entity> tab = OutContent->Children()[i];
            tab->Find("Selected")->SetActive(i == currentSelectChapter);
            tab->Find("RedPoint")->SetActive(FileController::Instance().CheckChapterFileListUnGet(i));
            for (const Ref<Label>& name : tab->GetAllInChildren<Label>(Hidden::Include))
                name->SetText(Tr("Equip020", i + 1));
        }
        const FileController::Files& files = Lists()[currentSelectChapter];
        const Ref<Chapter> chapter = Campaign().GetChapterByArrayIndex(currentSelectChapter);
        const int stars = chapter->GetCollectStarsCount();
        ShowChildren(FileItemContent, files.Count());
        for (int i = 0; i < files.Count(); ++i)
            FileItemContent->Children()[i]->Get<FileItem>()->Refresh(files[i], stars);
        OwnStarCountText->SetText(Format("{0}/{1}", stars, chapter->GetTotalStarsCount()));
    }

    void PlayFilesAnimation() {
        constexpr float kRise = 100, kSeconds = 0.2f, kStagger = 0.07f;
        entrance.Kill();
        entrance = TweenSequence(this);
        float start = 0;
        for (const Ref<FileItem>& item : FileItemContent->GetAllInChildren<FileItem>()) {
            const Ref<Widget> card = item->entity->Find("Content").As<Widget>();
            const Ref<CanvasGroup> fade = card->Get<CanvasGroup>();
            card->SetAnchoredY(-kRise);
            fade->alpha = 0;
            entrance.Insert(start, card->TweenAnchoredY(0, kSeconds))
                .Insert(start, Tween::Field(fade, fade->alpha, 1.f, kSeconds));
            start += kStagger;
        }
    }

    void OnCollectFileReward(const Ref<FileInfo>& file) {
        using Reward = RewardTipController::RewardType;
        RefreshCurrentChapterFile();
        const bool diamonds = file->data->awardType == PurchaseType::Diamond;
        RewardTipController::AddReward(
            {.type = diamonds ? Reward::Diamond : Reward::Coin, .count = file->data->awardNum});
        RewardTipController::ShowRewardTip();
    }

    int currentSelectChapter = 0;
    TweenSequence entrance;
};
REGISTER_CLASS(FileUI);

}  // namespace game
