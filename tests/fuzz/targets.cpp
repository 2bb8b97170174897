// The fuzz targets and their seeds.
#include "tests/fuzz/targets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "platform/script/input_script.h"

namespace arcade::fuzz {
namespace {

namespace fs = std::filesystem;

// Feeds arbitrary bytes to the scene, script, settings and store readers and then uses whatever
// they accepted, so that code behind the parsers runs too. A target returns nothing: rejected
// input is a normal outcome, and only a crash or a sanitizer report counts as a failure. The table
// in targets() ties each name to its function, and seeds() picks starting inputs by the same name.
// The store target and the store seeds share one scratch folder.
std::string text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One folder per process for the store target's files.
const fs::path& scratch() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("arcade-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

void sceneReader(const std::uint8_t* data, std::size_t size) {
  log::setEcho(false);
  log::clear();
  // One engine for the whole run: a scene loads over the last one as in the game.
  // Included parts come from the game's scene folder.
  static Engine* engine = [] {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    // Never deleted, so the engine lives until the process ends and what one input leaves in it is
    // there for the next.
    return new Engine(o);
  }();
  engine->addScene("fuzz", text(data, size));
  if (engine->loadNow("fuzz")) engine->runFrames(2);
  // Keeps globals set by one scene from reaching the next input.
  registry::resetGlobals();
}

void inputScript(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> known = {"Player", "ContinueButton", "Field", "Main Camera"};
  std::string error;
  auto script = parseInputScript(text(data, size), "fuzz.txt", &known, error);
  // Inputs that do not parse end here.
  if (!script) return;
  // What parsed writes back as script lines.
  for (const ScriptEvent& ev : script->events)
    if (ev.kind == ScriptEvent::Input) (void)scriptLine(ev.frame, ev.input);
}

void settingsReader(const std::uint8_t* data, std::size_t size) {
  log::setEcho(false);
  log::clear();
  Settings s;
  s.parse(text(data, size), "settings.ini");
  (void)s.getInt("mail.timeout", 15);
  (void)s.getBool("ads.test_mode", true);
  (void)s.get("mail.host");
}

void storeLoader(const std::uint8_t* data, std::size_t size) {
  const fs::path db = scratch() / "prefs.db";
  std::error_code ec;
  // The whole folder is emptied, since a "-wal" file left by the last input could be applied to
  // the new database. The error code keeps a failed removal from throwing.
  for (auto& entry : fs::directory_iterator(scratch(), ec)) fs::remove(entry.path(), ec);
  {
    std::ofstream(db, std::ios::binary) << text(data, size);
  }
  // A static setting: it stays zero for later stores in this process as well.
  Prefs::openWaitMs = 0;
  Prefs p;
  if (p.open(db.string(), [](const std::string&) {})) {
    // Reads each value as all three types, whatever it was stored as, to reach the conversions.
    for (const auto& [key, value] : p.all()) (void)p.getString(key), (void)p.getInt(key), (void)p.getFloat(key);
    // Writing and deleting take the update path over a possibly damaged database; a seed holding
    // 12 coins goes to 13 here.
    p.setInt("Coins", p.getInt("Coins") + 1);
    p.deleteKey("abc");
    p.flush();
  }
}

// A name added here needs a branch in seeds() too, or its corpus is empty and the suite's test
// fails.
const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"scene", sceneReader}, {"script", inputScript}, {"settings", settingsReader}, {"store", storeLoader}};
  return all;
}

std::vector<std::string> seeds(const std::string& target, const std::string& sceneDir, const std::string& testDir) {
  std::vector<std::string> out;
  std::error_code ec;
  auto filesUnder = [&](const fs::path& dir, const std::string& extension) {
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
      if (it->is_regular_file() && it->path().extension() == extension && it->path().filename() != "CMakeLists.txt")
        out.push_back(readFile(it->path()));
  };
  // Every scene file (the game's and the tests' fixture scenes) and every input script (the tests'
  // and the attract runs').
  if (target == "scene") filesUnder(sceneDir, ".json"), filesUnder(testDir, ".json");
  else if (target == "script") filesUnder(testDir, ".txt"), filesUnder(sceneDir, ".txt");
  else if (target == "settings") filesUnder(fs::path(testDir) / "fuzz" / "corpus" / "settings", ".ini");
  else if (target == "store") {
    // Stores as the game writes them: a fresh one, one with every kind of value, one after deletes.
    const fs::path db = scratch() / "seed.db";
    for (int kind = 0; kind < 3; ++kind) {
      for (const char* c : {"", "-wal", "-shm", ".lock"}) fs::remove(db.string() + c, ec);
      {
        Prefs p;
        p.open(db.string(), [](const std::string&) {});
        if (kind >= 1) {
          p.setInt("Coins", 12);
          p.setFloat("earnings", 10.26f);
          p.setFloat("abc", 100);
          p.setInt("LevelPassed", 4);
          p.setString("LastChestOpen", "638400000000000000");
          p.setString("Subject", "Gr\xC3\xBC\xC3\x9F" "e");
        }
        if (kind == 2) {
          p.deleteKey("abc");
          p.setInt("gameOpenCounter", 7);
        }
      }
      out.push_back(readFile(db));
    }
  }
  return out;
}

}  // namespace arcade::fuzz
