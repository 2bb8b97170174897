// Tests for the preferences store: typed reads, persistence across objects and processes,
// damaged files, flush behaviour and the default file location.
#include "platform/store/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/disk_full.h"
#include "tests/support/stored_value.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;
using Type = Prefs::Type;

using test::TempDir;

// The stream is read in binary, so the bytes come back unchanged. A path that cannot be opened
// gives an empty string rather than an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends and the next line can already open the file.
void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The seed is fixed by the caller and the generator's sequence is set by the C++ standard, so a
// damage case meets the same bytes on each run.
std::string randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xff);
  return s;
}

// Runs SQL over a connection of its own, past the Prefs class, to leave rows and tables in the
// file that the typed setters would not write. A failed open ends this helper but not the test
// that called it.
void rawSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // SQLite leaves the message null on success, and freeing null does nothing.
  sqlite3_free(err);
  sqlite3_close(db);
}

// Collects what a store warns of, so that a test can count the lines and search them.
struct Warnings {
  std::vector<std::string> lines;
  Prefs::WarnFn fn() {
    // The function captures this object by pointer, so it may be called only while the object
    // lives.
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

// Compares the type first, then the one field that type uses; the other fields are ignored.
bool sameValue(const Prefs::Value& a, const Prefs::Value& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case Type::Int: return a.i == b.i;
    // Floats are compared by their bits. With == a NaN would differ from itself, and -0.0 would
    // pass for 0.0, hiding a lost sign.
    case Type::Float: return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case Type::String: return a.s == b.s;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------

struct TypedCase {
  const char* name;
  std::function<void(Prefs&)> write;
  std::optional<Type> type;  // empty: the key is absent
  // Of these three, only the field that matches the type is compared; the others keep their zero
  // or empty value.
  int i = 0;
  float f = 0;
  std::string s{};
};

// Each case runs on a new store that is never opened, so this covers the values in memory alone.
// After "float then int", for example, getInt gives 31 while getFloat and getString fall back to
// -7.5 and "def".
TEST(PrefsValues, LastWriteDecidesTypeAndOtherReadsGetTheDefault) {
  const std::string k = "abc";
  const std::vector<TypedCase> cases = {
      {"absent", [](Prefs&) {}, std::nullopt},
      {"int", [&](Prefs& p) { p.setInt(k, 250); }, Type::Int, 250},
      {"int min", [&](Prefs& p) { p.setInt(k, std::numeric_limits<int>::min()); }, Type::Int,
       std::numeric_limits<int>::min()},
      {"float", [&](Prefs& p) { p.setFloat(k, 100.5f); }, Type::Float, 0, 100.5f},
      {"string", [&](Prefs& p) { p.setString(k, "638000000000000000"); }, Type::String, 0, 0,
       "638000000000000000"},
      {"empty string", [&](Prefs& p) { p.setString(k, ""); }, Type::String},
      {"float then int", [&](Prefs& p) { p.setFloat(k, 250.f); p.setInt(k, 31); }, Type::Int, 31},
      {"int then float of same number", [&](Prefs& p) { p.setInt(k, 3); p.setFloat(k, 3.f); },
       Type::Float, 0, 3.f},
      {"int then string", [&](Prefs& p) { p.setInt(k, 3); p.setString(k, "3"); }, Type::String, 0, 0,
       "3"},
      {"string then float", [&](Prefs& p) { p.setString(k, "x"); p.setFloat(k, -0.25f); },
       Type::Float, 0, -0.25f},
      {"deleted", [&](Prefs& p) { p.setInt(k, 3); p.deleteKey(k); }, std::nullopt},
      {"deleted then set", [&](Prefs& p) { p.setInt(k, 3); p.deleteKey(k); p.setString(k, "s"); },
       Type::String, 0, 0, "s"},
      {"all deleted", [&](Prefs& p) { p.setInt(k, 3); p.setInt("other", 1); p.deleteAll(); },
       std::nullopt},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs p;
    c.write(p);
    EXPECT_EQ(p.hasKey(k), c.type.has_value());
    // The defaults -7, -7.5 and "def" are values that no case writes, so a fallback cannot be
    // mistaken for a stored value.
    EXPECT_EQ(p.getInt(k, -7), c.type == Type::Int ? c.i : -7);
    EXPECT_EQ(p.getFloat(k, -7.5f), c.type == Type::Float ? c.f : -7.5f);
    EXPECT_EQ(p.getString(k, "def"), c.type == Type::String ? c.s : "def");
    // A key written under two types must leave one entry, not one for each type.
    EXPECT_EQ(p.all().size(), c.type ? 1u : 0u);
    if (c.type) {
      EXPECT_EQ(p.all().at(k).type, *c.type);
    }
  }
}

// ---------------------------------------------------------------------------------------------

class PrefsFile : public ::testing::Test {
protected:
  // A fatal failure here makes the framework skip the test body, so no test runs without its
  // folder.
  void SetUp() override { ASSERT_TRUE(tmp.ok()); }
  TempDir tmp;
  // Must stay declared after the folder: members are initialised in order of declaration, and this
  // one asks the folder for its name.
  std::string path = tmp.file("prefs.db");
};

TEST_F(PrefsFile, EveryValueRoundTripsExactly) {
  std::map<std::string, Prefs::Value> want;
  // Writes a value and notes what should come back. The argument's exact type picks the setter: 5
  // goes to setInt, 0.1f to setFloat, and the rest to setString.
  auto put = [&](Prefs& p, const std::string& key, auto v) {
    Prefs::Value value;
    if constexpr (std::is_same_v<decltype(v), int>) {
      p.setInt(key, v);
      value.type = Type::Int;
      value.i = v;
    } else if constexpr (std::is_same_v<decltype(v), float>) {
      p.setFloat(key, v);
      value.type = Type::Float;
      value.f = v;
    } else {
      p.setString(key, v);
      value.type = Type::String;
      value.s = v;
    }
    want[key] = value;
  };
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    put(p, "i max", std::numeric_limits<int>::max());
    put(p, "i min", std::numeric_limits<int>::min());
    put(p, "i zero", 0);
    put(p, "f tenth", 0.1f);
    put(p, "f third", 1.f / 3.f);
    put(p, "f earnings", 10.26f);
    // Equal to 0 under ==, so only the comparison by bits can tell whether the sign survived.
    put(p, "f negative zero", -0.0f);
    put(p, "f smallest normal", std::numeric_limits<float>::min());
    put(p, "f denormal", std::numeric_limits<float>::denorm_min());
    put(p, "f max", std::numeric_limits<float>::max());
    put(p, "f inf", std::numeric_limits<float>::infinity());
    put(p, "f -inf", -std::numeric_limits<float>::infinity());
    put(p, "f nan", std::numeric_limits<float>::quiet_NaN());
    put(p, "s empty", std::string());
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold just "a".
    put(p, "s nul inside", std::string("a\0b", 3));
    put(p, "s quote", std::string("'); DROP TABLE prefs; --"));
    put(p, "s utf8", std::string("Gr\xC3\xB6\xC3\x9F" "e \xE2\x9C\x93"));
    put(p, "s not utf8", std::string("\xff\xfe\x80"));
    // An empty key is a valid key, and the next one differs from plain "key" only after its NUL.
    put(p, "", 5);
    put(p, std::string("key\0nul", 7), 6);
    put(p, "key'\"; --", 7);
    p.flush();
    // All twenty-one values reach the file in a single write.
    EXPECT_EQ(p.flushWrites(), 1u);
  }
  Prefs q;
  ASSERT_TRUE(q.open(path));
  // Equal sizes, together with the loop that finds each wanted key, show that no extra key
  // appeared.
  ASSERT_EQ(q.all().size(), want.size());
  for (const auto& [key, value] : want) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(q.hasKey(key));
    EXPECT_TRUE(sameValue(q.all().at(key), value));
  }
  // The loop above looked at the map of values; these two go through the typed getters as well.
  EXPECT_TRUE(std::isnan(q.getFloat("f nan")));
  EXPECT_EQ(q.getString("s nul inside"), std::string("a\0b", 3));
}

// Each block opens the file afresh, so what it reads came from the disk and not from the memory of
// the block before.
TEST_F(PrefsFile, DeletesOfOneKeyAndOfAllKeysPersist) {
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    p.setInt("Coins", 12);
    p.setFloat("earnings", 0.26f);
    p.setInt("LevelPassed", 3);
    p.flush();
    // These changes come after the flush and no other flush follows, so they are saved when the
    // object is destroyed. The rows are already in the file, so the delete has to reach it too,
    // and a key deleted and set again must end with its new value, 4.
    p.deleteKey("earnings");
    p.deleteKey("LevelPassed");
    p.setInt("LevelPassed", 4);
  }
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.all().size(), 2u);
    EXPECT_EQ(p.getInt("Coins"), 12);
    EXPECT_EQ(p.getInt("LevelPassed"), 4);
    EXPECT_FALSE(p.hasKey("earnings"));
    p.deleteAll();
    p.setString("LastChestOpen", "5");
    // Here an explicit close saves the changes, where the other blocks leave it to the destructor.
    p.close();
  }
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    EXPECT_EQ(p.all().size(), 1u);
    EXPECT_EQ(p.getString("LastChestOpen"), "5");
    p.deleteAll();
  }
  Prefs p;
  ASSERT_TRUE(p.open(path));
  EXPECT_TRUE(p.all().empty());
}

