/*
 * Registers the texts by which content names the layers of GameLayers.h, once at start-up.
 */
#include "game/core/GameLayers.h"

namespace game::GameLayers {
namespace {

bool DefineNames() {
    Layers::Define(kPlayer, "Player");
    Layers::Define(kRagDoll, "RagDoll");
    Layers::Define(kNPC, "NPC");
    Layers::Define(kShield, "Shield");
    Layers::Define(kBuilding, "Building");
    Layers::Define(kGround, "Ground");
    Layers::Define(kBoat, "Boat");
    Layers::Define(k3DUI, "3DUI");
    Layers::Define(kPVPAnimCollider, "PVPAnimCollider");
    // The text differs from the constant's name; content has to use "GVE_AI_Target".
    Layers::Define(kGVETarget, "GVE_AI_Target");
    return true;
}

}  // namespace

AT_STARTUP(DefineNames());

}  // namespace game::GameLayers
