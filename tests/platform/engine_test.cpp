// The frame, the component lifecycle, destroys and scene loads.
#include <gtest/gtest.h>

#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Appends "<object>:<call>" for every lifecycle call it gets.
std::vector<std::string> g_calls;

// Each lifecycle override adds to the one shared g_calls list, so a test can compare the order of
// calls across objects as well as count them. The static fields belong to the class and not to a
// component, which lets the tests check what outlives a scene.
class Probe : public Component {
public:
  static inline int counter = 7;
  static inline std::string label = "start";
  static inline Ref<Probe> holder;
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void fixedUpdate() override { note("fixed"); }
  void onDestroy() override { note("destroy"); }
  void bump() { ++counter; }
  void note(const char* what) { g_calls.push_back(gameObject()->name + ":" + what); }
};

ARCADE_COMPONENT(Probe) {
  // Registers the field under "Probe.counter", the name registry::findGlobal looks up. The value
  // it has at the start, 7, is what resetGlobals brings back.
  c.global("counter", &Probe::counter);
  c.global("label", &Probe::label);
  c.global("holder", &Probe::holder);
  // The name given here is what a button's onClick refers to as its method.
  c.method("bump", &Probe::bump);
}

class EngineTest : public test::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The list is global, so calls left from an earlier test would otherwise be counted in this
    // one.
    g_calls.clear();
  }
  size_t count(const std::string& call) { return size_t(std::count(g_calls.begin(), g_calls.end(), call)); }
};

