/*
 * Lends out clones of prefabs by string key and takes them back hidden. A pool's lists hold only
 * idle clones: `GetRes` removes one, creating it first if the list is empty, and `RetrunRes` puts
 * it back. That return is made by a caller or by the timer that a positive lifetime starts.
 * `ObjectPoolMgr` creates its pool in `Init` and disposes of what it holds in `Dispose`.
 */
#include "game/core/pools/ObjectPoolMgr.h"

#include "engine/scene/Assets.h"
#include "game/app/GM.h"
#include "game/core/time/SystemTimer.h"
#include "game/core/util/Entities.h"

namespace game::systems {
namespace {

constexpr int kAIViewsPerKey = 10;

Ref<Entity> PoolObjectRoot() { return Scene::Find("PoolObjectRoot"); }
Ref<Entity> WaitDestroyRoot() { return Scene::Find("WaitDestroyRoot"); }

}  // namespace

REGISTER_CLASS(AIView);

void IPoolObject::OnCreat(const std::string& key) {
    entity->SetActive(false);
    Key = key;
}

void IPoolObject::OnGet(const Ref<Entity>& parentTransform, float lifeTime) {
    LifeTime = lifeTime;
    entity->SetActive(true);
    GameUtil::SetParentZero(entity, parentTransform);
}

void IPoolObject::OnReturn() { entity->SetActive(false); }

Routine ObjectPool::Preload(List<std::string> keys) {
    for (const std::string& key : keys) {
        const Ref<AssetRequest> request = Assets::FindAsync<IPoolObject>(PathOf(key));
        co_await request;
        const Ref<IPoolObject> prefab = request->Result<IPoolObject>();
        // Without a prefab the loop adds nothing, and the next key is still tried.
        for (int i = 0; prefab && i < ItemMaxCount; ++i) AddRes(key, prefab, PoolObjectRoot());
    }
}

Ref<IPoolObject> ObjectPool::GetRes(const std::string& key, const Ref<Entity>& parenTransform, float lifeTime) {
    // The references are weak, so clones destroyed in the meantime are dropped before one is
    // taken.
    poolDic.GetOrAdd(key).RemoveIf([](const Weak<IPoolObject>& obj) { return !obj; });
    if (poolDic[key].IsEmpty()) {
        const Ref<IPoolObject> prefab = Assets::Find<IPoolObject>(PathOf(key));
        if (!prefab) return nullptr;
        AddRes(key, prefab, parenTransform);
    }
    // `AddRes` lists a new clone as well, so both cases end here.
    const Ref<IPoolObject> obj = poolDic[key].TakeAt(0);
    obj->OnGet(parenTransform, lifeTime);
    // With zero or less there is no timer, and the clone stays out until someone returns it.
    if (lifeTime > 0) ReturnAfterLifeTime(obj);
    return obj;
}

void ObjectPool::RetrunRes(const Ref<IPoolObject>& obj) {
    // Or it would be taken from its next user.
    if (obj->returnTimer) obj->returnTimer->Dispose();
    List<Weak<IPoolObject>>* idle = poolDic.Find(obj->Key);
    // A clone listed twice would be handed to two users at once.
    if (!idle || idle->Contains(obj)) return;

    // Once `ItemMaxCount` are idle, a further clone is not listed, so `GetRes` cannot hand it out
    // again.
    const bool hasRoom = idle->Count() < ItemMaxCount;
    if (hasRoom) idle->Add(obj);
    obj->OnReturn();
    GameUtil::SetParentZero(obj->entity, hasRoom ? PoolObjectRoot() : WaitDestroyRoot());
}

void ObjectPool::Dispose() {
    // The lists are emptied before the loop, so a return made during it finds none to add to.
    for (const auto& [key, idle] : std::exchange(poolDic, {})) {
        for (const Weak<IPoolObject>& obj : idle) {
            if (obj) obj->Dispose();
        }
    }
}

void ObjectPool::AddRes(const std::string& key, const Ref<IPoolObject>& prefab, const Ref<Entity>& parent) {
    const Ref<IPoolObject> obj = Instantiate(prefab, parent);
    obj->OnCreat(key);
    poolDic.GetOrAdd(key).Add(obj);
}

void ObjectPool::ReturnAfterLifeTime(const Ref<IPoolObject>& obj) {
    const Ref<Timer> timer = GM::GetMgr<TimerMgr>()->CreateTimer(obj->LifeTime, 1, true);
    timer->OnComplete = {obj, [pool = Ref(this), obj] { pool->RetrunRes(obj); }};
    timer->Start();
    // Kept so that an early return can cancel it.
    obj->returnTimer = timer;
}

void ObjectPoolMgr::Init(const Ref<AsyncProcess>& process) {
    CreatPool<AIView>(kAIViewsPerKey);
    process->SetCompelete();
}

void ObjectPoolMgr::Dispose() {
    for (const auto& [name, pool] : std::exchange(objectPools, {})) pool->Dispose();
}

}  // namespace game::systems
