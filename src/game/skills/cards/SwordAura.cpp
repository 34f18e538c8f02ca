/*
 * Runs a charged sword attack. OnEnter swaps the held weapon for the sword and goes on standby,
 * StartCharge lets OnRunning raise the charge, and Release turns the charge level into a flying
 * blade wave and, from level 2, a short cut around the sword. Charge changes pass through
 * NotifyChargeChanged, which tells the listeners, the effect controller and the animation. The
 * wave and the cut each keep a list of enemies already hit, so one pass hurts an enemy once. The
 * controller plays a burst and a loop for each charge level, and a sweep on release.
 */
#include "game/skills/cards/SwordAura.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/Layer.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/SkillTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/SoundPlayer.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/HandCrossbow.h"
#include "game/player/weapons/HiddenWeapon.h"
#include "game/player/weapons/Weapon.h"
#include "game/player/weapons/WeaponPartObj.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/CardSkill.h"

namespace game {
namespace {

constexpr std::string_view kWaveTemplate = "RoleSkill/SwordAuraItem";
constexpr int kArgCount = 10;
// A cancelled charge drains over this time however much there was, since CancelCharge works out
// the rate from the amount.
constexpr float kDrainSeconds = 0.3f;
constexpr float kMeleeSeconds = 0.3f;
/// The wave starts a step behind the player, at eye height, so that it sweeps out through the view.
constexpr float kWaveHeight = 1.6f;

Ref<Entity> EnvironmentCamera() {
    const Ref<Role> role = CardSkill::Player();
    return role && role->camera && role->camera->environCamera ? role->camera->environCamera->entity : nullptr;
}

// Falls back to the world's Z axis when the player or the camera is absent, so callers always get
// a usable direction.
Vec3 CameraForward() {
    const Ref<Entity> camera = EnvironmentCamera();
    return camera ? camera->Forward() : Vec3(0, 0, 1);
}

Ref<PlayerAnimationCtrl> WeaponAnimation() {
    const Ref<Weapon> weapon = CardSkill::PlayerWeapon();
    return weapon ? weapon->animatorCtrl : nullptr;
}

void SetActive(const Weak<Entity>& entity, bool active) {
    if (entity) entity->SetActive(active);
}

/// Stops a particle system with its children and clears it, then plays it again.
void Restart(const Ref<ParticleSystem>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->Clear();
    particles->Play();
}

void StopAndClear(const Ref<ParticleSystem>& particles) {
    if (!particles) return;
    particles->Stop();
    particles->Clear();
}

/// The hostile enemy that a collider on the ragdoll layer belongs to, when it is alive and not yet in `hit`.
Ref<AIBase> FreshVictim(const Ref<Collider>& other, int ragDollLayer, const List<Weak<AIBase>>& hit) {
    // The layer is the cheapest test and comes first. The list is compared by character, not by
    // collider, so an enemy touched through several hit parts still counts once.
    if (!other || other->entity->Layer() != ragDollLayer) return nullptr;
    const Ref<AIBase> ai = CardSkill::EnemyOn(other);
    if (!ai || ai->isDead) return nullptr;
    if (hit.Any([&ai](const Weak<AIBase>& each) { return each.Lock() == ai; })) return nullptr;
    return ai;
}

/// The character whose view holds the figure on `root`, whose hit parts are that character's.
Ref<AIBase> CharacterOf(Entity& root) {
    const Ref<AITransform> view = root.GetInParents<AITransform>();
    return view ? view->parent.Lock() : nullptr;
}

/// Whether a character is one that neither cut may ever hurt: a character's side is set as it is made.
bool IsNeverHurt(const AIBase& ai) {
    // A character without AiInfo is not counted here. IsDoneWith uses this answer to drop a
    // character for good, so it may say yes only when the side is known.
    return ai.AiInfo && (ai.AiInfo->aiType == AIType::Friend || ai.AiInfo->aiType == AIType::Neutral);
}

/// Hit parts are all that either cut can hurt. Their layer is asked for itself, since the cuts learn theirs late.
bool IsHitPart(const Collider& collider) { return collider.entity->Layer() == Layer::kRagDoll; }

// Both cuts hand out the address of this one object from Heard, so it has to outlive them; at
// namespace scope it lasts as long as the program.
const ITriggerListener::Hearing kHearsHitParts{.layers = LayerMask::Of({Layer::kRagDoll})};

}  // namespace

// The skill

void SwordAura::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    // Arguments that the table leaves out stay 0, since the loop ends at the first missing index.
    float values[kArgCount] = {};
    for (int index = 0; index < kArgCount && args.HasIndex(index); ++index) values[index] = Util::ToFloat(args[index]);
    baseDamage = values[0];
    // The base copies keep the configured numbers, while OnLevelInit raises the working
    // flyDistance and chargeSpeed.
    flyDistance = baseFlyDistance = values[1];
    flySpeed = baseFlySpeed = values[2];
    chargeSpeed = baseChargeSpeed = values[3];
    chargeNode1 = values[4];
    chargeNode2 = values[5];
    chargeNode3 = values[6];
    enhanceParam1 = values[7];
    enhanceParam2 = values[8];
    enhanceParam3 = values[9];
    hasPreCharge = isCharging = isStandby = false;
    currentCharge = chargeDecaySpeed = 0;
    baseSize = 1;
    CardSkill::Log(*this, fmt::format("damage {} distance {} speed {} charge {} nodes {}/{}/{} enhance {}/{}/{}",
                                      baseDamage, flyDistance, flySpeed, chargeSpeed, chargeNode1, chargeNode2,
                                      chargeNode3, enhanceParam1, enhanceParam2, enhanceParam3));
}

