#include <gmock/gmock.h>

#include "engine/behavior/BehaviorTask.h"
#include "engine/behavior/Composites.h"
#include "engine/scene/Assets.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

std::string trace;
std::function<void(BehaviorTask&)> meddle;
bool alarmed = false;

/// Each test starts with these as they first were: what the end of the last test's run wrote, and what it set, are
/// not the next test's.
class ClearsTheTrace : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        trace.clear();
        meddle = nullptr;
        alarmed = false;
    }
};
[[maybe_unused]] const bool kClearsTheTrace = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ClearsTheTrace);
    return true;
}();

/// Traces "+name" when it starts and "-name" when it ends.
class TestStep : public BehaviorAction {
public:
    std::string name;
    int frames = 0;
    bool fails = false;
    Shared<int> tally;

    void Describe(Fields& fields) override { FIELDS(name, frames, fails, tally); }

private:
    void OnStart() override {
        trace += "+" + name;
        left_ = frames;
        ++ValueOf(tally);
    }
    TaskStatus OnUpdate() override {
        if (name == "m") meddle(*this);
        return left_-- > 0 ? TaskStatus::Running : StatusOf(!fails);
    }
    void OnLateUpdate() override {
        if (name.starts_with("late")) trace += "!" + name.substr(4);
        if (name == "lm") meddle(*this);
    }
    void OnPause(bool paused) override { trace += paused ? "(" : ")"; }
    void OnEnd() override { trace += "-" + name; }

    int left_ = 0;
};

class TestAlarm : public BehaviorCondition {
    void OnStart() override { heard_ = alarmed; }
    TaskStatus OnUpdate() override { return StatusOf(heard_); }

    bool heard_ = false;
};

/// Takes three ticks to agree.
class TestPonder : public BehaviorCondition {
    void OnStart() override { ticks_ = 0; }
    TaskStatus OnUpdate() override {
        return !alarmed ? TaskStatus::Failure : ++ticks_ < 3 ? TaskStatus::Running : TaskStatus::Success;
    }

    int ticks_ = 0;
};

/// Traces "?" at each update; answers Running, resting, until it is rung.
class TestBell : public BehaviorAction {
public:
    static inline TestBell* last = nullptr;

    void Ring() {
        rung_ = true;
        Wake();
    }

private:
    void OnStart() override {
        rung_ = false;
        last = this;
    }
    TaskStatus OnUpdate() override {
        trace += "?";
        if (rung_) return TaskStatus::Success;
        Rest();
        return TaskStatus::Running;
    }

    bool rung_ = false;
};

int refusals = 0;

/// Fails at every test, counting them in `refusals`; with `forGood` it says in advance that it always will.
class TestRefusal : public BehaviorCondition {
public:
    bool forGood = false;

    void Describe(Fields& fields) override { FIELDS(forGood); }
    bool FailsForGood() const override { return forGood; }

private:
    TaskStatus OnUpdate() override {
        ++refusals;
        return TaskStatus::Failure;
    }
};

REGISTER_CLASS(TestStep);
REGISTER_CLASS(TestAlarm);
REGISTER_CLASS(TestRefusal);
REGISTER_CLASS(TestPonder);
REGISTER_CLASS(TestBell);

Ref<BehaviorTree> Plant(const std::string& name) {
    const Ref<BehaviorTree> tree = Entity::Create("actor")->AddComponent<BehaviorTree>();
    tree->SetAsset(Assets::Load<BehaviorTreeAsset>(name));
    return tree;
}

Ref<BehaviorTree> Grow(const std::string& tasks) {
    static int count = 0;
    const std::string name = fmt::format("Test/Tree{}", ++count);
    AddContent({{"trees/test.yaml", fmt::format("{}:\n  do: {}\n", name, tasks)}});
    return Plant(name);
}

/// What happens in each of the next frames, joined by "|".
std::string Trace(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) trace += "|";
        RunFrames();
    }
    return std::exchange(trace, "");
}

