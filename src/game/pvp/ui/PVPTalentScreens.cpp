/*
 * Runs the screen where a role's talent tree is viewed and levelled, and a popup that describes a
 * talent reward. PVPTalentUI keeps one node per seat and reuses the nodes for every role, binding
 * them to the shown role's talents in OnReceiveRefreshUI. Each node listens to its own talent and
 * to that talent's prerequisites, and these events start the effects and the line animations.
 * Lines are drawn once, on a node's first RefreshLine, from straight pieces on the same grid as
 * the nodes. A node reports clicks and level-ups back through its screen pointer.
 */
#include "game/pvp/ui/PVPTalentScreens.h"

#include "engine/scene/tween/TweenComponent.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/ui/SuitStore.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/widgets/SmallWidgets.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(PVPTalentDrawLine);
REGISTER_CLASS(PVPTalentLine);
REGISTER_CLASS(PVPTalentItem);
REGISTER_CLASS(PVPTalentUI);
REGISTER_CLASS(ShowTalentDetailPopWin);

namespace {

// The tree's grid on the canvas: a column is 389.4 wide, a row 100 high.
constexpr float kColumnWidth = 389.4f, kFirstColumn = -597.4f;
// Rows run downwards, so a larger row has a lower y.
constexpr float kRowHeight = 100, kFirstRow = -164;
constexpr float kLineHeight = 44, kLineBaseHeight = 6.7f;
/// How far below the top of the view the chosen talent sits.
constexpr float kSelectedOffset = 450;
const Color kCompleteLevel = Color::FromBytes(255, 207, 37);

using UIParts::SetActive;

void RestartTweens(const Ref<Entity>& root) {
    for (const Ref<TweenComponent>& tween : root->GetAllInChildren<TweenComponent>()) {
        // Tweens on inactive entities are passed over, which is why Replay switches its effect on
        // before calling this.
        if (tween->entity->IsActive()) tween->Restart();
    }
}

/// Shows an effect afresh.
void Replay(const Weak<Entity>& effect) {
    if (!effect) return;
    // Switching off first makes the next line a real activation even when the effect is still
    // showing from an earlier level-up.
    effect->SetActive(false);
    effect->SetActive(true);
    RestartTweens(effect.Lock());
}

// Reads a column and a row, so "2_3.5" gives {2, 3.5}. A missing part counts as 0.
Vec2 ParsePosition(std::string_view text) {
    const List<std::string> parts = Split(text, '_');
    return {parts.HasIndex(0) ? Util::ToFloat(parts[0]) : 0, parts.HasIndex(1) ? Util::ToFloat(parts[1]) : 0};
}

Ref<PVPRoleData> RoleRow(int roleID) { return Table<PVPRoleData>().WithID(roleID); }

}  // namespace

// A piece of a line

void PVPTalentDrawLine::SwitchActive(bool active) { SetActive(open, active); }

// A line

Vec2 PVPTalentLine::GetPos(float x, float y) {
    // Columns count from 1 and rows from 0. Column 2, row 3 lies at x = 389.4 - 597.4 = -208 and y
    // = -164 - 300 = -464.
    return {(x - 1) * kColumnWidth + kFirstColumn, kFirstRow - kRowHeight * y};
}

void PVPTalentLine::DrawLine(float fromX, float fromY, float toX, float toY) {
    // From (1, 0) to (2, 1) the middle row is 0.5, so the pieces run down to (1, 0.5), across to
    // (2, 0.5) and down to (2, 1). They must be added in this order, from the prerequisite to the
    // talent, because the lighting treats the last piece as the one that reaches the talent.
    if (fromX != toX && fromY != toY) {
        const float middle = (fromY + toY) / 2;
        DrawOneLine({fromX, fromY}, {fromX, middle});
        DrawOneLine({fromX, middle}, {toX, middle});
        DrawOneLine({toX, middle}, {toX, toY});
    } else {
        DrawOneLine({fromX, fromY}, {toX, toY});
    }
}

