#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

struct INoisy {
    virtual ~INoisy() = default;
    virtual int Volume() const = 0;
};

struct Animal : Object {
    std::string heard;
    void Die() { MarkDestroyed(); }
    void Hear(const std::string& sound) { heard += sound; }
    void Twitch() { heard += "~"; }
    virtual std::string Kind() const { return "animal"; }
};

struct Dog : Animal, INoisy {
    std::string Kind() const override { return "dog"; }
    int Volume() const override { return 7; }
    void Construct() override { heard = Kind(); }
};

TEST(Object, DiesToObserversAtOnceButIsFreedOnlyByReclaim) {
    const int before = Object::LiveCount();
    Ref<Animal> animal = New<Animal>();
    const Weak<Animal> observer = animal;
    Animal* self = animal.Get();

    animal = nullptr;
    EXPECT_FALSE(observer);
    EXPECT_THROW(observer->Twitch(), Error);
    EXPECT_THROW(animal->Twitch(), Error);
    self->Twitch();

    Object::Reclaim();
    EXPECT_EQ(Object::LiveCount(), before);
    EXPECT_FALSE(observer.Lock());
}

/// Counts its own freeing, and may hold the next of a row, which its freeing lets go of.
struct Link : Object {
    Ref<Link> next;
    int* freed = nullptr;
    ~Link() override { ++*freed; }
};

// What a reclaiming frees lets go of more, which the same reclaiming frees; a later one frees only what was let go of
// since, each object once.
TEST(Object, ReclaimFreesWhatItsFreeingLetsGoOfAndEachObjectOnce) {
    const int before = Object::LiveCount();
    int freed = 0;
    const auto row = [&](int length) {
        Ref<Link> head;
        for (int index = 0; index < length; ++index) {
            Ref<Link> link = New<Link>();
            link->freed = &freed;
            link->next = std::move(head);
            head = std::move(link);
        }
        return head;
    };
    Ref<Link> kept = row(3);
    Ref<Link> dropped = row(300);
    dropped = nullptr;
    Object::Reclaim();
    EXPECT_EQ(freed, 300);
    EXPECT_EQ(Object::LiveCount(), before + 3);

    Ref<Link> again = kept->next;
    kept = nullptr;
    Object::Reclaim();
    EXPECT_EQ(freed, 301);
    again = nullptr;
    Object::Reclaim();
    EXPECT_EQ(freed, 303);
    EXPECT_EQ(Object::LiveCount(), before);
}

/// Its `Object` part does not begin its memory.
struct Loud : INoisy, Object {
    int Volume() const override { return 9; }
};

struct Stubborn : Animal {
    Stubborn() { throw Error("no"); }
};

// However an object was made, a weak reference that outlives it, and the reclaiming of its memory, sees it gone; and
// an object made later in the same memory is not taken for it.
TEST(Object, WeakReferencesOutliveTheirObjectWhereverItWasMade) {
    std::vector<Weak<Object>> observers;
    {
        Animal onTheStack;
        observers.emplace_back(&onTheStack);
        observers.emplace_back(New<Animal>());
        observers.emplace_back(New<Loud>().As<Object>());
        observers.emplace_back(New<Dog>().As<Object>());
        EXPECT_TRUE(observers[0]);
    }
    EXPECT_THROW(New<Stubborn>(), Error);
    for (const Weak<Object>& observer : observers) EXPECT_FALSE(observer);
    Object::Reclaim();
    std::vector<Ref<Animal>> later;
    for (int index = 0; index < 64; ++index) later.push_back(New<Animal>());
    for (const Weak<Object>& observer : observers) {
        EXPECT_FALSE(observer);
        EXPECT_EQ(observer.Identity(), nullptr);
    }
    const Weak<Animal> latest = later.back();
    observers.clear();
    EXPECT_TRUE(latest);
    later.clear();
    EXPECT_FALSE(latest);
}

TEST(Object, InterfacesOwnAndConvertLikeClasses) {
    Ref<INoisy> noisy = New<Dog>();
    Object::Reclaim();
    EXPECT_EQ(noisy->Volume(), 7);
    EXPECT_EQ(noisy.As<Animal>()->heard, "dog");
    EXPECT_TRUE(noisy == noisy.As<Animal>());
    EXPECT_TRUE(noisy.Is<Animal>());
    EXPECT_FALSE(noisy.IsExactly<Animal>());
    EXPECT_FALSE(New<Animal>().As<INoisy>());
}

