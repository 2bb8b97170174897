// Preferences store on SQLite: recognising our file, moving bad files aside, loading and flushing.
//
// The file runs in WAL mode with synchronous=FULL: each flush is one transaction whose commit is
// synced to disk, so a killed process or a power cut keeps every flushed value. Flushes only happen
// when a value really changed, so the sync is paid on a changed count or a new record, not every frame.
#include "platform/store/prefs.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <cerrno>
#include <system_error>
#include <unistd.h>

#include "platform/store/commit_sync.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

constexpr int kAppId = 0x436F4172;  // "CoAr": stamped into the file header to mark our files
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// fval has no declared type: a REAL column would store -0.0 as the integer 0. It holds REALs.
constexpr const char* kCreate =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
    " ival INTEGER, fval, sval TEXT) WITHOUT ROWID;"
    "PRAGMA application_id = 1131364722;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kAppId == 1131364722);

constexpr const char* kSelect = "SELECT key, type, ival, fval, sval FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival,"
    " fval = excluded.fval, sval = excluded.sval";

enum StoredType { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

enum class Header { Open, Foreign, Unreadable };

bool isBusy(int rc) {
  rc &= 0xff;
  return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// Reads the columns type, ival, fval, sval starting at `col`; false for a row that is no value.
bool decodeValue(sqlite3_stmt* s, int col, Prefs::Value& v) {
  if (sqlite3_column_type(s, col) != SQLITE_INTEGER) return false;
  switch (sqlite3_column_int64(s, col)) {
    case kStoredInt: {
      sqlite3_int64 i = sqlite3_column_int64(s, col + 1);
      v.type = Prefs::Type::Int;
      v.i = static_cast<int>(i);
      return sqlite3_column_type(s, col + 1) == SQLITE_INTEGER && i >= std::numeric_limits<int>::min() &&
             i <= std::numeric_limits<int>::max();
    }
    case kStoredFloat: {
      v.type = Prefs::Type::Float;
      int t = sqlite3_column_type(s, col + 2);
      if (t == SQLITE_NULL) v.f = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
      else if (t == SQLITE_FLOAT || t == SQLITE_INTEGER) v.f = static_cast<float>(sqlite3_column_double(s, col + 2));
      else return false;
      return true;
    }
    case kStoredString: {
      v.type = Prefs::Type::String;
      if (sqlite3_column_type(s, col + 3) != SQLITE_TEXT) return false;
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, col + 3));
      v.s.assign(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, col + 3)));
      return true;
    }
    default: return false;
  }
}

bool present(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

// Decides from the first bytes alone whether SQLite may touch the file at all.
Header readHeader(const std::string& path, std::string& why) {
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return Header::Open;
  if (ec) {
    why = ec.message();
    return Header::Unreadable;
  }
  if (st.type() != fs::file_type::regular) {
    why = "not a regular file";
    return Header::Unreadable;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return Header::Unreadable;
  }
  unsigned char head[100] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  std::streamsize got = in.gcount();
  if (got == 0) return Header::Open;
  if (got < static_cast<std::streamsize>(sizeof head) ||
      std::memcmp(head, "SQLite format 3", 16) != 0) {
    why = "not an SQLite database";
    return Header::Foreign;
  }
  std::uint32_t id = (std::uint32_t{head[68]} << 24) | (std::uint32_t{head[69]} << 16) |
                     (std::uint32_t{head[70]} << 8) | std::uint32_t{head[71]};
  if (id != 0 && id != static_cast<std::uint32_t>(kAppId)) {
    why = "an SQLite database of another program";
    return Header::Foreign;
  }
  return Header::Open;
}

// Renames the file and its companions to the first free "<path>.bad-<n>"; returns the new name.
std::string moveAside(const std::string& path, std::string& err) {
  for (int n = 1; n < 100000; ++n) {
    std::string bad = path + ".bad-" + std::to_string(n);
    bool taken = present(bad);
    for (const char* c : kCompanions) taken = taken || present(bad + c);
    if (taken) continue;
    std::error_code ec;
    fs::rename(path, bad, ec);
    if (ec) {
      err = ec.message();
      return "";
    }
    for (const char* c : kCompanions) {
      if (!present(path + c)) continue;
      fs::rename(path + c, bad + c, ec);
      if (ec) {
        err = "moved the file to " + bad + " but not its " + c + " file: " + ec.message();
        return "";
      }
    }
    return bad;
  }
  err = "no free name for the moved file";
  return "";
}

bool isDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

bool sameValue(const Prefs::Value& a, const Prefs::Value& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case Prefs::Type::Int: return a.i == b.i;
    case Prefs::Type::Float: return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case Prefs::Type::String: return a.s == b.s;
  }
  return false;
}

}  // namespace

