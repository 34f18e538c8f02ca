/*
 * Hands small faulty content files to ContentProblems as strings and checks that the messages name
 * the file, the line and the cause. A table covers faults that must give exactly one message
 * apiece. The tests after it look at what happens between faults and files: the order of messages,
 * faults shared through inheritance, and checks that need two files at once. The content names the
 * sample classes, such as Lamp and LampPost, so their registrations must be linked into the test
 * program.
 */
#include <gmock/gmock.h>

#include "support/Content.h"

namespace {

using support::ContentProblems;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// One source file and the single message it must give.
struct Case {
    std::string file;
    std::string text;
    int line;
    // Only a part of the message, so the wording around it may change without touching the table.
    std::string cause;
};

const Case kCases[] = {
    {"prefabs/a.yaml", "A:\n  tag: x\n  position: [1, 2}", 3, "bad YAML"},
    {"prefabs/a.yaml", "A:\n  tag: x\n  tag: y", 3, "\"tag\" occurs twice"},
    {"prefabs/a.yaml", "A:\na:", 2, "is defined at prefabs/a.yaml:1 already"},
    {"prefabs/a.yaml", "A:\n  Lump:\n  tag: x", 2, "unknown component \"Lump\""},
    {"prefabs/a.yaml", "A:\n  /B: {class: Lamp}", 2, "unknown node class \"Lamp\""},
    {"prefabs/a.yaml", "A:\n  Lamp:\n    wats: 3", 3, "Lamp has no field \"wats\""},
    {"prefabs/a.yaml", "A:\n  positon: [1, 2, 3]", 2, "no field \"positon\""},
    {"prefabs/a.yaml", "A:\n  Lamp:\n    watts: many", 3, "watts"},
    {"prefabs/a.yaml", "A:\n  Lamp:\n    glow: Blink", 3, "Glow has no enumerator \"Blink\""},
    {"prefabs/a.yaml", "A:\n  Lamp:\n    paint: A", 3, "unknown Paint \"A\""},
    {"prefabs/a.yaml", "A:\n  Lamp:\n    hint: no_such_key", 3, "unknown text key \"no_such_key\""},
    {"prefabs/a.yaml", "A:\n  LampPost: {row: ~}\n  /Top:", 2, "LampPost.m_top is unbound"},
    {"prefabs/a.yaml", "A:\n  LampPost: {m_top: ~}", 2, "LampPost.row is unbound"},
    {"prefabs/a.yaml", "A:\n  LampPost: {row: ~, m_top: B}", 2, "there is no node \"B\""},
    {"prefabs/a.yaml", "A:\n  LampPost: {row: ~, m_top: B}\n  /B:", 2, "the node \"B\" has no Lamp"},
    {"prefabs/a.yaml", "A:\n  LampPost: {row: ~, m_top: '@B'}\nB:", 2, "the root of \"B\" has no Lamp"},
    {"prefabs/a.yaml", "A:\n  LampPost: {row: ~, m_top: '@B'}\nB: {abstract: true}", 2, "unknown prefab \"B\""},
    {"prefabs/a.yaml", "A:\n  extends: B", 2, "unknown prefab \"B\""},
    {"prefabs/a.yaml", "A:\n  /B: A", 2, "contains itself"},
    {"prefabs/a.yaml", "A: {$t: required, tag: $t}\nB:\n  /C: A", 3, "A needs the parameter $t"},
    {"prefabs/a.yaml", "A: {$tag: x, tag: $tag}\nB:\n  extends: A\n  $tog: y", 4, "nothing uses the parameter $tog"},
    {"prefabs/a.yaml", "A: {$g: Steady, Lamp: {glow: $g}}\nB:\n  extends: A\n  $g: Blink", 4, "no enumerator"},
    {"prefabs/a.yaml", "A:\n  tag: $nothing", 2, "unknown parameter or constant $nothing"},
    {"prefabs/a.yaml", "A:\n  scale: $(1 / 0)", 2, "cannot work out"},
    {"prefabs/a.yaml", "A:\n  ^B: {tag: x}", 2, "no descendant \"B\""},
    {"prefabs/a.yaml", "A: {/B: {}}\nC:\n  extends: A\n  /B:", 4, "write ^B"},
    {"assets/a.yaml", "A:\n  class: Lamp", 1, "unknown asset class \"Lamp\""},
    {"assets/a.yaml", "A:\n  gloss: 1", 1, "\"class\" is missing"},
    {"levels/a.yaml", "A:\n  record: Route\n  stops:\n    - [1, 2, 3]\n    - [1, 2]", 5, "expected 3 numbers"},
    {"guides/a.yaml", "A: {record: Rout}", 1, "unknown record \"Rout\""},
    {"aliases/a.yaml", "A:\n  - B", 2, "unknown asset \"A\""},
    {"constants/a.yaml", "one: 1\ntwo: $three", 2, "$three"},
    {"text/a.csv", "key,Klingon\na,b", 1, "unknown language"},
    {"text/a.csv", "key,English\na,\"two\nlines\"\na,b", 4, "already"},
    {"text/a.csv", "key,English\na,b,c", 2, "more cells"},
    {"text/a.csv", "key,English,French\na,,b", 2, "no English text"},
    {"text/a.csv", "key,English\na b,c", 2, "cannot be a text key"},
    {"text/a.csv", "key,English\na,\"b", 2, "never closed"},
    {"bundles.yaml", "pvp:\n  a/b: Nothing", 2, "unknown asset \"Nothing\""},
    {"settings.json", "{", 1, "JSON"},
    {"prefab/a.yaml", "A:", 1, "no importer"},
};

// ElementsAre with one matcher also fails if a fault drags a second message behind it, so the rows
// check for follow-on errors as well as for silence.
TEST(BadContent, IsRefusedWithFileLineAndCause) {
    for (const Case& bad : kCases) {
        std::string place = fmt::format("{}:{}: ", bad.file, bad.line);
        EXPECT_THAT(ContentProblems({{bad.file, bad.text}}),
                    ElementsAre(AllOf(StartsWith(place), HasSubstr(bad.cause))))
            << bad.text;
    }
}

TEST(BadContent, OneRunReportsEverythingAndASharedFaultOnce) {
    auto problems = ContentProblems({
        {"assets/a.yaml", "{"},
        {"prefabs/a.yaml", R"(
            A:
              Lamp:
                wats: 1
                glow: Blink
              /Child: {Lump: {}}
            B: {extends: A}
        )"},
    });
    EXPECT_THAT(problems, ElementsAre(StartsWith("assets/a.yaml:"), StartsWith("prefabs/a.yaml:4:"),
                                      StartsWith("prefabs/a.yaml:5:"), StartsWith("prefabs/a.yaml:6:")));
}

TEST(BadContent, ACauseIsReportedBeforeWhatFollowsFromIt) {
    // Base is unknown only because z.yaml cannot be parsed, so that message must come first
    // although its file sorts after a.yaml.
    EXPECT_THAT(ContentProblems({{"prefabs/a.yaml", "A:\n  extends: Base\n"}, {"prefabs/z.yaml", "Base: {tag: x\n"}}),
                ElementsAre(StartsWith("prefabs/z.yaml:"), StartsWith("prefabs/a.yaml:2: unknown prefab \"Base\"")));

    // Two prefabs use Lit, whose node class is unknown. Further messages may follow from that, but
    // the class must be named first, and once, however many prefabs use Lit.
    auto problems = ContentProblems({
        {"prefabs/a.yaml", "A:\n  LampPost: {row: ~, m_top: Top}\n  /Top: Lit\nB:\n  /Top: Lit\n"},
        {"prefabs/m.yaml", "Lit:\n  class: Lampp\n  Lamp: {}\n"},
    });
    // Stops the test here when there are no messages, since front() needs at least one.
    ASSERT_FALSE(problems.empty());
    EXPECT_THAT(problems.front(), StartsWith("prefabs/m.yaml:2: unknown node class \"Lampp\""));
    EXPECT_EQ(std::ranges::count_if(problems, [](const std::string& line) { return line.find("Lampp") != line.npos; }),
              1);
}

TEST(BadContent, AMonsterTreeMustBeOneTheGameLooksFor) {
    const auto level = [](const std::string& tree) {
        return support::ContentFiles{
            {"trees/a.yaml", fmt::format("Behaviors/{}:\n  do: Idle", tree)},
            {"levels/a.yaml", fmt::format(R"(
                Chapter1/leveldata/leveldata1/100999:
                  sceneName: Scenes01
                  nodeInfos:
                    - playerInfo: {{}}
                      taskInfo: {{}}
                      aiInfo:
                        aiItems:
                          - {{ID: 177, type: YaoLingRen, model: YaoLingRen, defaultBT: {}}}
            )",
                                          tree)},
        };
    };
    // Either tree packs as an asset, yet no character could ever be given the first.
    EXPECT_THAT(ContentProblems(level("Model_YaoLingRen_Call")),
                ElementsAre(AllOf(StartsWith("levels/a.yaml:9: "),
                                  HasSubstr("no behaviour tree named \"Model_YaoLingRen_Call\""))));
    EXPECT_THAT(ContentProblems(level("Model_Summoner_Summon")), testing::IsEmpty());
}

TEST(BadContent, BundlesMustBeSafeToLeaveOutAndToSave) {
    auto problems = ContentProblems({
        {"assets/a.yaml", "Base: {class: Paint}\nTop: {class: Paint, undercoat: Base}\nOther: {class: Paint}"},
        {"bundles.yaml", "pvp:\n  paint/base: Base\n  paint/../../other: Other"},
    });
    EXPECT_THAT(problems, ElementsAre(StartsWith("assets/a.yaml:2: \"Base\" is in the bundle paint/base"),
                                      StartsWith("bundles.yaml:3: a bundle is named folder/file")));
}

}  // namespace
