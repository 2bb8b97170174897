// A test fixture that plays scenes of the real build list in the headless game (see headless_run.h),
// with scripts named by their path below the tests folder.
#pragma once
#include <gtest/gtest.h>

#include "tests/support/headless_run.h"

namespace arcade::test {

class HeadlessPlay : public ::testing::Test {
protected:
  using Outcome = test::Outcome;

  Outcome play(int scene, const std::string& script, int frames, bool keepPrefs = false) {
    return run.play(std::to_string(scene), std::string(ARCADE_TEST_DIR) + "/" + script, frames, keepPrefs);
  }
  // How many times the dump shows the object entering the animation state.
  static int played(const nlohmann::json& dump, const std::string& object, const std::string& state) {
    int n = 0;
    for (auto& a : dump["animations"]) n += a["object"] == object && a["state"] == state;
    return n;
  }

  HeadlessRun run;
  const std::filesystem::path& dir = run.dir;
};

}  // namespace arcade::test