void PVPTalentLine::DrawOneLine(Vec2 from, Vec2 to) {
    const Vec2 a = GetPos(from.x, from.y);
    const Vec2 b = GetPos(to.x, to.y);
    const Ref<Entity> copy = Instantiate(lineItemAsset.Lock(), entity);
    copy->SetActive(true);
    const Ref<PVPTalentDrawLine> piece = copy->Get<PVPTalentDrawLine>();
    const Ref<Widget> widget = piece->entity.As<Widget>();
    const float length = glm::length(b - a);
    widget->SetAnchoredPosition(a);
    widget->SetSize({length, kLineHeight});
    // The piece is placed at its start and turned towards its end, so its width runs along the
    // line. One row straight down gives a length of 100 and an angle of -90 degrees. The prefab's
    // pivot has to be at its left end for this to meet both points.
    widget->SetLocalEuler({0, 0, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))});
    if (piece->close) piece->close.As<Widget>()->SetSize({length, kLineBaseHeight});
    drawLines.Add(piece);
}

void PVPTalentLine::SwitchLineState(LineState state) {
    for (int at = 0; at < drawLines.Count(); ++at) {
        // Half leaves the last piece dark. A straight line has only that one piece, so Half looks
        // the same as Close there.
        const bool lit = state == LineState::Open || (state == LineState::Half && at + 1 < drawLines.Count());
        drawLines[at]->SwitchActive(lit);
    }
}

void PVPTalentLine::SwitchActive(bool active) { entity->SetActive(active); }

// An elbow grows its first two pieces. For a straight line the count is 0 and nothing moves.
void PVPTalentLine::PlayHalfLineAnimation() { Animate(drawLines.Count() - 1, true); }

void PVPTalentLine::PlayLineAnimation(bool isTarget) { Animate(drawLines.Count(), isTarget); }

/// Grows the first `count` pieces one after another; without `all` the pieces before the last only wait their turn.
void PVPTalentLine::Animate(int count, bool all) {
    // Completing first brings a half-grown piece to its full width. The code below reads the
    // current width as the target, so killing the tween midway would leave the piece short for
    // good.
    if (tweener.IsPlaying()) tweener.Complete();
    tweener.Kill();
    if (drawLines.IsEmpty()) return;
    // The whole line takes one second however many pieces it has: an elbow's pieces take a third
    // of a second each.
    const float step = 1.f / static_cast<float>(drawLines.Count());
    TweenSequence sequence(this);
    for (int at = 0; at < count; ++at) {
        const Ref<PVPTalentDrawLine> piece = drawLines[at];
        // The earlier pieces stay as they are, but their time is still spent. In an elbow the last
        // piece starts after two thirds of a second, together with the last piece of an elbow that
        // plays in full.
        if (!all && at + 1 < count) {
            sequence = sequence.AppendInterval(step);
            continue;
        }
        const Ref<Widget> widget = piece->entity.As<Widget>();
        const Vec2 full = widget->Size();
        // This happens while the sequence is being built, so all pieces to be grown collapse at
        // once and then return in turn. Only width and alpha change here; the overlay itself is
        // switched on by SwitchLineState.
        widget->SetSize({0, full.y});
        const Ref<Image> light = piece->open ? piece->open->Get<Image>() : nullptr;
        if (light) light->color = light->color.WithAlpha(0);
        sequence = sequence
                       .AppendCallback({this,
                                        [light] {
                                            if (light) light->color = light->color.WithAlpha(1);
                                        }})
                       .Append(widget->TweenSizeDelta(full, step));
    }
    tweener = sequence;
}

// A talent

void PVPTalentItem::Describe(Fields& fields) {
    FIELDS(LockObj, SelectObj, BGImage, IconImage, selectBtn, LevelText, singleBG, allBG);
    OPTIONAL_FIELDS(levelUpObj, unlockObj, suoObj, redPoint);
}

