// The headless runner end to end: options, input script in, state dump out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/script/input_script.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

// What one run left behind. The code is -1 when the process did not exit normally, err holds only
// the first line of stderr, and dump stays null when no dump file was written.
struct RunResult {
  int code;
  std::string err;
  nlohmann::json dump;
};

// Each test gets its own temporary folder with a two-scene game in it. The store file lives there
// too, so runs within one test share it while separate tests do not.
class RunnerTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(dir / "scenes");
    write("scenes/build.json", R"({"scenes": ["first", "second"]})");
    // The button's onClick leads to the Logger object's DebugLog component, so a press shows up as
    // a log line in the dump, which is how the tests see that it arrived.
    write("scenes/first.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "camera": {}},
      {"name": "Hello", "ui": {"kind": "button", "text": "Say hello",
        "onClick": {"object": "Logger", "component": "DebugLog", "method": "hello"}}},
      {"name": "Logger", "components": [{"component": "DebugLog"}]},
      {"name": "Field", "ui": {"kind": "input", "offset": [0, 100]}}]})");
    write("scenes/second.json", R"({"objects": [{"name": "Other"}]})");
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Runs the fixture binary through the shell and waits for it. The --config path names a file
  // that the fixture never creates, and the caller's options come last, directly before the stderr
  // redirection.
  RunResult run(const std::string& args) {
    std::string cmd = std::string(ARCADE_FIXTURE_BINARY) + " --headless --scene-dir " + (dir / "scenes").string() +
                      " --prefs " + (dir / "prefs.db").string() + " --config " + (dir / "none.ini").string() + " " +
                      args + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked before it can
    // be compared with 0 or 2.
    RunResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", nullptr};
    std::ifstream err(dir / "err.txt");
    std::getline(err, r.err);
    std::ifstream dump(dir / "dump.json");
    // With exceptions turned off, a broken dump becomes a discarded value instead of throwing out
    // of the helper.
    if (dump) r.dump = nlohmann::json::parse(dump, nullptr, false);
    // A dump left in place would be read as the result of the next run; the tests that expect no
    // dump depend on this removal.
    fs::remove(dir / "dump.json");
    return r;
  }
  test::TempDir temp{"arcade-runner"};
  // Initialized from temp, so it must stay declared after it.
  fs::path dir = temp.path;
};

