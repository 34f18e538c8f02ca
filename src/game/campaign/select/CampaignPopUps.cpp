#include "engine/ui/controls/ScrollView.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/select/StarLines.h"
#include "game/core/util/Entities.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/ui/framework/CompleteMissionTipController.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// Lists the current mission's star objectives, and lights those that are earned.
class StarChallengeWindowUI : public UIViewBase {
public:
    Weak<Entity> StarInfoContent;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(StarInfoContent);
    }
    void Refresh(const Args&) override { StarLines::Show(StarInfoContent, Campaign().CurrentMission(), true); }
    void OnPhysicalBack() override { CloseSelf(); }
};
REGISTER_CLASS(StarChallengeWindowUI);

/// Announces the chapter that it is given as newly open.
class UnlockChapterWindowUI : public UIViewBase {
public:
    Weak<Label> ChapterNameText;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(ChapterNameText);
    }
    void Refresh(const Args& args) override {
        ChapterNameText->SetText(Tr(args[0].As<Ref<Chapter>>()->chapterName));
        LocalFileMgr::SetInt("UNLOCK_CHAPTER", -1);
    }
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override { CompleteMissionTipController::Instance().ShowTip(); }
};
REGISTER_CLASS(UnlockChapterWindowUI);

/// Explains governing.
class GovernWindowUI : public UIViewBase {
public:
    void OnPhysicalBack() override { CloseSelf(); }
};
REGISTER_CLASS(GovernWindowUI);

/// Announces the governor of the chapter that it is given.
class ChangeGovernorWindowUI : public UIViewBase {
public:
    Weak<Label> contentText;
    Weak<Image> governorIconImage;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(contentText, governorIconImage);
    }
    void Refresh(const Args& args) override {
        const auto chapter = args[0].As<Ref<Chapter>>();
        contentText->SetText(
            Tr("govern_changed", Tr(chapter->governInfo->GetGovernorName()), Tr(chapter->chapterName)));
        Util::LoadSprite(governorIconImage, "UI/Govern/" + chapter->governInfo->GetGovernorIcon());
    }
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override { CompleteMissionTipController::Instance().ShowTip(); }
};
REGISTER_CLASS(ChangeGovernorWindowUI);

/// Tells who governs the current chapter, and what the player can do about it.
class GovernInfoPop : public UIViewBase {
public:
    Weak<Image> avator, lightImage;
    Weak<Label> governName, info, titleName, down1Text, down2Text;
    Weak<Entity> leftImage, downImage, topArrowImage, bottomArrowImage;
    Weak<ScrollView> scrollRect;
    Color bossLightColor, governLightColor, revoltLightColor;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(avator, lightImage, governName, info, titleName, down1Text, down2Text, leftImage, downImage);
        FIELDS(topArrowImage, bottomArrowImage, scrollRect, bossLightColor, governLightColor, revoltLightColor);
    }
    void OnChildStart() override {
        scrollRect->onValueChanged += {this, [this](Vec2 at) { OnValueChange(at.y); }};
    }
    void OnPhysicalBack() override { CloseSelf(); }

    void Refresh(const Args&) override {
        const Ref<Chapter> chapter = CurrentChapter();
        if (!chapter->made || !chapter->governInfo) return;
        SetGovernWinInfo(*chapter, *chapter->governInfo);
        Util::SetForceRebuildLayoutImmediate(scrollRect->content);
        scrollRect->SetVerticalPosition(1);
        OnValueChange(1);
    }

private:
    void SetGovernWinInfo(const Chapter& chapter, const GovernInfo& govern) {
        const std::string place = Tr(chapter.chapterName);
        const std::string ruler = Tr(govern.GetGovernorName());
        const bool byBoss = govern.governType == GovernType::Boss;
        const bool revolt = !byBoss && (govern.playerGovernState == PlayerGovernState::PreRebellion ||
                                        govern.playerGovernState == PlayerGovernState::Rebellion);
        Util::LoadSprite(avator, "UI/Govern/" + govern.GetGovernorIcon());
        titleName->SetText(place);
        governName->SetText(ruler);
        info->SetText(Tr(chapter.ChapDescription, place));
        lightImage->color = byBoss ? bossLightColor : revolt ? revoltLightColor : governLightColor;
        SetShown(leftImage, !revolt);
        SetShown(downImage, byBoss || revolt);
        down1Text->SetText(byBoss ? Tr("DominatorDetail004", place, ruler) : Tr("DominatorDetail003", place));
        down2Text->SetText(byBoss ? Tr("DominatorDetail007", ruler)
                                  : Tr(revolt ? "DominatorDetail006" : "DominatorDetail005", place));
    }

    void OnValueChange(float fromBottom) {
        const bool scrolls = scrollRect->content->Height() >= scrollRect->Viewport()->Height();
        SetShown(bottomArrowImage, scrolls && fromBottom > 0.1f);
        SetShown(topArrowImage, scrolls && fromBottom < 0.9f);
    }
};
REGISTER_CLASS(GovernInfoPop);

}  // namespace game