// A game may set the same values and flush on each frame; this must cost no disk writes.
TEST_F(PrefsFile, UnchangedValuesAndCleanFlushesWriteNothing) {
  Prefs p;
  ASSERT_TRUE(p.open(path));
  p.setInt("Coins", 10);
  p.setFloat("earnings", 0.01f);
  // NaN is unequal to itself under ==, so a store that compared that way would see a change in
  // every round of the loop below.
  p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
  p.setString("To", "");
  p.flush();
  ASSERT_EQ(p.flushWrites(), 1u);
  const std::string wal = path + "-wal";
  // Both files are measured because in write-ahead mode a write lands in the log first and may
  // leave the main file's size as it was.
  auto sizes = [&] { return std::pair{fs::file_size(path), fs::exists(wal) ? fs::file_size(wal) : 0}; };
  const auto before = sizes();

  for (int frame = 0; frame < 100; ++frame) {
    p.setInt("Coins", 10);
    p.setFloat("earnings", 0.01f);
    p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    p.setString("To", "");
    // Deleting a key that is absent is no change either.
    p.deleteKey("never set");
    p.flush();
  }
  EXPECT_EQ(p.flushWrites(), 1u);
  EXPECT_EQ(sizes(), before);

  // The number is still 10 but its type changes from int to float, and that counts as a change.
  p.setFloat("Coins", 10.f);
  p.flush();
  EXPECT_EQ(p.flushWrites(), 2u);
  p.setFloat("earnings", -0.0f);
  p.setFloat("earnings", 0.01f);
  p.flush();
  EXPECT_EQ(p.flushWrites(), 3u) << "a change undone before the flush still writes once";

  p.deleteAll();
  p.flush();
  EXPECT_EQ(p.flushWrites(), 4u);
  // The store is already empty, so this second deleteAll leaves nothing to write and the count
  // stays at 4.
  p.deleteAll();
  p.flush();
  EXPECT_EQ(p.flushWrites(), 4u);
}

