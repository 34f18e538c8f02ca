/*
 * Loads prefabs through the resource manager and the resource table, with and without their
 * bundles on disk. Each prefab carries a tag, and the shared callback writes down the tag of what
 * it receives, so a test can compare a line of arrivals with what it asked for. Bundles get to
 * disk by a real download or by Put, and removing or damaging them there shows where a load gets
 * its data from.
 */
#include "game/data/tables/CampaignTables.h"
#include "game/resources/Downloads.h"
#include "game/resources/ResMgr.h"
#include "game/resources/bundles/ResourceTable.h"

namespace game {
namespace {

using namespace support;

class Resources : public DownloadFixture {
protected:
    void SetUp() override {
        // Crate and Stick are in no bundle and so come from the game itself; the others belong to
        // the pvp or weapon category.
        Install({{"prefabs/things.yaml", R"(
            Crate: {tag: crate}
            PVP/PVPRole/Archer: {tag: archer}
            Weapon/Longbow/Prefab/Prefab: {tag: longbow}
            Weapon/Stick/Prefab/Prefab: {tag: stick}
            PVP/PVPAIWeapon/Dart: {tag: dart}
            PVP/PVPEquipment/helmet_knight/Helmet_Knight_01: {tag: helmet})"},
                 {"bundles.yaml", R"(
            pvp:
              pvprole/$name: PVP/PVPRole/*
              pvpaiweapon/$name: PVP/PVPAIWeapon/*
              pvpequipment/$name: PVP/PVPEquipment/*/**
            weapon:
              weapon/longbow: Weapon/Longbow/**)"}});
    }

    /// The tags of what has arrived, "-" standing for nothing.
    std::string Arrivals() {
        // Loads answer in later frames. Taking the list empties it, so the next call reports new
        // arrivals alone.
        RunFrames(4);
        return Join(std::exchange(arrived, {}), " ");
    }

    List<std::string> arrived;
    const Completion<Ref<Entity>> note = [this](const Ref<Entity>& prefab) { arrived.Add(prefab ? prefab->tag : "-"); };
    ResMgr& resources = ResMgr::Instance();
};

TEST_F(Resources, ComeFromTheGameOrOnceDownloadedFromTheirBundles) {
    const auto askForAll = [&] {
        resources.PreloadPrefab("Crate", note);
        // The frames in between let one load answer before the next begins, which keeps the
        // arrivals in the order of asking.
        RunFrames(2);
        resources.PreloadPrefab("PVP/PVPRole/Archer", note);
        RunFrames(2);
        resources.LoadWeapon("Longbow", "Prefab/Prefab", note);
        RunFrames(2);
        resources.LoadPVPNPCWeapon("Dart", note);
        RunFrames(2);
        resources.LoadEquipment("Helmet_Knight_01", note);
    };
    askForAll();
    // Five requests bring four answers: equipment whose bundle is not there does not call back.
    EXPECT_EQ(Arrivals(), "crate - - -");

    ASSERT_TRUE(Finish(DownloadMgr::Download("pvp", List<std::string>{"weapon"})));
    askForAll();
    EXPECT_EQ(Arrivals(), "crate archer longbow dart helmet");

    resources.LoadWeaponImmediately("Stick", "Prefab/Prefab", note);
    // No frames have run since the call, so the callback came from within it.
    EXPECT_EQ(arrived, List<std::string>{"stick"});
    EXPECT_FALSE(resources.PreloadPrefabImmediately("Nonsense"));
    EXPECT_TRUE(TookError("Nonsense"));
}

TEST_F(Resources, ADamagedBundleEndsEveryWaitingLoadAndIsTriedAgain) {
    Files::Write(Local("weapon/longbow"), "damaged");
    resources.LoadWeapon("Longbow", "Prefab/Prefab", note);
    // Both loads wait for the same damaged bundle, and both must be answered with nothing.
    resources.LoadWeapon("Longbow", "Prefab/Prefab", note);
    EXPECT_EQ(Arrivals(), "- -");

    // The failure is not remembered: with a good file in place the next load succeeds.
    Put("weapon/longbow");
    resources.LoadWeapon("Longbow", "Prefab/Prefab", note);
    EXPECT_EQ(Arrivals(), "longbow");
}

TEST_F(Resources, KeptBundlesServeUntilTheyAreClosed) {
    Put("pvprole/archer");
    resources.PreloadBundle("PVPRole/Archer");
    RunFrames(2);
    // With the file gone, the prefab can come only from the bundle that was kept open.
    Files::Remove(Local("pvprole/archer"));
    resources.PreloadPrefab("PVP/PVPRole/Archer", note);
    EXPECT_EQ(Arrivals(), "archer");
    resources.UnloadPreloadAB("PVPRole/Archer");
    resources.PreloadPrefab("PVP/PVPRole/Archer", note);
    EXPECT_EQ(Arrivals(), "-");

    Put("pvpequipment/helmet_knight");
    resources.LoadEquipment("Helmet_Knight_01", note);
    // The clearing starts while the load is still under way, and the load must still deliver.
    StartRoutine(resources.ClearEquipmentAssetBundle());
    EXPECT_EQ(Arrivals(), "helmet");
}

TEST_F(Resources, TheTableLoadsByNameAndCaches) {
    Put("pvprole/archer");
    const auto row = New<ResourceData>();
    row->assetName = "Archer";
    row->chapter = "pvp";
    row->abPath = "pvprole/archer";
    const auto table = New<ResourceTable>();
    table->ResInit({row});
    const auto noteObject = [this](const Ref<Object>& asset) { note(asset.As<Entity>()); };

    // An unknown name brings no callback, so the arrivals below hold one entry and no "-".
    table->LoadAsset("Unknown", noteObject, true);
    table->LoadAsset("Archer", noteObject, true);
    EXPECT_EQ(Arrivals(), "archer");
    table->LoadAsset("Archer", noteObject, true);
    // Arrivals emptied the list and no frame has run since, so this entry came straight from the
    // cache.
    EXPECT_EQ(arrived.Count(), 1);
}

}  // namespace
}  // namespace game
