/*
 * Plays the boss exhibition, a board of cards joined by paths, which leads up to the next boss or
 * crosses out a beaten one. `Refresh` reads the arguments, fills the cards, fits the paths and
 * switches on the portrait stage. The animations wait for `Event_CompleteBlackBossShow`, which
 * puts the portraits on the cards and starts the sequence for the kind of boss and the purpose of
 * the visit. The cards keep their own look and tweens, while the window owns the paths, the scroll
 * and the button that leads on. Closing stops the window's sequences and switches the stage off.
 */
#include "game/campaign/select/CommandExhibitionUI.h"

#include "engine/animation/AnimationRig.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/layout/Layout.h"
#include "game/battle/BattleController.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/Mission.h"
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

// The values are those of the window's first argument, which `ReadArgs` casts straight to this
// type, so the two must stay in step.
enum class PlayAnimType { Enter = CommandExhibitionUIArgs::kEnter, Complete = CommandExhibitionUIArgs::kComplete };
// `Locked` also covers a boss that is merely not the one up next.
enum class BossItemState { Locked, Current, Complete };

/// The shader property that blacks a portrait out (1 a silhouette, 0 revealed) or greys it (1 grey, 0 in colour).
constexpr char kRange[] = "_Range";
constexpr float kPortraitSeconds = 2;
constexpr float kLineWidth = 7;
// The mission whose passage through `EnterGame` is reported to the analytics.
constexpr int kFirstWanted = 200101;

constexpr Color kLockedBorder = Color::FromBytes(186, 165, 235);
constexpr Color kCompleteBorder = Color::FromBytes(101, 97, 9);
constexpr Color kDarkState = Color::FromBytes(14, 14, 14);
constexpr Color kDarkDecoration = Color::FromBytes(39, 39, 39);

/// The colours of the card of the boss that is up next.
struct CurrentColors {
    Color state, decoration;
};
constexpr CurrentColors kWantedColors{Color::FromBytes(255, 161, 0), Color::FromBytes(232, 130, 4)};
constexpr CurrentColors kGovernorColors{Color::FromBytes(225, 42, 44), Color::FromBytes(172, 32, 40)};

}  // namespace

/// One stretch of a drawn path: the line grows from `StartValue` to `EndValue` long, and lights its point at the end.
struct LineAnimationPart {
    Weak<Widget> Line;
    // `ReadPaths` sets it to 0; the time to draw a line comes from its distance to `EndValue`.
    float StartValue = 0;
    // Starts as the authored length. `FitPathsToCards` replaces it for the first line of a wanted
    // boss's path.
    float EndValue = 0;
    // Null when the line has no point of its name.
    Weak<Image> Point;
};

/// A boss's card in the exhibition. The governor's card is a `GovernItem`, which has no selection frame of its own.
class BossItem : public Component {
public:
    Weak<Entity> BottomObj, SelectedObj, AccomplishObj;
    Weak<Image> BGImage, StateImage;
    Ref<Sprite> CompleteSprite, CurrentSprite, LockedSprite;
    Weak<Image> BoarderImage, DecorateImage;
    Weak<Animator> redChaAnimator;
    // Sampled directly to hold the cross at its first or last frame.
    Ref<AnimationClip> clip;
    Weak<RawImage> BossImage;
    Ref<Shader> DefaultShader, BlackShader, GrayShader;
    Weak<Entity> LinesContent;
    Weak<Label> NameText;
    /// Stands in for a boss without a model.
    Weak<Entity> Unknown;

    void Describe(Fields& fields) override {
        FIELDS(BottomObj, AccomplishObj, BGImage, StateImage, CompleteSprite, CurrentSprite, LockedSprite, BoarderImage,
               DecorateImage, redChaAnimator, clip, BossImage, DefaultShader, BlackShader, GrayShader, NameText,
               Unknown);
        OPTIONAL_FIELDS(SelectedObj, LinesContent);
    }

