// The headless runner against careless operators and hostile input: bad arguments get exit code 2,
// odd files neither hang nor crash it, the dump survives any text, and a run gives the same frames
// on every machine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/store/prefs.h"
#include "tests/support/silent_server.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code;          // exit code; -1 when killed by a signal
  std::string err;   // all of stderr
  // Null when the run left no dump file, and a discarded value when the file is not valid JSON.
  nlohmann::json dump;
};

class HostileRun : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(temp.ok());
    fs::create_directories(dir / "scenes");
    write("scenes/build.json", R"({"scenes": ["first"]})");
    // GameManager counts the launch in the store; only the store's save at exit keeps it.
    write("scenes/first.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "camera": {}},
      {"name": "Manager", "components": [{"component": "GameManager"}]},
      {"name": "Field", "ui": {"kind": "input"}},
      {"name": "Pass", "ui": {"kind": "input", "password": true, "offset": [0, 60]}}]})");
  }
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel, std::ios::binary) << text; }
  std::string at(const std::string& rel) const { return (dir / rel).string(); }
  std::string base() const {
    return std::string(ARCADE_BINARY) + " --headless --scene-dir " + at("scenes") + " --prefs " + at("prefs.db");
  }

  // `timeout` turns a hang into a failure instead of a stuck suite.
  Outcome run(const std::string& args, const std::string& commandBase = "") {
    std::string cmd = "timeout 60 " + (commandBase.empty() ? base() : commandBase) + " " + args + " 2>" + at("err.txt");
    int status = std::system(cmd.c_str());
    Outcome o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", nullptr};
    std::ifstream err(at("err.txt"));
    o.err.assign(std::istreambuf_iterator<char>(err), {});
    std::ifstream dump(at("dump.json"));
    if (dump) o.dump = nlohmann::json::parse(dump, nullptr, false);
    fs::remove(at("dump.json"));
    return o;
  }
  int launchesStored() {
    Prefs p;
    return p.open(at("prefs.db"), [](const std::string&) {}) ? p.getInt("gameOpenCounter", 0) : -1;
  }
  test::TempDir temp{"arcade-hostile"};
  const fs::path& dir = temp.path;
};

TEST_F(HostileRun, BadArgumentsAndOddFilesEndCleanly) {
  fs::create_directory(dir / "folder");
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here, so
  // a plain open would hang until the timeout.
  ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
  struct Case {
    std::string args;
    int code;
    const char* says;  // in stderr; "" for nothing in particular
  };
  const Case cases[] = {
      {"--scene -1", 2, "not in the build list"},
      {"--scene 99999", 2, "not in the build list"},
      {"--scene nowhere", 2, "not in the build list"},
      {"--input " + at("folder"), 2, "a folder"},
      {"--input /dev/zero", 2, "a device"},
      {"--config " + at("fifo") + " --frames 2", 0, ""},        // a FIFO as settings: no hang
      {"--config /dev/zero --frames 2", 0, ""},                 // an endless device: no memory eaten
      {"--fps 1e-30 --frames 3", 0, ""},                        // a frame of 1e30 s: physics catches up a bounded time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome o = run(c.args);
    EXPECT_EQ(o.code, c.code) << o.err;
    // Searching for an empty string succeeds at position 0, so cases with "" check the exit code
    // alone.
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
}

TEST_F(HostileRun, BuildListEntryLeadingOutOfTheSceneFolderIsRefused) {
  // The file outside really exists and is a valid scene, so the refusal has to come from the
  // entry's name and not from a missing file.
  write("outside.json", R"({"objects": []})");
  write("scenes/build.json", R"({"scenes": ["first", "../outside"]})");
  Outcome o = run("--frames 1");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("\"../outside\" is not a file name in the scene folder"), std::string::npos) << o.err;
}

