#pragma once

#include "game/Prelude.h"

namespace game {

struct AIDifficultyData;

/// How one computer opponent of a match plays: a copy of its difficulty row, and whether it is a weak one.
class PVPAIInfo : public Object {
public:
    const int dif;
    const bool isWeak;
    /// All zero when the table has no row of that id.
    const Ref<AIDifficultyData> difficulty;

    PVPAIInfo(int dif, bool isWeak);

    /// A made-up name by the row's chance, else the next one the server gave; made up too when it gave none.
    std::string GetName() const;
    static std::string DefaultName();
};

}  // namespace game
