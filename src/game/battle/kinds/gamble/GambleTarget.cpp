/*
 * Moves a board between its three poses, paints the reward on its back and turns arrow strikes
 * into round results. A strike enters through GambleTargetTrigger, which checks that the ring is
 * open, marks the arrow and passes the hit to the GambleTarget above it. The board turns over and
 * reports its Index to the battle's round aspect. SwitchReward only sets the face and leaves the
 * pose alone.
 */
#include "game/battle/kinds/gamble/GambleTarget.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/gamble/GambleAspects.h"
#include "game/battle/kinds/gamble/GambleRewards.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {
namespace {

using Type = GambleRewardItem::RewardType;

constexpr float kPoseSeconds = 0.35f;
constexpr Vec3 kLying{90, 0, 0};
constexpr Vec3 kStanding{0, 0, 0};
/// Turned round, so that its back with the reward faces the player.
constexpr Vec3 kTurned{0, 180, 0};
constexpr float kWeaponScale = 0.35f;
constexpr float kMoneyScale = 0.6f;

}  // namespace

REGISTER_CLASS(GambleTarget);
REGISTER_CLASS(GambleTargetTrigger);

void GambleTarget::Describe(Fields& fields) {
    FIELDS(Index, animator, diamondSprite, coinSprite, pvpGoldSprite, spriteRenderer, dieRenderer, text);
}

void GambleTarget::Start() {
    SwitchState(State::Down);
    // currentState begins as Down, so the call above normally returns without playing anything,
    // and the lying pose has to be set directly.
    animator->SetLocalEuler(kLying);
}

void GambleTarget::SwitchState(State state) {
    // Asking for the present state again does nothing, so a swing under way is not restarted.
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case State::Down: Play("BaZi_Dao", kLying); break;
        case State::Stand: Play("BaZi_QiLai", kStanding); break;
        case State::Rotate: Play("BaZi_Fan", kTurned); break;
    }
}

void GambleTarget::Play(std::string_view clip, Vec3 end) {
    // The earlier tween is stopped first, or two of them would drive the same rotation.
    pose.Kill();
    // The board only ever swings about one axis, so it starts from the pose that the clip begins with.
    if (clip != "BaZi_Fan") animator->SetLocalEuler(clip == "BaZi_Dao" ? kStanding : kLying);
    // A turned board that lies down is first put back from {0, 180, 0} to {0, 0, 0}, then swings
    // to {90, 0, 0}. OutBack carries it slightly past the end before it settles.
    pose = animator->TweenLocalRotation(end, kPoseSeconds).SetEase(Ease::OutBack);
}

// Each branch sets the mark, the picture and the text, so nothing of an earlier reward stays
// visible.
void GambleTarget::SwitchReward(const GambleRewardItem& item) {
    const auto showFace = [this](const Ref<Sprite>& picture, float scale) {
        spriteRenderer->sprite = picture;
        spriteRenderer->entity->SetLocalScale({scale, scale, 1});
        spriteRenderer->entity->SetActive(true);
    };
    switch (item.rewardType) {
        case Type::Empty:
            text->entity->SetActive(false);
            dieRenderer->SetActive(true);
            spriteRenderer->entity->SetActive(false);
            return;
        case Type::Weapon: {
            const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(item.weaponId);
            dieRenderer->SetActive(false);
            // The coin is a stand-by: it remains when the weapon is unknown or its picture does
            // not load. An unknown weapon also hides the text, which needs the weapon's chapter.
            showFace(coinSprite, kWeaponScale);
            if (!weapon) return text->entity->SetActive(false);
            if (const Ref<Sprite> picture = Assets::Load<Sprite>("UI/Gift/weapon/" + weapon->name))
                spriteRenderer->sprite = picture;
            text->SetText(Tr("Equip020", weapon->showchapter));
            text->entity->SetActive(true);
            return;
        }
        default:
            // Coin, Diamond and PVPGold come here, and the coin picture serves whatever is neither
            // of the other two.
            dieRenderer->SetActive(false);
            showFace(item.rewardType == Type::Diamond   ? diamondSprite
                     : item.rewardType == Type::PVPGold ? pvpGoldSprite
                                                        : coinSprite,
                     kMoneyScale);
            text->SetText(Util::SpiteDot(item.count));
            text->entity->SetActive(true);
    }
}

void GambleTarget::OnHit() {
    SwitchState(State::Rotate);
    if (const Ref<BattleGambleTaskCtrl> rounds = BattleCtrl<BattleGambleTaskCtrl>()) rounds->OnRoundResult(Index);
}

void GambleTargetTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<ArrowBase> arrow = Stage::ArrowOn(other);
    // Scores nothing itself but has the arrow judge its own hit. An arrow that OnHit has already
    // marked with isTarget is passed over, so it is not judged twice.
    if (arrow && !arrow->isToBody && !arrow->isTarget) arrow->JudgeRaycastHit();
}

void GambleTargetTrigger::OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) {
    const Ref<ArrowBase> arrow = attackObject.As<ArrowBase>();
    // While EffectiveHit is false the strike is dropped whole: no mark, no effect and no result.
    if (!arrow || !GambleSystem::Instance().EffectiveHit) return;
    arrow->isTarget = true;
    arrow->OnAttack(hit, {Ref<IHitObject>(this)});
    arrow->Insert(hit.point, entity, this, true);
    Battlefield::PlayEffect(EffectName::Hit_Concrete, hit.point);
    // The collider may sit below the board in the hierarchy, so the board is searched for upwards.
    // Without one, the effect and the event still happen but no round is reported.
    if (const Ref<GambleTarget> board = entity->GetInParents<GambleTarget>()) board->OnHit();
    Events::Event_AiBeHurt.Dispatch(nullptr, nullptr, arrow);
}

}  // namespace game
