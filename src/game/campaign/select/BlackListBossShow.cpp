#include "game/campaign/select/BlackListBossShow.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"

namespace game {

REGISTER_CLASS(BlackListBossShow);

namespace {

constexpr float kSettleSeconds = 0.3f;
constexpr float kBoothSpacing = 30;
constexpr int kPortraitPixels = 384;

/// The boss of the last node, or else of the first.
Ref<AIItem> BossOf(const Ref<LevelInfo>& level) {
    if (!level || level->nodeInfos.IsEmpty()) return nullptr;
    for (const Ref<layout::NodeInfo>& node : {level->nodeInfos.Last(), level->nodeInfos.First()}) {
        if (!node->aiInfo) continue;
        if (const Ref<AIItem> boss = node->aiInfo->aiItems.Find([](const auto& item) { return item->isBoss; }))
            return boss;
    }
    return nullptr;
}

}  // namespace

void BlackListBossShow::ShowBoss(const Chapter& chapter) {
    ClearBoss();
    const List<Ref<Mission>> wanted = chapter.GetMode(ModeType::BlackList)->missionList;
    for (int slot = 0; slot < std::min(wanted.Count(), kGovernorSlot); ++slot) CreateBoss(wanted[slot], slot);
    CreateBoss(chapter.GetMode(ModeType::BossGovern)->missionList.First(), kGovernorSlot);
    Tween::Interval(this, kSettleSeconds).SetUnscaled().OnComplete({this, [] {
                                                                        Events::Event_CompleteBlackBossShow.Dispatch();
                                                                    }});
}

void BlackListBossShow::CreateBoss(const Ref<Mission>& mission, int slot) {
    const Ref<AIItem> boss = BossOf(mission->LevelData());
    if (!boss) return;
    const Ref<Entity> prefab = Assets::Find<Entity>(Format("AI/{0}", ToString(boss->model)));
    if (!prefab) return Log::Error("the boss of mission {} has no model", mission->missionID);

    const Ref<Entity> place = Instantiate(booth);
    place->Translate({kBoothSpacing * static_cast<float>(slot), 0, 0});
    place->GetInChildren<Camera>(Hidden::Include)->targetTexture = New<RenderTexture>(kPortraitPixels, kPortraitPixels);
    const Ref<Entity> model = Instantiate(prefab, place->Find("Stand"));
    if (const auto agent = model->Get<NavMeshAgent>()) agent->SetEnabled(false);
    place->SetActive(true);
    if (const auto animator = model->GetInChildren<Animator>()) {
        animator->SetController(Assets::Find<AnimatorController>("AC/AI/AC_BossShow"));
        animator->Play("Base.Show_Idle", 0, Random::Value());
    }
    booths.Set(slot, place);
}

Ref<RenderTexture> BlackListBossShow::PortraitOf(int slot) const {
    const Weak<Entity> place = booths.GetOr(slot);
    return place ? place->GetInChildren<Camera>()->targetTexture : nullptr;
}

void BlackListBossShow::ClearBoss() {
    for (const auto& [slot, place] : booths) {
        if (place) place->Destroy();
    }
    booths = {};
}

}  // namespace game
