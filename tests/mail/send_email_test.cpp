// SendEmail: the message configured in the settings file goes out at start; a failure is logged
// and the scene goes on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "mail/SendEmail.h"
#include "tests/mail/mail_test_server.h"
#include "tests/mail/mail_test_support.h"

namespace arcade {
namespace {

using test::MailTestServer;

// The component carries no settings of its own, so everything about the message comes from the
// engine's settings. The caption is there to show that the scene outlives a failed send.
constexpr const char* kScene = R"({"objects": [
  {"name": "Mailer", "components": [{"component": "SendEmail"}]},
  {"name": "Caption", "ui": {"kind": "text", "text": "still here"}}]})";

class MailSendEmailTest : public ::testing::Test {
public:
  void SetUp() override {
    test::freshMailRun();
    // Environment variables belong to the whole process, so one set in the shell or by an earlier
    // test would otherwise supply a password here.
    unsetenv("ARCADE_SMTP_PASSWORD");
    e.addScene("mailer", kScene);
  }
  void TearDown() override { unsetenv("ARCADE_SMTP_PASSWORD"); }

  // Leaves the password to each test. Called again in a loop, it restores the key the previous
  // case spoiled. The spaces around the port check that it is trimmed.
  void configure(const MailTestServer& smtp) {
    e.settings().set("mail.host", "127.0.0.1");
    e.settings().set("mail.port", " " + std::to_string(smtp.port()) + " ");
    e.settings().set("mail.sender", MailTestServer::kUser);
    e.settings().set("mail.to", "operator@example.net");
    e.settings().set("mail.extra_ca_file", smtp.caFile());
  }
  // Loading the scene again creates a new component, so each call sends once more. The send blocks
  // the frame, so the outcome can be checked right away without runUntilOutcome().
  void start() {
    ASSERT_TRUE(e.loadNow("mailer"));
    e.runFrames(1);  // start() sends and returns when the exchange has ended
  }

  Engine e;
};

TEST_F(MailSendEmailTest, SendsTheConfiguredMessageAtStartWithThePasswordFromSettingsOrEnvironment) {
  for (bool fromEnvironment : {false, true}) {
    SCOPED_TRACE(fromEnvironment ? "password from ARCADE_SMTP_PASSWORD" : "password from mail.password");
    log::clear();
    // A new server for each pass, so exactly one mail is expected both times.
    MailTestServer smtp;
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    configure(smtp);
    if (fromEnvironment) {
      // Emptied so that the environment is the only source; the other branch unsets the variable
      // for the same reason.
      e.settings().set("mail.password", "");
      setenv("ARCADE_SMTP_PASSWORD", MailTestServer::kPassword, 1);
    } else {
      e.settings().set("mail.password", MailTestServer::kPassword);
      unsetenv("ARCADE_SMTP_PASSWORD");
    }
    start();

    ASSERT_NE(test::logLine("Email successfully sent."), nullptr) << (log::lines().empty() ? "" : log::lines().back().text);
    const auto mails = smtp.received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].tls);
    EXPECT_EQ(mails[0].login, MailTestServer::kUser);
    EXPECT_EQ(mails[0].from, MailTestServer::kUser);
    EXPECT_EQ(mails[0].to, std::vector<std::string>{"operator@example.net"});
    EXPECT_EQ(mails[0].header("Subject"), "SubjectName");
    // Drops newlines added at the end: the last other character of "Body of the email" is at index
    // 16, so 17 characters are kept. For an empty text, npos + 1 wraps to 0 and the result is
    // empty.
    EXPECT_EQ(mails[0].text.substr(0, mails[0].text.find_last_not_of('\n') + 1), "Body of the email");
    for (const auto& l : log::lines()) EXPECT_EQ(l.text.find(MailTestServer::kPassword), std::string::npos) << l.text;
  }
}

TEST_F(MailSendEmailTest, ServerDownIsLoggedAndTheSceneGoesOn) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  configure(smtp);
  e.settings().set("mail.password", MailTestServer::kPassword);
  // Replaces the port configure() set, while the server keeps running to show that no mail reached
  // it.
  e.settings().set("mail.port", std::to_string(test::unusedLocalPort()));
  start();
  ASSERT_NE(test::logLine("Email not sent: "), nullptr);
  EXPECT_EQ(test::logLine("Email successfully sent."), nullptr);
  e.runFrames(10);
  // One frame from start() and ten more: the failed send did not stop the frame loop.
  EXPECT_EQ(e.frameCount(), 11);
  EXPECT_EQ(getText(e.find("Caption")), "still here");
  EXPECT_TRUE(smtp.received().empty());
}

TEST_F(MailSendEmailTest, MissingOrBadSettingsAreLoggedWithTheKeyAndNothingIsSent) {
  struct Case {
    const char* key;
    const char* value;
    const char* mentions;
  };
  // Each case spoils one key of a complete configuration, and the logged line must name that key
  // so the operator knows what to correct.
  const Case cases[] = {
      {"mail.host", "", "mail.host"},
      {"mail.port", "587x", "mail.port"},
      {"mail.sender", "", "mail.sender"},
      {"mail.to", "", "mail.to"},
  };
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    log::clear();
    configure(smtp);
    e.settings().set(c.key, c.value);
    start();
    const LogLine* line = test::logLine("Email not sent: ");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->level, LogLevel::Error);
    EXPECT_NE(line->text.find(c.mentions), std::string::npos) << line->text;
  }
  EXPECT_TRUE(smtp.received().empty());
  EXPECT_TRUE(smtp.logins().empty());
}

// mail.port is left unset on purpose, and the port used is read from the connection error.
TEST_F(MailSendEmailTest, PortDefaultsTo587) {
  e.settings().set("mail.host", "127.0.0.1");
  e.settings().set("mail.sender", "cabinet@arcade.example");
  e.settings().set("mail.to", "operator@example.net");
  start();
  const LogLine* line = test::logLine("Email not sent: ");  // nothing answers there in the test machine
  ASSERT_NE(line, nullptr);
  // The space after 587 belongs to the search, as otherwise a longer number such as 5870 would
  // match too.
  EXPECT_NE(line->text.find("127.0.0.1:587 "), std::string::npos) << line->text;
}

}  // namespace
}  // namespace arcade
