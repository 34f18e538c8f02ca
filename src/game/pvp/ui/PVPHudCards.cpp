/*
 * Draws the player-facing cards of a PVP battle: seal slots and triggered seals, ally tags, the
 * full ranking table, hit-direction tips, the revival panel, floating poison numbers and the
 * target's card. Each panel's Refresh is the way in: it hides its content outside a match,
 * otherwise subscribes to battle events and fills itself from the current state, and
 * OnCloseComplete drops those subscriptions. After that the handlers push changes into widgets.
 * Tips, tags and numbers come from template pools and are indexed by role, so one role reuses one
 * item, and they have to be returned through their owner to keep pool and index in step.
 */
#include "game/pvp/ui/PVPHudCards.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/fighters/PVPPlayerRoleFunc.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/Constant.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/elements/SpecialStates.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/ui/PVPHud.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

using UIParts::SetShown;
using namespace PVPHudShared;

REGISTER_CLASS(BattleSealItem);
REGISTER_CLASS(SealBuffItem);
REGISTER_CLASS(PVPFriendTargetItem);
REGISTER_CLASS(PVPDetailRankItem);
REGISTER_CLASS(UIPVPDetailRank);
REGISTER_CLASS(PVPHurtTipItem);
REGISTER_CLASS(UIPVPHurtTip);
REGISTER_CLASS(UIPVPRebirth);
REGISTER_CLASS(UIPVPHpChange);
REGISTER_CLASS(UIPVPTargetInfo);

namespace {

constexpr float kTipFadeSeconds = 0.5f;
/// Seconds a tip stays after its attacker's last hit, where the table gives none.
constexpr float kTipSecondsWithoutRow = 3;
// Life of one floating number. It is counted down in LateUpdate and set back to this full value
// when the same bot gets a new amount.
constexpr float kFloatingSeconds = 0.8f;
constexpr int kShapes = 4;

// Camp A is the friendly side. Missing stats count as not friendly, so callers that must treat an
// unknown role differently have to test the stats themselves.
bool IsFriend(const Ref<PVPBattleRoleInfo>& stats) { return stats && stats->pvpCamp == PVPBattleRoleInfo::PVPCamp::A; }

bool IsPoison(const Ref<IArrow>& arrow) { return arrow && arrow.Is<PoisonArrow>(); }

Ref<SpecialStateElement> StatesOf(const Ref<IRole>& role) {
    return role ? role->GetElement<SpecialStateElement>() : nullptr;
}

Ref<BattlePlayerCtrl> PlayerControl() { return BattleCtrl<BattlePlayerCtrl>(); }

void WeaponPicture(const Weak<Image>& image, const Ref<PVPBattleRoleInfo>& stats) {
    if (image && stats && stats->weaponInfo)
        Util::LoadSprite(image.Lock(), "UI/Gift/weapon/" + stats->weaponInfo->name);
}

void ShowSeals(const List<Weak<BattleSealItem>>& slots, const Ref<PVPBattleRoleInfo>& stats) {
    // Missing stats become an empty seal list rather than an early return, so the slots are still
    // refreshed and do not keep the seals of the role shown before.
    const List<Ref<SealInfo>> seals = PVPHudRules::SealsByShape(stats ? stats->equipedSeal : List<Ref<SealInfo>>{});
    for (int i = 0; i < slots.Count() && i < seals.Count(); ++i)
        if (const Ref<BattleSealItem> slot = slots[i].Lock()) slot->Refresh(seals[i]);
}

}  // namespace

// The rules

Vec2 PVPHudRules::DetailRankPos(int rank) { return {0, static_cast<float>(rank) * -91.4524f - 43.475f}; }

// The order of the tests is the priority: a friend stays blue even when marked as target, a target
// comes next, and only the remaining rows depend on the mode, red in camp mode and black
// otherwise. The alpha is 89 of 255 in every case, so the row's background stays translucent.
Color PVPHudRules::DetailRankColour(bool campMode, bool target, bool isFriend) {
    if (isFriend) return Color::FromBytes(0, 115, 211, 89);
    if (target) return Color::FromBytes(176, 30, 30, 89);
    return campMode ? Color::FromBytes(217, 30, 30, 89) : Color::FromBytes(0, 0, 0, 89);
}

// Adds exactly one entry per shape, so an entry's index is its shape minus one whatever order the
// seals came in. Seals of shapes 3 and 1, for example, land at indexes 2 and 0. If two seals share
// a shape, only one of them is taken. Null entries in the input are skipped by the search.
List<Ref<SealInfo>> PVPHudRules::SealsByShape(const List<Ref<SealInfo>>& seals) {
    List<Ref<SealInfo>> byShape;
    for (int shape = 1; shape <= kShapes; ++shape)
        byShape.Add(seals.Find(
            [shape](const Ref<SealInfo>& seal) { return seal && static_cast<int>(seal->shapeType) == shape; }));
    return byShape;
}

Vec2 PVPHudRules::TipAxis(Vec3 seen) { return {-seen.x, -seen.y}; }

// Seal slots

void BattleSealItem::Describe(Fields& fields) { OPTIONAL_FIELDS(bg, icon, levelText, empty); }

// Visibility is settled for all four parts before the early return, because the slot may still
// show a previous seal. With no seal only the empty marker remains. A seal of level 0 shows its
// picture without a level number.
void BattleSealItem::Refresh(const Ref<SealInfo>& seal) {
    SetShown(empty, !seal);
    SetShown(bg, static_cast<bool>(seal));
    SetShown(icon, static_cast<bool>(seal));
    SetShown(levelText, seal && seal->level > 0);
    if (!seal) return;
    if (bg) {
        Util::LoadSprite(bg.Lock(), "UI/Seal/KY_icon_" + ToString(seal->shapeType));
        bg->color = Util::GetBGColor(seal->quality);
    }
    if (icon) Util::LoadSprite(icon.Lock(), "UI/Seal/" + seal->Icon());
    SetText(levelText, std::to_string(seal->level));
}

void SealBuffItem::Describe(Fields& fields) { OPTIONAL_FIELDS(icon, countText, timeText); }

