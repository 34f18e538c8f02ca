#pragma once

#include "game/data/profile/IGameGood.h"
#include "game/data/profile/IGoodObject.h"

/// What shops, rewards and upgrade screens see of the things they sell, grant and level.
namespace game {

ENUM(GoodType, Free, GameMoney, RMB);

/// A thing sold by the device's store.
class IGameIap {
public:
    /// Its IapData row; empty when it has none.
    std::string iapID;
    std::string IapPrice;
    /// The share taken off the price, where 1 stands for no discount.
    float dicount = 0;
    std::string sku;
    Chain<std::string> onBuySuccess;

    virtual ~IGameIap() = default;
    virtual void BuyIap(int count, std::string cartType, Completion<std::string> callBack,
                        Completion<std::string> failed) = 0;
    /// Takes the store's answer, and grants the thing on success.
    virtual void BuyCallBack(bool isSuccess) = 0;
};

/// One level of a thing whose levels are bought.
class IlevelUpObject {
public:
    /// The price of reaching this level, per accepted currency.
    List<Purchase> purchase;
    int level = 0;
    int maxLevel = 0;

    virtual ~IlevelUpObject() = default;
    /// Pays for this level and starts reaching it; false when nothing was paid.
    virtual bool Update(PurchaseType type) = 0;
};

}  // namespace game
