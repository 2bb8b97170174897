// The mail form and its background sender against a real SMTP server: what arrives, every way a
// send fails, input that would change the SMTP exchange, and the fields kept across runs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "mail/Example.h"
#include "mail/SimpleEmailSender.h"
#include "tests/mail/mail_test_server.h"
#include "tests/mail/mail_test_support.h"
#include "tests/support/silent_server.h"

namespace arcade {
namespace {

using test::MailTestServer;
using test::MailTestServerOptions;

// The form object comes first, so at shutdown it goes before its fields.
// The form's eight input fields, and the form's component naming them.
const std::string kInputs = R"(
  {"name": "Server", "ui": {"kind": "input"}},
  {"name": "Port", "ui": {"kind": "input"}},
  {"name": "User", "ui": {"kind": "input"}},
  {"name": "Password", "ui": {"kind": "input", "password": true}},
  {"name": "To", "ui": {"kind": "input"}},
  {"name": "Subject", "ui": {"kind": "input"}},
  {"name": "Body", "ui": {"kind": "input"}},
  {"name": "Attach", "ui": {"kind": "input"}})";
// These keys are the component's references and the values name the objects in kInputs. Both
// scenes splice in the same fragment, so a field renamed in one place alone leaves its reference
// without a target.
const std::string kFields = R"("component": "Example", "SMTPClient": "Server", "SMTPPort": "Port",
    "UserName": "User", "UserPass": "Password", "To": "To", "Subject": "Subject", "Body": "Body",
    "AttachFile": "Attach")";

// The button's onClick names the object, the component and the method, so pressSend() reaches
// sendEmail the way a player's press does. Only this scene has the status text that the tests
// read.
const std::string kFormScene = R"({"objects": [
  {"name": "Form", "components": [{)" + kFields + R"(, "statusText": "Status"}]},)" + kInputs + R"(,
  {"name": "Send", "ui": {"kind": "button", "onClick": {"object": "Form", "component": "Example", "method": "sendEmail"}}},
  {"name": "Status", "ui": {"kind": "text"}}]})";

// The same form with its object last: at shutdown its fields have gone before it.
const std::string kFormLastScene =
    R"({"objects": [)" + kInputs + R"(,
  {"name": "Form", "components": [{)" + kFields + R"(}]}]})";

// Typed into the form, expected at the server and refused by the server in the RefusedRecipient
// case, so all three have to stay the same address.
constexpr const char* kRecipient = "player@example.net";

// The members are public because the `change` functions in the table of failures are not part of
// the class, yet call type() and reach the engine through `t.e`.
class MailFormTest : public ::testing::Test {
public:
  // The reset comes before open(), so the engine starts from cleared settings. The folder check
  // stops the test before a store path is built on an empty folder name.
  void SetUp() override {
    test::freshMailRun();
    ASSERT_FALSE(dir.path.empty());
    open();
  }
  // The wait is static and one test shortens it to 0.05 s. Restoring it here also covers a test
  // that stopped early: its engine is destroyed after TearDown and then shuts down with the full
  // wait.
  void TearDown() override { SimpleEmailSender::quitWaitSeconds = 5; }

  // Called again, it plays the next program start on the same store. The single frame lets the
  // form start and show what was stored. A failed ASSERT leaves only this function, not the
  // calling test.
  void open(const std::string& scene = kFormScene) {
    e.reset();  // one engine at a time: the old one's shutdown must see its own store
    EngineOptions options;
    options.prefsPath = prefsPath();
    e = std::make_unique<Engine>(options);
    e->addScene("form", scene);
    e->addScene("elsewhere", R"({"objects": [{"name": "Nothing"}]})");
    ASSERT_TRUE(e->loadNow("form"));
    e->runFrames(1);
  }
  // Destroying the engine stands for the player quitting. Afterwards `e` is null, so open() has to
  // come before any further type(), text() or pressSend().
  void quit() { e.reset(); }
  // Worked out on each call, so a test changes stores by setting prefsName before it calls open().
  std::string prefsPath() const { return (dir.path / prefsName).string(); }

  // Writes the field's text directly, with no key events. The name must be that of a scene object
  // with a `ui` part, since neither pointer is checked.
  void type(const char* field, const std::string& text) { e->find(field)->ui->text = text; }
  std::string text(const char* field) { return getText(e->find(field)); }
  bool pressSend() { return e->press(e->find("Send")); }