// The steps add to what OnInit has set, so they have to come after it. Levels 5 and 25 both
// lengthen the flight: a distance of 10 with steps of 2 ends at 14.
void SwordAura::OnLevelInit(int level) {
    const float p0 = CardSkill::Param(*this, level);
    switch (level) {
        case 0: return CardSkill::ShortenCD(*this, p0 * GetLevel());
        case 5:
        case 25: return CardSkill::Change(*this, "flyDistance", flyDistance, flyDistance + p0);
        case 10: return CardSkill::Change(*this, "baseDamage", baseDamage, baseDamage + p0);
        case 15: return CardSkill::Change(*this, "chargeSpeed", chargeSpeed, chargeSpeed + p0);
        case 20: return CardSkill::Change(*this, "baseSize", baseSize, baseSize + p0);
        case 30: hasPreCharge = true; return CardSkill::Log(*this, "hasPreCharge");
        default: return;
    }
}

// Tests the highest node first, which relies on the nodes rising in order. A charge equal to a
// node has reached it: with nodes 1, 2 and 3, a charge of 2 is level 2 and 1.9 is still level 1.
int SwordAura::ChargeLevelOf(float charge) const {
    if (charge >= chargeNode3) return 3;
    if (charge >= chargeNode2) return 2;
    if (charge >= chargeNode1) return 1;
    return 0;
}

float SwordAura::GetChargeProgress() const {
    // A last node of 0 would divide by zero, so it counts as no progress.
    return chargeNode3 <= 0 ? 0 : std::clamp(currentCharge / chargeNode3, 0.0f, 1.0f);
}

float SwordAura::GetFinalDamage(int level) const { return level == 3 ? baseDamage + enhanceParam3 : baseDamage; }

// Every level reached adds one enhanceParam1 to the base size. With a baseSize of 1 and an
// enhanceParam1 of 0.5, levels 1, 2 and 3 give 1.5, 2 and 2.5. An uncharged wave is always 1, even
// when level 20 has raised baseSize.
float SwordAura::GetSizeMultiplier(int level) const {
    if (level >= 2) return baseSize + static_cast<float>(level) * enhanceParam1;
    if (level == 1) return baseSize + enhanceParam1;
    return 1;
}

void SwordAura::OnEnter() {
    isCharging = false;
    isStandby = true;
    _hasPlayedCharge2 = false;
    currentCharge = ChargeFloor();
    // Taken before the notice, so that entering with some charge already there is not announced as
    // a change of level.
    lastChargeLevel = GetChargeLevel();
    NotifyChargeChanged();
    showSwordAura(true);
    PlaySwordClip("Player_SwordAura_Idle", "Player_SwordAura_Idle2");
    // Unregistering first keeps the handler from being registered twice when the skill is entered
    // again without a clean exit.
    Events::Event_AddBuff.Unregister({this, &SwordAura::OnEvnentGet});
    Events::Event_AddBuff.Register({this, &SwordAura::OnEvnentGet});
}

// Plays a clip on the held weapon's animation and, if `then` is given, follows it with a second
// one. It does nothing when the player has no weapon or the clip cannot be played.
void SwordAura::PlaySwordClip(const std::string& clip, const std::string& then) {
    const Ref<PlayerAnimationCtrl> animation = WeaponAnimation();
    if (!animation) return;
    const Ref<AnimPlay> play = animation->Play(RoleAnimType::Rougle, clip);
    if (!play) return;
    play->SetForcePlay(true);
    if (then.empty()) return;
    play->OnComplete({this, [this, then] {
                          // The first clip may end after the sword has been released or the skill
                          // broken off, and an idle clip would then play over whatever came next.
                          // The animation is fetched again because the weapon may have changed in
                          // the meantime.
                          if (!isStandby) return;
                          if (const Ref<PlayerAnimationCtrl> next = WeaponAnimation()) {
                              if (const Ref<AnimPlay> idle = next->Play(RoleAnimType::Rougle, then))
                                  idle->SetForcePlay(true);
                          }
                      }});
}

