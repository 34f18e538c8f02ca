/*
 * Gives computer-controlled fighters their weapons: a model on the body, a pool of arrows,
 * directions of fire and the weapon's animations. Init makes the arrow container and, for weapons
 * with a model, asks for it; OnLoadWeaponComplete then places the model and marks the weapon
 * complete. Filling takes an arrow from the container into currentArrow, where aiming and showing
 * find it. BotWeapon holds the shared steps, and the two families below supply the owner through
 * View and Holder. Owners and scene objects are held weakly and can vanish at any time, so they
 * are checked before use.
 */
#include "game/ai/actor/weapons/BotWeapons.h"

#include "engine/animation/Animator.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/core/util/Entities.h"
#include "game/pvp/PVPMatchSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

constexpr float kMinAimDistance = 0.00001f;
constexpr int kHiddenDarts = 5;
constexpr float kHiddenSpreadDegrees = 5;
/// A nocked arrow lies along the bow's string.
constexpr Vec3 kNockedEuler{0, -90, 0};
constexpr const char* kHandCrossbowModel = "HandCrossbow_01";
constexpr const char* kHiddenArrowTemplate = "PVP/PVPAIWeapon/HiddenArrow";

void ShowEntity(const Ref<Entity>& entity, bool shown) {
    if (entity) entity->SetActive(shown);
}

}  // namespace

REGISTER_CLASS(PVPAIWeaponTransform);
REGISTER_CLASS(AIArrow);

// The stand-in arrow

void AIArrow::Init(const Ref<WeaponPartInfo>& part, const Ref<IArrowContainer>& store) {
    info = part;
    Container = store;
}

// Arrow pools

AIArrowContainer::AIArrowContainer(Ref<WeaponInfo> info, const Ref<IRole>& owner)
    : weaponInfo(std::move(info)), _owner(owner) {
    // Stays empty if the owner is not an AIBase or its view is of another kind. Init then warns
    // and makes no pool from the hand's arrow.
    if (const auto bot = owner.As<AIBase>()) parentView = bot->aiView.Lock().As<RoleAITransform>();
}

// The pool is built on a hidden private copy, so later changes to the original do not reach new
// arrows. A second call replaces both the template and the pool; a null original leaves them as
// they were.
void AIArrowContainer::UseTemplate(const Ref<ArrowBase>& original) {
    if (!original) return;
    if (_template) _template->Destroy();
    const Ref<ArrowBase> copy = Instantiate(original);
    copy->entity->SetActive(false);
    copy->Container = this;
    _template = copy->entity;
    _pool = std::make_unique<ObjectPool<ArrowBase>>(copy);
    IsComplete = true;
}

void AIArrowContainer::Init() {
    const Ref<RoleAITransform> view = parentView.Lock();
    if (!view || !view->rHandArrow) return Log::Warning("AI arrows: the fighter's view has no arrow in its hand");
    UseTemplate(view->rHandArrow.Lock());
}

void AIArrowContainer_Hidden::Init() {
    // The arrow in the hand becomes the template first and the dart then replaces it. If the dart
    // cannot be loaded, the container goes on with the hand's arrow, provided there was one.
    AIArrowContainer::Init();
    const auto dart = ResMgr::Instance().PreloadPrefabImmediately<Entity>(kHiddenArrowTemplate);
    const Ref<ArrowBase> arrow = dart ? dart->GetInChildren<ArrowBase>(Hidden::Include) : nullptr;
    if (!arrow) return Log::Warning("AI arrows: no dart at {}", kHiddenArrowTemplate);
    UseTemplate(arrow);
}

// Null until UseTemplate has made a pool, so callers must expect to get nothing. Without a view
// the arrow is taken with no parent.
Ref<ArrowBase> AIArrowContainer::GetArrow() {
    if (!_pool) return nullptr;
    const Ref<RoleAITransform> view = parentView.Lock();
    const Ref<ArrowBase> arrow = _pool->GetObject(view ? view->RightHandPoint.Lock() : nullptr);
    // Set at each taking, whether the pool gives a new copy or an arrow that has been used before.
    arrow->owner = _owner;
    arrow->Container = this;
    return arrow;
}