  // Gives a setup that delivers, which tests then spoil in one place. Loops call it for each case
  // to undo the previous change; it leaves "Attach" as it was.
  void fillFor(int port, const std::string& caFile) {
    type("Server", "127.0.0.1");
    type("Port", std::to_string(port));
    type("User", MailTestServer::kUser);
    type("Password", MailTestServer::kPassword);
    type("To", kRecipient);
    type("Subject", "Feedback from cabinet 7");
    type("Body", "The third stage is too hard.\n");
    // The client accepts the test server's certificate through this setting, and blanking it is
    // how the UntrustedCertificate case makes the exchange fail.
    e->settings().set("mail.extra_ca_file", caFile);
  }

  // Takes the password as an argument because a case may have typed another one than the server's.
  static void expectNoPasswordLogged(const std::string& password) {
    for (const auto& l : log::lines()) EXPECT_EQ(l.text.find(password), std::string::npos) << l.text;
  }

  // Declared before the engine and so destroyed after it: the folder object outlives the engine
  // whose store lies inside.
  test::TempDir dir;
  std::string prefsName = "prefs.db";
  std::unique_ptr<Engine> e;
};

// Everything awkward is sent in one mail: padded fields, a subject beyond ASCII, lines starting
// with dots and binary data. One successful delivery then proves each of them.
TEST_F(MailFormTest, DeliversWhatWasTypedWithTheAttachmentByteForByte) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  std::string bytes;
  // 13 is odd, so the values pass through all 256 bytes before repeating (i = 20 gives 260 & 0xff
  // = 4). 2000 bytes therefore hold every byte value at least seven times, including zero, CR and
  // LF.
  for (int i = 0; i < 2000; ++i) bytes += static_cast<char>((i * 13) & 0xff);
  // The sequence that ends the data in SMTP; sent unencoded, it would cut the message off inside
  // the attachment.
  bytes += "\r\n.\r\n";
  const std::string attachment = dir.file("score card.bin", bytes);

  fillFor(smtp.port(), smtp.caFile());
  type("Server", "  127.0.0.1 ");                                    // server, port, user and password are trimmed
  type("Port", " " + std::to_string(smtp.port()) + " ");
  type("User", std::string(" ") + MailTestServer::kUser + "\t");
  type("Password", std::string(MailTestServer::kPassword) + " ");
  const std::string subject = "Gr\u00fc\u00dfe: stage 3 \u2013 too hard";
  // SMTP doubles a dot at the start of a line and the receiver removes one. The lone "." travels
  // as ".." and "..two dots" as "...two dots", and both must arrive as typed.
  const std::string body = "First line\n.\nA line after the lone dot\n..two dots";
  type("Subject", subject);
  type("Body", body);
  type("Attach", attachment);

  ASSERT_TRUE(pressSend());
  EXPECT_NE(test::logLine("SimpleEmail: Sending Email."), nullptr);
  EXPECT_FALSE(test::outcomeLogged()) << "the outcome comes through a later frame";
  ASSERT_TRUE(test::runUntilOutcome(*e));

  ASSERT_NE(test::logLine("Email successfully sent."), nullptr);
  EXPECT_EQ(SimpleEmailSender::emailSettings.STMPClient, "127.0.0.1");
  EXPECT_EQ(SimpleEmailSender::emailSettings.SMTPPort, smtp.port());
  EXPECT_EQ(SimpleEmailSender::emailSettings.UserName, MailTestServer::kUser);
  const auto mails = smtp.received();
  ASSERT_EQ(mails.size(), 1u);
  const auto& mail = mails[0];
  EXPECT_EQ(mail.parseError, "");
  EXPECT_TRUE(mail.tls);
  EXPECT_EQ(mail.login, MailTestServer::kUser);
  EXPECT_EQ(mail.from, MailTestServer::kUser);
  EXPECT_EQ(mail.header("From"), MailTestServer::kUser);
  EXPECT_EQ(mail.to, std::vector<std::string>{kRecipient});
  EXPECT_EQ(mail.header("To"), kRecipient);
  EXPECT_EQ(mail.header("Subject"), subject);
  std::string received = mail.text;
  // The mail text may end in a newline that nobody typed. One is removed, and only because this
  // body has none of its own, so a real difference still shows.
  if (!received.empty() && received.back() == '\n' && body.back() != '\n') received.pop_back();
  EXPECT_EQ(received, body) << "a lone \".\" line must not end the message";
  ASSERT_EQ(mail.attachments.size(), 1u);
  // The recipient sees the bare file name, with its space kept and without the sender's folders.
  EXPECT_EQ(mail.attachments[0].name, "score card.bin");
  EXPECT_EQ(mail.attachments[0].bytes, bytes);

  EXPECT_TRUE(test::startsWith(text("Status"), "Email successfully sent.")) << text("Status");
  EXPECT_NE(text("Status").find(kRecipient), std::string::npos) << text("Status");
  expectNoPasswordLogged(MailTestServer::kPassword);
}

