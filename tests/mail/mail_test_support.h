// Small helpers of the mail tests: a temp folder, log look-ups, and running frames until a
// background send's outcome has reached the game thread.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "mail/SimpleEmailSender.h"
#include "platform/game.h"

namespace arcade::test {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "arcade-mailtest-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string file(const std::string& name, const std::string& bytes) const {
    const auto p = path / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
};

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The first log line starting with `prefix`, or null.
inline const LogLine* logLine(const std::string& prefix) {
  for (const auto& l : log::lines())
    if (startsWith(l.text, prefix)) return &l;
  return nullptr;
}

inline bool logMentions(const std::string& text) {
  for (const auto& l : log::lines())
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

inline bool outcomeLogged() { return logLine("Email successfully sent.") || logLine("Email not sent: "); }

// The worker sends in real time; its outcome arrives in the frame after it ended. Bounded, so a lost
// outcome fails the test instead of hanging it.
inline bool runUntilOutcome(Engine& e) {
  for (int i = 0; i < 6000 && !outcomeLogged(); ++i) {
    e.frame(1.0 / 60);
    if (!outcomeLogged()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return outcomeLogged();
}

// A new program run: class-wide fields at their start values, the log empty.
inline void freshRun() {
  log::setEcho(false);
  log::clear();
  registry::resetGlobals();
  SimpleEmailSender::emailSettings.UserPass.clear();  // kept out of the registry, so reset here
}

}  // namespace arcade::test
