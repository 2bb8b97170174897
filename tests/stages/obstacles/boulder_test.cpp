// The boulder on a small stage: a player it touches loses one heart a pass, the player of another tag
// none, a won stage none; and two hits in one frame on the last heart still open the continue countdown.
#include <gtest/gtest.h>

#include "core/clock/hearts.h"
#include "core/stage/rules.h"
#include "tests/core/stage/stage_world.h"

namespace arcade {
namespace {

using testing::StageWorld;

// A player at the origin and boulders (each of the given tag) beside it, out of reach.
std::string boulders(const std::vector<const char*>& tags) {
  std::string objects = R"({"name": "Walker", "tag": "Player", "shape": "box", "size": [1, 1, 1],
    "collider": {"type": "box", "size": [1, 1, 1], "trigger": true}, "body": {"kinematic": true}})";
  int n = 0;
  for (const char* tag : tags)
    objects += R"(, {"name": "Boulder)" + std::to_string(++n) + R"(", "position": [5, 0, 0], "shape": "sphere", "size": [1, 1, 1],
      "collider": {"type": "sphere", "radius": 0.5, "trigger": true}, "sounds": [{"clip": "hit"}],
      "components": [{"component": "boulder", "tag": ")" + tag + R"("}]})";
  return objects;
}

struct Case {
  std::vector<const char*> tags;
  int heartsBefore;
  bool wonFirst;
  int heartsAfter;  // -1: the countdown has taken over
};

TEST(Boulder, TakesOneHeartAPassFromItsOwnPlayerOnly) {
  const Case cases[] = {
      {{"Player"}, 3, false, 2},             // one heart, though the player stays in it
      {{"Player2"}, 3, false, 3},            // another player's boulder
      {{"Player"}, 3, true, 3},              // the stage is won
      {{"Player", "Player"}, 3, false, 1},   // two boulders, a heart each
      {{"Player", "Player"}, 1, false, -1},  // both on the last heart: the countdown opens
  };
  for (const Case& c : cases) {
    StageWorld w;
    w.stage(14, boulders(c.tags));
    w.load(14);
    w.e.runFrames(1);
    hearts::health = c.heartsBefore;
    if (c.wonFirst) stage::win();
    for (size_t n = 1; n <= c.tags.size(); ++n) w.e.find("Boulder" + std::to_string(n))->setPosition({0, 0, 0});
    w.e.runFrames(120);  // all roll onto the player in one frame and stay longer than their spare time
    EXPECT_EQ(hearts::health, c.heartsAfter) << c.tags.size() << " boulders, " << c.heartsBefore << " hearts";
    EXPECT_EQ(w.e.find("go") != nullptr, c.heartsAfter < 0);
  }
}

}  // namespace
}  // namespace arcade
