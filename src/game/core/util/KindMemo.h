#pragma once

#include <array>
#include <typeinfo>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// Whether an entity (or, looking upwards, it or one of its parents) holds an object of class `T`, remembered for a
/// few entities by the classes that each held when it was last asked about, in order. The answer depends on those
/// classes alone, so while they stay the same it stays too, and reading each object's class and comparing it with the
/// one kept is all that a question costs. A trigger asks this of every body that stands in it at every physics step;
/// a cast of each object would share its memory of classes with every other cast to `T` in the game, and a busy body
/// can bring it more classes than that memory holds in one place, so that it forgets them at every step.
template <class T>
class KindMemo {
public:
    enum class Reach { Self, Up };

    bool Holds(Entity& entity, Reach reach) const {
        Seen* seen = nullptr;
        for (Seen& kept : seen_) {
            if (kept.entity == &entity) seen = &kept;
        }
        if (seen && SameClasses(entity, reach, seen->classes)) return seen->holds;
        if (!seen) {
            seen = &seen_[next_];
            next_ = (next_ + 1) % seen_.size();
            seen->entity = &entity;
        }
        seen->classes.clear();
        for (Entity* walked = &entity; walked; walked = Next(*walked, reach)) {
            seen->classes.push_back(&typeid(*walked));
            for (const Ref<Component>& component : walked->Components()) seen->classes.push_back(ClassOf(*component));
        }
        seen->holds =
            reach == Reach::Up ? static_cast<bool>(entity.GetInParents<T>()) : static_cast<bool>(entity.Get<T>());
        return seen->holds;
    }

private:
    /// The entity's address only finds the classes to compare; an entity made where a destroyed one lay compares its
    /// own classes with them.
    struct Seen {
        const Entity* entity = nullptr;
        std::vector<const std::type_info*> classes;
        bool holds = false;
    };

    static const std::type_info* ClassOf(const Object& object) { return &typeid(object); }
    static Entity* Next(Entity& entity, Reach reach) { return reach == Reach::Up ? entity.Parent().Get() : nullptr; }

    static bool SameClasses(Entity& entity, Reach reach, const std::vector<const std::type_info*>& classes) {
        size_t at = 0;
        const size_t count = classes.size();
        for (Entity* walked = &entity; walked; walked = Next(*walked, reach)) {
            if (at == count || classes[at++] != &typeid(*walked)) return false;
            for (const Ref<Component>& component : walked->Components()) {
                if (at == count || classes[at++] != ClassOf(*component)) return false;
            }
        }
        return at == count;
    }

    mutable std::array<Seen, 4> seen_;
    mutable size_t next_ = 0;
};

}  // namespace game
