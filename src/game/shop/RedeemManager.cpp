/*
 * Redeems gift codes with the server and pays what they give, each code once. `Redeem` writes a
 * pending row for the code and then calls `Ask`; the reply goes to `OnRedeemed`, which fills
 * `redeems`, has `GetAllReward` pay it and clears the pending mark in the same transaction. `Init`
 * sends again the codes still pending from an earlier run, by the same path. Rows are found by
 * `RedeemCode(code)`, and since `Init` passes a stored key back in, applying it twice must give
 * the same key.
 */
#include "game/shop/RedeemManager.h"

#include "game/core/GameDebug.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/events/PrivilegeCardSystem.h"
#include "game/net/NetWorkHttp.h"
#include "game/net/RedeemCode.h"
#include "game/net/ServerApi.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/SkillManager.h"

namespace game {
namespace {

// Goes with both requests, the switch and the redemption.
constexpr const char* kChannel = "3";
constexpr const char* kRedeemFeature = "1";

// The `code` inside the reply decides; a reply without that field counts as a failure.
bool IsSuccess(const Json& reply) { return reply.Has("code") && reply["code"].ToText() == "200"; }

/// Server numbers are read leniently: anything that is not a whole number counts as 0.
int64_t NumberOf(const Json& object, std::string_view key) {
    if (!object.IsObject() || !object.Has(key)) return 0;
    const Json& value = object[key];
    if (value.IsNumber()) return value.AsInt64();
    // A number sent as text is accepted too: "12" gives 12, while "abc" gives 0.
    return TryParseInt64(value.ToText()).value_or(0);
}

// For answers that pay nothing: the rewards and cards keep their defaults.
Redemption Answer(RedeemOutcome outcome) { return {.outcome = outcome}; }

/// Whether the content has what the reward names.
bool IsKnown(const Redemption::Reward& reward) {
    switch (reward.property) {
        case PropertyType::Weapon: return static_cast<bool>(WeaponSystem::Instance().GetWeapon(reward.id));
        case PropertyType::SkillCard:
            // With a quality other than 0 the card is drawn at random from that rarity, so the
            // quality must be a known one and the id is not looked at. With quality 0 the id names
            // the skill itself.
            return reward.quaily != 0 ? TryParseEnum<CardRarity>(std::to_string(reward.quaily)).has_value()
                                      : SkillManager::IsKnownSkill(reward.id);
        default: return true;
    }
}

auto OfCode(const std::string& code) {
    // Holds its own copy of the code, so the predicate may outlive the string it was made from.
    return [code](const PlayerUsedCDKeyData& row) { return row.Key == code; };
}

}  // namespace

void RedeemManager::Init(const Ref<AsyncLoadProcess>& process) {
    for (const Ref<PlayerUsedCDKeyData>& row :
         Table<PlayerUsedCDKeyData>().WhereList([](const PlayerUsedCDKeyData& row) { return row.pending; })) {
        GameDebug::Log("A code that was sent and not paid is asked for again");
        // Nobody waits for this answer, so the callback is empty; `OnRedeemed` still pays the
        // rewards. Loading completes without waiting for it.
        Ask(row->Key, {this, [](const Redemption&) {}});
    }
    process->SetComplete();
}

// The first flag tells whether the server answered properly, the second whether redeeming is open.
// A failed request gives false, false; a good reply that lacks `data` or `open` gives true, false.
void RedeemManager::GetServerActivityConfig(const Completion<bool, bool>& callback) {
    const HttpArgs args{{"channel", kChannel}, {"feature", kRedeemFeature}};
    const auto read = [callback](const std::string& text) {
        const Json reply = Json::TryParse(text);
        if (!IsSuccess(reply)) return callback(false, false);
        const Json* data = reply.Find("data");
        const bool open = data && data->Has("open") && Util::ToBool((*data)["open"].ToText());
        callback(true, open);
    };
    NetWorkHttp::Get(NetWorkHttp::CombineGetUrl(ServerApi::UrlOf("api/v1/activity/config"), args), {this, read},
                     {this,
                      [callback](const std::string& error) {
                          GameDebug::LogError("The redeem switch could not be fetched: {}", error);
                          callback(false, false);
                      }},
                     ServerApi::kTimeoutSeconds, NetWorkHttp::GetServerHeader());
}

bool RedeemManager::JudgeUsedCDkey(const std::string& cdkey) {
    const Ref<PlayerUsedCDKeyData> row = Table<PlayerUsedCDKeyData>().Where(OfCode(RedeemCode(cdkey)));
    // A pending row does not count as used, so a player may enter again a code whose answer never
    // came. Only a row whose payment was committed blocks it.
    return row && !row->pending;
}

void RedeemManager::Redeem(const std::string& code, const Completion<Redemption>& callback) {
    // Measured on the text as entered, before anything is recorded or sent; a code of exactly
    // `kLongestCode` still passes.
    if (std::ssize(code) > kLongestCode) {
        GameDebug::LogError("The code was refused: it is longer than any code");
        return callback(Answer(RedeemOutcome::Refused));
    }
    if (JudgeUsedCDkey(code)) return callback(Answer(RedeemOutcome::Used));
    // Recorded before it is sent: the server grants it once, and would not say so again unless asked.
    Table<PlayerUsedCDKeyData>().Upsert(OfCode(RedeemCode(code)), [&](PlayerUsedCDKeyData& row) {
        row.Key = RedeemCode(code);
        row.pending = true;
    });
    Ask(code, callback);
}

void RedeemManager::Ask(const std::string& code, const Completion<Redemption>& callback) {
    // The server's own id of the player, which his token proves once he is signed in.
    const HttpArgs args{{"playerId", ServerApi::PlayerId()}, {"code", code}, {"channel", kChannel}};
    // The handlers keep copies of the code and the callback, since the answer comes after this
    // call has returned.
    NetWorkHttp::Get(NetWorkHttp::CombineGetUrl(ServerApi::UrlOf("api/v1/activity/redeem"), args),
                     {this, [this, code, callback](const std::string& text) { OnRedeemed(code, text, callback); }},
                     {this,
                      [callback](const std::string&) {
                          GameDebug::LogError("The code could not be redeemed: no answer");
                          // The caller hears `Refused`, but the pending row is left in place: the
                          // server may have granted the code before the connection failed, and the
                          // next `Init` asks again.
                          callback(Answer(RedeemOutcome::Refused));
                      }},
                     ServerApi::kTimeoutSeconds, NetWorkHttp::GetServerHeader());
}

void RedeemManager::OnRedeemed(const std::string& code, const std::string& text,
                               const Completion<Redemption>& callback) {
    const Json reply = Json::TryParse(text);
    // The delete below asks for `pending` as well as the key, so a refusal that arrives after
    // another request for the same code was paid leaves the paid row standing.
    if (!IsSuccess(reply)) {
        GameDebug::LogError("The code was refused");
        // A refused code is owed nothing.
        Table<PlayerUsedCDKeyData>().Delete(
            [code = RedeemCode(code)](const PlayerUsedCDKeyData& row) { return row.Key == code && row.pending; });
        return callback(Answer(RedeemOutcome::Refused));
    }
    // Two requests for one code may both be answered.
    if (JudgeUsedCDkey(code)) return callback(Answer(RedeemOutcome::Used));
    // A member reused by every answer; without this the rewards of the code before would be paid
    // again.
    redeems.Clear();
    const Json* data = reply.Find("data");
    // Missing or misshapen rewards read as none; the code is then still marked as paid, with an
    // empty list.
    const Json* rewards = data && data->IsObject() ? data->Find("reward") : nullptr;
    if (rewards && rewards->IsArray()) {
        for (const Json& entry : rewards->Items()) {
            // `TryParseEnum` takes text, so the number is turned back into it; an entry without a
            // `property` is tried as 0.
            const std::optional<PropertyType> property =
                TryParseEnum<PropertyType>(std::to_string(NumberOf(entry, "property")));
            // A kind of reward that the game does not know is left out, and so is a weapon or card that its content
            // lacks: the rest of the code is paid all the same.
            if (!property) {
                Log::Warning("A redeemed code's reward of kind {} is unknown and left out",
                             NumberOf(entry, "property"));
                continue;
            }
            Redemption::Reward reward{*property, static_cast<int>(NumberOf(entry, "id")), NumberOf(entry, "count")};
            // Only skill cards carry a quality; for the other kinds it stays at its default.
            if (*property == PropertyType::SkillCard) reward.quaily = static_cast<int>(NumberOf(entry, "quality"));
            if (!IsKnown(reward)) {
                Log::Warning("A redeemed code's reward {} {} (quality {}) is unknown and left out", ToString(*property),
                             reward.id, reward.quaily);
                continue;
            }
            redeems.Add(reward);
        }
    }
    Redemption redemption;
    // Rewards and mark are committed together. If the game stops before the commit, the row is
    // still pending and the code is asked for again, with nothing half paid.
    DataMgr::Instance().Transaction([&] {
        if (!redeems.IsEmpty()) redemption.cards = GetAllReward();
        Table<PlayerUsedCDKeyData>().Upsert(OfCode(RedeemCode(code)), [&](PlayerUsedCDKeyData& row) {
            row.Key = RedeemCode(code);
            row.pending = false;
        });
    });
    // Copied only after `GetAllReward`, which takes the skill cards out of `redeems`: they reach
    // the caller through `cards`, and would otherwise be listed twice.
    redemption.rewards = redeems;
    callback(redemption);
}

// Pays everything in `redeems`, but returns only the cards that were drawn, or null when there
// were none. It relies on the caller for the transaction.
Ref<Object> RedeemManager::GetAllReward() {
    Player& player = *Player::player;
    const Ref<DrawnCards> drawn = New<DrawnCards>();
    // A reward that fails is reported and the others are paid: the code is marked paid with them, in one commit, so
    // that nothing of it is paid twice.
    for (const Redemption::Reward& reward : redeems)
        Guard("paying a redeemed code's reward", [&] {
            // Weapons, `NoAd` and the two privilege cards do not read `count`: one entry gives
            // one.
            switch (reward.property) {
                case PropertyType::Diamond: player.diamond->GetObjDirect(reward.count); break;
                case PropertyType::Gold: player.gold->GetObjDirect(reward.count); break;
                case PropertyType::Vigor: player.energyValue->GetObjDirect(reward.count); break;
                case PropertyType::Weapon:
                    if (const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(reward.id))
                        weapon->GetObjDirect();
                    break;
                case PropertyType::NoAd: player.SetUnAD(true); break;
                case PropertyType::SkillCard:
                    // Each copy is a draw of its own, so a count of 3 with a quality makes three
                    // random draws that may differ. A count of 0 or less gives nothing.
                    for (int64_t copy = 0; copy < reward.count; ++copy) {
                        const SkillManager::Cards cards =
                            reward.quaily != 0
                                ? SkillManager::Instance().RandomCard(static_cast<CardRarity>(reward.quaily))
                                : SkillManager::Instance().AddSkillByGm(reward.id, 1);
                        for (const CardRandomInfo& card : cards) drawn->cards.Add(card);
                    }
                    break;
                case PropertyType::SkillPage: SkillManager::AddCardPack(static_cast<int>(reward.count)); break;
                case PropertyType::Week:
                    PrivilegeCardSystem::Instance().OnBuyPrivilegeCard(PrivilegeCardType::Week, 0);
                    break;
                case PropertyType::Month:
                    PrivilegeCardSystem::Instance().OnBuyPrivilegeCard(PrivilegeCardType::Month, 0);
                    break;
            }
        });
    // Has to follow the payment loop, which still needs these entries.
    redeems.RemoveIf([](const Redemption::Reward& reward) { return reward.property == PropertyType::SkillCard; });
    return drawn->cards.IsEmpty() ? nullptr : Ref<Object>(drawn);
}

}  // namespace game