// Remembers the modifier and draws the cell at once. The picture is loaded only when the
// modifier's source is a seal, and it is loaded here rather than in UpdateSeal because it does not
// change while the effect runs.
void SealBuffItem::Refresh(const Ref<PropertyModifier>& modifier) {
    seal = modifier;
    const Ref<SealInfo> info = modifier ? modifier->source.As<SealInfo>() : nullptr;
    if (icon && info) Util::LoadSprite(icon.Lock(), "UI/Seal/" + info->Icon());
    UpdateSeal();
}

// Reads the trigger state, count and remaining time afresh on each call, so the countdown moves
// only as often as this is called. The modifier is held weakly: once it is gone, or if it is not a
// SealBase, the effect is null and the cell hides.
void SealBuffItem::UpdateSeal() {
    const Ref<SealBase> effect = seal.Lock().As<SealBase>();
    const bool triggered = effect && effect->TriggerEffect();
    // The cell stays out of sight until its seal goes off, and leaves again when the effect is over.
    if (entity->IsActiveSelf() != triggered) entity->SetActive(triggered);
    const int count = effect ? effect->TriggerCount() : 0;
    const float left = effect ? effect->TriggerRemianTimer() : 0;
    // The two labels are independent: an effect without a count shows only its time, one without a
    // time limit only its count, and a triggered effect with neither shows just the picture.
    SetShown(countText, triggered && count >= 1);
    SetShown(timeText, triggered && left > 0);
    if (triggered && count >= 1) SetText(countText, std::to_string(count));
    if (triggered && left > 0) SetText(timeText, std::to_string(PVPHudRules::WholeSeconds(left)));
}

// Ally tags

void PVPFriendTargetItem::Describe(Fields& fields) { OPTIONAL_FIELDS(nameText, iconImage, hpImage); }

// Binds the tag to a bot, which must not be null. Dropping the old binding first covers both
// reuses of a tag: for another bot it ends the old subscription, and for the same bot it prevents
// a second one.
void PVPFriendTargetItem::Show(const Ref<PVPAttacker>& ai) {
    OnRemove();
    bot = ai;
    const Ref<PVPBattleRoleInfo> stats = InfoOf(ai);
    SetText(nameText, stats ? stats->name : "");
    if (iconImage && stats && stats->icon) iconImage->SetSprite(stats->icon);
    ai->OnHpChanged += {this, &PVPFriendTargetItem::OnHpChanged};
    // Replays the current health as if it had just changed, since the event itself fires only on
    // later changes and the bar would otherwise keep its old fill.
    OnHpChanged(ai->hp, ai->hp);
    // Places the tag immediately instead of leaving it at its previous position until the next
    // frame's update.
    LateUpdate();
}

// Can be called on a tag with no bot, as Show does for a fresh one: the weak reference then locks
// to null and there is nothing to detach.
void PVPFriendTargetItem::OnRemove() {
    if (const Ref<PVPAttacker> ai = bot.Lock()) ai->OnHpChanged -= {this, &PVPFriendTargetItem::OnHpChanged};
    bot = nullptr;
}

// Only the new value matters, as the fill is a share of the maximum: 30 of 120 gives 0.25. Unknown
// stats or a maximum of 0 empty the bar instead of dividing by zero.
void PVPFriendTargetItem::OnHpChanged(float, float to) {
    const Ref<PVPBattleRoleInfo> stats = InfoOf(bot.Lock());
    const float max = stats ? stats->GetMaxHp() : 0;
    if (hpImage) hpImage->SetFillAmount(max > 0 ? to / max : 0);
}

void PVPFriendTargetItem::LateUpdate() {
    const Ref<PVPAttacker> ai = bot.Lock();
    const Ref<Camera> camera = Tracking::WorldCamera();
    const Ref<IRoleView> look = ai ? ai->roleView() : nullptr;
    const Ref<Entity> head = look ? look->GetHeadPoint() : nullptr;
    // A head can only have been found through a living reference to the bot, so ai is not null
    // when isDead is read; the order of these tests matters. The tag is moved to the parking
    // position rather than switched off or returned to the pool.
    if (!camera || !head || ai->isDead) return entity->SetLocalPosition(Tracking::kParked);
    Tracking::Follow(entity, camera, head->Position());
}

// The detail table

void PVPDetailRankItem::Describe(Fields& fields) {
    FIELDS(rankText, iconImage, hpText, nameText, weaponImage, weaponDamage, kdaText, kdaScoreText, bg1, bg2, Seals);
}

// Ranks start at 0 and rows go downwards: rank 0 sits at y -43.475, and rank 2 at 2 * -91.4524 -
// 43.475, about -226.38.
Vec2 PVPDetailRankItem::GetPos(int rank) { return PVPHudRules::DetailRankPos(rank); }

// Binds the row to a record, which must not be null. Dispose has to come before info is replaced,
// because it detaches the handlers from the record info still points to.
void PVPDetailRankItem::SetData(const Ref<RoleScoreInfo>& record) {
    Dispose();
    info = record;
    const Ref<IRole> role = record->role.Lock();
    const Ref<PVPBattleRoleInfo> stats = InfoOf(role);
    SetText(kdaScoreText, std::to_string(record->TotalScore()));
    SetText(rankText, std::to_string(record->Rank() + 1));
    SetText(nameText, PVPSmallRankItem::GetName(role));
    // A slide left over from the previous record would go on pulling the row away from the
    // position set on the next line, so it is stopped first.
    move.Kill();
    if (const Ref<Widget> self = entity.As<Widget>()) self->SetAnchoredPosition(GetPos(record->Rank()));
    if (stats) {
        SetText(hpText, General(stats->GetMaxHp()));
        // Rounds to the nearest whole number before the cast, which alone would cut the fraction
        // off. In the default rounding mode halves go to the even neighbour, so 12.5 shows as 12
        // and 13.5 as 14.
        SetText(weaponDamage, std::to_string(static_cast<int>(std::nearbyint(stats->GetStaticDamange()))));
        WeaponPicture(weaponImage, stats);
        if (iconImage && stats->icon) iconImage->SetSprite(stats->icon);
    }
    WriteKda();
    record->OnRankChanged += {this, &PVPDetailRankItem::OnRankChanged};
    record->OnScoreChanged += {this, &PVPDetailRankItem::OnScoreChanged};
    record->OnDeathCountChanged += {this, &PVPDetailRankItem::OnDeathCountChanged};
    record->OnKillCountChanged += {this, &PVPDetailRankItem::OnKillCountChanged};
    ShowSeals(Seals, stats);
    SetTarget(false, IsFriend(stats));
}

