/*
 * Runs the store page for character suits, in an arena (PVP) and a siege (GVE) form that share one
 * strip of cards. Refresh chooses the suit and the mode, then RefreshPVP or RefreshGVE builds the
 * list and fills the page. Later choices, by a tap or a drag, go to EquipmentSystem's SelectRole,
 * and onSelectRole brings them back to OnRefRoleInfo, which redraws the page. The refresh methods
 * read currentSelectRole, currentRoleType and currentShownData, so these must be set first.
 * Closing removes the listeners and reverts the suit that was tried on.
 */
#include "game/progression/ui/SuitStore.h"

#include "engine/render/Camera.h"
#include "game/campaign/Chapter.h"
#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/level/scene/AnimatorObject.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/MagickaRoleSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/PurchaseConfirmations.h"
#include "game/progression/ui/SuitWindows.h"
#include "game/resources/ResMgr.h"
#include "game/skills/talents/PVPTalentSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/animation/PageAnimations.h"
#include "game/ui/menu/TopMenu.h"

namespace game {

REGISTER_CLASS(BuyEquipmentsTypeUI);
REGISTER_CLASS(RoleItem);
REGISTER_CLASS(EquipmentsTypeItem);

namespace {

const Color kTabSelected{163 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1};
const Color kTabOther{48 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1};
const Color kMarkOther{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};
const Color kTextOther{98 / 255.0f, 98 / 255.0f, 98 / 255.0f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kChosenTitle{208 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1};
/// The first suit has one skill, and so a single tab.
constexpr int kSingleSkillRole = 1;
constexpr int kCutSceneCameraDepth = 98;

EquipmentSystem& Suits() { return EquipmentSystem::Instance(); }

// Null when there is no siege role system; Refresh then falls back on the arena's current role.
Ref<RoleSuitInfo> GVESuit() {
    const Ref<MagickaRoleSystem> gve = CultivateSystem::Instance().magickaRoleSystem;
    return gve ? gve->GetCurrentEquipInfo() : nullptr;
}

// A role has a separate state for each mode, so one that is worn in the arena can still be locked
// in the siege.
RoleState StateIn(const RoleSuitInfo& role, RoleType mode) {
    return mode == RoleType::GVE ? role.gveRoleState : role.roleState;
}

// The number of attributes decides how many values the text receives. The second is a fraction
// shown as a percentage, so 3 and 0.25 are passed as 3 and 25. With none, or with more than two,
// the text gets no values.
std::string SkillText(const EquipmentSkillInfo& skill) {
    const List<float>& values = skill.attributes;
    if (values.Count() == 2) return Tr(skill.describe, values[0], values[1] * 100);
    if (values.Count() == 1) return Tr(skill.describe, values[0]);
    return Tr(skill.describe);
}

}  // namespace

void BuyEquipmentsTypeUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(suitLevel, suitHP, suitDef, suitMaxValue, healthMaxValue, defMaxValue, valueTipsBtn);
    FIELDS(skill2, icon, skill2Icon, skillName, Describe_, skill2Name, skill2Describe, skill2UnlockText, skill2Lock,
           skill2UnLock, skillInfo1, skillInfo2, skillimage1, skillimage2, skilljiaobiao1, skilljiaobiao2, skillactive,
           skillpassive, skillBtn1, skillBtn2, skillBtn1obj, skillBtn2obj, skillBtn3obj, BlockPopupAnimation_PVP);
    FIELDS(useBtn, buyBtn, unLockBtn, upLevelBtn, maxLevelBtn, vipBtn, gvelevelUpBtn, gvelevelBreakBtn,
           gvefreelevelUpBtn, gvelevelUpPriceText, gvelevelBreakPriceText, lockText, gvelevelUpText, gvelevelUpText_2,
           gvelevelBreakText, gveLevelUp_obj, chapterLimit, chapterLimit_diamond, chapterLimit_gold, chapterLimitText,
           chapterLimit_diamondPrice, chapterLimit_goldPrice, PVGoldObj, DiamondObj, PVGoldBtn, DiamondBtn, PVGoldText,
           DiamondText);
    FIELDS(identificationObj, LegendText, talentBtn, talentBtnObj, talentItemObj, talentPoint, talentLevelText);
    FIELDS(ScrollContent, ScrollMoveGroup, ScrollRect);
}

void BuyEquipmentsTypeUI::OnChildStart() {
    const auto bind = [this](const Weak<Entity>& block, std::string_view path, auto handler) {
        // The listener goes on a child of the block, found by path. The block itself is what
        // RefreshUseBtn shows and hides.
        block->Find(path)->Get<UIBtnBase>()->AddListener({this, handler});
    };
    bind(useBtn, "Button", &BuyEquipmentsTypeUI::OnClickUseButton);
    bind(upLevelBtn, "Button", &BuyEquipmentsTypeUI::OnClickUpLevelButton);
    bind(vipBtn, "Button", &BuyEquipmentsTypeUI::OnVipBtnClick);
    // The three siege buttons differ only in look and price, so they share a handler;
    // RefreshGVELevelUp shows one of them at a time.
    for (const auto& block : {gvelevelUpBtn, gvelevelBreakBtn, gvefreelevelUpBtn})
        bind(block, "Button", &BuyEquipmentsTypeUI::ClickGVELevelUp);
    talentBtn->AddListener({this, &BuyEquipmentsTypeUI::OnClickTalentBtn});
    PVGoldBtn->AddListener({this, &BuyEquipmentsTypeUI::OnClickBuyBtnPVPGold});
    DiamondBtn->AddListener({this, &BuyEquipmentsTypeUI::OnClickBuyBtnDiamond});
    valueTipsBtn->AddListener({this, &BuyEquipmentsTypeUI::OnValueTipsBtnClick});
    skillBtn1->AddListener({this, &BuyEquipmentsTypeUI::OnSkillBtn1Click});
    skillBtn2->AddListener({this, &BuyEquipmentsTypeUI::OnSkillBtn2Click});
    ScrollRect->OnEndDragCallBack += {this, &BuyEquipmentsTypeUI::OnEndDragCallBack};
}

void BuyEquipmentsTypeUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    UIController::commpont()->SetParentObjShowOrHide(true);
    OpenTopBar(true);
    Listen(true);

