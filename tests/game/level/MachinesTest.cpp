/*
 * Builds two ores and an instrument with a light, and calls the ore's trigger methods by hand to
 * follow the light. It goes on when the instrument enters, and off when it leaves or when the
 * figure that owns the instrument's goods is hurt.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AIGoods.h"
#include "game/core/events/Events.h"
#include "game/level/props/Machines.h"
#include "support/Content.h"
#include "support/Game.h"

namespace game {
namespace {

using support::Build;
using support::RunFrames;

class Machines : public support::GameTest {
protected:
    static Ref<AIBase> Somebody() {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(R"({"ID": 1, "type": "NoneAI"})"));
        return New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
    }
};

TEST_F(Machines, AnOreLightsTheInstrumentInsideItUntilItsCarrierIsHurt) {
    const Ref<Entity> ore = Build("{Ore: {Parameter1: '3'}, SphereCollider: {radius: 1, isTrigger: true}}");
    const Ref<Entity> plain = Build("{Ore: {}, SphereCollider: {radius: 1.5, isTrigger: true}}");
    const Ref<Entity> tool =
        Build("{ProspectingInstrument: {Eff: Light}, SphereCollider: 0.1, AIGoods: {}, /Light: {}}");
    const Ref<AIBase> carrier = Somebody();
    tool->Get<AIGoods>()->owner = carrier;
    // The link from instrument to goods to owner is set by hand, because the hurt event names only
    // a figure.
    tool->Get<ProspectingInstrument>()->goods = tool->Get<AIGoods>();
    RunFrames();
    // Parameter1 replaces the collider's radius of 1 with 3; without it the authored 1.5 stays.
    EXPECT_EQ(ore->Get<SphereCollider>()->Radius(), 3);
    EXPECT_EQ(plain->Get<SphereCollider>()->Radius(), 1.5f);

    const Ref<Entity> light = tool->Find("Light");
    const Ref<Ore> deposit = ore->Get<Ore>();
    deposit->OnTriggerEnter(tool->Get<Collider>());
    EXPECT_TRUE(light->IsActiveSelf());
    deposit->OnTriggerExit(tool->Get<Collider>());
    EXPECT_FALSE(light->IsActiveSelf());

    deposit->OnTriggerEnter(tool->Get<Collider>());
    Events::Event_AiBeHurt.Dispatch(nullptr, Somebody(), nullptr);
    // The hurt of someone who is not the owner must leave the light on.
    EXPECT_TRUE(light->IsActiveSelf());
    Events::Event_AiBeHurt.Dispatch(nullptr, carrier, nullptr);
    EXPECT_FALSE(light->IsActiveSelf());
}

}  // namespace
}  // namespace game