    // Puts the card at rest in a state, without animation. The portrait's tween is killed first,
    // as it would go on writing its own range over the one set here.
    void SwitchState(BossItemState state) {
        tweener.Kill();
        SetShown(BottomObj, state == BossItemState::Current);
        SetShown(AccomplishObj, state == BossItemState::Complete);
        switch (state) {
            case BossItemState::Locked:
                BGImage->SetSprite(LockedSprite);
                Paint(kLockedBorder, kDarkState, kDarkDecoration);
                SetPortrait(BlackShader, 1);
                break;
            case BossItemState::Current:
                BGImage->SetSprite(CurrentSprite);
                Paint(Color::kWhite, Colors().state, Colors().decoration);
                // Uses the locked state's shader at the other end of its range, so the reveal only
                // has to move the range from 1 to 0.
                SetPortrait(BlackShader, 0);
                break;
            case BossItemState::Complete:
                BGImage->SetSprite(CompleteSprite);
                Paint(kCompleteBorder, kDarkState, kDarkDecoration);
                SetPortrait(GrayShader, 1);
                // A boss beaten earlier shows its cross already finished; `PlayRedChaAnim` is for
                // the one being crossed out now.
                ShowCrossAtRest();
                break;
        }
    }

    // With animation, the frame appears only when its lines are drawn; without, it appears at
    // once. Killing the old line animation first keeps its last callback from showing the frame on
    // a card that has since been deselected.
    void SwitchSelectedState(bool selected, bool withAnim) {
        lineAnim.Kill();
        if (!selected) {
            SetShown(LinesContent, false);
            return SetShown(SelectedObj, false);
        }
        if (!withAnim) return SetShown(SelectedObj, true);
        SetShown(LinesContent, true);
        CreateLineAnim();
    }

    void CreateLineAnim() {
        constexpr float kFrameLine = 345.5f;
        constexpr float kHalf = 0.691f;
        const List<Ref<Entity>> lines = LinesContent->Children();
        // The lines start at no length, so that a repeated selection draws them anew.
        for (const auto& line : lines) line.As<Widget>()->SetSizeDelta({kLineWidth, 0});
        const TweenSequence draw(this);
        for (int index = 0; index < lines.Count() && index < 4; ++index) {
            // The first two lines grow together from 0 to 0.691 s and the next two from 0.691 to
            // 1.382 s, when the frame replaces the drawing. Lines beyond the fourth stay at no
            // length.
            draw.Insert(index < 2 ? 0 : kHalf,
                        lines[index].As<Widget>()->TweenSizeDelta({kLineWidth, kFrameLine}, kHalf));
        }
        draw.InsertCallback(2 * kHalf, {this, [this] { SetShown(SelectedObj, true); }});
        lineAnim = draw.SetUnscaled();
    }

    /// Without the mission's level, `fallback` names the boss.
    void RefreshName(const Ref<Mission>& mission, const std::string& fallback = {}) {
        const Ref<LevelInfo> level = mission ? mission->LevelData() : nullptr;
        // The level's title is a text key and is translated here, while the fallback is used as
        // given, so the caller has to translate it.
        NameText->SetText(ToUpper(level ? Tr(level->title) : fallback));
    }

    // Null is a valid portrait: it hides the image and shows `Unknown`. `ShowStage` uses this to
    // clear the cards until the new portraits are ready.
    void ShowPortrait(const Ref<RenderTexture>& portrait) {
        BossImage->texture = portrait;
        BossImage->SetMeshDirty();
        SetShown(BossImage, static_cast<bool>(portrait));
        SetShown(Unknown, !portrait);
    }

    // The `Pre` methods hold the portrait at the value where its animation begins, so it doesn't
    // jump when the matching `Play` method runs later in a sequence.
    void PreGrayShaderAnim() { SetPortrait(GrayShader, 0); }
    void PlayGrayShaderAnim() { AnimatePortrait(GrayShader, 0, 1); }
    void PreBlackShaderAnim() { SetPortrait(BlackShader, 1); }
    void PlayBlackShaderAnim() { AnimatePortrait(BlackShader, 1, 0); }

