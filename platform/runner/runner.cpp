// The command line, the headless loop, scripted events and the state dump.
#include "platform/runner/runner.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/base/log.h"
#include "platform/objects/registry.h"
#include "platform/base/background.h"
#include "platform/files/safe_file.h"
#include "platform/engine/ui_pointer.h"

namespace arcade {

namespace {
// Turns a command line into a run and an exit code. Options are parsed first; an input script,
// when given, is then read, parsed and checked for object names before the engine of the run
// exists. A windowed run passes the finished options to the window function kept here, which must
// have been set beforehand. A headless run builds its engine and loops: apply the script's events
// for the frame, advance one fixed step, route the pointers. After the last frame the engine's
// state can be written out as JSON.
WindowMain g_window;

// The scenes of an installed game lie under its prefix's share/ folder, those of a build folder
// beside it; the current folder's scenes/ is the last resort.
std::string defaultSceneDir(const std::string& dataFolder) {
  if (const char* s = std::getenv("ARCADE_SCENES"); s && *s) return s;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    if (std::string dir = dataDirBeside(exe.string(), dataFolder, "scenes", "build.json"); !dir.empty()) return dir;
  return "scenes";
}

// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::uint64_t kMaxScriptBytes = 256 << 20;

// The input script: a regular file, a pipe, or stdin for "-"; never a folder or a device.
std::optional<std::string> readAll(const std::string& path, std::string& why) {
  if (path == "-") {
    std::ostringstream ss;
    ss << std::cin.rdbuf();
    return ss.str();
  }
  std::string text;
  if (!safefile::readRegularOrPipe(path, kMaxScriptBytes, text, why)) return std::nullopt;
  return text;
}

// Adds a template's name and then those of its children at any depth. Names that occur twice are
// added twice, which does no harm to a lookup.
void collectNames(const ObjectTemplate& t, std::vector<std::string>& out) {
  out.push_back(t.name);
  for (auto& c : t.children) collectNames(c, out);
}

// The object names the script's events use (press, release, type, call).
std::set<std::string> namesUsed(const InputScript& script) {
  std::set<std::string> names;
  // "set" events also fill `name`, but with a field, which the parser has already checked against
  // the registry.
  for (const ScriptEvent& ev : script.events)
    if (ev.kind == ScriptEvent::Press || ev.kind == ScriptEvent::Release || ev.kind == ScriptEvent::Type ||
        ev.kind == ScriptEvent::Call)
      names.insert(ev.name);
  return names;
}

// A script may name only objects or templates some scene of the build list has. The scenes are read
// one by one, the first scene of the run first, and only until every name the script uses is known:
// most scripts name objects of the scene they start in, and one naming none reads no scene at all.
// `script` is the script read without the names checked (nothing when it failed there: a name on an
// earlier line may then be the first fault, so every scene is read). The error is the script's own
// message for its first faulty line, a name no scene has included.
std::optional<InputScript> checkObjectNames(const RunOptions& o, const std::string& text, const std::string& source,
                                            std::optional<InputScript> script, std::string& error) {
  std::set<std::string> missing;
  if (script) missing = namesUsed(*script);
  if (script && missing.empty()) return script;
  std::vector<std::string> known;
  // The probe engine exists only to read scenes, so what it logs is not echoed.
  log::setEcho(false);
  {
    Engine probe(EngineOptions{o.sceneDir, "", "", 1, o.width, o.height, true});
    if (probe.loadBuildList()) {
      std::vector<std::string> order = probe.buildList();
      int first = -1;
      if (!parseInt(o.scene, first)) first = probe.buildIndexOf(o.scene);
      // Moves the starting scene to the front and keeps the others in order: with `first` 2, a b c
      // d becomes c a b d. Index 0 is in front already, and a scene that is not in the list leaves
      // the order alone; makeEngine reports that one later.
      if (first > 0 && first < int(order.size())) std::rotate(order.begin(), order.begin() + first, order.begin() + first + 1);
      // Without a parsed script there are no names to tick off, so the early stop applies only
      // when there is one.
      for (size_t i = 0; i < order.size() && (!script || !missing.empty()); ++i) {
        const SceneAsset* a = probe.asset(order[i]);
        if (!a) continue;
        size_t from = known.size();
        for (auto& t : a->objects) collectNames(t, known);
        for (auto& [n, t] : a->templates) collectNames(t, known);
        // Only the names this scene added are ticked off; earlier ones were handled in their own
        // round.
        for (size_t k = from; k < known.size(); ++k) missing.erase(known[k]);
      }
    }
  }
  // The probe's scope has closed by now, so lines logged by its destructor are cleared too.
  // Otherwise they would turn up in the log part of the run's dump.
  log::clear();
  log::setEcho(true);
  if (script && missing.empty()) return script;
  // Parsing again with the names gives the error its line number. If the build list did not load,
  // `known` is empty and an object name in the script is reported as unknown.
  return parseInputScript(text, source, &known, error);
}

// A vector becomes an array of three numbers and a colour an array of four, in r, g, b, a order;
// the other field types map straight to JSON values.
nlohmann::json fieldJson(const FieldValue& v) {
  return std::visit([](auto&& x) -> nlohmann::json {
    using V = std::decay_t<decltype(x)>;
    if constexpr (std::is_same_v<V, Vec3>) return {x.x, x.y, x.z};
    else if constexpr (std::is_same_v<V, Color>) return {x.r, x.g, x.b, x.a};
    else return x;
  }, v);
}
}  // namespace

void setWindowMain(WindowMain w) { g_window = std::move(w); }

std::string usage(const AppInfo& app) {
  const std::string data = app.dataFolder.empty() ? "<app>" : app.dataFolder;
  return std::string() + "usage: arcade [--headless] [--demo] [--scene INDEX|NAME] [--frames N] [--fps F] [--screen WxH]\n"
         "              [--input FILE|-] [--prefs PATH] [--config PATH] [--seed N] [--dump FILE|-]\n"
         "              [--scene-dir DIR] [--screenshot FILE] [--record FILE] [--stats] [--unpaced]\n"
         "              [--frame-log FILE] [--help]\n"
         "  --headless        run without window or sound on a fixed frame clock\n"
         "  --demo            run the scene named \"demo\" headless until it quits\n"
         "  --scene S         first scene, by build index or name (default 0)\n"
         "  --frames N        stop after N frames\n"
         "  --fps F           frames per second of the headless clock (default 60)\n"
         "  --screen WxH      screen size in pixels (default 1280x720)\n"
         "  --input FILE      replay an input script (- reads stdin)\n"
         "  --prefs PATH      preferences store (default $XDG_DATA_HOME/" + data + "/prefs.db)\n"
         "  --config PATH     settings file (default $XDG_CONFIG_HOME/" + data + "/settings.ini)\n"
         "  --seed N          random seed (default 1)\n"
         "  --dump FILE       write the state dump as JSON at exit (- for stdout)\n"
         "  --scene-dir DIR   folder holding build.json and the scenes\n"
         "  --screenshot FILE window: write a PNG of the last frame and exit\n"
         "  --record FILE     window: write the player's input as an input script\n"
         "  --stats           window: print frame-time statistics at exit\n"
         "  --unpaced         window: draw each frame as soon as the last is shown, on the fixed frame\n"
         "                    clock of --fps, so that --stats measures what a frame really costs\n"
         "  --frame-log FILE  window: write a line per frame of what it cost, in ms (the game, the scene,\n"
         "                    the UI built, the UI drawn, the swap and the whole frame), its draws,\n"
         "                    triangles, UI vertices and the UI tiles drawn again\n";
}

std::optional<RunOptions> parseOptions(int argc, char** argv, std::string& error, bool& help, const AppInfo& app) {
  RunOptions o;
  o.app = app;
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) { error = a + " needs a value"; return false; }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") { help = true; return o; }
    else if (a == "--headless") o.headless = true;
    else if (a == "--demo") { o.headless = true; o.scene = "demo"; }
    else if (a == "--stats") o.stats = true;
    else if (a == "--unpaced") o.unpaced = true;
    else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
    else if (a == "--input") { if (!value(o.inputPath)) return std::nullopt; }
    else if (a == "--prefs") { if (!value(o.prefsPath)) return std::nullopt; }
    else if (a == "--config") { if (!value(o.configPath)) return std::nullopt; }
    else if (a == "--dump") { if (!value(o.dumpPath)) return std::nullopt; }
    else if (a == "--scene-dir") { if (!value(o.sceneDir)) return std::nullopt; }
    else if (a == "--screenshot") { if (!value(o.screenshotPath)) return std::nullopt; }
    else if (a == "--record") { if (!value(o.recordPath)) return std::nullopt; }
    else if (a == "--frame-log") { if (!value(o.frameLogPath)) return std::nullopt; }
    else if (a == "--frames") {
      int n;
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, n) || n < 0) { error = "--frames needs a whole number of 0 or more, got \"" + v + "\""; return std::nullopt; }
      o.frames = n;
    } else if (a == "--fps") {
      float f;
      if (!value(v)) return std::nullopt;
      if (!parseFloat(v, f) || f <= 0 || f > 10000) { error = "--fps needs a number above 0, got \"" + v + "\""; return std::nullopt; }
      o.fps = f;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || *end || v[0] == '-') { error = "--seed needs a whole number, got \"" + v + "\""; return std::nullopt; }
      o.seed = s;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      size_t x = v.find('x');
      int w, h;
      if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) || w <= 0 || h <= 0 ||
          w > 16384 || h > 16384) {
        error = "--screen needs WIDTHxHEIGHT, got \"" + v + "\"";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  if (o.sceneDir.empty()) o.sceneDir = defaultSceneDir(o.app.dataFolder);
  return o;
}

