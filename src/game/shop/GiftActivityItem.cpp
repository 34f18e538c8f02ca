/*
 * Turns the five reward columns of a gift pack into a list of kinds and amounts. GetRewardInfo
 * walks the slots and hands each filled one to AddReward, which may add no pair, one or several;
 * GetRewardByType searches that list.
 */
#include "game/shop/GiftActivityItem.h"

#include "game/core/util/Parsing.h"
#include "game/core/util/RewardEntry.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

REGISTER_CLASS(GiftActivityItem);

namespace {

// Must match the cases in Slot, where a number outside 1 to 5 reads as an empty slot.
constexpr int kSlots = 5;
constexpr char kEmpty[] = "0";

}  // namespace

void GiftActivityItem::Describe(Fields& fields) {
    FIELDS(ID, iapID, purchaseMode, reward1, num1, reward2, num2, reward3, num3, reward4, num4, reward5, num5, prefab);
}

std::pair<std::string, std::string> GiftActivityItem::Slot(int slot) const {
    switch (slot) {
        case 1: return {reward1, num1};
        case 2: return {reward2, num2};
        case 3: return {reward3, num3};
        case 4: return {reward4, num4};
        case 5: return {reward5, num5};
        default: return {kEmpty, kEmpty};
    }
}

std::optional<CheakPassRewardType> GiftActivityItem::ParseKind(const std::string& text) {
    return TryParseEnum<CheakPassRewardType>(Trim(text));
}

void GiftActivityItem::AddReward(const std::string& rewardType, const std::string& num,
                                 List<std::pair<CheakPassRewardType, std::string>>& rewardDir) const {
    const std::optional<CheakPassRewardType> kind = ParseKind(rewardType);
    // A kind that cannot be read is skipped, and the other slots still count.
    if (!kind) return;
    // A result here replaces the slot's own pair with its shares; without one, the amount text is
    // passed on unchanged.
    if (const std::optional<List<RewardEntry>> shares = Util::CheckRewareIsTalent(*kind, num)) {
        for (const RewardEntry& share : *shares) rewardDir.Add({share.kind, share.value});
        return;
    }
    rewardDir.Add({*kind, num});
}

List<std::pair<CheakPassRewardType, std::string>> GiftActivityItem::GetRewardInfo() const {
    List<std::pair<CheakPassRewardType, std::string>> rewards;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto [kind, num] = Slot(slot);
        if (kind != kEmpty) AddReward(kind, num, rewards);
    }
    return rewards;
}

std::string GiftActivityItem::GetRewardByType(CheakPassRewardType type) const {
    for (const auto& [kind, amount] : GetRewardInfo()) {
        // Amounts are not summed: if slots 2 and 3 hold the same kind with "5" and "9", the answer
        // is "5".
        if (kind == type) return amount;
    }
    return "";
}

}  // namespace game