    void PlayRedChaAnim() {
        AudioController::Instance().PlayOneShot(AudioName::Boss_die_Cross);
        SetShown(AccomplishObj, true);
        if (!redChaAnimator) return;
        // `ShowCrossAtRest` may have left the animator disabled. It is enabled again and the clip
        // sampled at 0, so the cross starts from its first frame instead of showing its last.
        redChaAnimator->SetEnabled(true);
        SampleCross(0);
        redChaAnimator->Play("Base.RedCha", 0, 0);
    }

    float Range() const { return bossImageMaterial->GetFloat(kRange); }
    bool IsGray() const { return bossImageMaterial->shader == GrayShader; }

protected:
    void OnCreate() override {
        // Each card has a material of its own, so changing the shader or range of one leaves the
        // other portraits alone.
        bossImageMaterial = New<Material>(DefaultShader);
        bossImageMaterial->blend = BlendMode::Alpha;
        bossImageMaterial->lit = bossImageMaterial->fog = false;
        BossImage->material = bossImageMaterial;
    }
    // Asked by `SwitchState` for the current state only; the locked and complete colours are the
    // same for both kinds of card.
    virtual CurrentColors Colors() const { return kWantedColors; }
    /// The boss-govern card greys on the game's clock, the others on the real one.
    virtual bool GreysUnscaled() const { return true; }

    Ref<Material> bossImageMaterial;
    Tween tweener;

private:
    void Paint(Color border, Color state, Color decoration) {
        BoarderImage->color = border;
        StateImage->color = state;
        DecorateImage->color = decoration;
    }

    void SetPortrait(const Ref<Shader>& shader, float range) {
        bossImageMaterial->shader = shader;
        bossImageMaterial->SetFloat(kRange, range);
        // The material is changed in place, so the image is marked dirty to be drawn with the new
        // values.
        BossImage->SetMeshDirty();
    }

    void AnimatePortrait(const Ref<Shader>& shader, float from, float to) {
        SetPortrait(shader, from);
        // A portrait has one tween at a time; an older one would write to the same range.
        tweener.Kill();
        tweener = Tween::Between<float>(this, from, to, kPortraitSeconds, [this](float value) {
            bossImageMaterial->SetFloat(kRange, value);
            BossImage->SetMeshDirty();
        });
        // Reveals run on real time for both kinds of card. Only greying asks the card which clock
        // to use.
        if (shader == BlackShader || GreysUnscaled()) tweener.SetUnscaled();
    }

    void ShowCrossAtRest() {
        if (!redChaAnimator) return;
        // Holds the cross at the clip's last frame, then disables the animator so that it doesn't
        // move the cross away from it.
        SampleCross(clip ? clip->length : 0);
        redChaAnimator->SetEnabled(false);
    }

    void SampleCross(float time) {
        if (!clip) return;
        // Without a rig on the animator's entity the cross keeps its present pose.
        if (const auto rig = redChaAnimator->entity->Get<AnimationRig>()) rig->Sample(*clip, time);
    }

    Tween lineAnim;
};
REGISTER_CLASS(BossItem);

/// The boss-govern boss's card.
class GovernItem : public BossItem {
protected:
    CurrentColors Colors() const override { return kGovernorColors; }
    bool GreysUnscaled() const override { return false; }
};
REGISTER_CLASS(GovernItem);

