/*
 * Draws the week's gift packs and hands out their rewards after a purchase. GiftActivityGoodsItem
 * finds the pack by the product id of the purchase item, shows the picture that the pack names and
 * passes the pack's slots to the reward rows. The picture reads the same slots for its own chest,
 * seal and talent images. Each slot is a pair of texts, a kind and a value, and the kind decides
 * whether the value is an amount, an id or several fields joined by underscores. A row remembers
 * what it drew, so that a press can open the matching details.
 */
#include "game/shop/ui/WeeklyPackCards.h"

#include "game/activities/rank/WeekRankListSystem.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/Qualities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/profile/Rewards.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/PVPTalentScreens.h"
#include "game/pvp/ui/SealScreens.h"
#include "game/shop/GiftActivityItem.h"
#include "game/shop/OfferPopUps.h"
#include "game/shop/PurchaseItem.h"
#include "game/ui/framework/PopWinCtrl.h"

namespace game {

REGISTER_CLASS(GiftRewardIcon);
REGISTER_CLASS(GiftActivityGoodsItemReward);
REGISTER_CLASS(GiftActivityGoodsItem);

namespace {

constexpr char kDefaultPicture[] = "FuWenlibao_1";
// Slots are numbered from 1 up to this value, while the rows on the card count from 0.
constexpr int kRewardSlots = 5;
// Scales of a reward row's icon and background: small is the default, large is for chests.
constexpr float kSmall = 0.8f;
constexpr float kLarge = 1.2f;

// The index counts from 0 and must not be negative. Past the end the result is an empty text, so
// "12_3" gives "12", "3" and then "".
std::string Field(const std::string& text, int index) {
    const List<std::string> fields = Split(text, '_');
    return index < fields.Count() ? fields[index] : "";
}

Ref<ChestData> Chest(const std::string& id) { return Table<ChestData>().WithID(Util::ToInt(id)); }

// This and the two helpers below pass over an image that a card does not have, so callers need not
// test each one.
void Load(const Weak<Image>& image, const std::string& path) {
    if (image) Util::LoadSprite(image.Lock(), path);
}

void Paint(const Weak<Image>& image, Color color) {
    if (image) image->color = color;
}

void ScaleTo(const Weak<Image>& image, float scale) {
    if (image) image->entity->SetLocalScale(Vec3(scale, scale, 1));
}

}  // namespace

// GiftRewardIcon

void GiftRewardIcon::Describe(Fields& fields) {
    OPTIONAL_FIELDS(chestImage, sealBG, sealIcon, sealLightBall, talentImage, talentImage1);
}

void GiftRewardIcon::Refresh(const Ref<GiftActivityItem>& pack) {
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
        const auto [text, num] = pack->Slot(slot);
        const std::optional<CheakPassRewardType> kind = GiftActivityItem::ParseKind(text);
        // An unknown kind or a value of "0" draws nothing. Slots are taken in order, so of two
        // chests the later one's picture is set last.
        if (!kind || num == "0") continue;
        if (*kind == CheakPassRewardType::chest) {
            const Ref<ChestData> chest = Chest(num);
            if (chest && chestImage) {
                Load(chestImage, "UI/ChestIcon/" + chest->icon);
                Paint(chestImage, Util::GetSilkColor(chest));
            }
        } else if (*kind == CheakPassRewardType::seal) {
            const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(Util::ToInt(Field(num, 0)));
            if (!seal) continue;
            Load(sealIcon, "UI/Seal/" + seal->Icon());
            // The sign is drawn in black on a plate that carries the seal's shape; the quality
            // shows in the colour of the plate and the light ball.
            Paint(sealIcon, Color{0, 0, 0, 1});
            Load(sealBG, Format("UI/Seal/KY_icon_{0}", static_cast<int>(seal->shapeType)));
            Paint(sealBG, Util::GetBGColor(seal->quality));
            Paint(sealLightBall, Util::GetBGColor(seal->quality));
        } else if (*kind == CheakPassRewardType::talent) {
            const std::string role = Field(num, 0);
            // Role "0" stands for no single suit: it gets a fixed picture and leaves talentImage1
            // alone. Another role is looked up, and its icon fills both images.
            if (role == "0") {
                Load(talentImage, "UI/PVPGold/zhuanjingdian");
            } else if (const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(Util::ToInt(role))) {
                Load(talentImage, "UI/PVPGold/" + suit->roleData->talentIcon);
                Load(talentImage1, "UI/PVPGold/" + suit->roleData->talentIcon);
            }
        }
    }
}

// GiftActivityGoodsItemReward

