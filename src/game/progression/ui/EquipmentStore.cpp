/*
 * Runs the screen on which a role's equipment is browsed, bought, worn and levelled up. The piece
 * on show lives in EquipmentSystem, not here: card taps, the end of a drag and the default choice
 * all go through SelectEquipment, and OnSelectEquipment then moves the strip and redraws the
 * buttons and stats. Payments pass through a confirmation window whose action runs later and looks
 * the piece up again. Refresh starts the listening and OnCloseComplete ends it, so the handlers
 * are attached just while the screen is in use.
 */
#include "game/progression/ui/EquipmentStore.h"

#include "game/app/GameHooks.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/EquipmentConfirmations.h"
#include "game/pvp/RankSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

REGISTER_CLASS(BuyingEquipmentsUI);
REGISTER_CLASS(EquipmentItem_BuyEquipment);

namespace {

constexpr int kMinutesPerHour = 60;
// How many cards before the target the strip begins to fill when it moves.
constexpr int kCardsBeforeTarget = 4;

EquipmentSystem& Suits() { return EquipmentSystem::Instance(); }

// A stat missing from the map gets the default of GetOr, so callers need no check of their own.
float ChangeOf(const OrderedMap<std::string, float>& changes, std::string_view stat) {
    return changes.GetOr(std::string(stat));
}

}  // namespace

void BuyingEquipmentsUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(ScrollContent, ScrollMoveGroup, ScrollRect, taozhuangTop_text, titletext, levelUI, level_Text, PremiumObj,
           PremiumBtn, LevelCapObj, LevelObj, LevelText, EquipedObj, EquipObj, EquipBtn, UpLevelObj, UpLevelPrice,
           UpLevel_level, UpLevelBtn, ImmediateObj, TimerText, DiamPrice, ImmediateBtn, BuyObj, DiamBuyPrice,
           PVPGoldBuyPrice, DiamBuyBtn, PVPGoldBuyBtn, Diam_obj, PVPGold_obj, CollectionObj, CollectionBtn, time_obj);
    FIELDS(DamanagePro, HealthPro, HawkEyePro, DefensePro, SuitLevelPro);
}

void BuyingEquipmentsUI::OnChildStart() {
    ScrollRect->OnEndDragCallBack += {this, &BuyingEquipmentsUI::OnEndDragCallBack};
    PremiumBtn->AddListener({this, &BuyingEquipmentsUI::OnClickPremiumButton});
    EquipBtn->AddListener({this, &BuyingEquipmentsUI::OnClickEquipButton});
    UpLevelBtn->AddListener({this, &BuyingEquipmentsUI::OnClickLevelUPButton});
    ImmediateBtn->AddListener({this, &BuyingEquipmentsUI::OnClickImmediatelyButton});
    CollectionBtn->AddListener({this, &BuyingEquipmentsUI::OnClickCollectionButton});
    DiamBuyBtn->AddListener({this, &BuyingEquipmentsUI::OnClickDiamBuyButton});
    PVPGoldBuyBtn->AddListener({this, &BuyingEquipmentsUI::OnClickPVPGoldBuyButton});
}

void BuyingEquipmentsUI::Listen(bool listen) {
    const auto set = [&](auto& chain, auto handler) {
        // Removing before adding keeps one entry per handler even when Refresh runs twice without
        // a close in between. With listen false, the removal is all that happens.
        chain -= {this, handler};
        if (listen) chain += {this, handler};
    };
    set(Suits().onSelectEquipment, &BuyingEquipmentsUI::OnSelectEquipment);
    set(Suits().refreshEquipmentLevelUp, &BuyingEquipmentsUI::RefreshBtnsAndBottom);
    set(GameHooks::OnGameUpdate, &BuyingEquipmentsUI::RefrenshUpTime);
    set(GameHooks::OnGameUpdate, &BuyingEquipmentsUI::RefreshImmediatePrice);
}

void BuyingEquipmentsUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    UIController::commpont()->SetParentObjShowOrHide(true);
    if (UI3DManager::Instance().CheckModelIsPVEplayer())
        UI3DManager::Instance().SwitchUIPlayerModel(UIplayerName::player_UI_PVP);
    UI3DManager::Instance().RevertEquipment();
    OpenTopBar(true);
    Listen(true);
    const Ref<RoleSuitInfo> role = Suits().currentRole;
    // Kept for the whole opening: the default selection and the one restored on closing both look
    // their piece up by this type.
    type = role->GetMaterialLeast();
    // The type none stands for no slot, so a real one is put in its place before the lookup.
    if (type == EquipmentType::none) type = EquipmentType::Eyes;
    currentRoleType = role->roleID;
    InfoList = Suits().GetRoleEquipmentList(currentRoleType);
    titletext->SetText(Tr(role->roleData->name));
    // Comes after InfoList is filled and the handlers are attached, because OnSelectEquipment
    // looks the chosen piece up in that list.
    SelectDefaultEquipment();
    RefreshButtons(Shown());
    RefreshLevelUpProps();
    RefreshScroll();
}

Ref<EquipmentInfo> BuyingEquipmentsUI::Shown() const { return Suits().currShowEquipment; }

void BuyingEquipmentsUI::SelectDefaultEquipment() { Suits().SelectEquipment(Suits().GetEquipInfoFromType(type)); }

void BuyingEquipmentsUI::RefreshScroll() {
    // Each element becomes the data of one card, which reads it back as a Ref<EquipmentInfo> in
    // its own Refresh.
    ScrollContent->ShowData(Args(InfoList.begin(), InfoList.end()));
    ScrollContent->UpdateCurrentShow();
}

void BuyingEquipmentsUI::RefreshBtnsAndBottom() {
    ScrollContent->UpdateCurrentShow();
    RefreshButtons(Shown());
    RefreshLevelUpProps();
}

void BuyingEquipmentsUI::OnSelectEquipment(Ref<EquipmentInfo> last, Ref<EquipmentInfo> current, bool) {
    // An index below zero, for a piece that is not in the list, is raised to 0 in ScrollMoveTo.
    ScrollMoveTo(InfoList.IndexOf(current));
    RefreshButtons(Shown());
    RefreshLevelUpProps();
    // The former piece is reset before the new one starts to pulse. The other way round, selecting
    // the same piece again would end its own pulse.
    if (last) {
        for (const Weak<EquipmentMaterial>& material : last->UI3DModelMaterial) {
            // The materials are held weakly and may have gone together with their model, hence the
            // test.
            if (material) material->ResetMat();
        }
    }
    if (!current) return;
    current->CheckUI3DModelMaterial();
    for (const Weak<EquipmentMaterial>& material : current->UI3DModelMaterial) {
        if (material) material->UpLevel();
    }
}

void BuyingEquipmentsUI::ScrollMoveTo(int index) {
    // Fills the cards around the target before the strip gets there. Index 6 starts from card 2,
    // while index 3 would give -1 and starts from 0.
    ScrollContent->UpdateCurrentShow(std::max(0, index - kCardsBeforeTarget));
    // A move still under way is stopped first, so that two tweens do not pull the strip to
    // different cards.
    stripMove.Kill();
    // The cards are updated once more on arrival, to match the place where the strip has come to
    // rest.
    stripMove =
        ScrollMoveGroup->MoveTo(std::max(index, 0)).OnComplete({this, [this] { ScrollContent->UpdateCurrentShow(); }});
}

void BuyingEquipmentsUI::OnEndDragCallBack() {
    // An empty list would give the clamp below an upper bound of -1, under its lower bound, which
    // std::clamp does not allow.
    if (InfoList.IsEmpty()) return;
    const int index = std::clamp(ScrollMoveGroup->GetCurrentIndex(), 0, InfoList.Count() - 1);
    Suits().SelectEquipment(InfoList[index]);
    // Called directly, so the strip snaps to a card even when the drag ends on the piece that was
    // already selected.
    ScrollMoveTo(index);
}

void BuyingEquipmentsUI::ResetButtons() {
    // Hiding these first lets RefreshButtons merely switch on what applies. The heading and the
    // two price blocks are not in the list; RefreshButtons sets them itself where they matter.
    for (const auto& block : {PremiumObj, LevelCapObj, LevelObj, EquipedObj, EquipObj, UpLevelObj, ImmediateObj, BuyObj,
                              CollectionObj, time_obj, levelUI}) {
        SetShown(block, false);
    }
}

