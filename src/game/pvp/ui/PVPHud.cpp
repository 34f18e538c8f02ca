/*
 * Draws the arena match's HUD: the small rank list, kill feed, camp scores, the player's score and
 * health, the killer's card and the countdown. Each view binds to the match in Refresh, where a
 * handler is removed before it is added so that a repeated Refresh leaves one, and lets go in
 * OnCloseComplete. Between the two, data arrives by events: score records drive the rank rows,
 * score events the feed and totals, death events the marked row and the killer's card. The views
 * share no state with one another; they read the match's controllers and the fighters' info, while
 * PVPHudRules holds the plain calculations.
 */
#include "game/pvp/ui/PVPHud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/PVPSteps.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/elements/SpecialStates.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/ui/PVPHudCards.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetShown;

REGISTER_CLASS(PVPSmallRankItem);
REGISTER_CLASS(UIPVPSmallRank);
REGISTER_CLASS(UIPVPKillScore);
REGISTER_CLASS(UIPVPHp);
REGISTER_CLASS(UIPVPCampScore);
REGISTER_CLASS(UIPVPPlayerAddScore);
REGISTER_CLASS(UIRevengeInfo);
REGISTER_CLASS(UIPVPVTimer);

bool PVPHudShared::InMatch() { return RunningKind<BattlePVPController>() != nullptr; }

// Outside an arena match this is false, so callers need no check of their own for a missing match.
bool PVPHudShared::CampMode() {
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    return match && match->isCampMode;
}

// A null role is never the player, even while there is no current role.
bool PVPHudShared::IsPlayer(const Ref<IRole>& role) { return role && role.Get() == Role::Current().Get(); }

Ref<PVPBattleRoleInfo> PVPHudShared::InfoOf(const Ref<IRole>& role) {
    return role ? PVPBattleRoleInfo::Of(role) : nullptr;
}

// Prints the value without rounding, so 12.5 stays "12.5".
std::string PVPHudShared::General(float value) { return fmt::format("{}", value); }

using namespace PVPHudShared;