TEST_F(HostileRun, DumpSurvivesTextThatIsNotUtf8AndTheStoreIsSaved) {
  // The bytes FF and FE never occur in UTF-8, and C3 opens a two-byte sequence that "(" cannot
  // complete.
  const std::string bad = "\xff\xfe\xc3(";
  {
    // The inner scope ends this Prefs before the runner starts. A store still held open would make
    // the runner exit with 2, as SecondGameOnALiveStoreGetsOneLineAndExitCodeTwo expects.
    Prefs p;
    ASSERT_TRUE(p.open(at("prefs.db")));
    p.setString("Subject", "stored " + bad);
  }
  write("in.txt", "1 type Field typed " + bad + "\n2 type Pass hunter2\n");
  Outcome o = run("--frames 4 --input " + at("in.txt") + " --dump " + at("dump.json"));
  ASSERT_EQ(o.code, 0) << o.err;
  ASSERT_FALSE(o.dump.is_discarded());
  // U+FFFD, the Unicode replacement character, written as UTF-8.
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_NE(o.dump["texts"]["Field"].get<std::string>().find("typed " + replacement), std::string::npos);
  EXPECT_NE(o.dump["prefs"]["Subject"]["value"].get<std::string>().find(replacement), std::string::npos);
  EXPECT_EQ(o.dump["texts"]["Pass"], "") << "nothing of the password, not even its length";
  // One launch on record shows that the save at exit still took place although the dump held
  // broken text.
  EXPECT_EQ(launchesStored(), 1);
}

TEST_F(HostileRun, DumpIntoAClosedPipeIsAnErrorNotADeathAndTheStoreIsSaved) {
  int fds[2];
  // The read end is closed before the fork, so neither process holds one and the child's first
  // write to the pipe has to fail.
  ASSERT_EQ(pipe(fds), 0);
  ::close(fds[0]);  // nobody will ever read
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child's stdout becomes the write end of the pipe, which is where `--dump -` sends the
    // state. Stderr goes to /dev/null to keep the test output quiet.
    dup2(fds[1], 1);
    int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 2);
    std::string scenes = at("scenes"), prefs = at("prefs.db");
    execl(ARCADE_BINARY, ARCADE_BINARY, "--headless", "--scene-dir", scenes.c_str(), "--prefs", prefs.c_str(),
          "--frames", "2", "--dump", "-", static_cast<char*>(nullptr));
    // Reached when execl fails. _exit skips the exit handlers and buffered output copied from the
    // test process, and 127 cannot be mistaken for the expected 1.
    _exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // By default, writing to a pipe without a reader kills the process with SIGPIPE. A normal exit
  // shows that the runner took the failed write as an error instead.
  ASSERT_TRUE(WIFEXITED(status)) << "died of signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(launchesStored(), 1);
}

TEST_F(HostileRun, SecondGameOnALiveStoreGetsOneLineAndExitCodeTwo) {
  // This Prefs stays open in the test process during the whole run, which is what makes the store
  // live for the second game.
  Prefs live;
  ASSERT_TRUE(live.open(at("prefs.db")));
  live.setInt("Coins", 10);
  live.flush();
  Outcome o = run("--frames 2");
  EXPECT_EQ(o.code, 2);
  // Counting newlines checks that the refusal is a single line, with no further messages after it.
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  EXPECT_NE(o.err.find("in use by another running game"), std::string::npos) << o.err;
  // The refused game must not have counted a launch in the store that it was denied.
  EXPECT_EQ(live.getInt("gameOpenCounter", 0), 0);
}