struct Cat : Animal {};
struct Puppy final : Dog {};

TEST(Object, CastsGiveTheSameAnswerHoweverOftenAndInWhateverOrderTheyAreAsked) {
    const Ref<Animal> animals[] = {New<Animal>(), New<Dog>(), New<Cat>(), New<Puppy>()};
    for (int round = 0; round < 3; ++round) {
        for (const Ref<Animal>& animal : animals) {
            Animal* raw = animal.Get();
            EXPECT_EQ(animal.As<INoisy>().Get(), dynamic_cast<INoisy*>(raw));
            EXPECT_EQ(animal.As<Dog>().Get(), dynamic_cast<Dog*>(raw));
            EXPECT_EQ(animal.Is<Puppy>(), dynamic_cast<Puppy*>(raw) != nullptr);
            EXPECT_EQ(animal.As<Animal>().Get(), raw);
        }
    }
    const Ref<INoisy> noisy = animals[3].As<INoisy>();
    EXPECT_EQ(noisy.As<Puppy>().Get(), animals[3].Get());
    EXPECT_EQ(noisy->Volume(), 7);
}

template <int N>
struct Breed : std::conditional_t<N % 3 == 0, Cat, Dog> {};

template <int... N>
List<Ref<Animal>> Breeds(std::integer_sequence<int, N...>) {
    return {New<Breed<N>>()...};
}

TEST(Object, CastsStayRightWhenMoreClassesAreAskedOfThanAreRemembered) {
    // More classes than the memo holds, so that classes share and push one another out; asked forwards, backwards
    // and in pairs, a remembered answer given for the wrong class would land at a wrong address.
    const List<Ref<Animal>> animals = Breeds(std::make_integer_sequence<int, 150>());
    const auto check = [](const Ref<Animal>& animal) {
        Animal* raw = animal.Get();
        EXPECT_EQ(animal.As<INoisy>().Get(), dynamic_cast<INoisy*>(raw));
        EXPECT_EQ(animal.As<Cat>().Get(), dynamic_cast<Cat*>(raw));
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < animals.Count(); ++i) check(animals[i]);
        for (int i = animals.Count() - 1; i >= 0; --i) check(animals[i]);
        for (int i = 0; i + 1 < animals.Count(); ++i) {
            for (int turn = 0; turn < 3; ++turn) {
                check(animals[i]);
                check(animals[i + 1]);
            }
        }
    }
}

TEST(Callback, ObservesItsOwnerWhileCompletionKeepsIt) {
    Ref<Animal> animal = New<Animal>();
    const Weak<Animal> observer = animal;
    const Callback<std::string> callback{animal, &Animal::Hear};
    Completion<std::string> completion{animal, &Animal::Twitch};

    animal = nullptr;
    callback("a");
    completion("ignored");
    EXPECT_EQ(observer->heard, "a~");

    completion = nullptr;
    Object::Reclaim();
    EXPECT_FALSE(callback);
    callback("b");
}

TEST(Callback, ItsFunctionAndOwnerOutlastACallThatLetsGoOfThem) {
    Ref<Animal> animal = New<Animal>();
    const Weak<Animal> observer = animal;
    Completion<> completion;
    std::string heard;
    completion = {animal, [&completion, &heard, observer] {
                      // The completion was the last to keep the owner, and this function with what it holds.
                      completion = nullptr;
                      Object::Reclaim();
                      if (observer) heard = observer->heard += "!";
                  }};
    animal = nullptr;
    completion();
    EXPECT_EQ(heard, "!");
    Object::Reclaim();
    EXPECT_FALSE(observer);
}

TEST(Chain, KeepsDuplicatesAndRemovesTheLastEqualEntry) {
    const Ref<Animal> animal = New<Animal>();
    Chain<std::string> chain;
    chain += {animal, &Animal::Hear};
    chain += {animal, &Animal::Twitch};
    chain += {animal, &Animal::Hear};
    chain -= {New<Animal>(), &Animal::Twitch};
    chain("a");
    chain -= {animal, &Animal::Hear};
    chain("b");
    EXPECT_EQ(animal->heard, "a~ab~");
}

TEST(Chain, CallsASnapshotAndSkipsAListenerFreedMeanwhile) {
    Ref<Animal> freed = New<Animal>();
    const Ref<Animal> removed = New<Animal>();
    const Ref<Animal> added = New<Animal>();
    Chain<> chain;
    chain += [&] {
        chain -= {removed, &Animal::Twitch};
        chain += {added, &Animal::Twitch};
        freed = nullptr;
        Object::Reclaim();
    };
    chain += {freed, &Animal::Twitch};
    chain += {removed, &Animal::Twitch};
    chain();
    EXPECT_EQ(removed->heard, "~");
    EXPECT_EQ(added->heard, "");
}