TEST(BehaviorTree, CompositesRunTheirChildrenInOrder) {
    std::string manyWaits;
    for (int wait = 0; wait < 65; ++wait) manyWaits += "Wait: 0, ";
    const std::pair<std::string, const char*> cases[] = {
        {"[TestStep: a, TestStep: {name: b, frames: 1}, TestStep: {name: c, fails: true}, TestStep: d]",
         "+a-a+b|-b+c-c|"},
        {"{Selector: [Inverter: [TestStep: a], TestStep: b, TestStep: c]}", "+a-a+b-b||"},
        {"{Repeater: {count: 2, do: {TestStep: a}}}", "+a-a|+a-a|"},
        {"{Parallel: [TestStep: a, TestStep: {name: b, frames: 9}, TestStep: {name: c, frames: 1, fails: true}]}",
         "+a-a+b+c|-c-b|"},
        {"{Parallel: {until: AnyEnds, do: [TestStep: {name: late, frames: 9}, Wait: 0.05]}}", "+late!|!|-late"},
        {"{Parallel: {until: AnyEnds, do: [[TestStep: {name: late1, frames: 9}], TestStep: {name: late2, frames: 9}, "
         "Wait: 0.05]}}",
         "+late1+late2!1!2|!1!2|-late1-late2"},
        {"{RandomSelector: [Chance: 0, TestStep: a, Chance: 0]}", "+a-a||"},
        // More children than a composite keeps beside itself.
        {"[TestStep: a, TestStep: b, TestStep: c, TestStep: d, TestStep: e, TestStep: f, TestStep: g, "
         "TestStep: {name: h, frames: 1}]",
         "+a-a+b-b+c-c+d-d+e-e+f-f+g-g+h|-h|"},
        // A result from deep down climbs through each composite as its own update would take it, and the next branch
        // starts in the same frame.
        {"{Selector: [[{Inverter: {TestStep: {name: a, frames: 1}}}], {ReturnFailure: [TestStep: {name: b, frames: "
         "1}]}, TestStep: c]}",
         "+a|-a+b|-b+c-c"},
        {"[{Repeater: {count: 1, do: [[TestStep: {name: a, frames: 1}]]}}, TestStep: b]", "+a|-a+b-b|"},
        // More children than a parallel marks beside itself.
        {"{Parallel: [" + manyWaits + "TestStep: {name: a, frames: 1}]}", "+a|-a|"},
    };
    for (const auto& [tasks, expected] : cases) {
        const Ref<BehaviorTree> tree = Grow(tasks);
        EXPECT_EQ(Trace(3), expected) << tasks;
        EXPECT_FALSE(tree->IsTicking());
    }
}

// The first tree waits without a late hook for two frames, then hears its late hooks again before the second tree's.
TEST(BehaviorTree, LateHooksKeepTheTreesOrderWhenOneTreeHadNoneRunning) {
    Grow("[Wait: 0.05, TestStep: {name: late1, frames: 1}]");
    Grow("{TestStep: {name: late2, frames: 9}}");
    EXPECT_EQ(Trace(4), "+late2!2|!2|+late1!1!2|-late1!2");
}

TEST(BehaviorTree, ConditionsAbortTheirOwnBranchAndLaterOnes) {
    for (const auto& [condition, onAlarm] :
         {std::pair("TestAlarm", "-idle+fight||"), std::pair("TestPonder", "||-idle+fight")}) {
        const Ref<BehaviorTree> tree =
            Grow(fmt::format("{{Selector: [Sequence: {{abort: Both, do: [{}, TestStep: {{name: fight, frames: 99}}]}}, "
                             "TestStep: {{name: idle, frames: 99}}]}}",
                             condition));
        EXPECT_EQ(Trace(2), "+idle|");
        for (int round = 0; round < 2; ++round) {
            alarmed = true;
            EXPECT_EQ(Trace(3), onAlarm);
            alarmed = false;
            EXPECT_EQ(Trace(2), "-fight+idle|");
        }
        tree->DestroyNow();
        EXPECT_EQ(Trace(1), "-idle");
    }
}

