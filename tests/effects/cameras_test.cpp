// The camera components: smooth followers, the preset-view glide, the first-person look and walk,
// and the small riders.
#include <cmath>

#include "core/shared/racing.h"
#include "effects/cameras/CameraScript.h"
#include "effects/cameras/MouseCamLook.h"
#include "effects/cameras/cameraforward.h"
#include "tests/effects/effects_world.h"

namespace arcade {
namespace {

using testing::EffectsWorld;
using testing::degreesBetween;

// The parameter is a component name spliced into the scene's JSON, so both followers are held to
// the same numbers.
class FollowerTable : public EffectsWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(FollowerTable, ClosesAnEighthOfTheGapEveryFrameAndKeepsItsRotation) {
  scene(std::string(R"({"name": "Target", "position": [8, 4, 0]},
    {"name": "Cam", "rotation": [10, 20, 0], "components": [{"component": ")") + GetParam() +
        R"(", "target": "Target", "offset": [0, -4, 0]}]})");
  // The first frame already closed 1/8 of the 8 units; each next frame 1/8 of what is left.
  GameObject* cam = obj("Cam");
  // Target and offset give the goal (8, 0, 0), since the height of 4 and the offset of -4 cancel.
  // scene() has already run one frame, so x is 8 / 8 = 1 here.
  EXPECT_NEAR(cam->position().x, 1, 1e-5);
  frames(1);
  EXPECT_NEAR(cam->position().x, 1 + 7 * 0.125, 1e-5);
  EXPECT_NEAR(cam->position().y, 0, 1e-5);
  // Per frame, not per second: at 30 frames a second the same second closes less of the gap.
  obj("Target")->setPosition({80, 4, 0});
  float before = cam->position().x;
  frames(30, 30);
  float at30 = cam->position().x;
  // The camera goes back to where the 30-frame run began, so both runs face the same gap of 78.125
  // units. After 30 frames (7/8)^30 of it is left, about 1.4 units; after 60 frames about 0.03.
  cam->setPosition({before, 0, 0});
  frames(60, 60);
  EXPECT_LT(80 - cam->position().x, 80 - at30);
  EXPECT_NEAR(angleBetween(cam->rotation(), Quat::euler(10, 20, 0)), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Followers, FollowerTable, ::testing::Values("cameraFollow", "cameraFollow2"));

// The component sits on Rig and moves the object named by camTransform. The expected point is the
// car's position plus (0, 2, -3) along the world axes: (5, 1, 20) gives (5, 3, 17).
TEST_F(EffectsWorld, carcam5HoldsTheCameraAboveAndBehindAfterTheTargetMoved) {
  scene(R"({"name": "Car", "position": [3, 0, 10], "components": [{"component": "Rotator", "direction": [0, 1, 0]}]},
    {"name": "Cam", "rotation": [15, 0, 0]},
    {"name": "Rig", "components": [{"component": "carcam5", "lookAt": "Car", "camTransform": "Cam"}]})");
  obj("Car")->setPosition({5, 1, 20});
  frames(1);
  Vec3 p = obj("Cam")->position();
  EXPECT_NEAR(p.x, 5, 1e-5);
  EXPECT_NEAR(p.y, 3, 1e-5);
  EXPECT_NEAR(p.z, 17, 1e-5);
  EXPECT_NEAR(angleBetween(obj("Cam")->rotation(), Quat::euler(15, 0, 0)), 0, 1e-3);
}

struct GlideCase {
  const char* name;
  int viewNum;
  // Used for both Speed and RotateSpeed, so position and rotation glide at the same setting.
  float speed;
  int expectedView;
  bool jumps;  // Speed × step at 1 or more lands on the view at once
};

class CameraGlideTable : public EffectsWorld, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(CameraGlideTable, GlidesToTheClampedView) {
  const GlideCase& g = GetParam();
  scene(R"({"name": "View0", "position": [10, 0, 0], "rotation": [0, 90, 0]},
    {"name": "View1", "position": [0, 10, 0], "rotation": [30, 0, 0]},
    {"name": "View2", "position": [0, 0, 10], "rotation": [0, -60, 0]},
    {"name": "Cam", "components": [{"component": "CameraScript", "CameraViews": ["View0", "View1", "View2"],
      "Speed": )" + std::to_string(g.speed) + R"(, "RotateSpeed": )" + std::to_string(g.speed) + "}]}", "", 50);
  auto* cs = comp<CameraScript>("Cam");
  GameObject* cam = obj("Cam");
  // scene() has already run a frame with the component active. Starting again from the origin
  // makes the distance covered in one step a plain fraction of the view's position.
  cam->setPosition({});
  cam->setRotation(Quat::identity());
  cs->CameraViewNum = g.viewNum;
  frames(1, 50);  // one physics step
  // The clamped number is written back to the public field: 7 becomes 2, the last view, and -1
  // becomes 0.
  EXPECT_EQ(cs->CameraViewNum, g.expectedView);
  GameObject* view = obj("View" + std::to_string(g.expectedView));
  // One step lasts 0.02 s, so speed 1 covers 0.02 of the way, 0.2 of the 10 units. Speed 50 gives
  // exactly 1, and 120 gives 2.4, which must stop at the view instead of overshooting it.
  float share = g.jumps ? 1 : g.speed * 0.02f;
  EXPECT_NEAR(distance(cam->position(), view->position() * share), 0, 1e-4);
  if (g.jumps) {
    EXPECT_NEAR(angleBetween(cam->rotation(), view->rotation()), 0, 0.05);
  }
  // After 400 more steps at speed 1 about 0.98^400 = 0.0003 of the way is left, 0.003 units out of
  // 10, which fits the tolerance of 0.01.
  frames(400, 50);
  EXPECT_NEAR(distance(cam->position(), view->position()), 0, 0.01);
  EXPECT_NEAR(angleBetween(cam->rotation(), view->rotation()), 0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Views, CameraGlideTable,
                         ::testing::Values(GlideCase{"PastTheEnd", 7, 1, 2, false}, GlideCase{"BelowZero", -1, 1, 0, false},
                                           GlideCase{"WholeWayInOneStep", 1, 50, 1, true},
                                           GlideCase{"MoreThanTheWholeWay", 2, 120, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsWorld, CharacterControllerSprintsAHundredTimesFasterAndLocksTheCursorUntilEscape) {
  scene(R"({"name": "Walker", "rotation": [0, 90, 0], "components": [{"component": "CharacterController"}]})");
  EXPECT_TRUE(cursorLocked());
  GameObject* w = obj("Walker");
  // Holds W for six frames and returns the displacement. The seventh frame takes in the key
  // releases, so the next walk starts with no key held, and it must add no distance of its own.
  auto walk = [&](bool sprint) {
    Vec3 from = w->position();
    e.input().push(InputEvent::keyDown(Key::W));
    if (sprint) e.input().push(InputEvent::keyDown(Key::LeftShift));
    frames(6);
    e.input().push(InputEvent::keyUp(Key::W));
    e.input().push(InputEvent::keyUp(Key::LeftShift));
    frames(1);
    return w->position() - from;
  };
  Vec3 walked = walk(false), sprinted = walk(true);
  // Ten units a second for six frames of 1/60 s is 1 unit; the sprint covers 100 in the same time.
  EXPECT_NEAR(walked.x, 10 * 6 / 60.0, 1e-4);  // along its own forward, turned to +X
  EXPECT_NEAR(walked.z, 0, 1e-4);
  EXPECT_NEAR(sprinted.x / walked.x, 100, 1e-2);
  e.input().push(InputEvent::keyDown(Key::Escape));
  frames(1);
  EXPECT_FALSE(cursorLocked());
}

TEST_F(EffectsWorld, MouseLookKeepsTurningAfterTheMouseStopsAndPitchesWithoutLimit) {
  // The look component sits on the child and takes its parent as the character, without the scene
  // naming it.
  scene(R"({"name": "Body", "children": [{"name": "Eyes", "camera": {}, "components": [{"component": "MouseCamLook"}]}]})");
  auto* look = comp<MouseCamLook>("Eyes");
  EXPECT_EQ(look->character.get(), obj("Body"));
  // One frame of movement worth one unit of "Mouse X": d = 1 × 5 × 2 = 10, half of it taken at once.
  e.input().push({InputEvent::MouseDelta, Key::A, 0, 10, 0, {}});
  frames(1);
  EXPECT_NEAR(look->mouseLook.x, 5, 1e-4);
  std::vector<float> turns;
  for (int i = 0; i < 4; ++i) {
    float before = look->mouseLook.x;
    frames(1);
    turns.push_back(look->mouseLook.x - before);
  }
  // The smoothed movement halves each frame once the mouse rests: 5, 2.5, 1.25, 0.625, 0.3125. The
  // sum approaches the full 10, so the turn is delayed but not lost.
  EXPECT_NEAR(turns[0], 2.5, 1e-4);
  EXPECT_NEAR(turns[1], 1.25, 1e-4);
  EXPECT_NEAR(turns[3], 0.3125, 1e-4);
  frames(30);
  EXPECT_NEAR(look->mouseLook.x, 10, 1e-3);
  // The yaw goes to the body, while the pitch below is read from the eyes' local rotation and so
  // is independent of it.
  EXPECT_NEAR(degreesBetween(obj("Body")->forward(), Quat::euler(0, 10, 0).rotate(Vec3::forward())), 0, 0.05);
  // Upward movement, enough for 120 degrees of pitch: the camera goes over the top.
  e.input().push({InputEvent::MouseDelta, Key::A, 0, 0, 120, {}});
  frames(40);
  // Ten pixels gave 10 degrees, so 120 pixels give 120. A clamp at 90 would fail here.
  EXPECT_NEAR(look->mouseLook.y, 120, 1e-2);
  Vec3 view = obj("Eyes")->localRotation().rotate(Vec3::forward());
  // At 120 degrees of pitch the forward vector has y = sin 120 = 0.87 and z = cos 120 = -0.5.
  EXPECT_GT(view.y, 0.8);  // up
  EXPECT_LT(view.z, 0);    // past straight up: looking backward
}

TEST_F(EffectsWorld, cameraparentRidesUnderTheCarAndMarksThePlayerIn) {
  // The flag is shared, so it is cleared before the scene loads; a true value afterwards can then
  // only come from this run.
  shared::entercar::inVehicle = false;
  scene(R"({"name": "Car", "position": [4, 0, 0], "rotation": [0, 90, 0]},
    {"name": "Rider", "position": [1, 2, 3], "components": [{"component": "cameraparent", "Cube1": "Car"}]})");
  GameObject* rider = obj("Rider");
  EXPECT_TRUE(shared::entercar::inVehicle);
  EXPECT_EQ(rider->parent(), obj("Car"));
  // Parenting keeps the world position, although the car is itself moved and turned by 90 degrees.
  EXPECT_NEAR(distance(rider->position(), {1, 2, 3}), 0, 1e-4);
  // The move is along world axes despite the car's turn, so the rider's z goes from 3 to 8.
  obj("Car")->translate({0, 0, 5}, false);
  frames(1);
  EXPECT_NEAR(rider->position().z, 8, 1e-4);
}

TEST_F(EffectsWorld, cameraforwardCreepsAFixedStepPerFrameAtAnyFrameRate) {
  scene(R"({"name": "Dolly", "rotation": [0, 90, 0], "animation": {"states": {"idle": {}}},
    "components": [{"component": "cameraforward"}]})");
  // The component publishes its object's animator in a static field, which is why the scene gives
  // Dolly an animation block.
  EXPECT_EQ(cameraforward::anim.get(), obj("Dolly")->animator.get());
  Vec3 from = obj("Dolly")->position();
  // Ten frames at each of two rates last 0.5 s and 0.083 s, yet all twenty must count the same: 20
  // × 0.0015 = 0.03 units.
  frames(10, 20);
  frames(10, 120);
  // Its own x axis is the scene's -Z after a quarter turn to the right.
  EXPECT_NEAR(obj("Dolly")->position().z - from.z, -0.0015 * 20, 1e-5);
}

}  // namespace
}  // namespace arcade
