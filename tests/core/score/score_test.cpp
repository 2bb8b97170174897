// Score and records: the displays, the best score and its key, the pickups, the two-gate bonus, the
// surviving score panel and the small score objects.
#include <gtest/gtest.h>

#include "core/score/highscores.h"
#include "core/score/pointsnotdestroy.h"
#include "core/score/pointsrecord.h"
#include "core/score/scoreadditionplus.h"
#include "core/score/scoringscript.h"
#include "core/shared/racing.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Runs the score components in small scenes built from JSON and reads the results from static
// values: the running score highscores::highscore, the best score pointsrecord::points and the
// ranking values in shared::livescore. A test loads its scene, sets the statics it needs, then
// either steps frames or calls trigger handlers through enter(). The loading comes first because
// components also write these statics when they start.
class ScoreTest : public test::EngineFixture {
protected:
  // Puts a tagged Player and an untagged Rock before the caller's objects, so triggers have a
  // right and a wrong visitor. The text before the objects ends in a comma, so at least one object
  // must be passed. The asset is fetched first to get the parse error into the failure message,
  // and the one frame lets the components start.
  void load(const std::string& objects, const std::string& templates = "[]") {
    e.addScene("s", R"({"objects": [{"name": "Player", "tag": "Player"}, {"name": "Rock"}, )" + objects +
                        R"(], "templates": )" + templates + "}");
    std::string error;
    ASSERT_NE(e.asset("s", &error), nullptr) << error;
    ASSERT_TRUE(e.loadNow("s"));
    e.runFrames(1);
  }
  // Calls the handlers directly, without collision or movement. The entered object must be active,
  // since find looks it up, while the visitor may be inactive.
  void enter(const std::string& object, const std::string& who = "Player") {
    for (auto& c : e.find(object)->components()) c->onTriggerEnter(*e.findAny(who));
  }
  bool logged(const std::string& line) const {
    for (auto& l : log::lines())
      if (l.text == line) return true;
    return false;
  }
  // Counts inactive objects too, but leaves out destroyed ones that are still in the list.
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (auto& o : e.objects()) n += o->name == name && !o->destroyed();
    return n;
  }
};

TEST_F(ScoreTest, LabelsShowFloatsWithoutTrailingZerosAndOZeroesTheShownBest) {
  load(R"({"name": "Score", "ui": {}, "components": [{"component": "highscores"}]},
          {"name": "Best", "ui": {}, "components": [{"component": "pointsrecord"}]})");
  highscores::highscore = 1342;
  pointsrecord::points = 100.5f;
  e.runFrames(1);
  EXPECT_EQ(getText(e.find("Score")), "Points 1342");
  EXPECT_EQ(getText(e.find("Best")), "HI 100.5");
  e.prefs().setFloat("abc", 300);
  // O clears the static best score but not the stored one, so the label drops to 0 while the key
  // "abc" keeps 300.
  e.input().push(InputEvent::keyDown(Key::O));
  e.runFrames(1);
  EXPECT_EQ(getText(e.find("Best")), "HI 0");
  EXPECT_EQ(e.prefs().getFloat("abc"), 300);  // the stored key waits for the next record
}

TEST_F(ScoreTest, AClearedScoreFlashesThePointsLabelForAMomentARiseDoesNot) {
  load(R"({"name": "Score", "ui": {"color": [0.9, 0.9, 1]}, "components": [{"component": "highscores"}]})");
  const Color own = e.find("Score")->ui->color;
  // Steps 12 frames per call, which also gives the component time to see the present score before
  // the test changes it. The label's own red is 0.9, so it can't pass for the warning colour.
  auto flashing = [&] {
    // Over a few frames the blink shows the warning colour at least once.
    bool red = false;
    for (int i = 0; i < 12; ++i) {
      e.runFrames(1);
      const Color c = e.find("Score")->ui->color;
      red = red || (c.r == 1 && c.g < 0.5f);
    }
    return red;
  };
  highscores::highscore = 350;
  EXPECT_FALSE(flashing()) << "a rise is no loss";
  highscores::highscore = 0;  // a hit closes the run
  EXPECT_TRUE(flashing());
  EXPECT_EQ(getText(e.find("Score")), "Points 0");
  // The 12 frames already stepped come on top of the full flash time, so the flash is over and the
  // label must have its own colour back.
  e.runFrames(int(highscores::lostFlash * 60));
  EXPECT_EQ(e.find("Score")->ui->color, own);
  EXPECT_FALSE(flashing()) << "it flashes once per loss";
}