void SwordAura::StartCharge() {
    // Charging needs the standby that OnEnter sets, so a press that arrives after Release does
    // nothing.
    if (!isStandby) return;
    isCharging = true;
    _isFullChargeSoundPlaying = false;
    // Has to come before the new loop takes over _sfxHandle, or the old one could no longer be
    // stopped.
    StopChargeSfx();
    _sfxHandle = SoundPlayer::Instance()->Play(ToString(AudioName::sfx_skill_swordAura_chargingLoop), true);
    if (_effectCtrl) _effectCtrl->OnStartCharge(GetChargeLevel());
    PlaySwordClip("Player_SwordAura_Charge", "Player_SwordAura_Charge_idle");
}

void SwordAura::OnRunning(float dt) {
    if (isCharging) {
        // The cap makes the charge land exactly on the last node, which the full-charge test below
        // relies on. With a last node of 3 and a chargeSpeed of 2, an empty charge is full after
        // 1.5 seconds.
        currentCharge = Min(chargeNode3, currentCharge + chargeSpeed * dt);
        NotifyChargeChanged();
        // Changes from the charging loop to the full-charge loop once: the flag stops later frames
        // from starting the sound again, and StartCharge clears it.
        if (currentCharge >= chargeNode3 && _sfxHandle != SoundPlayer::kNoHandle && !_isFullChargeSoundPlaying) {
            StopChargeSfx();
            _isFullChargeSoundPlaying = true;
            _sfxHandle = SoundPlayer::Instance()->Play(ToString(AudioName::sfx_skill_swordAura_fullChargeLoop), true);
        }
        return;
    }
    if (!isStandby) return;
    const float floor = ChargeFloor();
    // The drain rate is 0 unless a charge was cancelled, so a sword that merely waits on standby
    // keeps its charge.
    if (currentCharge <= floor || chargeDecaySpeed <= 0) return;
    currentCharge -= chargeDecaySpeed * dt;
    // A frame can take off more than is left. The charge is set back to the floor and the rate
    // cleared, which ends the drain.
    if (currentCharge < floor) {
        currentCharge = floor;
        chargeDecaySpeed = 0;
    }
    NotifyChargeChanged();
}

// Has to follow each change of currentCharge. Listeners get the amount every time, but the level
// only when it differs from the last one told. lastChargeLevel is updated after the callbacks, so
// they are given both the new and the old level.
void SwordAura::NotifyChargeChanged() {
    const int level = GetChargeLevel();
    OnChargeChanged(currentCharge, chargeNode3, level);
    if (level == lastChargeLevel) return;
    const int old = lastChargeLevel;
    OnChargeLevelChanged(level, old);
    if (_effectCtrl) _effectCtrl->OnChargeLevelChanged(level, old);
    lastChargeLevel = level;
    // The full-charge clip plays once on reaching level 3. Dropping to a lower level arms it again
    // for the next time.
    if (level != 3) {
        _hasPlayedCharge2 = false;
    } else if (!_hasPlayedCharge2) {
        _hasPlayedCharge2 = true;
        PlaySwordClip("Player_SwordAura_Charge2", "Player_SwordAura_Charge_idle");
    }
}

// Lets go of the charge without a shot. The skill stays on standby while OnRunning drains what is
// left: a charge of 3 above a floor of 0 gets a rate of 3 / 0.3 = 10 per second.
void SwordAura::CancelCharge() {
    isCharging = false;
    chargeDecaySpeed = (currentCharge - ChargeFloor()) / kDrainSeconds;
    StopChargeSfx();
    StopEffects();
    PlaySwordClip("Player_SwordAura_Idle", "Player_SwordAura_Idle2");
}

// Unlike CancelCharge, this sets no drain rate and plays no idle clip. It leaves isStandby as it
// was, so charging can start again.
void SwordAura::CancelChargeByHit() {
    if (!isStandby && !isCharging) return;
    isCharging = false;
    StopChargeSfx();
    StopEffects();
}

void SwordAura::StopChargeSfx() {
    // The guard allows repeated calls, which matters because most ways out of the skill come
    // through here.
    if (_sfxHandle == SoundPlayer::kNoHandle) return;
    SoundPlayer::Instance()->Stop(_sfxHandle);
    _sfxHandle = SoundPlayer::kNoHandle;
}

void SwordAura::StopEffects() {
    if (_effectCtrl) _effectCtrl->StopAll();
}

