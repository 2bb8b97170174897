// The game in a window under Xvfb with Mesa's software renderer: the picture of a fixture scene, buttons
// pressed by mouse and by a held touch, the advert overlay, sound, closing, the frame-time report, and
// no display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/objects/camera.h"
#include "platform/engine/engine.h"
#include "platform/base/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/temp_dir.h"
#pragma GCC diagnostic pop

namespace arcade {
namespace {

namespace fs = std::filesystem;

const std::string kScenes = std::string(ARCADE_TEST_DIR) + "/window/scenes";
constexpr int kW = 1280, kH = 720;

struct Rgb {
  int r, g, b;
};

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  // The mean colour of a 5x5 patch around a pixel (y down).
  Rgb at(int x, int y) const {
    int n = 0, r = 0, g = 0, b = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
        const unsigned char* p = &px[(size_t(yy) * w + xx) * 3];
        r += p[0], g += p[1], b += p[2], ++n;
      }
    return {r / n, g / n, b / n};
  }
  int count(int x0, int y0, int x1, int y1, bool (*pred)(Rgb)) const {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) {
        const unsigned char* p = &px[(size_t(y) * w + x) * 3];
        n += pred({p[0], p[1], p[2]});
      }
    return n;
  }
};

bool red(Rgb c) { return c.r > 120 && c.r > 3 * c.g && c.r > 3 * c.b; }
bool green(Rgb c) { return c.g > 120 && c.g > 2 * c.r && c.g > 2 * c.b; }
bool blue(Rgb c) { return c.b > 120 && c.b > 2 * c.r && c.b > 2 * c.g; }
bool orange(Rgb c) { return c.r > 180 && c.g > 70 && c.g < 180 && c.b < 60; }
bool grey(Rgb c) { return c.r > 80 && c.r < 220 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12; }
bool magenta(Rgb c) { return c.r > 150 && c.b > 150 && c.g < 60; }
bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool near(Rgb c, Rgb want) { return std::abs(c.r - want.r) < 6 && std::abs(c.g - want.g) < 6 && std::abs(c.b - want.b) < 6; }

