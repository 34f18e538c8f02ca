#pragma once

#include "game/data/profile/IGoodObject.h"

namespace game {

/// The battle pass's points.
class CheckPassScore final : public Object, public IGoodObject {
public:
    int64_t count;
    /// Gets the old and the new score, before the change is made.
    Chain<int64_t, int64_t> OnOwnCountChanged;

    explicit CheckPassScore(int64_t count) : count(count) {}

    void GetObjDirect(int64_t amount) override;
};

/// Holiday points as a good. The balance is `Player::PlayerCurrencyIntegral`.
class CurrencyIntegral final : public Object, public IGoodObject {
public:
    void GetObjDirect(int64_t count) override;
    /// Does not check the balance.
    bool Spend(int64_t cost);
};

/// The tokens of one holiday, which last only for the run.
class HolidayTokens : public Object, public IGoodObject {
public:
    int64_t count;
    /// How many have been spent.
    int64_t costCount;

    HolidayTokens(int64_t count, int64_t costCount) : count(count), costCount(costCount) {}

    void GetObjDirect(int64_t amount) override { count += amount; }
    bool JudgeEnough(int64_t cost) const { return count >= cost; }
    /// Does not check the balance.
    virtual bool Spend(int64_t cost);
};

/// Thanksgiving points, which the profile stores.
class ThanksGivingIntegral final : public HolidayTokens {
public:
    using HolidayTokens::HolidayTokens;

    void GetObjDirect(int64_t amount) override;
    bool Spend(int64_t cost) override;
};

class Pumpkin final : public HolidayTokens {
public:
    /// Gets the old and the new count, before a spend.
    Chain<int64_t, int64_t> OnOwnCountChanged;

    using HolidayTokens::HolidayTokens;

    /// Both store the pumpkins.
    void GetObjDirect(int64_t amount) override;
    bool Spend(int64_t cost) override;
};

/// A portrait as a reward.
class HeadFrame final : public Object, public IGoodObject {
public:
    const int id;

    explicit HeadFrame(int id) : id(id) {}

    std::string Name() const override { return std::to_string(id); }
    std::string Icon() const override;
    /// Grants it once, whatever the count.
    void GetObjDirect(int64_t count) override;
};

/// VIP as a line of an offer. The subscription itself comes from the store.
class Vip final : public Object, public IGoodObject {
public:
    int vipType = 0;
    Chain<int> onGetVip;

    void GetObjDirect(int64_t count) override { onGetVip(static_cast<int>(count)); }
};

}  // namespace game