// Fires the shot and ends the skill. The level is read first, since the charge is emptied further
// down and damage, size and the cut all depend on it. At level 1 there is a larger wave but no
// cut; levels 2 and 3 have both.
void SwordAura::Release() {
    if (!isStandby) return;
    const int level = GetChargeLevel();
    if (_effectCtrl) _effectCtrl->OnRelease(level);
    isCharging = false;
    const float damage = GetFinalDamage(level);
    const float size = level == 0 ? 1 : GetSizeMultiplier(level);
    const bool cuts = level >= 2;
    SpawnSwordAura(damage, size, level);
    if (cuts) DoMeleeHit(enhanceParam2);
    CardSkill::Log(*this, fmt::format("release level {} damage {} size {} melee {}", level, damage, size,
                                      cuts ? enhanceParam2 : 0));
    StopChargeSfx();
    AudioController::Instance().PlayOneShot(AudioName::sfx_skill_swordAura_shoot);
    currentCharge = 0;
    NotifyChargeChanged();
    // Cleared before the attack clip starts, so that an earlier clip that completes now does not
    // bring the idle clip back.
    isStandby = false;
    Exit(true);
    const Ref<PlayerAnimationCtrl> animation = WeaponAnimation();
    const Ref<AnimPlay> attack = animation ? animation->Play(RoleAnimType::Rougle, "Player_SwordAura_attack") : nullptr;
    // The sword stays in view until the attack clip has finished. With no clip to wait for, the
    // weapon comes back at once.
    if (!attack) return TakeOutWeapon();
    attack->SetForcePlay(true);
    attack->OnComplete({this, [this] {
                            if (CardSkill::PlayerWeapon()) TakeOutWeapon();
                        }});
}

// Shows the weapon again before its clip is played, so that the drawing motion is seen on an
// active weapon.
void SwordAura::TakeOutWeapon() {
    showSwordAura(false);
    if (const Ref<PlayerAnimationCtrl> animation = WeaponAnimation()) animation->Play(RoleAnimType::TakeOutWeapon);
}

void SwordAura::SpawnSwordAura(float damage, float size, int level) {
    const Ref<Role> role = CardSkill::Player();
    if (!role) return;
    const Vec3 forward = CameraForward();
    const Ref<Entity> prefab = Assets::Load<Entity>(std::string(kWaveTemplate));
    if (!prefab) return Log::Error("The sword aura has no blade wave at {}", kWaveTemplate);
    const Ref<Entity> made = Instantiate(prefab);
    // A player at the origin who looks along Z gets the wave at (0, 1.6, -1), one unit behind and
    // 1.6 up.
    made->SetPosition(role->entity->Position() - forward + Vec3(0, kWaveHeight, 0));
    const Ref<SwordAuraItem> wave = made->GetOrAdd<SwordAuraItem>();
    _spawnedSwordAuras = wave;
    wave->Init(forward, flySpeed, damage, flyDistance, size, level);
}

// Finds the trigger once and then keeps it. Hidden children are searched as well, because the
// sword is inactive whenever the skill is not showing it. Without a player or a sword the result
// is null, and DoMeleeHit logs that.
Ref<SwordMeleeTrigger> SwordAura::GetOrCreateMeleeTrigger() {
    if (meleeTriggerCache) return meleeTriggerCache.Lock();
    const Ref<Role> role = CardSkill::Player();
    const Ref<Entity> sword = role ? role->swordAura.Lock() : nullptr;
    if (!sword) return nullptr;
    Ref<SwordMeleeTrigger> trigger = sword->GetInChildren<SwordMeleeTrigger>(Hidden::Include);
    if (!trigger) trigger = sword->AddComponent<SwordMeleeTrigger>();
    meleeTriggerCache = trigger;
    return trigger;
}

void SwordAura::DoMeleeHit(float meleeDamage) {
    const Ref<SwordMeleeTrigger> trigger = GetOrCreateMeleeTrigger();
    if (!trigger) return Log::Error("The sword aura has no sword to cut with");
    trigger->Activate(meleeDamage, kMeleeSeconds);
}

void SwordAura::DestroyAllSwordAuras() {
    // The wave destroys itself at the end of its flight, so it may already be gone and is locked
    // before use.
    if (const Ref<SwordAuraItem> wave = _spawnedSwordAuras.Lock()) wave->entity->Destroy();
    _spawnedSwordAuras = nullptr;
}

void SwordAura::UnregisterEvents() { Events::Event_AddBuff.Unregister({this, &SwordAura::OnEvnentGet}); }