void PVPDetailRankItem::SetTarget(bool target, bool isFriend) {
    const Color colour = PVPHudRules::DetailRankColour(CampMode(), target, isFriend);
    for (const Weak<Image>& bg : {bg1, bg2})
        if (bg) bg->color = colour;
}

void PVPDetailRankItem::OnScoreChanged(int, int after) { SetText(kdaScoreText, std::to_string(after)); }

// Writes the new place at once and lets the row glide there. Going from rank 3 to 0 shows "1"
// immediately while the row moves up for 0.8 seconds. The earlier slide is killed so that two
// changes in quick succession do not have two tweens moving the same row.
void PVPDetailRankItem::OnRankChanged(int before, int after) {
    if (before == after) return;
    SetText(rankText, std::to_string(after + 1));
    move.Kill();
    if (const Ref<Widget> self = entity.As<Widget>()) move = self->TweenAnchoredPosition(GetPos(after), 0.8f);
}

void PVPDetailRankItem::OnKillCountChanged(int, int) { WriteKda(); }

void PVPDetailRankItem::OnDeathCountChanged(int, int) { WriteKda(); }

// Kills and deaths share one label, so either event rewrites the whole text from the record
// instead of using the values the event carries.
void PVPDetailRankItem::WriteKda() {
    if (info) SetText(kdaText, Format("{0}/{1}", info->KillCount(), info->DeathCount()));
}

void PVPDetailRankItem::Dispose() {
    if (!info) return;
    // The small list's row listens to the same record; only this row's own handlers go.
    info->OnRankChanged -= {this, &PVPDetailRankItem::OnRankChanged};
    info->OnScoreChanged -= {this, &PVPDetailRankItem::OnScoreChanged};
    info->OnKillCountChanged -= {this, &PVPDetailRankItem::OnKillCountChanged};
    info->OnDeathCountChanged -= {this, &PVPDetailRankItem::OnDeathCountChanged};
}

void UIPVPDetailRank::Describe(Fields& fields) {
    FIELDS(rankContent, rankItemContent, detailButton);
    OPTIONAL_FIELDS(SmallContent);
}

void UIPVPDetailRank::OnChildStart() {
    if (!detailButton) return;
    detailButton->AddPointDown({this, &UIPVPDetailRank::OnDetailButtonDown});
    detailButton->AddPointUp({this, &UIPVPDetailRank::OnDetailButtonUp});
}

// Exactly one of the two lists is asked to show: the full table when detail is true, the small
// list otherwise.
void UIPVPDetailRank::SwitchSmallDetail(bool detail) {
    SetShown(rankContent, detail);
    SetShown(SmallContent, !detail);
}

// Collects the rows in child order, which RefreshPVP relies on to pair row i with score record i.
// Children without the row component are passed over.
List<Ref<PVPDetailRankItem>> UIPVPDetailRank::Rows() const {
    List<Ref<PVPDetailRankItem>> rows;
    if (!rankItemContent) return rows;
    for (const Ref<Entity>& child : rankItemContent->Children())
        if (const Ref<PVPDetailRankItem> row = child->Get<PVPDetailRankItem>()) rows.Add(row);
    return rows;
}

void UIPVPDetailRank::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    dic.Clear();
    // Outside a match the table and its button hide.
    InMatch() ? RefreshPVP() : RefreshPVE();
}

void UIPVPDetailRank::RefreshPVE() {
    SetShown(rankContent, false);
    SetShown(detailButton, false);
}

// Starts with the full table closed, then fills the rows that already exist under the content
// node. With 6 rows and 4 records the last two are deactivated; records beyond the number of rows
// get no row. Without a scoring controller the loop does not run and the rows keep their state.
void UIPVPDetailRank::RefreshPVP() {
    SetShown(rankContent, false);
    SetShown(detailButton, true);
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    const List<Ref<PVPDetailRankItem>> rows = Rows();
    for (int i = 0; scoring && i < rows.Count(); ++i) {
        const bool used = i < scoring->roleScoreList.Count();
        rows[i]->entity->SetActive(used);
        if (!used) continue;
        rows[i]->SetData(scoring->roleScoreList[i]);
        // The role's address is the key by which OnPVPPlayerDie finds the killer's row. A record
        // whose role no longer exists still fills its row but cannot be highlighted.
        if (const Ref<IRole> role = scoring->roleScoreList[i]->role.Lock()) dic.Set(role.Get(), rows[i]);
    }
    // Refresh can run again without a close in between, so the handler is taken off before it is
    // added. This keeps it subscribed once; the other panels here follow the same pattern.
    Events::Event_PVP_OnPlayerDie.Unregister({this, &UIPVPDetailRank::OnPVPPlayerDie});
    Events::Event_PVP_OnPlayerDie.Register({this, &UIPVPDetailRank::OnPVPPlayerDie});
    if (const Ref<Role> role = Role::Current()) {
        role->OnIsDeadChanged.Remove({this, &UIPVPDetailRank::OnIsDeadChanged});
        role->OnIsDeadChanged.Add({this, &UIPVPDetailRank::OnIsDeadChanged});
    }
}

// On revival the killer's highlight is taken off and forgotten. The button is available only while
// the player lives.
void UIPVPDetailRank::OnIsDeadChanged(bool dead) {
    if (!dead && target) {
        target->SetTarget(false, false);
        target = nullptr;
    }
    SetShown(detailButton, !dead);
}

