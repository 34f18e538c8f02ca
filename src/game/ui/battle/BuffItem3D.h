#pragma once

#include "game/skills/status/IBuffReceiver.h"

namespace game {

class AIBase;

// TODO(hud): both classes. Then give Enemy/Human (content/prefabs/enemies) its buffpt, buffItem3D and buffItemObj.

/// The icon of a status effect over an enemy.
class BuffItem3D : public Component {
public:
    void Init(const Ref<BuffSystem::Buff>& buff, const Ref<AIBase>& enemy) {}
    void SetThornTrapItem(const Ref<AIBase>& enemy) {}
};

/// The row of those icons.
class BuffItem3DManager : public Component {
public:
    void AddBuff(const Ref<BuffItem3D>& icon) {}
    void RemoveBuff(const Ref<BuffItem3D>& icon) {}
};

}  // namespace game
