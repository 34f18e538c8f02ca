/*
 * Exercises numeric properties and the modifiers that change them, first on single properties and
 * then through a container that finds a property by its name. A test builds a property, hangs
 * modifiers on it and reads the value; that read brings pending changes into the result and
 * announces them, so the order of changes and reads is itself part of what is checked. Two helpers
 * shorten the making of modifiers, and Meddler changes its property from inside the calculation to
 * provoke the error of the walk. The timed test also moves the game clock forward by hand.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/skills/affix/core/Properties.h"
#include "support/Frames.h"

namespace game::AffixSystem::Core {
namespace {

using enum ModifierType;

// The id is "m" unless a test gives one, so a test can remove by that default. The null is the
// source, which leaves the modifier owned by nobody.
Ref<FloatModifier> Float(ModifierType type, float value, int priority = 0, std::string id = "m") {
    return New<FloatModifier>(std::move(id), type, "attack", value, nullptr, priority);
}
Ref<IntModifier> Int(ModifierType type, int value, std::string id = "m") {
    return New<IntModifier>(std::move(id), type, "hp", value);
}

// The modifiers are added in another order than the one they act in, so a property that applied
// them as they came would miss the expected values.
TEST(AffixProperties, ModifiersActInTheirKindsOrderAgainstTheBaseValue) {
    struct Case {
        const char* name;
        float base;
        std::vector<std::pair<ModifierType, float>> modifiers;
        float expected;
    };
    // In the first row 100 + 20 + half of the base (50) is 170, times 1.1 is 187, plus 5 is 192,
    // doubled is 384. In the third, Set gives 10, the flat 5 makes 15, and the percentage still
    // counts from the base of 100, which adds 50 for 65.
    const Case cases[] = {
        {"whole row",
         100,
         {{FinalMultiply, 2}, {FinalAdd, 5}, {PercentMultiply, 0.1f}, {PercentAdd, 0.5f}, {FlatAdd, 20}},
         384},
        {"override last", 100, {{Override, 50}, {FlatAdd, 20}, {FinalMultiply, 2}}, 50},
        {"percent of base after set", 100, {{PercentAdd, 0.5f}, {FlatAdd, 5}, {Set, 10}}, 65},
        {"unknown kind does nothing", 7, {{static_cast<ModifierType>(35), 1000}}, 7},
    };
    for (const Case& each : cases) {
        const Ref<FloatProperty> property = New<FloatProperty>("attack", each.base);
        for (const auto& [type, value] : each.modifiers) property->AddModifier(Float(type, value));
        EXPECT_FLOAT_EQ(property->Value(), each.expected) << each.name;
    }

    const Ref<IntProperty> hp = New<IntProperty>("hp", 200);
    // Integer modifiers carry whole percents: 15% of 200 adds 30, and the later 10% acts on the
    // running 230 and adds 23.
    hp->AddModifier(Int(PercentAdd, 15));
    EXPECT_EQ(hp->Value(), 230);
    hp->AddModifier(Int(PercentMultiply, 10));
    EXPECT_EQ(hp->Value(), 253);

    const Ref<IntProperty> small = New<IntProperty>("hp", 10);
    // 15% of 10 is 1.5. The fraction is dropped from the change, not from the sum: 10 - 1 is 9,
    // while cutting 8.5 would give 8.
    small->AddModifier(Int(PercentAdd, -15));
    EXPECT_EQ(small->Value(), 9) << "cut toward zero";
    small->AddModifier(Int(PercentMultiply, -100));
    EXPECT_EQ(small->Value(), 0);
}

TEST(AffixProperties, AmongSetsAndOverridesTheHighestPriorityOrTheLatestDecides) {
    const Ref<ModifiableProperty<float>> property = New<ModifiableProperty<float>>("attack", 1);
    property->AddModifier(Float(Override, 2, 2));
    // Added later but with a lower priority, so it must not displace the first.
    property->AddModifier(Float(Override, 1, 1));
    EXPECT_FLOAT_EQ(property->Value(), 2);
    property->AddModifier(Float(Override, 3, 2));
    EXPECT_FLOAT_EQ(property->Value(), 3) << "a tie goes to the one added later";

    // The id shared by two modifiers takes out only the first in applied order.
    const Ref<ModifiableProperty<float>> twice = New<ModifiableProperty<float>>("attack", 0);
    // FinalAdd goes in first but acts after FlatAdd, so the removal takes the 10 and leaves the 1.
    // Had insertion order decided, 10 would remain.
    twice->AddModifier(Float(FinalAdd, 1, 0, "same"));
    twice->AddModifier(Float(FlatAdd, 10, 0, "same"));
    EXPECT_TRUE(twice->RemoveModifier("same"));
    EXPECT_FLOAT_EQ(twice->Value(), 1);
    EXPECT_FALSE(twice->RemoveModifier("other"));
}

TEST(AffixProperties, ChangesAreAnnouncedLazilyAndOnlyWhenTheValueMoves) {
    const Ref<ModifiableProperty<float>> property = New<ModifiableProperty<float>>("attack", 5);
    std::vector<std::pair<float, float>> changes;
    // The callback gets the value of the last read and the new one, not the base value.
    property->OnValueChanged().Add([&](float old, float now) { changes.emplace_back(old, now); });

    EXPECT_FLOAT_EQ(property->Value(), 5);
    EXPECT_TRUE(changes.empty());

    const Ref<FloatModifier> plusOne = Float(FlatAdd, 1);
    property->AddModifier(plusOne);
    EXPECT_TRUE(changes.empty()) << "nothing until the value is read";
    EXPECT_FLOAT_EQ(property->Value(), 6);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{5, 6}}));

    // Four changes that cancel out before the next read: the value is 6 again, the same as last
    // announced, so the count stays at one.
    property->SetBaseValue(9);
    property->SetBaseValue(5);
    property->RemoveModifier("m");
    property->AddModifier(plusOne);
    EXPECT_FLOAT_EQ(property->Value(), 6);
    EXPECT_EQ(changes.size(), 1u) << "changed and changed back before a read";

    // A modifier of another value type, or none, is left out.
    property->AddModifier(Int(FlatAdd, 100));
    property->AddModifier(nullptr);
    EXPECT_FLOAT_EQ(property->Value(), 6);
    EXPECT_EQ(property->GetModifiers().Count(), 1);
}

TEST(AffixProperties, TimedModifiersLeaveAtTheNextRecomputation) {
    const Ref<ModifiableProperty<float>> property = New<ModifiableProperty<float>>("attack", 10);
    // The last argument is the duration in seconds. A duration of zero has run out at once, as the
    // next modifier shows.
    const Ref<FloatModifier> brief = New<FloatModifier>("brief", FlatAdd, "attack", 5.0f, nullptr, 0, 2.0f);
    const Ref<FloatModifier> instant = New<FloatModifier>("instant", FlatAdd, "attack", 1.0f, nullptr, 0, 0.0f);
    EXPECT_TRUE(instant->IsExpired());
    EXPECT_FALSE(brief->IsExpired());
    property->AddModifier(brief);
    EXPECT_FLOAT_EQ(property->Value(), 15);

    // Time alone does not mark the property as changed, so the read returns the stored 15. The
    // forced recomputation drops the expired modifier from the list as well as from the sum.
    support::RunSeconds(3);
    EXPECT_TRUE(brief->IsExpired());
    EXPECT_FLOAT_EQ(property->Value(), 15) << "still counted until something recomputes";
    property->RecalculateValue();
    EXPECT_FLOAT_EQ(property->Value(), 10);
    EXPECT_TRUE(property->GetModifiers().IsEmpty());

    // Refreshing starts the two seconds again, even for a modifier that had run out.
    brief->RefreshDuration();
    EXPECT_FALSE(brief->IsExpired());
    support::RunSeconds(3);
    // Three seconds after the refresh the two are over again, yet a permanent modifier does not
    // expire.
    brief->MakePermanent();
    EXPECT_FALSE(brief->IsExpired());
    // The new second counts from this call and not from the earlier start, otherwise it would
    // already be over.
    brief->SetDuration(1);
    EXPECT_FALSE(brief->IsExpired());
}

// The container reads the unclamped 12, while the property's own Value() holds it to 10. Code that
// needs the bounds must read the property itself.
TEST(AffixProperties, BoundsClampOnlyTheBoundedRead) {
    const Ref<PropertyContainer> stats = New<PropertyContainer>();
    const Ref<FloatProperty> attack = New<FloatProperty>("attack", 12);
    attack->SetMinValue(0);
    attack->SetMaxValue(10);
    stats->RegisterProperty<float>(attack);
    EXPECT_FLOAT_EQ(attack->Value(), 10);
    EXPECT_FLOAT_EQ(stats->GetValue<float>("attack"), 12);

    // Setting a minimum above the maximum is accepted; the contradiction is thrown at the next
    // bounded read.
    attack->SetMinValue(11);
    EXPECT_THROW(attack->Value(), ArgumentError);
}

TEST(AffixProperties, TheContainerRoutesModifiersByTheirTargetAndAnnouncesChanges) {
    const Ref<PropertyContainer> stats = New<PropertyContainer>();
    const Ref<FloatProperty> attack = New<FloatProperty>("attack", 10);
    const Ref<IntProperty> hp = New<IntProperty>("hp", 100);
    stats->RegisterProperty<float>(attack);
    stats->RegisterProperty<int>(hp);
    // Registering null is ignored and leaves the container usable.
    stats->RegisterProperty<float>(nullptr);
    std::vector<std::string> changed;
    stats->OnPropertyChanged.Add(
        [&](std::string name, engine::Value old, engine::Value now) { changed.push_back(name); });

    EXPECT_EQ(stats->GetValue<int>("attack", -1), -1) << "another value type";
    EXPECT_EQ(stats->GetProperty<float>("attack"), attack);
    EXPECT_EQ(stats->GetProperty<float>("speed"), nullptr);

    stats->AddModifier(New<FloatModifier>("a", FlatAdd, "attack", 5.0f));
    stats->AddModifier(New<IntModifier>("h", FlatAdd, "hp", 10));
    // No property has this name, so the modifier is dropped without an error or an announcement.
    stats->AddModifier(New<FloatModifier>("x", FlatAdd, "nowhere", 5.0f));
    // Forces the recomputation, and with it the announcements, before any value is read.
    stats->RecalculateAll();
    EXPECT_FLOAT_EQ(stats->GetValue<float>("attack"), 15);
    EXPECT_EQ(stats->GetValue<int>("hp"), 110);
    EXPECT_EQ(changed, (std::vector<std::string>{"attack", "hp"}));

    EXPECT_TRUE(stats->RemoveModifier("hp", "h"));
    EXPECT_FALSE(stats->RemoveModifier("speed", "h"));
    stats->SetBaseValue<float>("attack", 20);
    EXPECT_FLOAT_EQ(stats->GetValue<float>("attack"), 25);
    stats->ClearAllModifiers();
    EXPECT_FLOAT_EQ(stats->GetValue<float>("attack"), 20);

    // A replaced property still announces under its name.
    const Ref<FloatProperty> newer = New<FloatProperty>("attack", 1);
    stats->RegisterProperty<float>(newer);
    EXPECT_FLOAT_EQ(stats->GetValue<float>("attack"), 1);
    // Discards what the reads and removals above announced, so that what follows can come only
    // from the replaced property.
    changed.clear();
    attack->SetBaseValue(2);
    attack->RecalculateValue();
    EXPECT_EQ(changed, (std::vector<std::string>{"attack"}));
}

// The amounts are distinct powers of ten, so the sum tells which modifiers are left: 110 means b
// and c.
TEST(AffixProperties, ModifiersLeaveBySourceIdentity) {
    const Ref<ModifiableProperty<int>> hp = New<ModifiableProperty<int>>("hp", 0);
    const Ref<Object> mine = New<Object>(), theirs = New<Object>();
    hp->AddModifier(New<IntModifier>("a", FlatAdd, "hp", 1, mine));
    hp->AddModifier(New<IntModifier>("b", FlatAdd, "hp", 10, theirs));
    hp->AddModifier(New<IntModifier>("c", FlatAdd, "hp", 100));
    hp->AddModifier(New<IntModifier>("d", FlatAdd, "hp", 1000, mine));
    hp->RemoveModifiersFromSource(mine.Get());
    EXPECT_EQ(hp->Value(), 110);
    // Null matches the modifiers without a source, here c. It does not mean all of them.
    hp->RemoveModifiersFromSource(nullptr);
    EXPECT_EQ(hp->Value(), 10);
    EXPECT_EQ(hp->GetModifiersByType(FlatAdd).Count(), 1);
    EXPECT_EQ(hp->GetModifiersByType(Set).Count(), 0);
}

/// Adds a modifier to its own property while the property works out its value.
class Meddler : public IntModifier {
public:
    Meddler(Ref<ModifiableProperty<int>> property) : IntModifier("meddler", FlatAdd, "hp", 1), property_(property) {}
    int Apply(int base, int current) const override {
        property_->AddModifier(New<IntModifier>("more", FlatAdd, "hp", 1));
        return current + 1;
    }

private:
    // Weak, because the property holds its modifiers; a strong reference back would keep both
    // alive for good.
    Weak<ModifiableProperty<int>> property_;
};

TEST(AffixProperties, AModifierThatChangesItsPropertyMidWalkFails) {
    const Ref<ModifiableProperty<int>> hp = New<ModifiableProperty<int>>("hp", 0);
    // Adding does not compute the value yet, so the error comes inside the try below.
    hp->AddModifier(New<Meddler>(hp));
    try {
        hp->RecalculateValue();
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "list changed during the walk");
    }
}

}  // namespace
}  // namespace game::AffixSystem::Core
