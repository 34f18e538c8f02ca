/*
 * Fills one pumpkin exchange card from a table row and carries out the exchange. Refresh stores
 * the row, sets the chosen count back to one and picks the look and the reward kind; the add and
 * reduce handlers then change that count and redraw the count text and their own buttons. The
 * exchange handler tests the limits again, takes the pumpkins, grants the reward and announces it
 * with an event. The row, exchangeNum and cheakPassRewardType are shared by these steps, so
 * Refresh has to come first.
 */
#include "game/shop/ui/HalloweenItem.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/RewardTables.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

REGISTER_CLASS(HalloweenItem);

namespace {

constexpr int kWeaponEntry = 2;

std::string KindText(WeaponType kind) {
    switch (kind) {
        case WeaponType::HandArch: return Tr("Equip002");
        case WeaponType::Hidden: return Tr("Equip003");
        case WeaponType::CompositeArch: return Tr("Equip001");
        // Other kinds give an empty string, so the area line still gets its last argument.
        default: return "";
    }
}

// Refers into the live profile, so every call sees the present count and costCount. The player
// must exist before a card is filled.
Pumpkin& Pumpkins() { return *Player::player->pumpkin; }

}  // namespace

void HalloweenItem::Describe(Fields& fields) {
    FIELDS(addBtn, reduceBtn, exchangeBtn, exchangeText, moneyNum, maoneyIcon, diamondsp, goldsp, pvpGoldsp, showIcon,
           diamondShowsp, goldShowsp, pvpGoldShowsp, exchangeBtnIcon, exchangesp, unExchangesp, weaponIcon,
           weaponLiuguangIcon, weaponText, weaponArea, moneyTextObj);
}

void HalloweenItem::OnCreate() {
    addBtn->AddListener({this, &HalloweenItem::OnClickAddBtn});
    reduceBtn->AddListener({this, &HalloweenItem::OnClickReduceBtn});
    exchangeBtn->AddListener({this, &HalloweenItem::OnClickExchangeBtn});
}

// Reads the row's numeric type, while Refresh picks the pictures and the reward kind by the
// goodsType text. A weapon row has to say so in both, or the limits and the reward would follow
// different kinds.
bool HalloweenItem::IsWeapon() const { return currentHolidayGoodsData->type == kWeaponEntry; }

void HalloweenItem::Refresh(const Ref<HolidayGoodsData>& holidayGoodsData) {
    currentHolidayGoodsData = holidayGoodsData;
    const HolidayGoodsData& row = *holidayGoodsData;
    exchangeNum = 1;
    moneyNum->SetText(std::to_string(row.goodsNum));
    // Undoes what the weapon branch hides and shows, so a card filled before with a weapon can
    // take a currency row.
    maoneyIcon->entity->SetActive(true);
    moneyTextObj->SetActive(true);
    showIcon->entity->SetActive(true);
    weaponIcon->entity->SetActive(false);
    weaponText->entity->SetActive(false);
    if (row.goodsType == "gold") {
        maoneyIcon->SetSprite(goldsp);
        showIcon->SetSprite(goldShowsp);
        cheakPassRewardType = CheakPassRewardType::gold;
        // Replaces the plain number set above: a gold row's goodsNum goes through GetGoldNum
        // before it is shown.
        moneyNum->SetText(Util::SpiteDot(Util::GetGoldNum(row.goodsNum)));
    } else if (row.goodsType == "diamond") {
        maoneyIcon->SetSprite(diamondsp);
        showIcon->SetSprite(diamondShowsp);
        cheakPassRewardType = CheakPassRewardType::diamond;
    } else if (row.goodsType == "pvpGold") {
        maoneyIcon->SetSprite(pvpGoldsp);
        showIcon->SetSprite(pvpGoldShowsp);
        cheakPassRewardType = CheakPassRewardType::pvpGold;
    } else if (row.goodsType == "weapon") {
        cheakPassRewardType = CheakPassRewardType::weapon;
        maoneyIcon->entity->SetActive(false);
        moneyTextObj->SetActive(false);
        showIcon->entity->SetActive(false);
        weaponIcon->entity->SetActive(true);
        weaponText->entity->SetActive(true);
        // For a weapon, goodsNum is the weapon's id and not an amount.
        if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(row.goodsNum)) {
            Util::LoadSprite(weaponIcon.Lock(), "UI/Gift/weapon/" + weapon->name);
            Util::LoadSprite(weaponLiuguangIcon.Lock(), "UI/Gift/weapon/" + weapon->name + "_mask");
            weaponText->SetText(Tr(weapon->name));
            weaponArea->SetText(Tr("mall_new12", weapon->unlock_chapter, KindText(weapon->type)));
        }
    }
    RefreshExchangeButton();
    RefreshExchangeText();
    // A weapon is exchanged singly, so its card has no count to choose and exchangeNum stays at
    // one.
    addBtn->entity->SetActive(!IsWeapon());
    reduceBtn->entity->SetActive(!IsWeapon());
    RefreshCountButtons();
}