// Highlights the killer's row and remembers it so that revival can undo the colour. A death
// without a killer, or with one that has no row, highlights nothing, but the view still goes back
// to the small list, which also closes a table held open at that moment.
void UIPVPDetailRank::OnPVPPlayerDie(const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) {
    if (killer && dic.Contains(killer.Get()))
        if (const Ref<PVPDetailRankItem> row = dic[killer.Get()].Lock()) {
            row->SetTarget(true, false);
            target = row;
        }
    SwitchSmallDetail(false);
}

void UIPVPDetailRank::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    dic.Clear();
    if (const Ref<Role> role = Role::Current()) role->OnIsDeadChanged.Remove({this, &UIPVPDetailRank::OnIsDeadChanged});
    // The records may outlive this panel, so each row has to take its handlers off them before the
    // panel is closed.
    for (const Ref<PVPDetailRankItem>& row : Rows()) row->Dispose();
    Events::Event_PVP_OnPlayerDie.Unregister({this, &UIPVPDetailRank::OnPVPPlayerDie});
}

// Direction tips

void PVPHurtTipItem::Describe(Fields& fields) { OPTIONAL_FIELDS(canvasGroup); }

// Reads how long a tip stays from the table. A missing row or a value that is not above zero falls
// back to the constant, so a tip does not vanish the moment it appears.
void PVPHurtTipItem::OnCreate() {
    const Ref<Constant> row = Constant::Of(ConstantGroup::PVPScoring);
    const float seconds = row ? Util::ToFloat(row->value8) : 0;
    timer = seconds > 0 ? seconds : kTipSecondsWithoutRow;
}

Ref<CanvasGroup> PVPHurtTipItem::Group() {
    if (!canvasGroup) canvasGroup = entity->GetOrAdd<CanvasGroup>();
    return canvasGroup.Lock();
}

// Sets the direction once, at the attacker's first hit. Later hits by the same attacker go through
// ResetTimer alone, which prolongs the tip without turning it.
void PVPHurtTipItem::SetTarget(const Ref<IRole>& role) {
    target = role;
    ResetTimer();
    AnimTarget();
}

// Restarts the wait from the full time. Show also kills a fade-out already in progress, so a hit
// during that half second brings the tip back instead of losing it.
void PVPHurtTipItem::ResetTimer() {
    Show();
    later.Stop();
    later = Delay::Seconds(timer, {this, [this] { ReturnItem(true); }});
}

void PVPHurtTipItem::AnimTarget() {
    const Ref<IRole> attacker = target.Lock();
    const Ref<Entity> view = attacker ? attacker->view() : nullptr;
    const Ref<Camera> camera = Tracking::WorldCamera();
    if (!view || !camera || !Role::Current()) return;
    // The attacker's position is taken into the camera's space, its depth is dropped and the rest
    // is negated. An attacker at (3, 3) there gives the axis (-3, -3) and a rotation of -135
    // degrees; one at (0, -2) gives 90 degrees.
    const Vec2 axis = PVPHudRules::TipAxis(camera->entity->InverseTransformPoint(view->Position()));
    // A zero axis has no direction to turn to, so the present angle is kept.
    if (axis == Vec2(0)) return;
    entity->SetLocalEuler({0, 0, std::atan2(axis.y, axis.x) * kRadToDeg});
}

void PVPHurtTipItem::Show() {
    tweener.Kill();
    tweener = Group()->TweenAlpha(1, kTipFadeSeconds);
}

void PVPHurtTipItem::Hide() {
    tweener.Kill();
    tweener = Group()->TweenAlpha(0, kTipFadeSeconds);
}

// Gives the tip back to its owner, at once or after the fade. While it fades it stays in the
// owner's index, which is what lets a new hit find and revive it through ResetTimer. The delay is
// stopped first so that it cannot ask for the return a second time.
void PVPHurtTipItem::ReturnItem(bool withAnim) {
    later.Stop();
    if (!withAnim) {
        tweener.Kill();
        if (const Ref<UIPVPHurtTip> owner = hurtTip.Lock()) owner->ReturnItem(this);
        return;
    }
    Hide();
    tweener.OnComplete({this, [this] {
                            if (const Ref<UIPVPHurtTip> owner = hurtTip.Lock()) owner->ReturnItem(this);
                        }});
}

// Stops the fade and the delay without telling the owner. ReturnAll uses it because it empties the
// index and the pool itself, and a late callback would return an item that is already back or in
// use again.
void PVPHurtTipItem::Dispose() {
    tweener.Kill();
    later.Stop();
}

void UIPVPHurtTip::Describe(Fields& fields) {
    FIELDS(hurtImage, hurtContent, tipTemplate);
    OPTIONAL_FIELDS(hurtCurve, arrowCurve);
}

// Refresh calls this as well, so the test for an existing pool keeps the first one, with the tips
// it has already handed out.
void UIPVPHurtTip::OnChildStart() {
    if (!hurtTipPool && tipTemplate && hurtContent) hurtTipPool = New<TemplatePool>(tipTemplate, hurtContent.Lock());
}

void UIPVPHurtTip::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    OnChildStart();
    if (!InMatch()) return SetShown(hurtContent, false);
    Events::Event_PVP_OnRoleDie.Unregister({this, &UIPVPHurtTip::OnRoleDie});
    Events::Event_PVP_OnRoleDie.Register({this, &UIPVPHurtTip::OnRoleDie});
    Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &UIPVPHurtTip::OnAfterHurtRole});
    Events::Event_PVP_OnAfterRoleHurt.Register({this, &UIPVPHurtTip::OnAfterHurtRole});
    if (hurtImage) hurtImage->color.a = 0;
    SetShown(hurtContent, true);
}

Ref<PVPHurtTipItem> UIPVPHurtTip::TipOf(const Ref<IRole>& attacker) const {
    return attacker && tipDic.Contains(attacker.Get()) ? tipDic[attacker.Get()].Lock() : nullptr;
}