// Unlike the server, port, user and password, the path is used exactly as typed, so the padded one
// names no file. The mail still goes out and the status tells the player what was left off.
TEST_F(MailFormTest, AttachmentPathWithSurroundingSpacesSendsWithoutAttachment) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  const std::string attachment = dir.file("log.txt", "attached");
  fillFor(smtp.port(), smtp.caFile());
  type("Attach", " " + attachment + " ");

  ASSERT_TRUE(pressSend());
  ASSERT_TRUE(test::runUntilOutcome(*e));
  ASSERT_NE(test::logLine("Email successfully sent."), nullptr);
  const auto mails = smtp.received();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_TRUE(mails[0].attachments.empty());
  EXPECT_NE(text("Status").find("no file at that path"), std::string::npos) << text("Status");
}

TEST_F(MailFormTest, PortThatIsNotAWholeNumberLogsAnErrorAndSendsNothing) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  // A trailing letter, nothing at all, a space inside that trimming leaves alone, and a number
  // above the 32-bit limit of 2147483647. Each has to be rejected as a whole, not read up to its
  // first bad character.
  for (const std::string& port : {std::to_string(smtp.port()) + "x", std::string(""), std::string("5 87"),
                                  std::string("99999999999")}) {
    SCOPED_TRACE("port \"" + port + "\"");
    // logLine() returns the first match, so without clearing, a later case would pass on the line
    // an earlier one logged.
    log::clear();
    fillFor(smtp.port(), smtp.caFile());
    type("Port", port);
    ASSERT_TRUE(pressSend());
    e->runFrames(2);
    const LogLine* line = test::logLine("Email not sent: the port");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->level, LogLevel::Error);
    EXPECT_EQ(test::logLine("SimpleEmail: Sending Email."), nullptr);
    EXPECT_EQ(SimpleEmailSender::emailSettings.SMTPPort, 0);
    EXPECT_TRUE(test::startsWith(text("Status"), "Not sent. Check the port")) << text("Status");
    EXPECT_NE(text("Status").find("is not a whole number"), std::string::npos) << text("Status");
  }
  EXPECT_FALSE(SimpleEmailSender::sending());
  EXPECT_TRUE(smtp.received().empty());
  // No login either: the bad port stopped the send before the exchange, not halfway through it.
  EXPECT_TRUE(smtp.logins().empty());
}

// ---- failures of the exchange: the server accepts nothing --------------------------------

struct ExchangeFailure {
  // Becomes part of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  MailTestServerOptions options;
  // Runs after fillFor() and before Send is pressed, so what it types or sets replaces the working
  // value.
  std::function<void(MailFormTest&, const MailTestServer&)> change;
  const char* errorMentions;
  const char* formSays;  // the headline the player reads
};

// googletest finds this by argument-dependent lookup. Without it, a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const ExchangeFailure& c, std::ostream* out) { *out << c.name; }

class MailFormFailure : public MailFormTest, public ::testing::WithParamInterface<ExchangeFailure> {};

