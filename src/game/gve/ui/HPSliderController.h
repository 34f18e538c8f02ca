#pragma once

#include "game/Prelude.h"

namespace game {

/// The pool of one kind of the tips that float over a defence battle's monsters.
template <class T>
class HPSliderController : public Object {
public:
    // TODO(gve): the pool of five made from the template, the bar kept for each monster, ChangeHp and ClearAll.
    /// Takes back a tip whose time is over.
    void CloseHp(const Ref<T>& tip) {
        if (tip) tip->entity->SetActive(false);
    }
};

}  // namespace game
