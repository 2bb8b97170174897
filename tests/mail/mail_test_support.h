// Small helpers of the mail tests: log look-ups, and running frames until a
// background send's outcome has reached the game thread.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <unistd.h>

#include "mail/SimpleEmailSender.h"
#include "platform/engine/engine.h"
#include "platform/game.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace arcade::test {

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

// A new program run, with the sender's settings cleared too. The suite may run as root: the player
// is then taken to be the user the suite runs as, with files anywhere (its files are in the temp folder).
inline void freshMailRun() {
  freshRun();
  SimpleEmailSender::emailSettings.UserPass.clear();  // kept out of the registry, so reset here
  SimpleEmailSender::attachmentsOf = {unsigned(geteuid()), {}};
}

}  // namespace arcade::test