// A batch's changes reach the file together: a flush asked for inside it, however deep, waits for
// the end of the outermost batch, and a batch nobody flushed leaves its changes pending.
TEST_F(PrefsFile, ABatchIsSavedWholeWhenItsOutermostScopeEnds) {
  Prefs p;
  ASSERT_TRUE(p.open(path));
  // Gives -1 when the file has no such key, a number this test never stores.
  auto stored = [&](const char* key) { return test::storedNumber(path, key).value_or(-1); };  // as another program reads it

  {
    Prefs::Batch outer = p.batch();
    p.setInt("Coins", 11);
    // Inside a batch this only asks for a save; the write is made when the outer scope ends.
    p.flush();
    {
      Prefs::Batch inner = p.batch();
      p.setInt("books.coins", 1);
      p.flush();
      // A retry is held back by an open batch just as a flush is.
      p.retryPending();
    }
    EXPECT_EQ(p.flushWrites(), 0u) << "an inner batch saved a part of the outer one";
    EXPECT_EQ(stored("Coins"), -1);
  }
  // Three requests were made inside the two scopes, and they end as one write holding both keys.
  EXPECT_EQ(p.flushWrites(), 1u);
  EXPECT_EQ(stored("Coins"), 11);
  EXPECT_EQ(stored("books.coins"), 1);

  {
    Prefs::Batch unflushed = p.batch();
    p.setInt("Coins", 12);
  }
  // No flush was asked for in this batch, so its end writes nothing: the count is still 1 and the
  // change waits in memory for the flush below.
  EXPECT_EQ(p.flushWrites(), 1u);
  EXPECT_TRUE(p.pending());
  p.flush();
  EXPECT_EQ(stored("Coins"), 12);
}

