/*
 * Shows and hides the gear of archer bots: bows, arrows, equipment and skill props. The views
 * reach their bot through Archer, and nearly all switching goes through Show. For a PVP opponent,
 * Init sets the first state, listens for animations and asks ResMgr for the equipment, whose
 * pieces join the list as WearEquipment receives them. Skill props are switched on by animation
 * name in ShowSkillPro and off together in HideAllSkillProp.
 */
#include "game/ai/actor/view/RoleAITransform.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/actor/control/MTasks.h"
#include "game/core/Layer.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

/// The role that parries with a knife.
constexpr int kBlockingRole = 11;

// Empty references are passed over, so a model may lack any of its optional props and callers need
// not check.
void Show(const List<Weak<Entity>>& parts, bool shown) {
    for (const Weak<Entity>& part : parts) {
        if (part) part->SetActive(shown);
    }
}

}  // namespace

REGISTER_CLASS(RoleAITransform);
REGISTER_CLASS(AIDefenderTransform);
REGISTER_CLASS(PVPAttackerTransform);

void RoleAITransform::Describe(Fields& fields) {
    // The base comes first in each Describe here; without that call its fields would not be
    // described for this class.
    AITransform::Describe(fields);
    OPTIONAL_FIELDS(BowPoint, equipmentRoot, rHandArrow, jd, jdArrow, hiddenJD, eagle, pvp_hudun);
}

Ref<IArcherBot> RoleAITransform::Archer() const { return parent.As<IArcherBot>(); }

void RoleAITransform::ShowBows(bool value) { Show({BowPoint, jd}, value); }

void RoleAITransform::ShowWeapon(bool value) {
    Show({Archer()->CurrentArrow()}, value);
    ShowBows(value);
}

void AIDefenderTransform::Describe(Fields& fields) {
    RoleAITransform::Describe(fields);
    OPTIONAL_FIELDS(ArrowRain_Bow, ArrowRain_Arrow, ArrowRain_Effect, GVE_ArrowRainTrailer, Knife, eagleParent);
}

void PVPAttackerTransform::Describe(Fields& fields) {
    RoleAITransform::Describe(fields);
    OPTIONAL_FIELDS(arrowInsertBodyPoints, arrowInsertHeadPoints, zhentong, bengdai, modaoshi1, modaoshi2, shuijing,
                    shuijingArrow, knife, knifeObj, qibaoqi, chuansong, blockKnife, duqishoulei, PVPDun);
}

void PVPAttackerTransform::Init(const Ref<AIBase>& actor) {
    RoleAITransform::Init(actor);
    Show({knifeObj}, false);
    // True means shown. The equipment list is filled by the loads requested below, so on a first
    // Init this call reaches only the bows.
    SetInvisible(true);
    ShowBlockKnifeIfOwned();
    actor->AiCtrl->AnimCtrl->OnAnimBegin += {this, &PVPAttackerTransform::OnAnimBegin};

    for (const std::string& paths : Archer()->EquipmentPaths()) {
        // The entry "0" stands for an empty slot. An entry such as "a|b" is a set of two pieces,
        // each loaded by itself.
        if (paths == "0") continue;
        for (const std::string& name : Split(paths, '|')) {
            ResMgr::Instance().LoadEquipment(name, {this, &PVPAttackerTransform::WearEquipment});
        }
    }
}

void PVPAttackerTransform::WearEquipment(const Ref<Entity>& model) {
    if (!model) return;
    const Ref<Entity> piece = Instantiate(model, equipmentRoot);
    Util::SetPosZero(piece);
    piece->SetLayerRecursively(Layer::kDefault);
    // A piece is modelled on the figure's skeleton, and follows the bones of the body that wears it.
    for (const Ref<MeshRenderer>& renderer : piece->GetAllInChildren<MeshRenderer>(Hidden::Include))
        renderer->SetSkeleton(equipmentRoot.Lock());
    // SetInvisible goes through this list, so a piece left out of it would stay visible when the
    // rest is hidden.
    equipment.Add(piece);
}