struct Outcome {
  int code = -1;
  std::string out, err;
  nlohmann::json dump;
};

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is missing (Debian package xvfb)";
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::string read(const std::string& name) {
    std::ifstream in(dir / name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Starts the window on a virtual screen with the software renderer. In a sanitizer build the leak
  // check stays off for the window: D-Bus and Mesa's driver (unloaded at exit) keep a few blocks.
  // `background` runs the game in the background of a shell on the virtual screen ("& ... wait $!").
  Outcome window(const std::string& args, const std::string& env = "", const std::string& background = "") {
    std::string game = std::string(ARCADE_FIXTURE_BINARY) + " --scene-dir " + kScenes + " --prefs " + (dir / "prefs.db").string() +
                       " --config " + (dir / "none.ini").string() + " --dump " + (dir / "dump.json").string() + " " + args +
                       " >" + (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
    if (!background.empty()) game = "sh -c '" + game + " " + background + "'";
    std::string cmd = env + " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 " +
                      "xvfb-run -a -s '-screen 0 1280x720x24' " + game;
    int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read("out.txt");
    r.err = read("err.txt");
    std::ifstream dump(dir / "dump.json");
    if (dump) r.dump = nlohmann::json::parse(dump, nullptr, false);
    fs::remove(dir / "dump.json");
    return r;
  }

  // The picture a fixture scene shows after `frames` frames (empty, and a failure, when the window
  // did not run).
  Picture screenshotOf(const std::string& scene, int frames = 2) {
    const std::string name = scene + ".png";
    Outcome r = window("--scene " + scene + " --frames " + std::to_string(frames) + " --screenshot " + (dir / name).string());
    EXPECT_EQ(r.code, 0) << r.err;
    return picture(name);
  }

  Picture picture(const std::string& name) {
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load((dir / name).c_str(), &p.w, &p.h, &n, 3);
    if (data) {
      p.px.assign(data, data + size_t(p.w) * p.h * 3);
      stbi_image_free(data);
    }
    return p;
  }

  test::TempDir temp{"arcade-window"};
  fs::path dir = temp.path;
};

// Where the engine's camera puts an object of a fixture scene, in pixels with y down.
std::pair<int, int> screenPlace(const std::string& object, const std::string& scene = "fixture") {
  log::setEcho(false);
  Engine e(EngineOptions{kScenes, "", "", 1, kW, kH, true});
  EXPECT_TRUE(e.loadBuildList());
  EXPECT_TRUE(e.loadNow(scene));
  GameObject* obj = e.find(object);
  Vec2 s{-1000, -1000};
  EXPECT_TRUE(obj && e.mainCamera() && worldToScreen(*e.mainCamera(), obj->position(), kW, kH, s)) << object;
  log::setEcho(true);
  return {int(std::lround(s.x)), int(std::lround(kH - s.y))};
}

TEST_F(WindowTest, ScreenshotShowsTheShapesParticlesAndLabels) {
  Outcome r = window("--scene fixture --frames 3 --screenshot " + (dir / "shot.png").string());
  ASSERT_EQ(r.code, 0) << r.err;
  Picture p = picture("shot.png");
  ASSERT_EQ(p.w, kW);
  ASSERT_EQ(p.h, kH);

  struct Case {
    const char* object;
    bool (*pred)(Rgb);
  } cases[] = {{"RedBox", red}, {"GreenSphere", green}, {"BlueCylinder", blue}, {"Floor", grey}, {"Sparks", orange}};
  for (const Case& c : cases) {
    auto [x, y] = screenPlace(c.object);
    Rgb got = p.at(x, y);
    EXPECT_TRUE(c.pred(got)) << c.object << " at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
  }

  // The camera's background where nothing stands.
  EXPECT_TRUE(near(p.at(30, kH - 30), {20, 20, 26}));
  // The 3D label near its object's place, and the HUD label: its panel from (460, 60) to (820, 130) with white text.
  auto [tx, ty] = screenPlace("Tag3D");
  EXPECT_GT(p.count(tx - 40, ty - 30, tx + 40, ty + 30, white), 60);
  EXPECT_TRUE(magenta(p.at(466, 66)));
  EXPECT_TRUE(magenta(p.at(814, 124)));
  EXPECT_FALSE(magenta(p.at(466, 140)));
  EXPECT_GT(p.count(460, 60, 820, 130, white), 300);
  EXPECT_EQ(p.count(0, 0, kW, 50, white), 0);
}

// The "fullscreen" setting opens the game over the whole screen; without it the window keeps its size.
TEST_F(WindowTest, TheFullscreenSettingFillsTheScreen) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    write("none.ini", std::string("# display\nfullscreen = ") + (full ? "true" : "false") + "\n");
    Outcome r = window("--scene fixture --screen 640x360 --frames 5 --screenshot " + (dir / "shot.png").string());
    ASSERT_EQ(r.code, 0) << r.err;
    Picture p = picture("shot.png");
    EXPECT_EQ(p.w, full ? 1280 : 640);
    EXPECT_EQ(p.h, full ? 720 : 360);
  }
}

