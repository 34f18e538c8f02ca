/*
 * Runs the packer on small source trees and checks what it writes, either as bytes or by loading
 * it back through the engine. The fixture holds the source, output and cache folders. A test
 * writes sources, packs them, and, if it wants to load the result, sets the install folder and
 * mounts the output, in that order. Survey is a scene step registered for the whole process, and
 * its counter tells how often the slow part really ran. The last two tests do without the folders
 * and look at the JSON made from texts and records.
 */
#include <gmock/gmock.h>

#include "apps/pack/Packer.h"
#include "apps/pack/Samples.h"
#include "apps/pack/SceneStep.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/AssetArchive.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace samples {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A marker without fields: a scene that contains it gets surveyed.
class Surveyed : public Component {};
REGISTER_CLASS(Surveyed);

// Counts for the whole process and is not reset between tests, so another test that packs a
// surveyed scene would shift the numbers expected below.
int surveys = 0;

/// Stands for a slow bake that depends on part of a scene.
class Survey : public pack::SceneStep {
    // Scenes without this component are passed over. The scene Empty depends on that, as it lacks
    // the lamp that Run reads.
    std::string Trigger() const override { return "Surveyed"; }

    std::vector<pack::AssetSource> Run(const Context& scene) const override {
        // Counts a lamp on an inactive node too. The scene must hold a lamp with a paint, since
        // neither is checked here.
        std::string gloss = fmt::format("{}", scene.root->GetInChildren<Lamp>(Hidden::Include)->paint->gloss);
        // The gloss is the key: the lambda runs only if no result is remembered for it. Putting
        // the count into the text lets a test tell a remembered result from a fresh one.
        std::string result = scene.Remember(gloss, [&] { return fmt::format("survey {} of {}", ++surveys, gloss); });
        // Named after the scene, so that Yard yields Surveys/Yard.
        return {{"Surveys/" + scene.path, "TextAsset", {}, result}};
    }
};
REGISTER_SCENE_STEP(Survey);

class Packer : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) { Files::Write(options.source + "/" + file, text); }
    std::string Output(const std::string& file) const { return options.output + "/" + file; }

    /// Returns how many importers ran.
    int Pack() {
        pack::Report report = pack::Pack(options);
        // Marks the test as failed but lets it go on. Tests that expect problems call pack::Pack
        // themselves.
        EXPECT_THAT(report.problems, IsEmpty());
        return report.imported;
    }

    // Packs and mounts the content that the bundle tests share. Paint/Plain is in no bundle and
    // can be loaded at once, whereas Paint/Gold has to wait for its bundle.
    void WriteArmoury() {
        Write("assets/paints.yaml", "Paint/Plain: {class: Paint}\nPaint/Gold: {class: Paint, gloss: 1}");
        Write("prefabs/weapons.yaml",
              "Weapon/Bow/Prefab: {Lamp: {paint: Paint/Gold}}\n"
              "Weapon/Bow/Icon: {Lamp: {paint: Paint/Plain}}\n"
              "Weapon/Axe/Prefab:\n");
        Write("scenes/arena.yaml", "Arena: {/Floor: {}}");
        Write("json/levels.yaml", "Levels/201: {record: Route}");
        // $name takes its value from the asset that matches, so the weapons split into weapon/bow
        // and weapon/axe. Both patterns match Weapon/Bow/Prefab, yet the bundle lists it once.
        Write("bundles.yaml",
              "weapon: {weapon/$name: [Weapon/*/Prefab, Weapon/*/**]}\n"
              "pvp: {paint/gold: Paint/Gold, scene/arena: Arena, leveldata/leveldata2: Levels/*}\n"
              "gve: {}");
        Pack();
        Paths::SetInstall(options.output);
        // The content mounted first in this process may be another test's: this one's goes over it.
        support::AddPackedContent(options.output);
    }

    // The bundle stays open even if the caller drops the reference, as the tests do with
    // paint/gold and scene/arena.
    Ref<Bundle> Open(const std::string& bundle) const { return Bundle::Open(Output("server/Android/" + bundle)); }

    pack::Options options{Paths::Data("source"), Paths::Data("output"), Paths::Data("cache")};
};

TEST_F(Packer, ImportsOnlyWhatChangedAndWritesTheSameBytesAsAFreshRun) {
    Write("constants/a.yaml", "shine: 1");
    Write("assets/a.yaml", "A: {class: Paint, gloss: $shine}");
    Write("assets/b.yaml", "B: {class: Paint}");
    Write("prefabs/c.yaml", "C: {Lamp: {watts: $shine}}");
    // Two asset files and one prefab file; the constants do not count as an import.
    EXPECT_EQ(Pack(), 3);
    EXPECT_EQ(Pack(), 0);
    Write("assets/b.yaml", "B: {class: Paint, gloss: 3}");
    EXPECT_EQ(Pack(), 1);
    Write("constants/a.yaml", "shine: 2");
    EXPECT_EQ(Pack(), 1);

    std::string incremental = Files::Read(Output("resources.pack"));
    // With the output gone and the cache kept, no importer needs to run, and the pack must still
    // come out byte for byte the same.
    Files::RemoveFolder(options.output);
    EXPECT_EQ(Pack(), 0);
    EXPECT_EQ(Files::Read(Output("resources.pack")), incremental);
    // Spoiled cache entries must be noticed and their files imported again, not used as they are.
    for (const std::string& entry : Files::NamesBelow(options.cache)) Files::Write(options.cache + "/" + entry, "junk");
    EXPECT_EQ(Pack(), 3);
    EXPECT_EQ(Files::Read(Output("resources.pack")), incremental);
}

