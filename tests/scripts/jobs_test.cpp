// The job count of scripts/build and scripts/test: each spelling is taken off the arguments, the rest
// goes on to CMake, and a count that is not a whole number above 0 stops the script before it builds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace arcade {
namespace {

struct ShellRun {
  int code = -1;
  std::string out;
};

ShellRun shell(const std::string& command) {
  ShellRun r;
  const std::string cmd = "cd " + std::string(ARCADE_TEST_DIR) + "/.. && " + command + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[256];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct Parse {
  const char* args;
  const char* result;  // "jobs|the arguments left", or the line a refused count prints
  int code;
};

class ScriptJobs : public ::testing::TestWithParam<Parse> {};

TEST_P(ScriptJobs, TakesTheCountOffTheArguments) {
  const Parse& c = GetParam();
  ShellRun r = shell(std::string("sh -c '. scripts/jobs.sh; echo \"$jobs|$*\"' build ") + c.args);
  EXPECT_EQ(r.code, c.code) << r.out;
  EXPECT_EQ(r.out, std::string(c.result) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptJobs,
                         ::testing::Values(Parse{"", "|", 0}, Parse{"-DARCADE_SANITIZE=ON", "|-DARCADE_SANITIZE=ON", 0},
                                           Parse{"-j 3 -DX=1", "3|-DX=1", 0}, Parse{"-j12", "12|", 0},
                                           Parse{"--jobs 2", "2|", 0}, Parse{"--jobs=8 -DX=1", "8|-DX=1", 0},
                                           Parse{"-j x", "build: the job count must be a whole number above 0, got \"x\"", 2},
                                           Parse{"-j 0", "build: the job count must be a whole number above 0, got \"0\"", 2},
                                           Parse{"--jobs=-1", "build: the job count must be a whole number above 0, got \"-1\"", 2},
                                           Parse{"-j", "build: -j needs a job count", 2}));

TEST(ScriptJobs, BothScriptsRefuseABadCountBeforeTheyBuild) {
  for (const char* script : {"scripts/build", "scripts/test"}) {
    ShellRun r = shell(std::string(script) + " -j many");
    EXPECT_EQ(r.code, 2) << script;
    EXPECT_EQ(r.out, std::string(script) + ": the job count must be a whole number above 0, got \"many\"\n");
  }
  ShellRun r = shell("scripts/test -j 2 --verbose");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "scripts/test: unexpected argument \"--verbose\" (only -j N)\n");
}

}  // namespace
}  // namespace arcade
