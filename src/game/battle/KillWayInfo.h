#pragma once

#include "game/data/enums/CombatEnums.h"

namespace game {

class AIBase;
class IAttackObject;
class IHitObject;

/// One kind of kill that a death counts as.
class KillWayInfo : public Object {
public:
    KillWay killWay{};
    /// A text key.
    std::string name;
    int bonus = 0;
    int order = 0;

    /// Every kind that applies and has a row in the table. The part and the attacker may be absent.
    static List<Ref<KillWayInfo>> Classify(const Ref<IHitObject>& hitObject, const Ref<IAttackObject>& attackObject);
};

}  // namespace game
