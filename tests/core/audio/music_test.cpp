// Music and sound: the jukebox, the music restart, the single music object, the title caption,
// the shared sound sources and the ambience, on small scenes; the jukebox tracks of the menu.
#include <gtest/gtest.h>

#include <set>

#include "core/audio/audioscript.h"
#include "core/audio/audiosources.h"
#include "core/audio/musicdestroyer.h"
#include "core/audio/musictoggle.h"
#include "core/audio/soundsandparticles.h"
#include "core/audio/zuvevozedited.h"
#include "platform/sound/synth.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

// Builds small scenes from JSON text, runs them frame by frame and checks which objects are shown,
// which captions they carry and which sounds were logged; the last test loads the real menu
// instead. The jukebox tests share one generated scene and press the jukebox by calling its
// registered method. Other requests are made by writing the components' static fields directly.
// Those fields belong to no scene and outlive a load. Time is counted in frames, 60 to the second.
std::string jukeboxScene() {
  std::string tracks, fields;
  for (int i = 0; i < 9; ++i) {
    // The leading comma lets each track follow the Caption object in the panel's child list.
    // Object numbers start at 0 and clip numbers at 1, so T0 holds jukebox1 and T8 holds jukebox9.
    // All nine start inactive, which leaves it to the jukebox to show one.
    tracks += R"(, {"name": "T)" + std::to_string(i) + R"(", "active": false, "sounds": [{"clip": "jukebox)" +
              std::to_string(i + 1) + R"(", "loop": true, "music": true, "playOnAwake": true}]})";
    fields += R"(, "music)" + std::to_string(i) + R"(": "T)" + std::to_string(i) + "\"";
  }
  return R"({"objects": [{"name": "Jukebox", "components": [{"component": "zuvevozedited", "zuvevoz": "Panel", "musicname": "Caption")" +
         fields + R"(}], "children": [{"name": "Panel", "children": [{"name": "Caption", "ui": {"kind": "text"}})" + tracks +
         R"(]}]}]})";
}

class MusicTest : public test::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    e.setBuildList({"a", "b"});
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void load(const std::string& name, const std::string& json) {
    e.addScene(name, json);
    ASSERT_TRUE(e.loadNow(name));
  }
  // Gives one character per track, its digit when shown and a dot when not, so "..2......" means
  // that track 2 alone is on. It relies on `find` passing over inactive objects.
  std::string shownTracks() const {
    std::string s;
    for (int i = 0; i < 9; ++i) s += e.find("T" + std::to_string(i)) ? char('0' + i) : '.';
    return s;
  }
  // Calls the method through its registered name, as a button would. Callers run a frame
  // afterwards before they look at the tracks or the caption.
  void next() { ASSERT_TRUE(e.callMethod(*e.findAny("Jukebox")->getByClass("zuvevozedited"), "musicchange", std::nullopt)); }
};

// From track 0, eight presses reach the last track; the ninth leaves one frame as it was while the
// number wraps, and track 0 takes over in the next frame; the tenth press goes on to track 1.
TEST_F(MusicTest, NinthAndTenthPress) {
  load("a", jukeboxScene());
  e.runFrames(1);
  EXPECT_EQ(shownTracks(), "0........");
  for (int i = 0; i < 8; ++i) {
    next();
    e.runFrames(1);
  }
  EXPECT_EQ(shownTracks(), "........8");
  EXPECT_EQ(getText(e.find("Caption")), "RandomRace");
  next();
  e.runFrames(1);
  EXPECT_EQ(shownTracks(), "........8");
  EXPECT_EQ(getText(e.find("Caption")), "RandomRace");
  e.runFrames(1);
  EXPECT_EQ(shownTracks(), "0........");
  EXPECT_EQ(getText(e.find("Caption")), "The 8-Bit Circus");
  next();
  e.runFrames(1);
  EXPECT_EQ(shownTracks(), ".1.......");
  EXPECT_EQ(getText(e.find("Caption")), "ZuveVoz");
}

TEST_F(MusicTest, EveryTrackHasItsCaption) {
  load("a", jukeboxScene());
  const char* titles[] = {"The 8-Bit Circus", "ZuveVoz", "Puzzle-Caves", "BubbleGumPuzzler", "Frosty-Puzzler",
                          "Frantic-Gameplay", "VremoNeonOwl", "BossTheme", "RandomRace"};
  // The check comes before the press, so the first pass sees the starting track and the ninth sees
  // track 8. The press after the last check is not looked at.
  for (const char* title : titles) {
    e.runFrames(1);
    EXPECT_EQ(getText(e.find("Caption")), title);
    next();
  }
}

