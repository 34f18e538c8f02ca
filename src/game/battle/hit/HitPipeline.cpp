/*
 * Passes one blow through an ordered run of stages; at each stage the victim's own handlers see
 * the `Hit` first and the shared ones after, and any of them may change or stop it. `Resolve` and
 * `Priced` share the stages up to `Guard`, and only `Resolve` goes on to run the queued callbacks
 * and the stages that carry the hit out. Handler lists are copied on write, so a running stage
 * keeps the list it began with while `Join` and `Leave` change another.
 */
#include "game/battle/hit/HitPipeline.h"

#include "game/battle/hit/HitRecords.h"
#include "game/core/BattleStatic.h"
#include "game/player/IRole.h"

namespace game {
Hit Hit::Fixed(const Ref<IRole>& victim, float damage, const Ref<IHitObject>& part,
               const Ref<IAttackObject>& attackObject) {
    return {.victim = victim,
            .part = part,
            .attackObject = attackObject,
            .material = MaterialOf(part),
            .damage = damage,
            .baseDamage = damage,
            .settled = true};
}

Hit Hit::Dealt(const Ref<IRole>& victim, const Ref<IRole>& attacker, HitMaterial material, const Ref<IArrow>& arrow) {
    Hit hit{.victim = victim, .attacker = attacker, .attackObject = arrow, .material = material};
    // A `PercentDamageArrow` does not match: its figure is a share of health, so that hit leaves
    // here unsettled with a damage of 0.
    if (arrow.Is<DamageArrow>() || arrow.Is<PoisonArrow>()) {
        hit.damage = hit.baseDamage = arrow.As<HitRecord>()->damage;
        hit.settled = true;
    }
    return hit;
}

HitMaterial Hit::MaterialOf(const Ref<IHitObject>& part) { return part ? part->hitMaterial : HitMaterial::Body; }

Ref<IArrow> Hit::Arrow() const { return attackObject.As<IArrow>(); }

bool Hit::Land() {
    // The chance is taken out of the hit as it is read, so a second call returns false and draws
    // no random number.
    const std::optional<CriticalChance> chance = std::exchange(critical, std::nullopt);
    if (!chance || !(Random::Value() < chance->chance)) return false;
    isCritical = true;
    damage = chance->damage;
    return true;
}

HitPipeline::Handlers& HitPipeline::Editable(HitStage stage) {
    std::shared_ptr<const Handlers>& handlers = stages[static_cast<int>(stage)];
    if (!handlers || handlers.use_count() > 1) {
        handlers = handlers ? std::make_shared<Handlers>(*handlers) : std::make_shared<Handlers>();
    }
    // Every list is made above as a changeable one, and nothing else holds it now.
    return const_cast<Handlers&>(*handlers);
}

void HitPipeline::Join(HitStage stage, const Handler& handler) {
    Handlers& handlers = Editable(stage);
    // Handlers whose owner has gone are swept out here, which keeps the list from growing with
    // dead entries.
    std::erase_if(handlers, [](const Handler& each) { return !each; });
    handlers.push_back(handler);
}

void HitPipeline::Leave(HitStage stage, const Handler& handler) {
    const std::shared_ptr<const Handlers>& handlers = stages[static_cast<int>(stage)];
    if (!handlers) return;
    const auto found = std::find(handlers->begin(), handlers->end(), handler);
    if (found == handlers->end()) return;
    // `Editable` may put a copy in the slot, which leaves `found` pointing into the old list; the
    // index holds for both.
    const auto index = found - handlers->begin();
    Handlers& editable = Editable(stage);
    editable.erase(editable.begin() + index);
}

bool HitPipeline::IsEmpty(HitStage stage) const {
    const std::shared_ptr<const Handlers>& handlers = stages[static_cast<int>(stage)];
    return !handlers || std::none_of(handlers->begin(), handlers->end(),
                                     [](const Handler& each) { return static_cast<bool>(each); });
}

HitPipeline& HitPipeline::Shared() {
    static BattleStatic<HitPipeline> shared;
    return shared;
}

void HitPipeline::RunStage(HitStage stage, Hit& hit) const {
    // A handler may join or leave while the stage runs; this hit meets those that were there when it began, in the
    // list that it holds.
    const std::shared_ptr<const Handlers> handlers = stages[static_cast<int>(stage)];
    if (!handlers) return;
    for (const Handler& handler : *handlers) {
        // Asked before every handler, so a stop also skips the rest of the same stage, the shared
        // handlers included.
        if (hit.stopped) return;
        handler(hit);
    }
}

void HitPipeline::RunStages(Hit& hit, HitStage from, HitStage to, float hpBefore) {
    for (int index = static_cast<int>(from); index <= static_cast<int>(to) && !hit.stopped; ++index) {
        const auto stage = static_cast<HitStage>(index);
        hit.victim->hitPipeline.RunStage(stage, hit);
        Shared().RunStage(stage, hit);
        if (stage == HitStage::Part) hit.baseDamage = hit.damage;
        // Applied after both sets of `Attack` handlers: 10 raised to 15 with a factor of 2 gives
        // 30.
        if (stage == HitStage::Attack && !hit.settled) hit.damage *= static_cast<float>(hit.factor);
        // Health that was already spent does not count: 30 falling to 0 is lethal, 0 staying at 0
        // is not.
        if (stage == HitStage::Health) hit.isLethal = hpBefore > 0 && hit.victim->hp <= 0;
    }
}

void HitPipeline::Resolve(Hit& hit) {
    if (!hit.victim) throw Error("A hit needs a victim");
    // Read before any handler runs, since `isLethal` compares it with what is left after the
    // `Health` stage.
    const float hpBefore = hit.victim->hp;
    hit.priced = false;
    if (hit.material == HitMaterial::Head) hit.isHeadShot = true;
    RunStages(hit, HitStage::Part, HitStage::Guard, hpBefore);
    // The list is emptied before its callbacks run, so one that calls `Then` does not disturb the
    // loop. An effect added from here on is not run.
    for (const Callback<>& effect : std::exchange(hit.effects, {})) effect();
    RunStages(hit, HitStage::Impact, HitStage::Death, hpBefore);
    for (const Callback<>& after : std::exchange(hit.afterwards, {})) after();
}

Hit HitPipeline::Priced(Hit hit) {
    if (!hit.victim) throw Error("A hit needs a victim");
    hit.priced = true;
    if (hit.material == HitMaterial::Head) hit.isHeadShot = true;
    RunStages(hit, HitStage::Part, HitStage::Guard, hit.victim->hp);
    hit.effects.Clear();
    hit.afterwards.Clear();
    return hit;
}

float HitPipeline::Price(Hit hit) {
    const Hit priced = Priced(std::move(hit));
    return priced.stopped ? 0 : priced.damage;
}

}  // namespace game
