#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

ENUM(PropertyType, Diamond = 1, Gold, Vigor, Weapon, NoAd, SkillCard, SkillPage, Week, Month);

/// What a code has granted.
struct Redemption {
    struct Reward {
        PropertyType property{};
        int id = 0;
        int64_t count = 0;
    };

    List<Reward> rewards;
    /// The list of skill cards, as `ShowCardPop` takes it; empty when there are none.
    Ref<Object> cards;
};

/// Redeem codes.
class RedeemManager : public Singleton<RedeemManager> {
public:
    // TODO(shop): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    /// The callback gets whether codes are offered, and whether the server has said so.
    void GetServerActivityConfig(const Completion<bool, bool>& callback) { callback(false, false); }
    /// The callback gets nothing for a code that is refused.
    void Redeem(const std::string& code, const Completion<std::optional<Redemption>>& callback) {
        callback(std::nullopt);
    }
};

}  // namespace game