// A series keeps the first 64 of its watching children in a mask; one further down is found by asking.
TEST(BehaviorTree, AWatcherFarDownASeriesStillAborts) {
    std::string fillers;
    for (int filler = 0; filler < 64; ++filler) fillers += "Chance: 0, ";
    Grow("{Selector: [" + fillers +
         "Sequence: {abort: LowerPriority, do: [TestAlarm, TestStep: {name: fight, frames: 99}]}, "
         "TestStep: {name: idle, frames: 99}]}");
    EXPECT_EQ(Trace(2), "+idle|");
    alarmed = true;
    EXPECT_EQ(Trace(1), "-idle+fight");
}

// Behind the running branch, a guard that fails for good is asked once more and then no more; one that may change its
// answer, or that follows another test, is asked at every tick. A later watcher still aborts as before.
TEST(BehaviorTree, AGuardThatFailsForGoodIsNoLongerAskedBehindTheRunningBranch) {
    struct Case {
        std::string guard;
        int asked;
    };
    for (const auto& [guard, asked] : {Case{"TestRefusal: {forGood: true}", 2}, Case{"TestRefusal", 6},
                                       Case{"TestAlarm, TestRefusal: {forGood: true}", 6}}) {
        SCOPED_TRACE(guard);
        alarmed = true;
        refusals = 0;
        const Ref<BehaviorTree> tree = Grow("{Selector: [Sequence: {abort: LowerPriority, do: [" + guard +
                                            ", TestStep: a]}, TestStep: {name: b, frames: 99}]}");
        EXPECT_EQ(Trace(6), "+b|||||");
        EXPECT_EQ(refusals, asked);
        tree->Stop();
        trace.clear();
    }

    alarmed = false;
    refusals = 0;
    Grow(
        "{Selector: [Sequence: {abort: LowerPriority, do: [TestRefusal: {forGood: true}, TestStep: a]}, "
        "Sequence: {abort: LowerPriority, do: [TestAlarm, TestStep: {name: fight, frames: 99}]}, "
        "TestStep: {name: idle, frames: 99}]}");
    EXPECT_EQ(Trace(4), "+idle|||");
    alarmed = true;
    EXPECT_EQ(Trace(1), "-idle+fight");
    EXPECT_EQ(refusals, 2);
}

TEST(BehaviorTree, ABranchThatFailedBehindAnOpenGuardDoesNotKeepInterrupting) {
    alarmed = true;
    Grow(
        "{Selector: [Sequence: {abort: LowerPriority, do: [TestAlarm, TestStep: {name: a, fails: true}]}, TestStep: "
        "{name: b, frames: 9}]}");
    EXPECT_EQ(Trace(3), "+a-a+b||");
}

TEST(BehaviorTree, ATaskMayPauseReplaceOrDestroyItsOwnTree) {
    const Ref<BehaviorTree> other = Grow("{TestStep: new}");
    other->Stop();
    const std::string tasks = "[TestStep: m, TestStep: next]";

    meddle = [](BehaviorTask& task) { task.tree->Pause(); };
    const Ref<BehaviorTree> paused = Grow(tasks);
    EXPECT_EQ(Trace(2), "+m(-m|");
    paused->Run();
    EXPECT_EQ(Trace(1), "+next-next");

    // Deep down, the branches above still take the result of a task that pauses the tree as it ends, but start nothing.
    int updates = 0;
    meddle = [&](BehaviorTask& task) {
        if (++updates == 2) task.tree->Pause();
    };
    const Ref<BehaviorTree> deep =
        Grow("[[{Repeater: {count: 1, do: {TestStep: {name: m, frames: 1}}}}], TestStep: next]");
    EXPECT_EQ(Trace(2), "+m|(-m");
    deep->Run();
    EXPECT_EQ(Trace(1), "+next-next");

    meddle = [&](BehaviorTask& task) { task.tree->SetAsset(other->GetAsset()); };
    Grow(tasks);
    EXPECT_EQ(Trace(2), "+m-m|+new-new");

    meddle = [](BehaviorTask& task) { task.entity->DestroyNow(); };
    Grow(tasks);
    EXPECT_EQ(Trace(2), "+m-m|");

    meddle = [&](BehaviorTask& task) { task.tree->SetAsset(other->GetAsset()); };
    Grow("[[{TestStep: {name: lm, frames: 3}}, TestStep: next], TestStep: after]");
    EXPECT_EQ(Trace(2), "+lm-lm|+new-new");
}

