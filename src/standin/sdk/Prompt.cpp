/*
 * Settles how simulated requests end, either from a script set per topic or by a panel with three
 * buttons. `Ask` looks for a script first and otherwise hands the completion to a new panel, which
 * passes on the button pressed. `Unasked` never shows a panel.
 */
#include "standin/sdk/Prompt.h"

#include <map>

#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace standin {

using namespace engine;

namespace {

std::map<Topic, std::optional<Outcome>> scripts;

/// The root of a prefab "Simulated/<Topic>".
class SimulationPanel : public Component {
public:
    Weak<Label> subjectText;
    Weak<Button> simulatedSucceed;
    Weak<Button> simulatedCancel;
    Weak<Button> simulatedFail;
    Completion<Outcome> decided;

    void Describe(Fields& fields) override { FIELDS(subjectText, simulatedSucceed, simulatedCancel, simulatedFail); }

private:
    void OnCreate() override {
        simulatedSucceed->onClicked += {this, [this] { Decide(Outcome::Succeed); }};
        simulatedCancel->onClicked += {this, [this] { Decide(Outcome::Cancel); }};
        simulatedFail->onClicked += {this, [this] { Decide(Outcome::Fail); }};
    }

    void Decide(Outcome outcome) {
        entity->Destroy();
        // The completion is moved out before it runs, so the panel no longer holds it during the
        // call.
        std::exchange(decided, {})(outcome);
    }
};

REGISTER_CLASS(SimulationPanel);

}  // namespace

void Prompt::Script(Topic topic, std::optional<Outcome> outcome) { scripts[topic] = outcome; }

// Looking up a topic without a script adds an empty entry, which counts as success here and as no
// script in `Ask`.
Outcome Prompt::Unasked(Topic topic) { return scripts[topic].value_or(Outcome::Succeed); }

void Prompt::Ask(Topic topic, const std::string& subject, Completion<Outcome> decided) {
    // A scripted outcome, `Stall` included, reaches the completion before `Ask` returns.
    if (const std::optional<Outcome> outcome = scripts[topic]) return decided(*outcome);

    const Ref<Entity> root = Instantiate(Assets::Load<Entity>("Simulated/" + ToString(topic)));
    // The request stays open until a button is pressed, so the panel must outlive a change of
    // scene.
    root->KeepAcrossScenes();
    const Ref<SimulationPanel> panel = root->Get<SimulationPanel>();
    panel->subjectText->SetText(subject);
    panel->decided = std::move(decided);
}

}  // namespace standin
