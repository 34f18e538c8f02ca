/*
 * Puts the showcase's 3D models on the stage of a running game and checks what they load, hide,
 * reload and release. The weapon tests take a WeaponInfo from the WeaponSystem, build a model for
 * its type and drive it through Init, SetActive and a few frames before they look at the results.
 * Those results lie in two places: the model's own dicPartObj, and the uiModel handles on the
 * WeaponInfo's parts, which the weapon shares with whoever else reads it. Loads end in later
 * frames, so a check made straight after Init sees a model that may still be incomplete.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/tables/RoleTables.h"
#include "game/player/weapons/WeaponPartObj.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/progression/showcase/UI3DBase.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponPartInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/download/DownloadBase.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "support/Frames.h"
#include "support/Game.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

constexpr int kFirstBow = 130101;
constexpr int kFirstCrossbow = 420101;
constexpr int kFirstDarts = 320101;

class ShowcaseModel : public support::GameTest {
protected:
    // The stage is held weakly by the UI. Tests read mounts from it and compare parents and counts
    // with them, so a changed number of arrow points needs no change here.
    static Ref<UI3DParent> Stage() { return UIController::commpont()->parent3D.Lock(); }
    static WeaponSystem& Arsenal() { return WeaponSystem::Instance(); }

    /// A model of its own for the weapon, loaded and shown.
    static Ref<UI3DBase> Load(const Ref<WeaponInfo>& weapon) {
        // The factory picks the model's class by weapon type, which is why a caller can cast the
        // result to UI3DHandArch for the crossbow or to UI3DHidden for the darts.
        const Ref<UI3DBase> model = NewRoleWeaponModel(weapon->type);
        model->Init(weapon);
        model->SetActive(true);
        RunFrames(3);
        return model;
    }

    /// The template that the part's instance was made from, by its name.
    static std::string TemplateOf(const UI3DBase& model, WeaponPartName part) {
        // Contains comes before the index and IsEmpty before First, so a part that was never
        // loaded gives an empty name and a plain mismatch instead of a read from an empty list.
        if (!model.dicPartObj.Contains(part) || model.dicPartObj[part].IsEmpty()) return "";
        return std::string(model.dicPartObj[part].First()->Name());
    }
};

TEST_F(ShowcaseModel, ABowHangsEachPartOnItsMountAtItsLevelAndSaysWhenAllHaveCome) {
    const Ref<WeaponInfo> bow = Arsenal().GetWeapon(kFirstBow);
    // The parts are raised before Init, so the first load itself has to choose templates for the
    // higher levels.
    bow->RaiseParts(8);
    int whole = 0;
    const Ref<UI3DBase> model = NewRoleWeaponModel(bow->type);
    // Subscribing before Init means that no completion can be missed, and counting the calls would
    // show a second one as 2.
    model->onLoadWeaponAndPartCompleteEvent += {model, [&whole] { ++whole; }};
    model->Init(bow);
    model->SetActive(true);
    RunFrames(3);
    ASSERT_TRUE(model->LoadCompleted());
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(model->loadedPartCount, model->partCount);
    EXPECT_EQ(model->partCount, 7);
    // The stage's own mount table drives the loop: for a part that has a mount, the instance must
    // be a direct child of that mount.
    for (const auto& [part, mount] : Stage()->BowPartPoint) {
        SCOPED_TRACE(ToString(part));
        ASSERT_TRUE(bow->partInfo[part]->uiModel);
        EXPECT_EQ(bow->partInfo[part]->uiModel->Parent(), mount.Lock());
        EXPECT_TRUE(bow->partInfo[part]->uiModel->IsActive());
    }
    // Above the sixth level the sixth's template shows, but the body and string keep the first's.
    EXPECT_EQ(TemplateOf(*model, WeaponPartName::Sight), "UI_Prefab_6(Clone)");
    EXPECT_EQ(TemplateOf(*model, WeaponPartName::Body), "UI_Prefab_1(Clone)");
    Shot("showcase-bow");

    // Hiding switches the instances off but keeps them, so uiModel can still be followed on the
    // next line. Dispose is what empties the handles, and a frame runs before they are checked.
    model->SetActive(false);
    EXPECT_FALSE(bow->partInfo[WeaponPartName::Sight]->uiModel->IsActiveSelf());
    model->Dispose();
    RunFrames(1);
    EXPECT_FALSE(bow->partInfo[WeaponPartName::Sight]->uiModel);
    EXPECT_FALSE(bow->uiPrefab);
}

TEST_F(ShowcaseModel, ALevelChangeReloadsOnlyThatPartAndFlashesIt) {
    const Ref<WeaponInfo> bow = Arsenal().GetWeapon(kFirstBow);
    const Ref<UI3DBase> model = Load(bow);
    // Kept for a comparison by identity: a reloaded body would have the same template name but be
    // another entity.
    const Ref<Entity> body = bow->partInfo[WeaponPartName::Body]->uiModel.Lock();
    const Ref<WeaponPartInfo> sight = bow->partInfo[WeaponPartName::Sight];
    sight->level = 3;
    // Between this call and the arrival of the new instance the sight has no entry in dicPartObj,
    // so code that runs in the gap must ask Contains first.
    model->UpdateWeaponPart(bow, sight);
    EXPECT_FALSE(model->dicPartObj.Contains(WeaponPartName::Sight)) << "the old instance goes at once";
    RunFrames(3);
    EXPECT_EQ(TemplateOf(*model, WeaponPartName::Sight), "UI_Prefab_3(Clone)");
    EXPECT_EQ(bow->partInfo[WeaponPartName::Body]->uiModel.Lock(), body);

    // Past the modelled levels a level change shows the first level's template.
    sight->level = 9;
    // An update differs here from a first load: Init shows the sixth template for a sight raised
    // beyond the sixth level, while an update to level 9 goes back to the first.
    model->UpdateWeaponPart(bow, sight);
    RunFrames(3);
    EXPECT_EQ(TemplateOf(*model, WeaponPartName::Sight), "UI_Prefab_1(Clone)");
    EXPECT_FALSE(UI3DBase::canUpdate(*sight));
}

TEST_F(ShowcaseModel, ACrossbowInEachHandAndDartsOnTheirMount) {
    Open(WinName::SubpageUI);
    for (const int shown : {kFirstCrossbow, kFirstDarts}) {
        Arsenal().SelectWeapon(Arsenal().GetWeapon(shown));
        RunSeconds(1);
        Shot(shown == kFirstCrossbow ? "showcase-crossbow" : "showcase-darts");
    }
    // The showcase goes back to the bow first, so the crossbow and darts below are examined on
    // models that the test loads itself.
    Arsenal().SelectWeapon(Arsenal().GetWeapon(kFirstBow));
    RunSeconds(1);
    const Ref<WeaponInfo> crossbow = Arsenal().GetWeapon(kFirstCrossbow);
    const Ref<UI3DHandArch> pair = Load(crossbow).As<UI3DHandArch>();
    ASSERT_TRUE(pair && pair->LoadCompleted());
    EXPECT_TRUE(pair->rightWeapon);
    // Both hands share one list per part: the body's list holds the left and the right instance,
    // and the arrows' list holds the points of both hands together.
    EXPECT_EQ(pair->dicPartObj[WeaponPartName::Body].Count(), 2) << "one in each hand";
    EXPECT_EQ(pair->dicPartObj[WeaponPartName::Arrow].Count(),
              Stage()->CrossLArrowPoint.Count() + Stage()->CrossRArrowPoint.Count());
    pair->SetVisibel(false);
    for (const Weak<Entity>& node : pair->weaponParts) EXPECT_FALSE(node->IsActiveSelf());
    pair->Dispose();

    const Ref<WeaponInfo> darts = Arsenal().GetWeapon(kFirstDarts);
    const Ref<UI3DHidden> set = Load(darts).As<UI3DHidden>();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->dicPartObj[WeaponPartName::Quiver].Count(), 1);
    EXPECT_EQ(set->dicPartObj[WeaponPartName::Arrow].Count(), Stage()->HiddenArrowPoint.Count());
    EXPECT_FALSE(set->dicPartObj.Contains(WeaponPartName::Body)) << "a set of darts shows no body";
}

TEST_F(ShowcaseModel, ADownloadThatEndsAfterThePlayerMovedOnLoadsNothing) {
    // Two bows that come down from the content server.
    const int downloaded[] = {120101, 140103};
    for (const bool stillShown : {false, true}) {
        SCOPED_TRACE(stillShown ? "still on show" : "another on show");
        // The bool is the index, so false takes 120101 and true takes 140103. Each pass needs a
        // bow of its own, because the first pass has already fetched its bow and the assertion
        // below wants one that still has to come down.
        const Ref<WeaponInfo> bow = Arsenal().GetWeapon(downloaded[stillShown]);
        ASSERT_TRUE(DownloadMgr::WeaponNeedDownload(bow));
        // Set after the lookup and before Init, this is the weapon that decides, once the download
        // ends, whether the model still loads.
        Arsenal().currShowWeapon = stillShown ? bow : Arsenal().GetWeapon(kFirstBow);
        const Ref<UI3DBase> model = NewRoleWeaponModel(bow->type);
        model->Init(bow);
        EXPECT_TRUE(model->loadByDownloader);
        ASSERT_TRUE(model->downloader);
        // loadByDownloader drops in both passes, whether or not a load follows, so it can serve as
        // the signal to wait for. The three frames after it give a load time to finish, or time to
        // show that none began.
        ASSERT_TRUE(support::RunUntil([&] { return !model->loadByDownloader; }, 20));
        RunFrames(3);
        EXPECT_EQ(model->LoadCompleted(), stillShown);
        model->Dispose();
    }
}

TEST_F(ShowcaseModel, OnlyShownHighlightMarksAreFoundAndTheUpgradeFlashPulsesAfterwards) {
    const Ref<WeaponInfo> bow = Arsenal().GetWeapon(kFirstBow);
    const Ref<UI3DBase> model = Load(bow);
    const Ref<Entity> holder = Entity::Create("Marks", bow->uiModel.Lock());
    for (const bool shown : {true, false}) {
        const Ref<Entity> mark = Entity::Create(shown ? "Shown" : "Hidden", holder);
        // Both marks name the same part, so the count of 1 below can come only from leaving out
        // the inactive one.
        mark->AddComponent<UIWeaponPartTwinkleObj>()->partName = WeaponPartName::Sight;
        mark->SetActive(shown);
    }
    model->FindTwinkleParts(holder);
    ASSERT_TRUE(model->dicParTwinkletObj.Contains(WeaponPartName::Sight));
    EXPECT_EQ(model->dicParTwinkletObj[WeaponPartName::Sight].Count(), 1);

    // The glow works on the manager's current model, so the model has to be put there before the
    // animation is played.
    UI3DManager::Instance().currUi3D = model;
    UI3DWeaponPartAnimation& glow = *UI3DManager::Instance().uI3DWeaponPartAnimation;
    glow.PlayUpdateMaterialAnim(WeaponPartName::Sight);
    ASSERT_FALSE(glow.Materials().IsEmpty());
    // The reference is taken now because stopping the animation empties Materials(), and the test
    // still has to read the material after that.
    const Ref<Material> material = glow.Materials().First();
    RunSeconds(0.5f);
    EXPECT_GT(material->GetFloat("_SGalpha"), 0.4f) << "the flash peaks after half a second";
    EXPECT_EQ(material->GetFloat("_Value"), 0);
    // This makes 2.3 seconds since the start: the flash in _SGalpha is back at 0, and _Value,
    // which stayed at 0 during the flash, has taken over.
    RunSeconds(1.8f);
    EXPECT_EQ(material->GetFloat("_SGalpha"), 0);
    EXPECT_GT(material->GetFloat("_Value"), 0) << "then it pulses";
    glow.StopCurrentPartMaterialAnim();
    EXPECT_EQ(material->GetFloat("_Value"), 0);
    EXPECT_TRUE(glow.Materials().IsEmpty());
}

TEST_F(ShowcaseModel, APieceWithoutAModelCompletesAtOnceAndAnotherWhenItsLastTemplateArrives) {
    const Ref<EquipmentInfo> bare = New<EquipmentInfo>(New<EquipmentData>());
    // With this path there is nothing to load, so Init runs the callback before it returns and
    // parts stays empty.
    bare->prefabPath = "0";
    int done = 0;
    const Ref<UI3DEquipment> none = New<UI3DEquipment>();
    none->Init(bare, {none, [&done] { ++done; }});
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(none->parts.IsEmpty());

    const Ref<EquipmentInfo> piece = EquipmentSystem::Instance().currentRole->equipList.First();
    // The piece belongs to the current role and its list outlives a single model. Emptying it
    // first lets the later count be compared with the parts of this model alone.
    piece->UI3DModel.Clear();
    const Ref<UI3DEquipment> worn = New<UI3DEquipment>();
    worn->Init(piece, {worn, [&done] { ++done; }});
    // Both models share the counter, so 1 here is still the bare piece's call, and the 2 after
    // three frames is the worn piece's first.
    EXPECT_EQ(done, 1) << "its templates come later";
    RunFrames(3);
    EXPECT_EQ(done, 2);
    ASSERT_FALSE(worn->parts.IsEmpty());
    EXPECT_TRUE(worn->parts.Last());
    EXPECT_EQ(piece->UI3DModel.Count(), worn->parts.Count());
    worn->Dispose();
    EXPECT_TRUE(piece->UI3DModel.IsEmpty());
}

}  // namespace
}  // namespace game
