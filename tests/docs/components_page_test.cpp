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

const fs::path kRoot = fs::path(ARCADE_TEST_DIR).parent_path();
const char* const kRooms[] = {"core", "stages", "effects", "mail"};
const std::regex registration("ARCADE_COMPONENT\\((\\w+)\\)");

struct Entry {
  std::string name, room, file, what;
  std::vector<std::string> placedIn;
};

std::vector<std::string> readLines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  return s;
}

// The comment that says what the class does: the lines right above its declaration, or else the
// file's opening comment; its first sentence, without a leading "name: " or "a, b, c: ".
std::string whatItDoes(const fs::path& header, const std::string& name) {
  const std::vector<std::string> lines = readLines(header);
  const std::regex declared("^\\s*(class|struct) " + name + "\\b");
  auto commentAbove = [&](size_t end) {
    size_t start = end;
    while (start > 0 && trim(lines[start - 1]).starts_with("//")) --start;
    std::string text;
    for (size_t i = start; i < end; ++i) text += " " + trim(trim(lines[i]).substr(2));
    return trim(text);
  };
  std::string text;
  for (size_t i = 0; i < lines.size() && text.empty(); ++i)
    if (std::regex_search(lines[i], declared)) text = commentAbove(i);
  if (text.empty()) {
    size_t end = 0;
    while (end < lines.size() && trim(lines[end]).starts_with("//")) ++end;
    text = commentAbove(end);
  }
  // A family's comment names its members before the colon ("number1barrel, ... largebarrel: ...").
  const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
  if (size_t colon = text.find(": "); colon != std::string::npos && colon < 90 &&
                                      text.substr(0, colon).find(stem) != std::string::npos)
    text = text.substr(colon + 2);
  for (size_t stop = text.find(". "); stop != std::string::npos; stop = text.find(". ", stop + 1))
    if (stop == 0 || text[stop - 1] != '.') {  // not the dots of "a ... b"
      text = text.substr(0, stop + 1);
      break;
    }
  std::string cell;
  for (char ch : text) cell += ch == '|' ? std::string("\\|") : std::string(1, ch);
  return cell;
}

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
    const std::string rel = fs::relative(e.path(), dir).replace_extension("").string();
    if (std::find(order.begin(), order.end(), rel) == order.end()) others.push_back(rel);
  }
  std::sort(others.begin(), others.end());
  std::vector<std::pair<std::string, std::set<std::string>>> out;
  for (const auto& list : {order, others})
    for (const std::string& scene : list) {
      std::ifstream in(dir / (scene + ".json"));
      const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      std::set<std::string> placed;
      if (j.is_object()) {
        collectComponents(j.value("objects", nlohmann::json::array()), placed);
        collectComponents(j.value("templates", nlohmann::json::array()), placed);
      }
      out.push_back({scene.find('/') == std::string::npos ? scene : scene + ".json", placed});
    }
  return out;
}

std::vector<Entry> entries() {
  std::vector<Entry> all;
  for (const char* room : kRooms)
    for (const auto& e : fs::recursive_directory_iterator(kRoot / room)) {
      if (e.path().extension() != ".cpp") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator m(source.begin(), source.end(), registration), end; m != end; ++m) {
        Entry entry;
        entry.name = (*m)[1];
        fs::path header = e.path();
        header.replace_extension(".h");
        const fs::path file = fs::exists(header) ? header : e.path();
        entry.file = fs::relative(file, kRoot).string();
        entry.room = fs::relative(e.path().parent_path(), kRoot).string();
        entry.what = whatItDoes(file, entry.name);
        all.push_back(entry);
      }
    }
  const auto scenes = placements();
  for (Entry& entry : all)
    for (const auto& [scene, placed] : scenes)
      if (placed.contains(entry.name)) entry.placedIn.push_back(scene);
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
    return a.room != b.room ? a.room < b.room : a.name < b.name;
  });
  return all;
}

