/*
 * Shows the tips over a defence battle's monsters, all living the same way: ChangeHp sets up a tip
 * and its time, Update counts that time down, and CloseHp returns the tip to its pool. A bar reads
 * its monster anew in each frame, while numbers and scores keep the value they were given. Places
 * in the level become canvas points through the player's camera.
 */
#include "game/gve/ui/HpTips.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/ui/HPSliderController.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/UICommpont.h"

namespace game {
namespace {

/// A bar that is asked to stay: longer than any battle.
constexpr float kForGood = 1000000;
/// How long a bar stays over a monster that has died.
constexpr float kAfterDeath = 0.2f;

constexpr Color kHealColour = Color::FromBytes(155, 255, 74);
constexpr Color kDamageColour = Color::FromBytes(255, 0, 15);
constexpr float kMarkedFontSize = 35, kPlainFontSize = 30;
constexpr float kNudge = 70;

/// The critical badge grows with the number beside it, and the number moves over for it.
struct Badge {
    float above;
    Vec2 size;
    float textX;
};
// The rows must stay in rising order and begin with 0, because HPChange searches them from the
// back and relies on that row as the last resort.
constexpr std::array kBadges{Badge{0, {80, 60}, 0}, Badge{1000, {110, 70}, 8}, Badge{10000, {120, 70}, 11.7f}};

/// Whether the point cannot be shown: it lies behind the player's camera, or there is no camera to see it through.
bool IsUnseen(Vec3 point) {
    const Ref<Camera> camera = Tracking::WorldCamera();
    return !camera || Tracking::IsBehind(*camera, point);
}

/// The canvas point of a place in the level.
Vec3 CanvasPoint(Vec3 point, Vec2 offset) {
    const Ref<Camera> camera = Tracking::WorldCamera();
    return Vec3(UIUtility::Convert3DToUI(camera, point) + offset, 0);
}

float MaxHpOf(const GVEAIBase& ai) { return ai.battleRoleInfo ? ai.battleRoleInfo->GetMaxHp() : ai.MaxHp; }

/// The share of the shield that a shield boss has left, while its shield is up.
std::optional<float> ShieldShare(const Ref<GVEAIBase>& ai) {
    // Every missing link gives an empty answer, which hides the shield bar. The check for a
    // maximum above 0 keeps the division valid; 30 left of 120 gives 0.25.
    if (!ai->IsKind(AISubType::BOSS_Rou_Dun)) return std::nullopt;
    const auto states = ai->GetElement<SpecialStateElement>();
    const auto shield = states ? states->GetState(SpecialStateID::GVEShield).As<TimerSpeicalState>() : nullptr;
    if (!shield || shield->args.IsEmpty()) return std::nullopt;
    const auto param = shield->args[0].As<Ref<ShieldStateParam>>();
    if (!param || param->maxValue <= 0) return std::nullopt;
    return param->value / param->maxValue;
}

template <class Pool, class Tip>
void GiveBack(const Weak<Pool>& controller, Tip* tip) {
    // The pool may be gone before the tip, and the tip then just hides itself.
    if (const Ref<Pool> pool = controller.Lock()) return pool->CloseHp(Ref<Tip>(tip));
    tip->entity->SetActive(false);
}

}  // namespace

REGISTER_CLASS(HPSlider);
REGISTER_CLASS(HPChange);
REGISTER_CLASS(ScoreChange);

// HPSlider

void HPSlider::Describe(Fields& fields) { FIELDS(SSlider, MSlider, LSlider, boosHP, ShieldSlider, setTime); }

// The hp argument is not used, since Refresh takes the health from the monster itself.
void HPSlider::ChangeHp(const Ref<GVEAIBase>& ai, float, const Ref<Entity>&, bool isTimeLimit) {
    // A bar that is not yet in use starts hidden with its sliders off, so nothing from its last
    // monster shows before Update has placed it.
    if (!isActive) {
        entity->SetActive(false);
        for (const Weak<Slider>& bar : {SSlider, MSlider, LSlider}) {
            if (bar) bar->entity->SetActive(false);
        }
    }
    if (!ai || !ai->aiView) return;
    if (IsUnseen(ai->view()->Position())) return entity->SetLocalPosition(Tracking::kParked);

    _ai = ai;
    isActive = true;
    isdead = false;
    const Ref<MagickaMonsterData> row = ai->gveAIInfo ? ai->gveAIInfo->magickaMonsterData : nullptr;
    offset = Vec3(0, row ? row->sliderHigh : 0, 0);
    mIsTimeLimit = isTimeLimit;
    // Each further hit starts the time again, so a bar stays while its monster keeps being hit.
    time = isTimeLimit ? kForGood : setTime;
    entity->SetActive(true);
}

void HPSlider::Update() {
    const Ref<GVEAIBase> ai = _ai.Lock();
    if (!ai || !ai->aiView || !isActive) return CloseHp();
    // Returning here also stops the countdown: a bar whose monster is behind the camera is parked
    // and loses no time.
    if (IsUnseen(ai->view()->Position())) return entity->SetLocalPosition(Tracking::kParked);

    time -= Time::Delta();
    const Ref<Entity> head = ai->aiView->HeadPoint.Lock();
    entity->SetLocalPosition(CanvasPoint((head ? head : ai->view())->Position() + offset, Vec2(0)));
    Refresh();
    // The isdead flag lets this run once. Without it the 0.2 seconds would be set anew in each
    // frame and the bar would never close. It also cuts short the long time of a bar asked to
    // stay.
    if (ai->isDead && !isdead) {
        isdead = true;
        time = kAfterDeath;
        return;
    }
    if (time < 0) CloseHp();
}

void HPSlider::Refresh() {
    const Ref<GVEAIBase> ai = _ai.Lock();
    const float maxHp = MaxHpOf(*ai);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float ratio = maxHp > 0 ? ai->hp / maxHp : 0;
    const GVEMonsterType type = ai->gveAIInfo ? ai->gveAIInfo->monsterType : GVEMonsterType::Normal;
    if (type == GVEMonsterType::Elite) return ShowOnly(MSlider.Lock(), ratio);
    if (type != GVEMonsterType::Boss) return ShowOnly(SSlider.Lock(), ratio);

    ShowOnly(LSlider.Lock(), ratio);
    // Rounded down, so 99.9 health reads 99.
    if (boosHP) boosHP->SetText(std::to_string(static_cast<int64_t>(std::floor(ai->hp))));
    if (!ShieldSlider) return;
    const std::optional<float> shield = ShieldShare(ai);
    ShieldSlider->entity->SetActive(shield.has_value());
    if (shield) ShieldSlider->SetValue(*shield);
}

void HPSlider::ShowOnly(const Ref<Slider>& shown, float ratio) {
    for (const Weak<Slider>& bar : {SSlider, MSlider, LSlider}) {
        // If the wanted bar is missing, shown is null and the bars that exist are all switched
        // off.
        if (bar) bar->entity->SetActive(bar.Lock() == shown);
    }
    if (shown) shown->SetValue(ratio);
}

void HPSlider::CloseHp() {
    // Cleared before the bar goes back, so that its next ChangeHp treats it as new.
    isActive = false;
    if (entity) GiveBack(controller, this);
}

// HPChange

void HPChange::Describe(Fields& fields) { FIELDS(hpText, headShot, critical, setTime); }

void HPChange::ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool) {
    if (!ai || !ai->aiView || IsUnseen(ai->view()->Position())) return entity->SetLocalPosition(Tracking::kParked);
    setPos = hurtPos ? hurtPos->Position() : ai->view()->Position();

    // The sign picks the kind: above 0 is healing, while 0 and below is drawn as damage.
    if (hp > 0) {
        hpText->color = kHealColour;
        offset = Vec2(0);
        hpText->SetText(Format("+{0}", std::ceil(hp)));
        if (headShot) headShot->SetActive(false);
        if (critical) critical->SetActive(false);
    } else {
        hpText->SetFontSize(ai->headShot || ai->critical ? kMarkedFontSize : kPlainFontSize);
        const float size = Abs(hp);
        // Searching from the largest row finds the highest limit passed, and limits are exclusive:
        // 1000 keeps the first badge, 1500 and 10000 take the second, 10001 the third. The row of
        // 0 always matches, so the result can be dereferenced.
        const Badge badge = *std::find_if(kBadges.rbegin(), kBadges.rend(),
                                          [size](const Badge& each) { return each.above == 0 || size > each.above; });
        if (critical) critical->SetSize(badge.size);
        hpText->entity->SetLocalPosition({badge.textX, 0, 0});
        if (headShot) headShot->SetActive(ai->headShot);
        if (critical) critical->SetActive(ai->critical);
        hpText->color = kDamageColour;
        // A random shift of up to 70 each way keeps quick hits from stacking on one spot.
        offset = {Random::Range(-kNudge, kNudge), Random::Range(-kNudge, kNudge)};
        // Rounding up a negative value moves it towards zero: -12.7 becomes -12 and shows as 12,
        // while healing of 12.2 shows as +13.
        hpText->SetText(Format("{0}", Abs(std::ceil(hp))));
    }
    entity->SetLocalPosition(CanvasPoint(setPos, offset));
    hpText->entity->SetActive(true);
    time = setTime;
}

