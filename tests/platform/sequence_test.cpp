// Timed sequences and delayed calls on the headless clock.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade {
namespace {

class Seq : public Component {
public:
  static inline int ticks = 0, steps = 0, calls = 0;
  Task Tick() {
    for (;;) {
      co_await wait(1);
      ++ticks;
    }
  }
  Task NextFrame() {
    ++steps;
    co_await wait(0);
    ++steps;
    co_await wait(0);
    ++steps;
  }
  Task SelfStop() {
    co_await wait(0.5f);
    stopCoroutine("SelfStop");
    ++steps;  // a sequence that stops itself runs on to its next wait
    co_await wait(0);
    ++steps;  // and is not resumed after it
  }
  void ping() { ++calls; }
};

ARCADE_COMPONENT(Seq) {
  c.sequence("Tick", &Seq::Tick);
  c.sequence("NextFrame", &Seq::NextFrame);
  c.sequence("SelfStop", &Seq::SelfStop);
  c.method("ping", &Seq::ping);
}

class SequenceTest : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    Seq::ticks = Seq::steps = Seq::calls = 0;
    e.addScene("s", R"({"objects": [{"name": "S", "components": [{"component": "Seq"}]}]})");
    ASSERT_TRUE(e.loadNow("s"));
    seq = e.find("S")->get<Seq>();
  }
  Engine e;
  Seq* seq = nullptr;
};

TEST_F(SequenceTest, WaitsCountScaledSecondsAndZeroMeansNextFrame) {
  seq->startCoroutine("NextFrame");
  EXPECT_EQ(Seq::steps, 1);  // runs up to its first wait at once
  e.runFrames(1);
  EXPECT_EQ(Seq::steps, 2);
  e.runFrames(1);
  EXPECT_EQ(Seq::steps, 3);
  EXPECT_EQ(seq->runningCoroutines(), 0);

  seq->startCoroutine("Tick");
  e.runFrames(59);
  EXPECT_EQ(Seq::ticks, 0);
  e.runFrames(1);
  EXPECT_EQ(Seq::ticks, 1);  // exactly after 60 frames of 1/60 s
  e.setTimeScale(0);
  e.runFrames(600);
  EXPECT_EQ(Seq::ticks, 1);  // frozen
  e.setTimeScale(2);
  e.runFrames(30);
  EXPECT_EQ(Seq::ticks, 2);
}

TEST_F(SequenceTest, SeveralRunsSideBySideAndStopByName) {
  seq->startCoroutine("Tick");
  e.runFrames(30);
  seq->startCoroutine("Tick");
  e.runFrames(60);
  EXPECT_EQ(Seq::ticks, 2);  // one at 1.0 s, one at 1.5 s
  EXPECT_EQ(seq->runningCoroutines("Tick"), 2);
  seq->stopCoroutine("Tick");
  e.runFrames(120);
  EXPECT_EQ(Seq::ticks, 2);
  seq->startCoroutine("SelfStop");
  e.runFrames(60);
  EXPECT_EQ(Seq::steps, 1);
  EXPECT_EQ(seq->runningCoroutines(), 0);
}

TEST_F(SequenceTest, SequencesEndWithTheirObject) {
  seq->startCoroutine("Tick");
  e.runFrames(60);
  destroy(e.find("S"));
  e.runFrames(240);
  EXPECT_EQ(Seq::ticks, 1);
}

TEST_F(SequenceTest, DelayedAndRepeatingCalls) {
  seq->invoke("ping", 0.5f);
  seq->invokeRepeating("ping", 1, 0.25f);
  e.runFrames(30);
  EXPECT_EQ(Seq::calls, 1);
  e.runFrames(30);
  EXPECT_EQ(Seq::calls, 2);  // the repeating one at 1.0 s
  e.runFrames(30);
  EXPECT_EQ(Seq::calls, 4);  // 1.25 and 1.5
  EXPECT_TRUE(seq->isInvoking("ping"));
  seq->cancelInvoke("ping");
  e.runFrames(60);
  EXPECT_EQ(Seq::calls, 4);
  seq->invoke("missing", 0);
  EXPECT_FALSE(seq->isInvoking("missing"));
}

}  // namespace
}  // namespace arcade
