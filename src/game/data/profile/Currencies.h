#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/IGoodObject.h"

namespace game {

struct PlayerData;
enum class AudioName : int;

/// A balance after a change, held at the ends of its range rather than wrapped round them.
int64_t AddToBalance(int64_t balance, int64_t change);

/// Money in a column of the player's row. A spend beyond the balance opens the window that offers more of it.
class Currency : public Object, public IGoodObject, public IPropertyObject {
public:
    /// The bonus on everything earned, as a ratio.
    float percent = 0;
    /// Gets the old and the new balance, before the change is made.
    Chain<int64_t, int64_t> OnOwnCountChanged;

    int64_t OwnCount() const override;

    void GetObjDirect(int64_t count) override { Grant(count, true); }
    void GetObjDirect(int64_t count, bool playAudio) { Grant(count, playAudio); }
    int64_t GetObjDirectR(int64_t count) override { return Grant(count, true); }
    void Earn(int64_t money) override { Grant(money, true); }
    void Earn(int64_t money, bool playAudio) { Grant(money, playAudio); }

    bool Spend(int64_t cost) override;
    /// Forgets the retry of any earlier spend. When the balance is short, `retry` (which may be empty) runs after the
    /// next reward tips have closed, that is once the player has topped up.
    virtual bool Spend(int64_t cost, const Completion<>& retry);

protected:
    struct Kind {
        PurchaseType type;
        int64_t PlayerData::* column;
        AudioName earnSound;
        AudioName spendSound;
    };

    explicit Currency(const Kind& kind) : kind(kind) {}

    virtual int64_t Grant(int64_t count, bool playAudio);
    /// Tells the purchase statistics.
    virtual void RecordSpend(int64_t cost) const {}

private:
    void Change(int64_t amount);

    const Kind kind;
};

class Gold final : public Currency {
public:
    Gold();

private:
    void RecordSpend(int64_t cost) const override;
};

class Diamond final : public Currency {
public:
    Diamond();

    using Currency::Spend;
    /// Only this form counts towards the tasks that ask for diamonds to be spent.
    bool Spend(int64_t cost, const Completion<>& retry) override;

private:
    void RecordSpend(int64_t cost) const override;
};

/// Hidden from the player until the first of it is earned.
class PVPGold final : public Currency {
public:
    PVPGold();

private:
    int64_t Grant(int64_t count, bool playAudio) override;
};

/// What talents are bought with. Every change raises Event_SkillPointChange.
class SkillPoint final : public Object, public IGoodObject, public IPropertyObject {
public:
    int64_t OwnCount() const override;
    void GetObjDirect(int64_t count) override;
    bool Spend(int64_t cost) override;
    void Earn(int64_t money) override { GetObjDirect(money); }
};

/// The currency of one role, kept in its RoleSuit row. Without such a row the balance lasts only for the run.
class RoleGold final : public Object, public IGoodObject, public IPropertyObject {
public:
    int roleID;
    /// Setting it directly neither saves nor tells anybody.
    int64_t ownCount;
    /// Gets the new and the old balance, after the change is saved.
    Chain<int64_t, int64_t> OnOwnCountChanged;

    RoleGold(int64_t count, int roleID) : roleID(roleID), ownCount(count) {}

    int64_t OwnCount() const override { return ownCount; }
    void GetObjDirect(int64_t count) override { SetData(count); }
    void GetObjDirect(int64_t count, bool playAudio);
    void Earn(int64_t money) override { SetData(money); }
    void Earn(int64_t money, bool playAudio) { GetObjDirect(money, playAudio); }
    bool Spend(int64_t cost) override;

private:
    void SetData(int64_t change);
};

}  // namespace game