// A store that is there but cannot be written is read, never replaced by a fresh one: played
// read-only (its values readable, nothing written, the loss said at close) or refused, as asked.
TEST_F(PrefsFile, AStoreThatCannotBeWrittenIsReadOrRefusedNeverReplaced) {
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    p.setInt("Coins", 29);
    p.setInt("books.coins", 19);
  }
  // Taken after the block above has closed the store, so these are the settled bytes that both
  // modes must leave alone.
  const std::string bytes = readFile(path);
  for (auto mode : {Prefs::Unwritable::ReadOnly, Prefs::Unwritable::Refuse}) {
    const bool readOnly = mode == Prefs::Unwritable::ReadOnly;
    SCOPED_TRACE(readOnly ? "read-only" : "refused");
    Warnings w;
    {
      // Declared before the store, so it is destroyed after it: the store's own destructor still
      // runs while writing fails.
      test::DiskFull full;
      Prefs p;
      // Opening succeeds in read-only mode and fails when refusal was asked for; either way the
      // first warning gives the reason.
      EXPECT_EQ(p.open(path, w.fn(), mode), readOnly);
      EXPECT_EQ(p.readOnly(), readOnly);
      EXPECT_EQ(p.refused(), !readOnly);
      ASSERT_FALSE(w.lines.empty());
      EXPECT_NE(w.lines[0].find("cannot be opened for writing"), std::string::npos) << w.lines[0];
      if (readOnly) {
        EXPECT_EQ(p.getInt("Coins"), 29);
        EXPECT_EQ(p.getInt("books.coins"), 19);
        EXPECT_NE(p.saveProblem(), "");
        // A read-only store still takes changes in memory, so the game reads back 30, but the file
        // keeps 29 and close reports the loss.
        p.setInt("Coins", 30);
        p.flush();
        EXPECT_EQ(p.getInt("Coins"), 30);
        p.close();
        EXPECT_NE(w.lines.back().find("were not saved"), std::string::npos) << w.lines.back();
      }
    }
    EXPECT_EQ(readFile(path), bytes) << "the store was written";
    // An empty log file may be left behind; one with content would mean that something was
    // written.
    EXPECT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0) << "a write-ahead log was written";
  }
  Prefs again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.getInt("Coins"), 29);
}

