/*
 * Loads the tutorial files and answers what other features ask about them. Init picks up the
 * overlay and passes the files' texts to Load, which parses them and then sets the tutorials up.
 * Running tutorials are known by their ids in RuningGuideID, which decides about the back key,
 * while finished ones are rows of the player's guide table with station 1.
 */
#include "game/guide/GuideSystem.h"

#include "engine/io/Settings.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideUIController.h"
#include "game/gve/GameData.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {

void GuideSystem::Init(const Ref<AsyncLoadProcess>& process) {
    // For scripted play as a player who has been through them: each tutorial then ends unseen.
    if (!Settings::GetBool("guide.tutorials")) GuideSystem::guideTrigger = false;
    RuningGuideID.Clear();
    if (const Ref<UICommpont> root = UIController::commpont()) {
        uiController = root->guideUIController;
        if (const Ref<GuideUIController> overlay = uiController.Lock()) overlay->entity->SetActive(true);
    }
    List<std::string> texts;
    for (const Ref<TextAsset>& file : Assets::LoadAll<TextAsset>(kFolder)) texts.Add(file->text);
    Load(texts);
    process->SetComplete();
}

void GuideSystem::Load(const List<std::string>& texts) {
    const int first = gameGuides.Count();
    for (const std::string& text : texts) {
        try {
            // Caught for each file, so a malformed one costs only its own tutorial.
            gameGuides.Add(GameGuide::FromText(text));
        } catch (const Error& error) {
            Log::Error("a tutorial file was left out: {}", error.what());
        }
    }
    Log::Info("教学系统:找到教学{}条", gameGuides.Count());
    // Set up only after all the files are in the list, and from `first` on, so a later Load does
    // not repeat Init on earlier tutorials: with 3 loaded before and 2 added, it runs for indexes
    // 3 and 4.
    for (int i = first; i < gameGuides.Count(); ++i) gameGuides[i]->Init();
}

bool GuideSystem::OnGameGuid() const {
    return std::ranges::any_of(gameGuides, [](const Ref<GameGuide>& guide) { return guide->IsOnTutorial(); });
}

bool GuideSystem::OnGuideComplete(int id) const {
    const Ref<PlayerGuideData> row =
        Table<PlayerGuideData>().Where([id](const PlayerGuideData& each) { return each.guideID == id; });
    // No row means not finished, the same as a row with another station.
    return row && row->station == 1;
}

void GuideSystem::EndGameGuide() {
    // Walks a copy, so the loop holds even if ending a tutorial changes the list.
    for (const Ref<GameGuide>& guide : gameGuides.Snapshot()) guide->GuideSuccess();
}

bool GuideSystem::OnStrongGuidance() const {
    for (const int id : RuningGuideID) {
        // One tutorial that is not exempt is enough: 10011 alone gives false, 10011 together with
        // 1013 gives true.
        if (notStrongGuidance.Contains(id)) continue;
        Log::Info("RuningGuideID{}", id);
        return true;
    }
    return false;
}

// Copies the answer of this moment; it has to be called again after RuningGuideID changes.
void GuideSystem::CheckPhysicalReturn() const { UIController::Instance().physicalReturn = OnStrongGuidance(); }

Ref<GameGuide> GuideSystem::Find(int id) const {
    return gameGuides.Find([id](const Ref<GameGuide>& guide) { return guide->id == id; });
}

void GuideSystem::StoreFinished(int id) {
    Table<PlayerGuideData>().Upsert([id](const PlayerGuideData& row) { return row.guideID == id; },
                                    [id](PlayerGuideData& row) {
                                        // The id is written too, because a row made by the upsert
                                        // does not have it yet.
                                        row.guideID = id;
                                        row.station = 1;
                                    });
}

// These hand out the guide system's own values by reference, so a write through GameData takes
// effect here.
bool& GameData::guideTrigger() { return GuideSystem::guideTrigger; }
bool& GameData::guideTrue() { return GuideSystem::guideTrue; }
int& GameData::OnlyKey() { return GuideSystem::OnlyKey; }

}  // namespace game