// The lock belongs to the store file, not to its name: another name for the same file is the same store.
TEST_F(HostileRun, AnotherPathToALiveStoreIsRefusedTheSameWay) {
  Prefs live;
  ASSERT_TRUE(live.open(at("prefs.db")));
  live.setInt("Coins", 10);
  live.flush();
  fs::create_hard_link(at("prefs.db"), at("hard.db"));
  fs::create_symlink(at("prefs.db"), at("soft.db"));
  fs::create_directory_symlink(dir, at("again"));
  for (const char* other : {"hard.db", "soft.db", "again/prefs.db", "again/hard.db", "scenes/../prefs.db"}) {
    SCOPED_TRACE(other);
    const std::string command =
        std::string(ARCADE_BINARY) + " --headless --scene-dir " + at("scenes") + " --prefs " + at(other);
    Outcome o = run("--frames 2", command);
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_NE(o.err.find("in use by another running game"), std::string::npos) << o.err;
  }
  EXPECT_EQ(live.getInt("gameOpenCounter", 0), 0);
  live.close();
  Outcome o = run("--frames 2", std::string(ARCADE_BINARY) + " --headless --scene-dir " + at("scenes") + " --prefs " + at("hard.db"));
  EXPECT_EQ(o.code, 0) << "free again once the first game has gone: " << o.err;
  EXPECT_EQ(launchesStored(), 1) << "the link reaches the same store";
}
// A store the game may read but not write (a read-only folder: here the game runs as a user who
// does not own it) is played on its stored values with nothing written, and said so; the settings
// can have the game refuse it instead.
TEST_F(HostileRun, AStoreThatCannotBeWrittenIsPlayedReadOnlyOrRefused) {
  {
    Prefs p;
    ASSERT_TRUE(p.open(at("prefs.db")));
    p.setInt("Coins", 29);
    p.setInt("books.coins", 19);
  }
  write("refuse.ini", "prefs.read_only = refuse\n");
  const bool root = geteuid() == 0;
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  if (!root) fs::permissions(at("prefs.db"), fs::perms::owner_write, fs::perm_options::remove);
  const std::string user = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const std::string bytes = [&] {
    std::ifstream in(at("prefs.db"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const std::string game = user + ARCADE_BINARY + " --headless --scene-dir " + at("scenes") + " --prefs " + at("prefs.db");

  Outcome o = run("--frames 3 --dump - >" + at("dump.json"), game);
  ASSERT_EQ(o.code, 0) << o.err;
  ASSERT_FALSE(o.dump.is_discarded()) << o.err;
  EXPECT_EQ(o.dump["prefs"]["Coins"]["value"], 29) << "the stored credits are shown";
  EXPECT_EQ(o.dump["prefs"]["books.coins"]["value"], 19);
  EXPECT_EQ(o.dump["prefs"]["gameOpenCounter"]["value"], 1) << "the launch counts in memory";
  EXPECT_NE(o.err.find("cannot be opened for writing"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("were not saved"), std::string::npos) << "at exit: " << o.err;

  o = run("--frames 3 --config " + at("refuse.ini"), game);
  EXPECT_EQ(o.code, 2) << o.err;
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  EXPECT_NE(o.err.find("cannot be opened for writing"), std::string::npos) << o.err;

  std::ifstream in(at("prefs.db"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << "the store was written";
  EXPECT_FALSE(fs::exists(at("prefs.db-wal")));
}

TEST_F(HostileRun, MailOutcomeReachesTheGameAtTheSameFrameOnEveryMachine) {
  test::SilentServer server;  // the send ends on its timeout, long after a fast machine ran the frames
  ASSERT_GT(server.port, 0);
  write("settings.ini", "mail.timeout = 1\n");
  // The fields are filled at frame 1 and the button is pressed at frame 3, so the recipient and
  // the server's port are in place before the send starts.
  write("in.txt", "1 type SMTPClientField 127.0.0.1\n1 type SMTPPortField " + std::to_string(server.port) +
                      "\n1 type UserNameField cabinet@arcade.example\n1 type ToField player@example.net\n"
                      "3 press SendButton\n");
  // This run needs the game's own scenes, so it builds its command from scratch instead of using
  // base(), whose scene folder holds just the small test scene.
  std::string command = std::string(ARCADE_BINARY) + " --headless --scene-dir " + ARCADE_SCENE_DIR + " --prefs " +
                        at("prefs.db") + " --config " + at("settings.ini") + " --scene 13";
  Outcome o = run("--frames 6 --input " + at("in.txt") + " --dump " + at("dump.json"), command);
  ASSERT_EQ(o.code, 0) << o.err;
  // Stays -1 when no matching line is logged, so a missing outcome fails the comparison below as
  // well.
  int outcomeFrame = -1;
  for (auto& l : o.dump["log"])
    if (l["text"].get<std::string>().rfind("Email not sent: ", 0) == 0) outcomeFrame = l["frame"];
  // The press comes at frame 3 and the outcome must be logged at frame 4, however long the send
  // took in real time. Six frames leave room to notice a late one.
  EXPECT_EQ(outcomeFrame, 4) << o.dump["log"].dump();
}

}  // namespace
}  // namespace arcade
