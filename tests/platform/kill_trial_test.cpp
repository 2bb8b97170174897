// The kill trial in the suite: a few SIGKILLs while coins go in and out, paid games start, the chest
// opens and the operator cashes out (scripts/kill-trial runs thirty and more), two of each kind.
// After each the store opens cleanly, holds every committed value, and its books agree with the
// credits and the earnings.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace arcade {
namespace {

TEST(KillTrial, StoreKeepsEveryCommittedValueAndItsBooksThroughKills) {
  const char* env = std::getenv("ARCADE_KILL_TRIALS");
  const std::string trials = env && *env ? env : "10";
  const std::string cmd = std::string("python3 ") + ARCADE_SCENE_DIR + "/../scripts/kill-trial --seed 7 --trials " +
                          trials + " --binary " + ARCADE_BINARY + " >/dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "run scripts/kill-trial to see the trial that failed";
}

}  // namespace
}  // namespace arcade
