#pragma once

#include "game/Prelude.h"

namespace game {

enum class CheakPassRewardType : int;

/// A gift pack of the week's rank activity, as the server describes it: its product, up to five rewards (a kind and
/// an amount text each; a kind of "0" is an empty slot) and the name of its picture ("0" for the default one).
class GiftActivityItem : public Object {
public:
    std::string ID, iapID, purchaseMode;
    std::string reward1, num1, reward2, num2, reward3, num3, reward4, num4, reward5, num5;
    std::string prefab;

    void Describe(Fields& fields) override;

    /// A slot's kind and amount: (reward1, num1) for slot 1, and so on.
    std::pair<std::string, std::string> Slot(int slot) const;
    /// One pair per filled slot, in slot order; talent points spread over roles become one pair per role.
    List<std::pair<CheakPassRewardType, std::string>> GetRewardInfo() const;
    void AddReward(const std::string& rewardType, const std::string& num,
                   List<std::pair<CheakPassRewardType, std::string>>& rewardDir) const;
    /// The amount text of the first reward of that kind, or an empty text.
    std::string GetRewardByType(CheakPassRewardType type) const;
    /// Reads a kind given by name, in any case, or by number.
    static std::optional<CheakPassRewardType> ParseKind(const std::string& text);
};

}  // namespace game
