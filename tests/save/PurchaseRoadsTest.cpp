// Every product of the shop bought twice on a new game: once with the store answering at once, and once with the
// store charging and the answer lost, so that the order reaches the game only at the next start. After a start
// again on each, the two saves are the same but for times, order ids and what a random draw picked.

#include <map>
#include <optional>

#include "engine/base/Serialization.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/SqlTable.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/RewardTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/SavingPotController.h"
#include "game/shop/SpeacialSystem.h"
#include "game/shop/ui/FirstBuyPopWin.h"
#include "game/shop/ui/PremiumWindows.h"
#include "game/shop/ui/ShopCards.h"
#include "game/shop/ui/SpecialGoodsItem.h"
#include "save/EventKill.h"

namespace game {
namespace {

using namespace support;
using namespace eventkill;

/// How a product is bought, by the window or the offer that sells it.
enum class Seller {
    Offer,
    Premium,
    PremiumTrial,
    ArenaPremium,
    Card,
    SavingPot,
    FirstPurchaseWithVip,
    Special,
    WeekPack
};

struct Product {
    Seller seller = Seller::Offer;
    /// The offer's ID; for a special offer its place among the day's.
    int id = 0;
};

std::string NameOf(const Product& product) {
    static constexpr const char* kSellers[] = {"offer",    "premium",    "premium's free week",     "arena premium",
                                               "card",     "saving pot", "first purchase with VIP", "special offer",
                                               "week pack"};
    return fmt::format("{} {}", kSellers[static_cast<int>(product.seller)], product.id);
}

/// Every product of the content, and the window that sells it.
List<Product> EveryProduct() {
    List<Product> products;
    for (const Ref<PurchaseItem>& offer : PurchaseSystem::Instance().itemList) {
        if (offer->sku.empty()) continue;
        switch (offer->type) {
            case PurchaseItemType::Vip: products.Add({Seller::Premium, offer->ID}); break;
            case PurchaseItemType::VIPPlus: products.Add({Seller::ArenaPremium, offer->ID}); break;
            case PurchaseItemType::PrivilegeCard: products.Add({Seller::Card, offer->ID}); break;
            case PurchaseItemType::ShopActivityItem: products.Add({Seller::WeekPack, offer->ID}); break;
            default: products.Add({Seller::Offer, offer->ID});
        }
    }
    products.Add({Seller::PremiumTrial, 400001});
    products.Add({Seller::SavingPot, 0});
    products.Add({Seller::FirstPurchaseWithVip, 100001});
    const List<Ref<PurchaseItem>>& specials = SpeacialSystem::Instance().GetSpeacialGift();
    for (int index = 0; index < specials.Count(); ++index) {
        if (!specials[index]->IsDiamondBuy && !specials[index]->sku.empty()) products.Add({Seller::Special, index});
    }
    return products;
}

/// A date as its day, a key left out, an order id or a token as such: what differs between two runs of one purchase.
Json Comparable(const std::string& table, const Json& row) {
    Json kept = Json::Object();
    for (const auto& [name, value] : row.Members()) {
        // The key, and the player's id, which a new game draws.
        if (name == "ID" || name == "UID") continue;
        if (table == "PlayerDeliveredOrderData" || table == "SubsToken") {
            kept.Set(name, "(an order)");
        } else if (value.IsString() && value.AsString().size() >= 10 && value.AsString()[4] == '-' &&
                   DateTime::TryParse(value.AsString())) {
            const DateTime time = *DateTime::TryParse(value.AsString());
            kept.Set(name, time == DateTime::Min() ? "never" : value.AsString().substr(0, 10));
        } else {
            kept.Set(name, value);
        }
    }
    return kept;
}

/// The tables whose rows a purchase draws at random, with the column that counts them.
const std::map<std::string, std::string> kDrawnAtRandom = {{"PlayerRoleSkillData", "level"}, {"PlayerSeal", "SealNum"}};

/// Every value of every row of the save, by table, row and column.
std::map<std::string, std::string> Save() {
    support::RunFrames(5);
    std::map<std::string, std::string> values;
    Database& save = *DataMgr::Instance().GetSqlConnection(DataMgr::m_playerName);
    for (const TableInfo* info : Tables::In(Store::Player)) {
        const std::string table(info->name);
        // Built at a start from the seals owned while it is empty, as an older save has it.
        if (table == "PlayerGetSealsData") continue;
        // A card pack draws its cards at random, a week pack its seals: what they add up to is the same.
        if (const auto drawn = kDrawnAtRandom.find(table); drawn != kDrawnAtRandom.end()) {
            int total = 0;
            for (const Ref<SqlData>& row : SqlTable(*info).ReadAll(save)) total += ToJson(*row)[drawn->second].AsInt();
            values[table + "." + drawn->second] = std::to_string(total);
            continue;
        }
        int index = 0;
        for (const Ref<SqlData>& row : SqlTable(*info).ReadAll(save)) {
            const Json comparable = Comparable(table, ToJson(*row));
            for (const auto& [name, value] : comparable.Members()) {
                values[fmt::format("{}[{}].{}", table, index, name)] = value.Dump();
            }
            ++index;
        }
    }
    return values;
}

std::map<std::string, std::string> Values(const std::string& lines) {
    std::map<std::string, std::string> values;
    for (const std::string& line : Split(lines, '\n')) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

class PurchaseRoads : public EventUnderKill {
protected:
    void Buy(const Product& product) {
        UIController& windows = UIController::Instance();
        PurchaseSystem& shop = PurchaseSystem::Instance();
        switch (product.seller) {
            case Seller::Offer: return shop.GetPurchaseItems(product.id)->BuyIap(1, "Shop");
            case Seller::Premium:
            case Seller::PremiumTrial: {
                Player::player->Write(&PlayerData::HadFreeVip, product.seller == Seller::Premium);
                GameTest::Open(WinName::PremiumPopUI);
                const Ref<PremiumContent> content = windows.ViewOf<PremiumPopUI>(WinName::PremiumPopUI)->premiumContent;
                const Ref<PurchaseItem> offer = shop.GetPurchaseItems(product.id);
                content->OnSelect(offer->VIPType, offer);
                return content->OnBuy();
            }
            case Seller::ArenaPremium: {
                GameTest::Open(WinName::PVPIntroducePremiumPopUI);
                const Ref<PVPDetailPremiumPopUI> panel =
                    windows.ViewOf<PVPIntroducePremiumPopUI>(WinName::PVPIntroducePremiumPopUI)->pvpDetailPremiumPopUI;
                panel->mode = shop.GetPurchaseItems(product.id)->VIPType;
                panel->Init();
                return panel->OnBuy();
            }
            case Seller::Card: {
                const Ref<PurchaseItem> offer = shop.GetPurchaseItems(product.id);
                const Ref<PrivilegeCardItem> card =
                    Instantiate(Assets::Load<Entity>("Shop/PrivilegeCard"), UICommpont::Instance()->UICanvas->entity)
                        ->Get<PrivilegeCardItem>();
                support::RunFrames(1);
                card->InItItem(PrivilegeCardSystem::GetPrivilegeCardData(Util::ToInt(offer->iapID)));
                return card->buyBtn->Click();
            }
            case Seller::SavingPot: return SavingPotController::Instance().goldPig->BuyIap(1, "Shop");
            case Seller::Special: {
                // On its card, which marks it sold.
                const Ref<SpecialGoodsItem> card =
                    Instantiate(Assets::Load<Entity>("Shop/SpecialCard"), UICommpont::Instance()->UICanvas->entity)
                        ->Get<SpecialGoodsItem>();
                card->OnChildStart();
                card->Refresh(SpeacialSystem::Instance().GetSpeacialGift()[product.id], {product.id});
                return card->buyButton->Click();
            }
            case Seller::WeekPack: {
                // The rank list's server offers it to a player it knows, and delivers its late orders.
                const std::string iapID = shop.GetPurchaseItems(product.id)->iapID;
                const Ref<GiftActivityGoodsItem> card =
                    Instantiate(Assets::Load<Entity>("Shop/WeekPackCard"), UICommpont::Instance()->UICanvas->entity)
                        ->Get<GiftActivityGoodsItem>();
                support::RunFrames(1);
                card->Refresh(PurchaseSystem::Instance().GetPurchaseItemsByiapid(iapID), {});
                return card->buyButton->Click();
            }
            case Seller::FirstPurchaseWithVip: {
                windows.PopupWin(FirstBuyPopWinArgs{shop.GetPurchaseItems(product.id)});
                ASSERT_TRUE(support::RunUntil([&] { return windows.IsOpen(WinName::FirstBuyPopWin); }));
                const Ref<FirstBuyPopWin> offer = windows.ViewOf<FirstBuyPopWin>(WinName::FirstBuyPopWin);
                offer->SelectRight();
                return offer->Buy();
            }
        }
    }

    /// The save after the product was bought on a new game, the store answering at once or only at the next start.
    std::function<void(Process&)> FirstRun(const Product& product, bool answered, const std::string& folder) {
        return [this, product, answered, folder](Process& self) {
            std::filesystem::remove_all(folder);
            Run(self, folder, [&] {
                PastTheFirstMissions();
                if (product.seller == Seller::WeekPack) OfferTheWeekPack();
                if (answered) {
                    PaysInTheStore();
                } else {
                    standin::Prompt::Script(standin::Topic::Purchase, standin::Outcome::Stall);
                }
                Buy(product);
                if (answered) return AwaitTheStore();
                support::RunFrames(10);
                if (!Charged()) self.Tell("failure", "the store charged nothing");
            });
        };
    }

    std::function<void(Process&)> NextStart(const std::string& folder) {
        return [this, folder](Process& self) {
            Run(self, folder, [&] {
                AwaitDeliveries();
                for (const auto& [key, value] : Save()) self.Tell("value", key + "=" + value);
            });
        };
    }

    static std::string Folder(const std::string& name) {
        return (std::filesystem::path(std::getenv("XDG_DATA_HOME")) / name).string();
    }

private:
    void Run(Process& self, const std::string& folder, const std::function<void()>& life) {
        const int known = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        options.dataFolder = folder;
        Launch();
        Guard("the run", life);
        for (const std::string& report : Errors::Take()) self.Tell("failure", report);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int index = known; index < result.total_part_count(); ++index) {
            if (result.GetTestPartResult(index).failed())
                self.Tell("failure", result.GetTestPartResult(index).message());
        }
    }
};

// The two roads grant alike: the goods, what the product starts (premium with its stamina, end and name, arena
// premium with its stamina, fighter and end, a card, a pass), the record of the purchase and its spending.
TEST_F(PurchaseRoads, EveryProductLeavesTheSameSaveAnsweredOrDeliveredAtTheNextStart) {
    std::map<std::string, std::string> listed;
    Process([this](Process& self) {
        Launch();
        for (const Product& product : EveryProduct()) {
            self.Tell("product", fmt::format("{} {}", static_cast<int>(product.seller), product.id));
        }
    }).Finish(listed);
    List<Product> products;
    for (const std::string& line : Split(listed["product"], '\n')) {
        const List<std::string> fields = Split(line, ' ');
        products.Add({static_cast<Seller>(std::stoi(fields[0])), std::stoi(fields[1])});
    }
    ASSERT_GT(products.Count(), 40);

    constexpr int kAtOnce = 2;
    for (int first = 0; first < products.Count(); first += kAtOnce) {
        const int count = std::min(kAtOnce, products.Count() - first);
        std::vector<std::map<std::string, std::string>> bought(2 * count), opened(2 * count);
        for (const bool restarting : {false, true}) {
            std::vector<std::unique_ptr<Process>> runs;
            for (int at = 0; at < 2 * count; ++at) {
                const std::string folder = Folder(fmt::format("road{}", at));
                const Product& product = products[first + at / 2];
                runs.push_back(
                    std::make_unique<Process>(restarting ? NextStart(folder) : FirstRun(product, at % 2 == 0, folder)));
            }
            for (int at = 0; at < 2 * count; ++at) runs[at]->Finish(restarting ? opened[at] : bought[at]);
        }
        for (int at = 0; at < count; ++at) {
            const Product& product = products[first + at];
            SCOPED_TRACE(NameOf(product));
            std::map<std::string, std::string>& answered = opened[2 * at];
            std::map<std::string, std::string>& late = opened[2 * at + 1];
            for (std::map<std::string, std::string>* run : {&bought[2 * at], &bought[2 * at + 1], &answered, &late}) {
                EXPECT_FALSE(run->contains("failure")) << (*run)["failure"];
                run->erase("failure");
            }
            const std::map<std::string, std::string> answeredSave = Values(answered["value"]);
            const std::map<std::string, std::string> lateSave = Values(late["value"]);
            ASSERT_TRUE(answeredSave.contains("PlayerData[0].OrderTotal"));
            EXPECT_EQ(answeredSave.at("PlayerData[0].OrderTotal"), "1") << "the store took no order";
            std::string differences;
            for (const auto& [key, value] : answeredSave) {
                const auto found = lateSave.find(key);
                const std::string other = found == lateSave.end() ? "nothing" : found->second;
                if (other != value) differences += fmt::format("\n  {}: {} answered, {} late", key, value, other);
            }
            for (const auto& [key, value] : lateSave) {
                if (!answeredSave.contains(key))
                    differences += fmt::format("\n  {}: nothing answered, {} late", key, value);
            }
            EXPECT_EQ(differences, "");
        }
    }
}

}  // namespace
}  // namespace game
