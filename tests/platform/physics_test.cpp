// Physics on small scenes: landing and resting, jumps, triggers, ignored pairs, gravity, the pointer
// ray, carried colliders, bodies added at run time, repeatable runs, trigger rows made in any order
// triggers carried by an animated parent, still colliders brought elsewhere by any of their parents, and
// still colliders that begin to move.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Every contact call its object gets: the frame and "<call> <other>". The tests run one physics step
// per frame, so the frame number is the step number.
class PhysicsProbe : public Component {
public:
  std::vector<std::pair<int, std::string>> calls;
  std::map<std::string, Vec3> firstPoint;  // by the other's name: where they first touched
  std::map<std::string, Rigidbody*> firstBody;

  void onTriggerEnter(GameObject& o) override { add("enter", o); }
  void onTriggerStay(GameObject& o) override { add("stay", o); }
  void onTriggerExit(GameObject& o) override { add("exit", o); }
  void onCollisionEnter(const Collision& c) override {
    firstPoint.emplace(c.other->name, c.point);
    firstBody.emplace(c.other->name, c.body);
    add("begin", *c.other);
  }
  void onCollisionStay(const Collision& c) override { add("touch", *c.other); }
  void onCollisionExit(const Collision& c) override { add("end", *c.other); }
  void onMouseDown() override { add("click", *gameObject()); }

  int count(const std::string& call) const {
    // "begin" counts every begin, "begin Ground" those with the ground.
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](auto& c) { return c.second == call || c.second.rfind(call + " ", 0) == 0; }));
  }
  bool calledAt(int frame, const std::string& call) const {
    return std::any_of(calls.begin(), calls.end(), [&](auto& c) { return c.first == frame && c.second == call; });
  }
  // The calls without frames, repeated neighbours folded: "enter X", "stay X", "exit X".
  std::vector<std::string> phases() const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (out.empty() || out.back() != c.second) out.push_back(c.second);
    return out;
  }

private:
  void add(const char* what, GameObject& o) { calls.push_back({frameCount(), std::string(what) + " " + o.name}); }
};
ARCADE_COMPONENT(PhysicsProbe) {}

// Moves its object along x every frame, as stage props and controllers do.
class PhysicsMover : public Component {
public:
  float speed = 1;
  void update() override { gameObject()->translate({speed * deltaTime(), 0, 0}, false); }
};
ARCADE_COMPONENT(PhysicsMover) { c.field("speed", &PhysicsMover::speed); }

// A projectile that removes itself at once when it strikes anything.
class PhysicsShot : public Component {
public:
  void onCollisionEnter(const Collision&) override { destroyNow(gameObject()); }
};
ARCADE_COMPONENT(PhysicsShot) {}

class PhysicsTest : public test::EngineFixture {
protected:
  void load(const std::string& objects, const std::string& extra = "") {
    e.addScene("t", "{" + extra + R"("objects": [)" + objects + "]}");
    ASSERT_TRUE(e.loadNow("t"));
  }
  void steps(int n) { e.runFrames(n, 50); }  // 50 frames a second: one physics step per frame
  PhysicsProbe& probe(const std::string& name) { return *e.findAny(name)->get<PhysicsProbe>(); }
  Rigidbody& body(const std::string& name) { return *e.findAny(name)->body; }
  Vec3 pos(const std::string& name) { return e.findAny(name)->position(); }

};

// A floor 10 wide made from a unit box by the object's scale.
const std::string kGround = R"({"name": "Ground", "tag": "ground", "scale": [10, 1, 10], "collider": {"type": "box"}})";