TEST_F(EngineTest, StartComesBeforeTheFirstUpdateAndFixedStepsFollowScaledTime) {
  e.addScene("s", R"({"objects": [{"name": "A", "components": [{"component": "Probe"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  // Loading alone already runs awake; start waits for the first frame.
  EXPECT_EQ(g_calls, std::vector<std::string>{"A:awake"});
  e.runFrames(1);
  // 1/60 s has not reached the 0.02 s step yet: no physics step in the first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A:awake", "A:start", "A:update", "A:late"}));
  // With the first frame this makes 60 frames of 1/60 s, one second in all: 60 updates, and 1 /
  // 0.02 = 50 fixed steps.
  e.runFrames(59);
  EXPECT_EQ(count("A:start"), 1u);
  EXPECT_EQ(count("A:update"), 60u);
  EXPECT_EQ(count("A:fixed"), 50u);  // one second of 0.02 s steps
  // At time scale 0 no scaled time builds up, so the fixed steps stay at 50 while 30 more frames
  // bring the updates to 90.
  e.setTimeScale(0);
  e.runFrames(30);
  EXPECT_EQ(count("A:fixed"), 50u);
  EXPECT_EQ(count("A:update"), 90u);
}

// Records what deltaTime() says in each phase; its first fixed step halves the step.
class StepProbe : public Component {
public:
  static inline std::vector<std::pair<std::string, float>> seen;
  void fixedUpdate() override {
    seen.push_back({"fixed", deltaTime()});
    if (seen.size() == 1) {
      setFixedDeltaTime(0.01f);
      seen.push_back({"fixed, changed", deltaTime()});
    }
  }
  void update() override { seen.push_back({"update", deltaTime()}); }
  void lateUpdate() override { seen.push_back({"late", deltaTime()}); }
};
ARCADE_COMPONENT(StepProbe) {}

TEST_F(EngineTest, DeltaTimeIsTheFixedStepInsideFixedStepsAndTheFrameElsewhere) {
  StepProbe::seen.clear();
  e.addScene("s", R"({"objects": [{"name": "A", "components": [{"component": "StepProbe"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  e.setTimeScale(2);
  e.runFrames(2);  // 2 x 1/30 s of scaled time: the 0.02 s step, then 0.01 s steps
  const float frame = 2.0f / 60;
  const std::vector<std::pair<std::string, float>> want = {
      {"fixed", 0.02f}, {"fixed, changed", 0.01f}, {"fixed", 0.01f}, {"update", frame}, {"late", frame},
      {"fixed", 0.01f}, {"fixed", 0.01f},          {"fixed", 0.01f}, {"update", frame}, {"late", frame}};
  EXPECT_EQ(StepProbe::seen, want);
  EXPECT_FLOAT_EQ(deltaTime(), frame);  // between frames: the last frame's
  {
    // A newer engine answers for itself while it lives, and the older one again after it.
    Engine newer;
    EXPECT_EQ(deltaTime(), 0.0f);
  }
  EXPECT_FLOAT_EQ(deltaTime(), frame);
}

TEST_F(EngineTest, HiddenObjectsAndTheirChildrenIdleUntilShown) {
  e.addScene("s", R"({"objects": [{"name": "P", "active": false, "components": [{"component": "Probe"}],
                      "children": [{"name": "C", "components": [{"component": "Probe"}]}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  e.runFrames(10);
  EXPECT_TRUE(g_calls.empty());
  // find passes over an object hidden through its parent, while findAny returns it.
  EXPECT_EQ(e.find("C"), nullptr);
  ASSERT_NE(e.findAny("C"), nullptr);
  // Showing the parent runs awake at once for it and its child, before another frame; start and
  // update wait for the next one.
  e.findAny("P")->setActive(true);
  EXPECT_EQ(count("P:awake"), 1u);
  EXPECT_EQ(count("C:awake"), 1u);
  e.runFrames(1);
  EXPECT_EQ(count("P:start"), 1u);
  EXPECT_EQ(count("C:update"), 1u);
  e.find("P")->setActive(false);
  e.runFrames(5);
  EXPECT_EQ(count("C:update"), 1u);
}

TEST_F(EngineTest, DestroyAtEndOfFrameKeepsTheObjectThroughTheFrame) {
  e.addScene("s", R"({"objects": [{"name": "A", "components": [{"component": "Probe"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  e.runFrames(1);
  GameObject* a = e.find("A");
  destroy(a);
  EXPECT_EQ(e.find("A"), a);  // still there until the frame ends
  e.runFrames(1);
  EXPECT_EQ(e.find("A"), nullptr);
  EXPECT_EQ(count("A:destroy"), 1u);
  // One update came before the destroy and one in the frame at whose end the object went.
  EXPECT_EQ(count("A:update"), 2u);
}

TEST_F(EngineTest, DestroyAfterADelayAndDestroyNow) {
  e.addScene("s", R"({"objects": [{"name": "A"}, {"name": "B", "children": [{"name": "B1"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  // A Ref turns false once its object is destroyed, so it can be tested after that; a raw pointer
  // could not.
  Ref<GameObject> a = e.find("A");
  destroy(a.get(), 0.5f);
  destroyNow(e.find("B"));
  EXPECT_EQ(e.find("B"), nullptr);
  EXPECT_EQ(e.find("B1"), nullptr);
  // The delay of 0.5 s is 30 frames of 1/60 s: the object is still there after 29 and gone after
  // the 30th.
  e.runFrames(29);
  EXPECT_TRUE(a);
  e.runFrames(1);
  EXPECT_FALSE(a);
}

TEST_F(EngineTest, SceneLoadsKeepSurvivorsAndIgnoreUnknownScenes) {
  // The order of this list gives the scenes their numbers: "one" is 0 and "two" is 1.
  e.setBuildList({"one", "two"});
  e.addScene("one", R"({"objects": [{"name": "Keep", "surviveLoads": true, "children": [{"name": "KeepChild"}]},
                                    {"name": "Go", "components": [{"component": "Probe"}]}]})");
  e.addScene("two", R"({"objects": [{"name": "Fresh"}]})");
  ASSERT_TRUE(e.loadNow(0));
  e.runFrames(1);
  loadScene(1);
  loadScene(0);  // the first request of a frame wins
  e.runFrames(1);
  EXPECT_EQ(e.activeIndex(), 1);
  EXPECT_EQ(e.activeName(), "two");
  EXPECT_NE(e.find("Keep"), nullptr);
  // The child has no surviveLoads of its own; it stays because its parent does.
  EXPECT_NE(e.find("KeepChild"), nullptr);
  EXPECT_NE(e.find("Fresh"), nullptr);
  EXPECT_EQ(e.find("Go"), nullptr);
  EXPECT_EQ(count("Go:destroy"), 1u);

  // An index past the end, a negative index and an unknown name each leave the active scene alone
  // and log one warning.
  loadScene(2);
  loadScene(-1);
  loadScene("nowhere");
  e.runFrames(1);
  EXPECT_EQ(e.activeIndex(), 1);
  int warnings = 0;
  for (auto& l : log::lines()) warnings += l.level == LogLevel::Warning && l.text.find("not in the build list") != std::string::npos;
  EXPECT_EQ(warnings, 3);
  ASSERT_EQ(e.sceneLoads().size(), 2u);
  // Frames count from 0. The first run was frame 0, so the requested load is recorded in frame 1,
  // and the refused requests add no entry.
  EXPECT_EQ(e.sceneLoads()[1].frame, 1);
}

TEST_F(EngineTest, BackgroundLoadsFinishAFrameLater) {
  e.setBuildList({"one", "two"});
  e.addScene("one", R"({"objects": []})");
  e.addScene("two", R"({"objects": []})");
  ASSERT_TRUE(e.loadNow(0));
  loadSceneAsync(1);
  e.runFrames(1);
  // A plain loadScene would have switched by the end of this frame; the background load needs one
  // more.
  EXPECT_EQ(e.activeIndex(), 0);
  e.runFrames(1);
  EXPECT_EQ(e.activeIndex(), 1);
}

TEST_F(EngineTest, ClassWideFieldsSurviveLoadsAndResetToTheirInitialValues) {
  e.setBuildList({"one"});
  e.addScene("one", R"({"objects": [{"name": "A", "components": [{"component": "Probe"}]}]})");
  ASSERT_TRUE(e.loadNow(0));
  Probe::holder = e.find("A")->get<Probe>();
  Probe::counter = 42;
  ASSERT_TRUE(registry::findGlobal("Probe.label")->set("changed"));
  // A reference reads back through the registry as the name of the object holding the component.
  EXPECT_EQ(std::get<std::string>(registry::findGlobal("Probe.holder")->get()), "A");
  loadScene(0);
  e.runFrames(1);
  EXPECT_EQ(Probe::counter, 42);
  EXPECT_EQ(Probe::label, "changed");
  // The reloaded scene has an object A with a Probe again, but the reference does not move over to
  // the new one.
  EXPECT_FALSE(Probe::holder);  // its holder went with the old scene
  EXPECT_FALSE(registry::findGlobal("Probe.counter")->set("4x"));
  registry::resetGlobals();
  EXPECT_EQ(Probe::counter, 7);
  EXPECT_EQ(Probe::label, "start");
}

TEST_F(EngineTest, ButtonsCallMethodsAndRespectInteractable) {
  e.addScene("s", R"({"objects": [{"name": "Target", "components": [{"component": "Probe"}]},
    {"name": "Bump", "ui": {"kind": "button", "text": "Bump", "onClick": {"object": "Target", "component": "Probe", "method": "bump"}}},
    {"name": "Off", "ui": {"kind": "button", "interactable": false, "onClick": {"object": "Target", "component": "Probe", "method": "bump"}}}]})");
  ASSERT_TRUE(e.loadNow("s"));
  EXPECT_TRUE(e.press(e.find("Bump")));
  EXPECT_FALSE(e.press(e.find("Off")));
  // Of the two presses only the first reached bump, taking the counter from 7 to 8.
  EXPECT_EQ(Probe::counter, 8);
  e.find("Bump")->setActive(false);
  EXPECT_FALSE(e.press(e.findAny("Bump")));
}

TEST_F(EngineTest, TheClockCountsTicksSinceYearOneAndMovesWithTheFrames) {
  uint64_t t0 = e.nowTicks();
  // A tick is 100 ns, so a day of 86400 s has 864000000000 ticks and a second has 1e7.
  double days = double(t0) / 864000000000.0;
  EXPECT_GT(days, 2020 * 365.2425);  // a date after 2020...
  EXPECT_LT(days, 2200 * 365.2425);  // ...and before 2200
  e.runFrames(60);
  EXPECT_NEAR(double(e.nowTicks() - t0), 1e7, 1e3);  // one second of frames
  // This is one hour back in ticks, far more than the single second the frames added, so the clock
  // reads earlier than at the start.
  e.setClockOffset(-36000000000LL);
  EXPECT_LT(e.nowTicks(), t0);
}

// Counts what reaches it, as a real mixer would receive it.
class CountingAudio final : public AudioDevice {
public:
  std::vector<std::string>* played;
  std::vector<int>* paused;
  CountingAudio(std::vector<std::string>* p, std::vector<int>* q) : played(p), paused(q) {}
  // The voice number is the count of clips played so far: "title" becomes voice 1 and "menu" voice
  // 2, which is why the test expects 2 to be paused.
  int play(const std::string& clip, float, bool) override { played->push_back(clip); return int(played->size()); }
  void stop(int) override {}
  void pause(int voice, bool on) override { if (on) paused->push_back(voice); }
  void setVolume(int, float) override {}
  void setMasterVolume(float) override {}
};

TEST_F(EngineTest, ANewAudioDeviceTakesOverTheSourcesAlreadyPlaying) {
  e.addScene("s", R"({"objects": [
    {"name": "Music", "sounds": [{"clip": "title", "loop": true, "music": true, "playOnAwake": true}]},
    {"name": "Hidden", "sounds": [{"clip": "menu", "loop": true, "music": true, "playOnAwake": true}]},
    {"name": "Quiet", "sounds": [{"clip": "coin"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  e.find("Hidden")->setActive(false);
  std::vector<std::string> played;
  std::vector<int> paused;
  e.setAudioDevice(std::make_unique<CountingAudio>(&played, &paused));
  // "coin" is missing because its source has no playOnAwake and was not playing.
  EXPECT_EQ(played, (std::vector<std::string>{"title", "menu"}));
  EXPECT_EQ(paused, std::vector<int>{2});  // the hidden object's music waits until it is shown
}

TEST_F(EngineTest, AnimationStatesMoveTheirObjectAtTheirOwnSpeed) {
  e.addScene("s", R"({"objects": [{"name": "Prop", "position": [1, 0, 0], "animation": {"default": "rise",
    "states": {"rise": {"length": 1, "speed": 2, "keys": [{"t": 0}, {"t": 1, "offset": [0, 4, 0]}]}}}}]})");
  ASSERT_TRUE(e.loadNow("s"));
  GameObject* prop = e.find("Prop");
  prop->translate({1, 0, 0});  // a component moving the object keeps its move under the animation
  // 15 frames are 0.25 s; at speed 2 that is 0.5 into a state of length 1, so half of the offset 4
  // gives y = 2. The x of 2 is the scene's 1 plus the translate.
  e.runFrames(15);             // a quarter second at twice the speed: halfway
  EXPECT_NEAR(prop->position().y, 2, 1e-3);
  EXPECT_NEAR(prop->position().x, 2, 1e-5);
  e.runFrames(60);             // an ended state holds its last key
  EXPECT_NEAR(prop->position().y, 4, 1e-3);
  ASSERT_FALSE(e.animations().empty());
  EXPECT_EQ(e.animations().front().state, "rise");
}

// A state's tracks move named children, by name or by a path through the children; the object itself
// stays where components put it; its own tint colours the shapes beneath it; a state without a track
// for a child puts that child back at rest.
TEST_F(EngineTest, AnimationTracksMoveNamedChildrenAndLeaveTheirObject) {
  e.addScene("s", R"({"objects": [{"name": "Walker", "position": [1, 0, 0],
    "animation": {"default": "walk", "states": {
      "walk": {"length": 1, "loop": true, "keys": [{"t": 0, "tint": [1, 0.5, 0.5]}, {"t": 1, "tint": [1, 0.5, 0.5]}],
               "tracks": {"Model": [{"t": 0}, {"t": 0.5, "offset": [0, 0.4, 0]}, {"t": 1}],
                          "Model/Arm": [{"t": 0}, {"t": 1, "rotation": [0, 0, 90]}],
                          "Missing": [{"t": 0}, {"t": 1, "offset": [1, 0, 0]}]}},
      "still": {"length": 1}}},
    "children": [{"name": "Model", "position": [0, 1, 0], "shape": "box",
                  "children": [{"name": "Arm", "position": [0.5, 0, 0], "shape": "box"}]}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  GameObject* walker = e.find("Walker");
  GameObject* model = walker->findChild("Model");
  GameObject* arm = walker->findChild("Arm");
  walker->translate({1, 0, 0});  // the rules move the object; the tracks never do
  e.runFrames(15);               // a quarter of the cycle
  EXPECT_NEAR(walker->position().x, 2, 1e-5);
  EXPECT_NEAR(walker->position().y, 0, 1e-5);
  EXPECT_NEAR(model->localPosition().y, 1.2f, 1e-3);
  EXPECT_NEAR(arm->localRotation().eulerAngles().z, 22.5f, 0.1f);
  EXPECT_FLOAT_EQ(arm->render->tint.g, 0.5f);
  e.runFrames(15);
  EXPECT_NEAR(model->localPosition().y, 1.4f, 1e-3);
  walker->animator->play("still");
  e.runFrames(1);
  EXPECT_NEAR(model->localPosition().y, 1, 1e-5);
  EXPECT_NEAR(model->localPosition().x, 0, 1e-5);
  EXPECT_NEAR(arm->localRotation().eulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(walker->position().x, 2, 1e-5);
}

// A shared drawn model: the part's copy is the object's "Model" child in the object's colours, and the
// part's states lend their tracks to the object's states of the same name, stretched to their length.
TEST_F(EngineTest, AModelPartIsCopiedRecolouredAndLendsItsTracks) {
  e.addScene("s", R"({"templates": [{"name": "Figure", "children": [{"name": "Leg", "shape": "box", "color": [1, 1, 1]}],
      "animation": {"states": {"walk": {"length": 1, "tracks": {"Leg": [{"t": 0}, {"t": 1, "rotation": [40, 0, 0]}]}}}}}],
    "objects": [{"name": "P2", "model": {"part": "Figure", "colors": {"Leg": [1, 0, 0]}},
                 "animation": {"default": "walk", "states": {"walk": {"length": 2}}}},
                {"name": "P1", "model": "Figure"}]})");
  ASSERT_TRUE(e.loadNow("s"));
  GameObject* leg = e.find("P2")->findChild("Leg");
  ASSERT_NE(leg, nullptr);
  EXPECT_EQ(leg->parent()->name, "Model");
  EXPECT_FLOAT_EQ(leg->render->color.g, 0);
  EXPECT_FLOAT_EQ(e.find("P1")->findChild("Leg")->render->color.g, 1);  // the part itself keeps its colours
  e.runFrames(30);  // half a second of a two-second state: a quarter of the way
  EXPECT_NEAR(leg->localRotation().eulerAngles().x, 10, 0.2f);
  std::string error;
  e.addScene("bad", R"({"objects": [{"name": "A", "model": "Nobody"}]})");
  EXPECT_EQ(e.asset("bad", &error), nullptr);
  EXPECT_NE(error.find("no part named \"Nobody\""), std::string::npos) << error;
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
  GameObject* p = e.create("P");
  GameObject* c = e.create("C");
  p->setPosition({10, 0, 0});
  p->setEulerAngles({0, 90, 0});
  // With false the child's local values count from the parent; with true, further down, the world
  // position is kept. The parent's turn of 90 degrees about y takes local +z to world +x, so (0,
  // 0, 1) lands at x = 10 + 1.
  c->setParent(p, false);
  c->setLocalPosition({0, 0, 1});
  Vec3 w = c->position();
  EXPECT_NEAR(w.x, 11, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  c->setParent(nullptr, true);
  EXPECT_NEAR(c->position().x, 11, 1e-5);
  c->translate({0, 0, 1});  // its own forward is the parent's old +x
  EXPECT_NEAR(c->position().x, 12, 1e-4);
}

}  // namespace
}  // namespace arcade