    // Opened from outside the lobbies, the store still shows the arena's character.
    if (UI3DManager::Instance().CheckModelIsPVEplayer())
        UI3DManager::Instance().SwitchUIPlayerModel(UIplayerName::player_UI_PVP);
    // An int as the first argument asks for the suit worn in the current mode. Without it the page
    // returns to the suit viewed last, if there is one. Whenever this leaves no suit, the arena's
    // current role is used.
    const bool asksWorn = !args.IsEmpty() && args[0].Is<int>();
    if (asksWorn && UI3DManager::isgve) {
        currentSelectRole = GVESuit();
    } else if (asksWorn) {
        currentSelectRole = Suits().currentRole;
    } else if (lastSelectRole != 0) {
        currentSelectRole = Suits().GetRoleSuitInfo(lastSelectRole);
    }
    if (!currentSelectRole) currentSelectRole = Suits().currentRole;
    // RoleItem::Refresh compares its role with currentShowRole to mark the chosen card, so this
    // has to be set before the strip is filled.
    Suits().currentShowRole = currentSelectRole;
    lastSelectRole = currentSelectRole->roleID;
    UI3DManager::Instance().TryOnEquipment(lastSelectRole);

    // Removed before it is added, so that a second Refresh without a close in between does not
    // make the handler run twice for one selection.
    Suits().onSelectRole -= {this, &BuyEquipmentsTypeUI::OnRefRoleInfo};
    Suits().onSelectRole += {this, &BuyEquipmentsTypeUI::OnRefRoleInfo};
    SetShown(gveLevelUp_obj, false);

    // The mode may stand anywhere among the arguments, and the last one found counts. Without one,
    // the isgve flag decides.
    std::optional<RoleType> wanted;
    for (const Value& arg : args) {
        if (arg.Is<RoleType>()) wanted = arg.As<RoleType>();
    }
    if (wanted.value_or(UI3DManager::isgve ? RoleType::GVE : RoleType::PVP) == RoleType::GVE) {
        RefreshGVE();
    } else {
        RefreshPVP();
    }
}