// Swaps the held weapon and the sword: whatever belongs to the weapon gets the opposite state of
// the sword, including its loose parts, a crossbow's mirrored twin and the hand points of a hidden
// weapon. Without a player nothing is touched.
void SwordAura::showSwordAura(bool isShow) {
    const Ref<Role> role = CardSkill::Player();
    if (!role) return;
    for (const Weak<Entity>& point : {role->weaponLeftPoint, role->rightArrowPoint, role->leftHookPoint})
        SetActive(point, !isShow);
    if (const Ref<Weapon> weapon = CardSkill::PlayerWeapon()) {
        weapon->entity->SetActive(!isShow);
        for (const Weak<WeaponPartObj>& part : weapon->weaponPart) {
            if (part) part->entity->SetActive(!isShow);
        }
        if (const Ref<HandCrossbow> crossbow = weapon.As<HandCrossbow>(); crossbow && crossbow->mirrorBow) {
            crossbow->mirrorBow->entity->SetActive(!isShow);
        }
        if (weapon.Is<HiddenWeapon>()) {
            for (const Weak<Entity>& point : role->hiddenHandPoint) SetActive(point, !isShow);
            for (const Weak<Entity>& point : role->hiddenParentPoints) SetActive(point, !isShow);
        }
    }
    // The sword needs these two points active whatever state the weapon left them in.
    if (isShow) {
        SetActive(role->mufflerPoint, true);
        SetActive(role->weaponRightPoint, true);
    }
    const Ref<Entity> sword = role->swordAura.Lock();
    if (!sword) return;
    sword->SetActive(isShow);
    // The effects are looked up on the first show and again after a way out has cleared
    // _effectCtrl, so Init runs anew and hides leftovers of the last use.
    if (!isShow || _effectCtrl) return;
    Ref<Skill::KatanaSwordAuraEffectController> effects = sword->Get<Skill::KatanaSwordAuraEffectController>();
    if (!effects) {
        Log::Error("The sword has no charge effects; they are added bare");
        effects = sword->AddComponent<Skill::KatanaSwordAuraEffectController>();
    }
    _effectCtrl = effects;
    effects->Init(this);
}

void SwordAura::OnEvnentGet(const Ref<Buff>& buff) {
    if (!buff) return;
    GameDebug::Log("The sword aura hears buff {}", ToString(buff->buffID));
    // Only the PlayerMove buff ends the skill, and only while it runs. This path clears the
    // running and cool-down flags itself instead of going through Exit, so it also has to do the
    // clean-up. The charge may stay as it is, since OnEnter sets it anew.
    if (buff->buffID != BuffID::PlayerMove || !isActive) return;
    isActive = isCDRunning = false;
    DestroyAllSwordAuras();
    isCharging = isStandby = false;
    NotifyChargeChanged();
    StopChargeSfx();
    StopEffects();
    _effectCtrl = nullptr;
    UnregisterEvents();
    showSwordAura(false);
}

// Leaves the wave flying and the sword in view on purpose of the normal release: Release calls
// Exit first and puts the sword away when the attack clip ends.
void SwordAura::OnExit() {
    isCharging = isStandby = false;
    UnregisterEvents();
}

void SwordAura::OnBreak(const Ref<SkillBehavior>&) {
    DestroyAllSwordAuras();
    isCharging = isStandby = false;
    currentCharge = 0;
    // Set before the notice, so that listeners hear of the empty charge without a change of level,
    // provided the first node lies above 0.
    lastChargeLevel = 0;
    _hasPlayedCharge2 = false;
    NotifyChargeChanged();
    StopChargeSfx();
    StopEffects();
    // Dropped only after StopEffects, which needs it.
    _effectCtrl = nullptr;
    showSwordAura(false);
    if (const Ref<PlayerAnimationCtrl> animation = WeaponAnimation()) animation->Play(RoleAnimType::TakeOutWeapon);
}

void SwordAura::OnRestart() {
    SkillBehavior::OnRestart();
    DestroyAllSwordAuras();
    isCharging = isStandby = false;
    currentCharge = 0;
    lastChargeLevel = 0;
    _hasPlayedCharge2 = _isFullChargeSoundPlaying = false;
    NotifyChargeChanged();
    if (CardSkill::Player()) StopChargeSfx();
    StopEffects();
    _effectCtrl = nullptr;
    UnregisterEvents();
    showSwordAura(false);
}

void SwordAura::OnDispose() {
    DestroyAllSwordAuras();
    isCharging = isStandby = false;
    NotifyChargeChanged();
    if (CardSkill::Player()) StopChargeSfx();
    // Without a player the loop is not stopped above, so the handle is forgotten here in any case.
    _sfxHandle = SoundPlayer::kNoHandle;
    StopEffects();
    _effectCtrl = nullptr;
    meleeTriggerCache = nullptr;
    UnregisterEvents();
    // The weapon is put back only when the battle goes on; while it is being left, the player's
    // parts are not touched.
    if (!SkillManager::IsExitingBattle) showSwordAura(false);
}

// The blade wave

void SwordAuraItem::Describe(Fields& fields) {
    FIELDS(speedIncreasePerCharge);
    OPTIONAL_FIELDS(effect1, effect3, effectWave, effectDisappear);
}

