/*
 * Keeps the table of owned cards and the live skill objects in step. Load creates an object for
 * each skill row whose class is found, and MapSlots indexes the equipped ones by slot. Drawing,
 * granting and resetting change the table first; ApplyLevels then rebuilds the objects' figures
 * and calls OnInventoryUpdated. Battle calls go through the slot map, with curClickSkill holding
 * the skill used last so that the next one can break it off.
 */
#include "game/skills/SkillManager.h"

#include "game/campaign/ChapterController.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/core/util/WeightedRandom.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/SkillTables.h"
#include "game/player/Role.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/skills/throwing/Throwing.h"
#include "game/skills/throwing/TurretSkill.h"

namespace game {
namespace {

using OwnedCard = PlayerRoleSkillData;

auto OfSkill(int id) {
    return [id](const OwnedCard& row) { return row.skillID == id; };
}

Ref<OwnedCard> CardOf(int id) { return Table<OwnedCard>().Where(OfSkill(id)); }

// The id must be in the skill table, as its row is read at once; AddSkillByGm asks IsKnownSkill
// first.
int MaxLevelOf(int id) { return Table<RoleSkillData>().WithID(id)->maxLevel; }

CardRandomInfo DrawFrom(const RoleSkillPackData& pack) {
    const List<std::string> ids = Split(pack.skills, '_');
    return {pack.quality, pack.addLevel, Util::ToInt(ids[Random::Range(0, ids.Count())])};
}

/// Doubles with every chapter.
int GoldPerSpareLevel() {
    const Constant& factors = *Constant::Of(ConstantGroup::SkillCards);
    const int chapter = ChapterController::Instance().GetNearestChapter()->index;
    // The chapter index must be at least 1: chapter 1 multiplies by 1, chapter 4 by 8. With
    // factors 50 and 2, chapter 4 gives 50 * 8 * 2 = 800.
    return Util::ToInt(factors.value1) * (1 << (chapter - 1)) * Util::ToInt(factors.value2);
}

void ChangePacks(int change) {
    const int64_t before = SkillManager::skillCardPacks();
    // Comes before the write, so a listener run by the dispatch still reads the old count from
    // skillCardPacks() and has to take the new one from the second argument.
    Events::Event_OnCardPackChange.Dispatch(before, before + change);
    Player::player->Write(&PlayerData::skillCardPacks, SkillManager::skillCardPacks() + change);
}

/// A battle that restarts or ends takes the throw's preview with it.
void EndThrowPreview() {
    if (const Ref<Role> role = Role::Current(); role && role->throwingController) role->throwingController->UnActive();
}

}  // namespace

SkillBorderQuality SkillUtils::GetQualityByLevel(int level) {
    return static_cast<SkillBorderQuality>(std::clamp(level / 5, 0, static_cast<int>(SkillBorderQuality::Red)));
}

int SkillUtils::GetLevelBonusByRarity(CardRarity rarity) {
    return rarity > CardRarity::White && rarity <= CardRarity::Gold ? static_cast<int>(rarity) : 1;
}

void SkillManager::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    Load();
    DataMgr::Instance().onSaveReplaced += {this, &SkillManager::Load};
    process->SetComplete();
}

void SkillManager::Load() {
    allSkillBehaviors.Clear();
    for (const Ref<RoleSkillData>& row : Table<RoleSkillData>().WhereList()) {
        const Ref<SkillBehavior> skill = Classes::Create<SkillBehavior>(row->behavior);
        // A row whose behavior names no known class is left out, so lookups by id can come back
        // empty.
        if (!skill) continue;
        skill->Initialize(row);
        allSkillBehaviors.Set(row->ID, skill);
    }
    // The slots still point at the objects of the previous load, so they have to be mapped anew.
    MapSlots();
}

void SkillManager::MapSlots() {
    equippedallSkillBehavior.Clear();
    for (const Ref<OwnedCard>& card : Table<OwnedCard>().WhereList()) {
        const Ref<SkillBehavior> skill = allSkillBehaviors.GetOr(card->skillID);
        if (card->isEquiped && skill) equippedallSkillBehavior.Set(card->slot, skill);
    }
}

// The collection

void SkillManager::EquipSkill(int skillID, int slotIndex) {
    const Ref<OwnedCard> card = CardOf(skillID);
    if (!card) return;
    // The occupant and the card move together, or a stop between them would leave a slot with two cards or none.
    const DataMgr::SaveScope saving;
    const auto place = [](const Ref<OwnedCard>& row, bool isEquiped, int slot) {
        row->isEquiped = isEquiped;
        row->slot = slot;
        Table<OwnedCard>().Update(row);
    };
    // The occupant takes the card's old place, so this must come before the card itself is
    // changed: a card from slot 2 sends the occupant to slot 2, and an unequipped card leaves it
    // unequipped.
    if (const auto occupant = Table<OwnedCard>().Where([&](const OwnedCard& row) { return row.slot == slotIndex; }))
        place(occupant, card->isEquiped, card->slot);
    place(card, true, slotIndex);
    MapSlots();
    OnInventoryUpdated();
}

void SkillManager::MarkSkillAsViewed(int skillID) {
    if (CardOf(skillID)) Table<OwnedCard>().Update(OfSkill(skillID), &OwnedCard::isNew, false);
}

SkillBorderQuality SkillManager::GetQuality(int id) { return SkillUtils::GetQualityByLevel(CardOf(id)->level); }