std::string page(const std::vector<Entry>& all) {
  std::ostringstream out;
  out << "# Components\n\n"
         "Every component the game registers, by room: the name scenes and buttons give it, what it does,\n"
         "the file that declares it, and the scenes that place it (on an object or in a template). A part\n"
         "under `scenes/parts/` stands for every scene that includes it (`docs/scenes.md` says which).\n"
         "A component placed nowhere is built for a stage kind and waits for a scene; its tests place it\n"
         "in fixture scenes.\n\n"
         "The page is made from the sources and the scenes: `tests/docs/components_page_test.cpp` fails when\n"
         "a component, its file or its scenes are not as listed, and `ARCADE_UPDATE_DOCS=1 build/tests/arcade_tests --gtest_filter=ComponentsPage.*`\n"
         "writes it anew.\n";
  std::string room;
  size_t placed = 0;
  for (const Entry& e : all) placed += !e.placedIn.empty();
  out << "\n" << all.size() << " components, " << placed << " placed in a scene.\n";
  for (const Entry& e : all) {
    if (e.room != room) {
      room = e.room;
      out << "\n## " << room << "/\n\n| Component | What it does | File | Placed in |\n|---|---|---|---|\n";
    }
    std::string scenes;
    for (const std::string& s : e.placedIn) scenes += (scenes.empty() ? "" : ", ") + s;
    out << "| `" << e.name << "` | " << e.what << " | `" << e.file << "` | " << (scenes.empty() ? "—" : scenes) << " |\n";
  }
  return out.str();
}

TEST(ComponentsPage, ListsEveryRegisteredComponentWithTheScenesThatPlaceIt) {
  const std::vector<Entry> all = entries();
  std::set<std::string> listed;
  for (const Entry& e : all) {
    EXPECT_TRUE(listed.insert(e.name).second) << e.name << " is registered twice";
    EXPECT_FALSE(e.what.empty()) << e.name << " (" << e.file << ") says nowhere what it does";
  }
  // The tests register fixture components of their own.
  std::set<std::string> testOnly;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "tests")) {
    if (e.path().extension() != ".cpp") continue;
    std::ifstream src(e.path());
    for (std::string l; std::getline(src, l);)
      if (std::smatch m; std::regex_search(l, m, registration)) testOnly.insert(m[1]);
  }
  for (const auto& [name, info] : registry::classes())
    if (!testOnly.contains(name)) EXPECT_TRUE(listed.contains(name)) << name << " is registered but not found in the sources";
  const std::string made = page(all);
  const fs::path file = kRoot / "docs" / "components.md";
  if (const char* update = std::getenv("ARCADE_UPDATE_DOCS"); update && std::string(update) == "1") {
    std::ofstream(file) << made;
    return;
  }
  // Row by row, the name, the file and the scenes must agree (the wording of "what it does" may lag).
  auto rows = [](const std::string& text) {
    std::map<std::string, std::pair<std::string, std::string>> out;  // name: file, scenes
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
      if (!l.starts_with("| `")) continue;
      std::vector<std::string> cells;  // "| a | b | c | d |": a bar inside a cell is written "\|"
      const std::string inner = l.substr(2, l.size() - 4);
      for (size_t at = 0;;) {
        const size_t bar = inner.find(" | ", at);
        cells.push_back(inner.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 3;
      }
      if (cells.size() >= 4) out[cells[0]] = {cells[cells.size() - 2], cells.back()};
    }
    return out;
  };
  std::ifstream in(file);
  std::stringstream committed;
  committed << in.rdbuf();
  const auto want = rows(made), have = rows(committed.str());
  std::string wrong;
  for (const auto& [name, row] : want)
    if (auto it = have.find(name); it == have.end()) wrong += "\n  missing: " + name;
    else if (it->second != row) wrong += "\n  " + name + ": the page says " + it->second.first + " in " + it->second.second +
                                         ", the sources " + row.first + " in " + row.second;
  for (const auto& [name, row] : have)
    if (!want.contains(name)) wrong += "\n  no longer registered: " + name;
  EXPECT_EQ(wrong, "") << "docs/components.md is out of date; ARCADE_UPDATE_DOCS=1 build/tests/arcade_tests "
                          "--gtest_filter=ComponentsPage.* writes it anew.";
}

}  // namespace
}  // namespace arcade
