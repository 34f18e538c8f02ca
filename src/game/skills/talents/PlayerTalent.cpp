/*
 * Keeps one object for each talent found in the table, tracks which of them the player owns and
 * switches their battle effects on and off. `Construct` fills `talens` first, and `LoadOwned` then
 * points `own_talens` at the same objects, again whenever the save is replaced. Buying and giving
 * up change both the memory and the stored rows. The passed chapters, updated by an event, decide
 * whether something new can be revealed.
 */
#include "game/skills/talents/PlayerTalent.h"

#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/TalentTables.h"
#include "game/events/RedPointManager.h"

namespace game {
namespace {

constexpr int kOpeningMission = 200101;

auto RowOf(TalentName talent) {
    return [talent](const PlayerGeniusData& row) { return row.skillID == talent; };
}

}  // namespace

void PlayerTalent::Construct() {
    Events::Event_OnChapterComplete.Register({this, &PlayerTalent::OnChapterComplete});
    DataMgr::Instance().onSaveReplaced += {this, &PlayerTalent::LoadOwned};
    chapter = ChapterController::Instance().GetPassChapterNum();

    List<TalentName> names = EnumValues<TalentName>();
    std::ranges::sort(names);
    for (const TalentName name : names) {
        if (const Ref<Genius> row = Table<Genius>().WithID(static_cast<int>(name))) {
            talens.Set(name, TalentSkillBase::Create(row));
        } else {
            GameDebug::Log("数据库未找到天赋:{}", ToString(name));
        }
    }
    // Has to follow the loop, since `LoadOwned` skips stored talents that are missing from
    // `talens`.
    LoadOwned();
}

void PlayerTalent::LoadOwned() {
    own_talens.Clear();
    for (const Ref<PlayerGeniusData>& row : Table<PlayerGeniusData>().WhereList()) {
        lastTalen = row->num;
        if (talens.Contains(row->skillID)) own_talens.Set(row->skillID, talens[row->skillID]);
    }
}

bool PlayerTalent::AddOwnSkill(TalentName skill) {
    if (!talens.Contains(skill) || CheckTalent(skill)) return false;
    own_talens.Set(skill, talens[skill]);
    lastTalen = talens[skill]->row->unLock;
    Table<PlayerGeniusData>().Upsert(RowOf(skill), [&](PlayerGeniusData& row) {
        row.skillID = skill;
        row.num = lastTalen;
    });
    return true;
}

void PlayerTalent::ClearOwnTalenSkill() {
    int64_t refund = 0;
    // The owned map is emptied before the loop starts, and the refund is paid once at the end:
    // prices of 2 and 3 give a single `Earn(5)`.
    for (const auto& [name, talent] : std::exchange(own_talens, {})) {
        Table<PlayerGeniusData>().DeleteList(Table<PlayerGeniusData>().WhereList(RowOf(name)));
        refund += talent->row->cost;
    }
    Player::player->skillPoint->Earn(refund);
}

bool PlayerTalent::IsLock() { return !ChapterController::Instance().IsMissionComplete(kOpeningMission); }

bool PlayerTalent::HasNew() const {
    const int unlocked = Table<PlayerData>().Where()->talentUnlock;
    if (unlocked == kAllRevealed) return false;
    // Above 13 the stored number must be strictly below the chapter: 14 needs chapter 15. Below 13
    // an equal chapter is enough, but at chapter 0 the opening mission must also be done.
    if (unlocked > kAllRevealed) return unlocked < chapter;
    return unlocked <= chapter && (chapter > 0 || !IsLock());
}

bool PlayerTalent::HasRedDot() const {
    const int unlocked = Table<PlayerData>().Where()->talentUnlock;
    // Demands the opening mission at every chapter, whereas `HasNew` asks for it only at chapter
    // 0.
    return unlocked != kAllRevealed && unlocked <= chapter && !IsLock();
}

void PlayerTalent::OnChapterComplete(int num) {
    // Set before the notice, so that listeners asking for the dot see the new count.
    chapter = num;
    RedPointManager::Instance().NotifyAll(RedDotType::Talent);
}

void PlayerTalent::UseOwnTalenskill() const {
    for (const auto& [name, talent] : own_talens) talent->UseSkill();
}

void PlayerTalent::StopOwnTalenSkill() const {
    for (const auto& [name, talent] : own_talens) talent->Stop();
}

}  // namespace game
