/*
 * Checks when components are created, started, updated and destroyed, and what happens to timers,
 * tweens, routines and scenes around those moments. Most tests place probes, run some frames and
 * compare the log with the expected order. `takeLog` clears the entries of the set-up so that what
 * follows stands alone. The times are chosen just before and just after a deadline, so a change of
 * the frame length may upset them.
 */
#include "engine/routine.hpp"
#include "engine/tween.hpp"
#include "engine_fixture.hpp"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ComponentsAreCreatedAfterTheirTemplateIsBuiltAndOnlyOnceShown) {
    // Hiding and showing during the build must not create anything yet, so "built" comes first.
    // The hidden probe is passed over until it is shown, and showing it twice still creates it
    // once.
    Node& made = instantiate([this](Node& parent) -> Node& {
        Node& top = probe(parent, "top").node().hide().show();
        probe(top, "hidden").node().hide();
        probe(top, "inner");
        log.push_back("built");
        return top;
    });
    EXPECT_THAT(takeLog(), ElementsAre("built", "top create", "inner create"));
    frame();
    EXPECT_THAT(takeLog(), ElementsAre("top start", "inner start"));
    made.child("hidden").show().hide().show();
    EXPECT_THAT(takeLog(), ElementsAre("hidden create"));
}

TEST_F(Lifecycle, DestructionEmptiesReferencesAndTakesPendingWorkAlong) {
    Probe& victim = probe(canvas(), "victim");
    Probe& witness = probe(canvas(), "witness");
    const Ref<Probe> reference = victim;
    // Three calls are left pending: the victim's own timer, a tween on its node that would call
    // the witness, and a tween elsewhere that would call the victim. None may fire after the
    // destruction.
    victim.after(0.1f, &Probe::note, "late");
    tween::scale(victim.node(), 2, 0.1f).then(witness, &Probe::note, "late");
    tween::scale(witness.node(), 2, 0.1f).then(victim, &Probe::note, "late");
    frame();
    takeLog();

    victim.node().destroy();
    // `destroy` takes effect later, so the reference still holds here and is empty once frames
    // have run. Using it then throws instead of touching freed memory.
    EXPECT_TRUE(reference);
    run(1);
    EXPECT_FALSE(reference);
    EXPECT_THROW(reference->note("used"), std::logic_error);
    EXPECT_THAT(log, ElementsAre("victim destroy"));
}

TEST_F(Lifecycle, AComponentMayDestroyItselfAndItsNeighbourInTheMiddleOfAFrame) {
    Probe& first = probe(canvas(), "first");
    Probe& second = probe(canvas(), "second");
    // Unlike `destroy`, `destroyNow` acts at once. The callback still uses `first` afterwards, so
    // the component must stay alive until its own call returns.
    first.eachFrame = [&] {
        second.node().destroyNow();
        first.node().destroyNow();
        first.note("survived");
    };
    second.eachFrame = [&] { second.note("ran"); };
    run(0.05f);
    EXPECT_THAT(log, testing::AllOf(testing::Contains("first survived").Times(1),
                                    testing::Not(testing::Contains("second ran"))));
    EXPECT_EQ(canvas().childCount(), 0);
}

TEST_F(Lifecycle, AnExceptionIsReportedWithItsNodeAndTheFrameGoesOn) {
    // Looking up a missing child throws. Three frames run but a single report is kept, and the
    // probe after the faulty one still gets its turn in each of them.
    probe(box(canvas(), "panel"), "faulty").eachFrame = [this] { canvas().child("absent"); };
    int frames = 0;
    probe(canvas(), "next").eachFrame = [&] { ++frames; };
    run(0.03f);
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("Canvas/panel/faulty")));
    expectedErrors = 1;
}

TEST_F(Lifecycle, ScaledTimeStopsWithTheTimeScaleAndHiddenNodesKeepTheirCalls) {
    Probe& shown = probe(canvas(), "shown");
    Probe& hidden = probe(canvas(), "hidden");
    hidden.node().hide();
    hidden.after(0.5f, &Probe::note, "scaled");
    hidden.afterUnscaled(0.5f, &Probe::note, "unscaled");
    game.timeScale = 0;
    run(1);
    // The hidden probe is not even created, yet its unscaled call fires while the game is paused.
    EXPECT_THAT(takeLog(), ElementsAre("shown create", "shown start", "hidden unscaled"));
    EXPECT_EQ(shown.fixedSteps, 0);

    game.timeScale = 1;
    // A frame of 60 s is cut to `longestFrame`. The scaled call is still waiting 0.39 s later and
    // fires within the next 0.02 s, so the cut frame counted for about 0.1 s. The total of roughly
    // 0.5 s holds 25 fixed steps, 50 a second.
    game.frame(60);
    EXPECT_EQ(game.frameTime(), Engine::longestFrame);
    run(0.39f);
    EXPECT_THAT(log, IsEmpty());
    run(0.02f);
    EXPECT_THAT(log, ElementsAre("hidden scaled"));
    EXPECT_NEAR(shown.fixedSteps, 25, 1);
}

