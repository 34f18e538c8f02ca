#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The rain of a place, which the level's first node switches on or off.
class WeatherSystem : public MonoSingleton<WeatherSystem> {
public:
    Weak<Entity> rain;

    void ShowRain(bool show) { rain->SetActive(show); }

    void Describe(Fields& fields) override { FIELDS(rain); }

protected:
    // The weather belongs to its place, so unlike other managers it never outlives the scene.
    void OnCreate() override {}
};

}  // namespace game
