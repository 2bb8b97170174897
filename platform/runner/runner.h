// The command line: options, then the headless loop, or the window when one is linked in.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/input_script.h"

namespace arcade {

class Engine;

// What the program tells the engine about itself: the window's title and the folder, under the
// user's data and settings folders, that holds its files.
struct AppInfo {
  std::string title;
  std::string dataFolder;
};

struct RunOptions {
  AppInfo app;
  bool headless = false;
  std::string scene = "0";        // build index or name
  std::optional<int> frames;      // stop after N frames
  double fps = 60;
  int width = 1280, height = 720;
  std::string inputPath;          // "-" for stdin
  std::string prefsPath;          // empty: the default place
  std::string configPath;         // empty: the default place
  std::string sceneDir;           // where build.json lives
  uint64_t seed = 1;
  std::string dumpPath;           // "-" for stdout
  std::string screenshotPath;     // window only
  std::string recordPath;         // window only
  bool stats = false;             // window only: frame-time report at exit
  bool unpaced = false;           // window only: no wait for the display, the fixed frame clock
  std::string frameLogPath;       // window only: a line of costs per frame
  InputScript script;             // parsed from inputPath
};

// Parses argv. `app` fills in the defaults that depend on the program. On error returns nullopt and sets `error` to a one-line message; `help` is set for --help.
std::optional<RunOptions> parseOptions(int argc, char** argv, std::string& error, bool& help, const AppInfo& app = {});
std::string usage(const AppInfo& app = {});

// Makes the engine for a run: preferences, settings, build list and the first scene. Null when the
// first scene cannot be loaded (the reason is logged or printed); `failCode` then receives the exit
// code: 2 for a bad --scene or a store held by another game or program, 1 otherwise.
std::unique_ptr<Engine> makeEngine(const RunOptions& o, bool headless, int* failCode = nullptr);

// The state dump as JSON text.
std::string stateDump(Engine& e);
bool writeDump(Engine& e, const std::string& path);

// The window registers itself here when it is linked in.
using WindowMain = std::function<int(RunOptions&)>;
void setWindowMain(WindowMain w);

int runMain(int argc, char** argv, const AppInfo& app);

}  // namespace arcade