TEST(Chain, EditsInPlaceWithoutReachingACopyOrAFinishedCall) {
    const Ref<Animal> animal = New<Animal>();
    Chain<> chain;
    chain += {animal, &Animal::Twitch};
    Chain<> copy = chain;
    chain += {animal, [&] { animal->heard += "+"; }};
    chain -= {animal, &Animal::Twitch};
    copy();
    EXPECT_EQ(animal->heard, "~");

    // Once the copy is gone the entries are the chain's alone, and edits to them must still take effect.
    copy = {};
    for (int round = 0; round < 3; ++round) {
        chain += {animal, &Animal::Twitch};
        chain -= {animal, &Animal::Twitch};
    }
    chain += {animal, &Animal::Twitch};
    chain();
    EXPECT_EQ(animal->heard, "~+~");
    EXPECT_EQ(chain.Count(), 2);
}

// Listeners that leave and come back, as an event's do when each registration moves a listener to the end, keep the
// others in their places: every call reaches the live entries in the order a plain list would hold them, and the
// count and the search see only those, however often places are given up and the list is tidied.
TEST(Chain, RemovalsLeaveTheOthersInOrderThroughManyComings) {
    constexpr int kListeners = 12;
    std::string heard;
    std::vector<Ref<Animal>> animals;
    std::vector<Chain<>::Entry> listeners;
    for (int index = 0; index < kListeners; ++index) {
        animals.push_back(New<Animal>());
        listeners.push_back({animals.back(), [&heard, index] { heard += static_cast<char>('a' + index); }});
    }
    Chain<> chain;
    std::vector<int> model;
    const auto leave = [&](int index) {
        chain -= listeners[index];
        std::erase(model, index);
    };
    const auto comeBack = [&](int index) {
        leave(index);
        chain += listeners[index];
        model.push_back(index);
    };
    for (int index = 0; index < kListeners; ++index) comeBack(index);
    for (int step = 0; step < 300; ++step) {
        comeBack((step * 7) % kListeners);
        if (step % 5 == 0) leave((step * 3) % kListeners);
        if (step % 11 == 0) comeBack((step * 5) % kListeners);
        heard.clear();
        chain();
        std::string expected;
        for (const int index : model) expected += static_cast<char>('a' + index);
        ASSERT_EQ(heard, expected) << "step " << step;
        ASSERT_EQ(chain.Count(), static_cast<int>(model.size()));
        for (int index = 0; index < kListeners; ++index)
            ASSERT_EQ(chain.Contains(listeners[index]), std::ranges::count(model, index) == 1) << "step " << step;
    }
}

std::string chorus;

/// Sings its name and the method's letter into the chorus.
struct Singer : Object {
    char name = '?';
    void A() { chorus += {name, 'a'}; }
    void B() { chorus += {name, 'b'}; }
};

void Alone() { chorus += "!"; }