void AIArrowContainer::ReturnArrow(const Ref<IArrow>& arrow) {
    const auto real = arrow.As<ArrowBase>();
    if (!real || !_pool) return;
    // Reset before it goes back, because the pool may hand it out again. Arrows of another type,
    // or those that come when there is no pool, are ignored.
    real->ResetBBProp();
    real->ReturnArrow(*_pool);
}

// What the weapons share

BotWeapon::BotWeapon(Ref<WeaponInfo> info) : weaponInfo(std::move(info)) {
    // Without a record the fields keep their defaults. The record's name serves both as the name
    // and as the icon.
    if (!weaponInfo) return;
    name = weaponInfo->name;
    icon = weaponInfo->name;
    level = weaponInfo->level;
    currentArrowCount = weaponInfo->maxArrow;
}

void BotWeapon::Ready(const Ref<ArrowBase>& arrow) {
    // Accepts null, so the result of GetArrow can be passed straight in.
    if (!arrow) return;
    arrow->ShowArrow(true);
    if (const auto normal = arrow.As<NormalArrow>()) normal->ToBig();
    arrow->Freeze();
}

// Must wait until the object is fully built: Holder is answered by the derived class, which a call
// from BotWeapon's constructor would not reach.
void BotWeapon::MakeContainer(bool hidden) {
    const Ref<IRole> holder = Holder();
    if (hidden) {
        AIArrowContainer = New<AIArrowContainer_Hidden>(weaponInfo, holder);
    } else {
        // The member has the same name as the type and hides it here, so the word class is needed
        // to name the type.
        AIArrowContainer = New<class AIArrowContainer>(weaponInfo, holder);
    }
}

// The model arrives through the callback, so code after this call must not count on the weapon
// being there.
void BotWeapon::LoadModel(const std::string& modelName) {
    ResMgr::Instance().LoadPVPNPCWeapon<Entity>(modelName, {this, &BotWeapon::OnLoadWeaponComplete});
}

// The main model hangs on the bow's point and the mirrored one on the right hand. On null the
// callers leave the weapon unfinished. A model that lacks the transform component gets one with no
// arrowPoint, and SetArrow2Bow then uses the model's root.
Ref<PVPAIWeaponTransform> BotWeapon::PlaceModel(const Ref<Entity>& model, bool mirror) {
    const Ref<RoleAITransform> view = View();
    if (!model || !view) {
        Log::Warning("   武器加载失败：请确认有这把武器模型{}", name);
        return nullptr;
    }
    const Ref<Entity> point = mirror ? view->RightHandPoint.Lock() : view->BowPoint.Lock();
    const Ref<Entity> copy = Instantiate(model, point);
    Util::SetParentZero(copy, point);
    copy->SetActive(true);
    return copy->GetOrAdd<PVPAIWeaponTransform>();
}

void BotWeapon::SetArrow2Bow() {
    const Ref<ArrowBase> arrow = currentArrow.Lock();
    if (!arrow) return;
    // The arrow is made ready even when there is no model to put it on yet.
    Ready(arrow);
    const Ref<PVPAIWeaponTransform> model = weapon.Lock();
    if (!model) return;
    Util::SetParentZero(arrow->entity, model->arrowPoint ? model->arrowPoint.Lock() : model->entity);
    // Set after the arrow has its new parent, since the angles are relative to it.
    arrow->entity->SetLocalEuler(kNockedEuler);
}

void BotWeapon::Filling() {
    // Takes an arrow only when none is held, so repeated calls do not drain the pool. The
    // overrides below take a new one each time.
    if (!currentArrow && AIArrowContainer) currentArrow = AIArrowContainer->GetArrow();
    Ready(currentArrow.Lock());
}

void BotWeapon::SetActive(bool value) {
    // Each part is checked by itself: a bow has no mirror, and the model may not have loaded.
    if (const auto model = weapon.Lock()) ShowEntity(model->entity, value);
    if (const auto mirror = mirrorWeapon.Lock()) ShowEntity(mirror->entity, value);
    if (const auto arrow = currentArrow.Lock()) arrow->ShowArrow(value);
}

