/*
 * Provides small classes with fields of many kinds: numbers, text, enumerators, text keys, assets,
 * and links to components and nodes. Describe lists the fields that content may set, and its order
 * counts, since a lone value goes to the first.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/base/TextKey.h"

/// Classes for the content in these tests to name.
namespace samples {

using namespace engine;

// The gap before 4 lets tests tell an enumerator's value from its position.
ENUM(Glow, Steady, Flicker = 4);

class Paint : public Asset {
public:
    float gloss = 0;
    Ref<Paint> undercoat;

    void Describe(Fields& fields) override { FIELDS(gloss, undercoat); }
};

class Palette : public Asset {
public:
    List<std::string> names;
    float shine = 0;

    void Describe(Fields& fields) override { FIELDS(names, shine); }
};

class Lamp : public Component {
public:
    std::string label;
    int watts = 0;
    Glow glow = Glow::Steady;
    Ref<Paint> paint;
    TextKey hint;

    void Describe(Fields& fields) override { FIELDS(label, watts, glow, paint, hint); }
};

class Torch : public Lamp {};

class LampPost : public Component {
public:
    Weak<Lamp> m_top;
    List<Weak<Lamp>> row;
    Weak<Entity> target;
    Ref<Lamp> spare;

    void Describe(Fields& fields) override {
        FIELDS(m_top, row);
        // Unlike the two above, these may stay unbound without a problem being reported.
        OPTIONAL_FIELDS(target, spare);
    }
};

class Plaque : public Entity {};

struct Route {
    std::string name;
    List<Vec3> stops;
    Glow glow = Glow::Steady;

    void Describe(Fields& fields) { FIELDS(name, stops, glow); }
};

}  // namespace samples