void SwordAuraItem::Init(Vec3 direction, float flySpeed, float hurt, float distance, float size, int chargeLevel) {
    dir = Normalized(direction);
    sizeMultiplier = size;
    maxDistance = distance;
    damage = hurt;
    traveledDistance = 0;
    // Each charge level adds the same amount of speed: 20 with 5 per level flies at 35 at level 3.
    speed = flySpeed + speedIncreasePerCharge * static_cast<float>(chargeLevel);
    // A zero direction has no facing to give, so the entity keeps the one it has.
    if (Dot(dir, dir) > 0) entity->SetForward(dir);
    entity->SetLocalScale(Vec3(sizeMultiplier));
    groundLayer = Layer::kGround;
    buildingLayer = Layer::kBuilding;
    ragDollLayer = Layer::kRagDoll;
    // No body of its own: the enemies' bodies lie on a layer that triggers find without one, and a body would have
    // the wave swept against every wall and roof that it flies through anyway.
    isStopped = false;
    hitAIs.Clear();
    SetActive(effectWave, true);
    SetActive(effect1, chargeLevel > 0);
    SetActive(effect3, chargeLevel == 3);
    SetActive(effectDisappear, false);
    GameDebug::Log("The blade wave flies {} at {} for {} with damage {} and size {}", distance, speed, chargeLevel,
                   damage, size);
}

// Adds up the steps rather than measuring from the start, and may overshoot by less than one step.
// At speed 16 with frames of 0.25 seconds, a distance of 10 is passed on the third frame, at 12.
void SwordAuraItem::Update() {
    if (isStopped) return;
    const float step = speed * Time::Delta();
    entity->SetPosition(entity->Position() + dir * step);
    traveledDistance += step;
    if (traveledDistance < maxDistance) return;
    // Set before the routine starts, so later frames return early and Vanish is started once. It
    // also ends the wave's hits while the last effect still plays.
    isStopped = true;
    StartRoutine(Vanish());
}

// Hides the blade, waits frame by frame until the vanishing particles are spent, then destroys the
// entity. A wave without that effect is destroyed straight away.
Routine SwordAuraItem::Vanish() {
    SetActive(effectWave, false);
    if (const Ref<Entity> vanishing = effectDisappear.Lock()) {
        vanishing->SetActive(true);
        if (const Ref<ParticleSystem> particles = vanishing->Get<ParticleSystem>()) {
            particles->Play();
            while (particles->IsAlive()) co_await NextFrame();
        }
    }
    hitAIs.Clear();
    entity->Destroy();
}

bool SwordAuraItem::HasHit(const Ref<AIBase>& ai) const {
    return hitAIs.Any([&ai](const Weak<AIBase>& each) { return each.Lock() == ai; });
}

void SwordAuraItem::OnTriggerEnter(const Ref<Collider>& other) {
    if (isStopped) return;
    const Ref<AIBase> ai = FreshVictim(other, ragDollLayer, hitAIs);
    if (!ai) return;
    ai->Hurt(damage, nullptr, this, Vec3(1));
    // Remembered after the hit, so the enemy's other hit parts are turned away as the wave passes
    // through them.
    hitAIs.Add(ai);
}

bool SwordAuraItem::HearsOf(const Collider& other) const { return IsHitPart(other); }

const ITriggerListener::Hearing* SwordAuraItem::Heard() const { return &kHearsHitParts; }

bool SwordAuraItem::IsDoneWith(Entity& root) const {
    // A wave is never started again once it has stopped, and never forgets an enemy that it has hit while it flies.
    if (isStopped) return true;
    const Ref<AIBase> ai = CharacterOf(root);
    // A root whose character cannot be found is not done with, so its parts go on being heard.
    return ai && (IsNeverHurt(*ai) || HasHit(ai));
}

// The cut around the sword

void SwordMeleeTrigger::OnCreate() {
    ragDollLayer = Layer::kRagDoll;
    // A collider placed on the sword beforehand is preferred, even a hidden one; otherwise one is
    // made here. Either way it ends up disabled until Activate.
    capsuleCollider = entity->GetInChildren<CapsuleCollider>(Hidden::Include);
    if (!capsuleCollider) {
        const Ref<CapsuleCollider> made = entity->AddComponent<CapsuleCollider>();
        made->SetTrigger(true);
        made->SetCenter(Vec3(-0.001076399f, -0.4662369f, -0.00115746f));
        made->SetDirection(CapsuleCollider::Axis::Y);
        capsuleCollider = made;
    }
    // No body, as with the wave: the cut finds the enemies' bodies all the same, and a body would have its wide reach
    // swept against every floor and wall around the player.
    Deactivate();
}

// Starts a cut, or starts a running one over with its full time. Clearing the list lets every cut
// hurt the same enemies again, and ticking has to be turned on because Update takes itself out
// between cuts.
void SwordMeleeTrigger::Activate(float hurt, float seconds) {
    damage = hurt;
    duration = seconds;
    timer = 0;
    isActive = true;
    hitAIs.Clear();
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
    SetTicking(kUpdate, true);
    GameDebug::Log("The sword cuts around for {} s with damage {}", seconds, hurt);
}

