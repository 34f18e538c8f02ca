// While the hub idles, the pictures of the windows that it leads to are decoded and handed to the graphics device ahead
// of their first opening.

#include <thread>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/Game.h"

namespace game {
namespace {

/// The pictures that the window's prefab draws.
List<Ref<Texture>> PicturesOf(WinName window) {
    List<Ref<Texture>> pictures;
    for (const Ref<Image>& image :
         Assets::Find<Entity>("UI/" + ToString(window))->GetAllInChildren<Image>(Hidden::Include)) {
        if (image->GetSprite() && image->GetSprite()->texture) pictures.Add(image->GetSprite()->texture);
    }
    return pictures;
}

bool AreReady(const List<Ref<Texture>>& pictures) {
    return pictures.All(
        [](const Ref<Texture>& picture) { return picture->ArePixelsReady() && picture->IsHandedOver(); });
}

class WarmingAhead : public support::GameTest {
protected:
    void SetUp() override {}

    /// The pictures are decoded in the clock's time, not the game's.
    bool BecomeReady(const std::function<List<Ref<Texture>>()>& pictures) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!AreReady(pictures())) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            driver->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(WarmingAhead, TheHubReadiesThePicturesOfWhatItOpensWithoutMakingTheWindows) {
    options.presentation = host::Presentation::Offscreen;
    Launch();
    const List<Ref<Texture>> weapons = PicturesOf(WinName::WeaponTypeUI);
    ASSERT_FALSE(weapons.IsEmpty());
    EXPECT_TRUE(BecomeReady([&] { return weapons; }));
    EXPECT_TRUE(BecomeReady([] { return PicturesOf(WinName::BuyEquipmentsTypeUI); }));
    EXPECT_FALSE(Windows().Get(WinName::WeaponTypeUI)->isActive());
    Open(WinName::WeaponTypeUI);
    EXPECT_TRUE(Windows().IsOpen(WinName::WeaponTypeUI));
}

}  // namespace
}  // namespace game
