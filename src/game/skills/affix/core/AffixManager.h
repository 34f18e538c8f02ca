#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/skills/affix/core/Affix.h"

namespace game::AffixSystem::Core {

/// An affix class that can copy itself. A prototype of such a class gives a new copy each time; any other prototype
/// is handed out as it is.
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual Ref<Object> Clone() const = 0;
};

template <class TContext>
using AffixFactory = std::function<Ref<IAffix<TContext>>(const std::string& affixId)>;

/// Makes affixes by id, from a factory, a class or a prototype, in that order of precedence. One for each kind of
/// context.
template <class TContext>
class AffixManager {
public:
    using AffixRef = Ref<IAffix<TContext>>;

    static AffixManager& Instance() {
        static AffixManager instance;
        return instance;
    }

    AffixManager(const AffixManager&) = delete;
    AffixManager& operator=(const AffixManager&) = delete;

    void RegisterFactory(const std::string& affixId, AffixFactory<TContext> factory) {
        if (!factory || affixId.empty()) return;
        factories_.Set(affixId, std::move(factory));
    }

    void RegisterPrototype(const AffixRef& prototype) {
        if (!prototype) return;
        prototypes_.Set(prototype->Id(), prototype);
    }

    /// The class needs a constructor without arguments.
    template <class TAffix>
    void RegisterType(const std::string& affixId) {
        affixTypes_.Set(affixId, [] { return AffixRef(New<TAffix>()); });
    }

    /// A new affix, or none when the id is unknown or its factory gives none.
    AffixRef Create(const std::string& affixId) const {
        if (const AffixFactory<TContext>* factory = factories_.Find(affixId)) return (*factory)(affixId);
        if (const auto* make = affixTypes_.Find(affixId)) return (*make)();
        if (const AffixRef* prototype = prototypes_.Find(affixId)) return Copy(*prototype);
        return nullptr;
    }

    /// Makes new affixes on every walk, leaving out the ids that give none.
    Sequence<AffixRef> CreateMany(const List<std::string>& affixIds) const {
        return Sequence<AffixRef>([this, affixIds] {
            return typename Sequence<AffixRef>::Next([this, affixIds, index = 0](AffixRef& affix) mutable {
                while (index < affixIds.Count()) {
                    affix = Create(affixIds[index++]);
                    if (affix) return true;
                }
                return false;
            });
        });
    }

    bool IsRegistered(const std::string& affixId) const {
        return factories_.Contains(affixId) || prototypes_.Contains(affixId) || affixTypes_.Contains(affixId);
    }

    void Unregister(const std::string& affixId) {
        factories_.Remove(affixId);
        prototypes_.Remove(affixId);
        affixTypes_.Remove(affixId);
    }

    void Clear() {
        factories_.Clear();
        prototypes_.Clear();
        affixTypes_.Clear();
    }

    /// Each id once, at its first place: factories, then prototypes, then classes.
    Sequence<std::string> RegisteredAffixIds() const {
        return Sequence<std::string>([this] {
            List<std::string> ids = factories_.Keys();
            for (const List<std::string>& more : {prototypes_.Keys(), affixTypes_.Keys()}) {
                for (const std::string& id : more) {
                    if (!ids.Contains(id)) ids.Add(id);
                }
            }
            return typename Sequence<std::string>::Next([ids, index = 0](std::string& id) mutable {
                if (index >= ids.Count()) return false;
                id = ids[index++];
                return true;
            });
        });
    }

private:
    AffixManager() = default;

    static AffixRef Copy(const AffixRef& prototype) {
        const Ref<ICloneable> cloneable = prototype.template As<ICloneable>();
        if (!cloneable) return prototype;
        const Ref<Object> clone = cloneable->Clone();
        return clone ? clone.As<IAffix<TContext>>() : nullptr;
    }

    OrderedMap<std::string, AffixFactory<TContext>> factories_;
    OrderedMap<std::string, AffixRef> prototypes_;
    OrderedMap<std::string, std::function<AffixRef()>> affixTypes_;
};

}  // namespace game::AffixSystem::Core
