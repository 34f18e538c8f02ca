/*
 * Registers the layer names from one table at start-up, then gives the physics engine its two
 * groups of layers.
 */
#include "game/core/Layer.h"

#include "engine/physics/Physics.h"

namespace game::Layer {
namespace {

constexpr std::pair<int, std::string_view> kNames[] = {
    {kUI, "UI"},
    {kPlayer, "Player"},
    {kNPC, "NPC"},
    {kRagDoll, "RagDoll"},
    {kShield, "Shield"},
    {kBoat, "Boat"},
    {kBuilding, "Building"},
    {kGround, "Ground"},
    {k3DUI, "3DUI"},
    {kPVPAnimCollider, "PVPAnimCollider"},
    {kGVETarget, "GVE_AI_Target"},
};

bool Define() {
    for (const auto& [layer, name] : kNames) Layers::Define(layer, name);
    // The groups share no layer: kScenery is kBuilding and kGround. kDefault, kUI, kPlayer and
    // k3DUI are in neither.
    Physics::SetLayerRoles(LayerMask::Of({kNPC, kRagDoll, kShield, kBoat, kPVPAnimCollider, kGVETarget}), kScenery);
    return true;
}

AT_STARTUP(Define());

}  // namespace
}  // namespace game::Layer
