// Every stage of the build list plays the tune of its kind; a jukebox started in the menu goes on
// with the player's track into the stages (the stage tune waits) until the coin screen dismisses it;
// the sound button's mute holds across the scenes; the screens around the stages have tunes too.
#include <gtest/gtest.h>

#include "core/audio/musictoggle.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

struct StageTune {
  const char* scene;
  const char* clip;
};

constexpr StageTune kStageTunes[] = {
    {"stage1", "stage1"},     {"stage2", "stage2"},       {"stage3", "stage3"},       {"stage4", "stage4"},
    {"stage5", "boss"},       {"stage6", "race"},         {"stage7", "boss"},         {"stage8", "battle"},
    {"stage9", "obstacles"},  {"minigame1", "duel"},      {"minigame2", "duel"},      {"minigame3", "runner"},
    {"minigame4", "runner"},  {"minigame5", "runner"},    {"minigame6", "stage4"},    {"minigame7", "weapon"},
    {"minigame8", "minigame"}, {"bombscene1", "runner"},  {"bombscene3", "minigame"}, {"arrowmobile", "minigame"},
    {"racemobile", "race"},
};

// The music clips heard now: looping music sources on shown objects.
std::vector<std::string> heard(const Engine& e) {
  std::vector<std::string> clips;
  for (auto& o : e.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (auto& s : o->sounds)
      if (s->music && s->isPlaying()) clips.push_back(s->clip);
  }
  return clips;
}

class StageMusic : public ::testing::Test {
protected:
  StageMusic() : e(options()) {}
  void SetUp() override {
    test::freshRun();
    ASSERT_TRUE(e.loadBuildList());
  }
  static EngineOptions options() {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    return o;
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(e.loadNow(scene)) << scene;
    e.runFrames(3);
  }
  void call(const std::string& object, const std::string& cls, const std::string& method) {
    GameObject* o = e.findAny(object);
    ASSERT_TRUE(o) << object;
    Component* c = o->getByClass(cls);
    ASSERT_TRUE(c) << object << "." << cls;
    ASSERT_TRUE(e.callMethod(*c, method, std::nullopt));
    e.runFrames(2);
  }
  Engine e;
};

TEST_F(StageMusic, EveryStageOfTheBuildListPlaysItsKindsTune) {
  for (const StageTune& t : kStageTunes) {
    load(t.scene);
    EXPECT_EQ(heard(e), std::vector<std::string>{t.clip}) << t.scene;
  }
}

TEST_F(StageMusic, TheJukeboxTrackGoesOnIntoTheStagesUntilTheCoinScreen) {
  load("menu");
  call("Jukebox", "zuvevozedited", "musicchange");
  EXPECT_EQ(heard(e), std::vector<std::string>{"jukebox2"});
  load("stage4");
  EXPECT_EQ(heard(e), std::vector<std::string>{"jukebox2"}) << "one song at a time, the player's";
  load("minigame3");
  EXPECT_EQ(heard(e), std::vector<std::string>{"jukebox2"});
  load("title");  // the coin screen dismisses the jukebox
  EXPECT_EQ(heard(e), std::vector<std::string>{"title"});
  load("stage4");
  EXPECT_EQ(heard(e), std::vector<std::string>{"stage4"});
  load("menu");  // back in the menu the jukebox takes over again, at the track it had
  EXPECT_EQ(heard(e), std::vector<std::string>{"jukebox2"});
}

TEST_F(StageMusic, TheScreensAroundTheStagesPlayATuneUnlessTheJukeboxDoes) {
  constexpr StageTune kScreens[] = {{"end", "title"},      {"cashout", "menu"},   {"mail", "menu"},
                                    {"bombmobile", "menu"}, {"initials", "title"}, {"service", "menu"},
                                    {"pressstart", "title"}, {"firstperson", "minigame"}};
  for (const StageTune& t : kScreens) {
    load(t.scene);
    EXPECT_EQ(heard(e), std::vector<std::string>{t.clip}) << t.scene;
  }
  load("menu");
  call("Jukebox", "zuvevozedited", "musicchange");
  for (const StageTune& t : kScreens) {
    load(t.scene);
    EXPECT_EQ(heard(e), std::vector<std::string>{"jukebox2"}) << "the player's track goes on in " << t.scene;
  }
}

TEST_F(StageMusic, MuteHoldsThroughTheStagesAndTheirRestarts) {
  load("menu");
  call("MenuButtons", "menubuttons", "sound");
  ASSERT_EQ(e.masterVolume(), 0);
  for (const char* scene : {"title", "stage1", "stage4", "stage4", "minigame5", "racemobile"}) {
    load(scene);
    EXPECT_EQ(e.masterVolume(), 0) << scene;
  }
  // A crash in the gear vehicle stage restarts its tune after a gap; the restart keeps the mute.
  ASSERT_FALSE(heard(e).empty());
  load("stage4");
  musictoggle::musicon = false;
  e.runFrames(60);
  EXPECT_TRUE(heard(e).empty()) << "the gap after a crash";
  e.runFrames(90);
  EXPECT_EQ(heard(e), std::vector<std::string>{"stage4"});
  EXPECT_EQ(e.masterVolume(), 0);
}

}  // namespace
}  // namespace arcade
