/*
 * Dresses a figure with equipment pieces that load separately, and swaps the materials of what it
 * wears. Each arriving piece is instantiated under the body and its renderers are recorded, and
 * that record lets SetInvisible put the original materials back.
 */
#include "game/data/profile/RoleOutfit.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "game/core/util/Entities.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

/// The path of a slot that has no model.
constexpr std::string_view kNoModel = "0";

}  // namespace

void RoleOutfit::LoadEquipment(const List<std::string>& rolePaths, Completion<> onComplete) {
    const List<std::string> models = rolePaths.Where([](const std::string& path) { return path != kNoModel; });
    if (models.IsEmpty()) return onComplete();

    onDressed = std::move(onComplete);
    // The full count is set before the first request, so a piece that arrives during the loop
    // cannot bring it to zero early.
    loadEquipCount = models.Count();
    for (const std::string& path : models)
        ResMgr::Instance().LoadEquipment(path, {this, &RoleOutfit::LoadRoleEquipCallBack});
}

void RoleOutfit::LoadRoleEquipCallBack(const Ref<Entity>& piece) {
    if (piece && body) PutOn(piece);
    // A missing piece counts down too. The callback is taken out before it runs, so it may start
    // another load.
    if (--loadEquipCount == 0) std::exchange(onDressed, {})();
}

void RoleOutfit::PutOn(const Ref<Entity>& piece) {
    const Ref<Entity> worn = Instantiate(piece, body);
    Util::SetLayer(worn, "Player", true);
    for (const Ref<MeshRenderer>& renderer : worn->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        renderer->SetSkeleton(body);
        parts.Add({renderer, renderer->material});
    }
}

void RoleOutfit::SetInvisible(bool isInvisible) {
    const Ref<Material> veil = isInvisible ? Assets::Load<Material>("Materials/PVP_touming01") : nullptr;
    for (const Part& part : parts) {
        if (part.renderer) part.renderer->material = isInvisible ? veil : part.material;
    }
}

}  // namespace game