void PVPTalentItem::OnEnable() {
    // OnEnable runs on each activation, so the flag keeps the click from being bound twice.
    if (!bound && selectBtn) selectBtn->AddListener({this, &PVPTalentItem::OnClickSelectBtn});
    bound = true;
    entity.As<Widget>()->SetAnchoredPosition(PVPTalentLine::GetPos(pos.x, pos.y));
}

void PVPTalentItem::OnClickSelectBtn() {
    if (screen) screen->RefreshSelect(index);
}

// Works on the talent still held in currentInfoItem, so it has to run before that is replaced.
// Otherwise the node would go on reacting to the previous role's talents.
void PVPTalentItem::Unbind() {
    if (!currentInfoItem) return;
    currentInfoItem->OnLevelUp -= {this, &PVPTalentItem::OnLevelUp};
    for (const Ref<PVPTalentInfo>& prerequisite : currentInfoItem->preTalentInfos) {
        prerequisite->OnPVPTalentStateChanged -= {this, &PVPTalentItem::OnPreStateChanged};
    }
}

void PVPTalentItem::Refresh(const Ref<PVPTalentRoleInfo>& roleTalent) {
    Unbind();
    currentInfoItem = roleTalent->seatDic.GetOr(index);
    // The shown role has no talent in this seat. RefreshSelect and RefreshLine check for the null
    // that stays in currentInfoItem.
    if (!currentInfoItem) {
        entity->SetActive(false);
        return;
    }
    const PVPTalentInfo& talent = *currentInfoItem;
    const PVPTalentData& row = *talent.pvpTalentData;
    SwitchState(talent.talentState);
    // A talent at level 2 of 5 reads "2/5"; one at its top level reads "MAX".
    LevelText->SetText(talent.level < row.maxLevel ? Format("{0}/{1}", talent.level, row.maxLevel) : "MAX");
    currentInfoItem->OnLevelUp += {this, &PVPTalentItem::OnLevelUp};
    for (const Ref<PVPTalentInfo>& prerequisite : talent.preTalentInfos) {
        prerequisite->OnPVPTalentStateChanged += {this, &PVPTalentItem::OnPreStateChanged};
    }
    BGImage->SetSprite(row.isAll ? allBG : singleBG);
    Util::LoadSprite(IconImage, "UI/PVPTalent/" + row.icon);
    SetActive(redPoint, talent.ShowRed());
}

void PVPTalentItem::SwitchState(TalentState state) {
    // The two marks follow different things: LockObj shows until the first level is bought, suoObj
    // only while the state is Locked. A talent that can be bought but hasn't been shows LockObj
    // alone.
    SetActive(LockObj, currentInfoItem->level == 0);
    SetActive(suoObj, state == TalentState::Locked);
    LevelText->color = state == TalentState::Complete ? kCompleteLevel : Color::kWhite;
}

void PVPTalentItem::RefreshSelect(bool select) {
    if (select && currentInfoItem) {
        // Selecting a talent counts as having seen it, so its red point is closed and then read
        // again.
        currentInfoItem->CloseRed();
        SetActive(redPoint, currentInfoItem->ShowRed());
    }
    SetActive(SelectObj, select);
}

// Needs the nodes of the prerequisites to be in the screen's dictionary already, since it looks up
// their positions by seat. RefreshRoleTalent therefore adds all nodes before the first refresh.
void PVPTalentItem::CreateLine() {
    haveLine = true;
    if (!screen || !currentInfoItem) return;
    for (const Ref<PVPTalentInfo>& prerequisite : currentInfoItem->preTalentInfos) {
        const int seat = prerequisite->pvpTalentData->seat;
        const Ref<PVPTalentItem> from = screen->pvpTalentItemDic.GetOr(seat);
        if (!from) continue;
        const Ref<Entity> copy = Instantiate(screen->lineAsset, screen->talentLineContent.Lock());
        copy->SetActive(true);
        const Ref<PVPTalentLine> drawn = copy->Get<PVPTalentLine>();
        drawn->DrawLine(from->pos.x, from->pos.y, pos.x, pos.y);
        pvpTalentLines.Set(seat, drawn);
    }
}

