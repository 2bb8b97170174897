// Mail through the player's mail program, as in the browser: the mailto: link, the form without its
// server fields, and the fixed-settings sender that sends nothing.
#include <gtest/gtest.h>

#include "mail/Example.h"
#include "tests/mail/mail_test_support.h"

namespace arcade {
namespace {

// Checks how a mail is handed to the player's own mail program, first as a bare link, then through
// the whole form. The link test compares mailprogram::link with exact strings. The other tests
// share a fixture that switches the process-wide mail-program mode on, loads the form scene and
// runs one frame, so each starts with a form already set up. Pressing Send leads to a link that
// lastOpened gives back, and the log shows what was reported.
TEST(MailProgramLink, EncodesEverythingButUnreservedCharacters) {
  struct Case {
    // Text is encoded byte by byte, so the two UTF-8 bytes C3 A9 become %C3%A9. An @ in the
    // address stays as it is, and empty fields still leave their keys in the link.
    const char *to, *subject, *body, *link;
  } cases[] = {
      {"player@example.net", "Hi", "Hello", "mailto:player@example.net?subject=Hi&body=Hello"},
      {"a@b.c", "Score & more?", "50% = half", "mailto:a@b.c?subject=Score%20%26%20more%3F&body=50%25%20%3D%20half"},
      // Line breaks as CR LF, whether the text had LF or CR LF; & ? = # cannot end a field early.
      {"a@b.c", "x", "one\ntwo\r\nthree", "mailto:a@b.c?subject=x&body=one%0D%0Atwo%0D%0Athree"},
      {"a@b.c?cc=boss@b.c", "s&body=evil", "#", "mailto:a@b.c%3Fcc%3Dboss@b.c?subject=s%26body%3Devil&body=%23"},
      {"", "", "", "mailto:?subject=&body="},
      {"a@b.c", "caf\xc3\xa9", "\xe2\x82\xac", "mailto:a@b.c?subject=caf%C3%A9&body=%E2%82%AC"},
  };
  for (const Case& c : cases) EXPECT_EQ(mailprogram::link(c.to, c.subject, c.body), c.link) << c.to << " / " << c.subject;
}

// The form with each field beside its label, as the game's mail scene has them.
constexpr const char* kScene = R"({"objects": [
  {"name": "Form", "components": [{"component": "Example", "SMTPClient": "SMTPClientField", "SMTPPort": "SMTPPortField",
    "UserName": "UserNameField", "UserPass": "UserPassField", "To": "ToField", "Subject": "SubjectField",
    "Body": "BodyField", "AttachFile": "AttachFileField", "statusText": "Status", "statusDetail": "Detail"}]},
  {"name": "SMTPClientLabel", "ui": {"kind": "text"}}, {"name": "SMTPClientField", "ui": {"kind": "input"}},
  {"name": "SMTPPortLabel", "ui": {"kind": "text"}}, {"name": "SMTPPortField", "ui": {"kind": "input"}},
  {"name": "UserNameLabel", "ui": {"kind": "text"}}, {"name": "UserNameField", "ui": {"kind": "input"}},
  {"name": "UserPassLabel", "ui": {"kind": "text"}}, {"name": "UserPassField", "ui": {"kind": "input", "password": true}},
  {"name": "ToLabel", "ui": {"kind": "text"}}, {"name": "ToField", "ui": {"kind": "input"}},
  {"name": "SubjectLabel", "ui": {"kind": "text"}}, {"name": "SubjectField", "ui": {"kind": "input"}},
  {"name": "BodyLabel", "ui": {"kind": "text"}}, {"name": "BodyField", "ui": {"kind": "input"}},
  {"name": "AttachFileLabel", "ui": {"kind": "text"}}, {"name": "AttachFileField", "ui": {"kind": "input"}},
  {"name": "Send", "ui": {"kind": "button", "onClick": {"object": "Form", "component": "Example", "method": "sendEmail"}}},
  {"name": "Status", "ui": {"kind": "text"}}, {"name": "Detail", "ui": {"kind": "text"}},
  {"name": "Mailer", "components": [{"component": "SendEmail"}]}]})";

class MailProgramTest : public ::testing::Test {
public:
  // The mode is set before the scene loads, so components starting in the first frame already find
  // it on. That single frame is enough for the hidden fields and the log line the tests look for.
  void SetUp() override {
    test::freshMailRun();
    mailprogram::setOnly(true);
    EngineOptions options;
    options.prefsPath = (dir.path / "prefs.db").string();
    e = std::make_unique<Engine>(options);
    e->addScene("form", kScene);
    ASSERT_TRUE(e->loadNow("form"));
    e->runFrames(1);
  }
  void TearDown() override {
    // The engine goes first, while the mode is still on; the mode is then cleared because it would
    // outlast this test.
    e.reset();
    mailprogram::setOnly(false);
  }
  // False both for a hidden object and for a name the scene lacks.
  bool shown(const char* name) { return e->findAny(name) && e->findAny(name)->activeInHierarchy(); }

  // Declared before the engine, so the folder holding prefs.db is removed only after the engine is
  // gone.
  test::TempDir dir;
  std::unique_ptr<Engine> e;
};

TEST_F(MailProgramTest, FormHidesTheServerFieldsAndTheAttachmentWithANote) {
  // The scene ties only the fields to the component, so the labels show that each one goes along
  // with its field.
  for (const char* hidden : {"SMTPClient", "SMTPPort", "UserName", "UserPass", "AttachFile"}) {
    EXPECT_FALSE(shown((std::string(hidden) + "Field").c_str())) << hidden;
    EXPECT_FALSE(shown((std::string(hidden) + "Label").c_str())) << hidden;
  }
  for (const char* kept : {"ToField", "ToLabel", "SubjectField", "BodyField", "Send"}) EXPECT_TRUE(shown(kept)) << kept;
  EXPECT_EQ(getText(e->find("Detail")), Example::kMailProgramNote);
}

TEST_F(MailProgramTest, SendOpensTheMailProgramWithTheMessageAndNeverSaysSent) {
  // The spaces around the address must be trimmed, or they would appear as %20 in the link.
  e->find("ToField")->ui->text = " player@example.net ";
  e->find("SubjectField")->ui->text = "High score";
  e->find("BodyField")->ui->text = "I got 300\npoints";
  // findAny also reaches objects that are hidden, as this field is here.
  e->findAny("SMTPClientField")->ui->text = "smtp.example.net";  // kept from a desktop run: not used
  ASSERT_TRUE(e->press(e->find("Send")));
  e->runFrames(2);

  EXPECT_EQ(mailprogram::lastOpened(), "mailto:player@example.net?subject=High%20score&body=I%20got%20300%0D%0Apoints");
  EXPECT_EQ(getText(e->find("Status")), "Opened your mail program");
  EXPECT_NE(test::logLine("Opened your mail program"), nullptr);
  // Opening the link doesn't send anything, as the player may still drop the message, so success
  // must not be logged.
  EXPECT_EQ(test::logLine("Email successfully sent."), nullptr);
}

// The scene's Mailer object logs this during the fixture's one frame, so the test has nothing to
// trigger itself.
TEST_F(MailProgramTest, FixedSettingsSenderLogsThatABrowserHasNoSmtp) {
  EXPECT_NE(test::logLine("Email not sent: no SMTP in a browser"), nullptr);
}

}  // namespace
}  // namespace arcade
