// Limits that keep a long or hostile run bounded: scene nesting, physics catch-up, the dump's records.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

// Drives the engine past its limits and checks that work and memory stay bounded. Scenes nested
// too deeply must fail to load with a useful error. For the other two limits, a probe component
// counts physics steps and plays one sound and one particle effect per frame, so the expected
// totals follow from the number of frames run.
class StepCounter : public Component {
public:
  // Static, so it outlives each engine and has to be zeroed before every measurement.
  static inline int steps = 0;
  void fixedUpdate() override { ++steps; }
  void update() override {
    // Relies on the object having a sound and a particle entry, as the fixture's scene gives it.
    gameObject()->sound(0)->play();
    gameObject()->particles->play();
  }
};

ARCADE_COMPONENT(StepCounter) {}

// Objects N0/N1/.../Leaf nested `depth` levels deep.
std::string nested(int depth) {
  std::string json = R"({"name": "Leaf"})";
  // Wraps from the inside out: depth 3 gives N0/N1/Leaf, and depth 1 the leaf alone.
  for (int i = depth - 2; i >= 0; --i) json = R"({"name": "N)" + std::to_string(i) + R"(", "children": [)" + json + "]}";
  return R"({"objects": [)" + json + "]}";
}

TEST(EngineLimits, NestingBeyondTheStatedDepthIsRefusedNamingFileAndObject) {
  log::setEcho(false);
  struct Case {
    int depth;
    bool loads;
  };
  // The deepest allowed level, one more, and a depth far beyond both.
  for (Case c : {Case{kMaxSceneDepth, true}, Case{kMaxSceneDepth + 1, false}, Case{20000, false}}) {
    SCOPED_TRACE(c.depth);
    Engine e;
    e.addScene("deep", nested(c.depth));
    std::string error;
    EXPECT_EQ(e.asset("deep", &error) != nullptr, c.loads) << error;
    if (c.loads) continue;
    EXPECT_NE(error.find("scenes/deep.json"), std::string::npos) << error.substr(0, 200);
    // The quote is left open because the object's path goes on past N2.
    EXPECT_NE(error.find("object \"N0/N1/N2"), std::string::npos) << error.substr(0, 200);
    EXPECT_NE(error.find("nested deeper than " + std::to_string(kMaxSceneDepth)), std::string::npos);
  }
}

class EngineRun : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    StepCounter::steps = 0;
    e.addScene("s", R"({"objects": [{"name": "A", "sounds": [{"clip": "coin"}], "particles": {},
                        "components": [{"component": "StepCounter"}]}]})");
    ASSERT_TRUE(e.loadNow("s"));
  }
  Engine e;
};

TEST_F(EngineRun, OneLongFrameRunsABoundedNumberOfPhysicsSteps) {
  e.runFrames(1);  // starts the component
  for (double seconds : {1e30, 3600.0, 0.5}) {
    SCOPED_TRACE(seconds);
    StepCounter::steps = 0;
    e.frame(seconds);
    EXPECT_GE(StepCounter::steps, 1);
    // A third of a second holds 16 whole steps, and time left over from the frame before can add
    // one more. Unbounded, 0.5 s would take 25.
    EXPECT_LE(StepCounter::steps, 17) << "at most a third of a second of 0.02 s steps";
  }
  StepCounter::steps = 0;
  // At 50 frames a second a frame lasts 0.02 s, exactly one step.
  e.runFrames(50, 50);  // ordinary frames keep one step each
  EXPECT_EQ(StepCounter::steps, 50);
}

TEST_F(EngineRun, RecordsKeepARecentWindowAndCountEverything) {
  // Long enough to pass the upper bound of two windows, so old records must have been dropped.
  const int frames = int(4 * RecentRecords<SoundRecord>::kKept) + 7;
  e.runFrames(frames);
  EXPECT_EQ(e.soundCount(), uint64_t(frames));
  EXPECT_EQ(e.particleCount(), uint64_t(frames));
  EXPECT_LE(e.sounds().size(), 2 * RecentRecords<SoundRecord>::kKept);
  EXPECT_GE(e.sounds().size(), RecentRecords<SoundRecord>::kKept);
  // Frames count from 0.
  EXPECT_EQ(e.sounds().back().frame, frames - 1) << "the latest records are the ones kept";
  EXPECT_LE(e.particlesPlayed().size(), 2 * RecentRecords<ParticleRecord>::kKept);
}

}  // namespace
}  // namespace arcade
