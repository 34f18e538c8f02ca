#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/campaign/select/ChapterConfig.h"
#include "game/campaign/select/SelectCommon.h"

namespace game {

class GambleEnterBtn;

/// A scroll view that reports its drags.
class ScrollRectEx : public ScrollView {
public:
    Chain<> OnBeginDragCallBack, OnDragCallBack, OnEndDragCallBack;

    void OnBeginDrag(const Ref<PointerEvent>& event) override;
    void OnDrag(const Ref<PointerEvent>& event) override;
    void OnEndDrag(const Ref<PointerEvent>& event) override;
};

/// The mode entries over the current chapter's map. They fade as the strip of maps leaves that chapter.
class ChapterItem : public WidgetComponent {
public:
    Weak<Widget> movedContent;
    /// Holds the entries; its first child is their template.
    Weak<Entity> UnLock;
    Weak<Entity> Locked;
    Ref<ChapterConfig> config;
    /// The range's entry, which follows the modes.
    Weak<GambleEnterBtn> gambleEnterBtn;

    void Describe(Fields& fields) override;
    void RefreshPlayMode(bool hide);
    void RefreshUnlock();
    /// Where the strip stands when it shows the current chapter.
    float PageOffset() const;

private:
    void Update() override;
};

}  // namespace game