// Builds the engine and loads the first scene, or returns null after giving `failCode`, if there
// is one, the exit code: 2 for a refused store or an unknown scene, 1 when the build list or the
// scene does not load. The store is checked before any scene is loaded.
std::unique_ptr<Engine> makeEngine(const RunOptions& o, bool headless, int* failCode) {
  auto failWith = [&](int code) {
    if (failCode) *failCode = code;
    return nullptr;
  };
  EngineOptions eo;
  eo.sceneDir = o.sceneDir;
  eo.prefsPath = o.prefsPath.empty() ? Prefs::defaultPath(o.app.dataFolder) : o.prefsPath;
  eo.settingsPath = o.configPath.empty() ? Settings::defaultPath(o.app.dataFolder) : o.configPath;
  eo.seed = o.seed;
  eo.screenWidth = o.width;
  eo.screenHeight = o.height;
  eo.headless = headless;
  auto e = std::make_unique<Engine>(eo);
  if (e->prefs().refused()) {
    // Starting anyway would lose what the player has earned: this game's copy would overwrite the other's, or vanish.
    std::fprintf(stderr, "arcade: %s; not starting\n", e->prefs().refusal().c_str());
    return failWith(2);
  }
  if (!e->loadBuildList()) return failWith(1);
  int index;
  // `index` is set only when the text parses as an int, and is read only then. A scene whose name
  // is a plain number cannot be chosen by name, since the number is taken as a build index.
  bool byIndex = parseInt(o.scene, index);
  if (byIndex ? index < 0 || index >= int(e->buildList().size()) : e->buildIndexOf(o.scene) < 0) {
    std::fprintf(stderr, "arcade: --scene %s is not in the build list (0 to %d or a scene name)\n", o.scene.c_str(),
                 int(e->buildList().size()) - 1);
    return failWith(2);
  }
  bool ok = byIndex ? e->loadNow(index) : e->loadNow(o.scene);
  if (!ok) {
    log::error("cannot start with scene \"" + o.scene + "\"");
    return failWith(1);
  }
  return e;
}