void PVPAttackerTransform::OnAnimBegin(const std::string& name) {
    // The eagle lasts only as long as its own animation: the first clip whose name lacks "laoying"
    // puts it away.
    if (!Contains(name, "laoying")) Show({eagle}, false);
}

void PVPAttackerTransform::ShowBlockKnifeIfOwned() {
    if (Archer()->RoleID() == kBlockingRole) Show({blockKnife}, true);
}

void PVPAttackerTransform::Rebirth() {
    RoleAITransform::Rebirth();
    // HideAllSkillProp also hides the block knife, so a reborn owner has it shown again.
    ShowBlockKnifeIfOwned();
}

void PVPAttackerTransform::ShowWeapon(bool value) {
    Show({Archer()->CurrentArrow()}, value);
    if (!value) Archer()->LowerWeapon();
    // An invisible bot's bows are left alone; otherwise drawing a weapon would give it away. The
    // arrow and LowerWeapon are not held back by this.
    if (!IsInvisible(parent)) ShowBows(value);
}

void PVPAttackerTransform::SetInvisible(bool show) {
    Show(equipment, show);
    ShowBows(show);
}

void PVPAttackerTransform::ShowRightHandArrow(bool value) {
    if (rHandArrow) rHandArrow->entity->SetActive(value);
}

void PVPAttackerTransform::CuteJDArrow() {
    // Hides the first bolt only. The list keeps it, so ResetJDArrow can show every bolt again.
    if (!jdArrow.IsEmpty()) Show({jdArrow.First()}, false);
}

void PVPAttackerTransform::ResetJDArrow() { Show(jdArrow, true); }

void PVPAttackerTransform::ShowJD() { Show({jd}, true); }

void PVPAttackerTransform::HideAllSkillProp() {
    Show({bengdai, modaoshi1, modaoshi2, zhentong, eagle, shuijing, shuijingArrow, qibaoqi, knifeObj, chuansong,
          blockKnife, duqishoulei},
         false);
}

void PVPAttackerTransform::ShowSkillPro(const std::string& name) {
    // Built at each call from the current members. A name that is not listed yields an empty list,
    // and nothing is shown.
    const OrderedMap<std::string, List<Weak<Entity>>> props = {
        {"SG_YS", {chuansong}},    {"bengdai", {bengdai}},
        {"Dao_GD1", {blockKnife}}, {"laoying", {eagle}},
        {"judu", {duqishoulei}},   {"modaoshi", {modaoshi1, modaoshi2}},
        {"BP_YB", {qibaoqi}},      {"fumo", {shuijing, shuijingArrow}},
        {"zhentong", {zhentong}},
    };
    Show(props.GetOr(name), true);
    // The hand crossbow makes way for the eagle and is not brought back here; ShowJD does that.
    if (name == "laoying") Show({jd}, false);
    if (name == "SG_YS" && chuansong) chuansong->Find("glow")->Get<ParticleSystem>()->Play();
}

void PVPAttackerTransform::PlayDunAnim() {
    constexpr float kSeconds = 1;
    PVPDun->SetActive(true);
    const auto fade = [shield = PVPDun->Get<MeshRenderer>()->OwnMaterial()](float progress) {
        // Over one second the rim value climbs from 1 to 3 while alpha falls from 0.7 to 0;
        // halfway they are 2 and 0.35.
        shield->SetFloat("_Fresnel_qiangdu", Lerp(1, 3, progress));
        shield->SetFloat("_Alpha", Lerp(0.7f, 0, progress));
    };
    // The material still holds the end of the last run, alpha 0, so the starting values are
    // written before the tween's first step.
    fade(0);
    // A fade still running would write to the same material and, at its end, hide the shield in
    // the middle of the new one.
    shieldFade.Kill();
    shieldFade =
        Tween::Between<float>(this, 0, 1, kSeconds, fade).OnComplete({this, [this] { Show({PVPDun}, false); }});
}

}  // namespace game