void BuyEquipmentsTypeUI::Listen(bool listen) {
    // Unregistering comes first in both cases, so Listen(true) can be repeated without doubling a
    // handler, and Listen(false) is simply the first half.
    const auto set = [&](const auto& event, auto handler) {
        event.Unregister({this, handler});
        if (listen) event.Register({this, handler});
    };
    set(Events::Event_PVP_EquipUse, &BuyEquipmentsTypeUI::UseEquipCallBack);
    set(Events::Event_PVP_SuitRedPoint, &BuyEquipmentsTypeUI::RefRoleSelectBtn);
    set(Events::Event_PVP_BuyRoleBack, &BuyEquipmentsTypeUI::BuyRoleCallBack);
    set(Events::Event_RefRoleBtn, &BuyEquipmentsTypeUI::OnVipChange);
    set(Events::Event_GVE_RoleLevelUp, &BuyEquipmentsTypeUI::OnGveLevelUp);
}

void BuyEquipmentsTypeUI::RefreshPVP() {
    // The arena's strip takes the rows marked PVPRole whose suit exists and is either locked or
    // owned. A suit that is neither gets no card.
    currentShownData = Table<PVPRoleData>().WhereList([](const PVPRoleData& row) {
        if (!row.PVPRole) return false;
        const Ref<RoleSuitInfo> suit = Suits().GetRoleSuitInfo(row.ID);
        return suit && (suit->IsLock() || suit->isHad());
    });
    std::ranges::sort(currentShownData, {}, &PVPRoleData::order);
    // Set before the strip is filled, because the cards read currentRoleType from this view to
    // choose their red point check.
    currentRoleType = RoleType::PVP;
    SetPVPorGVE(RoleType::PVP);
    // The flag and the three tips must change together, since OnValueTipsBtnClick works out the
    // new visibility from the flag alone.
    isShowValueTips = false;
    for (const auto& tip : {suitMaxValue, healthMaxValue, defMaxValue}) SetShown(tip, false);
    // Needs the list already filtered and sorted, because a card's place on the strip is its index
    // in currentShownData.
    SelectWeaponOnOpen(currentSelectRole->roleData);
    RefreshLevelUpProps();
    RefreshSkill();
    RefreshUseBtn();
    SetPlayerAnction();
}

void BuyEquipmentsTypeUI::RefreshGVE() {
    // Unlike the arena's list, this one takes every row marked MagickaRole, whatever the state of
    // its suit.
    currentShownData = Table<PVPRoleData>().WhereList(&PVPRoleData::MagickaRole);
    std::ranges::sort(currentShownData, {}, &PVPRoleData::order);
    currentRoleType = RoleType::GVE;
    SetPVPorGVE(RoleType::GVE);
    SelectWeaponOnOpen(currentSelectRole->roleData);
    // The figures are the worn suit's from the first frame, not the last suit shown or the layout's zeros.
    RefreshLevelUpProps();
    RefreshUseBtn();
    SetPlayerAnction();
}

void BuyEquipmentsTypeUI::SetPVPorGVE(RoleType type) {
    // The siege's skill panel belongs to its own screens; here only the arena's has one.
    const bool pvp = type == RoleType::PVP;
    BlockPopupAnimation_PVP->ActiveOpen = pvp;
    SetShown(BlockPopupAnimation_PVP, pvp);
}

void BuyEquipmentsTypeUI::SelectWeaponOnOpen(const Ref<PVPRoleData>& row) {
    if (!row) return;
    const int index = currentShownData.IndexOf(row);
    ScrollContent->ShowData(Args(currentShownData.begin(), currentShownData.end()));
    // On opening, the strip jumps to the card without a tween. SetTo moves only the strip, so the
    // cards in view are updated right after it.
    ScrollMoveGroup->SetTo(index);
    ScrollContent->UpdateCurrentShow();
    RefIdent();
}

int BuyEquipmentsTypeUI::IndexOf(const Ref<RoleSuitInfo>& role) const {
    return role ? currentShownData.IndexOf(role->roleData) : -1;
}