// Reacts only when the player is the one hurt. A normal hit flashes the screen and prolongs or
// creates the attacker's tip; damage the player did to himself flashes without a tip, and poison
// does neither.
void UIPVPHurtTip::OnAfterHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial,
                                   const Ref<IArrow>& arrow) {
    if (!IsPlayer(sufferer)) return;
    if (!sufferer->isDead && !IsPoison(arrow)) {
        PlayHurtAnim();
        if (attacker && attacker.Get() != sufferer.Get()) {
            if (const Ref<PVPHurtTipItem> tip = TipOf(attacker)) {
                tip->ResetTimer();
            } else if (hurtTipPool) {
                if (const Ref<PVPHurtTipItem> fresh = hurtTipPool->Spawn<PVPHurtTipItem>()) {
                    // The owner is handed over before the tip starts its timer, because the tip
                    // goes back to the pool only through that owner.
                    fresh->Init(this);
                    fresh->SetTarget(attacker);
                    tipDic.Set(attacker.Get(), fresh);
                }
            }
        }
    }
    // Tested apart from the branch above so that death by poison clears the tips too.
    if (sufferer->isDead) ReturnAll();
}

// The flash takes 0.65 seconds: 0.15 in, 0.35 held, 0.15 out. A further hit kills the running
// sequence and starts again from the alpha reached so far.
void UIPVPHurtTip::PlayHurtAnim() {
    if (!hurtImage) return;
    hurtTween.Kill();
    hurtTween = TweenSequence(this)
                    .Append(hurtImage->TweenAlpha(1, 0.15f))
                    .AppendInterval(0.35f)
                    .Append(hurtImage->TweenAlpha(0, 0.15f));
}

// The role that died is looked up as an attacker: its tip fades out early, as it no longer points
// at a threat. A role without a tip is ignored.
void UIPVPHurtTip::OnRoleDie(const Ref<IRole>& die, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    if (const Ref<PVPHurtTipItem> tip = TipOf(die)) tip->ReturnItem(true);
}

// The timers are stopped while the index still leads to the tips; once it is cleared they could
// not be reached.
void UIPVPHurtTip::ReturnAll() {
    for (const Weak<PVPHurtTipItem>& tip : tipDic.Values())
        if (tip) tip->Dispose();
    tipDic.Clear();
    if (hurtTipPool) hurtTipPool->RemoveAll();
}

// The index key is read from the item's own target, so the target must still be the attacker it
// was stored under.
void UIPVPHurtTip::ReturnItem(const Ref<PVPHurtTipItem>& item) {
    if (hurtTipPool) hurtTipPool->Remove(item->entity);
    if (const Ref<IRole> attacker = item->target.Lock()) tipDic.Remove(attacker.Get());
}

void UIPVPHurtTip::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    Events::Event_PVP_OnRoleDie.Unregister({this, &UIPVPHurtTip::OnRoleDie});
    Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &UIPVPHurtTip::OnAfterHurtRole});
    hurtTween.Kill();
}

// The revival

void UIPVPRebirth::Describe(Fields& fields) {
    FIELDS(timerText, diamondCount, timerImage, rebirthButton, RebirthContent, canClickSprite, canNotClickSprite,
           aliveText);
}

void UIPVPRebirth::OnChildStart() {
    if (rebirthButton) rebirthButton->AddListener({this, &UIPVPRebirth::OnClickRebirthButton});
}

// Only asks for the paid revival. The panel stays open until the rebirth event arrives, so a
// request that does not succeed leaves the countdown in place.
void UIPVPRebirth::OnClickRebirthButton() {
    if (const Ref<BattlePlayerCtrl> control = PlayerControl()) control->RebirthWithPay();
}

void UIPVPRebirth::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (!InMatch()) return SetShown(RebirthContent, false);
    SetText(aliveText, Tr("scoreType_11"));
    const Ref<Role> role = Role::Current();
    // The panel can be refreshed while the player is already dead, so it takes its visibility from
    // the role instead of waiting for the next death event.
    SetShown(RebirthContent, role && role->isDead);
    Events::Event_PVP_PlayerStartDie.Unregister({this, &UIPVPRebirth::OnPlayerDie});
    Events::Event_PVP_PlayerStartDie.Register({this, &UIPVPRebirth::OnPlayerDie});
    Events::Event_PVP_OnRoleRebirth.Unregister({this, &UIPVPRebirth::OnRoleRebirth});
    Events::Event_PVP_OnRoleRebirth.Register({this, &UIPVPRebirth::OnRoleRebirth});
}

// Opens the panel for this death. The handler is moved from the timer kept from an earlier death
// to the control's present one, otherwise an old timer would go on driving the display.
void UIPVPRebirth::OnPlayerDie() {
    const Ref<BattlePlayerCtrl> control = PlayerControl();
    if (!control) return;
    if (rebirthTimer) rebirthTimer->OnUpdate -= Callback<>{this, &UIPVPRebirth::OnUpdate};
    rebirthTimer = control->rebirthTimer;
    if (rebirthTimer) rebirthTimer->OnUpdate += Callback<>{this, &UIPVPRebirth::OnUpdate};
    SetShown(RebirthContent, true);
    diamondCost = control->DiamondCost;
    // Owning exactly the cost is enough. This is worked out once per death, so diamonds gained
    // while the panel is open do not enable the button.
    const bool affordable = Player::player->diamond->OwnCount() >= diamondCost;
    if (rebirthButton) {
        rebirthButton->SetInteractable(affordable);
        if (const Ref<Image> face = rebirthButton->entity->Get<Image>())
            face->SetSprite(affordable ? canClickSprite : canNotClickSprite);
    }
    SetText(diamondCount, std::to_string(diamondCost));
    // Fills in the text and the ring now, without waiting for the timer's first update.
    OnUpdate();
}

// The ring shows the share of time left: 3 seconds of 10 give 0.3. A default time of 0 leaves it
// empty instead of dividing by zero.
void UIPVPRebirth::OnUpdate() {
    if (!rebirthTimer) return;
    SetText(timerText, std::to_string(PVPHudRules::WholeSeconds(rebirthTimer->RemainTime())));
    if (timerImage)
        timerImage->SetFillAmount(rebirthTimer->defaultTime > 0 ? rebirthTimer->RemainTime() / rebirthTimer->defaultTime
                                                                : 0);
}