TEST_F(PhysicsTest, ABodyFallsOntoTheGroundBeginsOnceAndTouchesEveryStepAtRest) {
  load(kGround + R"(, {"name": "Ball", "position": [4, 3, 0], "collider": {"type": "box"}, "body": {"mass": 1},
                      "components": [{"component": "PhysicsProbe"}]})");
  steps(150);
  PhysicsProbe& p = probe("Ball");
  ASSERT_EQ(p.count("begin"), 1);
  EXPECT_EQ(p.count("end"), 0);
  int landed = p.calls.front().first;
  EXPECT_EQ(p.calls.front().second, "begin Ground");
  for (int f = landed + 1; f < e.frameCount(); ++f) EXPECT_TRUE(p.calledAt(f, "touch Ground")) << "frame " << f;
  EXPECT_NEAR(pos("Ball").y, 1.0f, 0.03f);  // on the ground's top at 0.5, half a unit up
  EXPECT_NEAR(pos("Ball").x, 4.0f, 1e-3f);  // the scaled floor reaches x = 5
  EXPECT_LT(body("Ball").velocity().length(), 0.05f);
  EXPECT_NEAR(p.firstPoint["Ground"].y, 0.5f, 0.05f);
  EXPECT_EQ(p.firstBody["Ground"], nullptr);  // the ground has no body
  EXPECT_EQ(probe("Ball").calls.size(), size_t(e.frameCount() - landed));
}

TEST_F(PhysicsTest, ShapesTakeTheirCentreAndTheObjectsScale) {
  struct Case {
    const char* object;  // scale and collider
    float restY;         // the object's height once it lies on the ground (top at 0.5)
  };
  const Case cases[] = {
      {R"("scale": [2, 2, 2], "collider": {"type": "box", "center": [0, 0.25, 0]})", 1.0f},
      {R"("scale": [1, 3, 1], "collider": {"type": "sphere", "radius": 0.5})", 2.0f},
      {R"("scale": [1, 2, 1], "collider": {"type": "capsule", "radius": 0.5, "height": 2})", 2.5f},
      {R"("collider": {"type": "capsule", "radius": 0.5, "height": 3, "axis": 0})", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    load(kGround + R"(, {"name": "Thing", "position": [0, 4, 0], )" + c.object +
         R"(, "body": {"freezeRotation": [true, true, true]}})");
    steps(100);
    EXPECT_NEAR(pos("Thing").y, c.restY, 0.03f);
  }
}

TEST_F(PhysicsTest, AJumpImpulseLiftsTheBodyAndItLandsAgain) {
  load(kGround + R"(, {"name": "Ball", "position": [0, 1.5, 0], "collider": {"type": "capsule", "radius": 0.5, "height": 2},
                      "body": {"mass": 1, "freezeRotation": [true, true, true]}, "components": [{"component": "PhysicsProbe"}]})");
  steps(20);
  ASSERT_NEAR(pos("Ball").y, 1.5f, 0.03f);
  float rest = pos("Ball").y;
  body("Ball").addForce(Vec3{0, 2, 0} * 3, ForceMode::Impulse);
  EXPECT_NEAR(body("Ball").velocity().y, 6.0f, 0.05f);
  float peak = rest;
  int jumpedAt = e.frameCount();
  for (int i = 0; i < 100; ++i) {
    steps(1);
    peak = std::max(peak, pos("Ball").y);
  }
  EXPECT_NEAR(peak - rest, 36 / (2 * 9.81f), 0.12f);  // v² / 2g
  EXPECT_NEAR(pos("Ball").y, rest, 0.03f);
  PhysicsProbe& p = probe("Ball");
  auto after = [&](const std::string& call) {
    for (auto& c : p.calls) if (c.first >= jumpedAt && c.second == call) return c.first;
    return -1;
  };
  int left = after("end Ground"), back = after("begin Ground");
  ASSERT_GT(left, 0);
  EXPECT_GT(back, left + 30);  // about 1.2 s in the air
}

TEST_F(PhysicsTest, AForceLastsOneStep) {
  // A bounce pad pushes once with a force: it acts over the next step only.
  load(R"({"name": "Ball", "collider": {"type": "sphere"}, "body": {"mass": 2}})");
  body("Ball").addForce({0, 200, 0});
  steps(1);
  EXPECT_NEAR(body("Ball").velocity().y, 200 * 0.02f / 2 - 9.81f * 0.02f, 1e-3f);
  steps(1);
  EXPECT_NEAR(body("Ball").velocity().y, 200 * 0.02f / 2 - 2 * 9.81f * 0.02f, 1e-3f);
}