void BuyEquipmentsTypeUI::OnEndDragCallBack() {
    // With an empty list the clamp below would get an upper bound of -1, under its lower bound,
    // which std::clamp does not allow.
    if (currentShownData.IsEmpty()) return;
    // GetCurrentIndex has no upper limit, so a strip dragged past its end is brought back to the
    // last card: with five cards, 7 becomes 4.
    const int index = std::clamp(ScrollMoveGroup->GetCurrentIndex(), 0, currentShownData.Count() - 1);
    currentSelectRole = Suits().GetRoleSuitInfo(currentShownData[index]->ID);
    lastSelectRole = currentSelectRole->roleID;
    Suits().SelectRole(currentSelectRole);
    // Moves the strip even if the drag ended on the suit already chosen, so that it still comes to
    // rest on a card. If OnRefRoleInfo has started a move as well, ScrollMoveTo kills that one
    // first.
    ScrollMoveTo(index);
}

// The old move is killed so that two tweens do not pull the strip at once. The cards are updated
// at each step, because the tween changes only the strip's position and new cards come into view
// on the way.
void BuyEquipmentsTypeUI::ScrollMoveTo(int index) {
    stripMove.Kill();
    stripMove = ScrollMoveGroup->MoveTo(index).OnUpdate({this, [this] { ScrollContent->UpdateCurrentShow(); }});
}

void BuyEquipmentsTypeUI::OnRefRoleInfo(Ref<RoleSuitInfo>, Ref<RoleSuitInfo> current) {
    currentSelectRole = current;
    // Kept in step with the selection, so that a later Refresh without an int argument returns to
    // this suit.
    lastSelectRole = current->roleID;
    ScrollMoveTo(IndexOf(current));
    RefIdent();
    RefreshLevelUpProps();
    RefreshSkill();
    RefreshUseBtn();
    UI3DManager::Instance().TryOnEquipment(lastSelectRole);
    SetPlayerAnction();
}

void BuyEquipmentsTypeUI::RefIdent() {
    const PVPRoleData& row = *currentSelectRole->roleData;
    SetShown(identificationObj, row.member == 1);
    // The label is hidden for these rows, so its text can stay as it was.
    if (row.member != 1) return;
    LegendText->SetText(Tr(row.superscript));
    if (const auto animation = identificationObj->Get<UIAnimationBase>()) animation->PlayOpenAnimation();
}

void BuyEquipmentsTypeUI::RefreshLevelUpProps() {
    const RoleSuitInfo& role = *currentSelectRole;
    suitHP->SetText(ToText(role.GetAllHp()));
    suitDef->SetText(ToText(role.GetAllDef()));
    suitLevel->SetText(ToText(role.GetSuitLevel()));
    // The maximum values are written even while their tips are hidden, so OnValueTipsBtnClick has
    // only to switch visibility.
    suitMaxValue->SetText(Tr("PVPequip25", role.roleData->maxLevel));
    healthMaxValue->SetText(Tr("PVPequip25", role.roleData->maxHP));
    defMaxValue->SetText(Tr("PVPequip25", role.roleData->maxDEF));
}

void BuyEquipmentsTypeUI::OnValueTipsBtnClick() {
    // Uses the flag before it is flipped: while it is false, a click shows the tips and then sets
    // it to true.
    for (const auto& tip : {suitMaxValue, healthMaxValue, defMaxValue}) SetShown(tip, !isShowValueTips);
    isShowValueTips = !isShowValueTips;
}

// Each call sets both tabs, one as the opposite of the other, so nothing remains of the tab shown
// before. `active` stands for the first tab, the active skill; false selects the passive one.
void BuyEquipmentsTypeUI::ShowSkillTab(bool active) {
    SetShown(skillInfo1, active);
    SetShown(skillInfo2, !active);
    skillimage1->color = active ? kTabSelected : kTabOther;
    skillimage2->color = active ? kTabOther : kTabSelected;
    skilljiaobiao1->color = active ? kWhite : kMarkOther;
    skilljiaobiao2->color = active ? kMarkOther : kWhite;
    skillactive->color = active ? kWhite : kTextOther;
    skillpassive->color = active ? kTextOther : kWhite;
    icon->color = active ? kWhite : kTextOther;
    skill2Icon->color = active ? kTextOther : kWhite;
}

