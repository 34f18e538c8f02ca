/*
 * Builds prefabs from text and checks the entity tree that results: fields, inheritance, repeated
 * nodes and references between nodes. Build returns the root of the tree it describes, and
 * AddContent mounts prefabs for it to extend or refer to, so it has to be called first. The checks
 * then find nodes by their path below the root.
 */
#include <gmock/gmock.h>

#include "apps/pack/Samples.h"
#include "support/Content.h"

namespace samples {
namespace {

using support::AddContent;
using support::Build;
using testing::ElementsAre;

// Lists direct children in their order, which the tests compare as well.
std::vector<std::string> ChildNames(const Ref<Entity>& parent) {
    std::vector<std::string> names;
    for (const Ref<Entity>& child : parent->Children()) names.push_back(child->Name());
    return names;
}

// The node must exist. The result is null if it has no lamp, and a Torch counts as one.
Ref<Lamp> LampAt(const Ref<Entity>& root, std::string_view path) { return root->Find(path)->Get<Lamp>(); }

// Mounts the prefabs that the inheritance tests build on. Bulb cannot be used without a label and
// takes its watts from a constant, 15, unless told otherwise. Frame hands its own title on as
// Bulb's label, and its Body is the slot that receives the children a user adds.
void AddKit() {
    AddContent({{"constants/sample.yaml", "sample: {dim: 15, bright: 90}"}, {"prefabs/kit.yaml", R"(
        Sample/Bulb:
          $label: required
          $watts: $sample.dim
          Lamp: {label: $label, watts: $watts, glow: Flicker}
        Sample/Frame:
          $title: untitled
          /Border:
            /Title: {extends: Sample/Bulb, $label: $title}
            /Body: {slot: true}
            /Close:
        Sample/Tagged: {abstract: true, tag: Marked}
    )"}});
}

TEST(Prefab, SetsFieldsOfNodesAndComponents) {
    // A lone value goes to the component's first field and stays text, so 007 keeps its zeros.
    // `Lamp#2` adds a second lamp to the same node.
    Ref<Entity> root = Build(R"(
        position: [1, 2, 3]
        Lamp: 007
        Lamp#2: {watts: 40, enabled: false}
        /Hidden: {active: false, scale: 2, position: [0, 1, 0]}
        /Sign: {class: Plaque, /Letter: {}}
    )");
    List<Ref<Lamp>> lamps = root->GetAll<Lamp>();
    ASSERT_EQ(lamps.Count(), 2);
    EXPECT_EQ(lamps[0]->label, "007");
    EXPECT_TRUE(lamps[0]->IsRunning());
    EXPECT_EQ(lamps[1]->watts, 40);
    EXPECT_FALSE(lamps[1]->IsEnabled());
    EXPECT_FALSE(root->Find("Hidden")->IsActive());
    // Written positions are local: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(root->Find("Hidden")->Position(), Vec3(1, 3, 3));
    EXPECT_TRUE(root->Find("Hidden").IsExactly<Entity>());
    // Letter names no class and takes that of the node around it.
    EXPECT_TRUE(root->Find("Sign/Letter").Is<Plaque>());
}

TEST(Prefab, ExtendsWithParametersSlotsAndOverrides) {
    AddKit();
    // Plain children go into the slot, so Buy, Inset and After land in Body. `^.` addresses the
    // root itself, which lets Shadow bypass the slot and stand before Border. Inset extends Frame
    // as well, so Deep goes into the inner frame's own Body.
    Ref<Entity> root = Build(R"(
        extends: [Sample/Frame, Sample/Tagged]
        $title: Shop
        ^Title: {Torch: {replaces: Lamp, watts: 60}}
        ^Close: remove
        ^.: {/Shadow: {before: Border}}
        /Buy: {extends: Sample/Bulb, $label: Buy, $watts: $sample.bright}
        /Inset: {extends: Sample/Frame, /Deep: {}, ^Title: {Lamp: remove}}
        /After:
    )");
    EXPECT_EQ(root->tag, "Marked");
    EXPECT_THAT(ChildNames(root), ElementsAre("Shadow", "Border"));
    EXPECT_THAT(ChildNames(root->Find("Border")), ElementsAre("Title", "Body"));
    EXPECT_THAT(ChildNames(root->Find("Border/Body")), ElementsAre("Buy", "Inset", "After"));
    Ref<Lamp> title = LampAt(root, "Border/Title");
    EXPECT_TRUE(title.Is<Torch>());
    // The torch takes over label and glow from the lamp it replaces; just the watts are new.
    EXPECT_EQ(std::tie(title->label, title->watts, title->glow), std::tuple("Shop", 60, Glow::Flicker));
    EXPECT_EQ(LampAt(root, "Border/Body/Buy")->watts, 90);
    EXPECT_TRUE(root->Find("Border/Body/Inset/Border/Body/Deep"));
    EXPECT_FALSE(LampAt(root, "Border/Body/Inset/Border/Title"));
    // Neither can be loaded by itself: Bulb lacks its required label, and Tagged is abstract.
    EXPECT_FALSE(Assets::Find<Entity>("Sample/Bulb"));
    EXPECT_FALSE(Assets::Find<Entity>("Sample/Tagged"));
}

TEST(Prefab, TheOutermostUserOfAParameterWinsAndSlotsAreInherited) {
    AddKit();
    AddContent({{"prefabs/dialog.yaml", "Sample/Dialog: {extends: Sample/Frame, $title: Dialog}"}});
    // Dialog's title replaces Frame's default `untitled`, and a title given by the user of Dialog
    // replaces both.
    EXPECT_EQ(LampAt(Build("extends: Sample/Dialog"), "Border/Title")->label, "Dialog");
    Ref<Entity> root = Build("{extends: Sample/Dialog, $title: Mine, /Ok: {}}");
    EXPECT_EQ(LampAt(root, "Border/Title")->label, "Mine");
    EXPECT_TRUE(root->Find("Border/Body/Ok"));
}

TEST(Prefab, RepeatsAndSwitchesNodes) {
    // `i` counts from 0 and `n` from 1, so dropping the odd `i` leaves Star1 and Star3. For Star3,
    // x is 2 * 10 - 6 / 2 = 17. `$$` prints one dollar sign, `$4.99` stays as written because no
    // name follows, and the parentheses in `$(item.name)Light` show where the expression ends.
    Ref<Entity> root = Build(R"(
        $fancy: false
        $size: [4, 6]
        /Star$n: {repeat: 3, unless: $(i % 2), position: [$(i * 10 - size.1 / 2), $size.0, 0]}
        /$item.name:
          repeat: [{name: Red, watts: 5}, {name: Blue, watts: 7}]
          Lamp: {label: $(item.name)Light costs $$$item.watts or $4.99, watts: $item.watts}
          Torch: {if: $fancy}
        /Ribbon: {if: $fancy}
    )");
    EXPECT_THAT(ChildNames(root), ElementsAre("Star1", "Star3", "Red", "Blue"));
    EXPECT_EQ(root->Find("Star3")->LocalPosition(), Vec3(17, 4, 0));
    EXPECT_EQ(LampAt(root, "Blue")->label, "BlueLight costs $7 or $4.99");
    EXPECT_FALSE(root->Find("Blue")->Get<Torch>());

    // Whole prefabs can be repeated too. The underscore does not join the parameter's name here:
    // `$item_lamp` becomes gas_lamp.
    AddContent({{"prefabs/many.yaml", "Sample/$item_lamp: {repeat: [oil, gas], Lamp: $item}"}});
    EXPECT_EQ(Assets::Load<Lamp>("Sample/gas_lamp")->label, "gas");
}

TEST(Prefab, BindsReferencesByNameToTheNearestNodeThatFits) {
    // `m_top` looks for a node called Top, whatever its case. The nearest has no lamp and the one
    // under Farther is deeper, so Near/TOP wins, its torch being a lamp. `row` collects the lamps
    // below Row in order and skips Gap. Nothing is called target, and that field may stay empty.
    Ref<Entity> root = Build(R"(
        LampPost:
        /Far: {/Farther: {/Top: {Lamp: far}}}
        /Top:
        /Near: {/TOP: {Torch: near}}
        /Row: {/A: {Lamp: a}, /Gap: {}, /B: {Lamp: b}}
    )");
    Ref<LampPost> post = root->Get<LampPost>();
    EXPECT_EQ(post->m_top, LampAt(root, "Near/TOP"));
    EXPECT_THAT(post->row, ElementsAre(LampAt(root, "Row/A"), LampAt(root, "Row/B")));
    EXPECT_FALSE(post->target);
}

TEST(Prefab, BindsWrittenReferences) {
    AddContent({{"prefabs/spare.yaml", "Sample/Spare: {Lamp: spare}"}});
    // `Bulb` means the one beside Post, not the one under Left. `/` is the root, `Tab*` takes both
    // tabs in order, `..` is the parent, and `@` names an asset instead of a node. `~` leaves a
    // field empty on purpose, even though the child Top would fit `m_top`.
    Ref<Entity> root = Build(R"(
        Lamp: root
        /Left:
          /Bulb: {Lamp: left}
        /Right:
          /Bulb: {Lamp: right}
          /Post:
            LampPost: {m_top: Bulb, row: [/, Left/Bulb, Tab*], target: .., spare: "@sample/spare"}
            LampPost#2: {m_top: ~, row: ~, target: .}
            /Top: {Lamp: ignored}
        /Tab$n: {repeat: 2, Lamp: tab$n}
    )");
    List<Ref<LampPost>> posts = root->Find("Right/Post")->GetAll<LampPost>();
    EXPECT_EQ(posts[0]->m_top->label, "right");
    EXPECT_THAT(posts[0]->row,
                ElementsAre(root->Get<Lamp>(), LampAt(root, "Left/Bulb"), LampAt(root, "Tab1"), LampAt(root, "Tab2")));
    EXPECT_EQ(posts[0]->target, root->Find("Right"));
    EXPECT_EQ(posts[0]->spare, Assets::Load<Lamp>("Sample/Spare"));
    EXPECT_FALSE(posts[1]->m_top);
    EXPECT_EQ(posts[1]->target, root->Find("Right/Post"));
}

}  // namespace
}  // namespace samples