TEST_F(RunnerTest, ScriptInDumpOut) {
  write("in.txt",
        "# say hello, type a name, then go on\n"
        "2 press Hello\n"
        "3 type Field Ann  Lee\n"
        "4 mouse_move 10 20\n"
        "5 call Logger DebugLog.value 7\n"
        "\n");
  RunResult r = run("--frames 10 --input " + (dir / "in.txt").string() + " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.dump["frame"], 10);
  EXPECT_EQ(r.dump["scene"]["name"], "first");
  // Both spaces survive: the text is the rest of the line after the object's name, not a list of
  // words.
  EXPECT_EQ(r.dump["texts"]["Field"], "Ann  Lee");
  EXPECT_EQ(r.dump["texts"]["Hello"], "Say hello");
  std::vector<std::string> lines;
  for (auto& l : r.dump["log"]) lines.push_back(l["text"]);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DebugLog: hello Logger"), lines.end());
  // The call event reaches the component's method by name with its argument, without going through
  // a button.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DebugLog: value 7 Logger"), lines.end());
  ASSERT_EQ(r.dump["scene_loads"].size(), 1u);
  EXPECT_TRUE(r.dump.contains("fields"));
  EXPECT_TRUE(r.dump.contains("prefs"));
}

TEST_F(RunnerTest, ScriptedMouseAndTouchPressOnScreenButtons) {
  // "Hello" sits at the centre of the 1280x720 screen; pointer positions count y upward.
  write("in.txt", "2 mouse_down 640 360\n3 mouse_up 640 362\n5 touch_down 1 630 350\n6 touch_up 1\n8 mouse_down 10 10\n9 mouse_up 10 10\n");
  RunResult r = run("--frames 12 --input " + (dir / "in.txt").string() + " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.code, 0) << r.err;
  int hellos = 0;
  for (auto& l : r.dump["log"]) hellos += l["text"] == "DebugLog: hello Logger";
  EXPECT_EQ(hellos, 2);  // the click and the tap; the press beside the button does nothing
}

TEST_F(RunnerTest, QuitStopsTheRunAndScenesLoadByName) {
  write("in.txt", "0 quit\n");
  RunResult r = run("--scene second --input " + (dir / "in.txt").string() + " --dump " + (dir / "dump.json").string());
  ASSERT_EQ(r.code, 0) << r.err;
  // The quit is given on frame 0, and that frame is still counted, so the dump shows 1. No
  // --frames is passed here.
  EXPECT_EQ(r.dump["frame"], 1);
  // Indices follow the build list from zero, so "second" is 1 even when the run starts there.
  EXPECT_EQ(r.dump["scene"]["index"], 1);
}

TEST_F(RunnerTest, BadInputStopsBeforeFrameZeroNamingTheLine) {
  struct Case { const char* script; const char* message; };
  const Case cases[] = {
      {"0 key_down D\n1 jump\n", "in.txt:2: unknown event \"jump\""},
      {"0 key_down Q1\n", "in.txt:1: unknown key \"Q1\""},
      {"0 set Nobody.field 3\n", "in.txt:1: unknown field \"Nobody.field\""},
      {"# fine\n0 press Ghost\n", "in.txt:2: unknown object \"Ghost\""},
      {"x key_down D\n", "in.txt:1: expected a frame number"},
      // The first fault in line order, whether a name no scene has or a bad line after it.
      {"0 press Ghost\n1 jump\n", "in.txt:1: unknown object \"Ghost\""},
      {"0 press Other\n1 release Hello\n2 call Ghost DebugLog.value\n", "in.txt:3: unknown object \"Ghost\""},
  };
  for (const Case& c : cases) {
    write("in.txt", c.script);
    RunResult r = run("--frames 5 --input " + (dir / "in.txt").string() + " --dump " + (dir / "dump.json").string());
    EXPECT_EQ(r.code, 2) << c.script;
    // Only the first line of stderr was kept, so the message has to be on it.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.dump.is_null());  // nothing ran
  }
}

TEST_F(RunnerTest, ScriptsMayNameObjectsOfAnySceneInTheBuildList) {
  struct Case { const char* scene; const char* script; };
  const Case cases[] = {
      {"first", "1 press Other\n"},            // only a later scene has it
      {"second", "1 press Hello\n2 quit\n"},  // only a scene before the first one has it
      {"second", "1 press Other\n"},
  };
  for (const Case& c : cases) {
    write("in.txt", c.script);
    RunResult r = run(std::string("--frames 3 --scene ") + c.scene + " --input " + (dir / "in.txt").string());
    // Exit code 0 shows that a name from another scene in the build list passes the check before
    // the run, and that pressing it while its scene is not loaded does not fail the run.
    EXPECT_EQ(r.code, 0) << c.scene << ": " << c.script << r.err;
  }
}

TEST_F(RunnerTest, BadOptionsGetOneLineAndExitCodeTwo) {
  // In turn: a negative count, a zero rate, a malformed size, an unknown option, and an option
  // whose value is missing because nothing but the redirection follows it.
  for (const char* args : {"--frames -3", "--fps 0", "--screen 12by4", "--warp", "--scene"}) {
    RunResult r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

TEST(InputScript, RecordedLinesReadBack) {
  // The fields are kind, key, id, x, y and text. Key::A merely fills the slot for kinds that have
  // no key; the wheel keeps its movement in y.
  std::vector<InputEvent> events = {{InputEvent::KeyDown, Key::LeftShift, 0, 0, 0, ""}, {InputEvent::TouchDown, Key::A, 3, 10.5f, 20, ""},
                                    {InputEvent::MouseUp, Key::A, 0, 4, 5, ""}, {InputEvent::TouchUp, Key::A, 3, 0, 0, ""},
                                    {InputEvent::MouseWheel, Key::A, 0, 0, -2, ""}};
  std::string text;
  // Event i is written for frame i, so the frame numbers rise from 0 to 4 and the order after
  // parsing matches the list.
  for (size_t i = 0; i < events.size(); ++i) text += scriptLine(int(i), events[i]) + "\n";
  std::string error;
  auto s = parseInputScript(text, "rec", nullptr, error);
  // The result is empty on a parse error, so this must hold before it is dereferenced below.
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->events.size(), events.size());
  EXPECT_EQ(s->events[0].input.key, Key::LeftShift);
  EXPECT_EQ(s->events[1].input.id, 3);
  EXPECT_FLOAT_EQ(s->events[1].input.x, 10.5f);
  EXPECT_EQ(s->events[2].input.kind, InputEvent::MouseUp);
  EXPECT_EQ(s->events[4].input.kind, InputEvent::MouseWheel);
  EXPECT_FLOAT_EQ(s->events[4].input.y, -2);
}

}  // namespace
}  // namespace arcade
