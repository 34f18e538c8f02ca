/*
 * Shows the fighters' score records on two boards, a small one and a detailed one that takes its
 * place. On refresh a board gives its nth row the nth record, and from then on the row follows
 * that record's events by itself, rewriting its texts and sliding to the place of its new rank. A
 * row follows one record at a time, so SetData always lets go of the old one first. The magicka
 * slot drawing is shared with the cards of the preparation window.
 */
#include "game/gve/ui/GVERankBoards.h"

#include <cfenv>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/devtools/GVETest.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/player/Role.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIParts.h"

namespace game {

using UIParts::SetText;

namespace {

// Black at 89 of 255, about 35 % opaque.
constexpr Color kRowGround = Color::FromBytes(0, 0, 0, 89);

// Compares addresses, with the current player cast to IRole so that both pointers are of the same
// base type. Without the null test, an empty role would match whenever there is no current player.
bool IsPlayer(const Ref<IRole>& role) { return role && role.Get() == static_cast<IRole*>(Role::Current().Get()); }

void SetGround(const Weak<Image>& image) {
    if (image) image->color = kRowGround;
}

void Place(Widget* row, Vec2 at) {
    if (row) row->SetAnchoredPosition(at);
}

// The record holds its role weakly, so the result is null once the role is gone, and callers have
// to cope with that.
Ref<GVEDefenderBattleRoleInfo> ValuesOf(const Ref<GVERoleScore>& record) {
    const Ref<IRole> role = record ? record->role.Lock() : nullptr;
    return role ? GVEDefenderBattleRoleInfo::Of(role) : nullptr;
}

// Without a scoring controller the list is empty, which makes the boards hide all their rows.
List<Ref<GVERoleScore>> Records() {
    const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>();
    return scoring ? scoring->gveRoleScoreList : List<Ref<GVERoleScore>>{};
}

}  // namespace

REGISTER_CLASS(GVESmallRankItem);
REGISTER_CLASS(GVEDetailRankItem);
REGISTER_CLASS(GVESmallRank);
REGISTER_CLASS(GVEDetailRank);

// Rounds to the nearest whole number, halves to the even one: 12.5 gives 12 and 13.5 gives 14.
// nearbyint follows the thread's current rounding mode, so the mode is set for this one call and
// then put back for the rest of the program.
int GVERankPlaces::Damage(float damage) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int rounded = static_cast<int>(std::nearbyint(damage));
    std::fesetround(mode);
    return rounded;
}

// A role that is neither the player nor has battle values gets an empty name.
std::string GVERankPlaces::NameOf(const Ref<IRole>& role) {
    if (IsPlayer(role)) return Tr("PVPbattle05");
    const Ref<GVEDefenderBattleRoleInfo> values = role ? GVEDefenderBattleRoleInfo::Of(role) : nullptr;
    return values ? values->name : std::string();
}

// The child's position is its slot number. Slots past the end of the list count as empty, so an
// empty list clears every slot.
void ShowMagickaSlots(const Ref<Entity>& slots, const List<Ref<PlayerMagicka>>& magicka) {
    if (!slots) return;
    const List<Ref<Entity>> children = slots->Children();
    for (int index = 0; index < children.Count(); ++index) {
        const Ref<PlayerMagicka> held = index < magicka.Count() ? magicka[index] : nullptr;
        const Ref<Entity>& slot = children[index];
        if (const Ref<Entity> empty = slot->Find("empty")) empty->SetActive(!held);
        const Ref<Entity> ground = slot->Find("Imagebj");
        if (!ground) continue;
        // The icon is a child of the ground, so hiding the ground hides both.
        ground->SetActive(static_cast<bool>(held));
        // A magicka without info still shows its ground, but the pictures stay as they are.
        if (!held || !held->info) continue;
        if (const Ref<Image> image = ground->Get<Image>())
            Util::LoadSprite(image, held->TimeLimit() ? "UI/MoNeng/MoNeng_Xianshi" : "UI/MoNeng/MoNeng_YongJiu");
        const Ref<Entity> icon = ground->Find("Image (1)");
        // Both an empty name and "0" mean no icon, as with the monsters' pictures on the
        // preparation window.
        if (icon && !held->info->icon.empty() && held->info->icon != "0")
            if (const Ref<Image> image = icon->Get<Image>()) Util::LoadSprite(image, "UI/MoNeng/" + held->info->icon);
    }
}