TEST_F(ScoreTest, FirstRunBestIsAHundredAndOnlyAHigherRunningScoreReplacesIt) {
  // The static starts at 80, and with no stored record pointsrecord2 raises it to 100 when it
  // starts.
  EXPECT_EQ(pointsrecord::points, 80);
  load(R"({"name": "Record", "components": [{"component": "pointsrecord2"}]})");
  EXPECT_EQ(pointsrecord::points, 100);
  // A score equal to the best is no record: 100 against 100 must neither change the best nor
  // create the key.
  highscores::highscore = 100;
  enter("Record");
  EXPECT_EQ(pointsrecord::points, 100);
  EXPECT_FALSE(e.prefs().hasKey("abc"));
  enter("Record", "Rock");
  highscores::highscore = 101;
  // The score of 101 would be a record, but Rock is not the player, so the best stays at 100 until
  // Player enters.
  enter("Record", "Rock");
  EXPECT_EQ(pointsrecord::points, 100);
  enter("Record");
  EXPECT_EQ(pointsrecord::points, 101);
  EXPECT_EQ(e.prefs().getFloat("abc"), 101);
  EXPECT_EQ(highscores::highscore, 101);  // the running score stays
}

// One order of passing the gates and the receiver, with the running score and the log it must
// leave behind.
struct Bonus {
  std::vector<std::string> passed;  // objects entered in order
  float paid;
  std::vector<std::string> lines;   // log lines written, in order
};

class ScoreBonus : public ScoreTest, public ::testing::WithParamInterface<Bonus> {};

TEST_P(ScoreBonus, FirstArmedGateDecidesThePayout) {
  load(R"({"name": "Top", "components": [{"component": "scoringscript"}]},
          {"name": "Low", "components": [{"component": "scoring2"}]},
          {"name": "Receiver", "position": [7, 1, 0],
           "components": [{"component": "scorereceiver", "popup100": "Plus100", "popup50": "Plus50"}]})",
       R"([{"name": "Plus100"}, {"name": "Plus50"}])");
  // The value at rest, before any gate has been passed.
  EXPECT_EQ(scoringscript::score, 1);
  for (auto& o : GetParam().passed) enter(o);
  EXPECT_EQ(highscores::highscore, GetParam().paid);
  std::vector<std::string> lines;
  for (auto& l : log::lines()) lines.push_back(l.text);
  // Compares the whole log, so an unexpected line fails the case as surely as a missing one.
  EXPECT_EQ(lines, GetParam().lines);
  // The popups must match the grades one for one; the case that logs "perfect" and "good" needs
  // one Plus100 and one Plus50.
  EXPECT_EQ(count("Plus100"), size_t(std::count(lines.begin(), lines.end(), "perfect")));
  EXPECT_EQ(count("Plus50"), size_t(std::count(lines.begin(), lines.end(), "good")));
  for (auto& o : e.objects()) {
    if (o->name == "Plus100" || o->name == "Plus50") {
      // Popups appear at the receiver, which stands at x = 7.
      EXPECT_EQ(o->position().x, 7);
    }
  }
}

// A gate passed second does not override the first: Low then Top pays 50, Top then Low pays 100.
// Paying disarms the bonus, so a second visit to the receiver adds nothing until another gate is
// passed; Top, Receiver, Low, Receiver adds up to 100 + 50 = 150.
INSTANTIATE_TEST_SUITE_P(Score, ScoreBonus, ::testing::Values(
    Bonus{{"Top", "Receiver"}, 100, {"perfect"}},
    Bonus{{"Low", "Receiver"}, 50, {"good"}},
    Bonus{{"Low", "Top", "Receiver"}, 50, {"good"}},
    Bonus{{"Top", "Low", "Receiver"}, 100, {"perfect"}},
    Bonus{{"Receiver"}, 0, {}},
    Bonus{{"Top", "Receiver", "Receiver"}, 100, {"perfect"}},                  // paid once, then nothing is graded
    Bonus{{"Top", "Receiver", "Low", "Receiver"}, 150, {"perfect", "good"}}));  // armed again after paying

TEST_F(ScoreTest, PickupsPayOnceAndBuyRankingPlaces) {
  load(R"({"name": "Coin", "position": [3, 2, 0],
           "components": [{"component": "universalscore", "scoreaddintion": 50, "popup100": "Plus100"}]},
          {"name": "Coin1", "components": [{"component": "universalscore1", "point": "Mark", "popup100": "Plus100"}]},
          {"name": "Mark", "position": [9, 4, 0]})",
       R"([{"name": "Plus100"}])");
  // One short of the 13 that buys a ranking place, so the next pickup raises it to 13 and moves
  // movelist from 0 to 1.
  shared::livescore::correction = 12;
  enter("Coin", "Rock");
  EXPECT_EQ(highscores::highscore, 0);
  enter("Coin");
  // The coin is still findable until the next frame, so this second entry shows that a collected
  // coin pays nothing more.
  enter("Coin");
  EXPECT_EQ(highscores::highscore, 100);  // its extra was zeroed at start; one payout
  EXPECT_EQ(shared::livescore::correction, 13);
  EXPECT_EQ(shared::livescore::movelist, 1);
  ASSERT_NE(e.find("Plus100"), nullptr);
  // The popup takes the coin's place, x = 3.
  EXPECT_EQ(e.find("Plus100")->position().x, 3);
  e.runFrames(1);
  EXPECT_EQ(e.find("Coin"), nullptr);

  enter("Coin1");
  // The second kind of pickup also pays 100 and moves movelist on by one, but leaves correction at
  // 13.
  EXPECT_EQ(highscores::highscore, 200);
  EXPECT_EQ(shared::livescore::movelist, 2);
  EXPECT_EQ(shared::livescore::correction, 13);
  EXPECT_EQ(count("Plus100"), 2u);
  e.runFrames(1);
  EXPECT_EQ(e.find("Coin1"), nullptr);
}