std::string stateDump(Engine& e) {
  using nlohmann::json;
  json d;
  d["frame"] = e.frameCount();
  d["time"] = e.time();
  d["scene"] = {{"index", e.activeIndex()}, {"name", e.activeName()}};
  json loads = json::array();
  for (auto& l : e.sceneLoads()) loads.push_back({{"frame", l.frame}, {"index", l.index}, {"name", l.name}});
  d["scene_loads"] = loads;
  json fields = json::object();
  for (auto& [name, g] : registry::globals()) {
    FieldValue v = g.get();
    fields[name] = g.type == "ref" && std::get<std::string>(v).empty() ? json(nullptr) : fieldJson(v);
  }
  d["fields"] = fields;
  json prefs = json::object();
  for (auto& [k, v] : e.prefs().all()) {
    switch (v.type) {
      case Prefs::Type::Int: prefs[k] = {{"type", "int"}, {"value", v.i}}; break;
      case Prefs::Type::Float: prefs[k] = {{"type", "float"}, {"value", v.f}}; break;
      case Prefs::Type::String: prefs[k] = {{"type", "string"}, {"value", v.s}}; break;
    }
  }
  d["prefs"] = prefs;
  json logj = json::array();
  for (auto& l : log::lines()) logj.push_back({{"level", log::levelName(l.level)}, {"text", l.text}, {"frame", l.frame}});
  d["log"] = logj;
  json texts = json::object(), objects = json::array();
  for (auto& obj : e.objects()) {
    if (!obj->activeInHierarchy()) continue;
    if (obj->ui && (obj->ui->kind == UIKind::Text || obj->ui->kind == UIKind::Text3D || obj->ui->kind == UIKind::Button ||
                    obj->ui->kind == UIKind::InputField) && !texts.contains(obj->name))
      texts[obj->name] = obj->ui->password ? std::string() : obj->ui->text;  // nothing of a password, not its length
    json comps = json::array();
    for (auto& c : obj->components()) if (c->alive()) comps.push_back(c->className());
    Vec3 p = obj->position(), r = obj->eulerAngles();
    objects.push_back({{"name", obj->name}, {"tag", obj->tag}, {"position", {p.x, p.y, p.z}},
                       {"rotation", {r.x, r.y, r.z}}, {"components", comps}});
  }
  d["texts"] = texts;
  d["objects"] = objects;
  json sounds = json::array(), anims = json::array(), parts = json::array();
  for (auto& s : e.sounds()) sounds.push_back({{"frame", s.frame}, {"object", s.object}, {"clip", s.clip}, {"oneShot", s.oneShot}});
  for (auto& a : e.animations()) anims.push_back({{"frame", a.frame}, {"object", a.object}, {"state", a.state}});
  for (auto& p : e.particlesPlayed()) parts.push_back({{"frame", p.frame}, {"object", p.object}});
  d["sounds"] = sounds;
  d["animations"] = anims;
  d["particles"] = parts;
  // The lists above hold the recent records; these count every one since the start.
  d["counts"] = {{"scene_loads", e.sceneLoadCount()}, {"sounds", e.soundCount()},
                 {"animations", e.animationCount()}, {"particles", e.particleCount()}};
  // Text from players, scenes, the store or libraries need not be UTF-8: bad bytes become U+FFFD.
  return d.dump(1, ' ', false, json::error_handler_t::replace);
}

