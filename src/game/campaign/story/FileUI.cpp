/*
 * Draws the page of collectible files, its items and the window that shows one file's text. A
 * tab's click or the end of a drag goes to FileController::SelectChapter, whose chain comes back
 * to redraw the items and play their entrance. Opening a new file collects it first: the
 * controller pays and saves, its chains refresh the page and raise the reward tip, and the reading
 * window waits for Event_PopFileOnRewardEnd. The page draws the controller's current chapter, so
 * that must be set before a redraw.
 */
#include "engine/ui/Canvas.h"
#include "game/campaign/select/ChapterItem.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/story/FileController.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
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
        // An empty name and "0" both mean that the file has no picture; the image is then hidden
        // and nothing is loaded.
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

    // The caller passes the chapter's stars, so that a page counts them once for its items. The
    // reward stays in view while the file is locked and goes only when it has been read. With 4
    // stars against a need of 6, the item shows 4/6 and the lock.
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
        // Registered before the collection, because that call raises the reward tip before it
        // returns; the file opens when the event comes.
        Events::Event_PopFileOnRewardEnd.Register({this, &FileItem::OpenFileReadUI});
        FileController::Instance().CollectFileReward(m_fileInfo);
    }

    void OpenFileReadUI() {
        // Taken off the event first, so that the end of a later reward does not open this file
        // again.
        Events::Event_PopFileOnRewardEnd.Unregister({this, &FileItem::OpenFileReadUI});
        UIController::Instance().PopupWin(FileSubpageWindowUIArgs{m_fileInfo});
    }

    Ref<FileInfo> m_fileInfo;
};
REGISTER_CLASS(FileItem);