void BuyEquipmentsTypeUI::RefreshSkill() {
    // A newly shown suit starts on the first tab, whichever tab was open for the previous suit.
    OnSkillBtn1Click();
    const bool single = currentSelectRole->roleID == kSingleSkillRole;
    SetShown(skillBtn1obj, !single);
    SetShown(skillBtn2obj, !single);
    SetShown(skillBtn3obj, single);

    const EquipmentSkillSystem& skills = EquipmentSkillSystem::Instance();
    if (const Ref<EquipmentSkillInfo> active = skills.GetEquipedSkill(currentSelectRole)) {
        Util::LoadSprite(icon, "UI/EquipmentSKill/" + active->icon1);
        skillName->SetText(ToUpper(Tr(active->name)));
        Describe_->SetText(SkillText(*active));
    }
    const Ref<EquipmentSkillInfo> passive =
        skills.GetEquipedSkillFormSkillID(currentSelectRole->roleData->passiveSkills);
    SetShown(skill2, passive != nullptr);
    // A suit without a passive skill has the second panel hidden above, and its texts need no
    // update.
    if (!passive) return;
    skill2Name->SetText(ToUpper(Tr(passive->name)));
    // The first attribute is a fraction shown as a percentage: 0.15 is passed as 15. A skill
    // without attributes passes 0.
    skill2Describe->SetText(Tr(passive->describe, passive->attributes.IsEmpty() ? 0 : passive->attributes[0] * 100));
    skill2UnlockText->SetText(Tr("PVPRole07", passive->unlock));
    // The level named by `unlock` is enough: with an unlock of 10, the skill is locked at level 9
    // and open at 10.
    const bool locked = Player::player->PVPLevel->level < passive->unlock;
    // The two objects work the other way round from their names: skill2Lock appears when the skill
    // is open, skill2UnLock when it is still locked and its requirement has to be shown.
    SetShown(skill2Lock, !locked);
    SetShown(skill2UnLock, locked);
    Util::LoadSprite(skill2Icon, "UI/EquipmentSKill/" + (locked ? passive->icon2 : passive->icon1));
}

void BuyEquipmentsTypeUI::RefreshPVPTalent() {
    const bool pvp = currentRoleType == RoleType::PVP;
    // Covers the mode as well as the role, and guards the lookups below: the dictionary is read
    // only for a role it is known to contain.
    const bool hasTalents = pvp && PVPTalentSystem::Instance().pvpTalentRoleDic.Contains(currentSelectRole->roleID);
    SetShown(talentItemObj, hasTalents);
    const PVPTalentSystem& talents = PVPTalentSystem::Instance();
    SetShown(talentPoint, hasTalents && talents.ShowRed(currentSelectRole->roleID));
    if (hasTalents) {
        talentLevelText->SetText(ToText(talents.pvpTalentRoleDic[currentSelectRole->roleID]->Level()));
    }
    // The button also needs the suit to be owned, whereas the talent's level is shown for a suit
    // that is not.
    SetShown(talentBtnObj, hasTalents && currentSelectRole->isHad());
}

// Clears the alternatives, so that RefreshUseBtn has to show only what applies. A new block must
// be listed here too, or it would stay visible after another suit is chosen.
void BuyEquipmentsTypeUI::SetBtnVisible() {
    for (const auto& block : {gvefreelevelUpBtn, gvelevelUpBtn, gvelevelBreakBtn, useBtn, buyBtn, chapterLimit,
                              unLockBtn, upLevelBtn, maxLevelBtn, vipBtn}) {
        SetShown(block, false);
    }
}

