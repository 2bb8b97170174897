// Playing a scene in the game binary's headless runner from an input script, with its own preferences
// store and no settings file, and reading back the state dump.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/temp_dir.h"

namespace arcade::test {

struct Outcome {
  int code = -1;
  nlohmann::json dump;
};

class HeadlessRun {
public:
  HeadlessRun() = default;
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // `scene` is a build index or a scene name; a run starts with an empty preferences store unless
  // `keepPrefs` keeps the previous run's.
  Outcome play(const std::string& scene, const std::string& scriptPath, int frames, bool keepPrefs = false) const {
    if (!keepPrefs) std::filesystem::remove(dir / "prefs.db");
    std::string cmd = std::string(ARCADE_BINARY) + " --headless --scene-dir " + ARCADE_SCENE_DIR + " --scene " + scene +
                      " --frames " + std::to_string(frames) + " --input " + scriptPath + " --prefs " +
                      (dir / "prefs.db").string() + " --config " + (dir / "none.ini").string() + " --dump " +
                      (dir / "dump.json").string() + " 2>" + (dir / "err.txt").string();
    int status = std::system(cmd.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "dump.json");
    if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
    return r;
  }

  static bool played(const nlohmann::json& dump, const std::string& object, const std::string& clip) {
    for (auto& s : dump["sounds"])
      if (s["object"] == object && s["clip"] == clip) return true;
    return false;
  }
  static bool logged(const nlohmann::json& dump, const std::string& line) {
    for (auto& l : dump["log"])
      if (l["text"] == line) return true;
    return false;
  }

  TempDir temp{"arcade-play"};
  const std::filesystem::path& dir = temp.path;
};

}  // namespace arcade::test