// A copy lies in one block, each task where the last one ended, in the order of a tick, the first copy of a tree as
// much as later ones; a task that is still held once its tree has let go of it is safe to use, and ticks no more.
TEST(BehaviorTree, EachCopyOfATreeLiesTogetherInTheOrderOfATick) {
    std::vector<Ref<BehaviorTask>> met;
    meddle = [&](BehaviorTask& task) { met.emplace_back(&task); };
    AddContent({{"trees/test.yaml", "Test/Packed:\n  do: [TestStep: m, [TestStep: m, TestStep: m], TestStep: m]\n"}});
    const Ref<BehaviorTree> first = Plant("Test/Packed");
    const Ref<BehaviorTree> second = Plant("Test/Packed");
    RunFrames();
    ASSERT_EQ(met.size(), 8u);
    trace.clear();

    const auto place = [&](size_t index) { return reinterpret_cast<uintptr_t>(met[index].Get()); };
    const auto taken = [](size_t size) { return (size + 15) / 16 * 16; };
    for (const size_t copy : {0, 4}) {
        EXPECT_EQ(place(copy + 1) - place(copy), taken(sizeof(TestStep)) + taken(sizeof(behavior::Sequence)));
        EXPECT_EQ(place(copy + 2) - place(copy + 1), taken(sizeof(TestStep)));
        EXPECT_EQ(place(copy + 3) - place(copy + 2), taken(sizeof(TestStep)));
    }

    first->entity->DestroyNow();
    second->SetAsset(nullptr);
    RunFrames(2);
    for (const Ref<BehaviorTask>& task : met) {
        EXPECT_EQ(task->Tick(), TaskStatus::Running);
        EXPECT_FALSE(task->IsRunning());
    }
    EXPECT_EQ(std::exchange(trace, ""), "");
    met.clear();
    RunFrames();
}

// A tree that waits below composites which only pass its ticks on goes straight down from its second frame, and still
// hears whatever changes above or to the tree in between, as other trees are destroyed around it and leave the round.
TEST(BehaviorTree, ATreeWaitingDeepDownHearsWhatChangesAboveIt) {
    const std::string tasks = "[[{Repeater: {count: 2, do: {TestStep: {name: a, frames: 2}}}}], TestStep: b]";
    const Ref<BehaviorTree> doomed[] = {Grow(tasks), Grow(tasks)};
    const Ref<BehaviorTree> tree = Grow(tasks);
    EXPECT_EQ(Trace(1), "+a+a+a");
    for (const Ref<BehaviorTree>& each : doomed) each->entity->DestroyNow();
    tree->Pause();
    EXPECT_EQ(Trace(2), "-a-a(|");
    tree->Run();
    EXPECT_EQ(Trace(3), ")|-a|+a");
    tree->entity->SetActive(false);
    tree->entity->SetActive(true);
    EXPECT_EQ(Trace(1), "-a+a");
    EXPECT_EQ(Trace(5), "|-a|+a||-a+b-b");
    EXPECT_FALSE(tree->IsTicking());
}

// Once destroyed trees make up half of the round, they leave it; those left go on along their shortcuts in the order
// they started, and a tree that starts afterwards ticks after them.
TEST(BehaviorTree, TreesLeftWhenTheDestroyedOnesLeaveTheRoundKeepTheirOrder) {
    std::vector<Ref<BehaviorTree>> trees;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        trees.push_back(
            Grow(fmt::format("{{Repeater: {{count: 1, do: {{TestStep: {{name: {}, frames: 5}}}}}}}}", name)));
    }
    EXPECT_EQ(Trace(2), "+a+b+c+d+e+f|");
    for (const int index : {1, 3, 5}) trees[index]->entity->DestroyNow();
    EXPECT_EQ(std::exchange(trace, ""), "-b-d-f");
    trees.push_back(Grow("{TestStep: {name: g, frames: 2}}"));
    EXPECT_EQ(Trace(5), "+g||-g|-a-c-e|");
    for (const int index : {0, 2, 4, 6}) EXPECT_FALSE(trees[index]->IsTicking());
}

