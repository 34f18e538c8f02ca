/*
 * Looks up behaviour trees by enum name and keeps each one it finds, so that preloading and later
 * requests share one cache.
 */
#include "game/ai/actor/BehaviorMgr.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/Assets.h"
#include "game/data/enums/AIEnums.h"

namespace game {

void BehaviorMgr::Init(const Ref<AsyncLoadProcess>& process) {
    for (const BehaviorName name : EnumValues<BehaviorName>()) {
        if (name != BehaviorName::None && !Fetch(name)) Log::Info("找不到指定的行为树：{}", ToString(name));
    }
    process->SetComplete();
}

Ref<BehaviorTreeAsset> BehaviorMgr::GetExternalBehaviorByBehaviorName(BehaviorName name) {
    const Ref<BehaviorTreeAsset> tree = Fetch(name);
    if (!tree) Log::Warning("没有找到该行为树：请检查:{}", ToString(name));
    return tree;
}

Ref<BehaviorTreeAsset> BehaviorMgr::Fetch(BehaviorName name) {
    Ref<BehaviorTreeAsset>& tree = trees[name];
    // A failed lookup leaves the slot empty, so the next request for that name searches the assets
    // again.
    if (!tree) tree = Assets::Find<BehaviorTreeAsset>("Behaviors/" + ToString(name));
    return tree;
}

}  // namespace game