// Leaves ticking on; the next Update sees that no cut is running and turns it off.
void SwordMeleeTrigger::Deactivate() {
    isActive = false;
    timer = 0;
    damage = 0;
    hitAIs.Clear();
    if (capsuleCollider) capsuleCollider->SetEnabled(false);
}

void SwordMeleeTrigger::Update() {
    // Between cuts the trigger waits out of the round, and joins it again at its old place when it cuts.
    if (!isActive) return SetTicking(kUpdate, false);
    timer += Time::Delta();
    // Time is counted in whole frames, so a cut lasts slightly longer than asked: 0.3 seconds with
    // frames of 0.125 ends on the third, at 0.375.
    if (timer >= duration) Deactivate();
}

void SwordMeleeTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    if (!isActive) return;
    const Ref<AIBase> ai = FreshVictim(other, ragDollLayer, hitAIs);
    if (!ai) return;
    ai->Hurt(damage, nullptr, nullptr, Vec3(1));
    hitAIs.Add(ai);
}

// Decides whether a part is worth reporting and remembers the answer, since finding the character
// means a walk up the parents. Being heard is not yet being hurt: OnTriggerEnter still asks
// FreshVictim.
bool SwordMeleeTrigger::HearsOf(const Collider& other) const {
    if (!IsHitPart(other)) return false;
    for (const HeardPart& kept : heard_) {
        if (kept.part.Get() == &other) return kept.isHeard;
    }
    // A friend's or a bystander's part is never hurt; one whose character cannot be told is heard, as before.
    const Ref<AITransform> view = other.entity->GetInParents<AITransform>();
    const Ref<AIBase> ai = view ? view->parent.Lock() : nullptr;
    const bool isHeard =
        !ai || !ai->AiInfo || (ai->AiInfo->aiType != AIType::Friend && ai->AiInfo->aiType != AIType::Neutral);
    // The answers form a ring: once it is full, the oldest gives way. With four places, the index
    // runs 0, 1, 2, 3 and back to 0. The cast only lets the weak reference hold the part; nothing
    // changes it.
    heard_[nextHeard_] = {Weak<Collider>(const_cast<Collider*>(&other)), isHeard};
    nextHeard_ = (nextHeard_ + 1) % kHeardKept;
    return isHeard;
}

const ITriggerListener::Hearing* SwordMeleeTrigger::Heard() const { return &kHearsHitParts; }

bool SwordMeleeTrigger::IsDoneWith(Entity& root) const {
    // Its hits are forgotten as it cuts again, so only those that it may never hurt are done with for good.
    const Ref<AIBase> ai = CharacterOf(root);
    return ai && IsNeverHurt(*ai);
}

// The charge effects

