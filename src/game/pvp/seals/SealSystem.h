#pragma once

#include "game/Prelude.h"

namespace game {

struct ChestData;

/// One kind of seal.
class SealInfo : public Object {
    // TODO(systems): the whole class, in a file of its own.
};

/// The player's seals.
class SealSystem : public Object {
public:
    // TODO(systems): the whole class.
    Ref<SealInfo> GetSealInfo(int id) const { return nullptr; }
    List<Ref<SealInfo>> GetChestSeals(const Ref<ChestData>& data, bool GetObjDirect) { return {}; }
    List<Ref<SealInfo>> GetChestSealsSpecifiedQuantity(std::string_view str) { return {}; }
};

}  // namespace game
