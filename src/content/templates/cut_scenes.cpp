/*
 * Builds a level's two kinds of filmed scene. addIntro bakes two camera paths into one clip, whose
 * event at cutTime calls for the second camera, while a music component on the parent watches the
 * stage to learn when the intro is over. addCutScene films a running comrade with a camera that
 * follows him, and Inset shows that camera's canvas for as long as the camera's object is active.
 * What they film with starts switched off, and other code has to start it.
 */
#include "content/templates/cut_scenes.h"

#include <algorithm>

#include "content/models/people/person.h"
#include "content/models/people/soldier_stances.h"
#include "content/screens/kit/panels.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/nav/path_follower.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/sound_controller.h"
#include "game/level/cut_scene.h"
#include "game/level/intro.h"
#include "game/player/soldier/smooth_follow2.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float introLength = IntroCompleteScript::introLength;
// The close-up starts here, which leaves it its own length and then the fade before the clip ends.
constexpr float cutTime = introLength - IntroFader::fadeLength - CameraSwitch::secondShotLength;

/// A Catmull-Rom curve, on which the points are evenly spaced in `share`.
Vec3 along(const std::vector<Vec3>& points, float share) {
    // Needs two points or more: with one, `last` is 0 and `span` would become -1.
    const int last = static_cast<int>(points.size()) - 1;
    const float place = share * static_cast<float>(last);
    // The cap lets a share of 1 end on the last point. With four points, 0.5 gives place 1.5, so
    // span 1 and t 0.5; 1 gives place 3, which is capped to span 2 with t 1.
    const int span = std::min(static_cast<int>(place), last - 1);
    const float t = place - static_cast<float>(span);
    const Vec3 from = points[span], to = points[span + 1];
    // The tangent at a point is half the way between its two neighbours. An end point lacks one of
    // them, so it uses the straight step of its own span.
    const Vec3 leaving = span > 0 ? (to - points[span - 1]) / 2.0f : to - from;
    const Vec3 arriving = span + 1 < last ? (points[span + 2] - from) / 2.0f : to - from;
    // A cubic Hermite curve. The second term is zero at t 0 and t 1, so it bends the path between
    // the points while the curve still passes through them.
    return lerp(from, to, smoothStep(0, 1, t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

Pose poseIn(const Shot& shot, float share) {
    const Vec3 eye = along(shot.eyes, share);
    return {eye, lookRotation(along(shot.subjects, share) - eye)};
}

Camera& addCamera(Object& parent, std::string name, float fieldOfView) {
    auto& camera = parent.addChild(std::move(name)).add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 0.3f;
    camera.cullingMask = mask::thirdPersonView;
    return camera;
}

/// The intro has a tune of its own, from the level's first frame until its stage is put away.
class IntroMusic final : public Component {
public:
    Ref<Object> stage;

    void onEnable() override { hub().soundController->PlayIntroMusic(); }
    void onFrame() override {
        // Looks at the stage's own flag, so an intro that has not been switched on yet does not
        // count as over.
        if (stage && stage->activeSelf()) return;
        hub().soundController->PlayInGameMusic();
        // Ends the frame calls, so the in-game music is asked for once.
        setEnabled(false);
    }
};

Object& addRunner(Object& parent) {
    // Baked at the first call and then shared by every runner.
    static const ClipPtr run =
        human::bakeStances({"Run", human::runGait.cycle, Wrap::loop},
                           [](float phase) { return human::running(human::Drill::rifle, phase); });
    Object& runner = parent.addChild("Comrade");
    runner.setActive(false);
    addPersonModel(runner, Person::friendly);
    auto& player = runner.add<ClipPlayer>();
    player.addClip(run);
    player.playAutomatically = true;

    auto& follower = runner.add<PathFollower>();
    follower.speed = human::runGait.speed;
    follower.keepToGround = true;
    runner.add<IntroCharacterMovement>();
    return runner;
}

/// Shows a canvas while its own object is active. The canvas cannot be a child: it would move too.
class Inset final : public Component {
public:
    Ref<Object> canvas;

    void onEnable() override { canvas->setActive(true); }
    void onDisable() override {
        // The canvas is not this object's child, so it may already be gone when this runs.
        if (canvas) canvas->setActive(false);
    }
};

void addInset(Object& parent, Camera& camera) {
    constexpr Vec2 size{560, 330};
    camera.embedded = true;
    Object& canvas = kit::canvas(parent.addChild("Inset"), theme::order::hud);
    canvas.setActive(false);
    // onEnable uses `canvas` unchecked, so it must be set before the camera's object becomes
    // active.
    camera.object().add<Inset>().canvas = canvas;
    Object& frame = kit::picture(canvas, "CutScene", theme::plate::flat(theme::ink),
                                 Placement::at(anchor::left, size, {theme::padding, 0}))
                        .object();
    kit::group(frame, "Picture", Placement::inset(4, 4, 4, 52)).add<CameraView>().camera = camera;
    kit::label(frame, "Caption", "Moving up", Placement::bottomStrip(52, 0, theme::gap),
               theme::text::caption)
        .style.color = theme::amber;
}

}  // namespace

Object& addIntro(Object& parent, const Shot& flight, const Shot& closeUp) {
    Object& intro = parent.addChild("Intro");
    intro.setActive(false);
    intro.add<IntroCompleteScript>();

    Object& stage = intro.addChild("Stage");
    parent.add<IntroMusic>().stage = stage;
    auto& cameras = intro.add<CameraSwitch>();
    cameras.cam1 = addCamera(stage, "Flight", 52);
    cameras.cam2 = addCamera(stage, "CloseUp", 38);
    cameras.cam1->object().tag = cameras.cam2->object().tag = Camera::mainTag;
    cameras.cam1->object().add<AudioListener>();

    auto& player = intro.add<ClipPlayer>();
    player.playAutomatically = true;
    // The names must be those given to the cameras above, in the order in which the function
    // returns their poses.
    player.addClip(bakeClip({"Intro", introLength, Wrap::hold, {}, {{cutTime, "switch2Cam2"}}},
                            {"Flight", "CloseUp"}, [&](float time) {
                                return std::vector{
                                    poseIn(flight, inverseLerp(0, cutTime, time)),
                                    poseIn(closeUp, inverseLerp(cutTime, introLength, time))};
                            }));

    auto& fader = intro.add<IntroFader>();
    // Hangs from the intro and not from the stage, so it can still cover the view once the stage
    // is put away.
    Object& curtain = kit::canvas(intro.addChild("Curtain"), theme::order::hud - 1);
    kit::picture(curtain, "Black", theme::plate::flat(theme::ink));
    fader.stage = stage;
    fader.curtain = curtain.add<CanvasGroup>();
    fader.curtain->alpha = 0;
    return intro;
}

void addCutScene(Object& organiser) {
    Object& runner = addRunner(organiser);
    Camera& camera = addCamera(organiser, "CutSceneCamera", 40);
    camera.object().setActive(false);
    addInset(organiser, camera);

    auto& follower = camera.object().add<SmoothFollow2>();
    // The camera follows this child and not the runner's own origin: its height of 1.1 and its
    // turn of 20 degrees set the angle of the view.
    follower.target = runner.addChild("Subject", {0, 1.1f, 0}, euler(0, 20, 0));
    follower.followBehind = false;
    follower.smoothRotation = false;
    follower.distance = 3.6f;
    follower.height = 0.3f;
    follower.damping = 12;

    auto& controller = organiser.add<LevelCameraAnimationController>();
    controller.listOfObjects = {runner};
    controller.cam = camera.object();
}

}  // namespace content
