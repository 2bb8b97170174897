// HighScores: the table of the ten best games, three initials and a score each, kept in the
// preferences store as "hiscore.1" to "hiscore.10" ("ABC 12345"). An entry that cannot be read is
// left out of the table (and written over by the next save), never fatal.
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class HighScores {
public:
  static constexpr int size = 10;

  struct Entry {
    std::string initials;
    int score = 0;
  };

  static std::vector<Entry> load(bool reportDamage = true);
  static bool qualifies(int score);
  // Puts the entry in its place (a tie goes below the older one) and stores the table; returns its
  // place from 1, or 0 when it did not make the table.
  static int insert(const std::string& initials, int score);
  static std::string line(int place, const Entry& e);  // " 1   ABC     12345"
  static std::string emptyLine(int place);

  static std::optional<Entry> parse(const std::string& text);
  static std::string key(int place) { return "hiscore." + std::to_string(place); }
};

}  // namespace arcade