// The small board's row

void GVESmallRankItem::SetData(const Ref<GVERoleScore>& record) {
    // The row may still follow an earlier record, whose events would otherwise go on changing its
    // texts and place.
    Dispose();
    info = record;
    SetText(scoreText, std::to_string(record->Score()));
    SetText(rankText, std::to_string(record->Rank()));
    SetText(nameText, GVERankPlaces::NameOf(record->role.Lock()));
    // A slide still running would pull the row away from the place set next. The first placing is
    // immediate; only later rank changes are animated.
    slide.Kill();
    Place(GetWidget().Get(), GVERankPlaces::Small(record->Rank()));
    if (const Ref<GVEDefenderBattleRoleInfo> values = ValuesOf(record); values && values->icon && iconImage)
        iconImage->SetSprite(values->icon);
    record->OnRankChanged += {this, &GVESmallRankItem::OnRankChanged};
    record->OnScoreChanged += {this, &GVESmallRankItem::OnScoreChanged};
    SetTarget(false);
}

void GVESmallRankItem::SetTarget(bool) {
    SetGround(bg1);
    SetGround(bg2);
}

// Can be called repeatedly: a row without a record returns at once. The handlers are removed while
// the record is still held, as clearing it first would leave nothing to unsubscribe from.
void GVESmallRankItem::Dispose() {
    if (!info) return;
    info->OnRankChanged -= {this, &GVESmallRankItem::OnRankChanged};
    info->OnScoreChanged -= {this, &GVESmallRankItem::OnScoreChanged};
    info = nullptr;
}

void GVESmallRankItem::OnScoreChanged(int, int now) { SetText(scoreText, std::to_string(now)); }

void GVESmallRankItem::OnRankChanged(int old, int now) {
    if (old == now) return;
    SetText(rankText, std::to_string(now));
    // Stops the earlier slide so that two don't move the row at once. If rank 3 becomes 2 and then
    // 1 in quick succession, the second slide starts from wherever the row has got to.
    slide.Kill();
    slide = GetWidget()->TweenAnchoredPosition(GVERankPlaces::Small(now), kSlideSeconds);
}

// The detailed board's row

void GVEDetailRankItem::SetData(const Ref<GVERoleScore>& record) {
    Dispose();
    info = record;
    SetText(rankText, std::to_string(record->Rank()));
    SetText(nameText, GVERankPlaces::NameOf(record->role.Lock()));
    slide.Kill();
    Place(GetWidget().Get(), GVERankPlaces::Detailed(record->Rank()));
    // Null when the role is gone or has no battle values; the damage and both pictures then stay
    // as they were.
    const Ref<GVEDefenderBattleRoleInfo> values = ValuesOf(record);
    if (values) {
        SetText(weaponDamage, std::to_string(GVERankPlaces::Damage(values->GetDamage())));
        if (weaponImage && values->weaponInfo)
            Util::LoadSprite(weaponImage.Lock(), "UI/Gift/weapon/" + values->weaponInfo->name);
        if (iconImage && values->icon) iconImage->SetSprite(values->icon);
    }
    record->OnRankChanged += {this, &GVEDetailRankItem::OnRankChanged};
    record->OnScoreChanged += {this, &GVEDetailRankItem::OnScoreChanged};
    record->OnKillChanged += {this, &GVEDetailRankItem::OnKillChanged};
    // Runs without values too, with an empty list, so that a reused row doesn't keep another
    // fighter's magicka.
    ShowMagickaSlots(magickaContent.Lock(), values ? values->equipedMagicka : List<Ref<PlayerMagicka>>{});
    SetGround(bg1);
}

