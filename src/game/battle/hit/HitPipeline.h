#pragma once

#include "engine/physics/Physics.h"
#include "game/data/enums/CombatEnums.h"

namespace game {

class IArrow;
class IAttackObject;
class IHitObject;
class IRole;

/// The steps of a hit, in the order they run. The first four price it, the rest carry it out.
ENUM(HitStage,
     Part,     // the base damage of the part struck and its material
     Attack,   // the attacker's bonuses: what the arrow carries, the skills behind it
     Defence,  // the victim's defences: its buffs, seals, talents, passives and magicka
     Guard,    // shields, blocks and invulnerability, which may turn the hit away
     Impact,   // the hit shows on the victim; a hit on the dead goes no further
     Battle,   // the running battle's damage and death rules
     Health,   // the change of hit points and the hurt reaction
     Events,   // the hurt events
     Death);   // death, once, when the hit points are spent

inline constexpr int kHitStageCount = static_cast<int>(HitStage::Death) + 1;

/// One blow on a combatant, as it passes the stages: each reads what the earlier ones decided and adds its own.
struct Hit {
    Ref<IRole> victim;
    /// Who dealt it; empty for a trap, a blast or a scripted blow.
    Ref<IRole> attacker;
    /// The part of the victim's body that was struck; empty when the hit names none.
    Ref<IHitObject> part;
    /// What struck: an arrow, a skill's record, a prop. May be empty.
    Ref<IAttackObject> attackObject;
    /// The part's material, or what a hit without a part counts as.
    HitMaterial material = HitMaterial::Body;
    Vec3 velocity{0};
    RaycastHit hitInfo{};

    /// The running figure. A hit that arrives with a fixed damage comes `settled`, and pricing leaves it alone.
    float damage = 0;
    /// What the part alone was worth, before any bonus.
    float baseDamage = 0;
    /// Multiplies the damage once the attacker's bonuses have been added.
    int factor = 1;
    bool settled = false;

    /// A critical strike that pricing found possible: its chance, and what the blow costs when it comes. Pricing never
    /// rolls it; the victim's `Health` stage does as it deals the blow (`Land`).
    struct CriticalChance {
        float chance = 0;
        float damage = 0;
    };
    std::optional<CriticalChance> critical;

    bool isHeadShot = false;
    /// It struck critically: a skill of the attacker's says so, or the chance that pricing left came up.
    bool isCritical = false;
    bool isBlocked = false;
    /// Set after the health change when it left the victim with none.
    bool isLethal = false;
    /// Set by a stage that turns the hit away; no later stage runs.
    bool stopped = false;
    /// Set while the hit is only priced: it has not landed, and may never land. Whatever a pricing stage means the hit
    /// to do goes into `Then`, not into the world.
    bool priced = false;
    /// What the pricing stages decided that the hit does besides its damage: a sound, an event, a dodge, a change of
    /// tree. `Resolve` runs it, in the order it was added, once the pricing stages are done, whether or not they turned
    /// the hit away; `Price` drops it.
    List<Callback<>> effects;
    /// What the victim does once the hit is over, dealt or turned away: `Resolve` runs it last; `Price` drops it.
    List<Callback<>> afterwards;

    /// A blow of fixed damage.
    static Hit Fixed(const Ref<IRole>& victim, float damage, const Ref<IHitObject>& part = {},
                     const Ref<IAttackObject>& attackObject = {});
    /// A blow that `attacker` deals on `material` with `arrow`, a real arrow or a record (`HitRecords.h`). A record of
    /// damage or of poison comes settled at its damage; anything else is priced by the victim's stages.
    static Hit Dealt(const Ref<IRole>& victim, const Ref<IRole>& attacker, HitMaterial material,
                     const Ref<IArrow>& arrow);
    /// `Body` when there is no part.
    static HitMaterial MaterialOf(const Ref<IHitObject>& part);
    /// The shot that struck, as an arrow; empty for anything else.
    Ref<IArrow> Arrow() const;
    /// As the blow lands: the chance of a critical strike that pricing left is rolled (one draw of `Random`, which
    /// pricing never makes) and, when it comes, its figure becomes the damage and the hit is marked critical. Asked
    /// once, by the victim's `Health` stage; it tells whether the chance came, and is false without one.
    bool Land();
    void Stop() { stopped = true; }
    /// Adds to what the hit does once it is dealt; nothing when it is only priced.
    void Then(const Callback<>& effect) { effects.Add(effect); }
    /// Adds to what runs once the hit is over, whether or not a stage stopped it; nothing when it is only priced.
    void Finally(const Callback<>& after) { afterwards.Add(after); }
};

/// The handlers of one combatant's hits, stage by stage. A handler observes its owner and drops out once the owner
/// has gone, so a buff that ends or a role function that is replaced leaves no trace. Within a stage handlers run in
/// the order they joined.
class HitPipeline {
public:
    using Handler = Callback<Hit&>;

    void Join(HitStage stage, const Handler& handler);
    void Leave(HitStage stage, const Handler& handler);
    bool IsEmpty(HitStage stage) const;

    /// Handlers that see every hit in the battle, after the victim's own in each stage: the battle's rules and the
    /// skills that reach every target. The battle's end empties it.
    static HitPipeline& Shared();

    /// Carries out a hit on its victim, stage by stage: it is priced, its effects run, and then it is dealt.
    static void Resolve(Hit& hit);
    static void Resolve(Hit&& hit) { Resolve(hit); }
    /// The hit as the pricing stages leave it, without dealing it: its damage, its marks and whether a guard turned it
    /// away. A shot is priced when it is fired and again when it lands, so a pricing handler changes nothing but the
    /// hit, and puts what it does into `Hit::Then`.
    static Hit Priced(Hit hit);
    /// What the hit would cost: the damage that `Resolve` would deal, and 0 for a hit that a guard turns away.
    static float Price(Hit hit);

private:
    using Handlers = std::vector<Handler>;

    void RunStage(HitStage stage, Hit& hit) const;
    static void RunStages(Hit& hit, HitStage from, HitStage to, float hpBefore);
    /// A stage's list to change. A hit that is running the stage holds the list it began with, so the list is copied
    /// first while anything else holds it.
    Handlers& Editable(HitStage stage);

    /// Empty until a handler joins.
    std::array<std::shared_ptr<const Handlers>, kHitStageCount> stages;
};

}  // namespace game
