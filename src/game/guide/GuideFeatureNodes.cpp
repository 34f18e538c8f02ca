/*
 * Runs the tutorial steps that act on the game, wait for it or show a hint on the overlay.
 * ReadEntry fills a step's config, InitNode adds the listeners of the two steps that have them
 * there, and StartNode does the work. Steps that only change something report success within
 * StartNode, while the others end later, on a countdown, a button, a polled value or an event. The
 * overlay is looked up again at each use and passed over when there is none.
 */
#include "game/guide/GuideFeatureNodes.h"

#include "game/app/GamePlay.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCollectionTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/fx/audio/AudioController.h"
#include "game/guide/GuideUIController.h"
#include "game/gve/ui/GVEmainUI.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/sdk/GA.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/WinName.h"

namespace game {

void GuideNodeClearSkillCD::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeClearSkillCD::StartNode() {
    if (const Ref<Clock> clock = Clock::Get(config.skillName)) {
        clock->Reset();
    } else {
        // A skill without a clock is only logged, and the step still succeeds, so the tutorial
        // goes on.
        Log::Info("获取clock失败：{}", ToString(config.skillName));
    }
    NodeSuccees();
}

// Weapon parts

void GuideNodeUpWeaponPart::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeUpWeaponPart::StartNode() {
    UpdateWeaponPart();
    NodeSuccees();
}

void GuideNodeUpWeaponPart::UpdateWeaponPart() {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(config.weaponID);
    // A missing or unowned weapon is left alone, and StartNode still ends the step.
    if (!weapon || !weapon->IsOwned()) return;
    const auto parts = weapon->partInfo;
    for (const auto& [name, current] : parts) {
        Ref<WeaponPartInfo> reached = current;
        // Climbs one level at a time and stops at config.level or at the part's last level. With
        // config.level 3, a part at 1 goes through 2 to 3 and stops because the next is 4; a part
        // already at 5 stays at 5, so no part is lowered.
        for (Ref<WeaponPartInfo> next = reached->nextLevel(); next && next->level <= config.level;
             next = reached->nextLevel()) {
            reached = next;
        }
        const auto isPart = [&](const PlayerWeaponPartData& row) {
            return row.weaponID == reached->weaponID && row.partType == reached->partID;
        };
        if (const Ref<PlayerWeaponPartData> row = Table<PlayerWeaponPartData>().Where(isPart)) {
            // The row is stored twice, first with its time set to the minimum and its old level,
            // then with the level reached. A part without a row changes only in the weapon's own
            // partInfo.
            row->levelUpTime = DateTime::Min();
            Table<PlayerWeaponPartData>().Update(row);
            row->level = reached->level;
            Table<PlayerWeaponPartData>().Update(row);
        }
        weapon->partInfo[name] = reached;
        weapon->currentShowWeaponPart = reached;
    }
    Events::RefreshSubpageWeaponUI.Dispatch();
}

// Feature hints

void GuideDominance::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideDominance::StartNode() {
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->OpenDominance(true);
    isRuning = true;
    // The countdown runs on real time and starts even when there is no overlay, so the step ends
    // either way.
    countdown = Delay::RealSeconds(kShowSeconds, {this, [this] {
                                                      if (const Ref<GuideUIController> overlay = Overlay())
                                                          overlay->OpenDominance(false);
                                                      NodeSuccees();
                                                  }});
    GA::TryGuideGA(config.GASetpName);
}

// Reached from the countdown, or from a caller that ends the step early. Stopping the countdown
// keeps an early end from being followed by a second success when the three seconds are over.
void GuideDominance::NodeSuccees() {
    isRuning = false;
    if (const Ref<GuideUIController> overlay = Overlay()) overlay->OpenDominance(false);
    countdown.Stop();
    OnNodeSuccess();
}

void GuideContinueKillBlacklist::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideContinueKillBlacklist::InitNode() {
    if (const Ref<GuideUIController> overlay = Overlay())
        overlay->blackBtn->AddListener({this, &GuideContinueKillBlacklist::ClickDialog});
}

void GuideContinueKillBlacklist::StartNode() {
    GA::TryGuideGA(config.GASetpName);
    if (const Ref<GuideUIController> overlay = Overlay()) {
        // A second run of the tutorial hears the button again.
        overlay->blackBtn->RemoveListener({this, &GuideContinueKillBlacklist::ClickDialog});
        // The removal just before leaves one listener here, whether the one from InitNode is still
        // in place or ClickDialog has already taken it off.
        overlay->blackBtn->AddListener({this, &GuideContinueKillBlacklist::ClickDialog});
        overlay->SetBlackListObj(true);
    }
    AudioController::Instance().Play(config.audioNmae, AudioType::Guide, false);
}

void GuideContinueKillBlacklist::ClickDialog() {
    if (const Ref<GuideUIController> overlay = Overlay()) {
        overlay->blackBtn->RemoveListener({this, &GuideContinueKillBlacklist::ClickDialog});
        overlay->SetBlackListObj(false);
    }
    // Ends through OnNodeSuccess, because this class overrides NodeSuccees to call ClickDialog,
    // and calling that here would recurse without end.
    OnNodeSuccess();
}

void GuideNodeGVEDifMove::StartNode() {
    if (const Ref<GVEmainUI> lobby = UIController::Instance().ViewOf<GVEmainUI>(WinName::GVEmainUI))
        lobby->RefreshDifPos(true);
    NodeSuccees();
}

// Waiting for the game

void GuideNodeWaitLevelSelectAniClose::StartNode() {
    // A negative PassGovenMode means there is nothing to wait for, so the step ends without
    // starting a routine.
    if (Player::player->data->PassGovenMode < 0) return NodeSuccees();
    if (const Ref<GamePlay> host = GamePlay::Instance()) host->StartRoutine(WaitAniClose());
}

Routine GuideNodeWaitLevelSelectAniClose::WaitAniClose() {
    isPlay = true;
    co_await Until([] { return Player::player->data->PassGovenMode < 0; });
    isPlay = false;
    NodeSuccees();
}

void GuideNodeWaitPlotPopEnd::ReadEntry(const Json& entry) {
    if (const Json* json = entry.Find("config")) MapConfig(config, *json);
}

void GuideNodeWaitPlotPopEnd::InitNode() {
    // StartNode is empty for this step, so this event is what completes it.
    Events::Event_Guide_PlotPopEnd.Register({this, &GuideNodeWaitPlotPopEnd::OnGuide_PlotPopEnd});
}

void GuideNodeWaitPlotPopEnd::OnGuide_PlotPopEnd(int plotId) {
    // With config.plotId 7, the end of scene 5 is ignored and that of scene 7 completes the step.
    if (plotId != config.plotId) return;
    OnNodeSuccess();
}

}  // namespace game