TEST_F(PhysicsTest, ATriggerReportsEnterStayAndExitToBothSides) {
  load(R"({"name": "Zone", "collider": {"type": "box", "size": [1, 2, 2], "trigger": true},
           "components": [{"component": "PhysicsProbe"}]},
          {"name": "Runner", "position": [-3, 0, 0], "collider": {"type": "sphere", "radius": 0.25},
           "body": {"gravity": false}, "components": [{"component": "PhysicsProbe"}]})");
  body("Runner").setVelocity({5, 0, 0});
  steps(60);
  EXPECT_GT(pos("Runner").x, 2.9f);  // a trigger does not stop it
  EXPECT_EQ(probe("Zone").phases(), (std::vector<std::string>{"enter Runner", "stay Runner", "exit Runner"}));
  EXPECT_EQ(probe("Runner").phases(), (std::vector<std::string>{"enter Zone", "stay Zone", "exit Zone"}));
  // From x = -0.75 to 0.75 at 0.1 a step: overlapping for 15 steps, the enter being the first.
  EXPECT_NEAR(probe("Zone").count("stay"), 14, 1);
}

TEST_F(PhysicsTest, AFastBodyCrossingATriggerWithinOneStepStillEntersIt) {
  load(R"({"name": "Gate", "collider": {"type": "box", "size": [0.1, 4, 4], "trigger": true},
           "components": [{"component": "PhysicsProbe"}]},
          {"name": "Bullet", "position": [-1.1, 0, 0], "collider": {"type": "sphere", "radius": 0.1},
           "body": {"gravity": false}})");
  body("Bullet").setVelocity({100, 0, 0});  // 2 units a step: before the gate, then far past it
  steps(1);
  EXPECT_GT(pos("Bullet").x, 0.8f);
  steps(3);
  EXPECT_EQ(probe("Gate").phases(), (std::vector<std::string>{"enter Bullet", "exit Bullet"}));
}

