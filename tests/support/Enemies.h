#pragma once

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/app/GameHooks.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace support {

/// A place with a fresh profile and no battle, in which a test spawns actors from rows of a layout.
class EnemyStage : public testing::Test {
protected:
    void SetUp() override {
        StartProfile();
        engine::Assets::LoadScene("Scenes01");
        engine::Entity::Create("Hooks")->AddComponent<HookRaiser>();
    }

    /// `fields` are those of an `AIItem` in JSON, without the braces. By default the actor is a rifleman with no tree,
    /// who stands on open ground. It has its view and weapon on return.
    engine::Ref<game::AIBase> Spawn(const std::string& fields = "") {
        const engine::Ref<game::AIBase> actor = Record(fields)->CreatAI(nullptr);
        actors.Add(actor);
        actor->LoadView();
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        RunFrames(5);
        return actor;
    }

    engine::Ref<game::AIInfo> Record(const std::string& fields = "") {
        using namespace engine;
        const std::string usual = R"("ID": 1, "type": "NormalAttacker", "model": "Soldier", "createPoint": "-3_0_18")";
        const auto row =
            FromJson<Ref<game::AIItem>>(Json::Parse("{" + usual + (fields.empty() ? "" : ",") + fields + "}"));
        row->UID = actors.Count() + 1;
        return New<game::AIInfo>()->ChangeData(row);
    }

    static engine::Ref<game::HumanParticalBase> PartOf(const engine::Ref<game::AIBase>& actor, std::string_view bone) {
        return actor->view()->FindDescendant(bone)->Get<game::HumanParticalBase>();
    }

    engine::List<engine::Ref<game::AIBase>> actors;

private:
    /// In the game the root component does this.
    class HookRaiser : public engine::Component {
        void Update() override { game::GameHooks::OnGameUpdate(); }
    };
};

}  // namespace support
