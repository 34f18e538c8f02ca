#pragma once

#include "game/core/Singleton.h"

namespace game {

/// Which teaching nodes of the battles the player has passed, kept across runs.
class NoviceController : public Singleton<NoviceController> {
public:
    static std::string GetNewHandRecordKey(std::string_view id) { return "Newhand_" + std::string(id); }
    void Play(std::string_view id) const;
    bool IsPass(std::string_view id) const;
};

}  // namespace game
