#pragma once

#include "engine/base/ObjectSet.h"
#include "game/battle/aspects/PVEBattleCtrl.h"
#include "game/core/pools/EffectName.h"

namespace game {

class EffectAbstract;
class EffectPlay;
class IAttackObject;
struct LevelInfo;

/// Plays the pooled effects of a battle, and takes them all back when an attempt ends. Every kind has one; in a
/// mission each attempt also brings the rain, or keeps it away, as its first node says.
class BattleEffectCtrl : public PVEBattleCtrl {
public:
    /// These give nothing for an effect that does not exist.
    Ref<EffectPlay> Play(EffectName name, Vec3 pos, Vec3 dir);
    Ref<EffectPlay> Play(EffectName name, const Ref<Entity>& parent);
    void Recover(const Ref<EffectAbstract>& effect);
    void PreLoadEffect(EffectName name);
    /// It is hidden when the attempt ends.
    void AddDisposeObj(const Ref<IAttackObject>& go) { waitDestroyobjs.Add(go); }
    void ClearDisposObj() { waitDestroyobjs.Clear(); }

    /// The mission's level in a campaign battle; empty in the other kinds.
    void OnRestart(const Level& levelInfo) override;
    void OnTaskResult(bool result, const Ref<BattleTaskInfo>& battleTaskInfo, const Tasks& successedTasks) override;
    void OnExit(OutGameStation station) override;

private:
    void ClearEffects();

    /// Played here and not yet recovered here.
    ObjectSet<EffectAbstract> battleEffect;
    List<Weak<IAttackObject>> waitDestroyobjs;
};

}  // namespace game
