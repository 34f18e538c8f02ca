/*
 * Dresses an enemy's model from its AIInfo: Dress asks for up to five accessories and one skin
 * picked at random. The loaders hand ResMgr a callback that puts the result on, so nothing here
 * relies on a piece being in place when Dress returns. Each accessory goes through Wear, which
 * hangs it on the mount point of its part, and a back piece is also given the body's animation and
 * a second, hidden model.
 */
#include "engine/render/Renderer.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIModelID.h"
#include "game/level/props/PropObject.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

const std::string kHeadGoods = "AIGoods/Head/";
const std::string kHandGoods = "AIGoods/Hand/";
const std::string kBackGoods = "AIGoods/Back/";

// Both hands share one folder, and whatever is neither head nor hand, so Back as well as RealBack,
// comes from the back folder.
std::string FolderOf(PartType part) {
    if (part == PartType::Head) return kHeadGoods;
    return part == PartType::LeftHand || part == PartType::RightHand ? kHandGoods : kBackGoods;
}

// A parsed (0, 0, 0, 0) counts as no tint and becomes white, while (1, 0, 0, 1) passes through as
// it is.
Color TintOf(const std::string& text) {
    const Vec4 parts = Util::ToVector(text);
    return parts == Vec4(0) ? Color{1, 1, 1, 1} : Color{parts.x, parts.y, parts.z, parts.w};
}

}  // namespace

void AITransform::Dress() {
    const AIInfo& info = *parent->AiInfo;
    LoadAccessory(PartType::Head, info.headProp, info.headColor);
    LoadAccessory(PartType::LeftHand, info.leftHandProp, info.leftHandColor);
    LoadAccessory(PartType::RightHand, info.rightHandProp, info.rightHandColor);
    LoadAccessory(PartType::Back, info.backProp, info.backColor);
    LoadAccessory(PartType::RealBack, info.realBackProp, info.realBackColor);
    if (!info.texture2Ds.IsEmpty()) LoadSkin(Random::Pick(info.texture2Ds));
    // With the Lin model, the view's bow stays as it is only if the weapon prefab is named Bow;
    // other models are left alone.
    if (bow && info.modelID == AIModelID::Lin && info.weaponPrefabName != "Bow") bow->SetActive(false);
}

void AITransform::LoadSkin(const std::string& name) {
    const std::string path = "AITexture/" + name;
    const auto wear = [this](const Ref<Texture>& skin) {
        if (skin && Render) material()->SetTexture(Material::kMainTexture, skin);
    };
    // A texture that the assets already hold is worn at once, and ResMgr is asked only when there
    // is none.
    if (const Ref<Texture> builtIn = Assets::Find<Texture>(path)) return wear(builtIn);
    ResMgr::Instance().PreloadObject<Texture>(path, name + ".png", {this, wear});
}

void AITransform::LoadAccessory(PartType part, const std::string& name, const std::string& color) {
    if (name.empty()) return;
    const auto wear = [this, part, tint = TintOf(color)](const Ref<AIGoods>& model) { Wear(model, part, tint); };
    ResMgr::Instance().PreloadPrefab<AIGoods>(FolderOf(part) + name, {this, wear});
}

Ref<Entity> AITransform::MountOf(PartType part) const {
    switch (part) {
        case PartType::Head: return HeadPoint;
        case PartType::RightHand: return RightHandPoint;
        case PartType::LeftHand: return LeftHandPoint;
        case PartType::Back: return BackPoint;
        case PartType::RealBack: return RealBackPoint;
        default: return nullptr;
    }
}

void AITransform::Wear(const Ref<AIGoods>& model, PartType part, const Color& color) {
    const Ref<Entity> mount = MountOf(part);
    // This runs as a load callback, so it checks what may be lacking by then: the model, the mount
    // point on this figure, or the actor itself.
    if (!model || !mount || !parent) return;
    const Ref<AIGoods> accessory = Instantiate(model, mount);
    accessory->owner = parent;
    Util::SetPosZero(accessory->entity);
    accessory->SetColor(color);

    if (part == PartType::Back) AnimateBackAccessory(accessory, color);
    if (const Ref<PropObject> prop = accessory->entity->Get<PropObject>()) {
        if (part == PartType::RightHand) prop->Parameter1 = parent->AiInfo->rightParam;
        if (part == PartType::LeftHand) prop->Parameter1 = parent->AiInfo->leftParam;
    }
}

void AITransform::AnimateBackAccessory(const Ref<AIGoods>& accessory, const Color& color) {
    backAnimator = accessory->animator;
    if (backAnimator && parent->HasCtrls()) {
        // The piece takes over the body's controller and is started in the clip that the body is
        // playing now, so that the two move alike.
        backAnimator->SetController(parent->AiCtrl->AnimCtrl->GetRuningAC());
        backAnimator->Play(parent->AiCtrl->AnimCtrl->IsPlayingAnimFullName);
    }

    // For a backProp of "Wing" this looks up AIGoods/Back/Wing_Die. Without such a model BackAcc
    // is left untouched; with one, it waits inactive on RealBackPoint in the same tint.
    const Ref<Entity> limp = Assets::Find<Entity>(kBackGoods + parent->AiInfo->backProp + "_Die");
    if (!limp || !RealBackPoint) return;
    BackAcc = Instantiate(limp, RealBackPoint);
    if (const auto renderer = BackAcc->GetInChildren<Renderer>()) {
        renderer->OwnMaterial()->SetColor(Material::kColor, color);
    }
    Util::SetPosZero(BackAcc);
    BackAcc->SetActive(false);
}

}  // namespace game