// A disk that fills during a run: the failed save is reported while it lasts, a later one that
// succeeds clears it, and changes still unsaved at close are said to be lost.
TEST_F(PrefsFile, ADiskThatFillsDuringARunIsReportedAndSaidAtClose) {
  Warnings w;
  Prefs p;
  ASSERT_TRUE(p.open(path, w.fn()));
  p.setInt("Coins", 10);
  p.flush();
  EXPECT_EQ(p.saveProblem(), "");
  {
    test::DiskFull full(1);
    p.setInt("Coins", 11);
    p.flush();
    EXPECT_TRUE(p.pending());
    EXPECT_NE(p.saveProblem().find("the last save failed"), std::string::npos) << p.saveProblem();
  }
  // Writing works again, and the change kept from the failed flush goes out now without being set
  // a second time.
  p.flush();
  EXPECT_FALSE(p.pending());
  EXPECT_EQ(p.saveProblem(), "");
  {
    test::DiskFull full(1);
    p.setInt("Coins", 12);
    // The value 12 cannot be saved, so close warns, and the reopened store below gives 11, the
    // last value that reached the file.
    p.close();
  }
  ASSERT_FALSE(w.lines.empty());
  EXPECT_NE(w.lines.back().find("were not saved"), std::string::npos) << w.lines.back();
  Prefs again;
  ASSERT_TRUE(again.open(path));
  EXPECT_EQ(again.getInt("Coins"), 11);
}

// Opening the store makes the whole chain of folders, none of which exists beforehand.
TEST_F(PrefsFile, CreatesMissingFolders) {
  const std::string deep = tmp.file("a/b/c/prefs.db");
  {
    Prefs p;
    ASSERT_TRUE(p.open(deep));
    EXPECT_EQ(p.path(), deep);
    p.setInt("gameOpenCounter", 1);
  }
  Prefs p;
  ASSERT_TRUE(p.open(deep));
  EXPECT_EQ(p.getInt("gameOpenCounter"), 1);
}

TEST_F(PrefsFile, UnreadableRowsAreSkippedAndClearedByDeleteAll) {
  {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    p.setInt("Coins", 3);
  }
  // Two rows the store cannot take: one with the type number 9, and one whose value is 2 to the
  // power of 40, too large for an int. The good row beside them must still load.
  rawSql(path, "INSERT INTO prefs(key, type, ival) VALUES('odd', 9, 1), ('huge', 0, 1099511627776)");
  Warnings w;
  {
    Prefs p;
    ASSERT_TRUE(p.open(path, w.fn()));
    // Both bad rows are covered by one warning that names the file.
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find(path), std::string::npos);
    EXPECT_EQ(p.all().size(), 1u);
    EXPECT_EQ(p.getInt("Coins"), 3);
    EXPECT_FALSE(p.hasKey("huge"));
    // Has to remove the skipped rows too, though they were never in memory. If they stayed in the
    // file, the next open would warn about them again.
    p.deleteAll();
  }
  w.lines.clear();
  Prefs p;
  ASSERT_TRUE(p.open(path, w.fn()));
  EXPECT_TRUE(w.lines.empty());
  EXPECT_TRUE(p.all().empty());
}

// ---------------------------------------------------------------------------------------------

enum class ChildEnd { Exit, Kill };

struct ChildCase {
  ChildEnd end;
  bool storeExists;  // false: the child creates the file
};

// The test framework finds this by its name and argument type and uses it to describe a case,
// where it would otherwise print raw bytes.
void PrintTo(const ChildCase& c, std::ostream* os) {
  *os << (c.end == ChildEnd::Exit ? "exit" : "kill") << (c.storeExists ? " on existing store" : " on new store");
}

class PrefsProcess : public PrefsFile, public ::testing::WithParamInterface<ChildCase> {};