TEST_F(PhysicsTest, AFastBodyMeetsATriggerOnlyWhereItsShapeWentAndLeavesItAsASlowOneDoes) {
  // The bullet moves 2 units a step along x from x = -1.1 (0.9, 2.9, 4.9 at the ends of the steps).
  struct Case {
    const char* name;
    const char* zone;  // collider of the trigger at the origin
    float z;           // the bullet's offset across its path
    std::vector<std::string> phases;
    int enterStep;     // 0: none
    int exitStep;
  };
  const Case cases[] = {
      // Its edge grazes a gate its centre passes by: the whole shape counts, not a thinner probe.
      {"grazed by the edge", R"("size": [0.1, 4, 0.4])", 0.45f, {"enter Bullet", "exit Bullet"}, 1, 2},
      {"passed clear of it", R"("size": [0.1, 4, 0.4])", 0.6f, {}, 0, 0},
      // Ends the first step inside a wide zone and the second beyond it: out in the step it left.
      {"ended inside, then left", R"("size": [2, 4, 4], "center": [1, 0, 0])", 0, {"enter Bullet", "exit Bullet"}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(std::string(R"({"name": "Zone", "collider": {"type": "box", )") + c.zone +
         R"(, "trigger": true}, "components": [{"component": "PhysicsProbe"}]},
            {"name": "Bullet", "position": [-1.1, 0, )" + std::to_string(c.z) +
         R"(], "collider": {"type": "sphere", "radius": 0.3}, "body": {"gravity": false}})");
    body("Bullet").setVelocity({100, 0, 0});
    int start = e.frameCount();
    steps(4);
    const PhysicsProbe& zone = probe("Zone");
    EXPECT_EQ(zone.phases(), c.phases);
    if (c.enterStep) {
      EXPECT_TRUE(zone.calledAt(start + c.enterStep - 1, "enter Bullet"));
      EXPECT_TRUE(zone.calledAt(start + c.exitStep - 1, "exit Bullet"));
    }
  }
}

TEST_F(PhysicsTest, LeavingTheSimulationInsideATriggerEndsWithAnExit) {
  // Destroyed, hidden or with its collider switched off, the body leaves; the trigger gets an exit
  // at once. Hidden and destroyed objects get no calls themselves.
  struct Case {
    const char* name;
    void (*leave)(GameObject&);
    void (*back)(GameObject&);
    bool bodyHearsExit;
  };
  const Case cases[] = {
      {"destroy now", [](GameObject& g) { destroyNow(&g); }, nullptr, false},
      {"destroy at end of frame", [](GameObject& g) { destroy(&g); }, nullptr, false},
      {"hide", [](GameObject& g) { hide(&g); }, [](GameObject& g) { show(&g); }, false},
      {"switch the collider off", [](GameObject& g) { g.collider->setEnabled(false); },
       [](GameObject& g) { g.collider->setEnabled(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(R"({"name": "Zone", "collider": {"type": "box", "size": [4, 4, 4], "trigger": true},
             "components": [{"component": "PhysicsProbe"}]},
            {"name": "Box", "collider": {"type": "box"}, "body": {"gravity": false},
             "components": [{"component": "PhysicsProbe"}]})");
    steps(5);
    GameObject* box = e.find("Box");
    c.leave(*box);
    int at = e.frameCount();
    steps(3);
    EXPECT_EQ(probe("Zone").phases(), (std::vector<std::string>{"enter Box", "stay Box", "exit Box"}));
    EXPECT_LE(probe("Zone").calls.back().first, at);
    if (c.back) {
      EXPECT_EQ(probe("Box").count("exit"), c.bodyHearsExit ? 1 : 0);
      c.back(*e.findAny("Box"));
      steps(2);
      EXPECT_EQ(probe("Zone").count("enter"), 2);
    }
  }
}

TEST_F(PhysicsTest, AProjectileThatRemovesItselfOnImpactIsStillReportedToItsTarget) {
  // The shot comes first in the scene, so its own call (which removes it) is made before the target's.
  load(R"({"name": "Shot", "tag": "Projectile", "position": [0, 1.5, -6], "collider": {"type": "sphere", "radius": 0.1},
           "body": {"gravity": false}, "components": [{"component": "PhysicsShot"}]},
          {"name": "Target", "position": [0, 1.5, 0], "collider": {"type": "box", "size": [1, 2, 1]},
           "body": {"mass": 5, "freezeRotation": [true, true, true]}, "components": [{"component": "PhysicsProbe"}]}, )" + kGround);
  steps(30);
  body("Shot").setVelocity({0, 0, 40});  // 0.8 a step against a 0.1 radius
  steps(20);
  EXPECT_EQ(e.findAny("Shot"), nullptr);
  PhysicsProbe& t = probe("Target");
  EXPECT_EQ(t.count("begin Shot"), 1);
  EXPECT_EQ(t.count("end Shot"), 1);
  EXPECT_NEAR(t.firstPoint["Shot"].z, -0.5f, 0.1f);  // on the target's front face
  EXPECT_NEAR(t.firstPoint["Shot"].y, 1.5f, 0.1f);
  EXPECT_NE(t.firstBody["Shot"], nullptr);
}

TEST_F(PhysicsTest, IgnoredPairsPassThroughEachOther) {
  load(kGround + R"(, {"name": "Ghost", "position": [-2, 1, 0], "collider": {"type": "box"}, "body": {},
                      "components": [{"component": "PhysicsProbe"}]},
                     {"name": "Solid", "position": [2, 1, 0], "collider": {"type": "box"}, "body": {}})");
  GameObject* ground = e.find("Ground");
  ignoreCollision(e.find("Ghost")->collider.get(), ground->collider.get());
  steps(50);
  EXPECT_LT(pos("Ghost").y, -3.0f);
  EXPECT_NEAR(pos("Solid").y, 1.0f, 0.03f);
  EXPECT_EQ(probe("Ghost").count("begin"), 0);

  // Ignoring a pair that touches: the body drops through and the contact ends.
  ignoreCollision(e.find("Solid")->collider.get(), ground->collider.get());
  steps(50);
  EXPECT_LT(pos("Solid").y, -3.0f);
}

TEST_F(PhysicsTest, WithoutGravityABodyStaysWhereItIs) {
  struct Case {
    const char* scene;
    const char* body;
  };
  const Case cases[] = {
      {"", R"({"gravity": false})"},
      {R"("gravity": [0, 0, 0], )", "{}"},
      {"", R"({"kinematic": true})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + c.body);
    load(R"({"name": "Float", "position": [1, 5, 2], "rotation": [0, 30, 0], "collider": {"type": "box"}, "body": )" +
             std::string(c.body) + "}",
         c.scene);
    steps(100);
    EXPECT_EQ(pos("Float"), (Vec3{1, 5, 2}));
  }
  // Switched back on, gravity pulls at once.
  load(R"({"name": "Float", "position": [1, 5, 2], "collider": {"type": "box"}, "body": {"gravity": false}})");
  steps(10);
  body("Float").setUseGravity(true);
  steps(10);
  EXPECT_NEAR(pos("Float").y, 5 - 0.5f * 9.81f * 0.2f * 0.2f, 0.05f);
}

TEST_F(PhysicsTest, FrozenAxesKeepTheirValues) {
  load(kGround + R"(, {"name": "Slider", "position": [0, 3, 0], "rotation": [0, 0, 20], "collider": {"type": "box"},
                      "body": {"freezePosition": [false, false, true], "freezeRotation": [true, true, true]}})");
  body("Slider").setVelocity({1, 0, 1});
  steps(60);
  EXPECT_EQ(pos("Slider").z, 0.0f);
  EXPECT_GT(pos("Slider").x, 0.5f);
  EXPECT_NEAR(e.find("Slider")->eulerAngles().z, 20.0f, 0.01f);  // landed on an edge without tipping
}

TEST_F(PhysicsTest, TheCameraRayHitsTheObjectUnderThePointerAndMissesEmptySpace) {
  load(R"({"name": "Main Camera", "position": [0, 0, -10], "camera": {}},
          {"name": "Target", "position": [0, 0, 0], "collider": {"type": "box"}, "components": [{"component": "PhysicsProbe"}]},
          {"name": "Pickup", "position": [3, 0, 0], "collider": {"type": "sphere", "trigger": true}})");
  GameObject& cam = *e.mainCamera();
  int w = e.input().screenWidth(), h = e.input().screenHeight();
  Ray centre = screenRay(cam, {float(w) / 2, float(h) / 2}, w, h);
  auto hit = raycast(centre.origin, centre.direction);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, e.find("Target"));
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, -0.5f, 1e-3f);
  Ray corner = screenRay(cam, {10, 10}, w, h);
  EXPECT_FALSE(raycast(corner.origin, corner.direction));
  Vec2 onPickup;
  ASSERT_TRUE(worldToScreen(cam, {3, 0, 0}, w, h, onPickup));
  Ray toPickup = screenRay(cam, onPickup, w, h);
  auto pick = raycast(toPickup.origin, toPickup.direction);
  ASSERT_TRUE(pick);  // triggers are picked too
  EXPECT_EQ(pick->object, e.find("Pickup"));
  EXPECT_FALSE(raycast(centre.origin, centre.direction, 9));  // out of reach

  // The engine's pointer: a press over the object reaches its components.
  steps(1);
  e.input().push({InputEvent::MouseMove, Key::A, 0, float(w) / 2, float(h) / 2, ""});
  e.input().push({InputEvent::MouseDown, Key::A, 0, float(w) / 2, float(h) / 2, ""});
  steps(1);
  EXPECT_EQ(probe("Target").count("click"), 1);
}