// The event reports the rebirth of bots as well, and those must not close the player's panel.
void UIPVPRebirth::OnRoleRebirth(const Ref<IRole>& role) {
    if (IsPlayer(role)) SetShown(RebirthContent, false);
}

void UIPVPRebirth::OnCloseComplete() {
    Events::Event_PVP_PlayerStartDie.Unregister({this, &UIPVPRebirth::OnPlayerDie});
    Events::Event_PVP_OnRoleRebirth.Unregister({this, &UIPVPRebirth::OnRoleRebirth});
    UIViewPartBase::OnCloseComplete();
    if (rebirthTimer) rebirthTimer->OnUpdate -= Callback<>{this, &UIPVPRebirth::OnUpdate};
    rebirthTimer = nullptr;
}

// Floating poison and ally tags

void UIPVPHpChange::ChangeHp(const Ref<PVPAttacker>& ai, float hp) {
    pVPAttacker = ai;
    SetText(hpText, General(hp));
    SetShown(hpText, true);
    time = kFloatingSeconds;
}

// Returns the number through its controller, which removes it from the index as well as the pool.
void UIPVPHpChange::CloseHp() {
    if (const Ref<PVPHpController> numbers = owner.Lock()) numbers->RemoveIcon(pVPAttacker.Lock());
}

void UIPVPHpChange::LateUpdate() {
    time -= Time::Delta();
    if (time < 0) return CloseHp();
    const Ref<PVPAttacker> ai = pVPAttacker.Lock();
    if (!ai) return;
    const Ref<Role> player = Role::Current();
    const Ref<PVPPlayerRoleFunc> func = player ? player->playerRoleFunc.As<PVPPlayerRoleFunc>() : nullptr;
    // While the player is dead the view comes from the death camera, so the number has to be
    // projected with that one to stay over the bot's head.
    const Ref<Camera> camera = player && player->isDead && func ? func->GetDieCamera() : Tracking::WorldCamera();
    const Ref<IRoleView> look = ai->roleView();
    const Ref<Entity> head = look ? look->GetHeadPoint() : nullptr;
    if (!camera || !head) return;
    // A point behind the camera would still project to a place on the screen, mirrored, so the
    // number is parked until the bot is in front again. Its time keeps running meanwhile.
    if (Tracking::IsBehind(*camera, head->Position())) return entity->SetLocalPosition(Tracking::kParked);
    setPos = head->Position();
    entity->SetLocalPosition(Vec3(UIUtility::Convert3DToUI(camera, setPos) + offset, 0));
}

PVPCampIconController::PVPCampIconController(const Ref<Entity>& pattern, const Ref<Entity>& parent)
    : pool(New<TemplatePool>(pattern, parent)) {}

// A bot, which must not be null, has at most one tag. One already present is bound again through
// Show; the index holds tags weakly, so an entry whose tag has gone is replaced by a new one.
// Returns null when the pool yields nothing.
Ref<PVPFriendTargetItem> PVPCampIconController::AddIcon(const Ref<PVPAttacker>& ai) {
    if (propIconDic.Contains(ai.Get()))
        if (const Ref<PVPFriendTargetItem> tag = propIconDic[ai.Get()].Lock()) {
            tag->Show(ai);
            return tag;
        }
    const Ref<PVPFriendTargetItem> tag = pool->Spawn<PVPFriendTargetItem>();
    if (!tag) return nullptr;
    tag->Show(ai);
    propIconDic.Set(ai.Get(), tag);
    return tag;
}

void PVPCampIconController::RemoveAll() {
    // The tags listen to their bots' health, so they are unbound before the pool takes them back.
    for (const Weak<PVPFriendTargetItem>& tag : propIconDic.Values())
        if (tag) tag->OnRemove();
    propIconDic.Clear();
    pool->RemoveAll();
}

void PVPCampIconController::RemoveIcon(const Ref<PVPAttacker>& ai) {
    if (!ai || !propIconDic.Contains(ai.Get())) return;
    if (const Ref<PVPFriendTargetItem> tag = propIconDic[ai.Get()].Lock()) {
        tag->OnRemove();
        pool->Remove(tag->entity);
    }
    propIconDic.Remove(ai.Get());
}

PVPHpController::PVPHpController(const Ref<Entity>& pattern, const Ref<Entity>& parent)
    : pool(New<TemplatePool>(pattern, parent)) {}

// One number per bot: a second poison hit within the 0.8 seconds overwrites the amount and
// restarts the time instead of stacking another number. The amounts are not added up.
Ref<UIPVPHpChange> PVPHpController::AddIcon(const Ref<PVPAttacker>& ai, float hp) {
    if (propIconDic.Contains(ai.Get()))
        if (const Ref<UIPVPHpChange> number = propIconDic[ai.Get()].Lock()) {
            number->ChangeHp(ai, hp);
            return number;
        }
    const Ref<UIPVPHpChange> number = pool->Spawn<UIPVPHpChange>();
    if (!number) return nullptr;
    // Needed before the number's time runs out, since CloseHp finds its way back to the pool
    // through the owner.
    number->owner = this;
    number->ChangeHp(ai, hp);
    propIconDic.Set(ai.Get(), number);
    return number;
}

void PVPHpController::RemoveAll() {
    propIconDic.Clear();
    pool->RemoveAll();
}

void PVPHpController::RemoveIcon(const Ref<PVPAttacker>& ai) {
    if (!ai || !propIconDic.Contains(ai.Get())) return;
    if (const Ref<UIPVPHpChange> number = propIconDic[ai.Get()].Lock()) pool->Remove(number->entity);
    propIconDic.Remove(ai.Get());
}

// The target's card

void UIPVPTargetInfo::Describe(Fields& fields) {
    FIELDS(nameText, levelImage, hpImage, damageText, content, hurtContent, RevenseObj, BloodAngerObj, BombObj,
           poisonObj, poisonText, criticalImage, campIconContent, campIconTemplate, hpParent, hpTemplate, shieldObj,
           shieldImage);
    OPTIONAL_FIELDS(animationCurve);
}

