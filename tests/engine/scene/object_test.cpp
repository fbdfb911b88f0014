/*
 * Scene tests that watch callbacks through a shared journal. Each `Probe` appends "name.event" as
 * it is called back and then runs whatever the test hung on that event, so a test can check order
 * with `takeJournal()` or totals with `count()`. `takeJournal()` empties the journal, which leaves
 * a later check with new entries only. `destroy` waits for the end of a frame, so `runFrames()`
 * has to come between it and a check that something is gone, while `destroyNow` needs no such
 * wait.
 */
#include "engine/platform/error.h"
#include "engine/scene/resources.h"
#include "engine/scene/signal.h"
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Objects = ProbeTest;

TEST_F(Objects, ARefReadsNullOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    const Ref<Probe> component = probe("a");
    const Ref<Object> object = component->object();
    destroy(*object);
    EXPECT_TRUE(object) << "destruction waits for the end of the frame";
    runFrames();
    // Made once the target is gone, so that it may take over the freed place. A reference that
    // compared nothing but an address could then read as alive again.
    probe("successor");

    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // Going through an empty `Ref` throws instead of reaching a dead component.
    EXPECT_THROW(component->note("dangling"), Error);
}

TEST_F(Objects, ATemplateIsWholeBeforeAnyComponentIsTold) {
    Object& parent = scene().create("parent");
    const Template recipe{
        "root", [&](Object& root) {
            // This runs on the root's create callback and looks for a leaf that the recipe adds
            // only further down. It finds it because callbacks are held back until the whole
            // recipe has run.
            root.add<Probe>(journal_).on["create"] = [](Probe& self) {
                EXPECT_TRUE(self.object().child("leaf").get<Probe>());
            };
            root.addChild("leaf").add<Probe>(journal_);
            root.addChild("asleep").add<Probe>(journal_).object().setActive(false);
        }};
    spawn(recipe, parent);
    // Create reaches the whole tree before enable reaches any of it, and the inactive child gets
    // neither.
    EXPECT_THAT(takeJournal(),
                ElementsAre("root.create", "leaf.create", "root.enable", "leaf.enable"));

    // The first activation delivers the create that was held back, then the enable.
    parent.child("asleep").setActive(true);
    EXPECT_THAT(takeJournal(), ElementsAre("asleep.create", "asleep.enable"));
}

TEST_F(Objects, ATemplateThatFailsLeavesNothingBehind) {
    EXPECT_THROW(build("broken",
                       [&](Object& root) {
                           root.add<Probe>(journal_);
                           // Asking for a child that does not exist throws, by which time the root
                           // and its probe are already made. The empty journal below shows that
                           // the probe was told neither of its creation nor of its end.
                           root.child("missing");
                       }),
                 Error);
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_THAT(journal_, ElementsAre());
}

TEST_F(Objects, SearchesSeeActiveObjectsUnlessAskedOtherwise) {
    Object& parent = scene().create("parent");
    Probe& hidden = parent.addChild("hidden").add<Probe>(journal_);
    hidden.object().tag = "Target";
    Probe& shown = probe("shown");
    // `hidden` itself stays switched on; it drops out of the searches because its parent is
    // inactive.
    parent.setActive(false);

    EXPECT_FALSE(scene().findByName("hidden"));
    EXPECT_FALSE(scene().findByTag("Target"));
    EXPECT_THAT(scene().findAll<Probe>(), ElementsAre(&shown));
    EXPECT_EQ(scene().findByTag("Target", Search::all), &hidden.object());
    EXPECT_THAT(scene().findAll<Probe>(Search::all), ElementsAre(&hidden, &shown));
}

