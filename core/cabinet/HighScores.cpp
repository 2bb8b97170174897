// HighScores: reading, placing and storing the table.
#include "core/cabinet/HighScores.h"

#include <charconv>
#include <cstdio>

namespace arcade {

// Entries are stored as text, one key per place, and parse turns each back into initials and
// score. Load gathers the readable ones in order, qualifies compares a score with them, and insert
// places the new entry and rewrites all ten keys. No table is kept between calls.
std::optional<HighScores::Entry> HighScores::parse(const std::string& text) {
  // Five characters guarantee that text[3] exists and a score can follow it.
  if (text.size() < 5 || text[3] != ' ') return std::nullopt;
  Entry e;
  e.initials = text.substr(0, 3);
  for (char c : e.initials)
    if (c < 'A' || c > 'Z') return std::nullopt;
  const char* first = text.data() + 4;
  const char* last = text.data() + text.size();
  auto r = std::from_chars(first, last, e.score);
  // The number must reach the end of the text, so "ABC 12x" is refused, as is one too large for
  // int.
  if (r.ec != std::errc() || r.ptr != last || e.score < 0) return std::nullopt;
  return e;
}

std::vector<HighScores::Entry> HighScores::load(bool reportDamage) {
  std::vector<Entry> table;
  for (int place = 1; place <= size; ++place) {
    std::string k = key(place);
    if (!prefs().hasKey(k)) continue;
    if (auto e = parse(prefs().getString(k))) table.push_back(*e);
    else if (reportDamage) log::warn("high-score entry " + k + " cannot be read; left out");
  }
  // Stored in order, but a hand-edited or damaged store may not be.
  std::stable_sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
  return table;
}

bool HighScores::qualifies(int score) {
  if (score <= 0) return false;
  auto table = load();
  // Back is read only when the table is full, so it is never empty there.
  return int(table.size()) < size || score > table.back().score;
}

// Initials must be three capitals A to Z, or parse refuses the entry at the next load.
int HighScores::insert(const std::string& initials, int score) {
  if (!qualifies(score)) return 0;
  auto table = load();
  auto at = table.begin();
  while (at != table.end() && at->score >= score) ++at;
  int place = int(at - table.begin()) + 1;
  table.insert(at, Entry{initials, score});
  if (int(table.size()) > size) table.resize(size);
  // Places past the end are deleted, which also clears unreadable leftovers.
  for (int p = 1; p <= size; ++p) {
    if (p <= int(table.size())) prefs().setString(key(p), table[size_t(p - 1)].initials + " " + std::to_string(table[size_t(p - 1)].score));
    else prefs().deleteKey(key(p));
  }
  prefs().flush();
  return place;
}

std::string HighScores::line(int place, const Entry& e) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%2d   %s   %7d", place, e.initials.c_str(), e.score);
  return buf;
}

}  // namespace arcade

namespace arcade {
// Nine spaces and the dash fill the ten columns that line uses for its gap and score.
std::string HighScores::emptyLine(int place) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%2d   ---         -", place);
  return buf;
}
}  // namespace arcade