bool HalloweenItem::Affordable() const {
    const HolidayGoodsData& row = *currentHolidayGoodsData;
    // Widened before multiplying, so that a large count times the cost does not overflow an int.
    if (Pumpkins().count < static_cast<int64_t>(exchangeNum) * row.costNum) return false;
    if (!IsWeapon()) return true;
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(row.goodsNum);
    // An id that finds no weapon counts as not affordable, as does a weapon already owned.
    return weapon && !weapon->IsOwned();
}

void HalloweenItem::RefreshExchangeButton() {
    const int64_t limit = IsWeapon() ? kWeaponLimit : kSpendLimit;
    // The limit is exclusive here: with costCount at 4 a weapon is refused, while a currency row
    // stays usable until 15.
    const bool usable = Affordable() && Pumpkins().costCount < limit;
    exchangeBtn->SetInteractable(usable);
    exchangeBtnIcon->SetSprite(usable ? exchangesp : unExchangesp);
}

void HalloweenItem::RefreshExchangeText() {
    if (IsWeapon()) {
        exchangeText->SetText(Format("{0}/{1}", Pumpkins().count, currentHolidayGoodsData->costNum));
    } else {
        exchangeText->SetText(std::to_string(exchangeNum));
    }
}

void HalloweenItem::RefreshCountButtons() {
    const Pumpkin& pumpkins = Pumpkins();
    const int64_t cost = currentHolidayGoodsData->costNum;
    // Enabled only if one more would still fit both bounds. With costCount 12, two chosen, a cost
    // of 10 and 30 pumpkins, 14 <= 14 and 30 <= 30 allow the step to three; then 15 <= 14 fails
    // and the button goes grey.
    addBtn->SetInteractable(pumpkins.costCount + exchangeNum <= kSpendLimit - 1 &&
                            (exchangeNum + 1) * cost <= pumpkins.count);
    reduceBtn->SetInteractable(exchangeNum > 1);
}

void HalloweenItem::OnClickAddBtn() {
    // Tests the pumpkins only; the spend limit is kept by the button state from
    // RefreshCountButtons and tested again on exchange.
    if ((exchangeNum + 1) * currentHolidayGoodsData->costNum > Pumpkins().count) return;
    ++exchangeNum;
    RefreshExchangeText();
    RefreshCountButtons();
}

void HalloweenItem::OnClickReduceBtn() {
    if (exchangeNum <= 1) return;
    --exchangeNum;
    RefreshExchangeText();
    RefreshCountButtons();
}

void HalloweenItem::OnClickExchangeBtn() {
    if (!currentHolidayGoodsData) return;
    const HolidayGoodsData& row = *currentHolidayGoodsData;
    Pumpkin& pumpkins = Pumpkins();
    if (pumpkins.costCount + exchangeNum > kSpendLimit) return;
    // The pumpkins must cover the exchange, and a weapon is exchanged once.
    if (!Affordable() || (IsWeapon() && pumpkins.costCount >= kWeaponLimit)) return;
    {
        // Spending and reward share one save scope, which ends with this block, before the event's
        // listeners run.
        const DataMgr::SaveScope saving;
        pumpkins.Spend(static_cast<int64_t>(exchangeNum) * row.costNum);
        Completion<> noWindow;
        // A weapon's id must not be multiplied. For currency, two exchanges of a row with goodsNum
        // 3 grant 6.
        const int amount = IsWeapon() ? row.goodsNum : exchangeNum * row.goodsNum;
        Util::GetReward(cheakPassRewardType, amount, false, noWindow, true);
    }
    Events::Event_BuyGiftSuccess.Dispatch();
}

}  // namespace game