TEST_F(Objects, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    // A quarter turn about y carries the child's local z onto world x, so it stands at 10 + 1 =
    // 11.
    Object& parent = scene().create("parent", {10, 0, 0}, euler(0, 90, 0));
    Object& child = parent.addChild("child", {0, 0, 1});
    EXPECT_TRUE(isNear(child.position(), {11, 0, 0}));

    // The parent's scale stretches the child's offset too: 10 + 2 * 1 = 12.
    parent.setLocalScale(Vec3{2});
    EXPECT_TRUE(isNear(child.position(), {12, 0, 0}));

    // The new parent is shifted and tilted, yet the child's world position, direction and scale
    // must stay as they were, so its local pose has to be worked out afresh.
    child.setParent(&scene().create("other", {0, 5, 0}, euler(30, 0, 10)));
    EXPECT_TRUE(isNear(child.position(), {12, 0, 0}));
    EXPECT_TRUE(isNear(child.forward(), axis::right));
    EXPECT_TRUE(isNear(child.worldPose().scale, Vec3{2}));
    // The parent would become a descendant of its own child, a loop that is refused with an error.
    EXPECT_THROW(child.parent()->setParent(&child), Error);
}

// Runs each way of tearing down the tree from within each event. Whatever the moment, no object
// may remain, and create must pair with destroy and enable with disable, for the actor and for a
// sibling that did nothing.
TEST_F(Objects, AnyCallbackMayDestroyOrDeactivateItsOwnTree) {
    const std::function<void(Probe&)> blows[] = {
        [](Probe& self) { destroyNow(self.object().root()); }, [](Probe& self) { destroy(self); },
        [](Probe& self) { self.object().root().setActive(false); },
        [](Probe& self) {
            // The object is used once more after its own destruction, so it has to stay usable
            // until the callback returns, and the child added here must not outlive it.
            destroyNow(self.object());
            self.object().addChild("latecomer");
        }};
    for (const char* event : {"create", "enable", "start", "step", "frame", "late", "disable"}) {
        for (const auto& blow : blows) {
            const Ref<Object> root = build("root", [&](Object& object) {
                object.addChild("actor").add<Probe>(journal_).on[event] = blow;
                object.addChild("bystander").add<Probe>(journal_);
            });
            runFrames(2);
            // The blow may already have destroyed the root, even inside `build`, and the `Ref`
            // then reads null. Otherwise it is destroyed here, which is also what brings on
            // "disable" where nothing did before.
            if (root) destroy(*root);
            runFrames();

            EXPECT_EQ(scene().objectCount(), 0u) << event;
            for (const std::string name : {"actor", "bystander"}) {
                // The journal is not emptied between rounds, so these totals cover all rounds so
                // far; compare them with each other, not with 1.
                EXPECT_EQ(count(name + ".create"), count(name + ".destroy")) << event;
                EXPECT_EQ(count(name + ".enable"), count(name + ".disable")) << event;
            }
        }
    }
}

TEST_F(Objects, AFailingCallbackIsLoggedAndTheRestStillRun) {
    // Calling through an empty `Ref` throws an error that names the type. It is caught around this
    // one callback, so `b` still gets its frame.
    probe("a").on["frame"] = [](Probe&) { Ref<Object>()->setActive(true); };
    probe("b");
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("engine::Object")));
    EXPECT_EQ(count("b.frame"), 1);
}

// Registers its handlers by message name and adds up what arrives, so that a test can read from
// the sum which messages reached it.
struct Target : Component {
    float damage = 0;
    int knocks = 0;

    Target() {
        handle("Damage", &Target::hurt);
        handle("Knock", &Target::knock);
    }
    void hurt(float amount) { damage += amount; }
    void knock() { ++knocks; }
};

TEST_F(Objects, MessagesGoToOneObjectUpwardsOrDownwardsButNotToInactiveOnes) {
    Target& top = scene().create("top").add<Target>();
    Target& middle = top.object().addChild("middle").add<Target>();
    Target& bottom = middle.object().addChild("bottom").add<Target>();
    Target& asleep = middle.object().addChild("asleep").add<Target>();
    asleep.object().setActive(false);

    // Each route has its own decimal digit. `middle` gets all three, 1 + 10 + 100 = 111, since the
    // upward and downward routes include the sender; `top` gets only the 10 and `bottom` only the
    // 100.
    middle.object().send("Damage", 1.0f);
    middle.object().sendUpwards("Damage", 10.0f);
    middle.object().broadcast("Damage", 100.0f);
    middle.object().broadcast("NobodyListens");

    EXPECT_EQ(top.damage, 10);
    EXPECT_EQ(middle.damage, 111);
    EXPECT_EQ(bottom.damage, 100);
    EXPECT_EQ(asleep.damage, 0);
}

