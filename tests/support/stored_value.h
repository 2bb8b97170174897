// Reading a number from the preferences store of a game that is still running: read-only, so the
// running game's file is never touched. nullopt while the key is not there yet.
#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace arcade::test {

inline std::optional<double> storedNumber(const std::filesystem::path& db, const std::string& key) {
  sqlite3* h = nullptr;
  std::optional<double> out;
  if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT coalesce(ival, fval) FROM prefs WHERE key = ?", -1, &s, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL) out = sqlite3_column_double(s, 0);
      sqlite3_finalize(s);
    }
  }
  sqlite3_close(h);
  return out;
}

}  // namespace arcade::test