enum class Prefs::Attach { Ok, Bad, Busy, Failed };

Prefs::Prefs() = default;

Prefs::~Prefs() { close(); }

bool Prefs::open(const std::string& path, WarnFn warn, Unwritable unwritable) {
  close();
  warn_ = std::move(warn);
  values_.clear();
  stored_.clear();
  changedKeys_.clear();
  refusal_.clear();
  saveProblem_.clear();
  clearAll_ = dirty_ = strayRows_ = failing_ = readOnly_ = unsaved_ = false;
  const std::string memoryOnly = "; keeping preferences in memory only";
  if (path.empty()) {
    this->warn("Preferences: no file name given" + memoryOnly);
    return false;
  }
  // From here on a store was asked for: whatever keeps it from being written is said on the way out.
  path_ = path;
  // The problem in a line short enough for a screen: the log line names the file.
  auto memory = [&](const std::string& line, const std::string& reason) {
    saveProblem_ = "the store cannot be used (" + reason + ")";
    this->warn(line + memoryOnly);
    return false;
  };
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      return memory("Preferences: cannot create folder " + parent.string() + " for " + path + ": " + ec.message(), ec.message());
    }
  }

  if (!takeLock(path)) {
    this->warn(refusal_);
    path_.clear();
    return false;
  }

  std::string why;
  Attach result = Attach::Bad;
  switch (readHeader(path, why)) {
    case Header::Unreadable: return memory("Preferences: cannot use " + path + ": " + why, why);
    case Header::Foreign: break;
    case Header::Open: result = attach(path, why); break;
  }
  if (result == Attach::Ok) return true;
  if (result == Attach::Busy) {
    refusal_ = "Preferences: " + path + " is locked by another program (waited " +
               std::to_string(openWaitMs / 1000.0).substr(0, 4) + " s): " + why;
    this->warn(refusal_);
    path_.clear();
    return false;
  }
  std::error_code sizeError;
  if (result == Attach::Failed && fs::file_size(path, sizeError) > 0 && !sizeError) {
    // A store is there but cannot be written: its values are not to be replaced by defaults.
    const std::string line = "Preferences: " + path + " cannot be opened for writing (" + why + ")";
    if (unwritable == Unwritable::Refuse) {
      refusal_ = line + "; not starting on it";
      this->warn(refusal_);
      path_.clear();
      return false;
    }
    readOnly_ = true;
    saveProblem_ = "the store cannot be written (" + why + ")";
    std::string readWhy;
    if (!loadReadOnly(path, readWhy)) {
      this->warn(line + " nor read (" + readWhy + "); nothing of it is shown and nothing is saved");
      return false;
    }
    this->warn(line + "; playing on its stored values read-only: nothing is saved");
    return true;
  }
  if (result == Attach::Failed) return memory("Preferences: cannot open " + path + ": " + why, why);

  std::string err;
  std::string bad = moveAside(path, err);
  if (bad.empty()) {
    return memory("Preferences: " + path + " is not a usable preferences file (" + why +
                  ") and could not be moved aside: " + err, err);
  }
  std::string line = "Preferences: " + path + " is damaged or not a preferences file (" + why +
                     "); moved it to " + bad;
  // The lock went aside with the old file: the new one is locked before it becomes the store.
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  if (!takeLock(path)) {
    this->warn(line + "; " + refusal_);
    path_.clear();
    return false;
  }
  std::string again;
  if (attach(path, again) != Attach::Ok) return memory(line + "; cannot create a new one: " + again, again);
  this->warn(line + " and started with empty preferences");
  return true;
}