void BuyEquipmentsTypeUI::RefreshUseBtn() {
    RefreshPVPTalent();
    SetBtnVisible();
    const RoleSuitInfo& role = *currentSelectRole;
    RoleState state = StateIn(role, currentRoleType);
    // A role with no state of its own depends on the premium membership: without it the page
    // offers the membership, and with it the role is treated as ready to use.
    if (state == RoleState::None) {
        if (!Player::player->CheckHavePVPPremium()) return SetShown(vipBtn, true);
        state = RoleState::Use;
    }
    switch (state) {
        // Here UnLock is a role still waiting for its requirement, so the page shows the value
        // needed instead of a price.
        case RoleState::UnLock:
            SetShown(unLockBtn, true);
            lockText->SetText(Tr("PVPRole07", role.roleData->unLock));
            return;
        case RoleState::LockBuy: SetShown(buyBtn, true); return RefBuyBtnInfo();
        // UpLevel is the state of the suit being worn. In the siege its level-up has its own
        // prices and limits; in the arena it leads to the upgrade page, or to the mark for the
        // highest level.
        case RoleState::UpLevel:
            if (currentRoleType == RoleType::GVE) return RefreshGVELevelUp();
            return SetShown(role.IsFullLevel() ? maxLevelBtn : upLevelBtn, true);
        default: SetShown(useBtn, true); return;
    }
}

void BuyEquipmentsTypeUI::RefreshGVELevelUp() {
    RoleSuitInfo& role = *currentSelectRole;
    // A role whose siege skill has no row has no siege levels to climb: it offers no level-up at all.
    if (!role.Gveskill()) return;
    // Names the level that the purchase leads to: at gveLevel 4 the texts say 5.
    for (const auto& text : {gvelevelUpText, gvelevelUpText_2, gvelevelBreakText})
        text->SetText(Tr("Equip042", role.gveLevel + 1));
    const std::string cost = Util::SpiteDot(role.GVELevelUpCost());
    // Tested before the full level and the ordinary buttons, so a role held back by a chapter
    // shows only the limit, with its price in diamonds for a break and in gold otherwise.
    if (role.GVEChapterLimit()) {
        SetShown(chapterLimit, true);
        // If the chapter is not found, the text is still shown, with an empty name in it.
        const Ref<Chapter> chapter = Campaign().GetChapterByIndex(role.gveChapterLimit());
        chapterLimitText->SetText(Tr("Weapon014", chapter ? Tr(chapter->chapterName) : ""));
        const bool isBreak = role.GveIsBreak();
        (isBreak ? chapterLimit_diamondPrice : chapterLimit_goldPrice)->SetText(cost);
        SetShown(chapterLimit_diamond, isBreak);
        SetShown(chapterLimit_gold, !isBreak);
        return;
    }
    if (role.GVEIsFullLevel()) return SetShown(maxLevelBtn, true);
    gvelevelUpPriceText->SetText(cost);
    gvelevelBreakPriceText->SetText(cost);
    // Exactly one of the three blocks appears: a cost of 0 takes precedence over a break, and a
    // break over an ordinary level-up.
    const bool isFree = role.GVELevelUpCost() == 0;
    SetShown(gvefreelevelUpBtn, isFree);
    SetShown(gvelevelBreakBtn, !isFree && role.GveIsBreak());
    SetShown(gvelevelUpBtn, !isFree && !role.GveIsBreak());
}

void BuyEquipmentsTypeUI::RefBuyBtnInfo() {
    const List<Purchase>& prices = currentSelectRole->purchases;
    if (prices.IsEmpty()) return;
    SetShown(PVGoldObj, true);
    // A lone price is looked up as arena gold, and the diamond side is hidden. With several prices
    // both sides are shown, and each amount is filled in by its type.
    if (prices.Count() == 1) {
        SetShown(DiamondObj, false);
        pvpGoldNum = Purchase::PriceIn(prices, PurchaseType::PVPGold);
        PVGoldText->SetText(Util::SpiteDot(pvpGoldNum));
        return;
    }
    SetShown(DiamondObj, true);
    for (const Purchase& price : prices) {
        if (price.type == PurchaseType::Diamond) {
            diamondNum = Purchase::PriceIn(prices, PurchaseType::Diamond);
            DiamondText->SetText(Util::SpiteDot(diamondNum));
        } else if (price.type == PurchaseType::PVPGold) {
            pvpGoldNum = Purchase::PriceIn(prices, PurchaseType::PVPGold);
            PVGoldText->SetText(Util::SpiteDot(pvpGoldNum));
        }
    }
}