// Works as a chain of cases that each return, so the first match decides the bottom block: locked
// by rank, for sale, owned but not worn, level-up paid for, level-up on offer, and last the pieces
// that can go no higher.
void BuyingEquipmentsUI::RefreshButtons(const Ref<EquipmentInfo>& info) {
    ResetButtons();
    if (!info) return;
    if (!info->owned) {
        // With unLockCup at 800, a maxcup of 750 shows the rank needed and 800 already shows the
        // prices.
        if (Player::player->data->maxcup < info->unLockCup) {
            SetShown(LevelObj, true);
            const Ref<RankInfo> rank = RankSystem::Instance().GetRankInfo(info->unlock);
            LevelText->SetText(Tr("PVPmain11", rank ? Tr(rank->name) : ""));
            return;
        }
        // Both are hidden before the loop, so that a piece sold for diamonds alone does not keep
        // the PVP gold price of the piece before it.
        SetShown(Diam_obj, false);
        SetShown(PVPGold_obj, false);
        for (const Purchase& price : info->purchases) {
            if (price.type == PurchaseType::Diamond) {
                SetShown(Diam_obj, true);
                DiamBuyPrice->SetText(Util::SpiteDot(Purchase::PriceIn(info->purchases, PurchaseType::Diamond)));
            } else if (price.type == PurchaseType::PVPGold) {
                SetShown(PVPGold_obj, true);
                PVPGoldBuyPrice->SetText(Util::SpiteDot(Purchase::PriceIn(info->purchases, PurchaseType::PVPGold)));
            }
        }
        SetShown(BuyObj, true);
        return;
    }
    // Skins go without the level display, so the heading is hidden and levelUI stays off from the
    // reset.
    if (info->type == EquipmentType::Skin) {
        SetShown(taozhuangTop_text, false);
    } else {
        SetShown(taozhuangTop_text, true);
        SetShown(levelUI, true);
        level_Text->SetText(Tr("mp5", info->level));
        if (const auto animation = levelUI->Get<UIAnimationBase>()) animation->PlayOpenAnimation();
    }
    if (!info->equiped) return SetShown(EquipObj, true);
    if (info->AlreadyPayForEquipment() && !info->CanCollectEquipment()) {
        SetShown(time_obj, true);
        return SetShown(info->CanCollectEquipment() ? CollectionObj : ImmediateObj, true);
    }
    // A paid level-up that gets this far can be collected, since one still waiting has returned
    // above.
    if (info->AlreadyPayForEquipment()) return SetShown(CollectionObj, true);
    if (info->CanUp()) {
        UpLevelPrice->SetText(Util::SpiteDot(info->GetLevelUpCost()));
        // Names the level to be reached: a piece at level 4 shows 5.
        UpLevel_level->SetText(Tr("Equip042", info->level + 1));
        return SetShown(UpLevelObj, true);
    }
    // Has to come before the cap test. A piece with a single level is also at its maximum, but is
    // shown as equipped and not as capped.
    if (info->levelMax() == 1) return SetShown(EquipedObj, true);
    if (info->level >= info->levelMax()) SetShown(LevelCapObj, true);
}

// Runs on every game update while the screen listens, so the countdown needs no timer of its own.
// At zero the text switches to the second message.
void BuyingEquipmentsUI::RefrenshUpTime() {
    const Ref<EquipmentInfo> piece = Shown();
    if (!piece) return;
    TimerText->SetText(piece->remainLevelUpTime > 0
                           ? Util::formatDateTime(piece->remainLevelUpTime) + "\n" + Tr("Weapon016")
                           : Tr("Weapon002"));
}

void BuyingEquipmentsUI::RefreshImmediatePrice() {
    // Worked out anew on every update, because the price of finishing now depends on the wait that
    // remains.
    if (const Ref<EquipmentInfo> piece = Shown()) DiamPrice->SetText(ToText(piece->GetEquipmentUpRemoveTimeNum()));
}