TEST_F(PhysicsTest, TheRayFindsObjectsWhereTheirTransformPutThem) {
  load(R"({"name": "Box", "collider": {"type": "box"}})");
  e.find("Box")->setPosition({0, 0, 20});
  auto hit = raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);
}

TEST_F(PhysicsTest, AMovingParentCarriesItsChildCollidersAndBodies) {
  // A platform under a moving carrier, a rider standing on it as a child, and a ball that only
  // lands if the platform has come under it.
  load(R"({"name": "Carrier", "components": [{"component": "PhysicsMover", "speed": 2}],
           "children": [{"name": "Platform", "position": [0, 0, 0], "scale": [2, 0.2, 2], "collider": {"type": "box"}},
                        {"name": "Rider", "position": [-0.5, 0.6, 0], "collider": {"type": "box"}, "body": {"freezeRotation": [true, true, true]},
                         "components": [{"component": "PhysicsProbe"}]}]},
          {"name": "Faller", "position": [4.6, 3, 0], "collider": {"type": "sphere", "radius": 0.25}, "body": {"gravity": false}})");
  steps(100);  // two seconds at 2 a second: the platform arrives under the faller at x = 4
  EXPECT_NEAR(e.find("Platform")->position().x, 4.0f, 0.05f);
  EXPECT_NEAR(pos("Rider").x, 3.5f, 0.05f);
  EXPECT_NEAR(pos("Rider").y, 0.6f, 0.03f);
  EXPECT_EQ(probe("Rider").count("end"), 0);
  e.find("Carrier")->setLocalPosition({4, 0, 0});
  e.find("Carrier")->get<PhysicsMover>()->speed = 0;
  body("Faller").setUseGravity(true);
  steps(100);
  EXPECT_NEAR(pos("Faller").y, 0.1f + 0.25f, 0.03f);
}

