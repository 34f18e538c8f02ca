#pragma once

#include "game/Prelude.h"

namespace game {

/// Shows or hides a part that a prefab may have left out.
inline void ShowPart(const Weak<Entity>& part, bool show) {
    if (part) part->SetActive(show);
}

/// The parts that change when an object is struck: one goes and the other appears. Either may be absent.
struct PartSwap {
    Weak<Entity> hideObj;
    Weak<Entity> showObj;
    /// Whether each is shown to begin with.
    bool hideDefoIsShow = true;
    bool showDefoObjIsShow = true;

    void ResetParts() const {
        ShowPart(hideObj, hideDefoIsShow);
        ShowPart(showObj, showDefoObjIsShow);
    }
    void SwapParts() const {
        ShowPart(hideObj, false);
        ShowPart(showObj, true);
    }
    void DescribeParts(Fields& fields) {
        OPTIONAL_FIELDS(hideObj, showObj);
        FIELDS(hideDefoIsShow, showDefoObjIsShow);
    }
};

}  // namespace game
