// The oil's slow-down is told on screen: after a skid the keyboard car crawls at 10 until turbo is
// tapped, and the warning shows for exactly that long, while play lasts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/headless_run.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

constexpr const char* kWarning = "Oil! Tap turbo (S) to recover";

bool warned(const nlohmann::json& dump) { return dump["texts"].value("OilWarning", "") == kWarning; }

TEST(OilHint, ShownWhileTheCarCrawlsAfterASkidAndGoneOnceTurboIsTapped) {
  test::TempDir dir;
  ASSERT_TRUE(dir.ok());
  // No steering: the car skids on the first oil, 60 m down the road, in about 3 s.
  const std::string idle = (dir.path / "idle.txt").string(), tapped = (dir.path / "tapped.txt").string();
  std::ofstream(idle) << "# no input\n";
  std::ofstream(tapped) << "400 key_down S\n420 key_up S\n";
  test::HeadlessRun run;
  struct Case {
    const std::string* script;
    int frames;
    bool shown;
  };
  for (const Case& c : {Case{&idle, 120, false}, Case{&idle, 400, true}, Case{&idle, 1200, true},
                        Case{&tapped, 410, false}, Case{&tapped, 600, false}}) {
    SCOPED_TRACE(*c.script + " at frame " + std::to_string(c.frames));
    test::Outcome r = run.play("7", *c.script, c.frames);
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(warned(r.dump), c.shown);
    EXPECT_EQ(r.dump["fields"]["CarUserControl.speed"].get<float>() < 19, c.shown);
  }
  // Still crawling when the clock runs out, but the hint keeps off the continue panel.
  test::Outcome over = run.play("7", idle, 3700);
  ASSERT_EQ(over.code, 0);
  EXPECT_FALSE(warned(over.dump));
}

}  // namespace
}  // namespace arcade