TEST_F(WindowTest, MouseClicksAndAHeldTouchPressButtons) {
  // Pixels with y growing upward. Hello's centre: (440, 460); Locked: (840, 460); the steering
  // button: (1160, 100), 40 pixels in from the bottom-right corner; the slider runs from x 440 to 840
  // at y 600, 100 pixels below the top.
  write("input.txt", R"(
5 mouse_down 440 460
7 mouse_up 440 460
10 mouse_down 840 460
12 mouse_up 840 460
15 mouse_down 440 460
16 mouse_move 700 500
17 mouse_up 700 500
20 touch_down 3 1160 100
25 touch_move 3 1170 110
40 touch_up 3
45 mouse_down 740 600
47 mouse_up 740 600
)");
  Outcome r = window("--scene buttons --frames 50 --input " + (dir / "input.txt").string());
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<std::pair<int, std::string>> calls;
  for (auto& l : r.dump["log"])
    if (l["text"].get<std::string>().starts_with("DebugLog: ")) calls.push_back({l["frame"], l["text"]});
  ASSERT_EQ(calls.size(), 4u) << r.dump["log"].dump();
  // One click: the locked button and the press that slid off do nothing.
  EXPECT_EQ(calls[0].second, "DebugLog: hello Logger");
  EXPECT_GT(calls[0].first, 7);
  EXPECT_LT(calls[0].first, 10);
  // Held from the touch's start to its end, though it moved.
  EXPECT_EQ(calls[1].second, "DebugLog: pressed Logger");
  EXPECT_EQ(calls[2].second, "DebugLog: released Logger");
  EXPECT_GT(calls[1].first, 19);
  EXPECT_LT(calls[1].first, 25);
  EXPECT_GT(calls[2].first, 40);
  // The slider, pressed three quarters along, calls onChange with its value.
  ASSERT_TRUE(calls[3].second.starts_with("DebugLog: value ")) << calls[3].second;
  int v = std::stoi(calls[3].second.substr(16));
  EXPECT_GE(v, 65);
  EXPECT_LE(v, 85);
}

// The UI is drawn again only where it changed: a button lights up under the pointer and goes back to
// its colour when the pointer leaves, while the rest of the screen keeps what it showed.
TEST_F(WindowTest, AButtonLightsUnderThePointerAndGoesBackWhenItLeaves) {
  // Hello spans x 340 to 540 and y 220 to 300 on screen (y down); (355, 235) is inside it, clear of its text.
  struct Case {
    const char* what;
    std::string input;
  } cases[] = {{"untouched", "1 mouse_move 100 100\n"},
               {"hovered", "1 mouse_move 100 100\n4 mouse_move 440 460\n"},
               {"left again", "1 mouse_move 100 100\n4 mouse_move 440 460\n8 mouse_move 100 100\n"}};
  std::vector<Picture> shots;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("input.txt", c.input);
    Outcome r = window("--scene buttons --frames 12 --input " + (dir / "input.txt").string() + " --screenshot " +
                       (dir / "shot.png").string());
    ASSERT_EQ(r.code, 0) << r.err;
    shots.push_back(picture("shot.png"));
    ASSERT_EQ(shots.back().w, kW);
  }
  const Rgb plain = shots[0].at(355, 235), lit = shots[1].at(355, 235), back = shots[2].at(355, 235);
  EXPECT_FALSE(near(lit, plain)) << lit.r << " " << lit.g << " " << lit.b;
  EXPECT_TRUE(near(back, plain)) << back.r << " " << back.g << " " << back.b;
  // The locked button and the slider look the same throughout.
  for (const Picture& p : shots) {
    EXPECT_TRUE(near(p.at(755, 235), shots[0].at(755, 235)));
    EXPECT_TRUE(near(p.at(660, 100), shots[0].at(660, 100)));
  }
}

// The rewarded video shows a full-screen overlay; Skip ends it unrewarded, running out pays the coins.
TEST_F(WindowTest, AdvertOverlayIsSkippedOrRunsOut) {
  const std::string show = "2 call Ads AdControler.PlayRewardedVideoAd\n";
  const Rgb scene{89, 153, 230};  // the default camera background
  write("show.txt", show);
  Outcome shown = window("--scene advert --frames 10 --input " + (dir / "show.txt").string() + " --screenshot " +
                     (dir / "shown.png").string());
  ASSERT_EQ(shown.code, 0) << shown.err;
  Picture p = picture("shown.png");
  EXPECT_TRUE(near(p.at(30, 30), {10, 12, 22}));
  EXPECT_GT(p.count(1080, 624, 1248, 684, white), 50);  // "Skip"

  write("skip.txt", show + "20 mouse_down 1164 66\n22 mouse_up 1164 66\n");
  Outcome skipped = window("--scene advert --frames 40 --input " + (dir / "skip.txt").string() + " --screenshot " +
                       (dir / "skipped.png").string());
  ASSERT_EQ(skipped.code, 0) << skipped.err;
  EXPECT_EQ(skipped.dump["fields"]["InsertCoins.Coins"], 0);
  EXPECT_TRUE(near(picture("skipped.png").at(30, 30), scene));

  // Five seconds of frames: each frame lasts at least 15 ms of the real clock.
  Outcome finished = window("--scene advert --frames 400 --input " + (dir / "show.txt").string());
  ASSERT_EQ(finished.code, 0) << finished.err;
  EXPECT_EQ(finished.dump["fields"]["InsertCoins.Coins"], 2);
}

