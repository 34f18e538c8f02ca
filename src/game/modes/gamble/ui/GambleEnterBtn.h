#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Widget.h"
#include "game/campaign/select/ChapterConfig.h"

namespace game {

class UIBtnBase;

/// The range's entry on a chapter's map, once the mode is open: it counts down to the next free entry.
class GambleEnterBtn : public WidgetComponent {
public:
    Ref<ChapterConfig> config;
    Weak<Label> Label_name;
    Weak<UIBtnBase> selectBtn;
    Weak<Label> timer;
    /// Shown while the free entry is there to take.
    Weak<Entity> freeText;
    Weak<Entity> redPoint;

    void Describe(Fields& fields) override;
    /// The chapter view calls it whenever it refreshes its modes.
    void Refresh();

private:
    void OnCreate() override;
    void Update() override;
    void OnClick();
    /// Centres its anchors and takes the configured place, shifted by the parent's rectangle and pivot.
    void PlaceAt(Vec2 position);
};

}  // namespace game