void UIPVPTargetInfo::OnCreate() {
    SetShown(content, true);
    if (campIconTemplate && campIconContent)
        pvpCampIconController = New<PVPCampIconController>(campIconTemplate, campIconContent.Lock());
    if (hpTemplate && hpParent) pvpHpController = New<PVPHpController>(hpTemplate, hpParent.Lock());
}

void UIPVPTargetInfo::OnDestroy() {
    if (pvpHpController) pvpHpController = nullptr;
}

// Always detaches first, so turning on twice leaves one subscription each and turning off is just
// the first half. An event added to one half has to be added to the other. Adding and removing a
// special state share one handler.
void UIPVPTargetInfo::Register(bool on) {
    Events::Event_PVP_OnAfterRoleHurtValue.Unregister({this, &UIPVPTargetInfo::OnHurtRole});
    Events::Event_PVP_RefKnifeIcon.Unregister({this, &UIPVPTargetInfo::RefBloodAnger});
    Events::Event_PVP_AIIgnorePlayerHurt.Unregister({this, &UIPVPTargetInfo::AIIgnorePlayerHurt});
    Events::Event_PVPBombSkillHP.Unregister({this, &UIPVPTargetInfo::OnHurtBombSkill});
    Events::Event_PVP_OnAddSpeicalState.Unregister({this, &UIPVPTargetInfo::OnRefSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &UIPVPTargetInfo::OnRefSpeicalState});
    if (!on) return;
    Events::Event_PVP_OnAfterRoleHurtValue.Register({this, &UIPVPTargetInfo::OnHurtRole});
    Events::Event_PVP_RefKnifeIcon.Register({this, &UIPVPTargetInfo::RefBloodAnger});
    Events::Event_PVP_AIIgnorePlayerHurt.Register({this, &UIPVPTargetInfo::AIIgnorePlayerHurt});
    Events::Event_PVPBombSkillHP.Register({this, &UIPVPTargetInfo::OnHurtBombSkill});
    Events::Event_PVP_OnAddSpeicalState.Register({this, &UIPVPTargetInfo::OnRefSpeicalState});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &UIPVPTargetInfo::OnRefSpeicalState});
}

void UIPVPTargetInfo::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    if (pvpHpController) pvpHpController->RemoveAll();
    if (pvpCampIconController) pvpCampIconController->RemoveAll();
    if (!InMatch()) {
        SetShown(content, false);
        return SetShown(hurtContent, false);
    }
    SetShown(hurtContent, true);
    const Ref<BattlePVPValueController> scoring = BattleCtrl<BattlePVPValueController>();
    playerScoreInfo = scoring ? scoring->GetPlayerInfo() : nullptr;
    if (const Ref<BattlePlayerCtrl> control = PlayerControl()) {
        control->OnTargetChanged -= {this, &UIPVPTargetInfo::OnPlayerTargetChanged};
        control->OnTargetChanged += {this, &UIPVPTargetInfo::OnPlayerTargetChanged};
        // The change event tells only of later changes, so the target the player already has is
        // passed in by hand.
        OnPlayerTargetChanged(control->target.Lock());
    } else {
        OnPlayerTargetChanged(nullptr);
    }
    Register(true);
    // Scaled to nothing until the first hit; PlayDamageTextAnim sets the scale again whenever it
    // runs.
    if (damageText) damageText->entity->SetLocalScale(Vec3(0));
    TagAllies();
    if (const Ref<Role> role = Role::Current()) {
        role->OnIsDeadChanged.Remove({this, &UIPVPTargetInfo::OnIsDeadChanged});
        role->OnIsDeadChanged.Add({this, &UIPVPTargetInfo::OnIsDeadChanged});
        OnIsDeadChanged(false);
    }
}

// Tags only bots that are PVPAttackers of camp A. Running it again does no harm to the count, as
// AddIcon reuses the tag a bot already has.
void UIPVPTargetInfo::TagAllies() {
    const Ref<BattlePVPAIController> bots = BattleCtrl<BattlePVPAIController>();
    if (!bots || !pvpCampIconController) return;
    for (const Ref<AIBase>& ai : bots->curAIList)
        if (const Ref<PVPAttacker> bot = ai.As<PVPAttacker>())
            if (IsFriend(InfoOf(bot))) pvpCampIconController->AddIcon(bot);
}

// Works on currentTarget, so it must be turned off before that field changes and on after it. A
// target that is not a PVPAttacker is left without live health updates.
void UIPVPTargetInfo::WatchTarget(bool on) {
    const Ref<PVPAttacker> bot = currentTarget.Lock().As<PVPAttacker>();
    if (!bot) return;
    bot->OnHpChanged -= {this, &UIPVPTargetInfo::OnHpChanged};
    if (on) bot->OnHpChanged += {this, &UIPVPTargetInfo::OnHpChanged};
}

// The old target is released before the field is overwritten, as WatchTarget could not find it
// afterwards. The card appears only for an enemy with known stats; a friend, an unknown role or no
// target hides it, and no health handler is added.
void UIPVPTargetInfo::OnPlayerTargetChanged(const Ref<IRole>& target) {
    WatchTarget(false);
    currentTarget = target;
    const Ref<PVPBattleRoleInfo> stats = InfoOf(target);
    if (!target || !stats || IsFriend(stats)) return SetShown(content, false);
    SetShown(content, true);
    WatchTarget(true);
    OnHpChanged(target->hp, target->hp);
    SetText(nameText, stats->name);
    if (levelImage && stats->icon) levelImage->SetSprite(stats->icon);
    SetShown(RevenseObj, playerScoreInfo && playerScoreInfo->HasRevenge(target));
    RefBloodAnger(target);
}

