#pragma once

#include "game/core/Singleton.h"

namespace game {

ENUM(RedDotType, Talent = 1);

/// Shows a dot while the condition of any of its kinds holds.
class RedDotItem : public Component {
public:
    List<RedDotType> types;
    Weak<Entity> redPoint;

    void Describe(Fields& fields) override { FIELDS(types, redPoint); }
    void Refresh();

private:
    void Start() override;
};

/// Knows each kind of red dot's condition, and the dots that follow it.
class RedPointManager : public Singleton<RedPointManager> {
public:
    void Register(RedDotType type, const Ref<RedDotItem>& item) { RedDotObjDict[type].Add(item); }
    static bool Check(const List<RedDotType>& types);
    /// Call when the kind's condition may have changed.
    void NotifyAll(RedDotType type);

private:
    std::map<RedDotType, List<Weak<RedDotItem>>> RedDotObjDict;
};

}  // namespace game