TEST_P(MailFormFailure, LogsEmailNotSentWithTheReason) {
  const ExchangeFailure& c = GetParam();
  MailTestServer smtp(c.options);
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  fillFor(smtp.port(), smtp.caFile());
  c.change(*this, smtp);
  // Read back after the change, so the WrongPassword case looks for the mistyped password in the
  // log and not for the server's own.
  const std::string password = text("Password");

  ASSERT_TRUE(pressSend());
  ASSERT_TRUE(test::runUntilOutcome(*e));
  const LogLine* line = test::logLine("Email not sent: ");
  ASSERT_NE(line, nullptr);
  EXPECT_NE(line->text.find(c.errorMentions), std::string::npos) << line->text;
  EXPECT_EQ(test::logLine("Email successfully sent."), nullptr);
  // The plain words first; the library's reason, as logged, under them.
  EXPECT_TRUE(test::startsWith(text("Status"), std::string("Not sent. ") + c.formSays)) << text("Status");
  // Cuts off the 16 characters of "Email not sent: ", leaving the bare reason, which must appear
  // word for word in the status.
  EXPECT_NE(text("Status").find(line->text.substr(std::string("Email not sent: ").size())), std::string::npos)
      << text("Status");
  // Logins are not checked here, because the refused recipient comes up only after a login that
  // succeeded.
  EXPECT_TRUE(smtp.received().empty());
  expectNoPasswordLogged(password);
}

MailTestServerOptions refusing(const char* recipient) {
  MailTestServerOptions o;
  o.refuseRecipient = recipient;
  return o;
}
MailTestServerOptions withoutStarttls() {
  MailTestServerOptions o;
  o.starttls = false;
  return o;
}

// Each case breaks one part of a setup that otherwise delivers, and together they fail at
// different stages: connecting, STARTTLS, the certificate, the login and the recipient. 535 and
// 550 are the SMTP reply codes for a failed login and a refused mailbox.
INSTANTIATE_TEST_SUITE_P(
    MailForm, MailFormFailure,
    ::testing::Values(
        ExchangeFailure{"WrongPassword", {}, [](MailFormTest& t, const MailTestServer&) {
                          t.type("Password", "not the password");
                        }, "535", "The server refused the login"},
        ExchangeFailure{"RefusedRecipient", refusing(kRecipient), [](MailFormTest&, const MailTestServer&) {}, "550",
                        "Check the address"},
        ExchangeFailure{"UnreachablePort", {}, [](MailFormTest& t, const MailTestServer&) {
                          // Nothing listens on this port, so the connection fails although the
                          // test's own server is running.
                          t.type("Port", std::to_string(test::unusedLocalPort()));
                        }, "connect", "Could not reach the mail server"},
        ExchangeFailure{"ServerWithoutStarttls", withoutStarttls(), [](MailFormTest&, const MailTestServer&) {}, "STARTTLS",
                        "The mail server offers no secure connection"},
        ExchangeFailure{"UntrustedCertificate", {}, [](MailFormTest& t, const MailTestServer&) {
                          t.e->settings().set("mail.extra_ca_file", "");
                        }, "certificate", "The mail server's certificate is not trusted"}),
    [](const ::testing::TestParamInfo<ExchangeFailure>& info) { return std::string(info.param.name); });

// ---- input that would change the SMTP exchange ------------------------------------------------

TEST_F(MailFormTest, LineBreaksInRecipientSubjectOrUserNameAreRefusedBeforeAnythingIsSent) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  struct Case {
    const char* field;
    std::string text;
    const char* reasonMentions;
    const char* formSays;
  };
  const std::string user = MailTestServer::kUser;
  // CRLF, a lone LF and a lone CR are all tried, as any of them might be taken for a line end.
  // User and server are trimmed at the ends, so their breaks sit inside the text, where trimming
  // cannot remove them.
  const Case cases[] = {
      {"To", std::string(kRecipient) + "\r\nBcc: everyone@example.net", "recipient", "Check the address"},
      {"To", std::string(kRecipient) + "\nRCPT TO:<other@example.net>", "recipient", "Check the address"},
      {"To", std::string(kRecipient) + "\rDATA", "recipient", "Check the address"},
      {"To", std::string(kRecipient) + "\r\n", "recipient", "Check the address"},  // the recipient is not trimmed
      {"Subject", "Hi\r\nBcc: everyone@example.net", "subject", "Check the subject"},
      {"Subject", "Hi\n\nA forged body", "subject", "Check the subject"},
      {"User", user + "\r\nRSET", "user name", "Check the user name"},
      {"User", user + "\nQUIT", "user name", "Check the user name"},
      {"Server", "127.0.0.1\r\nHELO evil", "server", "Check the mail server's name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    log::clear();
    fillFor(smtp.port(), smtp.caFile());
    type(c.field, c.text);
    ASSERT_TRUE(pressSend());
    // The refusal is at once, before any frame: the warning and the handler's line.
    const LogLine* warning = test::logLine("SimpleEmail: ");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->level, LogLevel::Warning);
    EXPECT_NE(warning->text.find(c.reasonMentions), std::string::npos) << warning->text;
    EXPECT_EQ(test::logLine("SimpleEmail: Sending Email."), nullptr);
    const LogLine* outcome = test::logLine("Email not sent: ");
    ASSERT_NE(outcome, nullptr);
    // Both lines must give the same reason: dropping the 13 characters of "SimpleEmail: " from the
    // warning and adding the other prefix yields the outcome line exactly.
    EXPECT_EQ(outcome->text, "Email not sent: " + warning->text.substr(std::string("SimpleEmail: ").size()));
    // A reason that quotes the input must not carry its line break along, or the typed text could
    // pose as a log line of its own.
    for (const auto& l : log::lines()) EXPECT_EQ(l.text.find_first_of("\r\n"), std::string::npos) << l.text;
    EXPECT_FALSE(SimpleEmailSender::sending());
    e->runFrames(2);
    EXPECT_TRUE(test::startsWith(text("Status"), std::string("Not sent. ") + c.formSays)) << text("Status");
  }
  EXPECT_TRUE(smtp.received().empty());
  EXPECT_TRUE(smtp.logins().empty());
}

