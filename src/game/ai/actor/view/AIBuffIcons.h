#pragma once

#include "game/skills/status/IBuffReceiver.h"

namespace game {

class AIBase;
class AITransform;
class BuffItem3D;
enum class BuffEventType : int;

/// Shows over an enemy's head which status effect or thorn trap has hold of it.
class AIBuffIcons : public Object {
public:
    explicit AIBuffIcons(const Ref<AITransform>& view);

    void Listen();
    /// Removes the icons and stops listening.
    void Clear();

private:
    struct Icon {
        Weak<BuffItem3D> item;
        Ref<BuffSystem::Buff> buff;
    };

    void OnBuffEvent(const Ref<BuffSystem::Buff>& buff, BuffEventType type);
    void OnThornTrapEnter(bool show, const Ref<AIBase>& enemy);
    void Add(const Ref<BuffSystem::Buff>& buff);
    void Remove(const Ref<BuffSystem::Buff>& buff);
    void Discard(const Ref<BuffItem3D>& item);
    bool Concerns(const Ref<AIBase>& enemy) const;

    Weak<AITransform> view;
    /// The unit whose changes are heard: the view's actor when it last listened.
    Weak<AIBase> heard;
    List<Icon> buffItems;
    Weak<BuffItem3D> thornBuffItem;
};

}  // namespace game