void GiftActivityGoodsItemReward::Describe(Fields& fields) {
    FIELDS(goldIcon, diamondIcon, pvpGoldIcon, talentIocn, numText, iconObj, bg_Icon, icon, tipsIcom);
}

void GiftActivityGoodsItemReward::OnCreate() { tipsIcom->AddListener({this, &GiftActivityGoodsItemReward::ShowTips}); }

void GiftActivityGoodsItemReward::InitReward(const std::string& reward, const std::string& rewardNum) {
    m_Reward = reward;
    // The card hides its rows before filling them, so this call is what makes a row visible. The
    // lines below undo what a former reward may have left: the plate of a seal, the tint, and the
    // size that ShowChest enlarges.
    entity->SetActive(true);
    bg_Icon->entity->SetActive(false);
    iconObj->SetActive(false);
    icon->color = Color{1, 1, 1, 1};
    ScaleTo(bg_Icon, kSmall);
    ScaleTo(icon, kSmall);
    const std::optional<CheakPassRewardType> kind = GiftActivityItem::ParseKind(reward);
    // With a kind that cannot be parsed the row stays active, but its iconObj stays hidden.
    if (!kind) return;
    switch (*kind) {
        case CheakPassRewardType::diamond:
            iconObj->SetActive(true);
            numText->SetText(rewardNum);
            icon->SetSprite(diamondIcon);
            break;
        case CheakPassRewardType::pvpGold:
            iconObj->SetActive(true);
            // A value that is not a number is shown as 0.
            numText->SetText(Util::SpiteDot(static_cast<int64_t>(TryParseInt64(rewardNum).value_or(0))));
            icon->SetSprite(pvpGoldIcon);
            break;
        case CheakPassRewardType::gold:
            iconObj->SetActive(true);
            // The value goes through GetGoldNum first, so the amount shown can differ from the one
            // written in the slot.
            numText->SetText(Util::SpiteDot(Util::GetGoldNum(Util::ToInt(rewardNum))));
            icon->SetSprite(goldIcon);
            break;
        case CheakPassRewardType::chest: ShowChest(rewardNum); break;
        case CheakPassRewardType::headFrame:
            // For a head frame, as for a weapon below, the value is an id, not an amount. Only the
            // text is set, and iconObj stays inactive.
            numText->SetText(Tr(New<HeadFrame>(Util::ToInt(rewardNum))->Icon()));
            break;
        case CheakPassRewardType::weapon:
            if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(Util::ToInt(rewardNum)))
                numText->SetText(Tr(weapon->name));
            break;
        case CheakPassRewardType::seal: ShowSeal(rewardNum); break;
        case CheakPassRewardType::talent: ShowTalent(rewardNum); break;
        default: break;
    }
}

void GiftActivityGoodsItemReward::ShowChest(const std::string& rewardNum) {
    iconObj->SetActive(true);
    // Stored before the test, so an unknown chest also clears the one of an earlier reward and a
    // press opens nothing.
    chestData = Chest(rewardNum);
    if (!chestData) return;
    // The amount comes from the chest's table entry, since the slot's value is the id.
    numText->SetText(std::to_string(chestData->num));
    Load(icon, "UI/ChestIcon/" + chestData->icon);
    icon->color = Util::GetSilkColor(chestData);
    ScaleTo(bg_Icon, kLarge);
    ScaleTo(icon, kLarge);
}

void GiftActivityGoodsItemReward::ShowSeal(const std::string& rewardNum) {
    iconObj->SetActive(true);
    // The value holds the id and then the amount: "12_3" is seal 12 shown with 3. An unknown seal
    // leaves targetSeal null, which ShowTips checks.
    targetSeal = SealSystem::Instance().GetSealInfo(Util::ToInt(Field(rewardNum, 0)));
    if (!targetSeal) return;
    numText->SetText(Field(rewardNum, 1));
    Load(icon, "UI/Seal/" + targetSeal->Icon());
    icon->color = Color{0, 0, 0, 1};
    // Only seals use the background plate; InitReward has hidden it for every kind.
    bg_Icon->entity->SetActive(true);
    Load(bg_Icon, Format("UI/Seal/KY_icon_{0}", static_cast<int>(targetSeal->shapeType)));
    bg_Icon->color = Util::GetBGColor(targetSeal->quality);
}

void GiftActivityGoodsItemReward::ShowTalent(const std::string& rewardNum) {
    iconObj->SetActive(true);
    // The role is the first field and the amount the third: "4_7_20" shows 20 with the icon of
    // suit 4, and "0_7_20" shows 20 with talentIocn. The second field is not read here, but the
    // whole text is kept for the details pop-up.
    numText->SetText(Field(rewardNum, 2));
    talentData = rewardNum;
    if (Field(rewardNum, 0) == "0") {
        icon->SetSprite(talentIocn);
    } else if (const Ref<RoleSuitInfo> suit =
                   EquipmentSystem::Instance().GetRoleSuitInfo(Util::ToInt(Field(rewardNum, 0)))) {
        Load(icon, "UI/PVPGold/" + suit->roleData->talentIcon);
    }
}

