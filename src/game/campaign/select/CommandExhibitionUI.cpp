#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/govern/GovernInfo.h"
#include "game/campaign/select/BattleLink.h"
#include "game/campaign/select/BlackListBossShow.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/AudioName.h"
#include "game/sdk/GA.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

namespace {

enum class PlayAnimType { Enter, Complete };
enum class BossItemState { Locked, Current, Complete };

const Color kSilhouette{0, 0, 0, 1};
const Color kBeaten{0.35f, 0.35f, 0.35f, 1};
constexpr float kPortraitSeconds = 2;
constexpr int kFirstWanted = 200101;

}  // namespace

/// A boss's card in the exhibition.
class BossItem : public Component {
public:
    Weak<RawImage> BossImage;
    /// Stands in for a boss without a model.
    Weak<Entity> Unknown;
    Weak<Entity> SelectedObj, AccomplishObj;
    Weak<Image> StateImage, Line;
    Weak<Label> NameText;
    Color currentColor, otherColor;

    void Describe(Fields& fields) override {
        FIELDS(BossImage, Unknown, SelectedObj, AccomplishObj, StateImage, Line, NameText, currentColor, otherColor);
    }

    void Show(const std::string& name, BossItemState state, const Ref<RenderTexture>& portrait) {
        tweener.Kill();
        NameText->SetText(ToUpper(name));
        BossImage->texture = portrait;
        BossImage->color = state == BossItemState::Complete ? kBeaten : kSilhouette;
        StateImage->color = state == BossItemState::Current ? currentColor : otherColor;
        Line->SetFillAmount(0);
        SetShown(BossImage, !!portrait);
        SetShown(Unknown, !portrait);
        SetShown(AccomplishObj, state == BossItemState::Complete);
        SetShown(SelectedObj, false);
    }

    void FadePortrait(Color to) { tweener = BossImage->TweenColor(to, kPortraitSeconds).SetUnscaled(); }

    void PlayRedChaAnim() {
        AudioController::Instance().PlayOneShot(AudioName::Boss_die_Cross);
        SetShown(AccomplishObj, true);
        AccomplishObj->SetLocalScale(Vec3(3));
        AccomplishObj->TweenScale(1.f, 0.25f).SetUnscaled();
    }

private:
    Tween tweener;
};
REGISTER_CLASS(BossItem);

/// Presents a chapter's bosses before a fight with one of them (0), or crosses one out after it (1). It takes that
/// number and the mission.
class CommandExhibitionUI : public UIViewBase {
public:
    List<Weak<BossItem>> BossItems;
    Weak<BossItem> GovernItem;
    Weak<UIBtnBase> EnterGameButton;
    Weak<Label> EnterText;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(BossItems, GovernItem, EnterGameButton, EnterText);
    }

    void OnChildStart() override {
        Events::Event_CompleteBlackBossShow.Register({this, &CommandExhibitionUI::OnCompleteBlackBossShow});
        EnterGameButton->AddListener({this, &CommandExhibitionUI::EnterGame});
    }

    void Refresh(const Args& args) override {
        currentPlayAnimType = static_cast<PlayAnimType>(args.IsEmpty() ? 0 : args[0].Or<int>(0));
        mission = args.HasIndex(1) ? args[1].As<Ref<Mission>>() : Campaign().CurrentMission();
        SetShown(EnterGameButton, false);
        EnterText->SetText(Tr(currentPlayAnimType == PlayAnimType::Enter ? "mp10" : "Equip035"));
        SetShown(Stage(), true);
        Stage()->ShowBoss(*mission->chapter);
        ShowCards(*mission->chapter);
    }

    void OnPhysicalBack() override {
        if (EnterGameButton->entity->IsActiveSelf()) EnterGame();
    }

    void OnCloseComplete() override {
        UIViewBase::OnCloseComplete();
        Stage()->ClearBoss();
    }

private:
    static Weak<BlackListBossShow> Stage() { return UIController::commpont()->blackListBossShow; }

    BossItemState StateOf(const Ref<Mission>& boss) const {
        if (boss->IsComplete()) return BossItemState::Complete;
        return boss == mission ? BossItemState::Current : BossItemState::Locked;
    }

    void ShowCards(const Chapter& chapter) {
        const auto show = [this](BossItem& card, const Ref<Mission>& boss, int slot, const std::string& fallback) {
            card.Show(boss->LevelData() ? Tr(boss->LevelData()->title) : fallback, StateOf(boss),
                      Stage()->PortraitOf(slot));
        };
        const List<Ref<Mission>> wanted = chapter.GetMode(ModeType::BlackList)->missionList;
        for (int slot = 0; slot < BossItems.Count(); ++slot) {
            SetShown(BossItems[slot], wanted.HasIndex(slot));
            if (wanted.HasIndex(slot)) show(*BossItems[slot], wanted[slot], slot, "");
        }
        show(*GovernItem, chapter.GetMode(ModeType::BossGovern)->missionList.First(), BlackListBossShow::kGovernorSlot,
             Tr(chapter.governInfo->bossName));
    }

    void OnCompleteBlackBossShow() {
        const bool isGovernor = mission->modeType != ModeType::BlackList;
        const Ref<BossItem> card = isGovernor ? GovernItem : BossItems[mission->index - 1];
        const TweenSequence show(this);
        const float end = currentPlayAnimType == PlayAnimType::Enter ? PlanReveal(show, card, isGovernor)
                                                                     : PlanCrossingOut(show, card);
        show.InsertCallback(end, {this, [this] { SetShown(EnterGameButton, true); }}).SetUnscaled();
        UIController::Instance().CloseLoading(0);
    }

    // These two add their steps to the sequence, and return when it ends.

    float PlanReveal(const TweenSequence& show, const Ref<BossItem>& card, bool isGovernor) {
        constexpr float kLineStart = 0.5f;
        constexpr float kLineSeconds = 0.5f;
        const float reveal = isGovernor ? 2 : kLineStart + kLineSeconds;
        show.Insert(kLineStart, card->Line->TweenFillAmount(1, kLineSeconds));
        show.InsertCallback(reveal, {this, [this, card] {
                                         SetShown(card->SelectedObj, true);
                                         if (!mission->IsComplete()) card->FadePortrait(kUntinted);
                                     }});
        return isGovernor ? 3.5f : reveal + 3;
    }

    float PlanCrossingOut(const TweenSequence& show, const Ref<BossItem>& card) {
        card->Line->SetFillAmount(1);
        card->BossImage->color = kUntinted;
        SetShown(card->SelectedObj, true);
        SetShown(card->AccomplishObj, false);
        show.InsertCallback(0.5f, {this, [card] { card->FadePortrait(kBeaten); }});
        show.InsertCallback(1, {this, [card] { card->PlayRedChaAnim(); }});
        return 2.5f;
    }

    void EnterGame() {
        if (mission->missionID == kFirstWanted) GA::TryGuideGA("tutorial_step_4_8");
        if (currentPlayAnimType == PlayAnimType::Complete) return UIController::Instance().Back();
        BattleLink::EnterBattle();
    }

    PlayAnimType currentPlayAnimType = PlayAnimType::Enter;
    Ref<Mission> mission;
};
REGISTER_CLASS(CommandExhibitionUI);

}  // namespace game
