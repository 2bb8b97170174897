// Preferences store: string keys holding one int, float or string each, kept across runs in a
// small SQLite file. Reads come from memory; changes are written in one transaction per flush().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace arcade {

// Single-threaded, like the frame loop that uses it.
// A file that is damaged or not a preferences store is moved aside to "<path>.bad-<n>" (with its
// "-wal", "-shm" and "-journal" companions) and a fresh store is created in its place.
// Values set before open() are replaced by the file's contents. After close() the values stay
// readable and further changes are kept in memory only.
class Prefs {
public:
  using WarnFn = std::function<void(const std::string&)>;  // receives a warning line

  Prefs();
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // Opens or creates the store; false when it could not (the store then stays in memory only).
  // Without a warn function warnings go to stderr.
  // One store serves one game: open() takes an advisory lock on the store file itself (so on its
  // device and inode, whatever link or name led to it) and refuses a store another live game holds. A store another program has locked is waited for `openWaitMs`, then
  // refused. refused() tells those two apart from other failures: a game should not start on them.
  //
  // A store that exists but cannot be opened for writing (a read-only file or folder, a full disk)
  // is never replaced by an empty one: with Unwritable::ReadOnly its stored values are read and
  // nothing is written (readOnly()); with Unwritable::Refuse open() refuses it (refused()).
  enum class Unwritable { ReadOnly, Refuse };
  bool open(const std::string& path, WarnFn warn = {}, Unwritable unwritable = Unwritable::ReadOnly);
  bool readOnly() const { return readOnly_; }
  // Why changes are not being saved (the store is read-only or could not be opened, the last save
  // failed), in one line; empty while they are. close() warns when changes of the run were lost.
  const std::string& saveProblem() const { return saveProblem_; }
  bool refused() const { return !refusal_.empty(); }
  const std::string& refusal() const { return refusal_; }  // the reason, one line
  static inline int openWaitMs = 5000;
  void close();
  const std::string& path() const;
  static std::string defaultPath(const std::string& dataFolder);

  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  // Saves the changes in one transaction. It never waits for a lock: while another program holds
  // the store the changes stay pending and retryPending() (the engine calls it every frame) saves
  // them once it is free. A key another program changed meanwhile keeps that program's value.
  // Inside a batch a flush waits for the end of the outermost batch (see Batch).
  void flush();
  void retryPending();
  bool pending() const { return dirty_; }

  // Changes that belong together: while a Batch lives, every flush asked for is held, and when the
  // outermost one ends the changes made meanwhile are saved in one transaction if a flush was asked
  // for (else they wait for the next flush). So no flush, wherever it comes from, can save one part
  // of a batch without the rest.
  class Batch {
  public:
    explicit Batch(Prefs& prefs) : prefs_(prefs) { ++prefs_.batchDepth_; }
    ~Batch() { prefs_.endBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    Prefs& prefs_;
  };
  Batch batch() { return Batch(*this); }

  enum class Type { Int, Float, String };
  struct Value {
    Type type = Type::Int;
    int i = 0;
    float f = 0;
    std::string s{};
  };
  const std::map<std::string, Value>& all() const;
  std::uint64_t flushWrites() const;

private:
  enum class Attach;
  Attach attach(const std::string& path, std::string& why);
  int prepareStatements();
  int loadRows(int& skipped);
  void release();
  void set(const std::string& key, Value v);
  void writeChanges();
  void warn(const std::string& line) const;
  void endBatch();

  bool takeLock(const std::string& path);
  bool loadReadOnly(const std::string& path, std::string& why);
  bool readRow(const std::string& key, std::optional<Value>& out, std::string& err);

  std::map<std::string, Value> values_;
  std::map<std::string, Value> stored_;  // what the file held, as last read or written by us
  std::string refusal_;
  int lockFd_ = -1;
  sqlite3_stmt* selectOne_ = nullptr;
  std::set<std::string> changedKeys_;  // set or deleted since the last flush
  bool clearAll_ = false;              // deleteAll() since the last flush
  bool dirty_ = false;
  int batchDepth_ = 0;
  bool flushHeld_ = false;             // a flush was asked for inside the open batch
  bool strayRows_ = false;             // rows in the file that could not be read as a value
  bool failing_ = false;               // the last flush failed; warned once until one succeeds
  bool readOnly_ = false;              // read from a store that cannot be written; nothing is saved
  bool unsaved_ = false;               // changes were dropped (read-only, or no file at all)
  std::string saveProblem_;
  std::uint64_t flushWrites_ = 0;
  std::string path_;
  WarnFn warn_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteOne_ = nullptr;
  sqlite3_stmt* deleteEvery_ = nullptr;
};

}  // namespace arcade