void BuyEquipmentsTypeUI::OfferPurchase(PurchaseType currency, int64_t price) {
    // The purchase happens later, when the window calls OnBuyWeaponSuccess. That callback carries
    // no arguments, so the chosen currency has to be kept here.
    moneyType = currency;
    UIController::Instance().PopupWin(
        BuyWeaponWindowUIGoodsArgs{currency, price, Tr(currentSelectRole->roleData->name),
                                   Completion<>(this, &BuyEquipmentsTypeUI::OnBuyWeaponSuccess)});
}

void BuyEquipmentsTypeUI::OnBuyWeaponSuccess() { currentSelectRole->Buy(moneyType); }

// Answers Event_PVP_BuyRoleBack, apart from the confirmation that called Buy. Both the cards and
// the buttons are redrawn, since each depends on the role's state.
void BuyEquipmentsTypeUI::BuyRoleCallBack() {
    UIController::Instance().PopupWin(BuyRoleShowUIArgs{currentSelectRole->roleID});
    ScrollContent->RefAllInfo();
    RefreshUseBtn();
}

void BuyEquipmentsTypeUI::UseEquipCallBack() {
    RefreshUseBtn();
    ScrollContent->RefAllInfo();
}

void BuyEquipmentsTypeUI::RefRoleSelectBtn() { ScrollContent->RefAllInfo(); }

void BuyEquipmentsTypeUI::OnVipChange() {
    ScrollContent->RefAllInfo();
    RefreshUseBtn();
}

void BuyEquipmentsTypeUI::OnGveLevelUp() {
    // Hidden and then shown, so that the object is activated anew even if it is still visible from
    // the previous level-up.
    SetShown(gveLevelUp_obj, false);
    SetShown(gveLevelUp_obj, true);
    RefreshUseBtn();
}

void BuyEquipmentsTypeUI::OnClickUseButton() {
    // The mode flags of UI3DManager decide which system equips the suit, not currentRoleType. With
    // neither flag set, the click does nothing.
    if (UI3DManager::ispvp) {
        Suits().EquipSuit(currentSelectRole->roleID);
    } else if (UI3DManager::isgve) {
        CultivateSystem::Instance().magickaRoleSystem->EquipSuit(currentSelectRole->roleID);
    }
}

void BuyEquipmentsTypeUI::OnClickUpLevelButton() {
    UIController::Instance().OpenWin(WinName::BuyingEquipmentsUI, OpenFlag::Ignore);
}

// Passes an empty argument, as the page does its redrawing in OnGveLevelUp when the level-up event
// arrives.
void BuyEquipmentsTypeUI::ClickGVELevelUp() { currentSelectRole->GVEPreLevelUp({}); }

void BuyEquipmentsTypeUI::OnClickTalentBtn() { UIController::Instance().OpenWin(WinName::PVPTalentUI); }

void BuyEquipmentsTypeUI::OnVipBtnClick() { UIController::Instance().PopupWin(WinName::PVPIntroducePremiumPopUI); }

void BuyEquipmentsTypeUI::SetPlayerAnction() { ShowTimeLine(currentSelectRole->roleData->timeLine); }

void BuyEquipmentsTypeUI::ShowTimeLine(const std::string& name) {
    // Stops the running scene even if the new suit has none, so the previous suit's scene does not
    // play on.
    StopTimeLine();
    // Both an empty name and "0" mean that the row has no scene.
    if (name.empty() || name == "0") return;
    // The result is stored even when it is null, so a scene that could not be loaded is not tried
    // again until the page closes and clears the cache.
    if (!timelineCatch.Contains(name)) timelineCatch.Set(name, ResMgr::Instance().LoadTimeLine(name));
    const Ref<AnimatorObject> cutScene = timelineCatch[name];
    if (!cutScene) return;
    // Plays a copy, so the cached object can be used again when the player comes back to this
    // suit.
    currentTimeLine = Instantiate(cutScene, entity);
    if (const Ref<Camera> camera = currentTimeLine->entity->GetInChildren<Camera>(Hidden::Include))
        camera->depth = kCutSceneCameraDepth;
    currentTimeLine->animatorKey = entity->Name();
    currentTimeLine->autoKill = true;
    currentTimeLine->Play();
}