/// The files of one chapter at a time, under a strip of chapter tabs that comes to rest with the chosen tab in its
/// middle.
class FileUI : public UIViewBase {
public:
    Weak<Entity> blackMaskObj;
    Weak<ScrollRectEx> ScrollRect;
    /// The strip's content, padded so that any tab can stand in the middle of the view.
    Weak<Widget> OutContent;
    /// The room that one tab takes on the strip.
    float ItemWidth = 300;
    /// Holds the items, each after the pattern of its first child.
    Weak<Entity> FileItemContent;
    /// The pattern of a chapter's tab.
    Weak<Entity> ChapterSelectObj;
    Weak<Label> OwnStarCountText;
    Ease MoveEase = Ease::OutQuad;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(blackMaskObj, ScrollRect, OutContent, ItemWidth, FileItemContent, ChapterSelectObj, OwnStarCountText);
        FIELDS(MoveEase);
    }

    void OnChildStart() override {
        ScrollRect->OnEndDragCallBack += {this, &FileUI::OnEndDragCallBack};
        FileController& files = FileController::Instance();
        files.onSelectChapter += {this, &FileUI::OnSelectChapter};
        files.onSwitchFileState += {this, &FileUI::OnSwitchFileState};
        files.onCollectFileReward += {this, &FileUI::OnCollectFileReward};
        LanguageController::Instance().onLanguageChanged += {this, &FileUI::ChangeText};
        ChapterSelectObj->SetActive(false);
        for (int i = 0; i < Lists().Count(); ++i) {
            const Ref<Entity> tab = Instantiate(ChapterSelectObj.Lock(), OutContent.Lock());
            tab->SetName(fmt::format("Chapter{}", i + 1));
            tab->SetActive(true);
            // The tab's corners are clear, and belong to its neighbours.
            if (const Ref<Image> face = tab->Get<Image>()) face->alphaHitThreshold = kTouchAlpha;
            // Each tab carries its list index, counted from 0, and its dot goes to the same place
            // in Reds, which lets CheckRed use one index for both.
            tab->Get<UIBtnBase>()->AddListener(this, &FileUI::OnClickSelectChapter, i);
            chapterButtons.Add(tab);
            Reds.Add(tab->Find("RedPoint"));
        }
        // The chain speaks only of later changes, so the tabs need their first names here.
        ChangeText(LanguageController::Instance().currentLanguage);
    }

    void Refresh(const Args&) override {
        // Taking the listener off first leaves a single one when the page is refreshed again
        // without having been closed.
        Events::Event_RefreshFileUI.Unregister({this, &FileUI::CheckRed});
        Events::Event_RefreshFileUI.Register({this, &FileUI::CheckRed});
        // With no lists there is no current chapter to draw, and the lookup below would go out of
        // range.
        if (Lists().IsEmpty()) return;
        SwitchSelectChapter(FileController::Instance().currentSelectChapter);
        OpenTopBar(true);
        CheckRed();
        // The chapter's index counts from 1 and may lie past the last list: with 13 lists, chapter
        // 15 gives min(15, 13) - 1 = 12, the last tab.
        OnClickSelectChapter(std::min(Campaign().GetNearestChapter()->index, Lists().Count()) - 1);
    }

    void OnPhysicalBack() override { UIController::Instance().Back(); }

    void OnCloseStart() override {
        UIViewBase::OnCloseStart();
        Events::Event_RefreshFileUI.Unregister({this, &FileUI::CheckRed});
        CloseTopBar();
    }

    void SwitchSelectChapter(int chapterIndex) {
        for (int i = 0; i < chapterButtons.Count(); ++i)
            SwitchButtonSelectedState(chapterButtons[i].Lock(), i == chapterIndex);
        RefreshCurrentChapterFile();
        PlayFilesAnimation();
    }

    // The list must hold at least one file, for the first leads to the chapter. The children are
    // made ready before the loop, which takes one for each file.
    void RefreshCurrentChapterFile() {
        const FileController::Files& files = FileController::Instance().GetCurrentChapterFileList();
        const Ref<Chapter> chapter = files.First()->chapter();
        const int stars = chapter->GetCollectStarsCount();
        ShowChildren(FileItemContent, files.Count());
        for (int i = 0; i < files.Count(); ++i)
            FileItemContent->Children()[i]->Get<FileItem>()->Refresh(files[i], stars);
        RefreshOwnStarCountText(stars, chapter->GetTotalStarsCount());
    }

    void RefreshOwnStarCountText(int current, int total) {
        OwnStarCountText->SetText(Format("{0}/{1}", current, total));
    }

    void CheckRed() {
        for (int i = 0; i < Reds.Count(); ++i)
            SetShown(Reds[i], FileController::Instance().CheckChapterFileListUnGet(i));
    }

    void OnClickSelectChapter(int index) {
        SetShown(blackMaskObj, index > unUnlockIndex);
        // Redraws the page through onSelectChapter before it returns; the strip slides afterwards.
        FileController::Instance().SelectChapter(index);
        MoveTo(index);
    }

    /// Slides the strip until that tab stands in the middle.
    Tween MoveTo(int index) {
        // A slide still under way is stopped, or two would pull the strip at once. At a width of
        // 300, tab 2 rests at -600.
        slide.Kill();
        slide = OutContent->TweenAnchoredX(-ItemWidth * static_cast<float>(index), kSlideSeconds)
                    .SetEase(MoveEase)
                    .SetUnscaled();
        return slide;
    }

    /// The tab nearest the middle of the view.
    int GetCurrentIndex() const {
        // Half a tab is added so that cutting off the fraction rounds to the nearest: at -400 it
        // is 550 / 300, tab 1, and at -460 it is 610 / 300, tab 2.
        const auto index = static_cast<int>((ItemWidth * 0.5f - OutContent->AnchoredPosition().x) / ItemWidth);
        // Pulled past either end, the strip still names a chapter that has files.
        return std::clamp(index, 0, std::min(kLastChapterIndex, Lists().Count() - 1));
    }

    void OnEndDragCallBack() {
        // Stops the scroll's own glide, which would work against the slide. The chapter changes
        // only once the slide is complete.
        ScrollRect->StopMovement();
        const int index = GetCurrentIndex();
        MoveTo(index).OnComplete({this, [this, index] { OnClickSelectChapter(index); }});
    }

    void ChangeText(LanguageEnum) {
        for (int i = 0; i < chapterButtons.Count(); ++i) {
            // Hidden labels are included, since the part that marks the chosen tab is switched off
            // on the others.
            for (const Ref<Label>& name : chapterButtons[i]->GetAllInChildren<Label>(Hidden::Include))
                name->SetText(Tr("Equip020", i + 1));
        }
    }

    static void SwitchButtonSelectedState(const Ref<Entity>& button, bool selected) {
        button->Find("Selected")->SetActive(selected);
    }

    void PlayFilesAnimation() {
        constexpr float kRise = 100, kSeconds = 0.2f, kStagger = 0.07f;
        // A quick change of chapter may come in mid-play, and the old sequence would go on moving
        // the same cards.
        tweens.Kill();
        tweens = TweenSequence(this);
        float start = 0;
        for (const Ref<FileItem>& item : FileItemContent->GetAllInChildren<FileItem>()) {
            const Ref<Widget> card = item->entity->Find("Content").As<Widget>();
            const Ref<CanvasGroup> fade = card->Get<CanvasGroup>();
            // Each card is lowered and made clear at once, so that none shows before its turn. The
            // third starts at 0.14 s and ends at 0.34 s.
            card->SetAnchoredY(-kRise);
            fade->alpha = 0;
            tweens.Insert(start, card->TweenAnchoredY(0, kSeconds))
                .Insert(start, Tween::Field(fade, fade->alpha, 1.f, kSeconds));
            start += kStagger;
        }
    }

    void OnSelectChapter(int index) { SwitchSelectChapter(index); }
    // Redraws without the entrance, as the chapter is the same; the dots follow by
    // Event_RefreshFileUI.
    void OnSwitchFileState() { RefreshCurrentChapterFile(); }

    void OnCollectFileReward(const Ref<FileInfo>& file) {
        using Reward = RewardTipController::RewardType;
        // The payment is already made; this only shows it. Whatever is not diamonds appears as
        // coins.
        const bool diamonds = file->data->awardType == PurchaseType::Diamond;
        RewardTipController::AddReward(
            {.type = diamonds ? Reward::Diamond : Reward::Coin, .count = file->data->awardNum});
        RewardTipController::ShowRewardTip();
    }

private:
    /// From the fifth chapter on, the page lies under a cover.
    static constexpr int unUnlockIndex = 3;
    /// The thirteenth chapter is the last that has files.
    static constexpr int kLastChapterIndex = 12;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kTouchAlpha = 0.5f;

    static const List<FileController::Files>& Lists() { return FileController::Instance().fileDataArray; }

    List<Weak<Entity>> chapterButtons;
    List<Weak<Entity>> Reds;
    TweenSequence tweens;
    Tween slide;
};
REGISTER_CLASS(FileUI);

}  // namespace game