namespace {

constexpr float kFeedGap = -100;
constexpr float kFeedSeconds = 2;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

// The rules

Vec2 PVPHudRules::SmallRankPos(int rank) { return {-250.5f, static_cast<float>(rank) * -81.35967f - 38.17983f}; }

// With a row step of about 81.4, the living player sees roughly three rows and the dead one eight.
Vec2 PVPHudRules::SmallRankSize(bool dead) { return {586.8f, dead ? 652.4694f : 244.f}; }

// Later rules override earlier ones: the mode gives the base, a target turns red only outside camp
// mode, and a friend is blue whatever came before. In camp mode a target keeps its colour, since
// the base is red already, and SetTarget shows a mark instead.
Color PVPHudRules::SmallRankColour(bool campMode, bool target, bool isFriend) {
    Color colour = campMode ? Color::FromBytes(217, 30, 30, 89) : Color::FromBytes(0, 0, 0, 89);
    if (target && !campMode) colour = Color::FromBytes(176, 30, 30, 89);
    if (isFriend) colour = Color::FromBytes(0, 115, 211, 89);
    return colour;
}

// Rounds up, so 0.2 seconds left still reads 1 and 0 appears only when the time is over.
int PVPHudRules::WholeSeconds(float remaining) { return static_cast<int>(std::ceil(remaining)); }

std::string PVPHudRules::KillLine(const std::string& killer, const std::string& victim, int points,
                                  const Color& killerColour, const Color& victimColour) {
    // The placeholders are numbered, not in reading order: {0} and {1} are the names, {2} the
    // points, {3} the translated word between the names, {4} and {5} the colours. Reordering the
    // arguments means renumbering the text.
    return Format("<color=#{4}>{0}</color> {3} <color=#{5}>{1}</color> (+{2})", killer, victim, points,
                  Tr("scoreType_9"), killerColour.HexRgb(), victimColour.HexRgb());
}

// The small rank list

std::string PVPSmallRankItem::GetName(const Ref<IRole>& role) {
    if (IsPlayer(role)) return Tr("PVPbattle05");
    const Ref<PVPBattleRoleInfo> info = InfoOf(role);
    return info ? info->name : "";
}

void PVPSmallRankItem::SetData(const Ref<RoleScoreInfo>& record) {
    // Must come before info is replaced, because Unlisten detaches from the record held in info.
    // Otherwise the row would go on following its old fighter.
    Unlisten();
    info = record;
    SetText(scoreText, std::to_string(record->TotalScore()));
    // Ranks are stored from 0 and shown from 1.
    SetText(rankText, std::to_string(record->Rank() + 1));
    const Ref<IRole> role = record->role.Lock();
    SetText(nameText, GetName(role));
    // A row may be rebound in the middle of a fade, so the animation is stopped and full opacity
    // restored before the row is placed directly.
    move.Kill();
    if (const Ref<CanvasGroup> group = entity->Get<CanvasGroup>()) group->alpha = 1;
    if (const Ref<Widget> self = entity.As<Widget>())
        self->SetAnchoredPosition(PVPHudRules::SmallRankPos(record->Rank()));
    const Ref<PVPBattleRoleInfo> stats = InfoOf(role);
    if (iconImage && stats && stats->icon) iconImage->SetSprite(stats->icon);
    Listen(record);
    // A newly bound row is never a target. Its friend colour follows from camp A, and a role
    // without fighter info counts as no friend.
    SetTarget(false, stats && stats->pvpCamp == PVPBattleRoleInfo::PVPCamp::A);
}

void PVPSmallRankItem::SetTarget(bool target, bool isFriend) {
    const bool camp = CampMode();
    // The mark is shown only for a target in camp mode; outside it, the colour from
    // SmallRankColour is what marks the row.
    if (!target) SetShown(fuChou, false);
    if (target && camp) SetShown(fuChou, true);
    const Color colour = PVPHudRules::SmallRankColour(camp, target, isFriend);
    for (const Weak<Image>& bg : {bg1, bg2})
        if (bg) bg->color = colour;
}

void PVPSmallRankItem::OnScoreChanged(int, int after) { SetText(scoreText, std::to_string(after)); }

// The rows of this list are narrow and see-through, so two that glided past each other would be read as one: a row
// that changes place fades out where it was and in where it goes.
void PVPSmallRankItem::OnRankChanged(int before, int after) {
    constexpr float kFadeSeconds = 0.2f;
    if (before == after) return;
    SetText(rankText, std::to_string(after + 1));
    // Stops a move still under way, whose callback would otherwise put the row at a rank that is
    // already out of date.
    move.Kill();
    const Ref<Widget> self = entity.As<Widget>();
    if (!self) return;
    const Ref<CanvasGroup> group = self->Get<CanvasGroup>();
    // Without a CanvasGroup there is nothing to fade, so the row jumps to its place.
    if (!group) return self->SetAnchoredPosition(PVPHudRules::SmallRankPos(after));
    // The row moves only in the callback between the two fades, when it is invisible. The whole
    // change takes 0.4 seconds.
    move = TweenSequence(this)
               .Append(Tween::Field(group, group->alpha, 0, kFadeSeconds))
               .AppendCallback({this, [self, after] { self->SetAnchoredPosition(PVPHudRules::SmallRankPos(after)); }})
               .Append(Tween::Field(group, group->alpha, 1, kFadeSeconds));
}

void PVPSmallRankItem::Listen(const Ref<RoleScoreInfo>& record) {
    record->OnRankChanged += {this, &PVPSmallRankItem::OnRankChanged};
    record->OnScoreChanged += {this, &PVPSmallRankItem::OnScoreChanged};
}

// Does nothing for a row that was never bound, so SetData and Dispose can call it unconditionally.
void PVPSmallRankItem::Unlisten() {
    if (!info) return;
    info->OnRankChanged -= {this, &PVPSmallRankItem::OnRankChanged};
    info->OnScoreChanged -= {this, &PVPSmallRankItem::OnScoreChanged};
}

void PVPSmallRankItem::Dispose() {
    Unlisten();
    info = nullptr;
}

List<Ref<PVPSmallRankItem>> UIPVPSmallRank::Rows() const {
    List<Ref<PVPSmallRankItem>> rows;
    if (!rankContent) return rows;
    for (const Ref<Entity>& child : rankContent->Children())
        if (const Ref<PVPSmallRankItem> row = child->Get<PVPSmallRankItem>()) rows.Add(row);
    return rows;
}

void UIPVPSmallRank::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    dic.Clear();
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    if (!InMatch() || !scoring) return SetShown(rankContent, false);
    SetShown(rankContent, true);
    const List<Ref<PVPSmallRankItem>> rows = Rows();
    for (int i = 0; i < rows.Count(); ++i) {
        // Rows are a fixed set of children. With eight rows and five fighters, the last three are
        // switched off and get no data.
        const bool used = i < scoring->roleScoreList.Count();
        rows[i]->entity->SetActive(used);
        if (!used) continue;
        rows[i]->SetData(scoring->roleScoreList[i]);
        // The map finds a killer's row by role. The rows follow their own records afterwards, so a
        // change of rank leaves the map valid.
        if (const Ref<IRole> role = scoring->roleScoreList[i]->role.Lock()) dic.Set(role.Get(), rows[i]);
    }
    Events::Event_PVP_OnPlayerDie.Unregister({this, &UIPVPSmallRank::OnPVPPlayerDie});
    Events::Event_PVP_OnPlayerDie.Register({this, &UIPVPSmallRank::OnPVPPlayerDie});
    if (const Ref<Role> role = Role::Current()) {
        role->OnIsDeadChanged.Remove({this, &UIPVPSmallRank::OnIsDeadChanged});
        role->OnIsDeadChanged.Add({this, &UIPVPSmallRank::OnIsDeadChanged});
    }
    // Starts from the living player's state: the short list, with no marked row left from before.
    OnIsDeadChanged(false);
}