TEST_F(ScoreTest, PickupBelowThirteenDoesNotClimb) {
  load(R"({"name": "Coin", "components": [{"component": "universalscore"}]})");
  enter("Coin");
  // From 0 one pickup reaches just 1, far from 13, so no place is gained.
  EXPECT_EQ(shared::livescore::correction, 1);
  EXPECT_EQ(shared::livescore::movelist, 0);
}

TEST_F(ScoreTest, NewScorePanelReplacesTheSurvivingOne) {
  e.setBuildList({"one", "bare", "two"});
  // Both panels share the name ScorePanel; the child's label tells which of them is still alive.
  auto panel = [](const char* label) {
    return std::string(R"({"objects": [{"name": "ScorePanel", "components": [{"component": "pointsnotdestroy"}],
                            "children": [{"name": ")") + label + R"("}]}]})";
  };
  e.addScene("one", panel("FromOne"));
  e.addScene("bare", R"({"objects": []})");
  e.addScene("two", panel("FromTwo"));
  ASSERT_TRUE(e.loadNow("one"));
  e.runFrames(1);
  EXPECT_TRUE(pointsnotdestroy::canvas);
  ASSERT_TRUE(e.loadNow("bare"));
  e.runFrames(1);
  EXPECT_NE(e.find("FromOne"), nullptr);  // survives a scene without a panel
  ASSERT_TRUE(e.loadNow("two"));
  e.runFrames(1);
  // One panel remains, and it must be the newcomer: findAny would also find the old label if it
  // were merely inactive.
  EXPECT_EQ(count("ScorePanel"), 1u);
  EXPECT_EQ(e.findAny("FromOne"), nullptr);
  EXPECT_NE(e.find("FromTwo"), nullptr);
}

TEST_F(ScoreTest, MinipointsHidesTheSurvivingPanel) {
  e.setBuildList({"one", "mini"});
  e.addScene("one", R"({"objects": [{"name": "ScorePanel", "components": [{"component": "pointsnotdestroy",
                        "pointscanvas": "Labels"}], "children": [{"name": "Labels"}]}]})");
  e.addScene("mini", R"({"objects": [{"name": "M", "components": [{"component": "minipoints"}]}]})");
  ASSERT_TRUE(e.loadNow("one"));
  e.runFrames(1);
  ASSERT_TRUE(e.loadNow("mini"));
  e.runFrames(2);
  // minipoints clears the static flag, and the surviving panel answers by hiding the object named
  // as its pointscanvas. The panel itself stays active, so it can still be found.
  EXPECT_FALSE(pointsnotdestroy::canvas);
  EXPECT_NE(e.find("ScorePanel"), nullptr);
  EXPECT_EQ(e.find("Labels"), nullptr);
}

TEST_F(ScoreTest, MarkersClearThemselvesAndTheAdditionMarkerHidesForTheRun) {
  e.setBuildList({"one", "two"});
  e.addScene("one", R"({"objects": [{"name": "Marker", "components": [{"component": "clearscore"}]},
                                    {"name": "Plus", "components": [{"component": "scoreadditionplus"}]}]})");
  e.addScene("two", R"({"objects": [{"name": "Extra1"}, {"name": "Extra2"}, {"name": "Kept"},
                        {"name": "D", "components": [{"component": "deactivater", "deactivate": "Extra1", "deactivate2": "Extra2"}]}]})");
  ASSERT_TRUE(e.loadNow("one"));
  e.runFrames(100);  // its start came in the first frame: 1.65 s ago
  EXPECT_NE(e.find("Marker"), nullptr);
  // This frame brings the time since the start to 100 frames, about 1.67 s, so the marker's delay
  // ends between 1.65 and 1.67 s.
  e.runFrames(1);
  EXPECT_EQ(e.find("Marker"), nullptr);
  EXPECT_TRUE(scoreadditionplus::canvasdeactivate);
  ASSERT_TRUE(e.loadNow("two"));
  e.runFrames(1);
  // Scene "two" doesn't declare Plus, so finding it means that it came across the load.
  EXPECT_NE(e.find("Plus"), nullptr);
  EXPECT_EQ(e.find("Extra1"), nullptr);
  EXPECT_EQ(e.find("Extra2"), nullptr);
  EXPECT_NE(e.find("Kept"), nullptr);
}

}  // namespace
}  // namespace arcade
