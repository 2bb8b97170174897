// The two-player race names its winner on screen before the winner's scene loads: the first player
// through the finish, whichever it is; a later arrival changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/engine_fixture.h"
#include "tests/support/headless_run.h"

namespace arcade {
namespace {

// Checks the winner's label at two levels: first with finish-line triggers sent by hand to a
// minimal scene, then in a scripted run of the whole race. The first level covers the order of
// arrival, the second that the label is up before the next scene replaces it.
class RaceWinner : public test::EngineFixture {};

TEST_F(RaceWinner, TheFirstPlayerThroughIsNamedAndStaysNamed) {
  struct Case {
    const char* first;
    const char* second;
    const char* shown;
  };
  // In the last case an untagged crate crosses first and must not take the win from the player
  // behind it.
  for (const Case& c : {Case{"P1", "P2", "PLAYER 1 WINS!"}, Case{"P2", "P1", "PLAYER 2 WINS!"},
                        Case{"Crate", "P2", "PLAYER 2 WINS!"}}) {
    SCOPED_TRACE(c.first);
    test::freshRun();
    loadObjects(R"({"name": "Finish", "components": [{"component": "racewinner", "label": "WinnerText"}]},
        {"name": "WinnerText", "active": false, "ui": {"kind": "text", "text": ""}},
        {"name": "P1", "tag": "Player1"}, {"name": "P2", "tag": "Player2"}, {"name": "Crate"})");
    e.runFrames(1);
    EXPECT_EQ(e.find("WinnerText"), nullptr) << "hidden until someone finishes";
    e.dispatchTrigger(*e.find("Finish"), *e.find(c.first), 0);
    // Both arrivals are sent before another frame runs, so the first must be remembered at once
    // and not in a later update.
    e.dispatchTrigger(*e.find("Finish"), *e.find(c.second), 0);
    e.runFrames(1);
    GameObject* label = e.find("WinnerText");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ui->text, c.shown);
  }
}

TEST(RaceWinnerPlaythrough, TheRaceNamesPlayerOneBeforeItsSceneLoads) {
  test::HeadlessRun run;
  const std::string script = std::string(ARCADE_TEST_DIR) + "/stages/duel/minigame2_win.txt";
  test::Outcome end = run.play("15", script, 1500);
  ASSERT_EQ(end.code, 0);
  ASSERT_EQ(end.dump["scene_loads"].size(), 2u);
  EXPECT_EQ(end.dump["scene_loads"][1]["index"], 6);
  const int handOver = end.dump["scene_loads"][1]["frame"];
  // The texts are dumped at the end of a run, when the first run has already left the race. The
  // same script is therefore played again and stopped one frame before the hand-over, which relies
  // on both runs going alike.
  test::Outcome before = run.play("15", script, handOver - 1);
  EXPECT_EQ(before.dump["texts"]["WinnerText"], "PLAYER 1 WINS!");
}

}  // namespace
}  // namespace arcade