// Coming back to life drops the killer's mark, while dying only enlarges the list. The mark itself
// is set by OnPVPPlayerDie, whichever of the two arrives first.
void UIPVPSmallRank::OnIsDeadChanged(bool dead) {
    if (!dead && target) {
        target->SetTarget(false, false);
        target = nullptr;
    }
    if (rankContent) rankContent->SetSize(PVPHudRules::SmallRankSize(dead));
}

void UIPVPSmallRank::OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) {
    // A death without a killer, or by a role that has no row, marks nobody.
    if (!killer || !dic.Contains(killer.Get())) return;
    const Ref<PVPSmallRankItem> row = dic[killer.Get()].Lock();
    if (!row) return;
    row->SetTarget(true, false);
    target = row;
}

void UIPVPSmallRank::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    dic.Clear();
    if (const Ref<Role> role = Role::Current()) role->OnIsDeadChanged.Remove({this, &UIPVPSmallRank::OnIsDeadChanged});
    for (const Ref<PVPSmallRankItem>& row : Rows()) row->Dispose();
    Events::Event_PVP_OnPlayerDie.Unregister({this, &UIPVPSmallRank::OnPVPPlayerDie});
}

// The kill feed

void UIPVPKillScore::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (!InMatch()) return SetShown(content, false);
    if (content) content->SetAnchoredPosition({0, CampMode() ? -315.f : -227.f});
    SetShown(content, true);
    // The children are collected only once. On later openings they are already in one of the two
    // lists, and collecting them again would enter them twice.
    if (notUse.IsEmpty() && inUse.IsEmpty() && content)
        for (const Ref<Entity>& child : content->Children()) {
            child->SetActive(false);
            notUse.Add(child);
        }
    Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPKillScore::OnBattleAddScore});
    Events::Event_PVP_BattleAddScore.Register({this, &UIPVPKillScore::OnBattleAddScore});
}