std::string BuyingEquipmentsUI::LevelUpTimeText(float minutes) {
    const int whole = static_cast<int>(minutes);
    // The fraction of a minute becomes seconds: 90.5 gives 90 whole minutes and 30 seconds, shown
    // as 1, 30 and 30.
    const float seconds = (minutes - static_cast<float>(whole)) * 60;
    // Exactly 60 minutes is not above the limit, so it is shown as 60 minutes and 0 seconds,
    // without hours.
    if (minutes > kMinutesPerHour) return Tr("PVPequip23", whole / kMinutesPerHour, whole % kMinutesPerHour, seconds);
    if (minutes > 0) return Tr("Weapon003", whole, seconds);
    // No time gives an empty text, which BuyEquipmentWindowUI treats the same as no text at all.
    return {};
}

void BuyingEquipmentsUI::RefreshLevelUpProps() {
    const Ref<EquipmentInfo> shown = Shown();
    if (!shown) return;
    const PVPRoleData& limits = *Suits().currentRole->roleData;
    // For a worn piece the bars show the totals of the suit and what the next level adds to them.
    // For any other piece they compare it with a worn one instead.
    if (shown->equiped) {
        const OrderedMap<std::string, float> changes = Suits().GetNextLevelChangedValue();
        SuitLevelPro->SetValue(static_cast<float>(Suits().GetSuitLevel()), ChangeOf(changes, "suitlevel"),
                               static_cast<float>(limits.maxLevel), true);
        HealthPro->SetValue(Suits().GetHealth(), ChangeOf(changes, "health"), static_cast<float>(limits.maxHP), true);
        DefensePro->SetValue(Suits().GetDefense(), ChangeOf(changes, "defense"), static_cast<float>(limits.maxDEF),
                             true);
        return;
    }
    const Ref<EquipmentInfo> worn = Suits().GetEquipInfoFromType(type);
    if (!worn) return;
    // The second value is the difference and may be negative: 120 worn against 150 on show gives
    // 30, and the reverse gives -30.
    HealthPro->SetValue(static_cast<float>(worn->Health()), static_cast<float>(shown->Health() - worn->Health()),
                        static_cast<float>(limits.maxHP), false);
    DefensePro->SetValue(static_cast<float>(worn->Defense()), static_cast<float>(shown->Defense() - worn->Defense()),
                         static_cast<float>(limits.maxDEF), false);
}

void BuyingEquipmentsUI::RefreshUpProps() {
    const OrderedMap<std::string, float> changes = Suits().GetNextLevelChangedValue();
    const std::pair<std::string_view, Weak<EquipmentPro>> rows[] = {{"suitlevel", SuitLevelPro},
                                                                    {"damage", DamanagePro},
                                                                    {"health", HealthPro},
                                                                    {"hawkEye", HawkEyePro},
                                                                    {"defense", DefensePro}};
    for (const auto& [stat, row] : rows) {
        // Stats that the next level leaves alone do not flash, and a row missing from the layout
        // is passed over.
        if (ChangeOf(changes, stat) != 0 && row) row->showUPEffect();
    }
}

void BuyingEquipmentsUI::OnClickEquipButton() {
    Suits().Equip(Shown());
    RefreshBtnsAndBottom();
}

void BuyingEquipmentsUI::OnClickLevelUPButton() {
    const Ref<EquipmentInfo> piece = Shown();
    const auto pay = [this] {
        // The piece is fetched again when the action runs, so it may be null by then and the
        // payment is dropped. The effect on the rows is handed on to PayForUpLevel.
        if (const Ref<EquipmentInfo> shown = Shown()) shown->PayForUpLevel({this, &BuyingEquipmentsUI::RefreshUpProps});
    };
    // The level-up has not started yet, so its full length goes along as a fixed text and no
    // countdown runs in the window.
    UIController::Instance().PopupWin(BuyEquipmentWindowUIArgs{PurchaseType::PVPGold, piece->GetLevelUpCost(),
                                                               Tr(piece->name), Completion<>(this, pay),
                                                               LevelUpTimeText(piece->CostTime())});
}

void BuyingEquipmentsUI::OnClickImmediatelyButton() {
    const Ref<EquipmentInfo> piece = Shown();
    const auto finish = [this] {
        // The gains are those of the next level, so they have to be read before RemoveUpTime ends
        // the wait.
        RefreshUpProps();
        if (const Ref<EquipmentInfo> shown = Shown()) shown->RemoveUpTime();
    };
    // No time text is passed here. The window then counts down the piece's own wait and keeps its
    // price in step.
    UIController::Instance().PopupWin(BuyEquipmentWindowUIArgs{
        PurchaseType::Diamond, piece->GetEquipmentUpRemoveTimeNum(), Tr(piece->name), Completion<>(this, finish)});
}