void BotWeapon::PlayState(const Weak<PVPAIWeaponTransform>& model, Weak<Animator>& controller, const std::string& state,
                          float scale) {
    const Ref<PVPAIWeaponTransform> shown = model.Lock();
    // An empty state means that there is nothing to play, and whatever is running goes on.
    if (!shown || state.empty()) return;
    // Looked up on first use and kept in the caller's own variable, which is why it is passed by
    // reference. Once set, it is used even if another model is given.
    if (!controller) controller = shown->entity->GetInChildren<Animator>(Hidden::Include);
    const Ref<Animator> playing = controller.Lock();
    // A hidden model or a disabled animator is left as it is, its speed included.
    if (!playing || !playing->IsEnabled() || !playing->entity->IsActive()) return;
    playing->speed = scale;
    playing->Play(state, 0, 0.0f);
}

// Role-type fighters

RoleAIWeapon::RoleAIWeapon(const Ref<AIBase>& attacker, Ref<WeaponInfo> info)
    : BotWeapon(std::move(info)), attacker(attacker) {}

// Anything that is neither a hand crossbow nor a hidden weapon becomes a bow, and so does a
// missing record.
Ref<RoleAIWeapon> RoleAIWeapon::GetInstance(const Ref<AIBase>& attacker, const Ref<WeaponInfo>& weaponInfo) {
    const WeaponType type = weaponInfo ? weaponInfo->type : WeaponType::CompositeArch;
    if (type == WeaponType::HandArch) return New<RoleAIWeapon_HandCross>(attacker, weaponInfo);
    if (type == WeaponType::Hidden) return New<RoleAIWeapon_Hidden>(attacker, weaponInfo);
    return New<RoleAIWeapon_Bow>(attacker, weaponInfo);
}

Ref<RoleAITransform> RoleAIWeapon::View() const {
    const Ref<AIBase> owner = attacker.Lock();
    return owner ? owner->aiView.Lock().As<RoleAITransform>() : nullptr;
}

Ref<IRole> RoleAIWeapon::Holder() const { return attacker.Lock(); }

void RoleAIWeapon::Init() {
    Log::Info("PVP AI 加载武器：{}", name);
    // The container comes before the model, because the bow's load callback fills from it and
    // might run before LoadModel returns.
    MakeContainer(false);
    LoadModel(name);
}

// Goes to the caller only and does not become currentArrow.
Ref<ArrowBase> RoleAIWeapon::SpawnArrow() {
    const Ref<ArrowBase> arrow = AIArrowContainer ? AIArrowContainer->GetArrow() : nullptr;
    Ready(arrow);
    return arrow;
}

Vec3 RoleAIWeapon::Toward(Vec3 from, Vec3 target, Quat rotation) {
    const Vec3 offset = target - from;
    // Normalising a vector of no length would divide by zero, so a target at the starting point
    // gives a zero direction. From the origin to (0, 0, 10) the result is (0, 0, 1), turned by the
    // rotation.
    const Vec3 dir = glm::length(offset) <= kMinAimDistance ? Vec3(0) : glm::normalize(offset);
    return rotation * dir;
}

std::optional<List<Vec3>> RoleAIWeapon::GetFireDirector(Vec3 target, Quat rotation) {
    const Ref<ArrowBase> arrow = currentArrow.Lock();
    // With no arrow there is no starting point, and the caller gets no list at all rather than an
    // empty one.
    if (!arrow) return std::nullopt;
    return List<Vec3>{Toward(arrow->entity->Position(), target, rotation)};
}

void RoleAIWeapon::SetArrowBowActive(bool value) {
    if (const auto arrow = currentArrow.Lock()) arrow->ShowArrow(value);
}

void RoleAIWeapon::PlayAnim(RoleAIAnimName anim, float scale) { PlayState(weapon, animator, GetAnimName(anim), scale); }

