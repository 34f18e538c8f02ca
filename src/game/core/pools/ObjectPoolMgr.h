#pragma once

#include "game/core/GameSystemManager.h"

/// Pools by component class and key, whose objects can come back by themselves. Whoever wants them registers
/// `ObjectPoolMgr` with `GM` first, and for life times `systems::TimerMgr` too.
namespace game::systems {

class ObjectPool;
class Timer;

/// The root component of a prefab "PoolObjects/<class>/<key>".
class IPoolObject : public Component {
public:
    std::string Key;
    /// Real seconds until it returns by itself; 0 or less for never.
    float LifeTime = 0;

    virtual void OnCreat(const std::string& key);
    virtual void OnGet(const Ref<Entity>& parentTransform, float lifeTime);
    virtual void OnReturn();
    virtual void Dispose() { entity->Destroy(); }

private:
    friend class ObjectPool;

    Weak<Timer> returnTimer;
};

class AIView final : public IPoolObject {};

/// The idle objects of one class, by key.
class ObjectPool final : public Object {
public:
    /// The name of the class.
    const std::string PoolName;
    /// How many objects `Preload` makes for each key, and how many idle ones a key keeps.
    const int ItemMaxCount;

    ObjectPool(std::string className, int maxItemCount) : PoolName(std::move(className)), ItemMaxCount(maxItemCount) {}

    /// Keys without a prefab are skipped.
    Routine Preload(List<std::string> keys);
    /// Empty when the key has no prefab.
    Ref<IPoolObject> GetRes(const std::string& key, const Ref<Entity>& parenTransform, float lifeTime);
    /// An object that there is no room for is left hidden under "WaitDestroyRoot".
    void RetrunRes(const Ref<IPoolObject>& obj);
    /// Destroys the idle objects.
    void Dispose();

private:
    std::string PathOf(const std::string& key) const { return Format("PoolObjects/{0}/{1}", PoolName, key); }
    void AddRes(const std::string& key, const Ref<IPoolObject>& prefab, const Ref<Entity>& parent);
    void ReturnAfterLifeTime(const Ref<IPoolObject>& obj);

    OrderedMap<std::string, List<Weak<IPoolObject>>> poolDic;
};

class ObjectPoolMgr final : public GameSystemManager {
public:
    void Init(const Ref<AsyncProcess>& process) override;
    void Dispose() override;

    /// Does nothing when the class has a pool.
    template <class T>
    void CreatPool(int maxItemCount) {
        if (!GetPool<T>()) objectPools.Set(NameOf<T>(), New<ObjectPool>(NameOf<T>(), maxItemCount));
    }
    /// Leaves the pool's objects alone.
    template <class T>
    void DeletePool() {
        objectPools.Remove(NameOf<T>());
    }
    /// Empty when there is none.
    template <class T>
    Ref<ObjectPool> GetPool() const {
        return objectPools.GetOr(NameOf<T>());
    }

    template <class T>
    Routine Preload(List<std::string> keys) {
        return GetPool<T>()->Preload(std::move(keys));
    }
    template <class T>
    Ref<T> GetRes(const std::string& resKey, const Ref<Entity>& parenTransform, float lifeTime) {
        return GetPool<T>()->GetRes(resKey, parenTransform, lifeTime).template As<T>();
    }
    template <class T>
    void ReturnRes(const Ref<T>& obj) {
        GetPool<T>()->RetrunRes(obj);
    }

private:
    template <class T>
    static std::string NameOf() {
        return Split(TypeName(typeid(T)), "::").Last();
    }

    OrderedMap<std::string, Ref<ObjectPool>> objectPools;
};

}  // namespace game::systems