// The child flushes, then makes one more change and dies without closing.
TEST_P(PrefsProcess, FlushedValuesSurviveAChildThatDies) {
  // The inner scope closes the store before the fork, because an SQLite connection must not be
  // carried into a child process.
  if (GetParam().storeExists) {
    Prefs p;
    ASSERT_TRUE(p.open(path));
    p.setInt("Coins", 1);
    p.setString("Subject", "old");
  }
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Prefs* p = new Prefs;  // never destroyed: the process ends without closing
    // The exit code makes the parent's status check fail, which is how a problem in the child
    // becomes a test failure.
    if (!p->open(path)) _exit(3);
    p->setInt("Coins", 42);
    p->setFloat("earnings", 10.26f);
    p->deleteKey("Subject");
    p->flush();
    p->setInt("Coins", 43);
    p->setInt("unflushed", 1);
    if (GetParam().end == ChildEnd::Kill) raise(SIGKILL);
    // Unlike exit, this runs no destructors or exit handlers, so the child neither saves its last
    // changes nor goes on to run the parent's tests and cleanup.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  if (GetParam().end == ChildEnd::Kill) {
    // Confirms that the child died at the intended point; an exit with code 3 would otherwise look
    // like a store that lost its values.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  } else {
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  Warnings w;
  Prefs p;
  ASSERT_TRUE(p.open(path, w.fn()));
  EXPECT_TRUE(w.lines.empty());
  // Coins and earnings remain. Subject was deleted before the flush, or never existed when the
  // child made the store.
  EXPECT_EQ(p.all().size(), 2u);
  EXPECT_EQ(p.getInt("Coins"), 42);
  EXPECT_EQ(p.getFloat("earnings"), 10.26f);
  EXPECT_FALSE(p.hasKey("Subject"));
  EXPECT_FALSE(p.hasKey("unflushed")) << "unflushed changes live only in the process's memory";
}

INSTANTIATE_TEST_SUITE_P(PrefsProcess, PrefsProcess,
                         ::testing::Values(ChildCase{ChildEnd::Exit, true}, ChildCase{ChildEnd::Kill, true},
                                           ChildCase{ChildEnd::Exit, false}, ChildCase{ChildEnd::Kill, false}),
                         [](const auto& info) {
                           // The framework accepts only letters, digits and underscores in these
                           // names, so the words are joined without spaces.
                           return std::string(info.param.end == ChildEnd::Exit ? "Exit" : "Kill") +
                                  (info.param.storeExists ? "OnExistingStore" : "OnNewStore");
                         });

// The child flushes a rising count forever and reports each flushed value; it is killed once the
// parent has read a given number of reports, wherever it is (1100 flushes pass a WAL checkpoint).
class PrefsProcessKill : public PrefsFile {};

// The kill can land in the middle of a flush. Whatever the child reported must still be there, and
// the two keys must agree.
TEST_F(PrefsProcessKill, KillDuringFlushesKeepsEveryReportedValue) {
  for (int reports : {1, 25, 1100}) {
    SCOPED_TRACE(reports);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeFds[0]);
      Prefs* p = new Prefs;
      if (!p->open(path)) _exit(3);
      for (int v = 1;; ++v) {
        p->setInt("Coins", v);
        p->setString("LastChestOpen", std::to_string(v));
        p->flush();
        // The count is reported only after its flush has returned, so each number the parent reads
        // is one the store has already promised to keep.
        if (write(pipeFds[1], &v, sizeof v) != sizeof v) _exit(4);
      }
    }
    ::close(pipeFds[1]);
    int last = 0;
    // Each read waits for the child. The parent has closed its own writing end, so if the child
    // dies early the read returns 0 and the test fails instead of hanging.
    for (int n = 0; n < reports; ++n) ASSERT_EQ(read(pipeFds[0], &last, sizeof last), ssize_t(sizeof last));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    Warnings w;
    Prefs p;
    ASSERT_TRUE(p.open(path, w.fn()));
    EXPECT_TRUE(w.lines.empty());
    const int coins = p.getInt("Coins");
    // The child runs on after the last report that was read, so the store may be ahead: with 25
    // read, it may hold 27, but never 24.
    EXPECT_GE(coins, last);
    EXPECT_EQ(p.getString("LastChestOpen"), std::to_string(coins)) << "both keys come from one flush";
    // The next round counts from 1 again. A large value left from this round would pass the check
    // above even if the new child had saved nothing.
    p.deleteAll();
  }
}

// ---------------------------------------------------------------------------------------------

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  // When set, random bytes are also placed where the write-ahead log would be.
  bool withWal = false;
};