void BuyEquipmentsTypeUI::StopTimeLine() {
    if (currentTimeLine) currentTimeLine->Stop();
    currentTimeLine = nullptr;
}

void BuyEquipmentsTypeUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    // The selection handler goes as soon as closing starts, so a late selection no longer moves
    // the strip or the model. The events of Listen stay until OnCloseComplete.
    Suits().onSelectRole -= {this, &BuyEquipmentsTypeUI::OnRefRoleInfo};
    CloseTopBar();
}

void BuyEquipmentsTypeUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    UI3DManager& showcase = UI3DManager::Instance();
    // Undoes TryOnEquipment: the character on show changes back from the suit that was only tried
    // on, by the method that belongs to its model.
    if (showcase.CheckModelIsGVEplayer()) {
        showcase.RevertGVEEquipment();
    } else {
        showcase.RevertEquipment();
    }
    timelineCatch.Clear();
    Listen(false);
}

// The cards

void RoleItem::Describe(Fields& fields) {
    FIELDS(SelectButton, imageBg, Picture, titleText, selectObj, equipedObj, hadObj, redPoint, chuanqiObj);
}

void RoleItem::OnCreate() {
    SelectButton->AddListener({this, &RoleItem::OnClickSelectButton});
    imageBg->alphaHitThreshold = 0.5f;
}

// Only reports the choice. The page itself follows through onSelectRole, the same way as after a
// drag.
void RoleItem::OnClickSelectButton() {
    if (roleInfo) Suits().SelectRole(Suits().GetRoleSuitInfo(roleInfo->ID));
}

void RoleItem::Refresh(int, const Value& data) {
    // Data of another type leaves the card without a row, and a click on it then does nothing.
    roleInfo = data.Is<Ref<PVPRoleData>>() ? data.As<Ref<PVPRoleData>>() : nullptr;
    if (!roleInfo) return;
    const Ref<RoleSuitInfo> role = Suits().GetRoleSuitInfo(roleInfo->ID);
    titleText->SetText(Tr(roleInfo->name));
    Util::LoadSprite(Picture, "Juese/" + roleInfo->verticalDrawing + "/" + roleInfo->verticalDrawing);
    SetShown(chuanqiObj, roleInfo->member == 1);

    const auto store = UIController::Instance().ViewOf<BuyEquipmentsTypeUI>(WinName::BuyEquipmentsTypeUI);
    // If the store's view is not found, the arena's red point check applies.
    const bool gve = store && store->currentRoleType == RoleType::GVE;
    const bool unseen =
        gve ? EquipmentSystem::CheckEquipmentRedPointGVE(role) : EquipmentSystem::CheckEquipmentRedPoint(role);
    SetShown(redPoint, unseen);

    const bool selected = role == Suits().currentShowRole;
    // Only rows with member 0 use the selection object; the others show that they are chosen by
    // the title's colour alone.
    SetShown(selectObj, selected && roleInfo->member == 0);
    titleText->color = selected ? kChosenTitle : kWhite;
    const RoleState state = UI3DManager::isgve ? role->gveRoleState : role->roleState;
    // The two marks exclude each other: Use is a suit that is owned but not worn, UpLevel the one
    // being worn.
    SetShown(hadObj, state == RoleState::Use);
    SetShown(equipedObj, state == RoleState::UpLevel);
    // Being selected counts as being seen. The red point shown above is hidden again at once, and
    // the role is recorded as seen.
    if (selected && unseen) {
        SetShown(redPoint, false);
        EquipmentSystem::MarkSeen(EquipmentSystem::kSeenRoles, role->roleID);
    }
}

void EquipmentsTypeItem::OnCreate() { btnBase->AddListener({this, &EquipmentsTypeItem::OnClickBtn}); }

void EquipmentsTypeItem::SetType(const PVPRoleData& row) {
    settype = true;
    name->SetText(Tr(row.name));
}

}  // namespace game