void RoleAIWeapon_Bow::OnLoadWeaponComplete(const Ref<Entity>& model) {
    weapon = PlaceModel(model, false);
    if (!weapon) return;
    animator = weapon->entity->GetInChildren<Animator>(Hidden::Include);
    SetComplete(true);
    // The first arrow is taken once the model is in place.
    Filling();
}

std::string RoleAIWeapon_Bow::GetAnimName(RoleAIAnimName anim) const {
    switch (anim) {
        case RoleAIAnimName::Aim: return "Gong_SCGJ_LMG";
        case RoleAIAnimName::AimIdle: return "Gong_LMG_DaiJi";
        case RoleAIAnimName::Attack: return "Gong_SheJian";
        default: return "Gong_SCGJ";
    }
}

void RoleAIWeapon_HandCross::Init() {
    Log::Info("PVP AI 加载武器：{}", name);
    // The model may be asked for before the container exists, as this kind's load callback takes
    // no arrow.
    LoadModel(kHandCrossbowModel);
    MakeContainer(false);
}

void RoleAIWeapon_HandCross::OnLoadWeaponComplete(const Ref<Entity>& model) {
    weapon = PlaceModel(model, false);
    if (!weapon) return;
    animator = weapon->entity->GetInChildren<Animator>(Hidden::Include);
    mirrorWeapon = PlaceModel(model, true);
    // If the second model cannot be placed, the weapon is still completed with the first alone.
    if (mirrorWeapon) mirrowAnimator = mirrorWeapon->entity->GetInChildren<Animator>(Hidden::Include);
    SetComplete(true);
}

std::optional<List<Vec3>> RoleAIWeapon_HandCross::GetFireDirector(Vec3 target, Quat rotation) {
    const Ref<RoleAITransform> view = View();
    // The shot is aimed from the head, so unlike the base version this needs no current arrow.
    if (!view || !view->HeadPoint) return std::nullopt;
    return List<Vec3>{Toward(view->HeadPoint->Position(), target, rotation)};
}

void RoleAIWeapon_HandCross::OnStartPlayRealodAnim(float timer) {
    // Ends an earlier reload, so only one routine at a time hides and shows the weapon.
    reload.Stop();
    const Weak<RoleAIWeapon_HandCross> self = this;
    // The values come in as parameters, which the coroutine copies into its own frame. Captures
    // would belong to the lambda object, which is destroyed at the end of this statement, while
    // the routine is still waiting.
    reload = StartRoutine([](Weak<RoleAIWeapon_HandCross> self, float timer) -> Routine {
        // With a timer of 2 the weapon stays in view for 1.5 s, is hidden for 0.5 s and then
        // returns. It may be destroyed during either wait, so it is checked after both.
        co_await Seconds(timer * 0.75f);
        if (!self) co_return;
        self->SetActive(false);
        co_await Seconds(timer * 0.25f);
        if (self) self->SetActive(true);
    }(self, timer));
}

void RoleAIWeapon_Hidden::Init() {
    MakeContainer(true);
    const Ref<RoleAITransform> view = View();
    if (view) {
        const Ref<Entity> hand = view->RightHandPoint.Lock();
        const Ref<Entity> holder = Util::AddEmptyChild(hand, "HiddenArrow");
        Util::SetParentZero(holder, hand);
        // Must be set before Filling, which hangs the dart on it.
        hiddenArrow = holder;
        Filling();
    }
    // There is no model to wait for, so the weapon is complete at once, even without a view.
    SetComplete(true);
}

void RoleAIWeapon_Hidden::Filling() {
    if (!AIArrowContainer) return;
    const Ref<ArrowBase> arrow = AIArrowContainer->GetArrow();
    // If the pool has nothing to give, the dart already held stays current.
    if (!arrow) return;
    currentArrow = arrow;
    Util::SetParentZero(arrow->entity, hiddenArrow.Lock());
}