TEST_F(MusicTest, SecondJukeboxSceneKeepsTheFirstJukeboxAndItsTrack) {
  e.addScene("b", jukeboxScene());
  load("a", jukeboxScene());
  e.runFrames(1);
  // Moves the first jukebox to track 2. A jukebox fresh from scene b would show track 0, so the
  // checks below can tell which of the two stayed.
  for (int i = 0; i < 2; ++i) {
    next();
    e.runFrames(1);
  }
  GameObject* first = e.find("Jukebox");
  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(2);
  // Destroyed objects may still be in the list, so the count leaves them out.
  EXPECT_EQ(std::count_if(e.objects().begin(), e.objects().end(), [](auto& o) { return o->name == "Jukebox" && !o->destroyed(); }), 1);
  EXPECT_EQ(e.find("Jukebox"), first);
  EXPECT_EQ(getText(e.find("Caption")), "Puzzle-Caves");
  EXPECT_EQ(shownTracks(), "..2......");
}

TEST_F(MusicTest, CoinScreenDismissesTheJukeboxAndTheDeactivatorBringsItBack) {
  e.addScene("b", R"({"objects": [{"name": "Back", "components": [{"component": "jukeboxdeactivator"}]}]})");
  load("a", jukeboxScene());
  e.runFrames(1);
  ASSERT_NE(e.find("Panel"), nullptr);
  // Stands in for the coin screen: the jukebox reads this static request in its next update.
  zuvevozedited::destroythis = true;
  e.runFrames(1);
  EXPECT_EQ(e.find("Panel"), nullptr);
  EXPECT_EQ(e.find("T0"), nullptr);
  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(1);
  EXPECT_NE(e.find("Panel"), nullptr);
}

TEST_F(MusicTest, TwoRestartsWithinTwoSecondsEndWithTheMusicShownAndPlayedAgain) {
  load("a", R"({"objects": [{"name": "Toggle", "components": [{"component": "musictoggle", "musicfile": "Music"}]},
                            {"name": "Music", "sounds": [{"clip": "stage1", "loop": true, "music": true, "playOnAwake": true}]}]})");
  e.runFrames(1);
  musictoggle::musicon = false;
  e.runFrames(1);
  EXPECT_TRUE(musictoggle::musicon);
  EXPECT_EQ(e.find("Music"), nullptr);
  // The second restart is asked for 61 frames after the first, while the first is still waiting
  // out its 120 frames, so two coroutines overlap.
  e.runFrames(60);
  musictoggle::musicon = false;
  e.runFrames(1);
  EXPECT_EQ(e.find("Toggle")->get<musictoggle>()->runningCoroutines("musicdelay"), 2);
  // Brings the first restart to 131 frames, past its two seconds, and the second only to 70.
  e.runFrames(70);  // the first restart shows it again
  EXPECT_NE(e.find("Music"), nullptr);
  // Brings the second restart to 130 frames, so both coroutines have ended and the music must
  // still be shown.
  e.runFrames(60);
  EXPECT_NE(e.find("Music"), nullptr);
  EXPECT_EQ(e.find("Toggle")->get<musictoggle>()->runningCoroutines("musicdelay"), 0);
  // One start when the scene loads and one for each of the two restarts.
  EXPECT_EQ(std::count_if(e.sounds().begin(), e.sounds().end(), [](auto& s) { return s.clip == "stage1"; }), 3);
}

TEST_F(MusicTest, SingleMusicObjectSurvivesAndLaterCopiesGo) {
  const char* scene = R"({"objects": [{"name": "Music", "sounds": [{"clip": "menu", "music": true, "playOnAwake": true}],
                                       "components": [{"component": "musicdestroyer"}]}]})";
  e.addScene("b", scene);
  load("a", scene);
  GameObject* first = e.find("Music");
  ASSERT_TRUE(e.loadNow("b"));
  e.runFrames(1);
  EXPECT_EQ(std::count_if(e.objects().begin(), e.objects().end(), [](auto& o) { return o->name == "Music" && !o->destroyed(); }), 1);
  // The count alone would also hold if the newcomer had replaced the old object; the same pointer
  // proves that the first one survived.
  EXPECT_EQ(e.find("Music"), first);
  EXPECT_TRUE(first->sound(0)->isPlaying());
  destroyNow(first);
  ASSERT_TRUE(e.loadNow("b"));  // the slot is empty again: the new one stays
  EXPECT_NE(e.find("Music"), nullptr);
  EXPECT_EQ(musicdestroyer::Instance.get(), e.find("Music")->get<musicdestroyer>());
}

TEST_F(MusicTest, TitleMusicGoesOnceTheJukeboxIsDismissedAndShowsItsCaption) {
  load("a", R"({"objects": [{"name": "Title", "ui": {"kind": "text"}, "components": [{"component": "musictitle"}, {"component": "musicplayfalse"}]}]})");
  e.runFrames(3);
  EXPECT_EQ(getText(e.find("Title")), "Music Banana Craziness by Quellby");
  zuvevozedited::destroythis = true;
  e.runFrames(1);
  // `findAny` also returns inactive objects, so the title must be gone and not just hidden.
  EXPECT_EQ(e.findAny("Title"), nullptr);
}

