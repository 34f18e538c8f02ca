/*
 * Checks objectives one at a time, without a battle, by feeding them the events that a fight would
 * send. Started builds a running task from a row, Somebody makes a character with a chosen UID and
 * side, and Dies reports that character's death with the part that was hit. Tasks listen from
 * their creation until they are disposed, so the order of creating, dispatching and disposing
 * decides what each one counts. The last tests cover refused rows and the match between task names
 * and classes.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/KillWayInfo.h"
#include "game/battle/objectives/Objectives.h"
#include "game/core/events/Events.h"
#include "game/player/arrows/LastArrow.h"
#include "support/Game.h"

namespace game {
namespace {

using namespace support;

class Objectives : public GameTest {
protected:
    static Ref<GameTaskItem> Started(TaskID kind, const std::string& param1 = "") {
        const Ref<TaskItem> row = New<TaskItem>();
        row->taskName = kind;
        row->param1 = param1;
        row->param3 = "2";
        const Ref<GameTaskItem> task = GameTaskItem::Create(row);
        if (task) task->IsStart = true;
        return task;
    }

    // The UID and the side are set on the parsed row before the character is created from it, and
    // task lists name their targets by this UID.
    static Ref<AIBase> Somebody(int uid, AIType side = AIType::Enemy) {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse(R"({"ID": 1, "type": "NoneAI"})"));
        row->UID = uid;
        row->camp = side;
        return New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
    }

    // Only announces the death; the character itself is not hurt. Without a part the kill counts
    // as one by a prop.
    static void Dies(const Ref<AIBase>& ai, const Ref<IHitObject>& part = nullptr) {
        Events::Event_AiDead.Dispatch(ai, part, KillWayInfo::Classify(part, nullptr));
    }
};

TEST_F(Objectives, EachKindOfKillCountsForItsOwnStar) {
    const List<TaskID> kinds = {TaskID::HeadKillSomeBody, TaskID::BodyKillSomeBody, TaskID::LimbsKillSomeBody,
                                TaskID::PropKillSomeBody};
    // The order mirrors the kinds above, so equal indices are the matching pairs. The fifth part
    // has no partner and must earn no star.
    const List<Ref<IHitObject>> parts = {New<HumanHead>(), New<HumanBody>(), New<LArm>(), nullptr, New<HumanArm>()};
    for (int kind = 0; kind < kinds.Count(); ++kind) {
        for (int part = 0; part < parts.Count(); ++part) {
            // One kill is enough for the star, so every pairing needs a fresh task.
            const Ref<GameTaskItem> star = Started(kinds[kind], "1");
            Dies(Somebody(1), parts[part]);
            EXPECT_EQ(star->IsSuccess(), kind == part) << ToString(kinds[kind]) << " by part " << part;
        }
    }
}

TEST_F(Objectives, AListOfTargetsIsFailedByOneDeathAndMetByAll) {
    const Ref<GameTaskItem> task = Started(TaskID::KillSpecialNpc, "12|15");
    const Ref<AIBase> last = Somebody(15);
    const Ref<LastArrow> shot = New<LastArrow>();
    shot->ai = last;
    // Target 12 is still alive, so a shot at 15 cannot yet be the last arrow. The same shot is
    // accepted below, once 12 is dead.
    Events::Event_AI_PreHurt.Dispatch(shot);
    EXPECT_FALSE(task->GetLastArrow());

    Dies(Somebody(12));
    // Failure and success use different rules: one death from the list fails the task, while
    // success needs both.
    EXPECT_TRUE(task->IsFail());
    EXPECT_FALSE(task->IsSuccess());
    EXPECT_FALSE(task->GetLastArrow());
    Events::Event_AI_PreHurt.Dispatch(shot);
    EXPECT_EQ(task->GetLastArrow(), shot);
    Dies(last);
    EXPECT_TRUE(task->IsSuccess());
}

TEST_F(Objectives, ADisposedOneNeitherCountsNorFailsLater) {
    const Ref<GameTaskItem> kept = Started(TaskID::FriendDieDelay);
    const Ref<GameTaskItem> dropped = Started(TaskID::FriendDieDelay);
    const Ref<GameTaskItem> bomb = Started(TaskID::BombExplode);
    Dies(Somebody(1, AIType::Friend));
    RunSeconds(1);
    EXPECT_FALSE(kept->IsFail());
    // One task appears twice in the list, since disposing it again must do no harm. It is dropped
    // while its delayed failure is already pending.
    for (const Ref<GameTaskItem>& task : {dropped, dropped, bomb}) task->Dispose();
    Events::Event_DetonateBombs.Dispatch();
    RunSeconds(2);
    EXPECT_TRUE(kept->IsFail());
    EXPECT_FALSE(dropped->IsFail());
    EXPECT_FALSE(bomb->IsFail());
}

TEST_F(Objectives, DescribeThemselvesAndRefuseBadRows) {
    EXPECT_EQ(Started(TaskID::KillNumberEnemy, "3")->GetDescription(), "Eliminate 3 enemies");
    EXPECT_TRUE(Started(TaskID::KillNumberEnemy, "3")->ShowsNumber());
    EXPECT_FALSE(Started(TaskID::NAmmoVictory, "3")->ShowsNumber());
    EXPECT_FALSE(Started(TaskID::LevelComplete));
    EXPECT_FALSE(Started(TaskID::CampKillSomeBody, "1"));
}

TEST_F(Objectives, EveryKindHasAClassOfItsName) {
    for (const std::string& name : GameTaskKinds::Names()) EXPECT_TRUE(TryParseEnum<TaskID>(name)) << name;
    // The one kind without a class; every other value must have one, so a newly added kind without
    // a class fails here.
    const std::string_view made = "LevelComplete";
    for (const TaskID kind : EnumValues<TaskID>()) {
        const bool expected = ToString(kind) != made;
        EXPECT_EQ(static_cast<bool>(GameTaskKinds::Find(kind)), expected) << ToString(kind);
    }
}

}  // namespace
}  // namespace game
