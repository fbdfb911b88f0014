/*
 * Checks how the object pool lends copies and takes them back, starting from two filed copies of
 * one template.
 */
#include "game/core/object_pool.h"

#include "support/engine_test.h"

using namespace engine;
using namespace game;

namespace {

class Pool : public EngineTest {
protected:
    Pool() {
        const Template decal{"Decal", [](Object& root) { root.add<DummypooledObject>(); }};
        build("Pool", [&](Object& root) { root.add<ObjectPool>().Entries = {{decal, 2}}; });
        runFrames();
    }

    static Object* take(bool onlyPooled = true) {
        return ObjectPool::instance()->GetObjectForType("Decal", onlyPooled);
    }
    static void giveBack(Object* object) { ObjectPool::instance()->PoolObject(*object); }
};

TEST_F(Pool, HandsOutInTheOrderOfFilingThenMakesNewCopies) {
    Object* first = take();
    EXPECT_FALSE(first->active() || first->parent());
    giveBack(first);
    // The returned copy is filed behind the one still waiting, so that one comes first.
    EXPECT_NE(take(), first);
    EXPECT_EQ(take(), first);
    EXPECT_FALSE(take());
    // Both copies are out: asking for pooled ones only gives null, while false makes a new, active
    // copy.
    EXPECT_TRUE(take(false)->active());
    EXPECT_FALSE(ObjectPool::instance()->GetObjectForType("Other", false));
}

TEST_F(Pool, NeverHandsOutACopyTwiceOrADestroyedOrRenamedOne) {
    Object* doomed = take();
    Object* twice = take();
    Object* renamed = take(false);
    renamed->name = "Other";
    // Filed twice, a copy may still be lent only once, and a renamed one no longer counts as a
    // Decal.
    for (Object* object : {doomed, twice, twice, renamed}) giveBack(object);
    destroyNow(*doomed);
    EXPECT_EQ(take(), twice);
    EXPECT_FALSE(take());
    EXPECT_TRUE(renamed->active());
}

TEST_F(Pool, ADummyReturnsItselfOnlyAfterItsFirstUse) {
    Object* dummy = take();
    dummy->setActive(true);
    runSeconds(3.9f);
    EXPECT_TRUE(dummy->active());
    runSeconds(0.3f);
    // Takes the copy filed ahead, so that the dummy is next if it came back between 3.9 and 4.2
    // seconds.
    take();
    ASSERT_EQ(take(), dummy);
    dummy->setActive(true);
    runSeconds(5);
    EXPECT_TRUE(dummy->active());
}

}  // namespace