void UIPVPKillScore::OnBattleAddScore(const Ref<AddScoreInfo>& info) {
    // Score events also come for things other than kills, which the feed leaves out.
    if (!info->kill) return;
    // With no free line the oldest, at index 0, gives up its place at once. If nothing is in use
    // either, the feed has no lines at all and the kill is dropped.
    if (notUse.IsEmpty()) {
        if (inUse.IsEmpty()) return;
        Remove(0);
    }
    const Ref<Entity> item = notUse.TakeAt(0).Lock();
    if (!item) return;
    const Ref<IRole> owner = info->owner.Lock(), sufferer = info->sufferer.Lock();
    const Ref<PVPBattleRoleInfo> killer = InfoOf(owner), victim = InfoOf(sufferer);
    // A fighter without info gets the colour of no camp.
    const auto colour = [](const Ref<PVPBattleRoleInfo>& stats) {
        return PVPBattleRoleInfo::GetPVPCampColor(stats ? stats->pvpCamp : PVPBattleRoleInfo::PVPCamp::None);
    };
    if (const Ref<Label> text = item->GetInChildren<Label>())
        text->SetText(PVPHudRules::KillLine(PVPSmallRankItem::GetName(owner), PVPSmallRankItem::GetName(sufferer),
                                            info->value, colour(killer), colour(victim)));
    item->SetActive(true);
    Line line{.item = item};
    const Ref<CanvasGroup> group = item->GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    line.fade = group->TweenAlpha(1, kFadeSeconds);
    // The line is not in inUse yet, so the count is its own index: with two lines showing, the
    // third starts at -200.
    if (const Ref<Widget> widget = item.As<Widget>())
        widget->SetAnchoredPosition({0, kFeedGap * static_cast<float>(inUse.Count())});
    const Weak<Entity> weak = item;
    // Two seconds after appearing the line fades out for half a second and is then removed. Lines
    // above it may have left by then, so both callbacks look it up by its entity and not by an
    // index remembered from now.
    line.later = Delay::Seconds(
        kFeedSeconds, {this, [this, weak] {
                           for (int i = 0; i < inUse.Count(); ++i)
                               if (inUse[i].item.Get() == weak.Get()) {
                                   const Ref<Entity> leaving = weak.Lock();
                                   if (!leaving) return;
                                   // The handle replaces that of the fade-in, so that Remove can
                                   // also stop a line that is already fading out.
                                   inUse[i].fade = leaving->GetOrAdd<CanvasGroup>()
                                                       ->TweenAlpha(0, kFadeSeconds)
                                                       .OnComplete({this, [this, weak] {
                                                                        // The loop has to end right after Remove, which
                                                                        // takes an element out of the list being walked.
                                                                        for (int j = 0; j < inUse.Count(); ++j)
                                                                            if (inUse[j].item.Get() == weak.Get())
                                                                                return Remove(j);
                                                                    }});
                                   return;
                               }
                       }});
    inUse.Add(line);
}

// Takes a line out of the feed and returns its entity for reuse. All its animations and its delay
// are stopped, because a delay left running would find the same entity under a newer kill and fade
// that one too early.
void UIPVPKillScore::Remove(int index) {
    Line line = inUse.TakeAt(index);
    line.fade.Kill();
    line.slide.Kill();
    line.later.Stop();
    if (const Ref<Entity> item = line.item.Lock()) {
        item->SetActive(false);
        notUse.Add(item);
    }
    Place();
}

void UIPVPKillScore::Place() {
    for (int i = 0; i < inUse.Count(); ++i) {
        // An earlier slide is stopped first, since it would pull the line towards a place that is
        // no longer its own.
        inUse[i].slide.Kill();
        if (const Ref<Widget> widget = inUse[i].item.Lock().As<Widget>())
            inUse[i].slide = widget->TweenAnchoredPosition({0, kFeedGap * static_cast<float>(i)}, 0.5f);
    }
}

// Unregisters first, so no new line can come in, then empties the feed through Remove, which stops
// the timers and puts the entities back for the next opening.
void UIPVPKillScore::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPKillScore::OnBattleAddScore});
    while (!inUse.IsEmpty()) Remove(0);
}

// The camps' scores

void UIPVPCampScore::Describe(Fields& fields) {
    FIELDS(content, AScoreText, BScoreText, AScoreImage, BScoreImage, ZLImage, LieYingImage, ZLSprite, LieYingSprite);
}

void UIPVPCampScore::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (!InMatch() || !CampMode()) return SetShown(content, false);
    SetShown(content, true);
    Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPCampScore::OnBattleAddScore});
    Events::Event_PVP_BattleAddScore.Register({this, &UIPVPCampScore::OnBattleAddScore});
    // The handler ignores its argument and reads the totals itself, so null is enough to draw the
    // present scores at once.
    OnBattleAddScore(nullptr);
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // Only the two pictures change places here. The texts and bars stay bound to camps A and B.
    if (match && !match->playerCampZL) {
        if (ZLImage) ZLImage->SetSprite(LieYingSprite);
        if (LieYingImage) LieYingImage->SetSprite(ZLSprite);
    }
}

void UIPVPCampScore::OnBattleAddScore(const Ref<AddScoreInfo>&) {
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    if (!scoring) return;
    const int a = scoring->GetCampScore(static_cast<int>(PVPBattleRoleInfo::PVPCamp::A));
    const int b = scoring->GetCampScore(static_cast<int>(PVPBattleRoleInfo::PVPCamp::B));
    ShowScore(scoreA, tweenA, AScoreText, a);
    ShowScore(scoreB, tweenB, BScoreText, b);
    // The bar shows camp A's share: 30 against 10 gives 0.75. Before the first point the sum is 0,
    // and the even split avoids dividing by it.
    ChangeProgress(a + b == 0 ? 0.5f : static_cast<float>(a) / static_cast<float>(a + b));
}

