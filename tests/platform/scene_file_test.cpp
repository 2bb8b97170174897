// Scene files: each kind of error names the file, the object and the field, and leaves the game as it was.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

// Has one field for each kind of value the reader converts: a float, an int, a link to an object
// by name and a link to a template by name. The error rows below break these one at a time.
class Holder : public Component {
public:
  float speed = 0;
  int count = 0;
  Ref<GameObject> target;
  const ObjectTemplate* popup = nullptr;
};

// Scenes reach the fields through the strings given here, and error messages use them too, as in
// Holder.speed. A key with no entry, such as "sped", is reported as an unknown field.
ARCADE_COMPONENT(Holder) {
  c.field("speed", &Holder::speed);
  c.field("count", &Holder::count);
  c.field("target", &Holder::target);
  c.field("popup", &Holder::popup);
}

// The words in expect are divided by '|' and each piece is looked up by itself, so their order in
// the message does not matter and a piece may hold spaces.
struct BadScene {
  const char* json;
  const char* expect;  // all of these words must be in the message
};

class SceneFileTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneFileTest, ErrorsNameWhereAndTheGameStaysWhereItWas) {
  log::setEcho(false);
  Engine e;
  e.addScene("good", R"({"objects": [{"name": "Stay"}]})");
  e.addScene("bad", GetParam().json);
  // The good scene has to be running first, otherwise the later checks on the active name and on
  // "Stay" would have nothing to show.
  ASSERT_TRUE(e.loadNow("good"));
  std::string error;
  // Reading the asset directly yields the message; loading it by name afterwards shows that the
  // same fault also stops a scene change.
  EXPECT_EQ(e.asset("bad", &error), nullptr);
  EXPECT_FALSE(e.loadNow("bad"));
  EXPECT_EQ(e.activeName(), "good");
  EXPECT_NE(e.find("Stay"), nullptr);
  EXPECT_NE(error.find("scenes/bad.json"), std::string::npos) << error;
  std::string words = GetParam().expect;
  // For "\"A\"|Holder.sped|unknown field" the pieces start at 0, 4 and 16. After the last piece b
  // is the length of the string, so a steps past it and the loop ends.
  for (size_t a = 0, b; a < words.size(); a = b + 1) {
    b = words.find('|', a);
    // Without this, b + 1 would wrap from npos to 0 and the loop would start over without end.
    if (b == std::string::npos) b = words.size();
    EXPECT_NE(error.find(words.substr(a, b - a)), std::string::npos) << error;
  }
}

// The number rows sit past a type's limit: 1e300 fits a double but no float, -4e38 is below the
// lowest float of about -3.4e38, and 4294967296 is 2^32, which cut down to 32 bits would pass as
// 0. The row with line breaks in its text has its stray comma on the second line, which the
// message must name.
INSTANTIATE_TEST_SUITE_P(Kinds, SceneFileTest, ::testing::Values(
    BadScene{R"({"objects": [ {"name": "A" ]})", "bad JSON"},
    BadScene{R"({"objects": [{"name": "A", "position": [0.1e3007, 0, 0]}]})", "\"A\"|position|number 0.1e3007 is out of range"},
    BadScene{"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "bad JSON|line 2"},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Nope"}]}]})", "\"A\"|unknown component \"Nope\""},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "sped": 1}]}]})", "\"A\"|Holder.sped|unknown field"},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "speed": "fast"}]}]})", "\"A\"|Holder.speed|expected a number"},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "count": 1.5}]}]})", "Holder.count|expected an integer"},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "target": "Ghost"}]}]})", "\"A\"|Holder.target|no object named \"Ghost\""},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "popup": "Ghost"}]}]})", "Holder.popup|no template named \"Ghost\""},
    BadScene{R"({"objects": [{"name": "A", "children": [{"name": "B", "posiiton": [0, 0, 0]}]}]})", "\"A/B\"|unknown key \"posiiton\""},
    BadScene{R"({"objects": [{"name": "A", "ui": {"kind": "button", "onClick": {"component": "Holder", "method": "fly"}}}]})", "ui.onClick|no method \"fly\""},
    BadScene{R"({"objects": [{"name": "A", "sounds": [{"clip": "kazoo"}]}]})", "sounds|unknown clip \"kazoo\""},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "speed": 1e300}]}]})", "\"A\"|Holder.speed|out of range"},
    BadScene{R"({"objects": [{"name": "A", "position": [0, -4e38, 0]}]})", "\"A\"|position|out of range"},
    BadScene{R"({"objects": [{"name": "A", "components": [{"component": "Holder", "count": 4294967296}]}]})", "Holder.count|out of range"},
    BadScene{R"({"objects": [{"name": "A", "animation": {"states": {"walk": {"tracks": {"Model/": [{"t": 0}]}}}}}]})", "\"A\"|animation.states.walk.tracks.Model/|path of child names"},
    BadScene{R"({"objects": [{"name": "A", "animation": {"states": {"walk": {"tracks": {"Model": [{"t": 1}, {"t": 0}]}}}}}]})", "animation.states.walk.tracks.Model|time order"},
    BadScene{R"({"objects": [{"name": "A", "shape": "box", "pattern": "tartan"}]})", "\"A\"|pattern|unknown pattern \"tartan\""},
    BadScene{R"({"objects": [{"name": "A", "pattern": "grass"}]})", "\"A\"|pattern|belong to a \"shape\""},
    BadScene{R"({"objects": [{"name": "A", "animation": {"states": {"hit": {"shake": 5}}}}]})", "animation.states.hit|shake must be within 0 and 2"}));