void HPChange::Update() {
    time -= Time::Delta();
    // The number is not moved after ChangeHp has placed it; it waits out its time, or leaves early
    // when the battle ends.
    if (time < 0 || BattleGVEController::GameIsEnd()) CloseHp();
}

void HPChange::CloseHp() { GiveBack(controller, this); }

// ScoreChange

void ScoreChange::Describe(Fields& fields) { FIELDS(hpText, offset); }

void ScoreChange::ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool) {
    constexpr float kRise = 0.5f, kHeight = 0.5f, kShrink = 0.5f;
    // A pooled tip may still carry the motion of its last use, which would fight the new one. For
    // the same reason the scale returns to 1 below, as the old motion shrinks it to 0.
    tweener.Kill();
    setPos = hurtPos ? hurtPos->Position() : (ai && ai->aiView ? ai->view()->Position() : Vec3(0));
    entity->SetLocalPosition(CanvasPoint(setPos, offset));
    hpText->SetText(Format("+{0}", hp));
    time = setTime;
    entity->SetLocalScale(Vec3(1));
    // The rise runs during the half-second interval and the shrinking follows it, one second in
    // all. The tip's return depends on setTime, not on this sequence.
    tweener = TweenSequence(this)
                  .AppendInterval(kRise)
                  .Join(entity->TweenPosition(Axis::Y, kHeight, kRise))
                  .Append(entity->TweenScale(0, kShrink));
}

void ScoreChange::Update() {
    time -= Time::Delta();
    if (time < 0) CloseHp();
}

void ScoreChange::CloseHp() { GiveBack(controller, this); }

}  // namespace game