// The advisory lock is taken on the store file itself, so it belongs to the file (its device and
// inode) rather than to the name it was reached by: a hard or symbolic link to a store in use meets
// the same lock. It is a flock() lock, which SQLite's POSIX locks neither see nor disturb (nor do
// other programs' SQLite connections); our descriptor stays open until SQLite has closed the file,
// since closing any descriptor of the file would drop this process's POSIX locks on it.
bool Prefs::takeLock(const std::string& path) {
  // Read-only is enough to lock; the file is made here when it is new, as SQLite would make it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A folder we cannot write to, or no file we can open: SQLite will fail on it too and say why.
    return true;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);  // not a file a store can live in: the header check says so
    return true;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
    lockFd_ = fd;
    return true;
  }
  const int err = errno;
  ::close(fd);
  if (err == EWOULDBLOCK)
    refusal_ = "Preferences: " + path + " is in use by another running game; one store serves one game";
  else
    refusal_ = "Preferences: cannot lock " + path + ": " + std::strerror(err);
  return false;
}

// Opens the file with SQLite and checks it is ours, creating the table in an empty database.
Prefs::Attach Prefs::attach(const std::string& path, std::string& why) {
  why.clear();
  auto fail = [&](int rc) {
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    release();
    return isDamage(rc) ? Attach::Bad : isBusy(rc) ? Attach::Busy : Attach::Failed;
  };
  auto bad = [&](const std::string& reason) {
    why = reason;
    release();
    return Attach::Bad;
  };
  auto queryInt = [&](const char* sql, int& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) {
        out = sqlite3_column_int(s, 0);
        rc = SQLITE_OK;
      }
    }
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
    sqlite3_finalize(s);
    return rc;
  };

  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // SQLite quietly opens a file it may not write read-only; every save would fail on it.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return fail(SQLITE_READONLY);
  }
  // Until the file is accepted, closing must not fold a -wal companion into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, openWaitMs);

  int appId = 0;
  if ((rc = queryInt("PRAGMA application_id", appId)) != SQLITE_OK) return fail(rc);
  if (appId == 0) {
    int objects = 0;
    if ((rc = queryInt("SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return fail(rc);
    if (objects != 0) return bad("an SQLite database of another program");
    if ((rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr)) != SQLITE_OK) {
      why = sqlite3_errmsg(db_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return fail(rc);
    }
  } else if (appId != kAppId) {
    return bad("an SQLite database of another program");
  } else {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string verdict;
    if (rc == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(s, 0);
      verdict = t ? reinterpret_cast<const char*>(t) : "";
    } else {
      why = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") return bad("damaged: " + verdict);
  }

  if ((rc = prepareStatements()) != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_ERROR) return bad(std::string("unexpected table layout: ") + sqlite3_errmsg(db_));
    return fail(rc);
  }
  if ((rc = sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc);
  if ((rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return fail(rc);
  int skipped = 0;
  if ((rc = loadRows(skipped)) != SQLITE_OK) return fail(rc);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(db_, 0);  // from now on a frame never waits for the store
  path_ = path;
  if (skipped > 0)
    warn("Preferences: skipped " + std::to_string(skipped) + " unreadable entries in " + path);
  return Attach::Ok;
}

int Prefs::prepareStatements() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } all[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, kUpsert},
      {&deleteOne_, "DELETE FROM prefs WHERE key = ?1"},
      {&deleteEvery_, "DELETE FROM prefs"},
      {&selectOne_, "SELECT type, ival, fval, sval FROM prefs WHERE key = ?1"},
  };
  for (auto& [stmt, sql] : all) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

int Prefs::loadRows(int& skipped) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelect, -1, &s, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    Value v;
    if (sqlite3_column_type(s, 0) == SQLITE_TEXT && decodeValue(s, 1, v)) {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      values_.insert_or_assign(key, v);
      stored_.insert_or_assign(std::move(key), std::move(v));
    } else {
      ++skipped;
      strayRows_ = true;
    }
  }
  sqlite3_finalize(s);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads every value of a store this process cannot write, writing nothing. A store in WAL mode needs
// its "-shm" companion to be read; where that cannot be made (a read-only folder, a full disk) the
// file is read as immutable, as it was last checkpointed.
bool Prefs::loadReadOnly(const std::string& path, std::string& why) {
  std::string uriPath;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uriPath += hex;
    } else {
      uriPath += c;
    }
  }
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    const std::string uri = "file:" + uriPath + mode;
    int rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    int skipped = 0;
    if (rc == SQLITE_OK) rc = loadRows(skipped);
    if (rc == SQLITE_OK) {
      release();
      if (skipped > 0) warn("Preferences: skipped " + std::to_string(skipped) + " unreadable entries in " + path);
      return true;
    }
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    values_.clear();
    stored_.clear();
    release();
  }
  return false;
}