TEST_F(PhysicsTest, CollidersOnAChildOfABodyMoveWithItAndNeverTouchIt) {
  load(kGround + R"(, {"name": "Player", "position": [0, 3, 0], "collider": {"type": "box"},
                      "body": {"freezeRotation": [true, true, true]}, "components": [{"component": "PhysicsProbe"}],
                      "children": [{"name": "Feet", "position": [0, -0.5, 0],
                                    "collider": {"type": "sphere", "radius": 0.2, "trigger": true},
                                    "components": [{"component": "PhysicsProbe"}]},
                                   {"name": "Hat", "position": [0, 0.6, 0], "collider": {"type": "box", "size": [0.5, 0.5, 0.5]}}]})");
  steps(100);
  EXPECT_NEAR(pos("Player").y, 1.0f, 0.03f);  // neither child held it up or pushed it
  EXPECT_NEAR(pos("Feet").y, 0.5f, 0.03f);
  EXPECT_EQ(probe("Feet").phases(), (std::vector<std::string>{"enter Ground", "stay Ground"}));
  EXPECT_EQ(probe("Player").count("enter"), 0);
  EXPECT_EQ(probe("Player").count("begin Hat"), 0);
}

TEST_F(PhysicsTest, ARigidbodyAddedAtRunTimeMakesAStaticObjectFall) {
  load(kGround + R"(, {"name": "Target", "position": [0, 4, 0], "collider": {"type": "box"},
                      "components": [{"component": "PhysicsProbe"}]})");
  steps(20);
  EXPECT_EQ(pos("Target").y, 4.0f);
  e.find("Target")->addRigidbody();
  steps(80);
  EXPECT_NEAR(pos("Target").y, 1.0f, 0.03f);
  EXPECT_EQ(probe("Target").count("begin Ground"), 1);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByItsTransformPushesDynamicOnes) {
  load(kGround + R"(, {"name": "Pusher", "position": [-3, 1, 0], "collider": {"type": "box"}, "body": {"kinematic": true},
                      "components": [{"component": "PhysicsMover", "speed": 2}, {"component": "PhysicsProbe"}]},
                     {"name": "Crate", "position": [0, 1, 0], "collider": {"type": "box"}, "body": {}})");
  steps(100);
  EXPECT_NEAR(pos("Pusher").x, 1.0f, 0.05f);
  EXPECT_EQ(pos("Pusher").y, 1.0f);  // no gravity, no push back
  EXPECT_GT(pos("Crate").x, 1.9f);
  EXPECT_EQ(probe("Pusher").count("begin Crate"), 1);
}

