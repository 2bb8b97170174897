// docs/components.md, the page of every registered component, is made from the sources and the scenes:
// the name, what its header says it does, its file and the scenes that place it. The test makes the
// page anew and fails where the committed page names another file or other scenes, misses a component
// or keeps one no longer registered; ARCADE_UPDATE_DOCS=1 writes the new page instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/objects/registry.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

// The folder above the tests. ARCADE_TEST_DIR must not end in a slash, or parent_path() would
// strip just the slash and leave the tests folder itself.
const fs::path kRoot = fs::path(ARCADE_TEST_DIR).parent_path();
// The folders searched for registrations. A component registered elsewhere, outside the tests,
// fails the test as registered but not found in the sources.
const char* const kRooms[] = {"core", "stages", "effects", "mail"};
// Group 1 is the component's name. It is matched against the raw source text, so the name must
// stand between the brackets without spaces.
const std::regex registration("ARCADE_COMPONENT\\((\\w+)\\)");

// One row of the page. `room` is the folder of the registering source file, `file` the path shown
// for it, both relative to the root, and `placedIn` keeps the order that placements() gives.
struct Entry {
  std::string name, room, file, what;
  std::vector<std::string> placedIn;
};

// Why a component no scene places has no place: one line each, shown on the page in its "Placed in"
// cell. A component placed nowhere needs a line here, and a placed one must lose its line.
const std::map<std::string, std::string> kNoPlace = {
    {"MatsuriSoundController", "a festival ambience for a festival stage the chain does not hold"},
    {"musicdestroyer", "each scene plays its own tune (`stagetune`), so no music object crosses a load"},
    {"musicplayfalse", "each scene plays its own tune (`stagetune`), so no title music outlives the title"},
    {"soundsandparticles", "a set of sound and particle operations for scene events; the stages bind their events to their own sounds"},
    {"soundtest", "a check that the shared key sound plays, for a developer, not a player"},
    {"Timer", "the family's base; the runner stages place its member `Timer5`"},
    {"timer8", "a best-time display with a pass counter for a lap course no stage lays out"},
    {"insertcoin", "freezes the game on arrival; the coin screen and the continue countdown ask for coins without a freeze"},
    {"p2wins", "the two-player race names its winner itself and goes on along the chain"},
    {"activepause", "hides one object for ever, which a scene does by placing it hidden"},
    {"gamedifficulty", "the mini-games rise in difficulty along the chain instead of offering easier buttons"},
    {"nextbuttonoff", "goes with `gamedifficulty`, which no scene offers"},
    {"pauseit", "the stage pause panel pauses and resumes; two pause owners would fight over the time scale"},
    {"stage1speedchange", "goes with the easier-difficulty buttons, which no scene offers"},
    {"deactivater", "goes with `scoreadditionplus`, which no scene places"},
    {"minipoints", "the mini-games keep the score panel, which carries the running score"},
    {"scoreadditionplus", "a survivor across loads whose only effect is hiding score extras no scene shows"},
    {"universalscore1", "the race's score pickups are `universalscore`; this twin differs only in where its marker shows"},
    {"mainmenustage4", "a walk-in exit to the title; every stage ends through its stage controller instead"},
    {"minigamesoff", "its default is what a scene without a counter gets; the mini-games place `minigameson`"},
    {"cameraparent", "it marks the player as sitting in the car in every frame, so beside `entercar` the car could never be got into; the race cameras ride with `cameracontrol` rigs"},
    {"Inventory", "a data holder of slots that no stage's pickups fill"},
    {"PlayerMove", "a camera-relative walk in the open; the only free walk, the first-person demo, walks with `CharacterController`"},
    {"Readme", "an editor-side note of headings, text and links, with no behaviour in the game"},
    {"SendEmail", "sends as soon as it starts; the mail screen sends on its button with `SimpleEmailSender` in `Example`"},
    {"SimpleEmailSender", "the sender the mail form (`Example`) makes itself, not a scene object"},
    {"threeD", "switches the fighter to a 3D key map for a 3D stage the chain does not hold"},
    {"hiteffects", "plays its effect in every frame, a burst that never ends, which no stage wants"},
    {"instantiater", "spawns a clock a second in; the stages lay their clock pickups out"},
    {"spawner", "one random spawn at start; the stages lay their obstacles out so each run is learnable"},
    {"whileloop", "a debug aid that fills the log, for a developer, not a player"},
    {"animations", "plays a \"barrels\" animation state that no scene's animator holds"},
    {"betterjump", "shapes the fall of `ball`, whose stages fall with their own tuned gravity"},
    {"betterjumpp2", "the twin of `betterjump`, which no scene places"},
    {"isgrounded", "a ground flag; the runners and the balls keep their own"},
    {"picked", "a pick-up tick played by `coinspicked`, which no scene places; coins sound through the shared sounds"},
    {"entercar", "getting in makes the car a child of the walker, whose keys then move the car as well, and W, the car's fire key, gets out: a car to walk to would steer twice and stop at every shot, so the keyboard race seats the player in its car from the first frame"},
    {"playerscript2", "the third runner; the runner stages hold two (`playerscript`, `playerscript1`)"},
    {"playerspawn", "a debug watcher of a key sequence, for a developer, not a player"},
    {"playerspawn1", "a debug watcher of a key sequence, for a developer, not a player"},
    {"playerspawn2", "a debug watcher of a key sequence, for a developer, not a player"},
    {"playerspawn3", "a debug watcher of a key sequence, for a developer, not a player"},
    {"playerspawn4", "a debug watcher of a key sequence, for a developer, not a player"},
    {"playerspawn5", "a debug watcher of a key sequence, for a developer, not a player"},
};

