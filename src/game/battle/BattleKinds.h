#pragma once

#include "game/Prelude.h"

namespace game {

class BattleControllerBase;

/// The kinds of battle. Each registers its controller beside the class, in its own folder:
///
///     REGISTER_BATTLE_KIND(BattleGambleController);
///
/// and the hub makes one controller of every kind as it starts, in the order of their names, which serves every
/// battle of that kind for the rest of the run. A kind is found by its class, `Battle<BattleGambleController>()`,
/// which is empty before the hub has been made.
class BattleKinds {
public:
    using Factory = Ref<BattleControllerBase> (*)();

    static bool Register(std::string_view name, Factory make);
    /// The names registered, in order.
    static List<std::string> Names();
    /// A new controller of the kind of that name; empty when there is none.
    static Ref<BattleControllerBase> Make(std::string_view name);
};

}  // namespace game

#define REGISTER_BATTLE_KIND(Class)           \
    AT_STARTUP(::game::BattleKinds::Register( \
        #Class, [] { return ::engine::Ref<::game::BattleControllerBase>(New<Class>()); }))