TEST_F(PhysicsTest, TheSameSceneRunsTheSameWay) {
  const std::string scene = kGround + R"(,
      {"name": "A", "position": [0, 2, 0], "rotation": [10, 20, 30], "collider": {"type": "box"}, "body": {}},
      {"name": "B", "position": [0.3, 4, 0.2], "rotation": [40, 0, 5], "collider": {"type": "capsule"}, "body": {"mass": 2}},
      {"name": "C", "position": [-0.2, 6, -0.3], "collider": {"type": "sphere"}, "body": {"drag": 0.5},
       "components": [{"component": "PhysicsProbe"}]})";
  auto run = [&](Engine& eng) {
    eng.addScene("t", R"({"objects": [)" + scene + "]}");
    EXPECT_TRUE(eng.loadNow("t"));
    std::vector<float> trace;
    for (int i = 0; i < 150; ++i) {
      eng.runFrames(1, 50);
      for (const char* n : {"A", "B", "C"}) {
        Vec3 p = eng.find(n)->position();
        Quat q = eng.find(n)->rotation();
        trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
      }
    }
    trace.push_back(float(eng.find("C")->get<PhysicsProbe>()->calls.size()));
    return trace;
  };
  std::vector<float> first = run(e), second;
  {
    Engine other;
    second = run(other);
  }
  EXPECT_EQ(first, second);
  EXPECT_EQ(run(e), first);  // and again in the same engine after a reload
}

// A row of still triggers side by side, each just touching the next, with a ball resting in some of
// them: made in row order, backwards or shuffled, every ball meets exactly its own zone.
class StillTriggerRow : public PhysicsTest, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(StillTriggerRow, EveryBallMeetsItsOwnZoneWhateverTheOrder) {
  std::string objects = R"({"name": "Floor", "position": [8, -0.5, 0], "collider": {"type": "box", "size": [20, 1, 4]}})";
  for (int i : GetParam())
    objects += R"(, {"name": "Zone)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
               R"(.5, 0.5, 0], "collider": {"type": "box", "trigger": true}})";
  for (int i : {0, 5, 11, 15})
    objects += R"(, {"name": "Ball)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
               R"(.5, 0.3, 0], "collider": {"type": "sphere", "radius": 0.3}, "body": {},
                   "components": [{"component": "PhysicsProbe"}]})";
  load(objects);
  steps(30);
  for (int i : {0, 5, 11, 15}) {
    const std::string zone = "Zone" + std::to_string(i), ball = "Ball" + std::to_string(i);
    PhysicsProbe& p = probe(ball);
    EXPECT_EQ(p.count("enter"), 1) << ball;
    EXPECT_EQ(p.count("enter " + zone), 1) << ball;
    EXPECT_EQ(p.count("stay"), 29) << ball;
    EXPECT_EQ(p.count("stay " + zone), 29) << ball;
    EXPECT_EQ(p.count("exit"), 0) << ball;
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, StillTriggerRow,
                         ::testing::Values(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                           std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                           std::vector<int>{9, 3, 14, 0, 7, 12, 5, 1, 15, 10, 2, 8, 13, 4, 11, 6}));

