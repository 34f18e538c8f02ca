#include "game/ui/framework/WindowWarmer.h"

#include <unordered_set>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

/// Each picture that the prefab's images draw, hidden ones too, once.
List<Ref<Texture>> PicturesOf(const Ref<Entity>& prefab) {
    std::unordered_set<const Texture*> seen;
    List<Ref<Texture>> pictures;
    const auto add = [&](const Ref<Texture>& picture) {
        if (picture && seen.insert(picture.Get()).second) pictures.Add(picture);
    };
    for (const Ref<Image>& image : prefab->GetAllInChildren<Image>(Hidden::Include)) {
        if (const Ref<Sprite>& sprite = image->GetSprite()) add(sprite->texture);
    }
    for (const Ref<RawImage>& image : prefab->GetAllInChildren<RawImage>(Hidden::Include)) add(image->texture);
    return pictures;
}

}  // namespace

void WindowWarmer::Prepare(std::initializer_list<WinName> names) {
    // Without a display nothing is drawn, and no picture need be ready.
    if (!Display::IsOpen() || warming.IsRunning()) return;
    const List<WinName> waiting = List<WinName>(names).Where([this](WinName name) { return !prepared.Contains(name); });
    if (waiting.IsEmpty()) return;
    prepared.AddAll(waiting);
    warming = StartRoutine(Warm(waiting));
}

Routine WindowWarmer::Warm(List<WinName> names) {
    for (const WinName name : names) {
        co_await NextFrame();
        // The window's record keeps the prefab, as its first opening would.
        const Ref<UIModel> model = UIController::Instance().Get(name);
        if (!model || !model->HasTemplate()) continue;
        const Ref<Entity> prefab = Assets::Find<Entity>("UI/" + ToString(name));
        if (!prefab) continue;
        // One at a time, so that the warming never takes more than one core from the frames.
        for (const Ref<Texture>& picture : PicturesOf(prefab)) {
            picture->DecodeAhead();
            while (picture->IsDecodingAhead()) co_await NextFrame();
            if (picture->IsHandedOver()) continue;
            // The device takes a picture only on the thread that draws: one a frame, so that no frame waits long.
            picture->HandOver();
            co_await NextFrame();
        }
    }
}

}  // namespace game
