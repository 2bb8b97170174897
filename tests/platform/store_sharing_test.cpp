// One store, several writers: a second game is refused, a program holding the store never makes a
// frame wait, and what that program committed meanwhile is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

class StoreSharing : public ::testing::Test {
protected:
  void SetUp() override {
    log::setEcho(false);
    log::clear();
    ASSERT_TRUE(temp.ok());
    path = (dir / "prefs.db").string();
    savedWait = Prefs::openWaitMs;
    Prefs::openWaitMs = 50;
  }
  void TearDown() override {
    Prefs::openWaitMs = savedWait;
    if (holder) sqlite3_close(holder);
  }
  // Another program's connection holding the store's write lock (not ours: no advisory lock).
  void holdWriteLock() {
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void releaseWriteLock(const char* sqlBeforeCommit = "") {
    ASSERT_EQ(sqlite3_exec(holder, sqlBeforeCommit, nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // The value in the file, read as another program would.
  int storedInt(const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
  }

  test::TempDir temp{"store-sharing"};
  const fs::path& dir = temp.path;
  std::string path;
  int savedWait = 0;
  sqlite3* holder = nullptr;
};

TEST_F(StoreSharing, SecondGameOnALiveStoreIsRefusedAndLosesNoCoin) {
  Prefs first;
  ASSERT_TRUE(first.open(path));
  first.setInt("Coins", 10);
  first.flush();

  std::vector<std::string> warnings;
  Prefs second;
  EXPECT_FALSE(second.open(path, [&](const std::string& w) { warnings.push_back(w); }));
  EXPECT_TRUE(second.refused());
  EXPECT_NE(second.refusal().find("in use by another running game"), std::string::npos) << second.refusal();
  ASSERT_EQ(warnings.size(), 1u);

  first.setInt("Coins", 15);  // the first game goes on saving
  first.close();
  EXPECT_EQ(storedInt("Coins"), 15);
  ASSERT_TRUE(second.open(path));  // free again once the first game has gone
  EXPECT_FALSE(second.refused());
  EXPECT_EQ(second.getInt("Coins"), 15);
}

TEST_F(StoreSharing, SaveNeverWaitsForAHeldStoreAndKeepsTheOtherWritersValues) {
  Prefs p;
  ASSERT_TRUE(p.open(path, [](const std::string&) {}));
  p.setInt("Coins", 10);
  p.setInt("LevelPassed", 1);
  p.flush();

  holdWriteLock();
  p.setInt("Coins", 11);
  p.setInt("LevelPassed", 2);
  p.flush();
  EXPECT_TRUE(p.pending()) << "the flush returned while the store was held: it did not wait for it";
  p.retryPending();
  EXPECT_TRUE(p.pending());

  // Meanwhile the other program changed one of the keys this game changed too.
  releaseWriteLock("UPDATE prefs SET ival = 7 WHERE key = 'LevelPassed'");
  p.retryPending();
  EXPECT_FALSE(p.pending());
  EXPECT_EQ(storedInt("Coins"), 11);
  EXPECT_EQ(storedInt("LevelPassed"), 7) << "the other writer's commit is not overwritten";
  EXPECT_EQ(p.getInt("LevelPassed"), 7);
}

TEST_F(StoreSharing, EngineRetriesAHeldSaveOnALaterFrame) {
  EngineOptions o;
  o.prefsPath = path;
  Engine e(o);
  e.addScene("s", R"({"objects": [{"name": "A"}]})");
  ASSERT_TRUE(e.loadNow("s"));
  holdWriteLock();
  e.prefs().setInt("Coins", 42);
  e.prefs().flush();
  e.runFrames(3);
  EXPECT_TRUE(e.prefs().pending());
  releaseWriteLock();
  e.runFrames(1);
  EXPECT_FALSE(e.prefs().pending());
  EXPECT_EQ(storedInt("Coins"), 42);
}

}  // namespace
}  // namespace arcade
