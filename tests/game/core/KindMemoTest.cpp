/*
 * Checks a memo that answers whether an entity holds a component of one class, here Marker, either
 * on itself or also on its parents. A remembered answer must not outlive a change of components or
 * parents, so each test keeps asking one memo while the entities change under it.
 */
#include <gtest/gtest.h>

#include "game/core/util/KindMemo.h"

namespace game {
namespace {

struct Marker : Component {};
struct LateMarker : Marker {};
struct Plain : Component {};
struct OtherPlain : Component {};

using Memo = KindMemo<Marker>;

TEST(KindMemo, AnswersAgainWhenTheEntitysClassesChange) {
    const Ref<Entity> body = Entity::Create("Body");
    body->AddComponent<Plain>();
    const Memo memo;
    EXPECT_FALSE(memo.Holds(*body, Memo::Reach::Self));
    // Asked twice with nothing changed, so that a remembered answer is checked as well as a fresh
    // one.
    EXPECT_FALSE(memo.Holds(*body, Memo::Reach::Self));

    // LateMarker derives from Marker, and a derived class counts as holding it.
    const Ref<LateMarker> marker = body->AddComponent<LateMarker>();
    EXPECT_TRUE(memo.Holds(*body, Memo::Reach::Self));
    marker->DestroyNow();
    EXPECT_FALSE(memo.Holds(*body, Memo::Reach::Self));

    // As many components as before, of other classes.
    const Ref<Entity> other = Entity::Create("Other");
    other->AddComponent<Marker>();
    EXPECT_TRUE(memo.Holds(*other, Memo::Reach::Self));
    const Ref<Entity> plain = Entity::Create("Plain");
    plain->AddComponent<OtherPlain>();
    EXPECT_FALSE(memo.Holds(*plain, Memo::Reach::Self));
    body->DestroyNow();
    other->DestroyNow();
    plain->DestroyNow();
}

TEST(KindMemo, LooksUpwardsThroughEveryParentHiddenOrNot) {
    const Ref<Entity> character = Entity::Create("Character");
    const Ref<Entity> limb = Entity::Create("Limb");
    const Ref<Entity> part = Entity::Create("Part");
    limb->SetParent(character);
    part->SetParent(limb);
    part->AddComponent<Plain>();
    const Memo memo;
    EXPECT_FALSE(memo.Holds(*part, Memo::Reach::Up));

    // The marker arrives two levels above part after the memo has already answered false for it,
    // so a change on a distant parent must also undo a remembered answer.
    character->AddComponent<Marker>();
    character->SetActive(false);
    EXPECT_TRUE(memo.Holds(*part, Memo::Reach::Up));
    EXPECT_FALSE(memo.Holds(*part, Memo::Reach::Self));

    // Neither part's own components nor the marker change here; cutting the link to limb is enough
    // to turn the answer, and restoring it turns it back.
    part->SetParent(nullptr);
    EXPECT_FALSE(memo.Holds(*part, Memo::Reach::Up));
    part->SetParent(limb);
    EXPECT_TRUE(memo.Holds(*part, Memo::Reach::Up));
    part->DestroyNow();
    character->DestroyNow();
}

}  // namespace
}  // namespace game