// SDL's disk driver stands in for a sound card: the mixed output lands in a file of float stereo frames.
TEST_F(WindowTest, SoundsOfTheFirstSceneReachTheDevice) {
  const std::string raw = (dir / "audio.raw").string();
  Outcome r = window("--scene sound --frames 60", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw);
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(raw, std::ios::binary);
  std::vector<float> s;
  for (float x; in.read(reinterpret_cast<char*>(&x), sizeof x);) s.push_back(x);
  ASSERT_GT(s.size(), 44100u / 2) << "less than a quarter second of sound";
  auto peak = [&](size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
  };
  EXPECT_GT(peak(0, s.size() / 4), 0.5f);                        // the coin
  EXPECT_GT(peak(s.size() * 3 / 4, s.size() * 9 / 10), 0.05f);  // the loop goes on after it
  EXPECT_LE(peak(0, s.size()), 1.0f);
}

// Closing the window (SDL turns SIGTERM into the same quit event) ends the run cleanly: the state dump
// at exit is written and the exit code is 0.
TEST_F(WindowTest, ClosingTheWindowQuitsCleanly) {
  write("input.txt", "10 call Logger DebugLog.hello\n");
  const std::string pid = (dir / "pid").string();
  Outcome r;
  std::thread run([&] {
    r = window("--scene buttons --frames 3000 --input " + (dir / "input.txt").string(), "", "& echo $! >" + pid + "; wait $!");
  });
  bool running = false;
  for (int i = 0; i < 600 && !running; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    running = read("err.txt").find("DebugLog: hello Logger") != std::string::npos;
  }
  int id = 0;
  std::ifstream(pid) >> id;
  if (running && id > 0) kill(id, SIGTERM);
  run.join();
  ASSERT_TRUE(running) << r.err;
  EXPECT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(r.dump.is_object()) << "no state dump at exit";
  EXPECT_GT(r.dump["frame"].get<int>(), 10);
  EXPECT_LT(r.dump["frame"].get<int>(), 3000) << "ran to the end instead of closing";
}

TEST_F(WindowTest, StatsReportTheMedianAndThe99thPercentile) {
  Outcome r = window("--scene fixture --frames 20 --stats");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("frame time over 20 frames: median "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" ms, 99th percentile "), std::string::npos) << r.out;
  // Once, when the first frame is on the screen, before the report.
  const size_t shown = r.out.find("first frame shown ");
  ASSERT_NE(shown, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("first frame shown ", shown + 1), std::string::npos) << r.out;
  EXPECT_LT(shown, r.out.find("frame time over ")) << r.out;
  EXPECT_NE(r.out.find(" ms after start\n", shown), std::string::npos) << r.out;
  // What the frames cost the processor, whatever else runs on the machine.
  const std::string key = "processor time per frame after the first: ";
  const size_t at = r.out.find(key);
  ASSERT_NE(at, std::string::npos) << r.out;
  EXPECT_GT(std::stod(r.out.substr(at + key.size())), 0) << r.out;
}

