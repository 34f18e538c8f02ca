/*
 * Covers the campaign windows for star objectives, a newly opened chapter, a change of governor
 * and the state of a chapter's rule. Those with content fill their widgets in `Refresh`, and the
 * physical back button closes them. The two announcements take their chapter from the first
 * argument and hand over to the mission tip once they have closed. The rule window instead reads
 * the current chapter, sorts it into boss, held or in revolt, and paints itself with the colour
 * set for that case. Its scroll arrows are then worked out from the rebuilt layout.
 */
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
    // The arguments are ignored: the mission is looked up at each refresh, so the window follows
    // whichever mission is current then.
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
        // The first argument has to hold a chapter, as it is read without a check. Its name is a
        // text key, hence the translation.
        ChapterNameText->SetText(Tr(args[0].As<Ref<Chapter>>()->chapterName));
        // Written while the window fills rather than when it closes, so the stored value is
        // already -1 while the announcement is on screen.
        LocalFileMgr::SetInt("UNLOCK_CHAPTER", -1);
    }
    void OnPhysicalBack() override { CloseSelf(); }
    // Waits until closing has finished, so that the tip follows the announcement instead of
    // sharing the screen with it.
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
        // The chapter passed in must have its `governInfo`, since both the sentence and the
        // portrait are built from it.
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
    Weak<Image> bg1Image, bg2Image, leftImage, downImage, avator, infoBgImage, lightImage;
    Weak<Label> governName, info, titleName, down1Text, down2Text;
    Weak<Entity> topArrowImage, bottomArrowImage;
    Weak<ScrollView> scrollRect;
    Color bossBg1Color, bossBg2Color, bossInfoBgColor, bossLightColor, bossleftImageColor, bossDownImageColor,
        bossDown1Color;
    // A held chapter needs no colour for `downImage`, which is hidden then. `governDown1Color` is
    // also used in a revolt, through `SetPlayerBackground`.
    Color governLeftImageColor, governInfoBgColor, governLightColor, governDown1Color;
    // There is no colour here for `leftImage`, because a revolt hides it.
    Color revoltDownImageColor, revoltLightColor, revoltInfoBgColor;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(bg1Image, bg2Image, leftImage, downImage, avator, infoBgImage, lightImage);
        FIELDS(governName, info, titleName, down1Text, down2Text, topArrowImage, bottomArrowImage, scrollRect);
        FIELDS(bossBg1Color, bossBg2Color, bossInfoBgColor, bossLightColor, bossleftImageColor, bossDownImageColor,
               bossDown1Color);
        FIELDS(governLeftImageColor, governInfoBgColor, governLightColor, governDown1Color);
        FIELDS(revoltDownImageColor, revoltLightColor, revoltInfoBgColor);
    }
    void OnChildStart() override {
        // Only the vertical part of the position matters to the arrows.
        scrollRect->onValueChanged += {this, [this](Vec2 at) { OnValueChange(at.y); }};
    }
    void OnPhysicalBack() override { CloseSelf(); }

    void Refresh(const Args&) override {
        const Ref<Chapter> chapter = CurrentChapter();
        // For a chapter that isn't made or has no governing data, the widgets and the scroll
        // position stay as they were.
        if (!chapter->made || !chapter->governInfo) return;
        SetGovernWinInfo(*chapter, *chapter->governInfo);
        // The texts have just changed, so the content's height is out of date until the layout is
        // rebuilt. `OnValueChange` compares that height with the viewport's and would otherwise
        // judge by the old one.
        Util::SetForceRebuildLayoutImmediate(scrollRect->content);
        scrollRect->SetVerticalPosition(1);
        // Sets the arrows for the starting position directly instead of relying on a scroll event.
        // At 1, content that scrolls gets the bottom arrow and not the top one.
        OnValueChange(1);
    }

private:
    void SetGovernWinInfo(const Chapter& chapter, const GovernInfo& govern) {
        const std::string place = Tr(chapter.chapterName);
        const std::string ruler = Tr(govern.GetGovernorName());
        const bool byBoss = govern.governType == GovernType::Boss;
        // A boss's rule takes precedence over the player's state, so at most one of the three
        // flags is true. A player state in neither list gets the names, portrait and description,
        // but no new colours or lower texts.
        const bool revolt = !byBoss && (govern.playerGovernState == PlayerGovernState::PreRebellion ||
                                        govern.playerGovernState == PlayerGovernState::Rebellion);
        const bool holds = !byBoss && (govern.playerGovernState == PlayerGovernState::Govern ||
                                       govern.playerGovernState == PlayerGovernState::Wait);
        Util::LoadSprite(avator, "UI/Govern/" + govern.GetGovernorIcon());
        titleName->SetText(place);
        governName->SetText(ruler);
        info->SetText(Tr(chapter.ChapDescription, place));
        // A boss's chapter shows both images, a held one only the left image, and one in revolt
        // only the lower image.
        SetShown(leftImage, !revolt);
        SetShown(downImage, byBoss || revolt);
        if (byBoss) {
            SetBossInfo(place, ruler);
        } else if (holds) {
            SetPlayerInfo(place);
        } else if (revolt) {
            SetRevoltInfo(place);
        }
    }

    void SetBossInfo(const std::string& place, const std::string& ruler) {
        bg1Image->color = bossBg1Color;
        bg2Image->color = bossBg2Color;
        leftImage->color = bossleftImageColor;
        infoBgImage->color = bossInfoBgColor;
        downImage->color = bossDownImageColor;
        lightImage->color = bossLightColor;
        down1Text->color = bossDown1Color;
        down1Text->SetText(Tr("DominatorDetail004", place, ruler));
        down2Text->SetText(Tr("DominatorDetail007", ruler));
    }

    /// A player's chapter takes the plain backgrounds, whether it is held or rising up.
    void SetPlayerBackground() {
        bg1Image->color = Color::kWhite;
        bg2Image->color = Color::kWhite.WithAlpha(0.3f);
        down1Text->color = governDown1Color;
    }

    void SetPlayerInfo(const std::string& place) {
        SetPlayerBackground();
        leftImage->color = governLeftImageColor;
        infoBgImage->color = governInfoBgColor;
        lightImage->color = governLightColor;
        down1Text->SetText(Tr("DominatorDetail003", place));
        down2Text->SetText(Tr("DominatorDetail005", place));
    }

    // Shares its first text with `SetPlayerInfo`; the second text, the colours and the choice of
    // images tell the two cases apart.
    void SetRevoltInfo(const std::string& place) {
        SetPlayerBackground();
        infoBgImage->color = revoltInfoBgColor;
        downImage->color = revoltDownImageColor;
        lightImage->color = revoltLightColor;
        down1Text->SetText(Tr("DominatorDetail003", place));
        down2Text->SetText(Tr("DominatorDetail006", place));
    }

    // `fromBottom` is 0 at the bottom and 1 at the top. At 0.5 both arrows show, at 0.95 only the
    // bottom one, and at 0.05 only the top one. Content lower than the viewport shows neither.
    void OnValueChange(float fromBottom) {
        const bool scrolls = scrollRect->content->Height() >= scrollRect->Viewport()->Height();
        SetShown(bottomArrowImage, scrolls && fromBottom > 0.1f);
        SetShown(topArrowImage, scrolls && fromBottom < 0.9f);
    }
};
REGISTER_CLASS(GovernInfoPop);

}  // namespace game
