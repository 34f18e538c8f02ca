/*
 * Turns the start and the end of a campaign attempt into analytics events. GAStart gathers the
 * mode's name, the level's ID and, for an end, whether the mode's requirements hold; NewGA sends
 * the mode and level alone for a start, and adds the result and the stars for an end.
 */
#include "game/battle/BattlePVEController.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/campaign/modes/PlayMode.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {

namespace {

std::string ModeName(ModeType type) {
    // BlackList and BossGovern report under one name, so the events cannot tell them apart; a mode
    // without a case sends an empty name.
    switch (type) {
        case ModeType::Main: return "main";
        case ModeType::BlackList:
        case ModeType::BossGovern: return "blackList";
        case ModeType::DailyMission: return "specialquest";
        case ModeType::MultipleHits: return "armedconflicts";
        case ModeType::Reward: return "bountyhunter";
        case ModeType::PlayerGovern: return "leftoverevil";
        case ModeType::BloodyBattle: return "bloodbattle";
        case ModeType::SneakIn: return "sneakin";
        case ModeType::Land: return "finalbreakthrough";
        default: return "";
    }
}

std::string FailureName(const std::string& mode, TaskID failType) {
    // The test is on the name that ModeName made, so a change to either string there must be made
    // here too. PlayerDead gives "userdie" in "main" but plain "Fail" in "bloodbattle".
    if (mode != "main" && mode != "blackList") return "Fail";
    switch (failType) {
        case TaskID::FriendDie:
        case TaskID::CampKillSomeBody: return "illwrong";
        case TaskID::KeyAIFleeSuccess: return "NPCrun1";
        case TaskID::PlayerDead: return "userdie";
        default: return "otherreason";
    }
}

void Send(const std::string& event, const Json& parameters) {
    SDKMgr::Instance().MyAnalytics->OnEvent(event, parameters, AnalyticsType::Tessmar);
}

}  // namespace

void BattlePVEController::GAStart(AttemptStatus status, TaskID failType) const {
    // The start's event says nothing of the requirements, so they are only judged at the end.
    const bool isConditionOk =
        status != AttemptStatus::Start && m_mission->mode->CanEnterGame().tip == ModeEnterTip::Yes;
    NewGA(status, ModeName(m_mission->modeType), std::to_string(CurLevelInfo->ID), isConditionOk, failType);
}

void BattlePVEController::NewGA(AttemptStatus status, const std::string& GAModeType, const std::string& levelID,
                                bool isConditionOk, TaskID failType) const {
    if (status == AttemptStatus::Start)
        return Send("start_play", Json::Object({{"ectype_type", GAModeType}, {"ectype_id", levelID}}));

    const bool won = status == AttemptStatus::Win;
    const auto isEarned = [](const Ref<GameTaskItem>& star) { return star->HasSuccess || star->IsSuccess(); };
    // Stars are counted only for a win in a mode that has star tasks: two earned branch tasks send
    // 2 after a win and 0 after a loss.
    const int stars = won && m_mission->mode->HaveStarTask() ? TaskCtrl->BranchTasks.CountIf(isEarned) : 0;
    Send("end_play", Json::Object({{"ectype_type", GAModeType},
                                   {"ectype_id", levelID},
                                   {"ectype_result", won ? "Complete" : FailureName(GAModeType, failType)},
                                   {"data_requirement", isConditionOk ? "yes" : "no"},
                                   {"ectype_star", stars}}));
}

}  // namespace game