TEST_F(Lifecycle, RoutinesResumeOnLaterFramesUntilStopped) {
    // Static, so that the lambdas can read it without a capture. A coroutine does not copy its
    // lambda's captures into its own frame, which is also why the probe is passed as a parameter.
    // The value outlives the test and has to be reset.
    static bool go;
    go = false;
    const auto steps = [](Probe* self) -> Routine {
        self->note("began");
        co_await seconds(0.2f);
        self->note("waited");
        co_await until([] { return go; });
        // Stopping from inside lets the routine run on to its next co_await, and it is not resumed
        // from there.
        self->stopRoutines();
        self->note("stopped");
        co_await nextFrame();
        self->note("too far");
    };
    Probe& owner = probe(canvas(), "r");
    frame();
    takeLog();
    owner.start(steps(&owner));
    run(0.19f);
    EXPECT_THAT(takeLog(), ElementsAre("r began"));
    run(1);
    EXPECT_THAT(takeLog(), ElementsAre("r waited"));
    go = true;
    run(1);
    EXPECT_THAT(takeLog(), ElementsAre("r stopped"));
}

TEST_F(Lifecycle, TheLastSceneRequestWinsAndKeptNodesOutliveIt) {
    game.addScene("other", {.build = [this](Scene& scene) { probe(*scene.canvas, "new"); }});
    game.keep(probe(canvas(), "kept").node());
    probe(canvas(), "old");
    frame();
    takeLog();
    // Both requests fall before the same frame, so `empty` is dropped and the old canvas is
    // destroyed once. An unknown name throws at the request itself, not in the later frame.
    game.loadScene("empty");
    open("other");
    EXPECT_THAT(log, ElementsAre("old destroy", "new create"));
    EXPECT_TRUE(game.findShown("kept"));
    EXPECT_THROW(game.loadScene("nowhere"), std::out_of_range);
}

TEST_F(Lifecycle, ASceneDoesNotInheritAPauseButMayPauseItself) {
    game.addScene("paused", {.build = [this](Scene& scene) {
                      probe(*scene.canvas, "still");
                      game.timeScale = 0;
                  }});
    // Loading restores the time scale before the scene is built. A pause set by the build function
    // therefore lasts, while this one does not.
    game.timeScale = 0;
    open("empty");
    const Probe& ticking = probe(canvas(), "ticking");
    run(0.1f);
    EXPECT_NEAR(ticking.fixedSteps, 5, 1);

    open("paused");
    run(0.1f);
    EXPECT_EQ(canvas().child("still").get<Probe>().fixedSteps, 0);
}

TEST_F(Lifecycle, ABackgroundLoadWaitsForItsActivation) {
    game.addScene("other", {.build = [](Scene&) {}});
    const Ref<SceneLoad> load = game.loadSceneInBackground("other");
    load->allowActivation = false;
    run(1);
    // Progress waits at 0.9 for permission. The old scene stays current until then, and one frame
    // is enough for the switch.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(game.scene().name, "empty");
    load->allowActivation = true;
    frame();
    EXPECT_EQ(game.scene().name, "other");
}

TEST_F(Lifecycle, AHeldGameStandsStillUnderItsOverlay) {
    Node &inScene = box(canvas(), "scene"), &above = box(game.overlay(), "above");
    // Both tweens ignore the time scale, so what stops the one in the scene is the hold itself. It
    // goes on to its end after the release.
    for (Node* node : {&inScene, &above}) tween::moveX(*node, 50, 0.1f).unscaled();
    game.setHeld(true);
    run(1);
    EXPECT_EQ(inScene.position().x, 0);
    EXPECT_EQ(above.position().x, 50);
    game.setHeld(false);
    run(1);
    EXPECT_EQ(inScene.position().x, 50);
}
