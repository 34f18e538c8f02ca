#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

ENUM(PropertyType, Diamond = 1, Gold, Vigor, Weapon, NoAd, SkillCard, SkillPage, Week, Month);

/// How the game answered a code.
ENUM(RedeemOutcome, Granted, Used, Refused);

/// What a code has granted.
struct Redemption {
    RedeemOutcome outcome = RedeemOutcome::Granted;
    struct Reward {
        PropertyType property{};
        int id = 0;
        int64_t count = 0;
        /// Of a skill card; 0 for the card of skill `id`.
        int quaily = 0;
    };

    /// All but the skill cards; none unless granted.
    List<Reward> rewards;
    /// The list of skill cards, as `ShowCardPop` takes it; empty when there are none.
    Ref<Object> cards;
};

/// Redeem codes, which the game server checks and answers with their rewards. The server gives a player the same
/// answer for a code each time, and the save records each code with its rewards, so that a code pays exactly once
/// even when the game stops between the two. A code is recorded before it is sent, and one that a stop left unpaid
/// is asked for again at the next start.
class RedeemManager : public Singleton<RedeemManager> {
public:
    /// Longer than any code that is handed out, spaces included; a longer one is refused without asking the server.
    static constexpr int kLongestCode = 32;

    /// The rewards of the last code redeemed.
    List<Redemption::Reward> redeems;

    /// Asks again for the codes that a stop left unpaid.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// The callback gets whether codes are offered, and whether the server has said so.
    void GetServerActivityConfig(const Completion<bool, bool>& callback);
    /// Grants the rewards of a code. A code that this save has redeemed is refused as used without asking; one that
    /// the server refuses, or that finds no server, grants nothing.
    void Redeem(const std::string& code, const Completion<Redemption>& callback);
    /// Whether this save holds the code as redeemed and paid.
    static bool JudgeUsedCDkey(const std::string& cdkey);
    /// Grants `redeems` and takes the skill cards out of it; returns them. A reward that fails is reported and the
    /// rest are paid all the same.
    Ref<Object> GetAllReward();

private:
    void Ask(const std::string& code, const Completion<Redemption>& callback);
    void OnRedeemed(const std::string& code, const std::string& text, const Completion<Redemption>& callback);
};

}  // namespace game