void UIPVPCampScore::ShowScore(int& shown, Tween& tween, const Weak<Label>& text, int endValue) {
    if (endValue == shown) return;
    tween.Kill();
    // The counter is chosen by the address of shown, so callers have to pass the members scoreA
    // and scoreB themselves; a local copy would always pick countB.
    float& count = &shown == &scoreA ? countA : countB;
    count = static_cast<float>(shown);
    // The target is stored at once, while only count runs. From 10 to 25, shown is 25 immediately
    // and the text climbs from 10 in half a second; a repeated 25 meanwhile returns above without
    // restarting it.
    shown = endValue;
    tween = Tween::Field(this, count, static_cast<float>(endValue), 0.5f)
                .SetUnscaled()
                .OnUpdate({this, [text, &count] { SetText(text, std::to_string(static_cast<int>(count))); }});
    SetText(text, std::to_string(static_cast<int>(count)));
}

void UIPVPCampScore::ChangeProgress(float endValue) {
    tweener.Kill();
    // Starts from the current progress, so a new score in the middle of a move continues from
    // where the bar stands.
    tweener = Tween::Field(this, progress, endValue, 0.5f).SetUnscaled().OnUpdate({this, &UIPVPCampScore::DrawBar});
}

void UIPVPCampScore::DrawBar() {
    // Both bars keep 50 of width at any share and divide another 450: at 0.75 they are 387.5 and
    // 162.5 wide, together always 550.
    if (AScoreImage) AScoreImage->SetSize({progress * 450 + 50, 26.3f});
    if (BScoreImage) BScoreImage->SetSize({(1 - progress) * 450 + 50, 26.3f});
}

void UIPVPCampScore::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPCampScore::OnBattleAddScore});
}

// The player's own score

void UIPVPPlayerAddScore::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (InMatch()) {
        Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPPlayerAddScore::OnBattleAddScore});
        Events::Event_PVP_BattleAddScore.Register({this, &UIPVPPlayerAddScore::OnBattleAddScore});
        Events::Event_PVPBombSkillKillScore.Unregister({this, &UIPVPPlayerAddScore::StartPlay});
        Events::Event_PVPBombSkillKillScore.Register({this, &UIPVPPlayerAddScore::StartPlay});
    }
    // The panel stays hidden until PlayScoreAnim shows it, in a match as well as outside one.
    SetShown(scoreContent, false);
}

void UIPVPPlayerAddScore::OnBattleAddScore(const Ref<AddScoreInfo>& info) {
    if (!info || !IsPlayer(info->owner.Lock())) return;
    // While the bomb skill runs its hits are summed, and shown once it ends.
    if (BattlePVPValueController::bombSkillInUse) return;
    StartPlay(info->scoreList);
}

// Serves both the single score events and the bomb skill's sum. A new list replaces the one being
// played, whose remaining items are not shown.
void UIPVPPlayerAddScore::StartPlay(const List<Ref<ScoreItem>>& list) {
    play.Stop();
    play = StartRoutine(PlayScoreAnim(list));
}

// Shows the items one after another. The list is taken by value because the routine still reads it
// after StartPlay has returned.
Routine UIPVPPlayerAddScore::PlayScoreAnim(List<Ref<ScoreItem>> items) {
    SetShown(scoreContent, true);
    for (const Ref<ScoreItem>& item : items) {
        flip.Kill();
        if (scoreText) {
            // The text key is built from the enum's number, so a score type of 9 reads
            // "scoreType_9". A new type needs a text under its number, and renumbering the enum
            // changes which texts appear.
            const std::string key = "scoreType_" + std::to_string(static_cast<int>(item->scoreType));
            scoreText->SetText(Tr(key, item->value));
            const Ref<Entity> text = scoreText->entity;
            text->SetLocalScale(Vec3(1));
            // The text begins turned edge-on, flips into view, stays, and turns away on the other
            // side.
            text->SetLocalEuler({90, 0, 0});
            flip = TweenSequence(this)
                       .Append(text->TweenLocalRotation({0, 0, 0}, 0.2f))
                       .AppendInterval(0.8f)
                       .Append(text->TweenLocalRotation({-90, 0, 0}, 0.2f));
        }
        // Matches the length of the sequence above, 0.2 + 0.8 + 0.2 seconds; change the two
        // together, or items are cut short or leave a pause.
        co_await Seconds(1.2f);
    }
    SetShown(scoreContent, false);
}