/// Presents a chapter's bosses before a fight with one of them (0), or crosses one out after it (1). It takes that
/// number and the mission.
class CommandExhibitionUI : public UIViewBase {
public:
    // The first four paths lead to the wanted bosses' cards in order, and the fifth to the
    // governor's.
    List<LineAnimationPart> LineAnimationParts1, LineAnimationParts2, LineAnimationParts3, LineAnimationParts4,
        LineAnimationParts5;
    Weak<Entity> LineContent, PointsContent;
    Color PointColorUnSelect = Color::FromBytes(139, 140, 131);
    Color PointColorSelected = Color::FromBytes(249, 2, 82);
    /// The length of line drawn in a second.
    float LineSpeed = 800;
    List<Weak<BossItem>> BossItems;
    Weak<GovernItem> GovernItem;
    Weak<Widget> Content;
    // The window's own rectangle, taken in `ShowStage`. Its height is the base for the scroll
    // positions, so it has to be set before content is placed.
    Rect selfPosition;
    Weak<UIBtnBase> EnterGameButton;
    Weak<Label> EnterText;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(LineContent, PointsContent, PointColorUnSelect, PointColorSelected, LineSpeed, BossItems, GovernItem,
               Content, EnterGameButton, EnterText);
    }

    void OnChildStart() override {
        Events::Event_CompleteBlackBossShow.Register({this, &CommandExhibitionUI::OnCompleteBlackBossShow});
        EnterGameButton->AddListener({this, &CommandExhibitionUI::EnterGame});
        // Must run before `ClearLine`: the full lengths are read from the lines' authored sizes,
        // which `ClearLine` sets to 0.
        ReadPaths();
    }

    void Refresh(const Args& args) override {
        // Comes first, because both the button's text and the stage depend on what it reads.
        ReadArgs(args);
        EnterText->SetText(Tr(currentPlayAnimType == PlayAnimType::Enter ? "mp10" : "Equip035"));
        ShowStage();
    }

    void OnPhysicalBack() override {
        // The back button does what the enter button does, and only once that is visible, so it
        // can't cut the animation short.
        if (EnterGameButton->entity->IsActiveSelf()) EnterGame();
    }

    void OnCloseComplete() override {
        UIViewBase::OnCloseComplete();
        // Stops the callbacks and the scroll, which would otherwise go on working on a closed
        // window.
        sequence.Kill();
        contentMove.Kill();
        // The stage may already be gone by now, hence the check.
        if (const Ref<BlackListBossShow> stage = BlackListBossShow::Instance.Lock()) stage->SetActive(false, nullptr);
    }

    void Init() {
        const List<Ref<Mission>> wanted = currentchapter->GetMode(ModeType::BlackList)->missionList;
        // A chapter with fewer wanted bosses than cards leaves the others out.
        for (int index = 0; index < BossItems.Count(); ++index) SetShown(BossItems[index], wanted.HasIndex(index));
        for (int index = 0; index < wanted.Count() && index < BossItems.Count(); ++index) {
            const Ref<Mission>& boss = wanted[index];
            // Being complete outranks being current, so a beaten boss that is chosen again keeps
            // its crossed-out card.
            BossItems[index]->SwitchState(boss->station == MissionStation::Complete ? BossItemState::Complete
                                          : boss == mission                         ? BossItemState::Current
                                                                                    : BossItemState::Locked);
            BossItems[index]->RefreshName(boss);
        }
        // Follows the loop that shows and hides the cards, since the paths are fitted only to
        // those that are shown.
        FitPathsToCards();
        const Ref<PlayMode> govern = currentchapter->GetMode(ModeType::BossGovern);
        // Without a mission for the governor the name falls back to the one in the governing data,
        // and to an empty text without that.
        GovernItem->RefreshName(govern->missionList.IsEmpty() ? nullptr : govern->missionList.First(),
                                currentchapter->governInfo ? Tr(currentchapter->governInfo->bossName) : "");
        GovernItem->SwitchState(govern->IsComplete()    ? BossItemState::Complete
                                : currentMode == govern ? BossItemState::Current
                                                        : BossItemState::Locked);
    }

    // Clears what an earlier showing left on the cards. The states set here are provisional, as
    // `Init` follows and sets them again for cards with a mission. The second argument of
    // `SwitchSelectedState` has no effect when deselecting.
    void ClearShow() {
        for (int index = 0; index < BossItems.Count(); ++index) {
            BossItems[index]->SwitchState(index == 0 ? BossItemState::Current : BossItemState::Locked);
            BossItems[index]->SwitchSelectedState(false, true);
        }
    }

    void ClearLine() {
        for (const auto& line : LineContent->GetAllInChildren<Widget>(Hidden::Include)) {
            // The search can return the container itself, which must keep its size.
            if (line != LineContent.Lock()) line->SetSizeDelta({kLineWidth, 0});
        }
        for (const auto& point : PointsContent->GetAllInChildren<Image>(Hidden::Include))
            point->color = PointColorUnSelect;
    }

    void OnCompleteBlackBossShow() {
        // The event is not tied to this window, so it is ignored while the window is inactive or
        // has no mission.
        if (!entity->IsActive() || !mission) return;
        ShowPortraits();
        // Resets the lines and points before a sequence starts; each then draws its path from
        // nothing or sets it whole.
        ClearLine();
        if (currentPlayAnimType == PlayAnimType::Complete) {
            if (mission->modeType == ModeType::BlackList) {
                // Missions count from 1 and cards from 0, so mission 1 belongs to the first card.
                ShowCompleteBlackListAnim(mission->index - 1);
            } else {
                ShowCompleteBossAnim();
            }
        } else if (currentMode && currentMode->type == ModeType::BlackList) {
            PlayBlackListLineAnimation(mission->index - 1);
        } else {
            PlayBossGovernLineAnimation();
        }
        // The loading cover goes last, when the portraits, the lines and the scroll already stand
        // where the animation starts.
        UIController::Instance().CloseLoading(0);
    }

    void PlayBlackListLineAnimation(int selected) {
        constexpr float kLineStart = 0.5f;
        constexpr float kEnterAfterLine = 3.5f;
        const List<LineAnimationPart>* path = GetSelectedAnimationPart(selected);
        if (!path || !BossItems.HasIndex(selected)) return;
        const Ref<BossItem> card = BossItems[selected];
        // A boss beaten before keeps its grey portrait: it is neither blacked out here nor
        // revealed at the end.
        const bool wasBeaten = mission->station == MissionStation::Complete;
        if (!wasBeaten) card->PreBlackShaderAnim();

        const TweenSequence show(this);
        float at = kLineStart;
        for (const LineAnimationPart& part : *path) {
            // Each line starts when the one before it ends. At a speed of 800, lines of 400 and
            // 200 take 0.5 and 0.25 s: they start at 0.5 and 1 s, and their points light at 1 and
            // 1.25 s.
            const float seconds = (part.EndValue - part.StartValue) / LineSpeed;
            show.Insert(at, part.Line->TweenSizeDelta({kLineWidth, part.EndValue}, seconds).SetEase(Ease::Linear));
            at += seconds;
            if (part.Point)
                show.InsertCallback(at, {this, [this, point = part.Point] { point->color = PointColorSelected; }});
        }
        const float drawn = at - kLineStart;
        show.InsertCallback(at, {this, [card, wasBeaten] {
                                     card->SwitchSelectedState(true, true);
                                     if (!wasBeaten) card->PlayBlackShaderAnim();
                                 }});
        // In that example `drawn` is 0.75, so the button comes at 4.25 s. The reveal starts at
        // 1.25 s and takes 2 s, which leaves a second's rest before the button.
        show.InsertCallback(kEnterAfterLine + drawn, {this, &CommandExhibitionUI::ShowEnterButton});
        sequence = show.SetUnscaled();

        // The content starts at the far end of its scroll and moves while the path is drawn, over
        // the same `drawn` seconds. With content 1500 high in a window of 1000, it goes from -500
        // to 0.
        PlaceContent(-std::abs(Content->Height() - 0.5f * ScreenHeight()));
        contentMove =
            TweenSequence(this).Insert(kLineStart, Content->TweenAnchoredY(ContentY(-0.5f * ScreenHeight()), drawn));
    }

    void PlayBossGovernLineAnimation() {
        const float screen = ScreenHeight();
        // Starts where the wanted boss's scroll ends and moves the opposite way.
        PlaceContent(-0.5f * screen);
        GovernItem->PreBlackShaderAnim();
        // The governor's path isn't drawn line by line: it stands whole and lit from the start.
        DrawWhole(LineAnimationParts5, true);
        const TweenSequence show(this);
        show.Insert(1, Content->TweenAnchoredY(ContentY(-std::abs(Content->Height() - 0.5f * screen)), 1));
        // The scroll runs from 1 to 2 s, so the reveal begins as it stops. At normal game speed
        // the button appears half a second before the reveal, which takes 2 s, is over.
        show.InsertCallback(2, {this, [this] { GovernItem->PlayBlackShaderAnim(); }});
        show.InsertCallback(3.5f, {this, &CommandExhibitionUI::ShowEnterButton});
        sequence = show;
    }

    void ShowCompleteBlackListAnim(int selected) {
        const List<LineAnimationPart>* path = GetSelectedAnimationPart(selected);
        if (!path || !BossItems.HasIndex(selected)) return;
        const Ref<BossItem> card = BossItems[selected];
        // The path is shown at full length, but its points keep the unselected colour that
        // `ClearLine` gave them.
        DrawWhole(*path, false);
        card->SwitchSelectedState(true, false);
        // `Init` may already have shown this card as complete, grey and with its cross. Both are
        // taken back here so that `CrossOut` can play them.
        SetShown(card->AccomplishObj, false);
        card->PreGrayShaderAnim();
        SetShown(EnterGameButton, false);
        PlaceContent(-0.5f * ScreenHeight());
        // Runs on real time like this card's greying. `ShowCompleteBossAnim` leaves its sequence
        // on the game's clock, in line with `GovernItem`.
        sequence = CrossOut(card).SetUnscaled();
    }

    void ShowCompleteBossAnim() {
        DrawWhole(LineAnimationParts5, true);
        // The same far end of the scroll at which the governor's introduction comes to rest.
        PlaceContent(-std::abs(Content->Height() - 0.5f * ScreenHeight()));
        SetShown(GovernItem->AccomplishObj, false);
        GovernItem->PreGrayShaderAnim();
        sequence = CrossOut(GovernItem.Lock());
    }

    void EnterGame() {
        // This local is the running battle's mission and hides the window's member of the same
        // name.
        const Ref<Mission> mission = RunningBattle().CurrentMission();
        // Reported ahead of the check below, so it applies both before the fight and after it.
        if (mission && mission->missionID == kFirstWanted) GA::TryGuideGA("tutorial_step_4_8");
        // After a fight there is no battle to enter, so the button leads back instead.
        if (currentPlayAnimType == PlayAnimType::Complete) return UIController::Instance().Back();
        BattleLink::EnterBattle();
    }

    /// Crosses out the current chapter's governor. No flow of the window calls it.
    void PlayBossAnim() {
        currentPlayAnimType = PlayAnimType::Complete;
        currentchapter = Campaign().currentChapter;
        currentMode = currentchapter->GetMode(ModeType::BossGovern);
        mission = currentMode->missionList.IsEmpty() ? nullptr : currentMode->missionList.First();
        UIController::Instance().OpenLoading();
        ShowStage();
    }

    List<LineAnimationPart>* GetSelectedAnimationPart(int index) {
        switch (index) {
            case 0: return &LineAnimationParts1;
            case 1: return &LineAnimationParts2;
            case 2: return &LineAnimationParts3;
            case 3: return &LineAnimationParts4;
            // Callers must handle null. The fifth path isn't reachable from here, as it belongs to
            // the governor.
            default: return nullptr;
        }
    }

