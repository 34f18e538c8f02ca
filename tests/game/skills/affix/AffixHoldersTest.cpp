/*
 * Checks the holders of affixes and the ways affixes are made and saved: containers, single slots,
 * slot groups, the manager that creates affixes by id, and the serializer that rebuilds them
 * through that manager. Holders activate what they take in and deactivate what they let go, so
 * many checks look at the affix as well as the holder. The manager is a process-wide instance, and
 * fixtures that register something must clear it afterwards. Several results are lazy sequences
 * that are worked out again on each walk, which some tests rely on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AffixTestKit.h"
#include "engine/base/Classes.h"
#include "game/skills/affix/core/AffixManager.h"
#include "game/skills/affix/core/Containers.h"
#include "game/skills/affix/effects/Effects.h"
#include "game/skills/affix/serialization/AffixSerializer.h"

namespace game::AffixSystem::Core {
namespace {

using namespace Serialization;
using testkit::MakeAffix;
using testkit::Note;
using testkit::Recorder;
using testkit::Target;
using AffixRef = Ref<IAffix<Target>>;
using Log = std::vector<std::string>;

TEST(AffixContainers, CapacityAndIdsDecideWhatComesIn) {
    // A capacity of 0 means no room at all, whereas leaving the capacity out means no limit.
    const Ref<AffixContainer<Target>> none = New<AffixContainer<Target>>(0);
    EXPECT_FALSE(none->Add(MakeAffix("a")));
    const Ref<AffixContainer<Target>> any = New<AffixContainer<Target>>();
    for (const char* id : {"a", "b", "c", "d"}) EXPECT_TRUE(any->Add(MakeAffix(id)));
    EXPECT_FALSE(any->IsFull());

    const Ref<AffixContainer<Target>> held = New<AffixContainer<Target>>(3);
    int added = 0;
    held->OnAffixAdded().Add([&](auto&&...) { ++added; });
    const Ref<Recorder> first = MakeAffix("a");
    EXPECT_TRUE(held->Add(first));
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(held->Add(MakeAffix("a"))) << "an id already held";
    EXPECT_FALSE(held->Add(nullptr));
    // Of the three attempts only the first counts: a duplicate id and a null are refused without a
    // notification.
    EXPECT_EQ(added, 1);
    held->Add(MakeAffix("b"));
    held->Add(MakeAffix("c"));
    // Lowering the capacity evicts nothing. The three affixes stay, and the container just counts
    // as full until enough of them have left.
    held->SetCapacity(1);
    EXPECT_EQ(held->Count(), 3);
    EXPECT_TRUE(held->IsFull());
    EXPECT_FALSE(held->Add(MakeAffix("d")));
    // Two removals bring the count from 3 to 1, which still equals the capacity of 1, so "d" is
    // refused. Once "a" goes too, there is room for it.
    EXPECT_TRUE(held->RemoveById("b"));
    // Remove matches by id rather than by object, so a newly made "c" takes out the one held.
    EXPECT_TRUE(held->Remove(MakeAffix("c"))) << "any object with the held id";
    EXPECT_FALSE(held->Add(MakeAffix("d"))) << "still at its capacity";
    EXPECT_TRUE(held->RemoveById("a"));
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(held->Add(MakeAffix("d")));
}

TEST(AffixContainers, LookupsFollowTheLiveListAndEmptyIdsAreNeverFound) {
    const Ref<AffixContainer<Target>> held = New<AffixContainer<Target>>();
    // An affix with an empty id can be added, but neither lookup nor removal by id reaches it, not
    // even Remove with the object itself. Clear is what takes it out.
    const Ref<Recorder> blank = MakeAffix("", {"fire"});
    EXPECT_TRUE(held->Add(blank));
    EXPECT_EQ(held->GetById(""), nullptr);
    EXPECT_FALSE(held->RemoveById(""));
    EXPECT_FALSE(held->Remove(blank));

    // Nothing is searched yet. The sequence reads the container when it is walked, so it finds
    // "torch" although that was added later.
    const Sequence<AffixRef> fire = held->GetByTag("fire");
    held->Add(MakeAffix("torch", {"fire", "light"}));
    held->Add(MakeAffix("frost", {"ice"}));
    EXPECT_EQ(fire.Count(), 2) << "walked after the additions";
    EXPECT_EQ(held->GetByTag("").Count(), 0);
    EXPECT_EQ(held->Where(nullptr).Count(), 0);
    // "torch" and "frost" have five letters each; the blank id has none.
    EXPECT_EQ(held->Where([](const AffixRef& affix) { return affix->Id().size() == 5; }).Count(), 2);
    EXPECT_EQ(held->GetById("torch")->Tags().Count(), 2);

    Log removed;
    // The handler adds to the container while it is being cleared. Clear must nevertheless report
    // only the three affixes held at the start and leave the container empty. The lambda captures
    // held by reference, so the container does not end up owning itself.
    held->OnAffixRemoved().Add([&](const AffixRef& affix) {
        removed.push_back(affix->Id());
        held->Add(MakeAffix("late"));
    });
    held->Clear();
    EXPECT_EQ(removed, (Log{"", "torch", "frost"}));
    EXPECT_EQ(held->Count(), 0);
    EXPECT_FALSE(blank->IsActive());
}

TEST(AffixContainers, TriggerAllExecutesActiveAffixesAndRefusesChangesMidWalk) {
    const Ref<Target> target = New<Target>();
    const Ref<AffixContainer<Target>> held = New<AffixContainer<Target>>();
    const Ref<Recorder> first = MakeAffix("first"), idle = MakeAffix("idle");
    first->AddEffect(New<Note>("first"));
    idle->AddEffect(New<Note>("idle"));
    held->Add(first);
    held->Add(idle);
    // Add activated it, so it has to be switched off by hand to show that TriggerAll passes over
    // inactive affixes.
    idle->Deactivate();
    held->TriggerAll(target);
    EXPECT_EQ(target->log, (Log{"first"}));

    const Ref<Recorder> greedy = MakeAffix("greedy");
    // The effect only observes its container, which holds it.
    const Weak<AffixContainer<Target>> container = held;
    greedy->AddEffect(New<Effects::ActionEffect<Target>>(
        "grow", [container](const Ref<Target>&) { container->Add(MakeAffix("extra")); }));
    held->Add(greedy);
    // Adding "extra" changes the list that TriggerAll is walking, and the walk throws rather than
    // carry on over a changed list.
    EXPECT_THROW(held->TriggerAll(target), InvalidOperationError);
}

class AffixSlots : public testing::Test {
protected:
    Ref<AffixSlot<Target>> slot = New<AffixSlot<Target>>(4);
    // One pair per notification: the id that was in the slot and the id that is in it now, with
    // "-" for none.
    std::vector<std::pair<std::string, std::string>> changes;

    void SetUp() override {
        slot->OnSlotChanged().Add([this](Ref<IAffixSlot<Target>>, AffixRef old, AffixRef now) {
            changes.emplace_back(old ? old->Id() : "-", now ? now->Id() : "-");
        });
    }
};

TEST_F(AffixSlots, TagsDecideWhatFitsAndEquippingReplaces) {
    // The default name is built from the index given to the constructor, here 4.
    EXPECT_EQ(slot->Name(), "Slot_4");
    slot->SetAllowedTags({"fire", "", "fire"});
    // Unlike the tags of an affix, the allowed tags keep their duplicates.
    EXPECT_EQ(slot->AllowedTags(), (List<std::string>{"fire", "fire"}));
    // One tag in common is enough: "blaze" fits through "fire" although "ice" is not allowed,
    // while "frost" has only "ice" and is refused.
    const Ref<Recorder> blaze = MakeAffix("blaze", {"ice", "fire"}), frost = MakeAffix("frost", {"ice"});
    EXPECT_EQ(slot->Equip(blaze), nullptr);
    EXPECT_TRUE(blaze->IsActive());
    // Null is ambiguous: it comes back both when an empty slot takes the affix and when the affix
    // is refused. Only a look at Affix() tells the two apart.
    EXPECT_EQ(slot->Equip(frost), nullptr);
    EXPECT_EQ(slot->Affix(), blaze) << "refused, and the slot keeps its affix";

    // An empty list of allowed tags lifts the restriction, so "frost" now fits and the affix it
    // replaces is returned, deactivated.
    slot->SetAllowedTags({});
    EXPECT_EQ(slot->Equip(frost), blaze);
    EXPECT_FALSE(blaze->IsActive());
    // Equipping the same affix again is a full exchange: it is deactivated, activated, reported as
    // a change from "frost" to "frost" and returned as the old affix.
    EXPECT_EQ(slot->Equip(frost), frost) << "the same affix again";
    EXPECT_TRUE(frost->IsActive());
    EXPECT_EQ(frost->hooks, (Log{"activate", "deactivate", "activate"}));
    // Three changes and no entry for the refused "frost", so a refusal is not announced.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{
                           {"-", "blaze"}, {"blaze", "frost"}, {"frost", "frost"}}));

    EXPECT_EQ(slot->Unequip(), frost);
    EXPECT_FALSE(frost->IsActive());
    EXPECT_EQ(slot->Unequip(), nullptr);
    EXPECT_TRUE(slot->IsEmpty());
}

TEST_F(AffixSlots, ALockedSlotNeitherTakesNorGives) {
    const Ref<Recorder> kept = MakeAffix("kept");
    slot->Equip(kept);
    slot->SetLocked(true);
    EXPECT_EQ(slot->Equip(MakeAffix("other")), nullptr);
    EXPECT_EQ(slot->Unequip(), nullptr);
    EXPECT_EQ(slot->Affix(), kept);
    // The single change is the first Equip. Neither of the refused calls notifies anybody.
    EXPECT_EQ(changes.size(), 1u);
}

TEST(AffixSlotGroups, SlotsAreNumberedPerCallAndWalkedInOrder) {
    const Ref<AffixSlotGroup<Target>> group = New<AffixSlotGroup<Target>>();
    group->CreateSlots(3);
    // Numbering restarts at 0 for each call, so Index() is not the position in the group. GetSlot
    // goes by position: position 3 is the first "Extra" slot, with index 0.
    group->CreateSlots(3, "Extra");
    ASSERT_EQ(group->SlotCount(), 6);
    EXPECT_EQ(group->GetSlot(2)->Name(), "Slot_2");
    EXPECT_EQ(group->GetSlot(3)->Index(), 0);
    EXPECT_EQ(group->GetSlot(3)->Name(), "Extra_0");
    EXPECT_EQ(group->GetSlot(6), nullptr);
    EXPECT_EQ(group->GetSlot(-1), nullptr);

    int forwarded = 0;
    group->OnAnySlotChanged.Add([&](auto&&...) { ++forwarded; });
    // Slot 0 is locked and slot 1 wants "fire", so the "ice" affix lands in slot 2. The "fire"
    // affix then takes slot 1, the first open slot that accepts it.
    group->GetSlot(0)->SetLocked(true);
    group->GetSlot(1)->SetAllowedTags({"fire"});
    // Starts at a value no slot has, so the checks show that TryEquip writes it. On failure it is
    // set to -1.
    int index = 99;
    EXPECT_TRUE(group->TryEquip(MakeAffix("frost", {"ice"}), index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(group->TryEquip(MakeAffix("blaze", {"fire"}), index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(forwarded, 2);
    // Four of the six slots hold nothing, but the locked slot 0 is left out because it cannot take
    // an affix.
    EXPECT_EQ(group->GetEmptySlots().Count(), 3);
    // Closes the remaining empty slots to "ice". Slot 2 would accept the tag but is occupied, and
    // TryEquip does not replace what is there.
    for (int each = 3; each < 6; ++each) group->GetSlot(each)->SetAllowedTags({"none"});
    EXPECT_FALSE(group->TryEquip(MakeAffix("late", {"ice"}), index));
    EXPECT_EQ(index, -1);

    const Ref<Target> target = New<Target>();
    for (const AffixRef& affix : group->GetEquippedAffixes()) affix.As<Recorder>()->AddEffect(New<Note>(affix->Id()));
    group->TriggerAll(target);
    // The order is that of the slots, not of equipping: "blaze" sits in slot 1 and "frost" in slot
    // 2, although "frost" came first.
    EXPECT_EQ(target->log, (Log{"blaze", "frost"}));

    const Ref<Recorder> locked = MakeAffix("locked");
    // The lock has to be off for Equip to work and on again before ClearAll, which empties the
    // other slots and spares this one.
    group->GetSlot(0)->SetLocked(false);
    group->GetSlot(0)->Equip(locked);
    group->GetSlot(0)->SetLocked(true);
    group->ClearAll();
    EXPECT_EQ(group->GetEquippedAffixes().ToList(), (List<AffixRef>{locked}));
}

/// Copies itself when made from a prototype.
class Twin : public Recorder, public ICloneable {
public:
    Twin() : Recorder("twin") {}
    Ref<Object> Clone() const override { return New<Twin>(); }
};

class AffixRegistry : public testing::Test {
protected:
    // Registrations live in the shared manager and would otherwise still be there for the next
    // test.
    void TearDown() override { manager.Clear(); }
    AffixManager<Target>& manager = AffixManager<Target>::Instance();
};

TEST_F(AffixRegistry, FactoriesShadowClassesWhichShadowPrototypes) {
    int made = 0;
    const auto factory = [&](const std::string& id) -> AffixRef {
        ++made;
        return New<Recorder>(id, "from factory");
    };
    // Registered from the weakest source to the strongest under one id, so that each step shows
    // the newer one taking over: the class hides the prototype, and the factory hides the class.
    manager.RegisterPrototype(New<Recorder>("a", "prototype"));
    manager.RegisterType<Recorder>("a");
    EXPECT_EQ(manager.Create("a")->Name(), "Recorder");
    manager.RegisterFactory("a", factory);
    EXPECT_EQ(manager.Create("a")->Name(), "from factory");
    manager.RegisterFactory("nothing", [](const std::string&) { return AffixRef(); });
    manager.RegisterPrototype(New<Recorder>("nothing"));
    EXPECT_EQ(manager.Create("nothing"), nullptr) << "a factory that gives none does not fall through";

    manager.RegisterFactory("", factory);
    manager.RegisterFactory("b", nullptr);
    // A null factory is ignored rather than stored, so the id stays unknown.
    EXPECT_FALSE(manager.IsRegistered("b"));
    EXPECT_FALSE(manager.IsRegistered(""));
    manager.RegisterType<Recorder>("");
    EXPECT_TRUE(manager.IsRegistered(""));
    // An id registered in several ways is listed once: "a" has a factory, a class and a prototype.
    EXPECT_EQ(manager.RegisteredAffixIds().ToList(), (List<std::string>{"a", "nothing", ""}));

    // Removes the factory, the class and the prototype together. If only the factory went, Create
    // would fall back to the class instead of giving null.
    manager.Unregister("a");
    EXPECT_FALSE(manager.IsRegistered("a"));
    EXPECT_EQ(manager.Create("a"), nullptr);
    EXPECT_EQ(manager.Create("missing"), nullptr);
}

TEST_F(AffixRegistry, PrototypesAreSharedUnlessTheyCloneAndManyAreMadeAnewEachWalk) {
    const Ref<Recorder> shared = New<Recorder>("shared");
    manager.RegisterPrototype(shared);
    // A prototype that cannot clone itself is handed out as it is, so everyone who asks for it
    // shares one object and its state. Twin is cloneable, and each call gives a new one.
    EXPECT_EQ(manager.Create("shared"), shared);
    EXPECT_EQ(manager.Create("shared"), manager.Create("shared"));
    manager.RegisterPrototype(New<Twin>());
    const AffixRef twin = manager.Create("twin");
    EXPECT_TRUE(twin.Is<Twin>());
    EXPECT_NE(twin, manager.Create("twin"));

    manager.RegisterFactory("a", [](const std::string& id) { return AffixRef(New<Recorder>(id)); });
    manager.RegisterType<Recorder>("b");
    // The ids are turned into affixes during the walk, and "missing" is skipped. Two walks give 2
    // + 2 = 4 affixes, and comparing each pair shows that none is reused.
    const Sequence<AffixRef> many = manager.CreateMany({"a", "missing", "b"});
    List<AffixRef> all = many.ToList();
    all.AddAll(many.ToList());
    ASSERT_EQ(all.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(all[i], all[j]);
    }
}

/// Keeps a charge count of its own across a save.
class Charged : public Recorder, public Serialization::IAffixSerializable {
public:
    int charges = 0;
    // One entry per Deserialize call, so a test can tell that no call was made from a call with
    // default data.
    std::vector<AffixSaveData> received;

    Charged() : Recorder("charged", "Charged", 3) { AddTag("storm"); }

    // Its own record borrows the fields of the general one: the charge count travels in Tier. The
    // serializer packs this record into CustomData of the outer one, so the two must not get mixed
    // up.
    AffixSaveData Serialize() override {
        AffixSaveData data;
        data.AffixId = "charges";
        data.Tier = charges;
        data.Tags = {"a", "b"};
        data.CustomData = "nested";
        return data;
    }
    void Deserialize(const AffixSaveData& data) override {
        received.push_back(data);
        charges = data.Tier;
    }
};
// Makes the class creatable by its name, which loading falls back on when the id is not
// registered.
REGISTER_CLASS(Charged);

class AffixSaves : public testing::Test {
protected:
    // The serializer creates affixes through the manager, so the id has to be registered before
    // anything is loaded.
    void SetUp() override { manager.RegisterType<Charged>("charged"); }
    void TearDown() override { manager.Clear(); }
    AffixManager<Target>& manager = AffixManager<Target>::Instance();
    AffixSerializer<Target> serializer;
};

TEST_F(AffixSaves, AnAffixsOwnStateComesBackFieldForField) {
    const Ref<Charged> charged = New<Charged>();
    charged->charges = 7;
    charged->Activate();
    const AffixSaveData saved = *serializer.SerializeAffix(charged);
    // The outer record describes the affix itself, with id "charged" and tier 3. The inner one,
    // with "charges" and 7, shows up only after loading.
    EXPECT_EQ(saved.AffixId, "charged");
    EXPECT_EQ(saved.AffixType, "Charged");
    EXPECT_TRUE(saved.IsActive);
    EXPECT_EQ(saved.Tier, 3);
    EXPECT_EQ(saved.Tags, (List<std::string>{"storm"}));
    ASSERT_TRUE(saved.CustomData);
    EXPECT_EQ(FromJson<AffixSaveData>(ToJson(saved)), saved) << "the record itself stores as JSON";

    const Ref<Charged> loaded = serializer.DeserializeAffix(saved).As<Charged>();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsActive());
    EXPECT_EQ(loaded->charges, 7);
    ASSERT_EQ(loaded->received.size(), 1u);
    // The record passed to Deserialize equals the one Serialize wrote, down to its own tags and
    // custom data, so nesting one record inside another loses nothing.
    EXPECT_EQ(loaded->received[0], charged->Serialize());

    // With empty or absent custom data the affix is created but Deserialize is not called, so it
    // keeps the defaults of its class. The cleared active flag is honoured too.
    for (const std::optional<std::string>& custom : {std::optional<std::string>(""), std::optional<std::string>()}) {
        AffixSaveData plain = saved;
        plain.CustomData = custom;
        plain.IsActive = false;
        const Ref<Charged> fresh = serializer.DeserializeAffix(plain).As<Charged>();
        EXPECT_TRUE(fresh->received.empty());
        EXPECT_FALSE(fresh->IsActive());
    }
    AffixSaveData broken = saved;
    broken.CustomData = "{not json";
    // Unreadable custom data raises an error instead of giving back an affix with part of its
    // state missing.
    EXPECT_THROW(serializer.DeserializeAffix(broken), Error);
    EXPECT_FALSE(serializer.SerializeAffix(nullptr));
}

TEST_F(AffixSaves, UnknownIdsFallBackToTheClassNameOrAreSkipped) {
    AffixSaveData record = *serializer.SerializeAffix(New<Charged>());
    // With the id gone from the manager, loading goes by AffixType. Once that names no known class
    // either, the result is null and not an error.
    manager.Unregister("charged");
    EXPECT_TRUE(serializer.DeserializeAffix(record).Is<Charged>());
    record.AffixType = "NoSuchAffix";
    EXPECT_EQ(serializer.DeserializeAffix(record), nullptr);
}

TEST_F(AffixSaves, ContainersLoadWithEveryAffixActiveUpToTheirCapacity) {
    manager.RegisterFactory("plain", [](const std::string& id) { return AffixRef(New<Recorder>(id)); });
    const Ref<AffixContainer<Target>> held = New<AffixContainer<Target>>(2);
    held->Add(New<Charged>());
    held->Add(New<Recorder>("plain"));
    // The inactive state does reach the saved record, but loading adds each affix to a container,
    // and adding activates it. The flag is therefore lost on the way back.
    held->GetById("plain")->Deactivate();
    AffixContainerSaveData saved = *serializer.SerializeContainer(held);
    EXPECT_EQ(saved.Capacity, 2);
    ASSERT_EQ(saved.Affixes.Count(), 2);
    EXPECT_FALSE(saved.Affixes[1].IsActive);
    // Goes through JSON text and back, so the checks below depend on what the stored form really
    // holds.
    saved = FromJson<AffixContainerSaveData>(Json::Parse(ToJson(saved).Dump()));

    const Ref<AffixContainer<Target>> loaded = serializer.DeserializeContainer(saved);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_TRUE(loaded->Affixes().All([](const AffixRef& affix) { return affix->IsActive(); }));

    // The saved capacity applies while loading: with room for one, the first affix in saved order
    // is kept and the second is dropped.
    saved.Capacity = 1;
    EXPECT_EQ(serializer.DeserializeContainer(saved)->Affixes().First()->Id(), "charged");
    EXPECT_EQ(serializer.DeserializeContainer(saved)->Count(), 1);
    EXPECT_FALSE(serializer.SerializeContainer(nullptr));
}

TEST_F(AffixSaves, SlotGroupsRestoreTagsLocksAndAffixesByPosition) {
    const Ref<AffixSlotGroup<Target>> group = New<AffixSlotGroup<Target>>();
    group->CreateSlots(3, "Gem");
    group->GetSlot(0)->Equip(New<Charged>());
    // Must follow Equip, since a locked slot would refuse the affix.
    group->GetSlot(0)->SetLocked(true);
    group->GetSlot(1)->SetAllowedTags({"storm", "ice"});
    AffixSlotGroupSaveData saved = *serializer.SerializeSlotGroup(group);
    ASSERT_EQ(saved.Slots.Count(), 3);
    EXPECT_EQ(saved.Slots[0].Name, "Gem_0");
    EXPECT_TRUE(saved.Slots[0].EquippedAffix);
    EXPECT_FALSE(saved.Slots[1].EquippedAffix);
    saved = FromJson<AffixSlotGroupSaveData>(Json::Parse(ToJson(saved).Dump()));

    // A fourth record for a group that has three slots. It carries an affix, so the count of
    // equipped affixes below would show it if it were placed anywhere.
    AffixSlotSaveData beyond;
    beyond.Index = 5;
    beyond.EquippedAffix = saved.Slots[0].EquippedAffix;
    saved.Slots.Add(beyond);
    const Ref<AffixSlotGroup<Target>> target = New<AffixSlotGroup<Target>>();
    target->CreateSlots(3);
    // Locked in advance, to show that the restore gets past a lock already there and leaves the
    // saved lock in force at the end.
    target->GetSlot(0)->SetLocked(true);
    const Ref<Recorder> already = New<Recorder>("already");
    target->GetSlot(1)->Equip(already);
    serializer.DeserializeSlotGroup(saved, target);

    EXPECT_TRUE(target->GetSlot(0)->IsLocked());
    ASSERT_TRUE(target->GetSlot(0)->Affix().Is<Charged>()) << "restored whatever the lock said";
    EXPECT_TRUE(target->GetSlot(0)->Affix()->IsActive());
    EXPECT_EQ(target->GetSlot(0)->Name(), "Slot_0") << "names are not restored";
    EXPECT_EQ(target->GetSlot(1)->Affix(), already) << "a slot saved empty keeps its affix";
    EXPECT_EQ(target->GetSlot(1)->AllowedTags(), (List<std::string>{"storm", "ice"}));
    // "Charged" in slot 0 and "already" in slot 1; the surplus record added nothing.
    EXPECT_EQ(target->GetEquippedAffixes().Count(), 2);

    // An affix whose tags no longer fit is left out.
    saved.Slots[0].AllowedTags = {"ice"};
    // The restored affix has only the tag "storm" and the slot now allows only "ice", so it stays
    // out. The lock from the same record is still applied, which leaves the slot empty and locked.
    const Ref<AffixSlotGroup<Target>> strict = New<AffixSlotGroup<Target>>();
    strict->CreateSlots(1);
    serializer.DeserializeSlotGroup(saved, strict);
    EXPECT_TRUE(strict->GetSlot(0)->IsEmpty());
    EXPECT_TRUE(strict->GetSlot(0)->IsLocked());
}

}  // namespace
}  // namespace game::AffixSystem::Core
