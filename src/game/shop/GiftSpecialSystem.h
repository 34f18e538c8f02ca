#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class Clock;
struct GiftShopData;
struct PurchaseItemPushData;

/// The gifts pushed after some battles, each on offer for a time of its own, at most one of a kind at a time and one
/// push of a kind a day; and the two talent packages that the shop sells once a day.
class GiftSpecialSystem : public Singleton<GiftSpecialSystem> {
public:
    static constexpr const char* talentIapid1 = "23200001";
    static constexpr const char* talentIapid2 = "23200002";

    /// The gifts on offer.
    List<Ref<GiftShopData>> showList;
    Ref<Clock> clock;
    /// The talent packages not yet bought today.
    List<std::string> activityTalentLsit;

    void Init(const Ref<AsyncLoadProcess>& process);
    /// `giftType` is a GigtPushEnum.
    void PushGift(int giftType);
    bool CanPush(int giftType);
    static List<Ref<PurchaseItemPushData>> GetPurchaseItemList(int mType);
    void DelectData(int id);
    /// Offers each talent package once a day, for the role with the best suit.
    void InitTalentPackage();
    void AddPackageTalent(const std::string& purID);

private:
    void InitGigt();
    void AddSql(const PurchaseItemPushData& push);
    void SetEndClock(DateTime endTime, const std::string& name);
    void DispatchEnd();
};

}  // namespace game