// A file that cannot be opened gives no lines, which whatItDoes turns into an empty text and the
// test then reports.
std::vector<std::string> readLines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Strips spaces and tabs. On a blank string the first erase removes everything, and the second
// then starts at npos + 1, which is 0, and has nothing left to erase.
std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  return s;
}

// The comment that says what the class does: the lines right above its declaration, or else the
// file's opening comment; its first sentence, without a leading "name: " or "a, b, c: ".
std::string whatItDoes(const fs::path& header, const std::string& name) {
  const std::vector<std::string> lines = readLines(header);
  // The word boundary keeps a name from matching a longer one: "Timer" does not match "class
  // Timer5".
  const std::regex declared("^\\s*(class|struct) " + name + "\\b");
  // Walks up from line `end` while the lines are comments, then joins them with spaces and without
  // their slashes. A blank line or code ends the block, so a comment set apart from the class does
  // not count.
  auto commentAbove = [&](size_t end) {
    size_t start = end;
    while (start > 0 && trim(lines[start - 1]).starts_with("//")) --start;
    std::string text;
    for (size_t i = start; i < end; ++i) text += " " + trim(trim(lines[i]).substr(2));
    return trim(text);
  };
  std::string text;
  // Goes on past a match with no comment above it, such as a forward declaration, until a
  // declaration yields some text.
  for (size_t i = 0; i < lines.size() && text.empty(); ++i)
    if (std::regex_search(lines[i], declared)) text = commentAbove(i);
  if (text.empty()) {
    size_t end = 0;
    while (end < lines.size() && trim(lines[end]).starts_with("//")) ++end;
    text = commentAbove(end);
  }
  // A family's comment names its members before the colon ("number1barrel, ... largebarrel: ...").
  const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
  // The part before the colon is dropped when it is short and holds the stem; any other colon
  // belongs to the sentence and stays.
  if (size_t colon = text.find(": "); colon != std::string::npos && colon < 90 &&
                                      text.substr(0, colon).find(stem) != std::string::npos)
    text = text.substr(colon + 2);
  // Cuts after the first full stop followed by a space. A text with one sentence has no such stop
  // and is kept whole. The test for position 0 comes first because there is no character before it
  // to look at.
  for (size_t stop = text.find(". "); stop != std::string::npos; stop = text.find(". ", stop + 1))
    if (stop == 0 || text[stop - 1] != '.') {  // not the dots of "a ... b"
      text = text.substr(0, stop + 1);
      break;
    }
  // A bare bar would end the table cell, so it is written with a backslash. This also keeps the "
  // | " that rows() splits on out of the cell.
  std::string cell;
  for (char ch : text) cell += ch == '|' ? std::string("\\|") : std::string(1, ch);
  return cell;
}

// Adds the component names of these objects and, through the recursion, of their children at any
// depth. The set keeps a name once however often it is placed, and a value that is not an array
// adds nothing.
void collectComponents(const nlohmann::json& objects, std::set<std::string>& into) {
  if (!objects.is_array()) return;
  for (const auto& o : objects) {
    if (o.contains("components"))
      for (const auto& c : o["components"])
        if (c.contains("component")) into.insert(c["component"].get<std::string>());
    if (o.contains("children")) collectComponents(o["children"], into);
  }
}