void PVPTalentItem::RefreshLine() {
    if (!haveLine) CreateLine();
    if (!currentInfoItem) return;
    for (const auto& [seat, drawn] : pvpTalentLines) {
        // Lines outlive a change of role, so the prerequisite is looked up by seat in the current
        // role's tree and not kept with the line.
        const Ref<PVPTalentInfo> prerequisite = currentInfoItem->currentTalentRoleInfo()->seatDic.GetOr(seat);
        const TalentState before = prerequisite ? prerequisite->talentState : TalentState::None;
        // A talent that is no longer locked has all its lines lit. While it is locked, each line
        // follows its own prerequisite: with one of two bought, that one's line is half lit and
        // the other stays dark.
        if (currentInfoItem->talentState != TalentState::Locked) {
            drawn->SwitchLineState(LineState::Open);
        } else if (before == TalentState::UnComplete || before == TalentState::Complete) {
            drawn->SwitchLineState(LineState::Half);
        } else {
            drawn->SwitchLineState(LineState::Close);
        }
    }
}

void PVPTalentItem::OnLevelUp() {
    // Level 1 is the first purchase and gets the unlock effect; later levels get the other one.
    Replay(currentInfoItem->level == 1 ? unlockObj : levelUpObj);
    if (screen) screen->OnLevelUp();
}

void PVPTalentItem::OnPreStateChanged(Ref<PVPTalentInfo> prerequisite, TalentState) {
    // Only a prerequisite's first level can open a line, so its later levels play nothing.
    if (prerequisite->level != 1 || !currentInfoItem) return;
    const bool waiting = currentInfoItem->preTalentInfos.Any([](const Ref<PVPTalentInfo>& each) {
        return each->talentState == TalentState::Locked || each->talentState == TalentState::Unlock;
    });
    const int changed = prerequisite->pvpTalentData->seat;
    // Take a talent that needs A and B. Buying A while B is unbought plays the first part of A's
    // line. Buying B then plays B's line in full and only the last piece of A's, whose first part
    // is already lit.
    if (waiting) {
        if (const Ref<PVPTalentLine> drawn = pvpTalentLines.GetOr(changed)) drawn->PlayHalfLineAnimation();
        return;
    }
    for (const auto& [seat, drawn] : pvpTalentLines) drawn->PlayLineAnimation(seat == changed);
}

void PVPTalentItem::OnClosePanel() {
    SetActive(levelUpObj, false);
    SetActive(unlockObj, false);
}

// The screen

void PVPTalentUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(talentItemContent, talentLineContent, nextObj, line, unlockObj, completeObj, levelUpEffect, talentItemAsset,
           lineAsset, scrollContent, ownCountText, nameText, roleNameText, currentText, nextText, costText,
           ownCountFlash, levelUpBtn, preBtn, nextBtn, talentImage, talentImage2, BGImage, IconImage, roleImage,
           singleBG, allBG, BtnRed, BtnGray);
}

void PVPTalentUI::OnChildStart() {
    UIViewBase::OnChildStart();
    levelUpBtn->AddListener({this, &PVPTalentUI::OnClickLevelUpBtn});
    preBtn->AddListener({this, &PVPTalentUI::OnClickPreBtn});
    nextBtn->AddListener({this, &PVPTalentUI::OnClickNextBtn});
    // Stays registered until OnDestroy, so the event can also arrive while the screen is closed or
    // before its first Refresh.
    Events::Event_PVPTalent_RefreshUI.Register({this, &PVPTalentUI::OnReceiveRefreshUI});
    SetActive(levelUpEffect, false);
}

void PVPTalentUI::OnDestroy() {
    Events::Event_PVPTalent_RefreshUI.Unregister({this, &PVPTalentUI::OnReceiveRefreshUI});
}

void PVPTalentUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    TopMenu::Instance().Open(true, TopMenuRetureState::Return, TopMenuInfoButtonState::All);
    RefreshRoleTalent();
}

void PVPTalentUI::RefreshRoleTalent() {
    EquipmentSystem& suits = EquipmentSystem::Instance();
    // The role comes from EquipmentSystem, so a caller that wants another role must select it
    // there first, as ShowRole does.
    const int roleID = suits.currentShowRole->roleID;
    currentPVPTalentRole = PVPTalentSystem::Instance().pvpTalentRoleDic.GetOr(roleID);
    if (!currentPVPTalentRole) return;
    // Hiding a button when there is no role on its side also keeps its click from passing -1 to
    // ShowRole.
    preBtn->entity->SetActive(GetTalentRoleID(-1) != -1);
    nextBtn->entity->SetActive(GetTalentRoleID(1) != -1);
    // Has to happen before currentRoleGold is replaced below, or the former role's gold would
    // still drive the counter.
    if (currentRoleGold) currentRoleGold->OnOwnCountChanged -= {this, &PVPTalentUI::OnOwnCountChanged};

    // One set of nodes serves every role, so all trees share their seats' places.
    const List<Ref<PVPTalentInfo>>& talents = currentPVPTalentRole->pvpTalentInfos;
    // Only the missing nodes are made: with 10 nodes and a role of 12 talents, the loop adds those
    // at 10 and 11. This relies on every role listing its talents in the same order of seats.
    for (int at = pvpTalentItemDic.Count(); at < talents.Count(); ++at) {
        const PVPTalentData& row = *talents[at]->pvpTalentData;
        const Ref<Entity> copy = Instantiate(talentItemAsset.Lock(), talentItemContent.Lock());
        const Ref<PVPTalentItem> node = copy->Get<PVPTalentItem>();
        node->index = row.seat;
        node->pos = ParsePosition(row.position);
        node->screen = this;
        // Activation comes after pos is set, because OnEnable places the node from it.
        copy->SetActive(true);
        pvpTalentItemDic.Set(row.seat, node);
    }

    currentRoleGold = suits.roleInfoDic.GetOr(roleID)->roleGold;
    currentRoleGold->OnOwnCountChanged += {this, &PVPTalentUI::OnOwnCountChanged};
    // Chosen before the refresh, which reads its seat.
    currentSelectTalent = GetCurrentNeedSelectTalent();
    OnReceiveRefreshUI();
    ScrollToCurrentSelect();
    const Ref<PVPRoleData> role = RoleRow(roleID);
    Util::LoadSprite(talentImage, "UI/PVPGold/" + role->talentIcon);
    Util::LoadSprite(talentImage2, "UI/PVPGold/" + role->talentIcon);
}

Ref<PVPTalentInfo> PVPTalentUI::GetCurrentNeedSelectTalent() const {
    const auto& seats = currentPVPTalentRole->seatDic;
    // Searches from the highest seat down, with seats numbered from 1. If seats 2 and 3 are both
    // UnComplete, 3 is chosen; if none is, seat 1.
    for (int seat = currentPVPTalentRole->pvpTalentInfos.Count(); seat >= 1; --seat) {
        const Ref<PVPTalentInfo> talent = seats.GetOr(seat);
        if (talent && talent->talentState == TalentState::UnComplete) return talent;
    }
    return seats.GetOr(1);
}

void PVPTalentUI::ScrollToCurrentSelect() {
    const Ref<PVPTalentItem> node = pvpTalentItemDic.GetOr(currentSelectTalent->pvpTalentData->seat);
    if (!node || !scrollContent) return;
    // A node in row 8 lies at y = -964, so the content moves up by 964 - 450 = 514. A node in row
    // 1, at -264, would give -186 and is held at 0.
    const float y = node->entity.As<Widget>()->AnchoredPosition().y;
    // The content never moves below the top of the view.
    scrollContent->SetAnchoredPosition({scrollContent->AnchoredPosition().x, std::max(0.f, -(y + kSelectedOffset))});
}