int SkillManager::skillCardPacks() { return Player::player->data->skillCardPacks; }

void SkillManager::AddCardPack(int count) {
    ChangePacks(count);
    LocalFileMgr::SetInt(ConstKey::GetSkillCardPack, count != 0);
}

std::optional<SkillManager::Cards> SkillManager::OpenCardPack(int count) {
    if (skillCardPacks() < count) {
        GameDebug::Log("技能系统--->>>抽卡: 卡包不足");
        return {};
    }
    Cards cards;
    // The cards only gather in a local list, so a draw that fails leaves packs and levels
    // untouched. Each draw uses the whole table, and the same pack can come up again.
    while (cards.Count() < count) {
        const auto pack = WeightedRandom::Select(Table<RoleSkillPackData>().WhereList(), &RoleSkillPackData::weight);
        // The player keeps packs that have nothing to give.
        if (!pack) return {};
        cards.Add(DrawFrom(*pack));
    }
    SDKMgr::Instance().MyAnalytics->OnEvent("open_pack", Json::Object({{"pack_type", count}}), AnalyticsType::Tessmar);
    // The packs go with the cards that they give, in one step.
    const DataMgr::SaveScope saving;
    ChangePacks(-count);
    return AddSkillCard(cards);
}

SkillManager::Cards SkillManager::RandomCard(CardRarity rarity) {
    const auto pack =
        Table<RoleSkillPackData>().Where([&](const RoleSkillPackData& row) { return row.quality == rarity; });
    return pack ? AddSkillCard({DrawFrom(*pack)}) : Cards();
}

SkillManager::Cards SkillManager::AddSkillByGm(int id, int level) {
    if (!IsKnownSkill(id)) throw Error(fmt::format("There is no skill {}", id));
    // The level is added to the card's level, not set as the new one; the rarity only fills the
    // field.
    return AddSkillCard({{CardRarity::White, level, id}});
}

bool SkillManager::IsKnownSkill(int id) { return static_cast<bool>(Table<RoleSkillData>().WithID(id)); }

SkillManager::Cards SkillManager::AddSkillCard(Cards list) {
    const DataMgr::SaveScope saving;
    // Judged before any level changes, so two cards that together pass the top pay nothing.
    Cards upgrades;
    int gold = 0;
    for (CardRandomInfo& card : list) {
        const Ref<OwnedCard> owned = CardOf(card.id);
        if (owned && owned->level >= MaxLevelOf(card.id)) {
            // Written into the list that is returned, so the caller can tell what each card paid:
            // 3 levels at 800 are 2400.
            gold += card.addGold = card.addLevel * GoldPerSpareLevel();
        } else {
            upgrades.Add(card);
        }
    }
    for (const CardRandomInfo& card : upgrades) RaiseLevel(card);
    Player::player->gold->Earn(gold);
    ApplyLevels();
    return list;
}

void SkillManager::RaiseLevel(const CardRandomInfo& card) {
    Table<OwnedCard>().Upsert(OfSkill(card.id), [&](OwnedCard& row) {
        row.skillID = card.id;
        // Levels past the top are cut: 28 + 5 with a top of 30 gives 30.
        row.level = std::min(row.level + card.addLevel, MaxLevelOf(card.id));
        row.isNew = true;
    });
    // A card gained for the first time has no row in its skill yet; the figures follow when
    // ApplyLevels runs.
    if (const Ref<SkillBehavior> skill = allSkillBehaviors.GetOr(card.id)) skill->UpdatePlayerData(CardOf(card.id));
}

void SkillManager::ResetSkillLevel() {
    Table<OwnedCard>().UpdateAll({{"level", 1}});
    ApplyLevels();
}

void SkillManager::ApplyLevels() {
    for (const Ref<SkillBehavior>& skill : allSkillBehaviors.Values()) skill->ResetSkillLevel();
    OnInventoryUpdated();
}

// In battle

void SkillManager::UpdateSkill() {
    for (const auto& [slot, skill] : equippedallSkillBehavior) skill->Update();
}

void SkillManager::UseSkill(int slot) {
    const Ref<SkillBehavior> skill = equippedallSkillBehavior[slot];
    // Broken off before the new one enters. Using the active skill again breaks it with itself as
    // the cause; if its row ignores breaks, Enter then does nothing.
    if (curClickSkill && curClickSkill->isActive) curClickSkill->Break(skill);
    skill->Enter();
    curClickSkill = skill;
}

void SkillManager::BreakSkill(bool isThrow) {
    for (const auto& [slot, skill] : equippedallSkillBehavior) {
        // With isThrow only thrown skills end, without it every active one; no skill caused the
        // break, hence the null.
        if (skill->isActive && (!isThrow || skill->IsThrown())) skill->Break(nullptr);
    }
}

void SkillManager::OnBattleRestart() {
    for (const auto& [slot, skill] : equippedallSkillBehavior) skill->OnRestart();
    EndThrowPreview();
    curClickSkill = nullptr;
}

void SkillManager::OnExit() {
    // Stays up while the Dispose hooks and observers run, so code they reach can tell that a
    // battle is ending.
    IsExitingBattle = true;
    for (const auto& [slot, skill] : equippedallSkillBehavior) skill->Dispose();
    EndThrowPreview();
    curClickSkill = nullptr;
    TurretBolt::ClearPool();
    IsExitingBattle = false;
}

}  // namespace game
