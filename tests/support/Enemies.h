#pragma once

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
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
    void TearDown() override {
        if (summons) game::BattleController::Instance().SetCurrentController(nullptr);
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

    /// Lets the actors call the row by `uid` as a level's summon, as often as they like. The first call puts a
    /// battle around the stage that holds nothing but the summons: it answers as no battle does, and the actors that
    /// `Spawn` makes stay outside its list.
    void Summons(int uid, const std::string& fields) {
        using namespace engine;
        if (!summons) {
            summons = New<SummonsOnly>();
            game::BattleController::Instance().SetCurrentController(summons);
        }
        const auto row = FromJson<Ref<game::AIItem>>(Json::Parse("{" + fields + "}"));
        row->UID = uid;
        summons->actors->summonDic.Set(uid, row);
    }

    static engine::Ref<game::HumanParticalBase> PartOf(const engine::Ref<game::AIBase>& actor, std::string_view bone) {
        return actor->view()->FindDescendant(bone)->Get<game::HumanParticalBase>();
    }

    engine::List<engine::Ref<game::AIBase>> actors;

private:
    class SummonsOnly : public game::BattleControllerBase {
    public:
        engine::Ref<game::BattleAICtrl> actors = engine::New<game::BattleAICtrl>();
        SummonsOnly() { Append(actors); }
        game::BattleType GetBattleType() const override { return game::BattleType::PVE; }

    protected:
        void RestartAttempt() override {}
    };

    engine::Ref<SummonsOnly> summons;

    /// In the game the root component does this.
    class HookRaiser : public engine::Component {
        void Update() override { game::GameHooks::OnGameUpdate(); }
    };
};

}  // namespace support