TEST_F(Objects, AHandlerMayIgnoreTheValueButNotMistakeItsType) {
    Target& target = scene().create("target").add<Target>();
    // `knock` takes no parameter, so the value is dropped and the handler still runs.
    target.object().send("Knock", 3.0f);
    EXPECT_EQ(target.knocks, 1);

    // An int is not converted to the float that `hurt` takes: the call is logged as an error and
    // the damage stays 0.
    target.object().send("Damage", 3);
    EXPECT_EQ(target.damage, 0);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"Damage\" with a int")));
}

TEST_F(Objects, ASignalForgetsListenersWhoseOwnerIsGone) {
    Signal<int> signal;
    Probe& leaving = probe("leaving");
    int heard = 0;
    // Destroys the owner of the next listener while the signal is being sent. That listener must
    // be skipped although it was connected when sending began; had it run, `heard` would be 202.
    signal.connect([&](int) { destroyNow(leaving.object()); });
    signal.connect(leaving, [&](int value) { heard += 100 * value; });
    signal.connect(probe("staying"), [&](int value) { heard += value; });
    signal(2);
    EXPECT_EQ(heard, 2);
}

/// Holds `size` bytes of one mark, to show whether its memory is shared with another component.
template <std::size_t size>
struct Marked : Component {
    std::array<std::uint8_t, size> bytes;
    explicit Marked(std::uint8_t mark) { bytes.fill(mark); }
    bool intact(std::uint8_t mark) const {
        return std::ranges::all_of(bytes, [=](std::uint8_t byte) { return byte == mark; });
    }
};

TEST_F(Objects, ComponentsOfEverySizeKeepTheirMemoryToThemselvesWhileItIsReused) {
    std::vector<Object*> objects;
    // The product wraps at 256: index 36 gives 253 and index 37 gives 4. As 7 is odd, a mark comes
    // back only after 256 objects, so neighbours always differ.
    const auto markOf = [](std::size_t index) { return static_cast<std::uint8_t>(index * 7 + 1); };
    const auto make = [&] {
        Object& object = scene().create("marked");
        // Taken before the object is pushed, so the size is the index it is about to have.
        const std::uint8_t mark = markOf(objects.size());
        object.add<Marked<1>>(mark);
        object.add<Marked<56>>(mark);
        object.add<Marked<300>>(mark);
        object.add<Marked<5000>>(mark);  // Beyond what is kept together.
        objects.push_back(&object);
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 200; ++i) make();
        for (std::size_t i = 0; i < objects.size(); i += 2) {
            // The entry is nulled as its object is handed over, so later rounds and the final
            // check pass over it.
            if (objects[i]) destroy(*std::exchange(objects[i], nullptr));
        }
        // Carries out the destruction, so that the next round's objects can move into the gaps
        // between the survivors.
        runFrames();
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        const Object& object = *objects[i];
        EXPECT_TRUE(object.require<Marked<1>>().intact(markOf(i)) &&
                    object.require<Marked<56>>().intact(markOf(i)) &&
                    object.require<Marked<300>>().intact(markOf(i)) &&
                    object.require<Marked<5000>>().intact(markOf(i)))
            << i;
    }
}

TEST_F(Objects, AResourceIsMadeOnceAndAnUnknownOrRedefinedOneIsAnError) {
    int made = 0;
    // The comma expression counts the call and then yields 7, so `made` shows that two loads ran
    // the maker once.
    resources().define<int>("Numbers/Seven", [&] { return ++made, 7; });
    const int& seven = resources().load<int>("Numbers/Seven");
    EXPECT_EQ(seven + resources().load<int>("Numbers/Seven"), 14);
    EXPECT_EQ(made, 1);
    // The name exists but holds an int. `find` answers with nothing for the wrong type, whereas
    // `load` throws for an unknown name.
    EXPECT_FALSE(resources().find<Template>("Numbers/Seven"));
    EXPECT_THROW(resources().load<int>("Numbers/Eight"), Error);

    EXPECT_THROW(resources().define<int>("Numbers/Seven", [] { return 8; }), Error);
    EXPECT_EQ(seven, 7);  // What was handed out still stands.
}

}  // namespace
}  // namespace engine