// Has to mirror the three subscriptions in SetData; an event added there needs its removal here.
void GVEDetailRankItem::Dispose() {
    if (!info) return;
    info->OnRankChanged -= {this, &GVEDetailRankItem::OnRankChanged};
    info->OnScoreChanged -= {this, &GVEDetailRankItem::OnScoreChanged};
    info->OnKillChanged -= {this, &GVEDetailRankItem::OnKillChanged};
    info = nullptr;
}

void GVEDetailRankItem::OnScoreChanged(int, int now) { SetText(soulText, std::to_string(now)); }

void GVEDetailRankItem::OnKillChanged(int, int now) { SetText(killText, std::to_string(now)); }

// Works like the small row's handler, with the detailed board's places and the same slide time.
void GVEDetailRankItem::OnRankChanged(int old, int now) {
    if (old == now) return;
    SetText(rankText, std::to_string(now));
    slide.Kill();
    slide = GetWidget()->TweenAnchoredPosition(GVERankPlaces::Detailed(now), GVESmallRankItem::kSlideSeconds);
}

// The boards

void GVESmallRank::Refresh(const Args& args) {
    UIViewPartBase::Refresh(args);
    // In test mode the rows are left untouched.
    if (GVETest::Instance().isOnTest) return;
    dic.Clear();
    if (!rankContent) return;
    const List<Ref<Entity>> rows = rankContent->Children();
    const List<Ref<GVERoleScore>> records = Records();
    // Rows and records are paired by index, but where a row stands comes from its record's rank,
    // so the records needn't be sorted. With three rows and two records, row 2 is hidden; records
    // beyond the last row are not shown.
    for (int index = 0; index < rows.Count(); ++index) {
        const Ref<GVESmallRankItem> row = rows[index]->Get<GVESmallRankItem>();
        rows[index]->SetActive(index < records.Count());
        if (!row || index >= records.Count()) continue;
        row->SetData(records[index]);
        dic.Set(records[index]->role, row);
    }
}

// The scoring controller holds the records too, so they can outlive the board; each row must
// unsubscribe or it would still be called after closing.
void GVESmallRank::OnCloseComplete() {
    UIViewPartBase::OnCloseComplete();
    dic.Clear();
    if (!rankContent) return;
    for (const Ref<Entity>& row : rankContent->Children())
        if (const Ref<GVESmallRankItem> item = row->Get<GVESmallRankItem>()) item->Dispose();
}

void GVEDetailRank::OnChildStart() {
    if (!detailButton) return;
    detailButton->AddPointDown({this, &GVEDetailRank::OnDetailButtonDown});
    detailButton->AddPointUp({this, &GVEDetailRank::OnDetailButtonUp});
}

void GVEDetailRank::Refresh(const Args&) {
    dic.Clear();
    if (GVETest::Instance().isOnTest) return;
    // Each refresh starts with the small board visible and the detailed one hidden.
    SwitchSmallDetail(false);
    if (detailButton) detailButton->entity->SetActive(true);
    if (!rankItemContent) return;
    const List<Ref<Entity>> rows = rankItemContent->Children();
    const List<Ref<GVERoleScore>> records = Records();
    for (int index = 0; index < rows.Count(); ++index) {
        const Ref<GVEDetailRankItem> row = rows[index]->Get<GVEDetailRankItem>();
        rows[index]->SetActive(index < records.Count());
        if (!row || index >= records.Count()) continue;
        row->SetData(records[index]);
        dic.Set(records[index]->role, row);
    }
}

// The two contents are always set to opposite states, so the boards never cover each other.
void GVEDetailRank::SwitchSmallDetail(bool detail) {
    if (rankContent) rankContent->SetActive(detail);
    if (SmallContent) SmallContent->SetActive(!detail);
}

}  // namespace game
