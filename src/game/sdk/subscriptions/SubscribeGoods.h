#pragma once

#include "game/data/profile/ProfileEnums.h"

namespace game {

/// Keeps one subscription of the player's profile in step with what the store reports.
class SubscribeGoodsBase : public Object {
public:
    const SubscribeGoodsType goodsType;
    /// The store has reported this subscription at least once.
    bool NativeGetSubsStateComplete = false;

    explicit SubscribeGoodsBase(SubscribeGoodsType goodsType) : goodsType(goodsType) {}

    void Init() { CheckSubscribe(); }
    /// Takes a report such as "vipPlus_true", and ignores those of other subscriptions.
    void OnNativeSubscribeStateChanged(std::string_view text);
    /// Goes by the store once that has reported, and by the end time until then.
    void NativeCheckSubscribe();
    /// Ends the subscription if its time is over.
    void LocalCheckSubscribe();

    virtual DateTime SubscribeEndTime() const = 0;
    virtual bool SubscribeState() const = 0;
    virtual void SetSubscribeState(bool value) = 0;

protected:
    /// Applies a state with all its consequences.
    virtual void OnNativeSubscribeStateChange(bool value) {}
    virtual bool NativeSubscribe() const { return false; }
    /// Asks the store.
    virtual void CheckSubscribe() {}
};

class VipGoods : public SubscribeGoodsBase {
public:
    VipGoods() : SubscribeGoodsBase(SubscribeGoodsType::vip) {}

    DateTime SubscribeEndTime() const override;
    bool SubscribeState() const override;
    void SetSubscribeState(bool value) override;

private:
    void OnNativeSubscribeStateChange(bool value) override;
    bool NativeSubscribe() const override;
    void CheckSubscribe() override;
    void OnStoreAnswer(const std::string& state);
};

class VipPlusGoods : public SubscribeGoodsBase {
public:
    VipPlusGoods() : SubscribeGoodsBase(SubscribeGoodsType::vipPlus) {}

    DateTime SubscribeEndTime() const override;
    bool SubscribeState() const override;
    void SetSubscribeState(bool value) override { OnNativeSubscribeStateChange(value); }

private:
    void OnNativeSubscribeStateChange(bool value) override;
    bool NativeSubscribe() const override;
    void CheckSubscribe() override;
    void OnStoreAnswer(bool isSubscribed);
};

}  // namespace game