// Unpaced, the window steps the fixed game clock (the same game time whatever the frames cost) and the
// report counts what the frames drew.
TEST_F(WindowTest, UnpacedRunsOnTheFixedClockAndCountsTrianglesAndUiVertices) {
  Outcome r = window("--scene fixture --frames 30 --fps 30 --stats --unpaced");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(r.dump.is_object()) << r.err;
  EXPECT_EQ(r.dump["frame"].get<int>(), 30);
  EXPECT_NEAR(r.dump["time"].get<double>(), 1.0, 1e-6);
  EXPECT_NE(r.out.find("update, draw and swap: median "), std::string::npos) << r.out;
  const std::string key = "triangles per frame: median ";
  const size_t at = r.out.find(key);
  ASSERT_NE(at, std::string::npos) << r.out;
  EXPECT_GT(std::stol(r.out.substr(at + key.size())), 0) << r.out;
  EXPECT_NE(r.out.find("UI vertices per frame: median "), std::string::npos) << r.out;
}

// The frame log: a heading, then a line per frame in order with where its time went (game, scene, UI
// built, UI drawn, swap: together no more than the whole frame) and what it drew. A log that cannot be
// written is said once, and the game runs on.
TEST_F(WindowTest, FrameLogHasALinePerFrameWhoseCostsAddUpToTheFrame) {
  const fs::path log = dir / "frames.txt";
  Outcome r = window("--scene fixture --frames 12 --unpaced --frame-log " + log.string());
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(log);
  std::string heading;
  ASSERT_TRUE(std::getline(in, heading));
  EXPECT_EQ(heading, "# frame game_ms scene_ms ui_ms layer_ms swap_ms frame_ms draws triangles ui_vertices ui_tiles");
  int frames = 0;
  for (std::string line; std::getline(in, line); ++frames) {
    std::istringstream fields(line);
    int frame = -1, draws = -1, tiles = -1;
    double game, scene, ui, layer, swap, whole;
    long triangles = -1, vertices = -1;
    ASSERT_TRUE(fields >> frame >> game >> scene >> ui >> layer >> swap >> whole >> draws >> triangles >> vertices >> tiles) << line;
    EXPECT_EQ(frame, frames) << line;
    for (double part : {game, scene, ui, layer, swap}) EXPECT_GE(part, 0) << line;
    EXPECT_LE(game + scene + ui + layer + swap, whole + 0.01) << line;
    EXPECT_GT(draws, 0) << line;
    EXPECT_GT(triangles, 0) << line;
    EXPECT_GE(tiles, 0) << line;
  }
  EXPECT_EQ(frames, 12);

  Outcome unwritable = window("--scene fixture --frames 3 --frame-log " + (dir / "missing" / "frames.txt").string());
  EXPECT_EQ(unwritable.code, 0) << unwritable.err;
  EXPECT_NE(unwritable.err.find("frame log: cannot write "), std::string::npos) << unwritable.err;
}

// A crowded stage costs a draw call per mesh, not per shape: 150 boxes in view are one call, 20
// see-through cylinders in a row one more, and 40 spheres behind the camera none. The picture keeps
// every box.
TEST_F(WindowTest, StatsCountOneDrawPerMeshAndNoneForWhatIsOutOfView) {
  Outcome r = window("--scene crowd --frames 10 --stats --screenshot " + (dir / "crowd.png").string());
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string key = "draws per frame: median ";
  const size_t at = r.out.find(key);
  ASSERT_NE(at, std::string::npos) << r.out;
  const int draws = std::stoi(r.out.substr(at + key.size()));
  EXPECT_GE(draws, 2) << r.out;
  EXPECT_LE(draws, 3) << r.out;  // and at most one for the (empty) UI
  Picture p = picture("crowd.png");
  ASSERT_EQ(p.w, kW);
  // The grid's left and right columns (x 160 to 1120 on screen), and nothing beyond them.
  EXPECT_GT(p.count(150, 0, 300, kH, red), 20000);
  EXPECT_GT(p.count(980, 0, 1130, kH, red), 20000);
  EXPECT_EQ(p.count(0, 0, 140, kH, red) + p.count(1140, 0, kW, kH, red), 0);
}