private:
    /// Each path is a child of `LineContent` named Path1 to Path5, whose children are its lines in the order in which
    /// they are drawn, each authored at its full length. A line's point is the child of `PointsContent` of its name.
    void ReadPaths() {
        // Pointers to the members, so that one loop can fill all five.
        List<LineAnimationPart>* paths[] = {&LineAnimationParts1, &LineAnimationParts2, &LineAnimationParts3,
                                            &LineAnimationParts4, &LineAnimationParts5};
        for (int index = 0; index < std::ssize(paths); ++index) {
            const Ref<Entity> path = LineContent->Find(Format("Path{0}", index + 1));
            // A missing path leaves its list empty.
            if (!path) continue;
            for (const Ref<Entity>& line : path->Children()) {
                const Ref<Entity> point = PointsContent->Find(line->Name());
                // Appends to the lists without clearing them, so this is meant to run once for
                // each window.
                paths[index]->Add(
                    {line.As<Widget>(), 0, line.As<Widget>()->SizeDelta().y, point ? point->Get<Image>() : nullptr});
            }
        }
    }

    /// The cards stand in a centred row, as many as the chapter has wanted bosses. Each path runs along the rail from
    /// the hub to its card's column and down to the card, so its first line takes the distance to the column; the
    /// paths and tracks of missing cards are hidden.
    void FitPathsToCards() {
        constexpr float kRail = -16;
        constexpr float kCardTop = -72;
        // Cards have just been shown or hidden, so the row has to be laid out again before their
        // positions are read.
        Layout::RebuildNow(Content.Lock());
        float widest = 0;
        for (int slot = 0; slot < BossItems.Count(); ++slot) {
            List<LineAnimationPart>* path = GetSelectedAnimationPart(slot);
            const bool shown = BossItems[slot]->entity->IsActiveSelf();
            const std::string name = Format("{0}", slot + 1);
            if (const Ref<Entity> track = Content->Find("Tracks/Drop" + name)) track->SetActive(shown);
            // Fitting needs a line along the rail and a line down to the card; a path with fewer
            // is left as it was authored.
            if (!path || path->Count() < 2) continue;
            for (const LineAnimationPart& part : *path) {
                part.Line->SetActive(shown);
                if (part.Point) part.Point->entity->SetActive(shown);
            }
            if (!shown) continue;
            const Ref<Widget> card = BossItems[slot]->entity.As<Widget>();
            // Takes the card's origin by way of the screen, which gives its place in the content
            // whatever parents lie between. Negative means left of the hub.
            const float x = Content->ScreenToLocal(card->LocalToScreen({0, 0})).x;
            widest = std::max(widest, std::abs(x));
            LineAnimationPart& along = (*path)[0];
            LineAnimationPart& down = (*path)[1];
            along.EndValue = std::abs(x);
            along.Line->SetLocalEuler({0, 0, x < 0 ? 90.0f : -90.0f});
            // The second line only moves to the card's column and keeps its authored length.
            down.Line->SetAnchoredPosition({x, kRail});
            if (along.Point) along.Point->entity.As<Widget>()->SetAnchoredPosition({x, kRail});
            if (down.Point) down.Point->entity.As<Widget>()->SetAnchoredPosition({x, kCardTop});
            if (const Ref<Entity> track = Content->Find("Tracks/Drop" + name))
                track.As<Widget>()->SetAnchoredPosition({x, (kRail + kCardTop) / 2});
        }
        if (const Ref<Entity> rail = Content->Find("Tracks/Rail"))
            rail.As<Widget>()->SetSizeDelta({2 * widest + kLineWidth, kLineWidth});
    }

    void ReadArgs(const Args& args) {
        if (args.IsEmpty()) {
            currentPlayAnimType = PlayAnimType::Enter;
            return UseCurrentMission();
        }
        // A first argument of another type leaves the animation type as it was.
        if (args[0].Is<int>()) currentPlayAnimType = static_cast<PlayAnimType>(args[0].As<int>());
        if (args.Count() < 2) return UseCurrentMission();
        // With a second argument that holds no mission, the window keeps the mission, mode and
        // chapter that it already had.
        if (!args[1].Is<Ref<Mission>>() || !args[1].As<Ref<Mission>>()) return;
        mission = args[1].As<Ref<Mission>>();
        // Mode and chapter come from the mission rather than the campaign, so a finished fight is
        // shown in its own chapter even if the campaign has moved on.
        currentMode = mission->mode.Lock();
        currentchapter = mission->chapter.Lock();
    }

    void UseCurrentMission() {
        mission = Campaign().CurrentMission();
        currentchapter = Campaign().currentChapter;
        // The chapter may be null here; `ShowStage` then stops before it touches the cards.
        currentMode = currentchapter ? currentchapter->currentMode : nullptr;
    }

    void ShowStage() {
        SetShown(EnterGameButton, false);
        selfPosition = entity.As<Widget>()->LocalRect();
        UIController::commpont()->blackListBossShow->entity->SetActive(true);
        if (!currentchapter) return;
        // Has to come before `Init`, whose states would otherwise be overwritten.
        ClearShow();
        Init();
        // Drops the portraits of the last showing; the cards stand as unknown until
        // `ShowPortraits` fills them.
        for (const auto& card : BossItems) card->ShowPortrait(nullptr);
        GovernItem->ShowPortrait(nullptr);
        // Comes last, so that the cards and paths are ready whenever `OnCompleteBlackBossShow`
        // follows.
        BlackListBossShow::Instance->SetActive(true, currentchapter);
    }

    void ShowPortraits() {
        const Ref<BlackListBossShow> stage = BlackListBossShow::Instance.Lock();
        // The stage's slots follow the order of the cards, and the governor has a slot of its own.
        for (int slot = 0; slot < BossItems.Count(); ++slot) BossItems[slot]->ShowPortrait(stage->PortraitOf(slot));
        GovernItem->ShowPortrait(stage->PortraitOf(BlackListBossShow::kGovernorSlot));
    }

    void DrawWhole(const List<LineAnimationPart>& path, bool lightPoints) {
        for (const LineAnimationPart& part : path) {
            // Relies on the fitted lengths, so `Init` must have run for this chapter.
            part.Line->SetSizeDelta({kLineWidth, part.EndValue});
            if (lightPoints && part.Point) part.Point->color = PointColorSelected;
        }
    }

    /// Greys the card at 0.5 s, stamps it at 1 s, and lets the player go on at 2.5 s.
    TweenSequence CrossOut(const Ref<BossItem>& card) {
        // Returned without a choice of clock, which is left to the caller.
        const TweenSequence show(this);
        show.InsertCallback(0.5f, {this, [card] { card->PlayGrayShaderAnim(); }});
        show.InsertCallback(1, {this, [card] { card->PlayRedChaAnim(); }});
        show.InsertCallback(2.5f, {this, &CommandExhibitionUI::ShowEnterButton});
        return show;
    }

    void ShowEnterButton() { SetShown(EnterGameButton, true); }
    /// The heights of the scroll are counted down from the window's top to the content's middle; the content itself
    /// is placed from the middle of the window, where such a height of half the window puts it.
    float ContentY(float fromTop) const { return fromTop + 0.5f * ScreenHeight(); }
    // In a window 1000 high, -500 places the content at 0 and -1000 places it at -500.
    void PlaceContent(float fromTop) { Content->SetAnchoredPosition({0, ContentY(fromTop)}); }
    float ScreenHeight() const { return selfPosition.height; }

    PlayAnimType currentPlayAnimType = PlayAnimType::Enter;
    Ref<Mission> mission;
    Ref<Chapter> currentchapter;
    Ref<PlayMode> currentMode;
    // Kept so that `OnCloseComplete` can stop them.
    Tween sequence, contentMove;
};
REGISTER_CLASS(CommandExhibitionUI);

}  // namespace game
