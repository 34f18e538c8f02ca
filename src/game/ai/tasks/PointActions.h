#pragma once

#include "game/battle/layout/LayoutEnums.h"
#include "game/core/util/Parsing.h"

namespace game {

class AIBase;

/// A function that the older level format attaches to a point: one of the classes "PointAction_" + its name, given
/// two texts. Nothing in the current battle flow calls it; old records can be run through it.
class GamePointFuncition : public Object {
public:
    Weak<AIBase> AI;
    /// Set when the function is done.
    bool IsComplete = false;

    Ref<GamePointFuncition> SetAI(const Ref<AIBase>& ai) {
        AI = ai;
        return this;
    }
    virtual void Invoke(const std::string& first, const std::string& second) = 0;
};

/// The names that the old map editor offers; not all of them have a class.
ENUM(PointFunctionName, None, PointAction_WaitSecond, PointAction_Attack, PointAction_Detonate,
     PointAction_DetonateSelf, PointAction_Evacuate, PointAction_Give, PointAction_Idle, PointAction_Recive,
     PointAction_Vigilance);

/// One function of a point, with its texts.
struct GameTaskAiPointFunctionInfo {
    /// Empty when the name has no class.
    Ref<GamePointFuncition> function;
    std::string functionArg1;
    std::string functronArg2;
};

/// A point of the older format: a placement, whether a fighter has taken it, and what to do there.
class GameTaskAiPointInfo : public Object {
public:
    Util::PointMatrix pos{};
    PositionState positionState = PositionState::UnUsed;
    List<GameTaskAiPointFunctionInfo> functions;

    GameTaskAiPointInfo() = default;
    /// Makes each function from its name; one without a class is kept empty.
    GameTaskAiPointInfo(const Util::PointMatrix& pos, const List<std::array<std::string, 3>>& nameAndTexts);
    /// At a position, facing forwards.
    explicit GameTaskAiPointInfo(Vec3 position);

    Vec3 Position() const { return Util::ToPostion(pos); }
};

}  // namespace game