std::optional<List<Vec3>> RoleAIWeapon_Hidden::GetFireDirector(Vec3 target, Quat rotation) {
    const Ref<Entity> origin = hiddenArrow.Lock();
    if (!origin) return std::nullopt;
    const Vec3 aim = Toward(origin->Position(), target, rotation);
    List<Vec3> directions;
    for (int k = 0; k < kHiddenDarts; ++k) {
        // The integer division gives 0, 1, 1, 2, 2 and the sign alternates, so the darts turn by
        // 0, 5, -5, 10 and -10 degrees about the vertical. The first flies straight at the target.
        const float degrees = static_cast<float>((k + 1) / 2) * kHiddenSpreadDegrees * (k % 2 == 1 ? 1.0f : -1.0f);
        directions.Add(glm::angleAxis(glm::radians(degrees), kUp) * aim);
    }
    return directions;
}

// Switches the holder, and with it the darts that hang on it.
void RoleAIWeapon_Hidden::SetArrowBowActive(bool value) { ShowEntity(hiddenArrow.Lock(), value); }

// PVP opponents

PVPAIWeapon::PVPAIWeapon(const Ref<PVPAttacker>& attacker, Ref<WeaponInfo> info)
    : BotWeapon(info ? std::move(info) : PVPMatchSystem::GetFallbackPvpAiWeapon()), attacker(attacker) {
    // Reached when neither the given record nor the fallback exists. The weapon still goes on
    // without one, so later code tests weaponInfo before reading the type.
    if (!weaponInfo) Log::Error("PVPAIWeapon：weaponInfo 为空且兜底失败");
}

Ref<RoleAITransform> PVPAIWeapon::View() const {
    const Ref<PVPAttacker> owner = attacker.Lock();
    return owner ? owner->aiView.Lock().As<RoleAITransform>() : nullptr;
}

Ref<IRole> PVPAIWeapon::Holder() const { return attacker.Lock(); }

void PVPAIWeapon::Init() {
    Log::Info("PVP AI 加载武器：{}", name);
    MakeContainer(false);
    // Every hand crossbow of a bot is the skill's pair, whatever its record is called.
    LoadModel(weaponInfo && weaponInfo->type == WeaponType::HandArch ? kHandCrossbowModel : name);
}

void PVPAIWeapon::OnLoadWeaponComplete(const Ref<Entity>& model) {
    weapon = PlaceModel(model, false);
    if (!weapon) return;
    animator = weapon->entity->GetInChildren<Animator>(Hidden::Include);
    if (weaponInfo && weaponInfo->type == WeaponType::HandArch) {
        mirrorWeapon = PlaceModel(model, true);
        // Has to be the mirror's animator, because PlayAnim passes the mirror whenever there is
        // one and PlayState does not look again once an animator is set. Without a mirror the main
        // model's stays.
        if (mirrorWeapon) animator = mirrorWeapon->entity->GetInChildren<Animator>(Hidden::Include);
    }
    SetComplete(true);
}

void PVPAIWeapon::Filling() {
    // Replaces the held arrow on each call, with null if the container has none to give.
    if (AIArrowContainer) currentArrow = AIArrowContainer->GetArrow();
    const Ref<ArrowBase> arrow = currentArrow.Lock();
    Ready(arrow);
    // An arrow in the hand strikes nothing, and its colliders would be swept through the world each frame as the
    // hand moves; the shot turns them on again.
    if (arrow) arrow->SetColliderEnable(false, false);
}

std::string PVPAIWeapon::GetAnimName(int pvpNPCAnim) {
    using enum PVPNPCAnim;
    switch (static_cast<PVPNPCAnim>(pvpNPCAnim)) {
        case LMG_DaiJi:
        case LMG_XunDi: return "Gong_LMG_DaiJi";
        case SCGJ_LMG: return "Gong_SCGJ_LMG";
        case SheJian: return "Gong_SheJian";
        case SN_You_SheJi:
        case SN_Zuo_SheJi:
        case SN_XunDi:
        // These poses have no weapon animation; the empty name makes PlayState do nothing. A
        // number that matches no listed pose falls to the default.
        case SN_DaiJi: return {};
        default: return "Gong_SCGJ";
    }
}

void PVPAIWeapon::PlayAnim(int pvpNPCAnim, float scale) {
    PlayState(mirrorWeapon ? mirrorWeapon : weapon, animator, GetAnimName(pvpNPCAnim), scale);
}

}  // namespace game