// Calls Send directly, without the form, to pin down what a handler can rely on: one call, made
// before Send returns, with an empty sender, Cancelled set and the reason in Error.
TEST_F(MailFormTest, SendThatCannotStartCallsTheHandlerAtOnceCancelledWithTheError) {
  SimpleEmailSender::emailSettings = {"127.0.0.1", 587, MailTestServer::kUser, "secret"};
  int calls = 0;
  std::string sender = "unset";
  SendCompletedEventArgs args;
  SimpleEmailSender::Send("player@example.net\r\nBcc: x@example.net", "Hi", "Body", "",
                          [&](const std::string& s, const SendCompletedEventArgs& a) {
                            ++calls;
                            sender = s;
                            args = a;
                          });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sender, "");
  ASSERT_TRUE(args.Error.has_value());
  EXPECT_NE(args.Error->find("line break"), std::string::npos) << *args.Error;
  EXPECT_TRUE(args.Cancelled);
  EXPECT_EQ(args.UserState, "");
  ASSERT_NE(test::logLine("SimpleEmail: "), nullptr);
  EXPECT_EQ(test::logLine("SimpleEmail: ")->text, "SimpleEmail: " + *args.Error);
  // The frames would deliver a queued second call; the count has to stay at one.
  e->runFrames(3);
  EXPECT_EQ(calls, 1);
}

// ---- the fields between runs ----------------------------------------------------------------

struct Keep {
  // `field` is the object's name in the scene and `key` the name its text is stored under; the two
  // differ for most entries.
  const char* field;
  const char* key;
  const char* text;
};
// Some texts have spaces at their ends and the body has a line break, because the store must keep
// what was typed, not the trimmed form used for sending. The password is tested separately.
constexpr Keep kTyped[] = {
    {"Server", "SMTPClient", " smtp.example.org "}, {"Port", "SMTPPort", "587 "},
    {"User", "UserName", "me@example.org"},          {"To", "To", "arcade@example.org"},
    {"Subject", "Subject", "Hello"},                {"Body", "Body", "Two\nlines"},
    {"Attach", "AttachFile", " /no/such/file "},
};
constexpr const char* kSecret = "my-secret-password";