void UIPVPPlayerAddScore::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    Events::Event_PVP_BattleAddScore.Unregister({this, &UIPVPPlayerAddScore::OnBattleAddScore});
    Events::Event_PVPBombSkillKillScore.Unregister({this, &UIPVPPlayerAddScore::StartPlay});
    play.Stop();
}

// The player's health

void UIPVPHp::Describe(Fields& fields) {
    FIELDS(HpFromImage, HpToImage, HpText, ShieldText, content, HuDunImage, HuDunHpObj);
    // These may be missing from a layout, so the code that uses them checks for an empty curve or
    // list, or for a missing index.
    OPTIONAL_FIELDS(animationCurve, bloodAngerObj, bombObj, poisonList, countTextList, timeTextList);
}

void UIPVPHp::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    const Ref<Role> role = Role::Current();
    if (!InMatch() || !role) return SetShown(content, false);
    SetShown(content, true);
    role->onHpChanged.Remove({this, &UIPVPHp::OnPlayerHpChanged});
    role->onHpChanged.Add({this, &UIPVPHp::OnPlayerHpChanged});
    role->OnIsDeadChanged.Remove({this, &UIPVPHp::OnIsDeadChanged});
    role->OnIsDeadChanged.Add({this, &UIPVPHp::OnIsDeadChanged});
    GameHooks::OnGameUpdate -= {this, &UIPVPHp::GameUpdate};
    GameHooks::OnGameUpdate += {this, &UIPVPHp::GameUpdate};
    // Equal values draw the bars and texts without the sliding bar or the pulse, which need a
    // change.
    OnPlayerHpChanged(role->hp, role->hp);
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &UIPVPHp::OnRemoveSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &UIPVPHp::OnRemoveSpeicalState});
}

void UIPVPHp::OnPlayerHpChanged(float from, float to) {
    const Ref<Role> role = Role::Current();
    if (!role) return;
    const Ref<PVPBattleRoleInfo> stats = InfoOf(role);
    // A role without fighter info gives a maximum of 0, which leaves the bar empty and skips the
    // slide below instead of dividing by 0.
    const float max = stats ? stats->GetMaxHp() : 0;
    if (HpToImage) HpToImage->SetFillAmount(max > 0 ? to / max : 0);
    SetText(HpText, Format("{0}/{1}", General(to), General(max)));
    // Looked up only while none is held. The reference is weak, so it is looked up again once the
    // element is gone.
    if (!pvpShieldElement) pvpShieldElement = role->GetElement<PVPShieldElement>();
    const Ref<PVPShieldElement> shield = pvpShieldElement.Lock();
    const int shieldMax = shield ? shield->ShieldMax() : 0;
    const int shieldValue = shield ? shield->ShieldValue() : 0;
    // The cast keeps this from being a whole-number division: 30 of 120 gives 0.25, not 0.
    if (HuDunImage) HuDunImage->SetFillAmount(shieldMax == 0 ? 0 : static_cast<float>(shieldValue) / shieldMax);
    SetText(ShieldText, Format("{0}/{1}", shieldValue, shieldMax));
    SetShown(HuDunHpObj, shieldMax > 0);
    // The front bar has already jumped to the new value and the one behind it follows. Going from
    // 100 to 60 of 200, the first stands at 0.3 while the second slides from 0.5 to 0.3.
    if (from != to && HpFromImage && max > 0) {
        hpTween.Kill();
        HpFromImage->SetFillAmount(from / max);
        hpTween = HpFromImage->TweenFillAmount(to / max, 0.5f);
    }
    // Only a loss makes the panel pulse. The scale is reset first, because a pulse stopped halfway
    // leaves the panel enlarged and the next would start from there.
    if (from > to && content) {
        hpScaleTween.Kill();
        content->SetLocalScale(Vec3(1));
        hpScaleTween = content->TweenScale(1.2f, 0.2f);
        if (!animationCurve.IsEmpty()) hpScaleTween.SetEase(animationCurve);
    }
    // The state marks have no event of their own for being gained here, so they are brought up to
    // date with each change of health.
    RefSpecialState();
}

void UIPVPHp::RefSpecialState() {
    const Ref<Role> role = Role::Current();
    SetShown(bloodAngerObj, SpecialStateElement::Holds(role, SpecialStateID::BloodAnger));
    SetShown(bombObj, SpecialStateElement::Holds(role, SpecialStateID::BombStamp));
}

