/*
 * Drives the engine frame by frame and reads what happened from a journal that probe components
 * write to. The tests pin the order of phases within a frame, how steps follow game time, when
 * scenes load, and how routines and delayed calls wait and end. Loads and delayed destruction
 * asked for in a frame take effect at its end, so many tests ask first, then run frames, then
 * look.
 */
#include "engine/platform/error.h"
#include "engine/scene/chance.h"
#include "engine/scene/scene_library.h"
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Frame = ProbeTest;

// The wait and the text are taken by value because the routine keeps its own copies while
// suspended. The probe is held by reference and must outlive the routine or end it.
Routine noteAfter(Probe& probe, Wait wait, std::string event) {
    co_await wait;
    probe.note(event);
}

TEST_F(Frame, RunsItsPhasesInOrder) {
    const std::pair<Phase, const char*> phases[] = {{Phase::commit, "commit"},
                                                    {Phase::immediate, "immediate"},
                                                    {Phase::animation, "animation"},
                                                    {Phase::physics, "physics"}};
    for (const auto& phase : phases)
        engine_.on(phase.first, [=, this] { journal_.push_back(phase.second); });
    scenes().define("next", [&](Scene&) { journal_.push_back("load"); });

    Probe& a = probe("a");
    a.start(noteAfter(a, nextFrame(), "routine"));
    a.callAfter("call", 0, [&] { a.note("call"); });
    // The object is only marked here. It still runs its whole frame and is destroyed after the
    // drawing, before the commit.
    destroy(a.object());
    scenes().load("next");
    // 0.045 seconds hold two whole steps of 0.02, so the journal has two rounds of step and
    // physics before the one frame.
    engine_.runFrame(0.045f, [&] { journal_.push_back("draw"); });

    EXPECT_THAT(journal_,
                ElementsAre("a.create", "a.enable", "a.start", "a.step", "physics", "a.step",
                            "physics", "a.frame", "a.call", "a.routine", "animation", "a.late",
                            "draw", "immediate", "a.disable", "a.destroy", "commit", "load"));
}

TEST_F(Frame, KeepsItsOrderWhileOthersComeAndGo) {
    probe("a");
    Probe& b = probe("b");
    probe("c");
    probe("d");
    runFrames();
    b.setEnabled(false);
    takeJournal();
    runFrames();
    // Keeps the per-frame entries alone, so that steps do not blur the order being checked.
    std::erase_if(journal_, [](const std::string& entry) { return !entry.ends_with("frame"); });
    EXPECT_THAT(journal_, ElementsAre("a.frame", "c.frame", "d.frame"));
}

TEST_F(Frame, StepsFollowGameTimeWhichIsCappedAndScaled) {
    probe("a").on["step"] = [](Probe&) { EXPECT_EQ(deltaTime(), 0.02f); };
    runSeconds(1);
    EXPECT_EQ(count("a.step"), 50);

    engine_.runFrame(10);
    // A frame of 10 seconds counts as a third of a second, so that a long stall does not bring a
    // flood of steps.
    EXPECT_NEAR(now(), 1 + 1.0f / 3, 1e-4);

    gameTime().setScale(0);
    takeJournal();
    runSeconds(1);
    EXPECT_EQ(count("a.step"), 0);
    EXPECT_EQ(count("a.frame"), 30);

    gameTime().setScale(0.2f);
    runSeconds(1);
    // One second at a scale of 0.2 is 0.2 seconds of game time, or ten steps of 0.02.
    EXPECT_EQ(count("a.step"), 10);
}

TEST_F(Frame, AnAdditiveLoadAskedForInCreationIsCompleteBeforeAnyStart) {
    scenes().define("level", [&](Scene& scene) {
        scene.create("level").add<Probe>(journal_).on["create"] = [](Probe&) {
            scenes().load("scenery", LoadMode::additive);
        };
    });
    scenes().define("scenery", [&](Scene&) { probe("scenery"); });
    scenes().load("level");
    runFrames(2);
    // Keeps the first six entries, since the steps and frames that come after the starts do not
    // matter here.
    journal_.resize(6);
    EXPECT_THAT(journal_, ElementsAre("level.create", "level.enable", "scenery.create",
                                      "scenery.enable", "level.start", "scenery.start"));
    EXPECT_EQ(scenes().activeName(), "level");
}

TEST_F(Frame, PersistentObjectsAndTheTimeScaleSurviveASingleLoad) {
    scenes().define("empty", [](Scene&) {});
    // A Ref turns false once its object is gone, so it can be asked after the load, when a plain
    // reference could dangle.
    const Ref<Probe> kept = probe("kept");
    const Ref<Probe> dropped = probe("dropped");
    kept->object().makePersistent();
    runSeconds(1);
    gameTime().setScale(0.5f);
    scenes().load("empty");
    runFrames();

    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(gameTime().scale(), 0.5f);
    EXPECT_EQ(gameTime().sinceLoad(), 0);
    EXPECT_THROW(scenes().load("nowhere"), Error);
}