void PVPTalentUI::OnReceiveRefreshUI() {
    if (!currentPVPTalentRole) return;
    // All nodes are bound to the role's talents first, because the selection and the lines both
    // read each node's currentInfoItem.
    for (const auto& [seat, node] : pvpTalentItemDic) node->Refresh(currentPVPTalentRole);
    RefreshSelect(currentSelectTalent->pvpTalentData->seat);
    for (const auto& [seat, node] : pvpTalentItemDic) node->RefreshLine();
    ownCountText->SetText(ToText(currentRoleGold->OwnCount()));
}

void PVPTalentUI::RefreshSelect(int seat) {
    for (const auto& [each, node] : pvpTalentItemDic) node->RefreshSelect(seat == node->index);
    const Ref<PVPTalentInfo> talent = currentPVPTalentRole->seatDic.GetOr(seat);
    // With no talent in the seat, the details keep showing the earlier one.
    if (!talent) return;
    currentSelectTalent = talent;
    const PVPTalentData& row = *talent->pvpTalentData;
    nameText->SetText(Tr(row.name));
    // At level 0 there is no current effect to describe, so the text is blank.
    currentText->SetText(talent->level > 0 && talent->currentPVPTalentUpData
                             ? Tr(row.text, talent->currentPVPTalentUpData->attributeText)
                             : "");
    const Ref<PVPTalentUpData> next = talent->nextPVPTalentUpData;
    if (talent->level != row.maxLevel && next) {
        nextText->SetText(Tr(row.text, next->attributeText));
        costText->SetText(ToText(next->cost));
    }
    const Ref<PVPRoleData> role = RoleRow(currentPVPTalentRole->roleID);
    roleNameText->SetText(Tr(role->name));
    if (roleImage) Util::LoadSprite(roleImage, "Juese/" + role->verticalDrawing + "/" + role->verticalDrawing);

    const TalentState state = talent->talentState;
    SetActive(line, state != TalentState::Complete);
    nextText->entity->SetActive(state != TalentState::Complete);
    SetActive(nextObj, state != TalentState::Complete);
    SetActive(unlockObj, state == TalentState::Locked);
    SetActive(completeObj, state == TalentState::Complete);
    // Locked shows unlockObj, Complete shows completeObj, and the two states between them show the
    // button, so one of the three is visible in each of these states.
    levelUpBtn->entity->SetActive(state == TalentState::Unlock || state == TalentState::UnComplete);
    if (next) {
        // Gold equal to the cost is enough. This is worked out only when a talent is selected or
        // the screen refreshes; OnOwnCountChanged touches just the counter.
        const bool affordable = currentRoleGold->OwnCount() >= next->cost;
        levelUpBtn->SetInteractable(affordable);
        if (const Ref<Image> face = levelUpBtn->entity->Get<Image>()) face->SetSprite(affordable ? BtnRed : BtnGray);
    }
    BGImage->SetSprite(row.isAll ? allBG : singleBG);
    Util::LoadSprite(IconImage, "UI/PVPTalent/" + row.icon);
}

void PVPTalentUI::OnLevelUp() { Replay(levelUpEffect); }

void PVPTalentUI::OnClickLevelUpBtn() {
    // Nothing is redrawn here. The node answers the talent's OnLevelUp, and
    // Event_PVPTalent_RefreshUI brings the rest up to date.
    if (currentSelectTalent) currentSelectTalent->LevelUp();
}

void PVPTalentUI::OnOwnCountChanged(int64_t now, int64_t old) {
    // The event passes the new count first, while the flash takes the old one first.
    if (ownCountFlash) ownCountFlash->SetValue(old, now);
}

