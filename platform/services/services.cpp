// The advertising service's built-in local provider, the rating prompt and the settings file.
#include "platform/services/services.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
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
  return "?";
}

void Advertising::initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
}

bool Advertising::isReady(const std::string&) const { return initialized_ && !pending_; }

void Advertising::show(const std::string& placement, std::function<void(ShowResult)> done, AdvertWords words) {
  if (!isReady(placement)) {
    if (done) done(ShowResult::Failed);
    return;
  }
  placement_ = placement;
  words_ = std::move(words);
  pending_ = done ? std::move(done) : [](ShowResult) {};
  shownAt = -1;  // stamped by the next frame
  ++shown_;
}

void Advertising::finish(ShowResult r) {
  auto done = std::move(pending_);
  pending_ = nullptr;
  placement_.clear();
  if (done) done(r);
}

void Advertising::frame(double now) {
  if (!pending_) return;
  if (shownAt < 0) { shownAt = now; return; }
  if (!headless) return;  // the window's overlay finishes it
  ShowResult r = ShowResult::Finished;
  if (!queued_.empty()) { r = queued_.front(); queued_.pop_front(); }
  finish(r);
}

void RatingPrompt::init(int launchCount) {
  launches_ = launchCount;
  if (shouldAsk()) log::info("rating prompt: asking for a rating on launch " + std::to_string(launchCount));
}

bool RatingPrompt::shouldAsk() const { return launches_ == 5 || (launches_ > 5 && (launches_ - 5) % 10 == 0); }

bool Settings::load(const std::string& path) {
  path_ = path;
  // A FIFO or a device as the settings file must not hold the start or fill the memory.
  constexpr std::uint64_t kMaxBytes = 1 << 20;
  std::string text, why;
  if (!safefile::readRegular(path, kMaxBytes, text, why)) {
    std::error_code ec;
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
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      log::warn(source + ":" + std::to_string(n) + ": expected key = value");
      continue;
    }
    values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
  }
}

std::string Settings::get(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second;
}

bool Settings::getBool(const std::string& key, bool def) const {
  bool b = def;
  auto it = values_.find(key);
  return it != values_.end() && parseBool(it->second, b) ? b : def;
}

int Settings::getInt(const std::string& key, int def) const {
  int v = def;
  auto it = values_.find(key);
  return it != values_.end() && parseInt(it->second, v) ? v : def;
}

}  // namespace arcade
