// What a person at the cabinet may attach: regular files of the player's, within the size limit.
// Kernel and device files, pipes and the game's own settings and store are refused before anything
// is sent, with the reason the form shows after "Email not sent: ".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "mail/SimpleEmailSender.h"
#include "tests/mail/mail_test_support.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

class AttachmentPolicy : public ::testing::Test {
protected:
  void SetUp() override {
    test::freshRun();
    ASSERT_FALSE(dir.path.empty());
    settingsFile = dir.file("settings.ini", "mail.max_attachment_mb = 1\n");
    EngineOptions o;
    o.prefsPath = (dir.path / "prefs.db").string();
    o.settingsPath = settingsFile;
    e = std::make_unique<Engine>(o);
    e->addScene("s", R"({"objects": []})");
    ASSERT_TRUE(e->loadNow("s"));
    SimpleEmailSender::emailSettings = {"127.0.0.1", 1, "cabinet@arcade.example", ""};
  }
  void TearDown() override { e.reset(); }

  // The reason the send was refused with; "" when it went ahead.
  std::string refusal(const std::string& attachment) {
    std::string reason;
    SimpleEmailSender::Send("player@example.net", "Hi", "Body", attachment,
                            [&](const std::string& sender, const SendCompletedEventArgs& a) {
                              if (sender.empty() && a.Cancelled) reason = a.Error.value_or("?");
                            });
    return reason;
  }

  test::TempDir dir;
  std::string settingsFile;
  std::unique_ptr<Engine> e;
};

TEST_F(AttachmentPolicy, OnlyThePlayersRegularFilesWithinTheLimitAreSent) {
  const std::string fifo = (dir.path / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir.path / "folder");
  fs::create_symlink("/proc/self/environ", dir.path / "innocent.txt");
  const std::string big = dir.file("big.bin", std::string((1 << 20) + 1, 'x'));
  const std::string prefs = e->prefs().path();
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"/proc/self/environ", "is a system file"},
      {(dir.path / "innocent.txt").string(), "is a system file"},
      {"/dev/zero", "is a system file"},
      {fifo, "a pipe"},
      {(dir.path / "folder").string(), "a folder"},
      {settingsFile, "one of the game's own files"},
      {prefs, "one of the game's own files"},
      {prefs + ".lock", "one of the game's own files"},
      {big, "larger than the limit of 1 MB (mail.max_attachment_mb)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(refusal(c.path).find(c.reason), std::string::npos);
  }
}

TEST_F(AttachmentPolicy, APipeAsTheExtraCaFileIsRefusedWithoutBlocking) {
  const std::string fifo = (dir.path / "ca.pem").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  e->settings().set("mail.extra_ca_file", fifo);
  EXPECT_NE(refusal("").find("extra CA file"), std::string::npos);
}

}  // namespace
}  // namespace arcade