// Makes a valid store with keys key0, key1 and so on, saved when the object goes out of scope.
void makeOurStore(const std::string& path, int keys, std::size_t valueSize) {
  Prefs p;
  ASSERT_TRUE(p.open(path));
  for (int n = 0; n < keys; ++n) p.setString("key" + std::to_string(n), std::string(valueSize, 'v'));
}

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class PrefsDamage : public PrefsFile, public ::testing::WithParamInterface<DamageCase> {};

// Whatever is wrong with the file, the store must open empty under the same path, warn once, and
// keep the old bytes under a new name.
TEST_P(PrefsDamage, BadFileIsMovedAsideAndAFreshStoreStarts) {
  const DamageCase& c = GetParam();
  c.make(path);
  const std::string wal = path + "-wal";
  if (c.withWal) writeFile(wal, randomBytes(5000, 7));
  // Read before the store is opened, to compare with the file that is moved aside.
  const std::string original = readFile(path);
  const std::string originalWal = c.withWal ? readFile(wal) : "";

  Warnings w;
  {
    Prefs p;
    ASSERT_TRUE(p.open(path, w.fn()));
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find(path), std::string::npos) << w.lines[0];
    EXPECT_TRUE(p.all().empty());
    EXPECT_EQ(p.path(), path);
    p.setInt("Coins", 10);
  }
  ASSERT_TRUE(fs::exists(path + ".bad-1"));
  EXPECT_EQ(readFile(path + ".bad-1"), original) << "the bad file is kept as it was";
  if (c.withWal) {
    // The log moves together with its database and takes the same number.
    EXPECT_EQ(readFile(path + ".bad-1-wal"), originalWal);
  }

  w.lines.clear();
  Prefs p;
  // The replacement must itself be a sound store: it opens without a warning and still holds the
  // value saved above.
  ASSERT_TRUE(p.open(path, w.fn()));
  EXPECT_TRUE(w.lines.empty());
  EXPECT_EQ(p.getInt("Coins"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    PrefsDamage, PrefsDamage,
    ::testing::Values(
        DamageCase{"RandomBytes", [](const std::string& p) { writeFile(p, randomBytes(8192, 1)); }},
        DamageCase{"RandomBytesWithWal", [](const std::string& p) { writeFile(p, randomBytes(8192, 2)); },
                   true},
        DamageCase{"ShortText", [](const std::string& p) { writeFile(p, "Coins=10\n"); }},
        DamageCase{"ForeignSqlite",
                   [](const std::string& p) { rawSql(p, "CREATE TABLE scores(name TEXT, points INT);"); }},
        DamageCase{"ForeignSqliteWithOurTableShape",
                   [](const std::string& p) {
                     // The table has the right columns but the file carries another application
                     // id, so matching columns alone must not make it ours.
                     rawSql(p,
                            "PRAGMA application_id = 1234;"
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER,"
                            " fval REAL, sval TEXT);");
                   }},
        DamageCase{"OurMarkerWrongTable",
                   [](const std::string& p) {
                     // The opposite case: the file begins as a real store and keeps its marker,
                     // but its table is replaced by one with other columns.
                     makeOurStore(p, 1, 4);
                     rawSql(p, "PRAGMA journal_mode = DELETE; DROP TABLE prefs; CREATE TABLE prefs(key TEXT, v);");
                   }},
        DamageCase{"DamagedPages",
                   [](const std::string& p) {
                     // 300 values of 200 bytes come to 60000 bytes, well over the size checked
                     // below, so there is plenty of file to damage after the first 4096 bytes.
                     makeOurStore(p, 300, 200);
                     std::string bytes = readFile(p);
                     ASSERT_GT(bytes.size(), 16384u);
                     std::string junk = randomBytes(bytes.size() - 4096, 3);
                     // The first 4096 bytes, with the SQLite header in them, stay whole. The file
                     // still looks like a database at its start, so the damage has to be found
                     // further in.
                     bytes.replace(4096, junk.size(), junk);
                     writeFile(p, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFile, RepeatedDamageKeepsEveryBadFile) {
  writeFile(path, "first");
  // A companion file alone is enough to make the number 1 taken. The first bad file must therefore
  // go to number 2 and the second to number 3, with nothing overwritten.
  writeFile(path + ".bad-1-journal", "someone else's");
  {
    Prefs p;
    Warnings w;
    ASSERT_TRUE(p.open(path, w.fn()));
  }
  writeFile(path, "second");
  {
    Prefs p;
    Warnings w;
    ASSERT_TRUE(p.open(path, w.fn()));
    ASSERT_EQ(w.lines.size(), 1u);
  }
  EXPECT_EQ(readFile(path + ".bad-1-journal"), "someone else's");
  EXPECT_EQ(readFile(path + ".bad-2"), "first");
  EXPECT_EQ(readFile(path + ".bad-3"), "second");
}

// A lock held by another program is not damage: the open fails, but the file keeps its name and
// its contents.
TEST_F(PrefsFile, LockedStoreIsLeftInPlace) {
  makeOurStore(path, 1, 4);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // The open transaction with an insert in it keeps the file locked until the rollback further
  // down.
  ASSERT_EQ(sqlite3_exec(holder,
                         "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                         "INSERT INTO prefs(key, type, ival) VALUES('held', 0, 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Warnings w;
  {
    const int wait = Prefs::openWaitMs;
    // The wait is shared by all stores, so it is shortened to keep the test quick and put back
    // before any check that could leave the test early.
    Prefs::openWaitMs = 100;
    Prefs p;
    EXPECT_FALSE(p.open(path, w.fn()));
    Prefs::openWaitMs = wait;
    EXPECT_TRUE(p.refused()) << "a game must not start memory-only on a store another program holds";
    ASSERT_EQ(w.lines.size(), 1u);
    EXPECT_NE(w.lines[0].find(path), std::string::npos);
    // A store that failed to open reports no path.
    EXPECT_TRUE(p.path().empty());
  }
  // Undoes the inserted row and frees the lock, so the store can be opened normally below.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_FALSE(fs::exists(path + ".bad-1"));
  Prefs p;
  ASSERT_TRUE(p.open(path));
  EXPECT_EQ(p.getString("key0"), "vvvv");
}

// ---------------------------------------------------------------------------------------------

class ScopedEnv {
public:
  // Remembers the variable as it was. A variable that is unset is kept apart from one that is set
  // but empty, so that each can be restored exactly.
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  // A null pointer removes the variable, while "" sets it to an empty value; the path cases below
  // use both.
  void set(const char* v) {
    if (v) setenv(name_, v, 1);
    else unsetenv(name_);
  }

private:
  // The pointer is kept and not the text, so the name must outlive this object; string literals
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PrefsPath, DefaultPathFollowsTheEnvironment) {
  struct Case {
    const char* prefs;
    const char* xdg;
    const char* home;
    std::string want;
  };
  // ARCADE_PREFS wins when it is not empty and is used as the whole path. Next comes
  // XDG_DATA_HOME, which is passed over when it is empty or relative, and last the folder under
  // HOME.
  const Case cases[] = {
      {"/srv/cabinet/prefs.db", "/data", "/home/player", "/srv/cabinet/prefs.db"},
      {"", "/data", "/home/player", "/data/coinop-arcade/prefs.db"},
      {nullptr, "/data", "/home/player", "/data/coinop-arcade/prefs.db"},
      {nullptr, "", "/home/player", "/home/player/.local/share/coinop-arcade/prefs.db"},
      {nullptr, "relative", "/home/player", "/home/player/.local/share/coinop-arcade/prefs.db"},
      {nullptr, nullptr, "/home/player", "/home/player/.local/share/coinop-arcade/prefs.db"},
  };
  // Created before the loop, so the real environment is restored at the end of the test, even
  // after a failed check.
  ScopedEnv prefs("ARCADE_PREFS"), xdg("XDG_DATA_HOME"), home("HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    prefs.set(c.prefs);
    xdg.set(c.xdg);
    home.set(c.home);
    EXPECT_EQ(Prefs::defaultPath("coinop-arcade"), c.want);
  }
}

}  // namespace
}  // namespace arcade