TEST_F(Packer, BadContentLeavesTheOutputAloneAndIsReportedEveryTime) {
    Write("settings.json", "{}");
    Write("assets/a.yaml", "A: {class: Paint}");
    Write("assets/b.yaml", "B: {class: Paint, undercoat: A}");
    Pack();
    std::string good = Files::Read(Output("resources.pack"));

    // Renaming A leaves B's undercoat without a target, which is the one problem expected.
    Write("assets/a.yaml", "C: {class: Paint}");
    // The second run sees unchanged files. It must report the problem again rather than take them
    // as dealt with.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(pack::Pack(options).problems.size(), 1u);
    EXPECT_EQ(Files::Read(Output("resources.pack")), good);
    EXPECT_TRUE(Files::Exists(Output("settings.json")));

    // Without b.yaml nothing asks for A any more, so packing succeeds, and only then does the
    // output lose the file whose source is gone.
    Files::Remove(options.source + "/assets/b.yaml");
    Files::Remove(options.source + "/settings.json");
    Pack();
    EXPECT_FALSE(Files::Exists(Output("settings.json")));
}

TEST_F(Packer, LayoutsAddRowsToAListThatAnotherFileDefines) {
    Write("constants/a.yaml", "blue: navy");
    // Added rows follow those the asset already has, sea.yaml's before sky.yaml's: red, then navy
    // and teal, then cyan. Names match without regard to case, constants work in added rows, and
    // Plain starts from an empty list.
    Write("assets/palette.yaml", "Palette: {class: Palette, names: [red], shine: 2}\nPlain: {class: Palette}");
    Write("ui/sea.yaml", "+palette: {names: [$blue, teal]}\nSea: {}");
    Write("ui/sky.yaml", "+Plain: {names: [white]}\n+Palette: {names: [cyan]}");
    Pack();
    Paths::SetInstall(options.output);
    support::AddPackedContent(options.output);
    EXPECT_EQ(Assets::Load<Palette>("Palette")->names, (List<std::string>{"red", "navy", "teal", "cyan"}));
    EXPECT_EQ(Assets::Load<Palette>("Plain")->names, (List<std::string>{"white"}));

    const std::pair<const char*, const char*> faults[] = {{"+Paletta: {names: [x]}", "which is no asset"},
                                                          {"+Palette: {shine: [1]}", "is no list"},
                                                          {"+Palette: {names: x}", "what is not a list"}};
    // Rewrites the same file each time, so the problem of the round before is gone and exactly one
    // remains.
    for (const auto& [text, cause] : faults) {
        Write("ui/sky.yaml", text);
        const std::vector<std::string> problems = pack::Pack(options).problems;
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_THAT(problems[0], testing::HasSubstr(cause));
        EXPECT_THAT(problems[0], testing::HasSubstr("ui/sky.yaml:1"));
    }
}

TEST_F(Packer, SceneStepsAddAssetsAndRememberSlowWork) {
    Write("assets/a.yaml", "Red: {class: Paint, gloss: 2}");
    Write("scenes/a.yaml", "Yard: {Surveyed: {}, /Light: {Lamp: {paint: Red}}}\nEmpty:");
    Pack();
    // Gives the packer something new to do while the lamp's gloss stays 2, so the first survey is
    // reused and the count remains 1.
    Write("assets/b.yaml", "Blue: {class: Paint}");
    Pack();
    EXPECT_EQ(surveys, 1);
    // A gloss of 5 is a new key, which makes this the second survey.
    Write("assets/a.yaml", "Red: {class: Paint, gloss: 5}");
    Pack();
    Paths::SetInstall(options.output);
    support::AddPackedContent(options.output);
    EXPECT_EQ(Assets::Load<TextAsset>("Surveys/Yard")->text, "survey 2 of 5");
}

TEST_F(Packer, TheManifestDescribesEachBundle) {
    WriteArmoury();
    Json manifest = Json::Parse(Files::Read(Output("Config/ANDROID_ResInfo.json")))["Android"];
    // A group without bundles still appears, as an empty object.
    EXPECT_EQ(manifest["gve"], Json::Object());
    EXPECT_EQ(manifest["weapon"]["weapon"].Count(), 2);
    const Json& bow = manifest["weapon"]["weapon"]["bow"];
    // `url` is relative to the server folder, while `savePath` names the bundle's folder without
    // the file.
    std::string bytes = Files::Read(Output("server/" + bow["url"].AsString()));
    EXPECT_EQ(bow["assetName"], "bow");
    EXPECT_EQ(bow["savePath"], "Android/weapon");
    // The manifest holds the length as text, not as a number.
    EXPECT_EQ(bow["length"], std::to_string(bytes.size()));
    EXPECT_EQ(bow["md5"], Hex::Upper(Crypto::Digest(Crypto::Hash::Md5, bytes)));
}