TEST_F(Frame, KnowsWhenALoadIsDueAndTheFirstFrameSinceIt) {
    scenes().define("empty", [](Scene&) {});
    runFrames(2);
    EXPECT_FALSE(scenes().loadIsDue());
    EXPECT_FALSE(gameTime().firstSinceLoad());

    std::vector<std::pair<bool, bool>> seen;  // In each frame's drawing.
    const auto draw = [&] { seen.emplace_back(scenes().loadIsDue(), gameTime().firstSinceLoad()); };
    scenes().load("empty");
    for (int frame = 0; frame < 3; ++frame) engine_.runFrame(0.03f, draw);
    // The load happens after the first frame's drawing, so that frame sees it due, the second is
    // the first since it, and the third is neither.
    EXPECT_THAT(
        seen, ElementsAre(std::pair{true, false}, std::pair{false, true}, std::pair{false, false}));
}

TEST_F(Frame, ABackgroundLoadLetsAFramePass) {
    scenes().define("far", [](Scene& scene) { scene.create("arrived"); });
    const auto status = scenes().loadInBackground("far");
    runFrames();
    EXPECT_FALSE(status->done());
    runFrames();
    EXPECT_TRUE(status->done());
    EXPECT_TRUE(scene().findByName("arrived"));
}

using Waiting = ProbeTest;

Routine sequence(Probe& probe) {
    probe.note("begun");
    co_await seconds(0.4f);
    co_await noteAfter(probe, seconds(0.2f), "inner");
    probe.note("outer");
}

TEST_F(Waiting, ARoutineRunsToItsFirstWaitAtOnceAndWaitsOnGameTime) {
    Probe& a = probe("a");
    a.start(sequence(a));
    a.start(noteAfter(a, realSeconds(1), "real"));
    EXPECT_EQ(count("a.begun"), 1);

    gameTime().setScale(0);
    runSeconds(2);
    EXPECT_EQ(count("a.real"), 1);
    gameTime().setScale(1);
    // The waits of 0.4 and 0.2 seconds make 0.6, or 18 frames at 30 a second. The outer routine
    // goes on in the same frame in which the inner one ends.
    runFrames(17);
    EXPECT_EQ(count("a.inner"), 0);
    runFrames();
    EXPECT_EQ(count("a.inner"), 1);
    EXPECT_EQ(count("a.outer"), 1);
}

TEST_F(Waiting, NextFrameMeansTheNextOne) {
    // Routines are resumed later in the frame than `start` runs, so this one must not count the
    // rest of its own frame as the next.
    probe("a").on["start"] = [](Probe& self) { self.start(noteAfter(self, nextFrame(), "later")); };
    runFrames();
    EXPECT_EQ(count("a.later"), 0);
    runFrames();
    EXPECT_EQ(count("a.later"), 1);
}

// Strikes its own object between two waits; the note is reached only if the routine outlives the
// blow.
Routine strikeThenGoOn(Probe& probe, std::function<void(Object&)> strike) {
    co_await nextFrame();
    strike(probe.object());
    co_await nextFrame();
    probe.note("survived");
}

TEST_F(Waiting, ARoutineEndsWithItsObjectEvenByItsOwnHand) {
    const std::function<void(Object&)> strikes[] = {[](Object& object) { destroyNow(object); },
                                                    [](Object& object) { destroy(object); },
                                                    [](Object& object) {
                                                        // Switching the object off ends its routines even if
                                                        // it is switched on again at once.
                                                        object.setActive(false);
                                                        object.setActive(true);
                                                    }};
    for (const auto& strike : strikes) {
        Probe& a = probe("a");
        a.start(strikeThenGoOn(a, strike));
        // A second routine, which is waiting when the blow falls, must end too.
        a.start(noteAfter(a, seconds(0.1f), "survived"));
        runSeconds(1);
    }
    EXPECT_EQ(count("a.survived"), 0);
}

TEST_F(Waiting, CallsAreNamedSurviveDeactivationAndEndWithTheComponent) {
    Probe& a = probe("a");
    a.callEvery("tick", 0.5f, 0.25f, [&] { a.note("tick"); });
    a.callAfter("once", 1, [&] { a.note("once"); });
    a.callAfter("never", 1, [&] { a.note("never"); });
    a.cancelCalls("never");
    a.object().setActive(false);
    EXPECT_TRUE(a.isCalling("once"));

    runSeconds(3);
    // Ticks come at 0.5 and then every 0.25 up to 3 seconds: 2.5 / 0.25 + 1 = 11.
    EXPECT_EQ(count("a.tick"), 11);
    EXPECT_EQ(count("a.once"), 1);
    EXPECT_EQ(count("a.never"), 0);
    EXPECT_FALSE(a.isCalling("once"));

    destroy(a.object(), 0.6f);
    runSeconds(3);
    // The object lasts 0.6 seconds more, long enough for the ticks at 3.25 and 3.5.
    EXPECT_EQ(count("a.tick"), 13);
}

TEST(Determinism, ANewEngineStartsCleanAndTheSameSeedDrawsTheSameNumbers) {
    struct Counter {
        int games = 0;
    };
    const auto play = [](std::uint64_t seed, int sparks) {
        const Engine engine(seed);
        // Shared state belongs to the engine, so each new one must find the count at 0 again.
        EXPECT_EQ(shared<Counter>().games++, 0);
        // Cosmetic draws come from a separate sequence. Five sparks must leave the next number
        // that decides the game as it was.
        for (int i = 0; i < sparks; ++i) cosmeticChance().value();
        return chance().bits();
    };
    EXPECT_EQ(play(7, 0), play(7, 5));
    EXPECT_NE(play(7, 0), play(8, 0));
}

}  // namespace
}  // namespace engine