// The keys of the look: a surface pattern and the cone shape, a camera's sky, a state's screen shake.
TEST(SceneFile, PatternsSkiesAndShakesRead) {
  log::setEcho(false);
  Engine e;
  e.addScene("s", R"({"objects": [
      {"name": "Main Camera", "camera": {"sky": true}},
      {"name": "Lava", "shape": "box", "pattern": "lava"}, {"name": "Spike", "shape": "cone"},
      {"name": "Hurt", "animation": {"states": {"hit": {"shake": 0.25}}}}]})");
  ASSERT_TRUE(e.loadNow("s"));
  EXPECT_TRUE(e.find("Main Camera")->camera->sky);
  EXPECT_EQ(e.find("Lava")->render->pattern, Pattern::Lava);
  EXPECT_EQ(e.find("Spike")->render->shape, Shape::Cone);
  // The shake is read through the current state, so the state has to be played first.
  e.find("Hurt")->animator->play("hit");
  ASSERT_NE(e.find("Hurt")->animator->currentState(), nullptr);
  EXPECT_FLOAT_EQ(e.find("Hurt")->animator->currentState()->shake, 0.25f);
}

TEST(SceneFile, ReferencesResolveInsideTemplatesAndToSceneObjects) {
  log::setEcho(false);
  Engine e;
  e.addScene("s", R"({"objects": [{"name": "Target"},
      {"name": "A", "components": [{"component": "Holder", "speed": 2.5, "target": "Target", "popup": "Pop"}]}],
    "templates": [{"name": "Pop", "children": [{"name": "Inner"}],
                   "components": [{"component": "Holder", "target": "Inner"}]}]})");
  ASSERT_TRUE(e.loadNow("s"));
  Holder* h = e.find("A")->get<Holder>();
  EXPECT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->target.get(), e.find("Target"));
  // Two copies are needed: with one, a link shared between copies would look the same as a link to
  // the copy's own child.
  GameObject* p1 = instantiate(h->popup, {1, 2, 3}, Quat::identity());
  GameObject* p2 = instantiate(h->popup, {4, 5, 6}, Quat::identity());
  EXPECT_EQ(p1->get<Holder>()->target.get(), p1->findChild("Inner"));
  EXPECT_EQ(p2->get<Holder>()->target.get(), p2->findChild("Inner"));
  EXPECT_EQ(p2->position(), (Vec3{4, 5, 6}));
}

// Every scene of the game's build list reads without an error.
TEST(SceneFile, EverySceneInTheBuildListLoads) {
  log::setEcho(false);
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  ASSERT_TRUE(e.loadBuildList());
  // A floor, not an exact count: new scenes may join the list, but an empty or shortened one
  // cannot pass by giving the loop nothing to do.
  ASSERT_GE(e.buildList().size(), 14u);
  for (int i = 0; i < int(e.buildList().size()); ++i) {
    std::string error;
    // The checks in this loop do not stop the test, so one run reports each scene that fails.
    EXPECT_NE(e.asset(e.buildList()[size_t(i)], &error), nullptr) << error;
    EXPECT_TRUE(e.loadNow(i)) << e.buildList()[size_t(i)];
    e.runFrames(2);
  }
}

}  // namespace
}  // namespace arcade
