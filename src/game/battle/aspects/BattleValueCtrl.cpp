#include "game/battle/aspects/BattleValueCtrl.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/CampaignScreens.h"
#include "game/battle/objectives/GameTaskItem.h"
#include "game/campaign/modes/land/LandMode.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/PlayerData.h"
#include "game/skills/SkillManager.h"

namespace game {
namespace {

List<TaskID> Stars(const PVEBattleCtrl::Tasks& successedTasks) {
    List<TaskID> stars;
    for (const Ref<GameTaskItem>& task : successedTasks) stars.Add(task->taskName);
    return stars;
}

}  // namespace

void BattleValueCtrl::AddBonus(const Ref<AIBase>& ai, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>& obj) {
    if (obj.IsEmpty()) return;
    List<Bonus> bonuses;
    for (const Ref<KillWayInfo>& way : obj) {
        bonuses.Add({.name = way->name, .value = static_cast<float>(way->bonus), .order = way->order});
        // The settlement pays this for a head shot, whatever the table says.
        if (way->killWay == KillWay::ThroughHead)
            way->bonus = Util::ToInt(Constant::Of(ConstantGroup::HeadShotBonus)->value1);
        sumBonus = sumBonus + bonuses.Last();
        killWayList.Add(way);
        if (killWayList.Count() == 1) Events::Event_PlayerFirstKill.Dispatch();
    }
    ExtraBonus.Add({ai, obj, bonuses});
    if (ai->AiInfo->aiType == AIType::Friend) return;
    CampaignScreens().ShowBonuses(bonuses, sumBonus.value, obj);
    OnAddBonus(bonuses, sumBonus.value, obj);
}

void BattleValueCtrl::OnRestart(const Level&) { Reset(); }

void BattleValueCtrl::Reset() {
    killAddGold = 0;
    killWayList.Clear();
    ExtraBonus.Clear();
    Result = nullptr;
}

void BattleValueCtrl::OnTaskResult(bool result, const Ref<BattleTaskInfo>&, const Tasks& successedTasks) {
    battleSuccessedTasks.Clear();
    hasSucceededTasks = result;
    if (!result) return;
    battleSuccessedTasks = successedTasks;

    const Ref<Mission> mission = Battle<BattlePVEController>()->m_mission;
    // The win, its stars and unlocks and its rewards are one event: a replay pays less, so none may be kept alone.
    const DataMgr::SaveScope victory;
    Result = mission->GetResult(Stars(successedTasks));
    mission->SetGameResult(Result);
    Result->EarnTotalReward();
    if (const Ref<LandMode> landing = mission->mode.As<LandMode>()) landing->UnlockNextHard();
    SkillManager::AddCardPack(Result->SkillCardPacks);
    // The day's count of wins goes with the win, so that no kill between the two counts one without the other.
    Player::player->SetThisDayFinishNum(&PlayerData::PVECompleteInfo);
    Player::player->SetPassChapterTask(false);
}

void BattleValueCtrl::OnTaskResult() {
    killAddGold = 0;
    if (!hasSucceededTasks) return;
    Result = Battle<BattlePVEController>()->m_mission->GetResult(Stars(battleSuccessedTasks));
}

}  // namespace game