// Returns false after printing the reason to stderr, which runMain turns into exit code 1. The
// whole text is built before the output is opened, so a failure in building it leaves an existing
// file as it was.
bool writeDump(Engine& e, const std::string& path) {
  // The store is saved first: whatever goes wrong in the dump must not cost stored data.
  e.prefs().flush();
  std::string text;
  try {
    text = stateDump(e) + "\n";
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "arcade: cannot make the dump: %s\n", ex.what());
    return false;
  }
  if (path == "-") {
    // A reader that went away (a closed pipe) is an error to report, not a signal to die of.
    bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (!ok) std::fprintf(stderr, "arcade: cannot write the dump to stdout: %s\n", std::strerror(errno));
    return ok;
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Pushes the buffered text out before the stream is tested. Left to the destructor, a failed
  // write, on a full disk for example, would go unnoticed. The same test catches a file that did
  // not open.
  out.flush();
  if (!out) {
    std::fprintf(stderr, "arcade: cannot write the dump to %s\n", path.c_str());
    return false;
  }
  return true;
}

int runMain(int argc, char** argv, const AppInfo& app) {
  // Writes to a closed pipe (the dump, the log) fail with EPIPE and are reported instead.
  signal(SIGPIPE, SIG_IGN);
  std::string error;
  bool help = false;
  auto o = parseOptions(argc, argv, error, help, app);
  if (help) {
    std::fputs(usage(app).c_str(), stdout);
    return 0;
  }
  if (!o) {
    std::fprintf(stderr, "arcade: %s\n", error.c_str());
    return 2;
  }
  if (!o->inputPath.empty()) {
    std::string why;
    auto text = readAll(o->inputPath, why);
    if (!text) {
      std::fprintf(stderr, "arcade: cannot read the input script %s: %s\n", o->inputPath.c_str(), why.c_str());
      return 2;
    }
    const std::string source = o->inputPath == "-" ? "stdin" : o->inputPath;
    auto script = parseInputScript(*text, source, nullptr, error);
    script = checkObjectNames(*o, *text, source, std::move(script), error);
    if (!script) {
      std::fprintf(stderr, "arcade: %s\n", error.c_str());
      return 2;
    }
    o->script = std::move(*script);
  }
  if (!o->headless) {
    if (!g_window) {
      std::fprintf(stderr, "arcade: this build has no window; use --headless\n");
      return 1;
    }
    return g_window(*o);
  }
  int failCode = 1;
  auto e = makeEngine(*o, true, &failCode);
  if (!e) return failCode;
  size_t cursor = 0;
  UiPointers pointers;  // scripted mouse and touches press on-screen buttons, as in the window
  for (int frame = 0; !o->frames || frame < *o->frames; ++frame) {
    // Background work (a mail send) ends before the next frame, whatever the machine's speed: one
    // script gives the same frames, log and dump everywhere.
    background::waitIdle();
    bool more = applyScript(*e, o->script, frame, cursor);
    e->frame(1.0 / o->fps);
    pointers.route(*e, float(o->width), float(o->height));
    // A scene asking for a load the build list does not hold would leave the player stuck where it
    // stands: a run that meets one fails, with the dump of where it happened.
    if (!e->refusedLoad().empty()) {
      std::fprintf(stderr, "arcade: frame %d: %s\n", frame, e->refusedLoad().c_str());
      if (!o->dumpPath.empty()) writeDump(*e, o->dumpPath);
      return 1;
    }
    if (!more || e->quitRequested()) break;
  }
  bool ok = o->dumpPath.empty() || writeDump(*e, o->dumpPath);
  return ok ? 0 : 1;
}

}  // namespace arcade