// A chain long enough to keep a table of its entries by owner hears, counts and removes as a plain list would, where
// the same listener joins more than once, an owner has several methods and lambdas, an owner goes and another may be
// made in its memory, and a removal names an owner that has gone or none: a removal takes the last equal entry.
TEST(Chain, ALongChainRemovesTheLastEqualEntryAsAPlainListWould) {
    constexpr int kOwners = 48;
    struct Listener {
        Chain<>::Entry callback;
        /// In `owners`, or -1 for none.
        int owner;
        /// 1 or 2 for the methods, 0 for a lambda, 3 for the plain function.
        int method;
        /// The same for copies of one callback.
        int target;
    };
    std::vector<Ref<Singer>> owners;
    std::vector<bool> alive;
    std::vector<Listener> listeners;
    int targets = 0;
    const auto make = [&](int slot) {
        const int owner = static_cast<int>(owners.size());
        owners.push_back(New<Singer>());
        owners.back()->name = static_cast<char>('0' + slot % 75);
        alive.push_back(true);
        listeners.push_back({{owners.back(), &Singer::A}, owner, 1, targets++});
        listeners.push_back({{owners.back(), &Singer::B}, owner, 2, targets++});
        const Ref<Singer> singer = owners.back();
        listeners.push_back({{singer, [name = singer->name] { chorus += {name, 'l'}; }}, owner, 0, targets++});
    };
    std::vector<int> ownerOfSlot;
    for (int slot = 0; slot < kOwners; ++slot) {
        ownerOfSlot.push_back(static_cast<int>(owners.size()));
        make(slot);
    }
    listeners.push_back({Alone, -1, 3, targets++});

    Chain<> chain;
    std::vector<Listener> model;
    const auto identity = [&](const Listener& listener) {
        return listener.owner >= 0 && alive[listener.owner] ? listener.owner : -1;
    };
    const auto equal = [&](const Listener& entry, const Listener& query) {
        return entry.target == query.target ||
               (identity(entry) == identity(query) && entry.method != 0 && entry.method == query.method);
    };
    uint32_t seed = 12345;
    const auto draw = [&](uint32_t count) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % count;
    };
    for (int step = 0; step < 4000; ++step) {
        const uint32_t action = draw(100);
        if (action < 4) {
            // An owner goes, and another is made, which may take its memory.
            const auto slot = static_cast<int>(draw(kOwners));
            owners[ownerOfSlot[slot]] = nullptr;
            alive[ownerOfSlot[slot]] = false;
            Object::Reclaim();
            ownerOfSlot[slot] = static_cast<int>(owners.size());
            make(slot);
            continue;
        }
        Listener listener = listeners[draw(static_cast<uint32_t>(listeners.size()))];
        // A member function named again is equal to the first; a lambda only to a copy of itself.
        if (listener.method == 1 || listener.method == 2) {
            const Weak<Singer> owner = listener.owner >= 0 ? owners[listener.owner] : Ref<Singer>();
            if (owner) {
                listener.callback =
                    listener.method == 1 ? Chain<>::Entry{owner, &Singer::A} : Chain<>::Entry{owner, &Singer::B};
                listener.target = targets++;
            }
        }
        if (action < 60) {
            if (!listener.callback) continue;
            chain += listener.callback;
            model.push_back(listener);
        } else {
            chain -= listener.callback;
            for (auto entry = model.rbegin(); entry != model.rend(); ++entry) {
                if (!equal(*entry, listener)) continue;
                model.erase(std::prev(entry.base()));
                break;
            }
        }
        chorus.clear();
        chain();
        std::string expected;
        int live = 0;
        for (const Listener& entry : model) {
            if (entry.owner >= 0 && !alive[entry.owner]) continue;
            ++live;
            if (entry.method == 3) {
                expected += "!";
            } else {
                expected += {owners[entry.owner]->name, entry.method == 1 ? 'a' : entry.method == 2 ? 'b' : 'l'};
            }
        }
        ASSERT_EQ(chorus, expected) << "step " << step;
        ASSERT_EQ(chain.Count(), live) << "step " << step;
    }
    EXPECT_GT(model.size(), 64u);
}

/// Counts the copies made of it, so that a test can tell how often a call copied its arguments.
struct Counted {
    int value = 0;
    int* copies = nullptr;
    Counted(int value, int* copies) : value(value), copies(copies) {}
    Counted(const Counted& other) : value(other.value), copies(other.copies) { ++*copies; }
};

int gatesAsked = 0;
template <int Divisor>
bool DividedBy(const Counted& each) {
    return ++gatesAsked, each.value % Divisor == 0;
}

// Entries behind a gate hear, in their places among the others, only the calls that pass it; a call asks each of its
// first four gates once however many entries wait behind it (a fifth at each of its entries), and hands every entry
// the one copy of its arguments that it took, guarded or not.
TEST(Chain, EntriesBehindAGateHearOnlyWhatPassesItInTheirPlaces) {
    std::string heard;
    const auto hear = [&heard](char name) {
        return [&heard, name](const Counted& each) { heard += name + std::to_string(each.value) + ' '; };
    };
    Chain<Counted> chain;
    chain.Add(hear('a'), &DividedBy<2>);
    chain += hear('b');
    chain.Add(hear('c'), &DividedBy<2>);
    chain.Add(hear('d'), &DividedBy<3>);
    chain.Add(hear('e'), &DividedBy<4>);
    chain.Add(hear('f'), &DividedBy<1>);
    chain.Add(hear('g'), &DividedBy<5>);
    chain.Add(hear('h'), &DividedBy<5>);
    int copies = 0;
    for (const int value : {3, 4}) {
        const Counted argument{value, &copies};
        chain(argument);
    }
    const Counted last{10, &copies};
    chain.CallGuarded("a test", last);
    EXPECT_EQ(heard, "b3 d3 f3 a4 b4 c4 e4 f4 a10 b10 c10 f10 g10 h10 ");
    EXPECT_EQ(gatesAsked, 18);
    EXPECT_EQ(copies, 3);
}