// The file's current value of one key, inside the flush's transaction; an unreadable row reads as none.
bool Prefs::readRow(const std::string& key, std::optional<Value>& out, std::string& err) {
  out.reset();
  sqlite3_bind_text64(selectOne_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  int rc = sqlite3_step(selectOne_);
  if (rc == SQLITE_ROW) {
    Value v;
    if (decodeValue(selectOne_, 0, v)) out = std::move(v);
  } else if (rc != SQLITE_DONE && err.empty()) {
    err = sqlite3_errmsg(db_);
  }
  sqlite3_reset(selectOne_);
  sqlite3_clear_bindings(selectOne_);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

void Prefs::close() {
  flush();
  if (dirty_ && db_) {
    // Another program still holds the store: wait for it a bounded time rather than lose the changes.
    sqlite3_busy_timeout(db_, openWaitMs);
    flush();
  }
  if ((dirty_ && db_) || unsaved_)
    warn("Preferences: the changes of this run were not saved to " + path_ + ": " + saveProblem_);
  dirty_ = unsaved_ = readOnly_ = false;
  saveProblem_.clear();
  release();
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  path_.clear();
}

void Prefs::release() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &deleteOne_, &deleteEvery_, &selectOne_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

const std::string& Prefs::path() const { return path_; }

int Prefs::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::Int ? it->second.i : def;
}

float Prefs::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::Float ? it->second.f : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == Type::String ? it->second.s : def;
}

void Prefs::setInt(const std::string& key, int v) {
  Value value;
  value.type = Type::Int;
  value.i = v;
  set(key, std::move(value));
}

void Prefs::setFloat(const std::string& key, float v) {
  Value value;
  value.type = Type::Float;
  value.f = v;
  set(key, std::move(value));
}

void Prefs::setString(const std::string& key, const std::string& v) {
  Value value;
  value.type = Type::String;
  value.s = v;
  set(key, std::move(value));
}

void Prefs::set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (sameValue(it->second, v)) return;
    it->second = std::move(v);
  } else {
    values_.emplace(key, std::move(v));
  }
  changedKeys_.insert(key);
  dirty_ = true;
}

bool Prefs::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Prefs::deleteKey(const std::string& key) {
  if (values_.erase(key) == 0 && !strayRows_) return;
  changedKeys_.insert(key);
  dirty_ = true;
}

void Prefs::deleteAll() {
  if (values_.empty() && !strayRows_) return;
  values_.clear();
  changedKeys_.clear();
  clearAll_ = true;
  dirty_ = true;
}