int PVPTalentUI::GetTalentRoleID(int offset) const {
    EquipmentSystem& suits = EquipmentSystem::Instance();
    const auto& talents = PVPTalentSystem::Instance().pvpTalentRoleDic;
    int order = RoleRow(suits.currentShowRole->roleID)->order;
    while (true) {
        // Steps through the roles by their order, skipping those that aren't owned or have no
        // tree. From order 3 going up, an unowned 4 is passed and an owned 5 with talents is
        // returned. The first order without a role ends the search, so a gap in the numbering
        // hides the roles behind it. The offset must not be 0, or the loop could stay on one role
        // forever.
        order += offset;
        const Ref<RoleSuitInfo> role = suits.roleInfoDic.Values().Find(
            [order](const Ref<RoleSuitInfo>& each) { return each->roleData->order == order; });
        if (!role) return -1;
        const bool owned = role->roleState == RoleState::UpLevel || role->roleState == RoleState::Use;
        if (owned && talents.Contains(role->roleID)) return role->roleID;
    }
}

void PVPTalentUI::ShowRole(int roleID) {
    EquipmentSystem& suits = EquipmentSystem::Instance();
    // The selection is shared through EquipmentSystem, so the role stays selected there after this
    // screen closes. It must come first, as RefreshRoleTalent reads it back.
    suits.SelectRole(suits.GetRoleSuitInfo(roleID));
    RefreshRoleTalent();
}

void PVPTalentUI::OnClickPreBtn() { ShowRole(GetTalentRoleID(-1)); }

void PVPTalentUI::OnClickNextBtn() { ShowRole(GetTalentRoleID(1)); }

void PVPTalentUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    TopMenu::Instance().Close(true);
    // The gold outlives this opening, so the listener is dropped here; the next Refresh adds it
    // again.
    if (currentRoleGold) currentRoleGold->OnOwnCountChanged -= {this, &PVPTalentUI::OnOwnCountChanged};
    // Hands the role shown last to the store's view, if there is one, so a role reached with the
    // side buttons carries over.
    if (const Ref<UIModel> store = UIController::Instance().Get(WinName::BuyEquipmentsTypeUI);
        store && currentSelectTalent) {
        if (const Ref<BuyEquipmentsTypeUI> view = store->viewBase().As<BuyEquipmentsTypeUI>())
            view->lastSelectRole = currentSelectTalent->pvpTalentData->PVPRole;
    }
}

void PVPTalentUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Waits until the closing is complete, so effects aren't cut off while the screen is still
    // visible, and none is left active for the next opening.
    for (const auto& [seat, node] : pvpTalentItemDic) node->OnClosePanel();
}

void PVPTalentUI::OnPhysicalBack() { UIController::Instance().Back(); }

// A talent reward

void ShowTalentDetailPopWin::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(describe, icon_img, closeBtn);
}

void ShowTalentDetailPopWin::OnChildStart() {
    UIViewBase::OnChildStart();
    closeBtn->AddListener({this, [this] { CloseSelf(); }});
}

void ShowTalentDetailPopWin::Refresh(const Args& args) {
    UIViewBase::Refresh({});
    if (args.IsEmpty()) return;
    // The parts are a role id and two figures, and a missing part reads as 0. With "0_5_20" the id
    // is 0, x is 5 and num is 20.
    const List<std::string> parts = Split(args[0].As<std::string>(), '_');
    const int id = parts.HasIndex(0) ? Util::ToInt(parts[0]) : 0;
    const int x = parts.HasIndex(1) ? Util::ToInt(parts[1]) : 0;
    const int num = parts.HasIndex(2) ? Util::ToInt(parts[2]) : 0;
    if (id != 0) {
        // A role's reward uses only the id; the figures aren't shown. An id without a row leaves
        // the popup's text and icon as they were.
        if (const Ref<PVPRoleData> role = RoleRow(id)) {
            describe->SetText(Tr(role->talentName));
            Util::LoadSprite(icon_img, "UI/PVPGold/" + role->talentIcon);
        }
        return;
    }
    // The text takes num before x, the reverse of their order in the reward string.
    describe->SetText(Tr("Talent42", num, x));
    Util::LoadSprite(icon_img, "UI/PVPGold/zhuanjingdian");
}

}  // namespace game