// A tree whose selector watches a guard every frame goes straight to that selector, and keeps going so while the guard
// is asked and the steps below begin and end; the guard still breaks in when it opens, and a step that pauses the tree
// there starts nothing after it.
TEST(BehaviorTree, ATreeGoesStraightToAWatchingSelectorWhileTheStepsBelowItChange) {
    const auto watching = [](const std::string& rest) {
        return fmt::format(
            "{{Repeater: {{Selector: [Sequence: {{abort: LowerPriority, do: [TestAlarm, TestStep: {{name: fight, "
            "frames: "
            "1}}]}}, [TestStep: {{name: a, frames: 1}}, {}]]}}}}",
            rest);
    };
    const Ref<BehaviorTree> guarded = Grow(watching("TestStep: {name: b, frames: 1}"));
    EXPECT_EQ(Trace(2), "+a|-a+b");
    alarmed = true;
    EXPECT_EQ(Trace(3), "-b+fight|-fight|+fight");
    alarmed = false;
    EXPECT_EQ(Trace(3), "-fight|+a|-a+b");
    guarded->entity->DestroyNow();
    EXPECT_EQ(Trace(1), "-b");

    int updates = 0;
    meddle = [&](BehaviorTask& task) {
        if (++updates == 2) task.tree->Pause();
    };
    const Ref<BehaviorTree> paused = Grow(watching("TestStep: {name: m, frames: 1}, TestStep: c"));
    EXPECT_EQ(Trace(4), "+a|-a+m|(-m|");
    paused->Run();
    EXPECT_EQ(Trace(2), "+c-c|+a");
    paused->entity->DestroyNow();
    EXPECT_EQ(Trace(1), "-a");
}

// More running tasks with late hooks than a tree keeps beside itself, as they start and end.
TEST(BehaviorTree, ManyLateHooksKeepTheTreesOrderAsTheyStartAndEnd) {
    Grow(
        "{Parallel: [TestStep: {name: late1, frames: 9}, TestStep: {name: late2, frames: 1}, TestStep: {name: late3, "
        "frames: 9}, TestStep: {name: late4, frames: 2}, TestStep: {name: x, frames: 3, fails: true}]}");
    EXPECT_EQ(Trace(4), "+late1+late2+late3+late4+x!1!2!3!4|-late2!1!3!4|-late4!1!3|-x-late1-late3");
}

// A task that starts between others takes its place in the order, whether the tree then keeps its late hooks beside
// itself or holds more of them than it keeps there.
TEST(BehaviorTree, LateHooksThatStartBetweenOthersKeepTheirOrder) {
    Grow(
        "{Parallel: [TestStep: {name: late1, frames: 3}, [TestStep: {name: late2, frames: 1}, TestStep: {name: "
        "late3, frames: 1}], TestStep: {name: late4, frames: 3}]}");
    EXPECT_EQ(Trace(4), "+late1+late2+late4!1!2!4|-late2+late3!1!3!4|-late3!1!4|-late1-late4");
    Grow(
        "{Parallel: [TestStep: {name: late1, frames: 3}, [TestStep: {name: late2, frames: 1}, TestStep: {name: "
        "late3, frames: 1}], TestStep: {name: late4, frames: 3}, TestStep: {name: late5, frames: 3}]}");
    EXPECT_EQ(Trace(4), "+late1+late2+late4+late5!1!2!4!5|-late2+late3!1!3!4!5|-late3!1!4!5|-late1-late4-late5");
}

// A resting task is not updated until it is woken, and wakes by itself when it begins again.
TEST(BehaviorTree, ARestingTaskWaitsForItsWaking) {
    const Ref<BehaviorTree> tree = Grow("[{Repeater: {count: 2, do: TestBell}}, TestStep: a]");
    EXPECT_EQ(Trace(3), "?||");
    TestBell::last->Ring();
    EXPECT_EQ(Trace(3), "?|?|");
    tree->entity->SetActive(false);
    tree->entity->SetActive(true);
    EXPECT_EQ(Trace(2), "?|");
    TestBell::last->Ring();
    EXPECT_EQ(Trace(2), "?|?");
    TestBell::last->Ring();
    EXPECT_EQ(Trace(1), "?+a-a");
    EXPECT_FALSE(tree->IsTicking());
}