void UIPVPHp::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!IsPlayer(role) || !state) return;
    const SpecialStateID id = state->specialStateID;
    // Other states have no mark on this panel; poison is redrawn by GameUpdate.
    if (id == SpecialStateID::BloodAnger || id == SpecialStateID::BombStamp) RefSpecialState();
}

void UIPVPHp::OnIsDeadChanged(bool dead) {
    // Death hides the panel and clears its marks, so that revival does not bring it back with
    // those of the last life.
    SetShown(content, !dead);
    if (!dead) return;
    SetShown(bloodAngerObj, false);
    SetShown(bombObj, false);
    SetPoison();
}

// Only hides the poison slots; GameUpdate fills them.
void UIPVPHp::SetPoison() {
    for (const Weak<Entity>& slot : poisonList) SetShown(slot, false);
}

void UIPVPHp::GameUpdate() {
    const Ref<Role> role = Role::Current();
    if (poisonList.IsEmpty() || !role) return;
    // All slots are cleared and then refilled on each update, so a poison that has ended
    // disappears without an event.
    SetPoison();
    const Ref<SpecialStateElement> states = role->GetElement<SpecialStateElement>();
    if (!states) return;
    const List<Ref<ISpecialState>> poisons = states->GetStateList(SpecialStateID::Poison);
    // Bounded by both lists: poisons beyond the number of slots are not shown.
    for (int i = 0; i < poisons.Count() && i < poisonList.Count(); ++i) {
        const Ref<PoisonSpeicalState> poison = poisons[i].As<PoisonSpeicalState>();
        if (!poison) continue;
        SetShown(poisonList[i], true);
        if (countTextList.HasIndex(i)) SetText(countTextList[i], std::to_string(poison->num));
        // The time left is the full length less what has passed: 5 less 2.3 is 2.7, shown as 3.
        if (timeTextList.HasIndex(i))
            SetText(timeTextList[i], std::to_string(PVPHudRules::WholeSeconds(poison->timer - poison->currentTimer)));
    }
}

void UIPVPHp::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    if (const Ref<Role> role = Role::Current()) {
        role->onHpChanged.Remove({this, &UIPVPHp::OnPlayerHpChanged});
        role->OnIsDeadChanged.Remove({this, &UIPVPHp::OnIsDeadChanged});
    }
    GameHooks::OnGameUpdate -= {this, &UIPVPHp::GameUpdate};
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &UIPVPHp::OnRemoveSpeicalState});
}

// The killer's card

void UIRevengeInfo::Describe(Fields& fields) {
    FIELDS(content, roleNameText, weaponImage, iconImage, chapterText, weaponNameText, hpText, defenceText, suitLevel,
           weaponDamage);
    OPTIONAL_FIELDS(skillImage, skillName, talentObj, talentLevelText, sealItems);
}

void UIRevengeInfo::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (InMatch()) {
        Events::Event_PVP_OnPlayerDie.Unregister({this, &UIRevengeInfo::OnPVPPlayerDie});
        Events::Event_PVP_OnPlayerDie.Register({this, &UIRevengeInfo::OnPVPPlayerDie});
        if (const Ref<Role> role = Role::Current()) {
            role->OnIsDeadChanged.Remove({this, &UIRevengeInfo::OnIsDeadChanged});
            role->OnIsDeadChanged.Add({this, &UIRevengeInfo::OnIsDeadChanged});
        }
    }
    // The card waits hidden until the player dies.
    SetShown(content, false);
}

void UIRevengeInfo::OnIsDeadChanged(bool dead) { SetShown(content, dead); }

