/*
 * Holds the table of classes that registrations fill at startup and that lookups read by name or
 * by exact type.
 */
#include "engine/base/Classes.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Error.h"

namespace engine::Classes {
namespace {

struct Registry {
    // A deque, since adding at its end moves no entry: both maps hold pointers into it.
    std::deque<Entry> entries;
    std::unordered_map<std::string_view, List<const Entry*>> byName;
    std::unordered_map<std::type_index, const Entry*> byType;
};

Registry& TheRegistry() {
    // Made on first use, because registrations run from static initialisers of several files, in
    // no set order.
    static Registry registry;
    return registry;
}

}  // namespace

bool Register(const Entry& entry) {
    Registry& registry = TheRegistry();
    const Entry* stored = &registry.entries.emplace_back(entry);
    registry.byName[entry.name].Add(stored);
    // A type registered twice keeps its first entry here, while the list by name gains both.
    registry.byType.emplace(*entry.type, stored);
    return true;
}

const List<const Entry*>& Named(std::string_view name) {
    static const List<const Entry*> kNone;
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? kNone : found->second;
}

const Entry* Of(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

std::string NameOf(const Object& object) {
    const Entry* entry = Of(typeid(object));
    return entry ? std::string(entry->name) : TypeName(typeid(object));
}

}  // namespace engine::Classes
