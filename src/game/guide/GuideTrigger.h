#pragma once

#include "game/guide/GuideTypes.h"

namespace game {

/// A start (or end) condition of a tutorial: it listens to the game and fires when its condition is met, and clears
/// when a later event shows that it no longer holds.
class GuideTrigger : public Object {
public:
    GuideTriggerType guideTriggerType = GuideTriggerType::StartGame;
    Chain<> onEventTrigger;
    /// The condition holds now.
    bool hasTriggered = false;

    /// Starts listening; some kinds also check at once, and may fire within.
    virtual void Init() = 0;
    virtual void OnEventGet() {}
    /// Stops listening.
    virtual void GameGuideSuccess() = 0;
    virtual void ReadConfig(const Json& config) {}

    void AddTriggerCallBack(const Callback<>& callback) { onEventTrigger += callback; }
    void RemoveTriggerCallBack(const Callback<>& callback) { onEventTrigger -= callback; }
    void RemoveAllTriggerCallBack() { onEventTrigger.Clear(); }
    void OnEventTrigger();

protected:
    void Clear() { hasTriggered = false; }
};

/// A trigger whose parameters are a record of type `Config`.
template <class Config>
class ConfiguredTrigger : public GuideTrigger {
public:
    Config config;

    void ReadConfig(const Json& json) override { MapConfig(config, json); }
};

}  // namespace game