void UIPVPTargetInfo::OnHpChanged(float, float to) {
    const Ref<IRole> target = currentTarget.Lock();
    const Ref<PVPBattleRoleInfo> stats = InfoOf(target);
    if (!stats || !hpImage || !shieldObj || !shieldImage) return;
    const float max = stats->GetMaxHp();
    hpImage->SetFillAmount(max > 0 ? to / max : 0);
    const Ref<PVPShieldElement> shield = target->GetElement<PVPShieldElement>();
    const int shieldMax = shield ? shield->ShieldMax() : 0;
    SetShown(shieldObj, shieldMax > 0);
    // The cast keeps the division from being done in whole numbers, where 30 of 40 would give 0
    // instead of 0.75. A maximum of 0 covers a target without a shield too, so shield is not read
    // when it is null.
    shieldImage->SetFillAmount(shieldMax == 0 ? 0 : static_cast<float>(shield->ShieldValue()) / shieldMax);
}

// Ally tags disappear while the player is dead and are built anew on revival from the bots present
// at that time.
void UIPVPTargetInfo::OnIsDeadChanged(bool dead) {
    if (!pvpCampIconController) return;
    pvpCampIconController->RemoveAll();
    if (!dead) TagAllies();
}

// Shows damage dealt by the player. Poison goes to a floating number over the bot and returns
// early, so it does not interrupt the large damage text; other hits use that text with the sign
// turned round, 25 becoming -25.
void UIPVPTargetInfo::OnHurtRole(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, float value,
                                 const Ref<IArrow>& arrow) {
    if (!IsPlayer(attacker)) return;
    if (IsPoison(arrow)) {
        if (const Ref<PVPAttacker> bot = sufferer.As<PVPAttacker>(); bot && pvpHpController)
            pvpHpController->AddIcon(bot, value);
        return;
    }
    const Ref<PVPBombElement> bomb = attacker->GetElement<PVPBombElement>();
    // Hits made while the bomb skill is in use are left out here; OnHurtBombSkill writes the
    // damage text for it.
    if (bomb && bomb->isUsingSkill) return;
    const Ref<PVPBattleRoleInfo> mine = InfoOf(attacker);
    PlayDamageTextAnim(mine && mine->isCritical);
    SetText(damageText, General(-value));
    SetShown(damageText, true);
    RefBloodAnger(sufferer);
}

// Restarts the pop of the damage text, 1.2 seconds in all: 0.3 to shrink from four times its
// width, 0.7 held and 0.2 to fade. A critical hit plays a sound and stays red, while a normal one
// turns white as it shrinks. The critical mark is set at the start of each run, since a critical
// run cut short does not reach the step that hides it.
void UIPVPTargetInfo::PlayDamageTextAnim(bool isCritical) {
    tweener.Kill();
    SetShown(criticalImage, isCritical);
    if (!damageText) return;
    const Ref<Label> text = damageText.Lock();
    const Ref<Entity> node = text->entity;
    node->SetLocalScale({4, 1, 1});
    TweenSequence sequence(this);
    if (isCritical) {
        AudioController::Instance().PlayOneShot(AudioName::pvpbaoji);
        text->color = Color::FromBytes(254, 14, 17);
        sequence.Append(node->TweenScale(Vec3(1), 0.3f));
    } else {
        text->color = Color::FromBytes(240, 32, 32);
        sequence.Append(node->TweenScale(Vec3(1), 0.3f)).Join(text->TweenColor(Color::kWhite, 0.3f));
    }
    sequence.AppendInterval(0.7f).Append(text->TweenAlpha(0, 0.2f));
    if (isCritical) sequence.OnComplete({this, [this] { SetShown(criticalImage, false); }});
    tweener = sequence;
}

void UIPVPTargetInfo::AIIgnorePlayerHurt(std::string key) {
    PlayDamageTextAnim(false);
    SetText(damageText, Tr(key));
    SetShown(damageText, true);
}

void UIPVPTargetInfo::OnHurtBombSkill(float allHp) {
    PlayDamageTextAnim(false);
    SetText(damageText, General(-allHp));
    SetShown(damageText, true);
}

// Redraws the state marks of the card, and ignores any role other than the one on it. The bomb and
// poison marks are looked up together with the player, while blood anger is asked for by its id
// alone.
void UIPVPTargetInfo::RefBloodAnger(const Ref<IRole>& role) {
    if (!role || role.Get() != currentTarget.Get()) return;
    const Ref<SpecialStateElement> states = StatesOf(role);
    const Ref<Role> player = Role::Current();
    SetShown(BloodAngerObj, states && states->ContentState(SpecialStateID::BloodAnger));
    SetShown(BombObj, states && player && states->IsHaveBombSate(player, SpecialStateID::BombStamp));
    const Ref<ISpecialState> poison = states && player ? states->GetState(player, SpecialStateID::Poison) : nullptr;
    SetShown(poisonObj, static_cast<bool>(poison));
    if (!poison) return;
    const Ref<PoisonSpeicalState> stacks = poison.As<PoisonSpeicalState>();
    // Poison of a type without a stack count still shows as 1.
    SetText(poisonText, std::to_string(stacks ? stacks->num : 1));
}

// Bomb and poison changes redraw the marks, where RefBloodAnger checks that the role is the
// current target. The invisible state does not pass through there, so it makes that check itself
// before hiding the card.
void UIPVPTargetInfo::OnRefSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!state) return;
    const SpecialStateID id = state->specialStateID;
    if (id == SpecialStateID::BombStamp || id == SpecialStateID::Poison) RefBloodAnger(role);
    if (id == SpecialStateID::Invisible && role && role.Get() == currentTarget.Get()) SetShown(content, false);
}

void UIPVPTargetInfo::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    if (const Ref<BattlePlayerCtrl> control = PlayerControl())
        control->OnTargetChanged -= {this, &UIPVPTargetInfo::OnPlayerTargetChanged};
    Register(false);
    // Relies on currentTarget still being set, since that is the only way to the bot whose health
    // event has to be released.
    WatchTarget(false);
    if (const Ref<Role> role = Role::Current()) role->OnIsDeadChanged.Remove({this, &UIPVPTargetInfo::OnIsDeadChanged});
    if (pvpHpController) pvpHpController->RemoveAll();
}

}  // namespace game
