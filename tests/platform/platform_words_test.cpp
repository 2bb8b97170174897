// The engine knows no word of the game: no source under platform/ names a registered game class, a
// scene of the build list, a sound of the game, the product or a coin, nor draws a text of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/objects/registry.h"
#include "platform/sound/synth.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

struct Source {
  std::string path, text;
};

std::vector<Source> platformSources() {
  std::vector<Source> out;
  for (const auto& f : fs::recursive_directory_iterator(fs::path(ARCADE_TEST_DIR) / ".." / "platform")) {
    if (!f.is_regular_file() || (f.path().extension() != ".h" && f.path().extension() != ".cpp")) continue;
    std::ifstream in(f.path());
    std::ostringstream s;
    s << in.rdbuf();
    out.push_back({fs::relative(f.path(), fs::path(ARCADE_TEST_DIR) / "..").string(), s.str()});
  }
  return out;
}

// Where `word` stands as a whole word (or, quoted, as a whole string literal) in one of the sources.
std::vector<std::string> placesNaming(const std::vector<Source>& sources, const std::string& word, bool quoted) {
  const std::string target = quoted ? "\"" + word + "\"" : word;
  std::vector<std::string> found;
  auto identChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const Source& s : sources)
    for (size_t at = s.text.find(target); at != std::string::npos; at = s.text.find(target, at + 1)) {
      bool whole = quoted || ((at == 0 || !identChar(s.text[at - 1])) &&
                              (at + target.size() >= s.text.size() || !identChar(s.text[at + target.size()])));
      if (whole) found.push_back(s.path + ": " + target);
    }
  return found;
}

TEST(PlatformWords, NoPlatformSourceNamesTheGame) {
  const std::vector<Source> sources = platformSources();
  ASSERT_GT(sources.size(), 30u);
  // Game names that are also plain words of an engine (a dump key, an envelope's attack, a rigid ball, a
  // template spawner, the runner's --demo): naming these is not naming the game.
  const std::set<std::string> plainWords = {"animations", "attack", "ball", "spawner", "demo"};
  std::vector<std::pair<std::string, bool>> words;  // word, quoted
  for (const auto& [name, info] : registry::classes())
    if (!plainWords.count(name)) words.push_back({name, false});
  std::ifstream build(std::string(ARCADE_SCENE_DIR) + "/build.json");
  for (const std::string& scene : nlohmann::json::parse(build).at("scenes").get<std::vector<std::string>>())
    if (!plainWords.count(scene)) words.push_back({scene, true});
  for (const std::string& clip : clipNames()) words.push_back({clip, true});
  for (const char* product : {"Coin-op", "coinop"}) words.push_back({product, false});
  ASSERT_GT(words.size(), 100u);
  std::vector<std::string> found;
  for (const auto& [word, quoted] : words)
    for (std::string& place : placesNaming(sources, word, quoted)) found.push_back(std::move(place));
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(PlatformWords, NoPlatformSourceNamesACoinOrDrawsATextOfItsOwn) {
  // The texts a player reads on the engine's own screens (the advert overlay) and the keys the pad
  // presses come from the game; a literal handed to a drawing call is a text the engine wrote itself.
  const std::regex coin(R"(\bcoins?\b)", std::regex::icase);
  const std::regex drawnLiteral(R"((\btext\(\s*\w+\s*,|AddText\(|ImGui::(Text|Button|Selectable|MenuItem)\w*\()\s*"[^"]+")");
  std::vector<std::string> found;
  for (const Source& s : platformSources()) {
    for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), coin); m != std::sregex_iterator(); ++m)
      found.push_back(s.path + ": " + m->str());
    for (auto m = std::sregex_iterator(s.text.begin(), s.text.end(), drawnLiteral); m != std::sregex_iterator(); ++m)
      found.push_back(s.path + ": " + m->str());
  }
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
  // The check reads what it should: the game's words, drawn in the window, would be caught.
  EXPECT_TRUE(std::regex_search("Coins left", coin));
  EXPECT_TRUE(std::regex_search(R"(text(dl, "Skip", 32 * k, s, white);)", drawnLiteral));
  EXPECT_FALSE(std::regex_search("text(dl, words.skip, 32 * k, s, white);", drawnLiteral));
}

}  // namespace
}  // namespace arcade