// A parallel whose other children rest goes straight to its last one, and takes them up again as soon as one is woken:
// from outside, from inside the tick that it passes on, or before a later child that the tick reaches afterwards.
TEST(BehaviorTree, AParallelPassesOverRestingChildrenUntilOneWakes) {
    const Ref<BehaviorTree> deep = Grow(
        "{Repeater: [{Parallel: {until: AnyEnds, do: [TestBell, [TestStep: {name: a, frames: 2}, TestStep: {name: c, "
        "frames: 99}]]}}, TestStep: d]}");
    EXPECT_EQ(Trace(4), "?+a||-a+c|");
    deep->Pause();
    EXPECT_EQ(Trace(2), "(|");
    deep->Run();
    EXPECT_EQ(Trace(1), ")");
    TestBell::last->Ring();
    EXPECT_EQ(Trace(3), "?-c+d-d|?+a|");
    deep->entity->DestroyNow();
    EXPECT_EQ(Trace(1), "-a");

    // The passed child's own result, which decides nothing while the bell rests.
    Grow("[{Parallel: [TestBell, TestStep: {name: a, frames: 1}]}, TestStep: b]");
    EXPECT_EQ(Trace(3), "?+a|-a|");
    TestBell::last->Ring();
    EXPECT_EQ(Trace(2), "?+b-b|");

    int updates = 0;
    meddle = [&](BehaviorTask&) {
        if (++updates == 3) TestBell::last->Ring();
    };
    Grow("[{Parallel: {until: AnyEnds, do: [TestBell, TestStep: {name: m, frames: 99}]}}, TestStep: b]");
    EXPECT_EQ(Trace(4), "?+m|||?-m+b-b");

    updates = 1;
    Grow("[{Parallel: {until: AnyEnds, do: [TestStep: {name: m, frames: 99}, TestBell]}}, TestStep: b]");
    EXPECT_EQ(Trace(3), "+m?|?-m+b-b|");
}

TEST(BehaviorTree, APausedTreeWaitsAndAHiddenOneBeginsAgain) {
    const Ref<BehaviorTree> tree = Grow("{TestStep: {name: a, frames: 99}}");
    tree->Pause();
    EXPECT_EQ(Trace(2), "|");
    tree->Run();
    RunFrames();
    tree->Pause();
    tree->Run();
    tree->entity->SetActive(false);
    RunFrames();
    tree->entity->SetActive(true);
    EXPECT_EQ(Trace(1), "+a()-a+a");
}

TEST(BehaviorTree, SubTreesTakeParametersAndShareVariablesWithinOneComponent) {
    AddContent({{"trees/test.yaml", R"(
        Test/Greet:
          $who: required
          $then: ~
          variables: {greetings: 10}
          do: [TestStep: {name: $who, tally: {shared: greetings}}, $then]
        Test/Host:
          do:
            - Test/Greet: {who: a}
            - Test/Greet: {who: b, then: {TestStep: c}}
    )"}});
    const Ref<BehaviorTree> first = Plant("Test/Host");
    const Ref<BehaviorTree> second = Plant("Test/Host");
    EXPECT_EQ(Trace(1), "+a-a+b-b+c-c+a-a+b-b+c-c");
    EXPECT_EQ(second->Variable<int>("greetings"), 12);
}

TEST(BehaviorTree, BadTreesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Dance", "unknown task or tree \"Dance\""},
        {"Wait: {minutes: 1}", "no field \"minutes\""},
        {"Inverter: []", "there must be a task"},
        {"Bad", "contains itself"},
        {"Part", "needs \"who\""},
        {"Part: {who: a, why: b}", "no parameter \"why\""},
        {"TestStep: {tally: {shared: nothing}}", "unknown tree variable"},
    };
    for (const auto& [task, problem] : cases) {
        const std::string file =
            fmt::format("Part: {{$who: required, do: {{TestStep: $who}}}}\nBad:\n  do:\n    - {}\n", task);
        EXPECT_THAT(ContentProblems({{"trees/bad.yaml", file}}),
                    Contains(AllOf(HasSubstr("bad.yaml:4"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
