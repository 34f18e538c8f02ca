#pragma once

#include "game/Prelude.h"

namespace game {

struct AdsRules;
class Timer;

/// Fetches the ad rules that the operator has set for players of the campaign that brought this one, and keeps the
/// tag of that campaign in step with the game server. A failure at any step changes nothing.
class AdsTuning : public Object {
public:
    /// `onRules` gets each placement's rules, and whether this is the first fetch of the run.
    explicit AdsTuning(Callback<const AdsRules&, bool> onRules) : onRules(std::move(onRules)) {}

    void Start();

private:
    void OnPlayerTag(const std::string& tag);
    void PostTag();
    void FetchTag(bool reset);
    /// False unless the reply is a success with a tag.
    bool TakeTag(const std::string& reply);
    void Apply(const std::string& config, bool reset);
    void OnRefreshDue();

    Callback<const AdsRules&, bool> onRules;
    std::string adjTag = "Organic";
    Ref<Timer> selfUpTimer;
};

}  // namespace game
