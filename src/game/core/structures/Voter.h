#pragma once

#include "game/Prelude.h"

namespace game {

/// Counts finished jobs, and calls back on the last of them and on any after it.
class Voter : public Object {
public:
    const int maxCount;
    int count = 0;
    Completion<> onComplete;

    explicit Voter(int maxCount) : maxCount(maxCount) {}

    void Add() {
        if (++count >= maxCount) onComplete();
    }
};

}  // namespace game