TEST_F(PhysicsTest, ATriggerCarriedByAnAnimatedParentMeetsWhatItPassesOnce) {
  // The track slides 6 units along x and back every 2 seconds; its trigger child sweeps over a ball
  // resting on the floor, entering and leaving it twice a round, and moves with every frame of it.
  load(kGround + R"(, {"name": "Track", "position": [-3, 1.5, 0], "animation": {"default": "slide", "states": {"slide":
                        {"length": 2, "loop": true, "keys": [{"t": 0}, {"t": 1, "offset": [6, 0, 0]}, {"t": 2}]}}},
                      "children": [{"name": "Blade", "position": [0, -0.5, 0],
                                    "collider": {"type": "box", "size": [0.5, 1, 1], "trigger": true},
                                    "components": [{"component": "PhysicsProbe"}]}]},
                     {"name": "Ball", "position": [0, 0.8, 0], "collider": {"type": "sphere", "radius": 0.3}, "body": {},
                      "components": [{"component": "PhysicsProbe"}]})");
  steps(200);  // two rounds
  EXPECT_EQ(probe("Blade").count("enter Ball"), 4);
  EXPECT_EQ(probe("Blade").count("exit Ball"), 4);
  EXPECT_EQ(probe("Ball").count("enter Blade"), 4);
  EXPECT_NEAR(e.find("Blade")->position().x, -3.0f, 1e-3f);
}

TEST_F(PhysicsTest, AStillColliderFollowsEveryWayItsPlacementCanChange) {
  // A trigger two levels down, far from a floating ball, is brought onto it by a change to itself,
  // its parent or its grandparent; colliders nobody moved cost nothing, but these must follow.
  struct Case {
    const char* name;
    void (*move)(Engine&);
  };
  const Case cases[] = {
      {"the grandparent placed", [](Engine& e) { e.find("Base")->setLocalPosition({-5, 0, 0}); }},
      {"the grandparent turned", [](Engine& e) { e.find("Base")->setLocalRotation(Quat::euler(0, 180, 0)); }},
      {"the parent moved", [](Engine& e) { e.find("Arm")->translate({-10, 0, 0}); }},
      {"itself placed in the scene", [](Engine& e) { e.find("Blade")->setPosition({0, 0, 0}); }},
      {"a new parent, local values kept", [](Engine& e) { e.find("Blade")->setParent(e.find("Post"), false); }},
      {"the parent scaled", [](Engine& e) { e.find("Arm")->setLocalScale({30, 1, 1}); }},  // reaches over it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The blade sits at x = 10 (5 + 5); the ball floats at the origin.
    load(R"({"name": "Base", "position": [5, 0, 0], "children": [{"name": "Arm", "position": [5, 0, 0],
               "children": [{"name": "Blade", "collider": {"type": "box", "trigger": true},
                             "components": [{"component": "PhysicsProbe"}]}]}]},
            {"name": "Post"},
            {"name": "Ball", "collider": {"type": "sphere", "radius": 0.3}, "body": {"gravity": false}})");
    steps(3);
    ASSERT_EQ(probe("Blade").count("enter Ball"), 0);
    c.move(e);
    steps(2);
    EXPECT_EQ(probe("Blade").count("enter Ball"), 1);
  }
}

TEST_F(PhysicsTest, StillCollidersMeetNothingUntilOneOfThemMoves) {
  // A still trigger over a still wall reports nothing; once either is carried by a body or gets one
  // of its own, the overlap they already have is reported in the next step.
  struct Case {
    const char* name;
    void (*move)(Engine&);
  };
  const Case cases[] = {
      {"the trigger carried by a body", [](Engine& e) { e.find("Zone")->setParent(e.find("Carrier")); }},
      {"the wall carried by a body", [](Engine& e) { e.find("Wall")->setParent(e.find("Carrier")); }},
      {"the trigger given a body", [](Engine& e) { e.find("Zone")->addRigidbody({.useGravity = false}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(R"({"name": "Zone", "collider": {"type": "box", "trigger": true}, "components": [{"component": "PhysicsProbe"}]},
            {"name": "Wall", "position": [0.5, 0, 0], "collider": {"type": "box"}},
            {"name": "Carrier", "position": [0, 5, 0], "body": {"gravity": false}})");
    steps(3);
    ASSERT_EQ(probe("Zone").count("enter"), 0);
    c.move(e);
    steps(2);
    EXPECT_EQ(probe("Zone").phases(), (std::vector<std::string>{"enter Wall", "stay Wall"}));
  }
}

}  // namespace
}  // namespace arcade