TEST_F(MailFormTest, QuittingStoresEveryFieldButThePasswordAndTheNextStartShowsThem) {
  struct Order {
    const char* name;
    const std::string& scene;
    int framesAfterTyping;
  };
  // In the first order the fields still exist when the form goes, so no frame is needed. In the
  // second they have gone, so the form depends on the one frame that ran after the typing.
  const Order orders[] = {{"form object first, quit at once", kFormScene, 0},
                          {"form object last, quit after a frame", kFormLastScene, 1}};
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    // The pointer difference is the index in the array, giving prefs-0.db and prefs-1.db. With a
    // store each, the second order cannot pass on values the first one saved.
    prefsName = std::string("prefs-") + std::to_string(&order - orders) + ".db";
    open(order.scene);
    for (const Keep& k : kTyped) type(k.field, k.text);
    type("Password", kSecret);
    e->runFrames(order.framesAfterTyping);
    quit();

    {
      // The block ends this store object's life before open() gives the same file to the next
      // engine.
      Prefs stored;
      ASSERT_TRUE(stored.open(prefsPath()));
      // The default tells a missing key apart from one stored with an empty text.
      for (const Keep& k : kTyped) EXPECT_EQ(stored.getString(k.key, "<absent>"), k.text) << k.key;
      // Looks through the values under every key, so the password is also found if it was saved
      // under another name.
      for (const auto& [key, value] : stored.all()) EXPECT_EQ(value.s.find(kSecret), std::string::npos) << key;
      EXPECT_FALSE(stored.hasKey("UserPass"));
    }

    open(order.scene);
    for (const Keep& k : kTyped) EXPECT_EQ(text(k.field), k.text) << k.field;
    EXPECT_EQ(text("Password"), "");
    for (const auto& l : log::lines()) EXPECT_EQ(l.text.find(kSecret), std::string::npos) << l.text;
    quit();
  }
}

TEST_F(MailFormTest, QuittingBeforeTheFormStartedKeepsWhatWasStored) {
  for (const Keep& k : kTyped) type(k.field, k.text);
  quit();
  // Built by hand because open() runs a frame, which would start the form. Here its fields are
  // still empty at shutdown, and saving them would wipe the stored texts.
  EngineOptions options;
  options.prefsPath = prefsPath();
  e = std::make_unique<Engine>(options);
  e->addScene("form", kFormScene);
  ASSERT_TRUE(e->loadNow("form"));
  quit();  // no frame: the form never started
  open();
  for (const Keep& k : kTyped) EXPECT_EQ(text(k.field), k.text) << k.field;
}

// ---- a send under way when the form or the program goes -------------------------------------

TEST_F(MailFormTest, QuittingWaitsForTheSendUnderWayAndNothingReachesTheNextRun) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  fillFor(smtp.port(), smtp.caFile());
  ASSERT_TRUE(pressSend());
  // The shutdown itself has to wait for the worker and report its result, as no later frame of
  // this engine exists to do so.
  quit();  // no frame ran: the outcome was still on its way
  EXPECT_FALSE(SimpleEmailSender::sending());
  EXPECT_EQ(smtp.received().size(), 1u);
  EXPECT_NE(test::logLine("Email successfully sent."), nullptr) << "reported while shutting down";

  test::freshMailRun();
  open();
  // Enough frames for an outcome left over from the old engine to show up in the new one's log.
  e->runFrames(30);
  EXPECT_FALSE(test::outcomeLogged());
}

using test::SilentServer;

TEST_F(MailFormTest, SendOutlastingTheQuitWaitReportsToNoEngine) {
  SilentServer silent;
  ASSERT_GT(silent.port, 0);
  fillFor(silent.port, "");
  // The send may last 1 s but the quit waits just 0.05 s, so the engine goes first and the worker
  // ends without one.
  e->settings().set("mail.timeout", "1");
  SimpleEmailSender::quitWaitSeconds = 0.05;
  ASSERT_TRUE(pressSend());
  quit();
  EXPECT_TRUE(test::logMentions("still under way"));
  // Polls for at most 4000 × 5 ms, about 20 s, so a worker that never ends fails the test instead
  // of hanging it.
  for (int i = 0; i < 4000 && SimpleEmailSender::sending(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(SimpleEmailSender::sending());  // it ended after its engine had gone

  test::freshMailRun();
  open();
  e->runFrames(30);
  EXPECT_FALSE(test::outcomeLogged());
}

TEST_F(MailFormTest, OutcomeIsStillLoggedWhenTheFormHasGone) {
  MailTestServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.startError();
  fillFor(smtp.port(), smtp.caFile());
  ASSERT_TRUE(pressSend());
  // Loading another scene removes the form and its status text while the worker is sending, so
  // only the log can show the outcome.
  ASSERT_TRUE(e->loadNow("elsewhere"));
  ASSERT_TRUE(test::runUntilOutcome(*e));
  EXPECT_NE(test::logLine("Email successfully sent."), nullptr);
  EXPECT_EQ(smtp.received().size(), 1u);
}

}  // namespace
}  // namespace arcade
