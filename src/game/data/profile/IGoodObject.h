#pragma once

#include "game/Prelude.h"

namespace game {

/// Anything that can be granted without payment: by rewards, mail, redeem codes and gift packs.
class IGoodObject {
public:
    virtual ~IGoodObject() = default;

    /// A name or its text key.
    virtual std::string Name() const { return {}; }
    virtual std::string Icon() const { return {}; }
    virtual std::string Description() const { return {}; }

    virtual void GetObjDirect(int64_t count) = 0;
    /// Grants and returns the amount granted. Most goods cannot be granted this way, and give 0.
    virtual int64_t GetObjDirectR(int64_t count) { return 0; }
};

/// A balance that can be spent.
class IPropertyObject {
public:
    virtual ~IPropertyObject() = default;

    virtual int64_t OwnCount() const = 0;
    /// False, with nothing spent, when the balance is short.
    virtual bool Spend(int64_t cost) = 0;
    virtual void Earn(int64_t money) = 0;

    bool JudgeEnough(int64_t cost) const { return OwnCount() >= cost; }
};

}  // namespace game