void BuyingEquipmentsUI::OfferPurchase(PurchaseType currency) {
    const Ref<EquipmentInfo> piece = Shown();
    // The currency is captured by value because the action outlives this call; the piece is looked
    // up when it runs.
    const auto buy = [this, currency] {
        if (const Ref<EquipmentInfo> shown = Shown()) shown->Buy(currency, true);
    };
    UIController::Instance().PopupWin(BuyEquipmentWindowUIArgs{currency, Purchase::PriceIn(piece->purchases, currency),
                                                               Tr(piece->name), Completion<>(this, buy)});
}

void BuyingEquipmentsUI::OnClickCollectionButton() {
    if (const Ref<EquipmentInfo> piece = Shown()) piece->Collect();
}

void BuyingEquipmentsUI::OnClickPremiumButton() { UIController::Instance().PopupWin(WinName::PremiumPopUI); }

void BuyingEquipmentsUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    CloseTopBar();
}

void BuyingEquipmentsUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    if (const Ref<EquipmentInfo> shown = Shown()) {
        for (const Weak<Entity>& model : shown->UI3DModel) {
            if (!model) continue;
            // Hidden parts are included, so that none of them still carries the effect when it is
            // shown elsewhere.
            for (const Ref<EquipmentMaterial>& material : model->GetAllInChildren<EquipmentMaterial>(Hidden::Include))
                material->ResetMat();
        }
        for (const Weak<EquipmentMaterial>& material : shown->UI3DModelMaterial) {
            if (material) material->ResetMat();
        }
    }
    // Stops listening before the selection below; otherwise OnSelectEquipment would start the
    // pulse again on a screen that has closed.
    Listen(false);
    Suits().SelectEquipmentNotPlayAni(Suits().GetEquipInfoFromType(type));
}

// The cards

void EquipmentItem_BuyEquipment::Describe(Fields& fields) {
    FIELDS(SelectBtn, Time_Obj, won_Obj, select_Obj, equiped_Obj, none_obj, recommend, oeder_Obj, icon, BtnImage);
}

void EquipmentItem_BuyEquipment::OnCreate() {
    SelectBtn->AddListener({this, &EquipmentItem_BuyEquipment::OnClickSelectButton});
    // A press counts where the image is at least half opaque, so the clear corners of a card do
    // not take it.
    BtnImage->alphaHitThreshold = 0.5f;
}

void EquipmentItem_BuyEquipment::OnClickSelectButton() {
    Suits().SelectEquipment(info);
    // A piece can be looked at before its rank is reached, but it is marked as seen only once
    // maxcup is high enough.
    if (Player::player->data->maxcup >= info->unLockCup)
        EquipmentSystem::MarkSeen(EquipmentSystem::kSeenPieces, info->ID);
}

void EquipmentItem_BuyEquipment::Refresh(int itemIndex, const Value& data) {
    // A card may have shown another piece before, so the marks are cleared before the new data is
    // read.
    for (const auto& mark : {Time_Obj, won_Obj, equiped_Obj, none_obj, oeder_Obj}) SetShown(mark, false);
    info = data.As<Ref<EquipmentInfo>>();
    index = itemIndex;
    const Ref<EquipmentInfo> shown = Suits().currShowEquipment;
    // Compared by ID, so two objects for the same piece still match.
    SetShown(select_Obj, shown && info->ID == shown->ID);
    SetShown(recommend, info->type == Suits().currentRole->GetMaterialLeast());
    // An empty name or "0" both mean that there is no icon, and the placeholder is shown instead.
    if (info->icon.empty() || info->icon == "0") {
        SetShown(icon, false);
        SetShown(none_obj, true);
        return;
    }
    // Needed because the same card may have had its icon hidden by a piece without one.
    SetShown(icon, true);
    Util::LoadSprite(icon, "UI/PVPEquipmentIcon/" + info->icon);
}

}  // namespace game