void Prefs::flush() {
  if (!dirty_) return;
  if (batchDepth_ > 0) {
    flushHeld_ = true;
    return;
  }
  writeChanges();
}

void Prefs::retryPending() {
  if (dirty_ && failing_ && batchDepth_ == 0) writeChanges();
}

void Prefs::endBatch() {
  if (--batchDepth_ > 0 || !flushHeld_) return;
  flushHeld_ = false;
  flush();
}

void Prefs::writeChanges() {
  if (!db_) {
    unsaved_ = unsaved_ || !saveProblem_.empty();  // a store was asked for and could not be had
    changedKeys_.clear();
    clearAll_ = dirty_ = false;
    return;
  }
  std::string err;
  auto run = [&](sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && err.empty()) err = sqlite3_errmsg(db_);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  };
  // What the file will hold after the commit, and the keys another program changed since we last
  // read or wrote them: those keep the other program's value.
  std::map<std::string, std::optional<Value>> written, theirs;
  bool ok = run(begin_);
  if (ok && clearAll_) ok = run(deleteEvery_);
  for (auto k = changedKeys_.begin(); ok && k != changedKeys_.end(); ++k) {
    if (!clearAll_) {
      std::optional<Value> now;
      if (!(ok = readRow(*k, now, err))) break;
      auto was = stored_.find(*k);
      bool same = now ? was != stored_.end() && sameValue(*now, was->second) : was == stored_.end();
      if (!same) {
        theirs[*k] = std::move(now);
        continue;
      }
    }
    auto it = values_.find(*k);
    sqlite3_stmt* s = it == values_.end() ? deleteOne_ : upsert_;
    sqlite3_bind_text64(s, 1, k->data(), k->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (it != values_.end()) {
      const Value& v = it->second;
      for (int col = 3; col <= 5; ++col) sqlite3_bind_null(s, col);
      switch (v.type) {
        case Type::Int:
          sqlite3_bind_int(s, 2, kStoredInt);
          sqlite3_bind_int(s, 3, v.i);
          break;
        case Type::Float:
          sqlite3_bind_int(s, 2, kStoredFloat);
          sqlite3_bind_double(s, 4, v.f);
          break;
        case Type::String:
          sqlite3_bind_int(s, 2, kStoredString);
          sqlite3_bind_text64(s, 5, v.s.data(), v.s.size(), SQLITE_STATIC, SQLITE_UTF8);
          break;
      }
      written[*k] = v;
    } else {
      written[*k] = std::nullopt;
    }
    ok = run(s);
    sqlite3_clear_bindings(s);
  }
  if (ok) ok = run(commit_);
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    if (!failing_) warn("Preferences: could not save to " + path_ + ": " + err + "; will retry");
    failing_ = true;
    saveProblem_ = "the last save failed (" + err + ")";
    return;
  }
  if (clearAll_) {
    strayRows_ = false;
    stored_.clear();
  }
  for (auto& [k, v] : written) {
    if (v) stored_.insert_or_assign(k, *v);
    else stored_.erase(k);
  }
  for (auto& [k, v] : theirs) {
    warn("Preferences: \"" + k + "\" was changed by another program; keeping its value");
    if (v) {
      stored_.insert_or_assign(k, *v);
      values_.insert_or_assign(k, *v);
    } else {
      stored_.erase(k);
      values_.erase(k);
    }
  }
  changedKeys_.clear();
  clearAll_ = dirty_ = failing_ = false;
  saveProblem_.clear();
  ++flushWrites_;
  storeCommitted();
}

const std::map<std::string, Prefs::Value>& Prefs::all() const { return values_; }

std::uint64_t Prefs::flushWrites() const { return flushWrites_; }

void Prefs::warn(const std::string& line) const {
  if (warn_) warn_(line);
  else std::fprintf(stderr, "warning: %s\n", line.c_str());
}

}  // namespace arcade