// Opaque shapes skip their far sides; a mirrored shape's triangles wind the other way and a shape
// around the camera is seen from inside, so both must still show their near, lit sides. With the
// wrong side skipped, the far sides would show, unlit, or nothing at all.
TEST_F(WindowTest, MirroredShapesAndAShapeAroundTheCameraStillShow) {
  Outcome r = window("--scene sides --frames 2 --screenshot " + (dir / "sides.png").string());
  ASSERT_EQ(r.code, 0) << r.err;
  Picture p = picture("sides.png");
  ASSERT_EQ(p.w, kW);
  auto [bx, by] = screenPlace("Mirrored", "sides");
  EXPECT_GT(p.count(bx - 60, by - 60, bx + 60, by + 60, red), 3000);
  auto [sx, sy] = screenPlace("MirroredTwice", "sides");
  Rgb got = p.at(sx, sy);
  EXPECT_TRUE(blue(got)) << got.r << " " << got.g << " " << got.b;
  // The dome's inside fills the background, in its own shade.
  auto dome = [](Rgb c) { return c.g > 50 && c.g > 3 * c.r && c.g > 3 * c.b; };
  EXPECT_TRUE(dome(p.at(30, 30)));
  EXPECT_TRUE(dome(p.at(kW - 30, kH - 30)));
}

// A box is seen from outside when the eye lies outside it, so its far sides are skipped; but where
// the eye is nearer to it than the near plane reaches, the near plane cuts its front open and its far
// inside must show through, not the background.
TEST_F(WindowTest, ABoxTheNearPlaneCutsOpenShowsItsInside) {
  Picture p = screenshotOf("nearface");
  ASSERT_EQ(p.w, kW);
  auto yellow = [](Rgb c) { return c.r > 50 && c.g > 45 && 3 * c.b < c.r; };
  for (int x : {kW * 3 / 5, kW * 9 / 10, kW - 10})  // its left side, then what the near plane cuts
    for (int y : {kH / 2, 20, kH - 20}) EXPECT_TRUE(yellow(p.at(x, y))) << x << "," << y;
  EXPECT_TRUE(near(p.at(kW / 4, kH / 2), {20, 20, 26})) << "the background left of the box";
}

// A perspective camera that asks for a sky gets one that deepens from the horizon up, not the flat
// background; a drawn model with no light that casts throws a round shadow on the floor under it.
TEST_F(WindowTest, SkyDeepensUpwardsAndADrawnModelShadowsTheFloor) {
  Outcome r = window("--scene look --frames 3 --screenshot " + (dir / "look.png").string());
  ASSERT_EQ(r.code, 0) << r.err;
  Picture p = picture("look.png");
  ASSERT_EQ(p.w, kW);
  const Rgb top = p.at(kW / 2 + 200, 20), low = p.at(kW / 2 + 200, 235);
  EXPECT_FALSE(near(top, {89, 153, 230})) << "a flat fill";
  EXPECT_GT(low.r + low.g + low.b, top.r + top.g + top.b + 30) << "no paler horizon";
  auto [ux, uy] = screenPlace("UnderWalker", "look");
  auto [bx, by] = screenPlace("BesideWalker", "look");
  const Rgb under = p.at(ux, uy + 4), beside = p.at(bx, by);
  EXPECT_LT(under.r + under.g + under.b + 60, beside.r + beside.g + beside.b)
      << under.r << " " << under.g << " " << under.b << " beside " << beside.r << " " << beside.g << " " << beside.b;
}

// A light that casts darkens the floor where a shape above stands in its way, and only there.
TEST_F(WindowTest, ALightThatCastsShadowsTheFloorUnderAShape) {
  Picture p = screenshotOf("sunlit");
  ASSERT_EQ(p.w, kW);
  auto [sx, sy] = screenPlace("InShadow", "sunlit");
  auto [lx, ly] = screenPlace("InSun", "sunlit");
  const Rgb shade = p.at(sx, sy), sun = p.at(lx, ly);
  EXPECT_LT(shade.r + shade.g + shade.b + 90, sun.r + sun.g + sun.b)
      << shade.r << " " << shade.g << " " << shade.b << " in the sun " << sun.r << " " << sun.g << " " << sun.b;
}

