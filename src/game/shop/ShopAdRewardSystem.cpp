/*
 * Tracks progress on five ladders of ad rewards and pays each step when its last ad is watched.
 * Progress is held twice: in saved rows that survive a restart, and in the objects of `dic`, which
 * pair it with the step's amounts. A start either puts both back to step one or rebuilds `dic`
 * from the rows. From then on OnWatchAdEnd moves both by the same rule, the row first, and a new
 * chapter swaps the amounts without touching the progress.
 */
#include "game/shop/ShopAdRewardSystem.h"

#include "game/campaign/ChapterController.h"
#include "game/core/GameDebug.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerShopTables.h"
#include "game/data/tables/RewardTables.h"
#include "game/gve/GameData.h"
#include "game/skills/SkillManager.h"

namespace game {
namespace {

// A ladder left out here gets no entry in `dic`, and OnWatchAdEnd then ignores its ads.
constexpr std::array kLadders{ShopAdRewardType::T1, ShopAdRewardType::T2, ShopAdRewardType::T3, ShopAdRewardType::T4,
                              ShopAdRewardType::T5};

int NearestChapterID() {
    const Ref<Chapter> chapter = ChapterController::Instance().GetNearestChapter();
    return chapter ? chapter->chapterID : 0;
}

Ref<PlayerShopAdRewardData> NewRow(int chapterId, ShopAdRewardType type) {
    const Ref<PlayerShopAdRewardData> row = New<PlayerShopAdRewardData>();
    row->curChapterID = chapterId;
    row->shopAdRewardType = type;
    row->curIndex = 1;
    Table<PlayerShopAdRewardData>().Insert(row);
    return row;
}

}  // namespace

// One ladder

void ShopAdReward::Init(const Ref<ShopAdRewardData>& row, int index, int count) {
    data = row;
    curIndex = index;
    curAdCount = count;
}

// After the last step is paid there is no step to move to, so the count stays at needAdCount; that
// full count marks the ladder as finished.
bool ShopAdReward::isGetOver() const { return data && curIndex == data->maxIndex && curAdCount == data->needAdCount; }

void ShopAdReward::OnWatchAdEnd() {
    if (!data) return;
    // With needAdCount 2 and maxIndex 3, the first ad gives count 1 and the second gives step 2
    // with count 0. On step 3 the second ad leaves count 2, which isGetOver recognises.
    // ShopAdRewardSystem::OnWatchAdEnd applies the same rule to the saved row, so the two must be
    // changed together.
    if (curAdCount + 1 >= data->needAdCount && curIndex < data->maxIndex) {
        ++curIndex;
        curAdCount = 0;
        UpdateData(data->chapterID, curIndex);
    } else {
        ++curAdCount;
    }
}

void ShopAdReward::UpdateData(int chapterId, int) {
    if (!data) return;
    // Reads curIndex, not the index passed in, so curIndex must already have moved on. If the
    // tables lack the step, `data` becomes empty and further ads on the ladder are ignored.
    data = ShopAdRewardSystem::GetShopAdRewardData(chapterId, data->shopAdRewardType, curIndex);
}

// The ladders

void ShopAdRewardSystem::Init(const Ref<AsyncLoadProcess>& process) {
    CheckNewDay();
    process->SetComplete();
}

// Has to run before SpeacialSystem::CheckFlash, whose Flash stores the next turn in
// SpecialFlashTime; after that the comparison no longer shows that a day has passed.
void ShopAdRewardSystem::CheckNewDay() {
    // The day turns with the special offers, at 05:00, and only at a start.
    if (DateTime::Now() > Player::player->data->SpecialFlashTime) {
        SetPlayerShopAdRewardDataOnNewDay();
    } else {
        RefreshDic();
    }
}

void ShopAdRewardSystem::SetPlayerShopAdRewardDataOnNewDay() {
    const int chapter = NearestChapterID();
    SqlService<PlayerShopAdRewardData>& table = Table<PlayerShopAdRewardData>();
    for (const Ref<PlayerShopAdRewardData>& row : table.WhereList()) {
        row->curChapterID = chapter;
        row->curIndex = 1;
        row->curAdCount = 0;
        table.Update(row);
    }
    // The rows must carry the current chapter by now: ResetDic looks for them by chapter and would
    // insert second ones beside rows of an earlier chapter.
    ResetDic();
    Player::player->ResetPlayerShopAdCount();
}

void ShopAdRewardSystem::ResetDic() {
    dic.Clear();
    const int chapter = NearestChapterID();
    for (const ShopAdRewardType type : kLadders) {
        const Ref<ShopAdReward> reward = New<ShopAdReward>();
        reward->Init(GetShopAdRewardData(chapter, type, 1), 1, 0);
        dic.Set(type, reward);
        const bool hasRow =
            static_cast<bool>(Table<PlayerShopAdRewardData>().Where([&](const PlayerShopAdRewardData& row) {
                return row.curChapterID == chapter && row.shopAdRewardType == type;
            }));
        if (!hasRow) NewRow(chapter, type);
    }
}

void ShopAdRewardSystem::RefreshDic() {
    dic.Clear();
    const int chapter = NearestChapterID();
    for (const ShopAdRewardType type : kLadders) {
        // Found by ladder alone, so a row saved under an earlier chapter keeps its step and count
        // while the amounts come from the nearest chapter.
        Ref<PlayerShopAdRewardData> row = GetPlayerShopAdRewardData(type);
        if (!row) row = NewRow(chapter, type);
        const Ref<ShopAdReward> reward = New<ShopAdReward>();
        reward->Init(GetShopAdRewardData(chapter, type, row->curIndex), row->curIndex, row->curAdCount);
        dic.Set(type, reward);
    }
}

Ref<ShopAdRewardData> ShopAdRewardSystem::GetShopAdRewardData(int chapterId, ShopAdRewardType type, int index) {
    const Ref<ShopAdRewardData> row = Table<ShopAdRewardData>().Where([&](const ShopAdRewardData& step) {
        return step.chapterID == chapterId && step.shopAdRewardType == type && step.index == index;
    });
    if (!row) GameDebug::LogError("No ad reward for chapter {}, ladder {}, step {}", chapterId, ToString(type), index);
    return row;
}

Ref<PlayerShopAdRewardData> ShopAdRewardSystem::GetPlayerShopAdRewardData(ShopAdRewardType type) {
    return Table<PlayerShopAdRewardData>().Where(
        [type](const PlayerShopAdRewardData& row) { return row.shopAdRewardType == type; });
}

void ShopAdRewardSystem::OnWatchAdEnd(ShopAdRewardType type, float value) {
    const DataMgr::SaveScope saving;
    const Ref<ShopAdReward> reward = dic.GetOr(type);
    if (!reward || !reward->data) return;
    // Once the last step is paid, a late ad pays nothing more.
    if (reward->isGetOver()) return;
    // The completed step is the one to pay; reward->OnWatchAdEnd at the end replaces `data` with
    // the next.
    const Ref<ShopAdRewardData> step = reward->data;
    if (const Ref<PlayerShopAdRewardData> row = GetPlayerShopAdRewardData(type)) {
        const int count = row->curAdCount + 1;
        if (count < step->needAdCount) {
            row->curAdCount = count;
        } else {
            if (row->curIndex < step->maxIndex) {
                ++row->curIndex;
                row->curAdCount = 0;
            } else {
                row->curAdCount = count;
            }
            GetReward(*step, value);
        }
        Table<PlayerShopAdRewardData>().Update(row);
    }
    reward->OnWatchAdEnd();
}

void ShopAdRewardSystem::GetReward(const ShopAdRewardData& data, float value) {
    // Fractions are dropped before multiplying: a `value` of 2.5 pays twice the amounts.
    const auto times = static_cast<int64_t>(value);
    Player& player = *Player::player;
    if (data.vigorReward > 0) player.energyValue->GetObjDirect(data.vigorReward * times);
    if (data.goldReward > 0) player.gold->Earn(times * data.goldReward);
    if (data.diamondReward > 0) player.diamond->Earn(times * data.diamondReward);
    if (data.cardPack > 0) SkillManager::AddCardPack(static_cast<int>(data.cardPack * times));
    player.UpPlayerShopAdCount();
}

void ShopAdRewardSystem::SetPlayerShopAdRewardDataOnNewChapter() {
    const int chapter = NearestChapterID();
    SqlService<PlayerShopAdRewardData>& table = Table<PlayerShopAdRewardData>();
    for (const Ref<PlayerShopAdRewardData>& row : table.WhereList()) {
        row->curChapterID = chapter;
        table.Update(row);
        if (const Ref<ShopAdReward> reward = dic.GetOr(row->shopAdRewardType)) {
            // Step and count stay as they are; only the amounts are looked up again.
            reward->data = GetShopAdRewardData(chapter, row->shopAdRewardType, reward->curIndex);
        }
    }
}

bool& GameData::isClickShopAdFreeRedDot() { return ShopAdRewardSystem::isClickShopAdFreeRedDot; }

}  // namespace game
