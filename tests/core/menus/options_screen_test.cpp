// The options overlay over the menu, a paused stage and the service screen: the screen beneath comes
// back as it was (a paused stage with the same objects on the same clock), reads no key meanwhile,
// and every change is applied at once, written to the settings file and read back by the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "core/cabinet/CabinetSettings.h"
#include "core/controls/controls.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui_pointer.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

// What a mixer receives: each voice's first and latest volume, and the master volume.
class Mixer final : public AudioDevice {
public:
  // Kept apart from the mixer because the engine takes ownership of the device, while the test
  // still has to read what was heard.
  struct Heard {
    std::map<int, float> started, now;
    float master = 1;
  };
  explicit Mixer(Heard* h) : heard(h) {}
  // Voice numbers count up from 1 and are not reused, so started keeps the first volume of each
  // voice while setVolume changes only now.
  int play(const std::string&, float volume, bool) override {
    heard->started[next] = heard->now[next] = volume;
    return next++;
  }
  void stop(int) override {}
  void pause(int, bool) override {}
  void setVolume(int voice, float volume) override { heard->now[voice] = volume; }
  void setMasterVolume(float v) override { heard->master = v; }
  Heard* heard;
  int next = 1;
};

// Begin with start, which writes the settings file and builds the first engine; restart then
// stands for closing the program and running it again on the same files. Frames should go through
// frames, tap, press or load, so that pointer input is routed along with them.
class OptionsScreen : public ::testing::Test {
protected:
  void SetUp() override { test::freshRun(); }
  void start(const std::string& settingsText = "# the player's settings\n") {
    settingsPath = dir.file("settings.ini", settingsText);
    restart();
  }
  // A new run on the same settings file and store.
  void restart() {
    // The old engine is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one was still alive on the same files.
    e.reset();
    test::freshRun();
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    // Both paths stay the same across restarts, which is how a new run gets to read what the last
    // one wrote.
    o.settingsPath = settingsPath;
    o.prefsPath = dir.file("prefs.db");
    e = std::make_unique<Engine>(o);
    pointers = std::make_unique<UiPointers>();
    ASSERT_TRUE(e->loadBuildList());
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(e->loadNow(scene)) << scene;
    frames(3);
  }
  void frames(int n) {
    // One frame at a time, because the pointers have to be routed after each of them.
    for (int i = 0; i < n; ++i) {
      e->runFrames(1);
      pointers->route(*e, 1280, 720);
    }
  }
  // Press and release fall in separate frames, so the key is seen held down for one frame.
  void tap(Key k) {
    e->input().push(InputEvent::keyDown(k));
    frames(1);
    e->input().push(InputEvent::keyUp(k));
    frames(1);
  }
  void press(const std::string& button) {
    // Unlike findAny, find passes over inactive objects, so a hidden button fails here instead of
    // being pressed.
    GameObject* b = e->find(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(e->press(b)) << button;
    frames(1);
  }
  bool open() const { return e->find("OptionsPanel") != nullptr; }
  std::string message() const { return getText(e->find("OptionsMessage")); }
  // Reads the file from disk at each call, so the tests judge what was written and not what the
  // engine holds in memory.
  std::string file() const {
    std::ifstream in(settingsPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Declared before the engine, and so destroyed after it: the directory outlives the engine that
  // has files in it.
  test::TempDir dir{"arcade-options"};
  std::string settingsPath;
  std::unique_ptr<Engine> e;
  std::unique_ptr<UiPointers> pointers;
};

TEST_F(OptionsScreen, APausedStageComesBackWithTheSameObjectsOnTheSameClock) {
  start();
  load("title");
  load("stage1");
  e->input().push(InputEvent::keyDown(Key::D));  // walking when the pause comes
  frames(40);
  e->input().push(InputEvent::keyUp(Key::D));
  tap(Key::Escape);
  ASSERT_TRUE(e->find("PausePanel"));
  const double clock = e->time();
  const auto loads = e->sceneLoadCount();
  const Vec3 at = e->find("Fighter")->position();
  // The ids are kept in list order, so comparing the two lists catches an object added, removed,
  // replaced or moved, including anything the overlay might leave behind.
  std::vector<unsigned> before;
  for (const auto& obj : e->objects()) before.push_back(obj->id());

  press("PauseOptionsButton");
  ASSERT_TRUE(open());
  tap(Key::P);  // the pause key is the stage's: the overlay holds the keys
  tap(Key::D);
  press("OptionsMusicDown");
  press("OptionsTabKeys");
  // Moves Jump to Space, which is why the stage's hint is expected to name Space further down.
  press("OptionsKey_jump");
  tap(Key::Space);
  EXPECT_TRUE(open());
  EXPECT_TRUE(e->find("PausePanel")) << "still paused under the overlay";
  tap(Key::Escape);  // the overlay's way back
  EXPECT_FALSE(open());

  EXPECT_TRUE(e->find("PausePanel"));
  EXPECT_EQ(e->timeScale(), 0.0f);
  // An exact comparison is right here: a paused clock is not advanced at all, so there is no
  // rounding to allow for.
  EXPECT_EQ(e->time(), clock);
  EXPECT_EQ(e->sceneLoadCount(), loads) << "no scene was loaded";
  EXPECT_EQ(e->find("Fighter")->position().x, at.x);
  EXPECT_EQ(getText(e->find("ControlsHint")), "D / A: walk    Space: jump    R: restart    (or the buttons)")
      << "the stage's hint follows the key moved over it";
  std::vector<unsigned> after;
  for (const auto& obj : e->objects()) after.push_back(obj->id());
  EXPECT_EQ(after, before) << "the stage holds the objects it held";
  EXPECT_FLOAT_EQ(e->channelVolume(true), 0.9f) << "the change made there holds";

  press("ResumeButton");
  e->input().push(InputEvent::keyDown(Key::D));
  frames(30);
  EXPECT_GT(e->time(), clock);
  EXPECT_GT(e->find("Fighter")->position().x, at.x) << "the stage plays on from where it was";
  EXPECT_EQ(e->sceneLoadCount(), loads);
}

TEST_F(OptionsScreen, VolumesReachTheMixerBeneathTheMasterVolume) {
  start();
  Mixer::Heard heard;
  // Set before the menu loads, so that the mixer receives the music from its first play call.
  e->setAudioDevice(std::make_unique<Mixer>(&heard));
  load("menu");
  ASSERT_FALSE(heard.started.empty()) << "the menu plays its music";
  // A copy taken before any button is pressed, so voices that start later do not enter the count
  // below.
  const auto playing = heard.started;
  press("OptionsButton");
  // Each press is a step of ten percent: three bring the music from 100 to 70, and one brings the
  // effects to 90.
  for (int i = 0; i < 3; ++i) press("OptionsMusicDown");
  press("OptionsEffectsDown");
  EXPECT_FLOAT_EQ(e->channelVolume(true), 0.7f);
  EXPECT_FLOAT_EQ(e->channelVolume(false), 0.9f);
  EXPECT_FLOAT_EQ(e->masterVolume(), 1.0f) << "the sound button's master volume is its own";
  int music = 0;
  // A voice that began at 0.5 must now be at 0.35. Voices that began silent are left out, since
  // zero times any factor would match.
  for (const auto& [voice, first] : playing)
    if (first > 0 && std::abs(heard.now[voice] - first * 0.7f) < 1e-5f) ++music;
  EXPECT_GE(music, 1) << "the playing music took the new volume at once";
  // The slider works in percent, so 35 becomes 0.35. The Up button then adds ten to that value
  // without rounding it to a full step, giving 45.
  e->setSlider(e->find("OptionsEffectsSlider"), 35);  // a pointer dragging the slider
  EXPECT_FLOAT_EQ(e->channelVolume(false), 0.35f);
  press("OptionsEffectsUp");
  EXPECT_FLOAT_EQ(e->channelVolume(false), 0.45f);
  tap(Key::Escape);
  press("SoundButton");  // the master volume off, over both
  // The master volume goes to the device on its own, and the music channel keeps its 0.7 beneath
  // it.
  EXPECT_FLOAT_EQ(heard.master, 0.0f);
  EXPECT_FLOAT_EQ(e->channelVolume(true), 0.7f);
  const std::string text = file();
  EXPECT_NE(text.find("volume.music = 70"), std::string::npos) << text;
  EXPECT_NE(text.find("volume.effects = 45"), std::string::npos) << text;
}

TEST_F(OptionsScreen, AKeyIsReboundByPressingItAndAConflictIsRefusedNamingTheOtherAction) {
  start();
  load("menu");
  press("OptionsButton");
  press("OptionsTabKeys");
  press("OptionsKey_jump");
  EXPECT_EQ(getText(e->find("OptionsKey_jump")), "Press a key");
  // A already belongs to Walk left, so the rebinding must be turned down and both the message and
  // the binding must still say W.
  tap(Key::A);
  EXPECT_EQ(message(), "A is already taken by Walk left: Jump stays on W");
  EXPECT_EQ(controls::keyOf(controls::Action::Jump), Key::W);
  EXPECT_TRUE(open()) << "the key went to the overlay, not the menu";

  press("OptionsKey_jump");
  tap(Key::Escape);  // keeps the key, and the overlay
  EXPECT_EQ(message(), "Jump stays on W");
  EXPECT_TRUE(open());

  press("OptionsKey_jump");
  tap(Key::K);
  EXPECT_EQ(message(), "Jump is now on K");
  EXPECT_EQ(getText(e->find("OptionsKey_jump")), "K");
  EXPECT_EQ(e->activeName(), "menu") << "W would have started stage 1; no key reached the menu";
  EXPECT_NE(file().find("keys.jump = K"), std::string::npos);

  press("OptionsRestore");
  EXPECT_EQ(getText(e->find("OptionsKey_jump")), "W");
  // Restoring writes the default key to the file as well, so the next run does not come back with
  // K.
  EXPECT_NE(file().find("keys.jump = W"), std::string::npos);
}

TEST_F(OptionsScreen, TheOptionsSurviveARestart) {
  // The file starts with comments and an unrelated key around the music volume, to show what
  // saving leaves alone.
  start("# sound\nvolume.music = 100\n# other keys stay\nprefs.read_only = play\n");
  load("menu");
  press("OptionsButton");
  press("OptionsMusicDown");
  press("OptionsEffectsDown");
  press("OptionsEffectsDown");
  press("OptionsScreen");
  press("OptionsMotion");
  press("OptionsTouch");
  press("OptionsTouchSizeUp");
  press("OptionsTouchOpacityDown");
  press("OptionsTabKeys");
  press("OptionsKey_p2_jump");
  tap(Key::G);
  const std::string text = file();
  // With start position 0, rfind matches only at the beginning. The music line must have been
  // changed in place, with its neighbours kept, and newly written keys may only follow after them.
  EXPECT_EQ(text.rfind("# sound\nvolume.music = 90\n# other keys stay\nprefs.read_only = play\n", 0), 0u) << text;

  restart();
  EXPECT_FLOAT_EQ(e->channelVolume(true), 0.9f);
  EXPECT_FLOAT_EQ(e->channelVolume(false), 0.8f);
  // The fallbacks here and below differ from the expected values, so a setting that was not saved
  // fails the check.
  EXPECT_TRUE(e->settings().getBool("fullscreen", false));
  EXPECT_TRUE(e->settings().getBool("reduced_motion", false));
  EXPECT_EQ(e->settings().get("touch_layout"), "on");
  EXPECT_EQ(e->settings().getInt("touch_buttons.size", 0), 110);
  EXPECT_EQ(e->settings().getInt("touch_buttons.opacity", 0), 90);
  EXPECT_EQ(e->bindings().key(int(controls::Action::P2Jump)), Key::G);
  load("menu");
  press("OptionsButton");
  EXPECT_EQ(getText(e->find("OptionsMusicSlider")), "");
  EXPECT_FLOAT_EQ(e->find("OptionsMusicSlider")->ui->value, 90);
  EXPECT_EQ(getText(e->find("OptionsTouchSizeValue")), "110%");
}

TEST_F(OptionsScreen, ACabinetThatHidesQuittingChangesKeysOnTheServiceScreenOnly) {
  start();
  load("menu");
  // Set while the menu is loaded but before the overlay opens, so the overlay is built with the
  // restriction in force.
  CabinetSettings::set(CabinetSettings::QuitHidden, 1);
  press("OptionsButton");
  press("OptionsTabKeys");
  EXPECT_FALSE(e->find("OptionsKey_jump")->ui->interactable);
  EXPECT_FALSE(e->find("OptionsRestore")->ui->interactable);
  EXPECT_EQ(message(), "On this cabinet the keys change on the service screen");
  EXPECT_EQ(getText(e->find("OptionsKey_jump")), "W") << "shown all the same";

  load("service");
  // The count depends on the order of the service screen's entries; an entry added above the
  // player options needs one more step.
  for (int i = 0; i < 6; ++i) tap(Key::S);  // down to the player options
  tap(Key::Return);
  ASSERT_TRUE(open());
  press("OptionsTabKeys");
  EXPECT_TRUE(e->find("OptionsKey_jump")->ui->interactable);
  press("OptionsKey_jump");
  tap(Key::K);
  EXPECT_EQ(controls::keyOf(controls::Action::Jump), Key::K);
  tap(Key::Escape);
  EXPECT_FALSE(open());
  EXPECT_EQ(e->activeName(), "service") << "Escape closed the overlay, not the service screen";
}

}  // namespace
}  // namespace arcade