// Each scene file (by its build-list name, or its path under scenes/ for parts) and what it places.
std::vector<std::pair<std::string, std::set<std::string>>> placements() {
  const fs::path dir = kRoot / "scenes";
  std::ifstream build(dir / "build.json");
  std::vector<std::string> order = nlohmann::json::parse(build).at("scenes").get<std::vector<std::string>>();
  std::vector<std::string> others;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.path().extension() != ".json" || e.path().filename() == "build.json") continue;
    // The path below scenes/ without its extension, such as "parts/stage_hud", the form in which
    // build-list names are compared.
    const std::string rel = fs::relative(e.path(), dir).replace_extension("").string();
    if (std::find(order.begin(), order.end(), rel) == order.end()) others.push_back(rel);
  }
  // A directory walk has no fixed order, so without the sort the page could differ from one
  // machine to the next.
  std::sort(others.begin(), others.end());
  std::vector<std::pair<std::string, std::set<std::string>>> out;
  for (const auto& list : {order, others})
    for (const std::string& scene : list) {
      std::ifstream in(dir / (scene + ".json"));
      // Parsing without exceptions: a file that is not valid JSON gives a value that is no object,
      // and the scene is listed with nothing placed.
      const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      std::set<std::string> placed;
      if (j.is_object()) {
        collectComponents(j.value("objects", nlohmann::json::array()), placed);
        collectComponents(j.value("templates", nlohmann::json::array()), placed);
      }
      // A name with a slash gets its extension back, so a part shows as "parts/stage_hud.json" and
      // a scene at the top as its bare name.
      out.push_back({scene.find('/') == std::string::npos ? scene : scene + ".json", placed});
    }
  return out;
}

// Finds the components by reading the source text, not by asking the registry, because the file
// and its comment are needed too; the test below checks the two against each other.
std::vector<Entry> entries() {
  std::vector<Entry> all;
  for (const char* room : kRooms)
    for (const auto& e : fs::recursive_directory_iterator(kRoot / room)) {
      if (e.path().extension() != ".cpp") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      // One source file may register several components, and each match makes an entry. The
      // iterator points into `source`, which therefore has to be a named string that outlives the
      // loop.
      for (std::sregex_iterator m(source.begin(), source.end(), registration), end; m != end; ++m) {
        Entry entry;
        entry.name = (*m)[1];
        fs::path header = e.path();
        header.replace_extension(".h");
        // The header of the same name beside the source file is shown and searched for the
        // comment; where there is none, the .cpp file takes its place.
        const fs::path file = fs::exists(header) ? header : e.path();
        entry.file = fs::relative(file, kRoot).string();
        // The folder itself, which may lie deeper than the names in kRooms, such as "core/stage".
        entry.room = fs::relative(e.path().parent_path(), kRoot).string();
        entry.what = whatItDoes(file, entry.name);
        all.push_back(entry);
      }
    }
  const auto scenes = placements();
  for (Entry& entry : all)
    for (const auto& [scene, placed] : scenes)
      if (placed.contains(entry.name)) entry.placedIn.push_back(scene);
  // page() starts a new table when the room changes, so entries of one room must stand together;
  // within a room they go by name, capitals before small letters.
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
    return a.room != b.room ? a.room < b.room : a.name < b.name;
  });
  return all;
}

// Gives an empty text for a name without a line in kNoPlace; the page is still made then, and the
// test reports the missing reason.
std::string noPlace(const std::string& name) {
  const auto it = kNoPlace.find(name);
  return it == kNoPlace.end() ? "" : it->second;
}

// Builds the whole page as text without touching the disk, so the same result can be written or
// compared. Rows must keep the shape that rows() in the test reads: a name in backquotes first,
// the file and the scenes last.
std::string page(const std::vector<Entry>& all) {
  std::ostringstream out;
  out << "# Components\n\n"
         "Every component the game registers, by room: the name scenes and buttons give it, what it does,\n"
         "the file that declares it, and the scenes that place it (on an object or in a template). A part\n"
         "under `scenes/parts/` stands for every scene that includes it (`docs/scenes.md` says which).\n"
         "A component placed nowhere says why it has no place there.\n\n"
         "The page is made from the sources and the scenes: `tests/docs/components_page_test.cpp` fails when\n"
         "a component, its file or its scenes are not as listed, and `ARCADE_UPDATE_DOCS=1 build/tests/arcade_tests --gtest_filter=ComponentsPage.*`\n"
         "writes it anew.\n";
  std::string room;
  size_t placed = 0;
  // Adds 1 for an entry with at least one scene and 0 for the others.
  for (const Entry& e : all) placed += !e.placedIn.empty();
  out << "\n" << all.size() << " components, " << placed << " placed in a scene.\n";
  for (const Entry& e : all) {
    // The room starts out empty, so the first entry opens a heading and a table as well.
    if (e.room != room) {
      room = e.room;
      out << "\n## " << room << "/\n\n| Component | What it does | File | Placed in |\n|---|---|---|---|\n";
    }
    std::string scenes;
    for (const std::string& s : e.placedIn) scenes += (scenes.empty() ? "" : ", ") + s;
    // For a component placed nowhere the reason stands in the scenes cell, so a reworded reason in
    // kNoPlace also makes the committed page out of date.
    out << "| `" << e.name << "` | " << e.what << " | `" << e.file << "` | " << (scenes.empty() ? "— " + noPlace(e.name) : scenes) << " |\n";
  }
  return out.str();
}