TEST(LiveList, AWalkSkipsLeaversAndNewcomers) {
    const List<Ref<Animal>> animals{New<Animal>(), New<Animal>(), New<Animal>(), New<Animal>()};
    LiveList<Animal> list;
    for (int index = 0; index < 3; ++index) list.Add(animals[index]);
    list.ForEach([&](Animal& animal) {
        animal.Twitch();
        if (animals[0] != &animal) return;
        list.Remove(animals[0]);
        list.Remove(animals[1]);
        list.Add(animals[3]);
    });
    EXPECT_EQ(animals[0]->heard + "|" + animals[1]->heard + "|" + animals[2]->heard + "|" + animals[3]->heard, "~||~|");
    EXPECT_EQ(list.Count(), 2);
}

TEST(LiveList, KeepsTheOrderOfJoiningThroughManyLeaversAndDropsTheDestroyed) {
    List<Ref<Animal>> animals;
    LiveList<Animal> list;
    for (int index = 0; index < 10; ++index) {
        animals.Add(New<Animal>());
        list.Add(animals.Last());
    }
    for (int index = 0; index < 10; index += 2) list.Remove(animals[index]);
    list.Add(animals[0]);
    list.Add(animals[1]);
    animals[3]->Die();
    list.ForEach([](Animal& animal) { animal.Twitch(); });
    EXPECT_EQ(list.Snapshot(), (List<Ref<Animal>>{animals[1], animals[5], animals[7], animals[9], animals[0]}));
    EXPECT_FALSE(list.Contains(animals[2]));
    EXPECT_TRUE(list.Contains(animals[0]));
    EXPECT_EQ(animals[3]->heard, "");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObjectSet, KeepsOrderAndForgetsTheDestroyedEvenWhereTheirAddressesAreReused) {
    ObjectSet<Animal> set;
    List<Ref<Animal>> animals;
    for (int i = 0; i < 40; ++i) animals.Add(New<Animal>());
    for (const Ref<Animal>& animal : animals) EXPECT_TRUE(set.Add(animal));
    EXPECT_FALSE(set.Add(animals[3]));
    EXPECT_TRUE(set.Remove(animals[5]));
    EXPECT_FALSE(set.Remove(animals[5]));
    animals[8]->Die();

    // Its last owner gone, the animal is freed, and the next one of its size usually takes its place.
    animals[9] = nullptr;
    Object::Reclaim();
    const Ref<Animal> successor = New<Animal>();
    EXPECT_FALSE(set.Remove(successor));
    EXPECT_TRUE(set.Add(successor));
    EXPECT_TRUE(set.Add(animals[5]));

    List<Ref<Animal>> expected = animals;
    expected.Add(successor);
    expected.Add(animals[5]);
    expected.RemoveAt(9);
    expected.RemoveAt(8);
    expected.RemoveAt(5);
    EXPECT_EQ(set.TakeAll(), expected);
    EXPECT_TRUE(set.TakeAll().IsEmpty());
}

TEST(Containers, BadIndicesAndKeysThrowAndOrderIsKept) {
    List<int> list{1, 2};
    EXPECT_THROW(list[2], Error);
    EXPECT_THROW(list[-1], Error);

    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}};
    map.Set("m", 3);
    map.Set("z", 4);
    EXPECT_EQ(map.Values(), (List<int>{4, 2, 3}));
    EXPECT_THROW(map["b"], Error);
}

TEST(Value, KeepsExactTypes) {
    enum class Side { Left };
    const Args args{1, int64_t{1}, Side::Left, "text", New<Dog>(), Ref<Dog>(), Completion<>([] {})};
    EXPECT_TRUE(args[0].Is<int>());
    EXPECT_FALSE(args[1].Is<int>());
    EXPECT_THROW(args[2].As<int>(), Error);
    EXPECT_EQ(args[3].As<std::string>(), "text");
    EXPECT_EQ(args[4].As<Ref<INoisy>>()->Volume(), 7);
    EXPECT_TRUE(args[5].IsNone());
    EXPECT_TRUE(args[6].As<Completion<>>());
}

}  // namespace
}  // namespace engine
