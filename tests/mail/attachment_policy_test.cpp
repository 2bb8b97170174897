// What a person at the cabinet may attach: regular files of the player's, within the size limit.
// Kernel and device files, pipes, links and the game's own settings and store (under any name) are
// refused before anything is sent, with the reason the form shows after "Email not sent: ". What is
// checked is the file that is sent, however its name changes meanwhile.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "mail/SimpleEmailSender.h"
#include "tests/mail/mail_test_server.h"
#include "tests/mail/mail_test_support.h"

namespace arcade {
namespace {

namespace fs = std::filesystem;

class AttachmentPolicy : public ::testing::Test {
protected:
  void SetUp() override {
    test::freshMailRun();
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
  fs::create_hard_link(prefs, dir.path / "scores.bin");
  fs::create_hard_link(settingsFile, dir.path / "notes.txt");
  fs::create_symlink(dir.file("plain.txt", "hello"), dir.path / "shortcut.txt");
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
      {prefs + "-wal", "one of the game's own files"},  // the store is locked on itself: no ".lock" beside it
      {(dir.path / "scores.bin").string(), "one of the game's own files"},  // another name for the store
      {(dir.path / "notes.txt").string(), "one of the game's own files"},   // and for the settings
      {(dir.path / "shortcut.txt").string(), "is a symbolic link"},        // a final link is not followed
      {big, "larger than the limit of 1 MB (mail.max_attachment_mb)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_NE(refusal(c.path).find(c.reason), std::string::npos);
  }
}

// Only the player's files: owned by the user the game acts for and, for a game run as root, inside
// that user's home folder, wherever the name's folders lead.
TEST_F(AttachmentPolicy, OnlyFilesOfTheUserTheGameActsForAndUnderItsHome) {
  const unsigned self = unsigned(geteuid());
  fs::create_directory(dir.path / "home");
  const std::string inside = dir.file("home/card.txt", "mine"), outside = dir.file("secret.txt", "not mine");
  fs::create_directory_symlink(dir.path, dir.path / "home" / "up");
  const std::string home = safefile::resolved((dir.path / "home").string());
  struct Case {
    safefile::FileReader reader;
    std::string path;
    const char* reason;  // "": sent
  };
  const Case cases[] = {
      {{self, {}}, outside, ""},
      {{self + 1, {}}, inside, "belongs to another user"},
      {{self, home}, inside, ""},
      {{self, home}, outside, "is outside"},
      {{self, home}, (dir.path / "home" / "up" / "secret.txt").string(), "is outside"},  // through a folder link
      {{self, home}, (dir.path / "home" / ".." / "secret.txt").string(), "is outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SimpleEmailSender::attachmentsOf = c.reader;
    const std::string reason = refusal(c.path);
    if (*c.reason) EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    else EXPECT_EQ(reason, "");
  }
}

// As root the game acts for the user sudo started it for, in that user's home; otherwise for itself.
TEST(AttachmentReader, TheUserTheGameWasStartedFor) {
  const char* was = std::getenv("SUDO_USER");
  const std::string saved = was ? was : "";
  struct Case {
    const char* sudoUser;  // null: unset
    unsigned uid;
    const char* home;
  };
  const passwd* nobody = getpwnam("nobody");
  const passwd* root = getpwuid(0);
  ASSERT_TRUE(nobody && root);
  const Case cases[] = {{"nobody", unsigned(nobody->pw_uid), nobody->pw_dir},
                        {nullptr, 0, root->pw_dir},
                        {"no-such-user-here", 0, root->pw_dir}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sudoUser ? c.sudoUser : "no SUDO_USER");
    if (c.sudoUser) setenv("SUDO_USER", c.sudoUser, 1);
    else unsetenv("SUDO_USER");
    const safefile::FileReader r = safefile::readerOfThisProcess();
    if (geteuid() != 0) {
      EXPECT_EQ(r.uid, unsigned(geteuid()));  // SUDO_USER counts only for root
      EXPECT_EQ(r.onlyUnder, "");
    } else {
      EXPECT_EQ(r.uid, c.uid);
      EXPECT_EQ(r.onlyUnder, safefile::resolved(c.home));
    }
  }
  if (was) setenv("SUDO_USER", saved.c_str(), 1);
  else unsetenv("SUDO_USER");
}

// The name of the attachment is flipped, as fast as can be, between a file of the player's and links
// to the game's own files while the game checks and sends it: what arrives is the player's file or
// nothing. ARCADE_ATTACH_RACE_SENDS sets how many sends (scripts and soak runs take more).
TEST_F(AttachmentPolicy, ANameFlippedToTheGamesOwnFilesNeverMailsThem) {
  test::MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  e->settings().set("mail.extra_ca_file", smtp.caFile());
  SimpleEmailSender::emailSettings = {"127.0.0.1", smtp.port(), test::MailTestServer::kUser, test::MailTestServer::kPassword};
  const std::string harmless = dir.file("harmless.txt", "the player's own notes");
  const std::string prefs = e->prefs().path();
  ASSERT_TRUE(fs::exists(prefs));
  const fs::path name = dir.path / "attach.txt", next = dir.path / "next";
  fs::copy_file(harmless, name);
  std::atomic<bool> stop = false;
  std::thread flipper([&] {
    std::error_code ec;
    for (unsigned i = 0; !stop; ++i) {
      fs::remove(next, ec);
      switch (i % 8) {  // half of the time the player's file, half of it one of the game's
        case 0: fs::create_symlink(settingsFile, next, ec); break;
        case 1: fs::create_hard_link(settingsFile, next, ec); break;
        case 2: fs::create_symlink(prefs, next, ec); break;
        case 3: fs::create_hard_link(prefs, next, ec); break;
        default: fs::create_hard_link(harmless, next, ec); break;
      }
      fs::rename(next, name, ec);  // the name always names something
    }
  });
  const char* env = std::getenv("ARCADE_ATTACH_RACE_SENDS");
  const int sends = env && *env ? std::atoi(env) : 12;
  int refused = 0, failed = 0;
  for (int i = 0; i < sends; ++i) {
    bool done = false;
    SimpleEmailSender::Send("player@example.net", "Notes", "Attached.", name.string(),
                            [&](const std::string& sender, const SendCompletedEventArgs& a) {
                              done = true;
                              refused += sender.empty();
                              failed += !sender.empty() && (a.Cancelled || a.Error);
                            });
    for (int f = 0; f < 6000 && !done; ++f) {
      e->frame(1.0 / 60);
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
  }
  stop = true;
  flipper.join();
  const auto mails = smtp.received();
  EXPECT_EQ(int(mails.size()) + refused + failed, sends);
  int others = 0;  // mails that carried anything but the player's file
  for (const auto& m : mails) others += m.attachments.size() != 1 || m.attachments[0].bytes != "the player's own notes";
  EXPECT_EQ(others, 0);
  std::printf("attachment race: %d sends, %zu mailed, %d of them with another file, %d refused, %d failed\n", sends,
              mails.size(), others, refused, failed);
}

TEST_F(AttachmentPolicy, APipeAsTheExtraCaFileIsRefusedWithoutBlocking) {
  const std::string fifo = (dir.path / "ca.pem").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  e->settings().set("mail.extra_ca_file", fifo);
  EXPECT_NE(refusal("").find("extra CA file"), std::string::npos);
}

}  // namespace
}  // namespace arcade