TEST_F(Packer, BundlesServeTheirAssetsWhileOpen) {
    WriteArmoury();
    EXPECT_FALSE(Assets::Find<Entity>("Weapon/Bow/Prefab"));
    Ref<Bundle> bow = Open("weapon/bow");
    EXPECT_THAT(bow->Names(),
                ElementsAre("assets/hotres/weapon/bow/prefab.prefab", "assets/hotres/weapon/bow/icon.prefab"));
    EXPECT_THAT(bow->Dependencies(), ElementsAre("paint/gold"));
    EXPECT_EQ(bow->Load<Lamp>("Icon")->paint, Assets::Load<Paint>("Paint/Plain"));
    // The prefab needs Paint/Gold, whose bundle is not open yet, so loading yields nothing and
    // logs an error that names the paint. The icon above needs only the unbundled paint.
    EXPECT_FALSE(bow->Load<Lamp>("prefab.prefab"));
    EXPECT_TRUE(support::TookError("Paint/Gold"));

    Open("paint/gold");
    Ref<AssetRequest> request = bow->LoadAsync<Lamp>("Assets/HotRes/Weapon/Bow/Prefab.prefab");
    // Closing straight after the request must not lose it: the asset still arrives within two
    // frames and stays usable, while new loads from the closed bundle yield nothing.
    bow->Close();
    support::RunFrames(2);
    EXPECT_EQ(request->Result<Lamp>()->paint->gloss, 1);
    EXPECT_FALSE(bow->Load<Lamp>("Icon"));
    // Opening the bundle again gives the object already in use, not a second copy.
    EXPECT_EQ(Open("weapon/bow")->Load<Lamp>("prefab"), request->Result<Lamp>());
    EXPECT_TRUE(Open("leveldata/leveldata2")->Load<TextAsset>("201.json"));

    EXPECT_FALSE(Assets::HasScene("Arena"));
    Open("scene/arena");
    EXPECT_EQ(Assets::LoadScene("Arena")->Roots().Count(), 1);
}

TEST_F(Packer, ADamagedBundleDoesNotOpenAndSaysWhy) {
    WriteArmoury();
    std::string file = Output("server/Android/weapon/bow");
    // Keeps the first 100 bytes, so the bundle breaks off early.
    Files::Write(file, Files::Read(file).substr(0, 100));
    std::string logged;
    Log::Redirect([&](Log::Level, std::string_view message) { logged += message; });
    EXPECT_FALSE(Bundle::Open(file));
    // Ends the capture while `logged` still exists, since the handler refers to it.
    Log::Redirect({});
    EXPECT_THAT(logged, testing::HasSubstr(file));
}

TEST(TextContent, JoinsTheAreasAndFillsGapsFromEnglish) {
    // The two files list their languages in different orders, so columns must be found by their
    // headings. The line with # adds no row, and a doubled quote stands for one. Hindi has no
    // column and French has no cell for `bye`, so both show the English text. The hint in the
    // prefab is a key from another file.
    support::AddContent({
        {"text/a.csv", "key,French,English\r\n# greetings\r\nhello,Salut,\"Hi, \"\"you\"\"\"\r\n"},
        {"text/b.csv", "key,English,French\nbye,Bye"},
        {"prefabs/a.yaml", "A: {Lamp: {hint: bye}}"},
    });
    Json table = Json::Parse(Assets::Load<TextAsset>("Config/LanguageInfo")->text);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table[0]["ID"], "hello");
    EXPECT_EQ(table[0]["French"], "Salut");
    EXPECT_EQ(table[0]["Hindi"], "Hi, \"you\"");
    EXPECT_EQ(table[1]["French"], "Bye");
}

TEST(RecordContent, BecomesJsonThatTheRecordReads) {
    // `1.50` must reach the text field with its last zero, not as the number 1.5. The enumerator
    // is written as its value, 4, and a record with `rows` becomes a JSON array.
    support::AddContent({{"guides/a.yaml", R"(
        One: {record: Route, name: 1.50, glow: Flicker, stops: [[1, 2, 3]]}
        Many: {record: Route, rows: [{name: a}, {name: b}]}
    )"}});
    Json one = Json::Parse(Assets::Load<TextAsset>("One")->text);
    EXPECT_EQ(one["glow"], 4);
    EXPECT_EQ(FromJson<Route>(one).name, "1.50");
    EXPECT_THAT(FromJson<Route>(one).stops, ElementsAre(Vec3(1, 2, 3)));
    EXPECT_EQ(FromJson<List<Route>>(Json::Parse(Assets::Load<TextAsset>("Many")->text)).Last().name, "b");
}

}  // namespace
}  // namespace samples