TEST_F(MusicTest, SharedSoundSources) {
  load("a", R"({"objects": [
    {"name": "Shared", "sounds": [{"clip": "key"}, {"clip": "chest"}, {"clip": "star"}], "components": [{"component": "audioscript"}]},
    {"name": "Health", "sounds": [{"clip": "pickup"}], "components": [{"component": "audiosources"}]},
    {"name": "Impact", "sounds": [{"clip": "crash"}], "components": [{"component": "soundsandparticles", "boom": "Boom"}]},
    {"name": "Boom", "particles": {}},
    {"name": "Test", "active": false, "components": [{"component": "soundtest"}]}]})");
  e.runFrames(1);
  // One component hands out three sounds by their order on the object: key, chest, star.
  // Reordering the scene's list would change which clip each static field gives.
  EXPECT_EQ(audioscript::keycollected->clip, "key");
  EXPECT_EQ(audioscript::boxopened->clip, "chest");
  EXPECT_EQ(audioscript::starscollected->clip, "star");
  EXPECT_EQ(audiosources::healthpickup->clip, "pickup");
  EXPECT_EQ(soundsandparticles::heavyimpact->clip, "crash");
  // The tester stays inactive until the shared fields have been filled and checked, so that it
  // starts with them in place.
  e.findAny("Test")->setActive(true);
  e.runFrames(2);
  auto* impact = e.find("Impact")->get<soundsandparticles>();
  for (const char* m : {"heavyimpactsound", "boomeffect", "ballbouncesound"}) e.callMethod(*impact, m, std::nullopt);
  std::vector<std::string> played;
  for (auto& s : e.sounds()) played.push_back(s.clip);
  // Comparing the whole list fixes both order and number: one more sound from any of the three
  // calls would fail here.
  EXPECT_EQ(played, (std::vector<std::string>{"key", "crash"}));
  ASSERT_EQ(e.particlesPlayed().size(), 1u);
  EXPECT_EQ(e.particlesPlayed()[0].object, "Boom");
}

TEST_F(MusicTest, AmbienceNeverRingsTwiceWithinThreeSeconds) {
  load("a", R"({"objects": [{"name": "Festival", "sounds": [{"clip": ""}],
    "components": [{"component": "MatsuriSoundController", "MatsuriSounds": ["whoosh", "star", "click", "coin"]}]}]})");
  // Five minutes of play, 18000 frames. With 180 frames between rings there is room for about 100
  // of them.
  e.runFrames(60 * 300);
  std::vector<int> frames;
  std::set<std::string> clips;
  for (auto& s : e.sounds()) {
    EXPECT_TRUE(s.oneShot);
    frames.push_back(s.frame);
    clips.insert(s.clip);
  }
  // Keeps the gap check below from passing on an almost empty log, and stops the test before
  // `front()` is called on an empty list.
  ASSERT_GT(frames.size(), 30u);
  EXPECT_EQ(frames.front(), 1);  // the first ring comes as soon as the game time has moved on
  // 180 frames are three seconds. Each ring is measured against the one before it, hence the start
  // at 1.
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 180) << i;
  EXPECT_EQ(clips, (std::set<std::string>{"whoosh", "star", "click", "coin"}));
}

TEST_F(MusicTest, AmbienceWithTooFewClipsStaysQuietForTheMissingOnes) {
  load("a", R"({"objects": [{"name": "Festival", "sounds": [{"clip": ""}],
    "components": [{"component": "MatsuriSoundController", "MatsuriSounds": ["coin"]}]}]})");
  e.runFrames(60 * 120);
  // A ring that picks a missing clip must leave no entry at all; even one with an empty name would
  // fail.
  for (auto& s : e.sounds()) EXPECT_EQ(s.clip, "coin");
}

// The menu's jukebox: nine tracks, each its own generated tune.
TEST(MusicMenuJukebox, NineDifferentTunes) {
  log::setEcho(false);
  // This test does without the fixture, so it clears by hand the static fields that earlier tests
  // in the same process may have left set.
  registry::resetGlobals();
  EngineOptions o;
  o.sceneDir = ARCADE_SCENE_DIR;
  Engine e(o);
  ASSERT_TRUE(e.loadBuildList());
  ASSERT_TRUE(e.loadNow("menu"));
  std::vector<std::vector<float>> tunes;
  std::set<std::string> clips;
  for (int i = 0; i < 9; ++i) {
    // `findAny` is needed because a track that is not playing may be inactive.
    GameObject* t = e.findAny("JukeboxMusic" + std::to_string(i));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->sound(0) && t->sound(0)->music && t->sound(0)->loop);
    clips.insert(t->sound(0)->clip);
    auto clip = makeClip(t->sound(0)->clip);
    ASSERT_TRUE(clip);
    // Copies the samples, since the generated clip lives only for this pass.
    tunes.push_back(clip->samples);
  }
  EXPECT_EQ(clips.size(), 9u);
  // Nine different names do not prove nine different tunes, so the samples are compared too, each
  // pair once: 36 comparisons.
  for (size_t a = 0; a < tunes.size(); ++a)
    for (size_t b = a + 1; b < tunes.size(); ++b) EXPECT_NE(tunes[a], tunes[b]) << a << " and " << b;
}

}  // namespace
}  // namespace arcade
