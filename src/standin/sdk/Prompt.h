#pragma once

#include <optional>

#include "engine/Engine.h"

namespace standin {

/// The requests whose end a player or a test decides.
ENUM(Topic, SignIn, CloudSave, Purchase, RewardedAd, Interstitial);

/// `Stall` never answers. A stalled purchase has been paid all the same, so its order waits to be restored.
ENUM(Outcome, Succeed, Cancel, Fail, Stall);

/// Decides how the simulated requests end.
namespace Prompt {

/// For tests: every later request of the topic ends this way, without a panel. An empty outcome brings the panel back.
void Script(Topic topic, std::optional<Outcome> outcome);
/// For a request that nobody is asked about.
Outcome Unasked(Topic topic);
/// Shows a panel above the game, with `subject` naming what is at stake, and passes on the player's choice.
void Ask(Topic topic, const std::string& subject, engine::Completion<Outcome> decided);

}  // namespace Prompt

}  // namespace standin
