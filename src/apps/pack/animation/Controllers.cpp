#include "apps/pack/animation/Controllers.h"

#include <sstream>

#include "engine/animation/AnimatorController.h"

namespace pack {

using namespace engine;

namespace {

std::string LayerOf(const std::string& state) { return state.substr(0, state.find('.')); }

Yaml Flatten(const Yaml& definition, const Definitions& definitions) {
    definition.AllowKeys({"extends", "states", "any", "parameters", "layers"});
    Yaml whole = Yaml::Map(definition.Where());
    const auto layOver = [&](const Yaml& part) {
        for (const Yaml& section : part.Members()) {
            if (section.Key() == "extends") continue;
            const Yaml* inherited = whole.Find(section.Key());
            Yaml merged = inherited ? *inherited : Yaml::Map(section.Where());
            for (const Yaml& member : section.Members()) merged.Set(member.Key(), member, member.KeyPlace());
            whole.Set(section.Key(), merged);
        }
    };
    if (const Yaml* parents = definition.Find("extends")) {
        for (const Yaml& parent : parents->OneOrMany()) {
            layOver(definitions.Follow(parent, [&](const Yaml& other) { return Flatten(other, definitions); }));
        }
    }
    layOver(definition);
    return whole;
}

/// Reads "hit", "not alert" or "speed > 0.1".
TransitionCondition ReadCondition(const Yaml& written) {
    static const OrderedMap<std::string, Comparison> kComparisons{
        {"!=", Comparison::NotEqual}, {"==", Comparison::Equal}, {"<", Comparison::Less}, {">", Comparison::Greater}};
    std::istringstream text(written.Text());
    const List<std::string> words{std::istream_iterator<std::string>(text), std::istream_iterator<std::string>()};
    if (words.Count() == 1) return {words[0]};
    if (words.Count() == 2 && words[0] == "not") return {words[1], Comparison::Equal};
    if (words.Count() != 3 || !kComparisons.Contains(words[1])) {
        written.Fail("expected a condition such as \"hit\", \"not alert\" or \"speed > 0.1\"");
    }
    return {words[0], kComparisons[words[1]], Yaml(words[2], written.Where()).Float()};
}

/// Reads one condition, a list of them, or {when, exit, fade}. Without conditions it waits for the end of the state.
Yaml ReadTransition(const std::string& to, const Yaml& written, const Yaml& states, const std::string& layer) {
    if (!states.Find(to) || LayerOf(to) != layer) written.Fail(fmt::format("{} has no state \"{}\"", layer, to));
    if (written.IsMap()) written.AllowKeys({"when", "exit", "fade"});
    AnimatorTransition transition{to};
    if (const Yaml* when = written.IsMap() || written.IsNull() ? written.Find("when") : &written) {
        for (const Yaml& condition : when->OneOrMany()) transition.conditions.Add(ReadCondition(condition));
    }
    if (transition.conditions.IsEmpty() || written.Find("exit")) transition.exitTime = written.Float("exit", 1);
    transition.fade = written.Float("fade", transition.fade);
    return Yaml::FromJson(ToJson(transition), written.Where());
}

Yaml ReadState(const Yaml& written, const Yaml& states) {
    Yaml state = Yaml::Map(written.Where());
    state.Set("name", Yaml(written.Key(), written.KeyPlace()));
    if (!written.IsMap()) {
        state.Set("clip", written);
        return state;
    }

    const std::string layer = LayerOf(written.Key());
    Yaml transitions = Yaml::List(written.Where());
    Yaml behaviours = Yaml::List(written.Where());
    for (const Yaml& member : written.Members()) {
        const std::string& key = member.Key();
        if (key == "to") {
            for (const Yaml& each : member.Members()) transitions.Add(ReadTransition(each.Key(), each, states, layer));
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            Yaml behaviour = member.IsNull() ? Yaml::Map(member.KeyPlace()) : member;
            behaviour.Set("class", Yaml(key, member.KeyPlace()));
            behaviours.Add(behaviour);
        } else if (key != "next") {
            state.Set(key, member, member.KeyPlace());
        }
    }
    if (const Yaml* next = written.Find("next")) {
        transitions.Add(ReadTransition(next->Text(), Yaml::Null(next->Where()), states, layer));
    }
    state.Set("transitions", transitions);
    state.Set("behaviours", behaviours);
    return state;
}

Yaml ReadLayer(const std::string& name, const Yaml& controller) {
    const Yaml& allStates = controller["states"];
    Yaml states = Yaml::List(allStates.Where());
    for (const Yaml& state : allStates.Members()) {
        if (LayerOf(state.Key()) == name) states.Add(ReadState(state, allStates));
    }
    Yaml transitions = Yaml::List(allStates.Where());
    if (const Yaml* any = controller.Find("any")) {
        for (const Yaml& each : any->Members()) {
            if (LayerOf(each.Key()) == name) transitions.Add(ReadTransition(each.Key(), each, allStates, name));
        }
    }

    Yaml layer = Yaml::Map(allStates.Where());
    layer.Set("name", Yaml(name, allStates.Where()));
    layer.Set("states", states);
    layer.Set("transitions", transitions);
    const Yaml* weights = controller.Find("layers");
    if (weights && weights->Find(name)) layer.Set("weight", (*weights)[name]);
    return layer;
}

List<std::string> LayerNames(const Yaml& controller) {
    List<std::string> names;
    for (const Yaml& state : controller["states"].Members()) {
        if (LayerOf(state.Key()) == state.Key()) state.Fail("a state is named with its layer, as in Base.Idle");
        if (!names.Contains(LayerOf(state.Key()))) names.Add(LayerOf(state.Key()));
    }
    for (const char* section : {"any", "layers"}) {
        if (!controller.Find(section)) continue;
        for (const Yaml& member : controller[section].Members()) {
            if (!names.Contains(LayerOf(member.Key()))) member.Fail("unknown layer " + LayerOf(member.Key()));
        }
    }
    return names;
}

}  // namespace

Yaml ReadController(const Yaml& definition, const Definitions& definitions) {
    const Yaml controller = Flatten(definition, definitions);
    Yaml layers = Yaml::List(definition.Where());
    for (const std::string& name : LayerNames(controller)) layers.Add(ReadLayer(name, controller));

    Yaml fields = Yaml::Map(definition.Where());
    fields.Set("layers", layers);
    if (const Yaml* parameters = controller.Find("parameters")) fields.Set("parameters", *parameters);
    return fields;
}

}  // namespace pack
