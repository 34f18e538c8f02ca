#pragma once

#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {

class GVEAIBase;
class HPSlider;

/// The pool of one kind of the tips that float over a defence battle's monsters: a bar stays with its monster until it
/// closes itself, while every damage number or score is a tip of its own.
template <class T>
class HPSliderController : public Object {
public:
    static constexpr int kPrepared = 5;

    Ref<TemplatePool> pool;
    /// The bar of each monster, in the order they were handed out.
    OrderedMap<Weak<GVEAIBase>, Weak<T>> sliderDir;
    Weak<T> tipTemplate;

    HPSliderController(const Ref<Entity>& pattern, const Ref<Entity>& parent)
        : pool(New<TemplatePool>(pattern, parent)) {
        if (pattern) tipTemplate = pattern->Get<T>();
        pool->PreSpawn(kPrepared);
    }

    /// Shows a bar over the monster, the same one each time; or a new number or score for every call.
    void ChangeHp(const Ref<GVEAIBase>& monster, float hp, const Ref<Entity>& hurtPos, bool isTimeLimit) {
        Ref<T> tip;
        if constexpr (std::is_same_v<T, HPSlider>) {
            tip = sliderDir.GetOr(monster).Lock();
            if (!tip) {
                tip = Take();
                if (!tip) return;
                sliderDir.Set(monster, tip);
            }
        } else {
            tip = Take();
            if (!tip) return;
        }
        tip->ChangeHp(monster, hp, hurtPos, isTimeLimit);
    }

    /// Takes back a tip whose time is over, and forgets the monster it served.
    void CloseHp(const Ref<T>& tip) {
        if (!tip || !tip->entity) return;
        pool->Remove(tip->entity);
        for (int index = 0; index < sliderDir.Count(); ++index) {
            if (sliderDir.EntryAt(index).second.Lock() != tip) continue;
            const Weak<GVEAIBase> served = sliderDir.EntryAt(index).first;
            sliderDir.Remove(served);
            break;
        }
    }

    /// Takes every tip back, as the battle ends or the layer closes.
    void ClearAll() {
        pool->RemoveAll();
        sliderDir.Clear();
    }

private:
    Ref<T> Take() {
        const Ref<Entity> copy = pool->Spawn();
        if (!copy) return nullptr;
        copy->SetActive(true);
        const Ref<T> tip = copy->Get<T>();
        if (tip) tip->controller = Weak<HPSliderController<T>>(this);
        return tip;
    }
};

}  // namespace game
