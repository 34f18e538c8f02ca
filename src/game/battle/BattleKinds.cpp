/*
 * Maps the name of each battle kind to the function that makes its controller.
 */
#include "game/battle/BattleKinds.h"

#include "game/battle/BattleControllerBase.h"

namespace game {
namespace {

OrderedMap<std::string, BattleKinds::Factory>& Registry() {
    // Built at first use, so a registration at start-up finds the table ready whichever source
    // file is initialised first.
    static OrderedMap<std::string, BattleKinds::Factory> kinds;
    return kinds;
}

}  // namespace

bool BattleKinds::Register(std::string_view name, Factory make) {
    Registry().Set(std::string(name), make);
    return true;
}

List<std::string> BattleKinds::Names() {
    List<std::string> names = Registry().Keys();
    names.SortBy([](const std::string& name) { return name; });
    return names;
}

Ref<BattleControllerBase> BattleKinds::Make(std::string_view name) {
    const Factory* make = Registry().Find(std::string(name));
    return make ? (*make)() : nullptr;
}

}  // namespace game