// First checks the sources, the registry, the scenes and kNoPlace against each other, then either
// writes the page or compares it with the committed one. The first checks do not stop the test, so
// one run reports all their failures.
TEST(ComponentsPage, ListsEveryRegisteredComponentWithTheScenesThatPlaceIt) {
  const std::vector<Entry> all = entries();
  std::set<std::string> listed;
  for (const Entry& e : all) {
    // insert() reports false in `second` when the name was there already, which catches two
    // registrations of one name.
    EXPECT_TRUE(listed.insert(e.name).second) << e.name << " is registered twice";
    EXPECT_FALSE(e.what.empty()) << e.name << " (" << e.file << ") says nowhere what it does";
  }
  // The tests register fixture components of their own.
  std::set<std::string> testOnly;
  // Their names are gathered from the test sources, since the registry of this program holds them
  // beside the game's own and they have no place on the page.
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "tests")) {
    if (e.path().extension() != ".cpp") continue;
    std::ifstream src(e.path());
    for (std::string l; std::getline(src, l);)
      if (std::smatch m; std::regex_search(l, m, registration)) testOnly.insert(m[1]);
  }
  // Catches what the text search cannot see, such as a component registered outside the searched
  // folders.
  for (const auto& [name, info] : registry::classes())
    if (!testOnly.contains(name)) {
      EXPECT_TRUE(listed.contains(name)) << name << " is registered but not found in the sources";
    }
  // Both sides must agree: placed nowhere needs a reason, and placed somewhere must have none. The
  // message says which of the two is wrong.
  for (const Entry& e : all)
    EXPECT_EQ(e.placedIn.empty(), kNoPlace.contains(e.name))
        << e.name << (e.placedIn.empty() ? " is placed in no scene: give it a place or say why it has none in kNoPlace"
                                         : " is placed now: drop its line from kNoPlace");
  // Finds reasons left behind after a component was renamed or removed.
  for (const auto& [name, why] : kNoPlace) EXPECT_TRUE(listed.contains(name)) << name << " has a reason but is not registered";
  const std::string made = page(all);
  const fs::path file = kRoot / "docs" / "components.md";
  // The value must be exactly "1"; with any other value, or none, the page is compared and not
  // written. The checks above have run by now, so writing the page does not hide their failures.
  if (const char* update = std::getenv("ARCADE_UPDATE_DOCS"); update && std::string(update) == "1") {
    std::ofstream(file) << made;
    return;
  }
  // Row by row, the name, the file and the scenes must agree (the wording of "what it does" may lag).
  auto rows = [](const std::string& text) {
    std::map<std::string, std::pair<std::string, std::string>> out;  // name: file, scenes
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
      // Component rows begin with a backquoted name, which leaves out the table headings, the
      // divider lines and the prose.
      if (!l.starts_with("| `")) continue;
      std::vector<std::string> cells;  // "| a | b | c | d |": a bar inside a cell is written "\|"
      // Takes off the leading "| " and the closing " |", two characters at either end: "| a | b |"
      // becomes "a | b".
      const std::string inner = l.substr(2, l.size() - 4);
      // Splits at " | ", which is three characters long; the piece after the last one is added
      // before the loop ends.
      for (size_t at = 0;;) {
        const size_t bar = inner.find(" | ", at);
        cells.push_back(inner.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 3;
      }
      // File and scenes are taken from the end of the row, so a description that holds an extra
      // separator does not shift them.
      if (cells.size() >= 4) out[cells[0]] = {cells[cells.size() - 2], cells.back()};
    }
    return out;
  };
  // If the page does not exist the text stays empty, and each component is then reported as
  // missing.
  std::ifstream in(file);
  std::stringstream committed;
  committed << in.rdbuf();
  // Both texts go through the same parser, so a difference lies in the rows and not in how they
  // were read.
  const auto want = rows(made), have = rows(committed.str());
  // Gathers the differences into one message, so a single run shows all that is out of date.
  std::string wrong;
  for (const auto& [name, row] : want)
    if (auto it = have.find(name); it == have.end()) wrong += "\n  missing: " + name;
    else if (it->second != row) wrong += "\n  " + name + ": the page says " + it->second.first + " in " + it->second.second +
                                         ", the sources " + row.first + " in " + row.second;
  // The other direction: rows of the committed page whose component the sources no longer
  // register.
  for (const auto& [name, row] : have)
    if (!want.contains(name)) wrong += "\n  no longer registered: " + name;
  EXPECT_EQ(wrong, "") << "docs/components.md is out of date; ARCADE_UPDATE_DOCS=1 build/tests/arcade_tests "
                          "--gtest_filter=ComponentsPage.* writes it anew.";
}

}  // namespace
}  // namespace arcade