void GiftActivityGoodsItemReward::ShowTips() {
    // The kind is parsed again because targetSeal and chestData can outlive their reward: a row
    // that showed a seal and now shows gold still holds the seal, and only the kind keeps it from
    // opening.
    const std::optional<CheakPassRewardType> kind = GiftActivityItem::ParseKind(m_Reward);
    if (!kind) return;
    PopWinCtrl& popUps = PopWinCtrl::Instance();
    if (*kind == CheakPassRewardType::seal && targetSeal)
        popUps.PopWinImmediately(HandBookDetailPopWinArgs{targetSeal});
    if (*kind == CheakPassRewardType::chest && chestData)
        popUps.PopWinImmediately(ShowChestDetailPopWinArgs{chestData});
    if (*kind == CheakPassRewardType::talent) popUps.PopWinImmediately(ShowTalentDetailPopWinArgs{talentData});
}

// GiftActivityGoodsItem

void GiftActivityGoodsItem::Describe(Fields& fields) {
    GoodsItemBase::Describe(fields);
    FIELDS(timeText, rewardContent, showImageList, offObj, offText);
}

void GiftActivityGoodsItem::Refresh(const Ref<PurchaseItem>& purchaseItem, const Args&) {
    // Rows and pictures are all hidden first, because the loops below only switch on what this
    // pack uses; without this the former pack would show through.
    for (const Ref<Entity>& child : rewardContent->Children()) child->SetActive(false);
    for (const Weak<Entity>& picture : showImageList) picture->SetActive(false);
    m_purchaseItem = purchaseItem;
    purchaseItemType = purchaseItem->type;
    giftBag = WeekRankListSystem::Instance().GetGiftActivityItem(purchaseItem->iapID);
    // If no pack belongs to the product, the card still gets its title, price and discount below.
    if (giftBag) {
        // Must precede the loop, which compares names. The replacement is written into the pack
        // object itself, not into a copy of the name.
        if (giftBag->prefab == "0") giftBag->prefab = kDefaultPicture;
        for (const Weak<Entity>& picture : showImageList) {
            if (picture->Name() != giftBag->prefab) continue;
            picture->SetActive(true);
            if (const Ref<GiftRewardIcon> icons = picture->Get<GiftRewardIcon>()) icons->Refresh(giftBag);
        }
        const List<Ref<Entity>> rows = rewardContent->Children();
        // Ends with the slots or the rows, whichever run out first: a card with three rows shows
        // slots 1 to 3 in rows 0 to 2.
        for (int slot = 1; slot <= kRewardSlots && slot <= rows.Count(); ++slot) {
            const auto [kind, amount] = giftBag->Slot(slot);
            // The row of an empty slot stays hidden, and later slots keep their own rows instead
            // of moving up.
            if (kind == "0") continue;
            if (const Ref<GiftActivityGoodsItemReward> row = rows[slot - 1]->Get<GiftActivityGoodsItemReward>())
                row->InitReward(kind, amount);
        }
    }
    titleText->SetText(Tr(purchaseItem->nameIndex));
    priceText->SetText(purchaseItem->IapPrice());
    // The discount is a fraction: 0.25 is written as 25, with the percent sign added after the
    // translated text. The text is set even at 0, when offObj hides the mark.
    offObj->SetActive(purchaseItem->discount > 0);
    offText->SetText(Tr("promname61", fmt::format("{:g}", purchaseItem->discount * 100)) + "%");
}

void GiftActivityGoodsItem::Update() {
    // Worked out afresh from server time on each update; at the end of the week and after it the
    // text is emptied.
    const double left = (Player::player->data->PVPWeekRankEndTime - TimeUtil::GetServerTimeNow()).TotalSeconds();
    timeText->SetText(left > 0 ? Util::formatDateTimeDayToSecNew(left) : "");
}

void GiftActivityGoodsItem::onBuySuccess(std::string sku) {
    // A named local lasts until the method returns, so the scope spans the base handling, the
    // reward and the event's listeners. The event goes last, so listeners run after the reward
    // call.
    const DataMgr::SaveScope saving;
    GoodsItemBase::onBuySuccess(sku);
    WeekRankListSystem::Instance().GetGiftReward(giftBag);
    Events::Event_BuyGiftSuccess.Dispatch();
}

}  // namespace game