// The sky is not drawn where a box hides it whole, but every pixel the box leaves open gets the sky,
// up to the box's edge, never the haze the frame is cleared to.
TEST_F(WindowTest, TheSkyFillsEveryPixelBesideABoxThatHidesPartOfIt) {
  Picture p = screenshotOf("wall");
  ASSERT_EQ(p.w, kW);
  auto sky = [](Rgb c) { return c.b > 200 && c.b > c.r + 40; };
  for (int y : {20, kH / 4, kH / 2 - 10}) {  // above the horizon
    EXPECT_TRUE(red(p.at(kW / 4, y))) << y;
    for (int x : {kW / 2 - 7, kW / 2 + 20, kW - 20}) {
      const Rgb c = p.at(x, y);
      EXPECT_TRUE(sky(c)) << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
    }
  }
}

// A scene loaded after the first fades in from dark: the sky, the shapes and the haze of far ground
// under the horizon (where the frame is only cleared) all darken by one share, which grows back to
// the full picture within a quarter second.
TEST_F(WindowTest, ALoadedSceneFadesInFromDarkAllOfItAlike) {
  write("input.txt", "1 call Loader DebugLog.load 9\n");
  std::vector<Picture> shots;
  for (int frames : {3, 30}) {
    const std::string name = "fade" + std::to_string(frames) + ".png";
    Outcome r = window("--scene fadein --frames " + std::to_string(frames) + " --input " + (dir / "input.txt").string() +
                       " --screenshot " + (dir / name).string());
    ASSERT_EQ(r.code, 0) << r.err;
    shots.push_back(picture(name));
    ASSERT_EQ(shots.back().w, kW);
  }
  const std::pair<int, int> places[] = {{kW / 2, 20}, {kW / 2, kH / 2}, {kW / 2, kH - 20}, {100, kH - 20}};
  const Rgb haze = shots[1].at(100, kH - 20);
  EXPECT_TRUE(near(haze, {91, 123, 130})) << haze.r << " " << haze.g << " " << haze.b;
  std::vector<double> shares;
  for (auto [x, y] : places) {
    const Rgb dark = shots[0].at(x, y), full = shots[1].at(x, y);
    shares.push_back(double(dark.r + dark.g + dark.b) / std::max(1, full.r + full.g + full.b));
  }
  for (double share : shares) {
    EXPECT_GT(share, 0.15);
    EXPECT_LT(share, 0.45);
    EXPECT_NEAR(share, shares[0], 0.05);
  }
}

// A tint above 1 flashes a shape brighter than its colour; the settings file's reduced_motion holds
// it at its colour.
TEST_F(WindowTest, ReducedMotionHoldsFlashesAtTheShapesColour) {
  auto brightness = [&](bool reduced) {
    std::ofstream(dir / "none.ini") << "reduced_motion = " << (reduced ? "true" : "false") << "\n";
    Outcome r = window("--scene flash --frames 3 --screenshot " + (dir / "flash.png").string());
    std::filesystem::remove(dir / "none.ini");
    EXPECT_EQ(r.code, 0) << r.err;
    Picture p = picture("flash.png");
    Rgb c = p.at(kW / 2, kH / 2);
    return c.r + c.g + c.b;
  };
  const int flashed = brightness(false), held = brightness(true);
  EXPECT_GT(flashed, held + 90) << flashed << " against " << held;
}

TEST(WindowStart, NoDisplaySaysSoInOneLineAndSuggestsHeadless) {
  test::TempDir temp("arcade-nodisplay");
  std::string err = temp.file("err.txt");
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(ARCADE_FIXTURE_BINARY) + " --scene-dir " +
                    kScenes + " --scene fixture --frames 1 --prefs " + err + ".db 2>" + err;
  int status = std::system(cmd.c_str());
  std::ifstream in(err);
  std::string first, rest;
  std::getline(in, first);
  std::getline(in, rest, '\0');
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_NE(first.find("no display"), std::string::npos) << first;
  EXPECT_NE(first.find("--headless"), std::string::npos) << first;
  EXPECT_EQ(rest, "");
}

}  // namespace
}  // namespace arcade
