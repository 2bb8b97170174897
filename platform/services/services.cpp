// The advertising service's built-in local provider, the rating prompt and the settings file.
#include "platform/services/services.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/log.h"
#include "platform/objects/registry.h"
#include "platform/files/safe_file.h"

namespace arcade {

const char* showResultName(ShowResult r) {
  switch (r) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
  }
  // Reached only when `r` holds a number outside the three enumerators.
  return "?";
}

void Advertising::initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
}

// `pending_` doubles as the "an advert is showing" flag, so nothing is ready from a successful
// show() until finish() empties it.
bool Advertising::isReady(const std::string&) const { return initialized_ && !pending_; }

void Advertising::show(const std::string& placement, std::function<void(ShowResult)> done, AdvertWords words) {
  if (!isReady(placement)) {
    // The refused caller hears back before show() returns, and the advert already playing keeps
    // its own callback and words.
    if (done) done(ShowResult::Failed);
    return;
  }
  placement_ = placement;
  words_ = std::move(words);
  // An empty callback is swapped for one that does nothing: left empty, `pending_` would say that
  // no advert is showing and frame() would never finish it.
  pending_ = done ? std::move(done) : [](ShowResult) {};
  shownAt = -1;  // stamped by the next frame
  ++shown_;
}

void Advertising::finish(ShowResult r) {
  // The callback is moved out and the state cleared before it runs, so it may call show() again at
  // once. Clearing afterwards would wipe out the advert it had just started.
  auto done = std::move(pending_);
  pending_ = nullptr;
  placement_.clear();
  if (done) done(r);
}

void Advertising::frame(double now) {
  if (!pending_) return;
  // The first frame after show() only stamps the time; the result comes on a later one. Headless,
  // a frame at 10.00 stamps 10.00 and the next, at 10.02, finishes the advert.
  if (shownAt < 0) { shownAt = now; return; }
  if (!headless) return;  // the window's overlay finishes it
  ShowResult r = ShowResult::Finished;
  // A scripted result is taken only now, so the script may queue it after show(), up to this
  // frame.
  if (!queued_.empty()) { r = queued_.front(); queued_.pop_front(); }
  finish(r);
}

void RatingPrompt::init(int launchCount) {
  launches_ = launchCount;
  if (shouldAsk()) log::info("rating prompt: asking for a rating on launch " + std::to_string(launchCount));
}

// True for 5, 15, 25 and so on. The `> 5` guard keeps out a count such as -5, whose remainder is
// also 0.
bool RatingPrompt::shouldAsk() const { return launches_ == 5 || (launches_ > 5 && (launches_ - 5) % 10 == 0); }

bool Settings::load(const std::string& path) {
  // Kept even when the read fails, so that a later save() can create the file there.
  path_ = path;
  // A FIFO or a device as the settings file must not hold the start or fill the memory.
  constexpr std::uint64_t kMaxBytes = 1 << 20;
  std::string text, why;
  if (!safefile::readRegular(path, kMaxBytes, text, why)) {
    std::error_code ec;
    // A missing file is passed over in silence; only one that exists but cannot be used is worth a
    // warning.
    if (std::filesystem::exists(path, ec)) log::warn("settings: cannot use " + path + ": " + why);
    return false;
  }
  parse(text, path);
  return true;
}

void Settings::parse(const std::string& text, const std::string& source) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  auto trim = [](std::string s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  };
  while (std::getline(in, line)) {
    ++n;
    std::string t = trim(line);
    // "#" counts only at the start of a line: in "a = b # c" the value is "b # c".
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      log::warn(source + ":" + std::to_string(n) + ": expected key = value");
      continue;
    }
    // The first "=" splits the line, so "a=b=c" gives "a" the value "b=c". A repeated key keeps
    // its last value.
    values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
  }
}

std::string Settings::merged(const std::string& text) const {
  std::istringstream in(text);
  std::string out, line;
  std::set<std::string> written;
  while (std::getline(in, line)) {
    size_t a = line.find_first_not_of(" \t\r"), eq = line.find('=');
    if (a != std::string::npos && line[a] != '#' && eq != std::string::npos) {
      size_t keyEnd = line.find_last_not_of(" \t", eq == 0 ? 0 : eq - 1);
      std::string key = keyEnd == std::string::npos || keyEnd < a ? "" : line.substr(a, keyEnd - a + 1);
      if (auto it = values_.find(key); it != values_.end()) {
        // For "size =  5" with 7 stored, `v` is 8, the prefix is "size =  " and the line becomes
        // "size =  7".
        size_t v = line.find_first_not_of(" \t", eq + 1);
        std::string prefix = line.substr(0, v == std::string::npos ? line.size() : v);
        // A key with nothing after its "=" gets one space, so that "size =" becomes "size = 7".
        if (v == std::string::npos && !prefix.ends_with(' ')) prefix += ' ';
        // getline() removes only the "\n", so a Windows line ending has to be put back after the
        // new value.
        line = prefix + it->second + (line.ends_with('\r') ? "\r" : "");
        written.insert(key);
      }
    }
    out += line + "\n";
  }
  for (auto& [key, value] : values_)
    if (!written.contains(key)) out += key + " = " + value + "\n";
  return out;
}

bool Settings::save(std::string& why) const {
  if (path_.empty()) {
    why = "no settings file";
    return false;
  }
  std::string text;
  std::error_code ec;
  // A file that exists but cannot be read stops the save, as writing on with empty text would lose
  // its comments and unknown lines. An absent file leaves `text` empty, and each value is then
  // appended.
  if (std::filesystem::exists(path_, ec) && !safefile::readRegular(path_, 1 << 20, text, why)) return false;
  namespace fs = std::filesystem;
  fs::path target(path_);
  if (fs::is_symlink(target, ec)) target = fs::weakly_canonical(target, ec);  // the link stays a link
  // An error here is not checked, because opening the temporary file then fails and reports it.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // It sits beside the target because a rename cannot cross file systems.
  const fs::path temp = target.string() + ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << merged(text);
    // Flushing brings buffered write errors into the stream's state before it is tested. The
    // enclosing block then closes the file before the rename.
    out.flush();
    if (!out) {
      why = "cannot write " + temp.string();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    // The message is built first, since remove() overwrites `ec`.
    why = "cannot replace " + path_ + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::string Settings::get(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second;
}

bool Settings::getBool(const std::string& key, bool def) const {
  bool b = def;
  auto it = values_.find(key);
  // A value that does not parse reads as the default, whatever the parser left in `b`.
  return it != values_.end() && parseBool(it->second, b) ? b : def;
}

int Settings::getInt(const std::string& key, int def) const {
  int v = def;
  auto it = values_.find(key);
  return it != values_.end() && parseInt(it->second, v) ? v : def;
}

}  // namespace arcade