void UIRevengeInfo::OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) {
    const Ref<PVPBattleRoleInfo> info = InfoOf(killer);
    // A death without a killer, or by one without fighter info, leaves the card's contents as they
    // are.
    if (!info) return;
    SetText(roleNameText, info->name);
    if (iconImage && info->icon) iconImage->SetSprite(info->icon);
    SetText(weaponDamage, General(info->GetStaticDamange()));
    if (info->weaponInfo) {
        if (weaponImage) Util::LoadSprite(weaponImage.Lock(), "UI/Gift/weapon/" + info->weaponInfo->name);
        SetText(weaponNameText, Tr(info->weaponInfo->name));
        SetText(chapterText, Tr("Train01") + " " + info->weaponInfo->showchapter);
    }
    // Rounded to the nearest whole number before the cast, which alone would cut 1249.7 down to
    // 1249.
    SetText(hpText, std::to_string(static_cast<int>(std::nearbyint(info->GetMaxHp()))));
    SetText(defenceText, std::to_string(static_cast<int>(std::nearbyint(info->GetStaticDefense()))));
    SetText(suitLevel, std::to_string(info->GetSuitLevel()));
    // A killer without a skill leaves the last one's showing.
    if (const Ref<PVPSkillElementBase> skill = PVPSkillElementBase::Of(killer); skill && skill->info) {
        if (skillImage && !skill->info->icon1.empty())
            Util::LoadSprite(skillImage.Lock(), "UI/EquipmentSKill/" + skill->info->icon1);
        SetText(skillName, Tr(skill->info->name));
    }
    const List<Ref<SealInfo>> seals = PVPHudRules::SealsByShape(info->equipedSeal);
    for (int i = 0; i < sealItems.Count() && i < seals.Count(); ++i)
        if (const Ref<BattleSealItem> slot = sealItems[i].Lock()) slot->Refresh(seals[i]);
    // Whether the killer has a talent is decided by the talent system's table. The element on the
    // role only supplies the level, and 0 stands in when it is absent.
    const bool talented = PVPTalentSystem::Instance().pvpTalentRoleDic.Contains(info->rote);
    SetShown(talentObj, talented);
    if (talented) {
        const Ref<PVPTalentElement> talent = killer->GetElement<PVPTalentElement>();
        SetText(talentLevelText, std::to_string(talent ? talent->talentLevel : 0));
    }
    SetShown(content, true);
}

void UIRevengeInfo::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    if (const Ref<Role> role = Role::Current()) role->OnIsDeadChanged.Remove({this, &UIRevengeInfo::OnIsDeadChanged});
    Events::Event_PVP_OnPlayerDie.Unregister({this, &UIRevengeInfo::OnPVPPlayerDie});
}

// The match's countdown

void UIPVPVTimer::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    const Ref<BattlePVPTaskCtrl> tasks = BattleCtrl<BattlePVPTaskCtrl>();
    // Only a timed task has a countdown; during another kind of task the cast gives null and the
    // panel is hidden.
    const Ref<GameTimerTask> task = tasks ? tasks->currentTask.As<GameTimerTask>() : nullptr;
    SetShown(content, InMatch() && task);
    if (!task || !task->timer) return;
    // The view may be refreshed for a new task, so it leaves the former task's timer before taking
    // the next, or both would drive the display.
    if (timer) timer->OnUpdate -= Callback<>{this, &UIPVPVTimer::OnUpdate};
    timer = task->timer;
    timer->OnUpdate += Callback<>{this, &UIPVPVTimer::OnUpdate};
    OnUpdate();
}

void UIPVPVTimer::OnUpdate() {
    if (!timer) return;
    // The fill moves with each update, while the text and sound below follow whole seconds.
    if (fill) fill->SetFillAmount(timer->defaultTime > 0 ? timer->RemainTime() / timer->defaultTime : 0);
    const int t = PVPHudRules::WholeSeconds(timer->RemainTime());
    // Without this check ChangeTime would replay its sound and pulse on each update within the
    // same second.
    if (t == currentTimer) return;
    ChangeTime(t);
    currentTimer = t;
}

void UIPVPVTimer::ChangeTime(int value) {
    SetText(timerText, std::to_string(value));
    // At 20 and above the display stays calm. From 19 down each new second turns it red, sounds
    // and pulses.
    if (value > 19) {
        if (bg) bg->color = {0, 0, 0, 0.2f};
        if (timerText) timerText->entity->SetLocalScale(Vec3(1));
        return;
    }
    AudioController& audio = AudioController::Instance();
    // The exchange returns the old value and sets the flag, so the music is switched only on the
    // first of the closing seconds.
    if (!std::exchange(playAudio, true)) {
        audio.Stop(AudioType::Music, true);
        audio.Play(AudioName::Battle_02, true);
    }
    audio.PlayOneShot(AudioName::Time_end);
    if (bg) bg->color = {1, 0, 0, 0.2f};
    if (timerText) {
        // Each pulse starts from normal size, whatever the last second's animation left behind.
        timerText->entity->SetLocalScale(Vec3(1));
        timerText->entity->TweenScale(2, 0.3f).SetEase(animationCurve);
    }
}

// The timer belongs to the match's task and can outlive this view, so the handler has to be taken
// off here.
void UIPVPVTimer::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    if (timer) timer->OnUpdate -= Callback<>{this, &UIPVPVTimer::OnUpdate};
}

}  // namespace game
