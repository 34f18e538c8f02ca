/*
 * Keeps the kinds' screens installers by name and runs them all on request.
 */
#include "game/battle/BattleScreens.h"

namespace game {
namespace {

OrderedMap<std::string, KindScreens::Installer>& Registry() {
    // Built on the first call, so a registration at startup finds it ready.
    static OrderedMap<std::string, KindScreens::Installer> answers;
    return answers;
}

}  // namespace

bool KindScreens::Register(std::string_view name, Installer install) {
    Registry().Set(std::string(name), install);
    return true;
}

void KindScreens::InstallAll() {
    List<std::string> names = Registry().Keys();
    // Registration order can vary with linking; sorting makes it fixed.
    names.SortBy([](const std::string& name) { return name; });
    for (const std::string& name : names) (*Registry().Find(name))();
}

}  // namespace game