namespace Skill {

void KatanaSwordAuraEffectController::Describe(Fields& fields) {
    FIELDS(forwardOffest, upOffest);
    OPTIONAL_FIELDS(charge01, charge02, charge03, charging01, charging02, charging03, scope);
}

// Level 0 and unknown levels have no effect, so callers have to expect null, here and from
// GetChargingEffect.
Ref<ParticleSystem> KatanaSwordAuraEffectController::GetChargeEffect(int level) const {
    switch (level) {
        case 1: return charge01.Lock();
        case 2: return charge02.Lock();
        case 3: return charge03.Lock();
        default: return nullptr;
    }
}

Ref<ParticleSystem> KatanaSwordAuraEffectController::GetChargingEffect(int level) const {
    switch (level) {
        case 1: return charging01.Lock();
        case 2: return charging02.Lock();
        case 3: return charging03.Lock();
        default: return nullptr;
    }
}

void KatanaSwordAuraEffectController::Init(const Ref<SwordAura>& skill) {
    _skill = skill;
    // `scope` stays hidden for good, since it serves as the template that OnRelease copies.
    for (const Weak<ParticleSystem>& burst : {charge01, charge02, charge03, scope}) {
        if (burst) burst->entity->SetActive(false);
    }
}

void KatanaSwordAuraEffectController::OnStartCharge(int level) {
    if (level > 0) PlayChargeEffect(level);
}

// Plays the burst of a level and then its loop. The burst's entity is activated before it is
// restarted, and the old waiting routine is stopped first, or it could hide the new burst too
// early.
void KatanaSwordAuraEffectController::PlayChargeEffect(int level) {
    const Ref<ParticleSystem> burst = GetChargeEffect(level);
    if (!burst) return;
    burst->entity->SetActive(true);
    Restart(burst);
    StopWaitRoutine();
    _waitForChargeRoutine = StartRoutine(HideWhenSpent(burst));
    PlayChargingEffect(level);
}

// The burst is taken by value, so the routine keeps its own reference across frames; a reference
// parameter could dangle after the first wait.
Routine KatanaSwordAuraEffectController::HideWhenSpent(Ref<ParticleSystem> burst) {
    while (burst && burst->IsAlive()) co_await NextFrame();
    if (burst) burst->entity->SetActive(false);
}

void KatanaSwordAuraEffectController::PlayChargingEffect(int level) {
    StopCurrentCharging();
    const Ref<ParticleSystem> loop = GetChargingEffect(level);
    if (!loop) return;
    loop->entity->SetActive(true);
    Restart(loop);
    // Noted only once a loop really plays, so StopCurrentCharging knows which one to stop; 0 means
    // none.
    _currentChargingLevel = level;
}

void KatanaSwordAuraEffectController::OnChargeLevelChanged(int newLevel, int oldLevel) {
    // A falling level, as in a drain or after a release, plays nothing. A jump from 1 to 3 plays
    // the effects of level 3 alone.
    if (newLevel <= oldLevel) return;
    StopCurrentCharging();
    StopWaitRoutine();
    PlayChargeEffect(newLevel);
}

void KatanaSwordAuraEffectController::StopCurrentCharging() {
    if (_currentChargingLevel >= 1) {
        if (const Ref<ParticleSystem> loop = GetChargingEffect(_currentChargingLevel)) {
            loop->entity->SetActive(false);
            StopAndClear(loop);
        }
    }
    _currentChargingLevel = 0;
}

void KatanaSwordAuraEffectController::StopWaitRoutine() {
    if (_waitForChargeRoutine.IsRunning()) _waitForChargeRoutine.Stop();
    _waitForChargeRoutine = {};
}

void KatanaSwordAuraEffectController::StopScopeRoutine() {
    if (_scopeRoutine.IsRunning()) _scopeRoutine.Stop();
    _scopeRoutine = {};
}

void KatanaSwordAuraEffectController::DestroyScopeInstance() {
    if (const Ref<Entity> sweep = _scopeInstance.Lock()) sweep->Destroy();
    _scopeInstance = nullptr;
}

// Ends the charge effects and, from level 2, leaves a sweep in front of the player, matching the
// levels at which Release cuts.
void KatanaSwordAuraEffectController::OnRelease(int chargeLevel) {
    StopCurrentCharging();
    StopWaitRoutine();
    for (const Weak<ParticleSystem>& burst : {charge01, charge02, charge03}) {
        if (burst) burst->entity->SetActive(false);
    }
    if (chargeLevel < 2 || !scope) return;
    const Ref<Role> role = CardSkill::Player();
    const Vec3 forward = CameraForward();
    // Without a player the sword's own place is used. For a player at the origin looking along Z,
    // offsets of 1 forward and 1.5 up give (0, 1.5, 1).
    const Vec3 at =
        (role ? role->entity->Position() : entity->Position()) + forward * forwardOffest + Vec3(0, upOffest, 0);
    DestroyScopeInstance();
    const Ref<Entity> sweep = Instantiate(scope->entity);
    // Freed from any parent, so hiding the sword does not hide the sweep with it.
    sweep->SetParent(nullptr);
    sweep->SetPosition(at);
    sweep->SetForward(forward);
    _scopeInstance = sweep;
    const Ref<ParticleSystem> particles = sweep->Get<ParticleSystem>();
    if (particles) {
        sweep->SetActive(true);
        Restart(particles);
    }
    StopScopeRoutine();
    // Not the sword's own routine: the sword is put away before the sweep has faded.
    _scopeRoutine = engine::StartRoutine(DestroyWhenSpent(sweep));
}

// Waits until the sweep's particles are spent. A sweep without particles is destroyed as soon as
// the routine runs.
Routine KatanaSwordAuraEffectController::DestroyWhenSpent(Ref<Entity> sweep) {
    const Ref<ParticleSystem> particles = sweep ? sweep->Get<ParticleSystem>() : nullptr;
    while (particles && particles->IsAlive()) co_await NextFrame();
    if (sweep) sweep->Destroy();
}

// Cuts everything short, the sweep included, while OnRelease lets the sweep fade by itself. The
// scope routine is stopped before its sweep is destroyed, so it does not wake for an entity that
// is gone.
void KatanaSwordAuraEffectController::StopAll() {
    StopCurrentCharging();
    StopWaitRoutine();
    StopScopeRoutine();
    for (const Weak<ParticleSystem>& burst : {charge01, charge02, charge03}) {
        if (!burst) continue;
        burst->entity->SetActive(false);
        StopAndClear(burst.Lock());
    }
    DestroyScopeInstance();
}

}  // namespace Skill

REGISTER_CLASS(SwordAura);
REGISTER_CLASS(SwordAuraItem);
REGISTER_CLASS(SwordMeleeTrigger);
// Registered under its bare name, without the namespace.
REGISTER_CLASS_AS(Skill::KatanaSwordAuraEffectController, "KatanaSwordAuraEffectController");

}  // namespace game
