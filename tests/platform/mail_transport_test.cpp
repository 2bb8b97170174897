// The SMTP transport against a real local server: delivery, every refusal and failure path,
// and the background worker.
#include "platform/services/mail_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/support/smtp_fixture.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

using test::SmtpServerOptions;
using test::SmtpTestServer;

// Settings that let sendMail get all the way through against the running test server, so a test
// breaks just the field it is about. extraCaFile makes the server's own certificate acceptable:
// the UntrustedCertificate case clears it and expects a certificate error. The port is read from
// the live server, so call this only after ready() has been checked.
MailServer serverFor(const SmtpTestServer& smtp) {
    MailServer server;
    server.host = "127.0.0.1";
    server.port = smtp.port();
    server.user = SmtpTestServer::kUser;
    server.password = SmtpTestServer::kPassword;
    server.extraCaFile = smtp.caFile();
    server.timeoutSeconds = 10;
    return server;
}

// A message that goes through unchanged, as the worker tests show. The failure tables start from
// it and alter one thing, so a refusal can be traced to that change.
MailMessage plainMessage() {
    MailMessage message;
    message.from = "cabinet@arcade.example";
    message.to = "player@example.net";
    message.subject = "Your high score";
    message.body = "Well played.\n";
    return message;
}

// The refusal applies to the address given here, so the test must also put that address in the
// message's to field; mail for anyone else is still accepted, which the worker test uses to get
// one success and one failure from a single server.
SmtpServerOptions refusing(const std::string& recipient) {
    SmtpServerOptions options;
    options.refuseRecipient = recipient;
    return options;
}

SmtpServerOptions withoutStarttls() {
    SmtpServerOptions options;
    options.starttls = false;
    return options;
}

SmtpServerOptions certificateForOtherHost() {
    SmtpServerOptions options;
    options.certificateForOtherHost = true;
    return options;
}

// A file in its own temp dir, removed with the object.
struct TempFile {
    // Must stay declared above path: members are initialised in declaration order, and the
    // constructor calls dir.file() to fill path.
    test::TempDir dir{"arcade-mail"};
    std::filesystem::path path;
    TempFile(const std::string& name, const std::string& bytes) : path(dir.file(name, bytes)) {}
};

TEST(MailTransport, DeliversMessageWithAttachment) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.ready()) << smtp.startError();

    std::string binary;
    // Since 7 is odd, every run of 256 steps yields each byte value once, NUL, CR and LF included.
    // The i / 256 term shifts each run by one, so the pattern does not simply repeat: i = 0 gives
    // 0, i = 256 gives 1793 & 0xff = 1.
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 7 + i / 256) & 0xff);
    binary += "\r\n.\r\n\n.\n";  // an SMTP end-of-data look-alike inside the file
    // Long and partly non-ASCII, so the name has to be encoded and split over several header lines
    // to pass the line checks below, and still read back as one name.
    const std::string fileName = "score card f\u00fcr Spieler 1 \u2013 Runde 12 \u2013 Turnier der Spielhalle.bin";
    TempFile file(fileName, binary);

    MailMessage message = plainMessage();
    message.subject = "Highscore \u2013 12\u202f500 points \u2713 \u2014 Gr\u00fc\u00dfe aus der Spielhalle \u263a\u263a\u263a";
    // Each line strains a different rule: a lone dot would end the SMTP data, leading dots must be
    // doubled in transit, "=3D" must not be decoded into "=", blanks at a line end must be
    // encoded, 2000 letters must be split, and the last line has no line break to keep.
    message.body = "First line\n"
                   ".\n"
                   "..two dots\n"
                   ".leading dot\n"
                   "Gr\u00fc\u00dfe, \u00e9t\u00e9 = summer, =3D stays\n"
                   "trailing blanks  \n" +
                   std::string(2000, 'x') + "\n"
                   "last line";
    message.attachmentPath = file.path.string();

    const MailResult result = sendMail(serverFor(smtp), message);
    ASSERT_TRUE(result.ok) << result.error;

    const auto mails = smtp.received();
    ASSERT_EQ(mails.size(), 1u);
    const auto& mail = mails[0];
    EXPECT_EQ(mail.parseError, "");
    EXPECT_EQ(mail.from, message.from);
    EXPECT_EQ(mail.to, std::vector<std::string>{message.to});
    EXPECT_TRUE(mail.tls);
    EXPECT_EQ(mail.login, SmtpTestServer::kUser);
    EXPECT_EQ(mail.header("From"), message.from);
    EXPECT_EQ(mail.header("To"), message.to);
    EXPECT_EQ(mail.header("Subject"), message.subject);
    EXPECT_EQ(mail.header("MIME-Version"), "1.0");
    EXPECT_NE(mail.header("Date"), "");
    EXPECT_NE(mail.header("Message-ID").find("@arcade.example>"), std::string::npos) << mail.header("Message-ID");
    EXPECT_EQ(mail.text, message.body);
    EXPECT_NE(mail.raw.find("\r\n.\r\n..two dots\r\n.leading dot\r\n"), std::string::npos)
        << "dot lines must arrive as written";
    size_t lineStart = 0;
    // Walks the message as the server received it, one CRLF-ended line at a time; end + 2 steps
    // over the CRLF, so the 78 characters allowed do not include it.
    for (size_t end; (end = mail.raw.find("\r\n", lineStart)) != std::string::npos; lineStart = end + 2) {
        const std::string line = mail.raw.substr(lineStart, end - lineStart);
        EXPECT_LE(line.size(), 78u) << line;
        EXPECT_FALSE(!line.empty() && (line.back() == ' ' || line.back() == '\t')) << "trailing blank: " << line;
        // The unsigned char parameter matters: where char is signed, a byte such as 0xC3 would be
        // negative, pass the < 0x80 test and hide unencoded text.
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x80; })) << line;
    }
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].name, fileName);
    EXPECT_EQ(mail.attachments[0].bytes, binary);
}

TEST(MailTransport, DeliversWithoutAttachment) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    MailMessage message = plainMessage();
    // With no blank in it, this subject offers no natural place to fold, yet it must read back
    // without an added or lost character.
    message.subject = std::string(1200, 's');  // longer than an SMTP line may be
    message.body = ".";

    const MailResult result = sendMail(serverFor(smtp), message);
    ASSERT_TRUE(result.ok) << result.error;
    const auto mails = smtp.received();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].parseError, "");
    EXPECT_EQ(mails[0].header("Subject"), message.subject);
    // The body had no line break, but here it is the end of the whole message, and SMTP data ends
    // with a line break. In the attachment test the text comes back without one, as in a multipart
    // message that break belongs to the boundary.
    EXPECT_EQ(mails[0].text, ".\n");
    EXPECT_TRUE(mails[0].attachments.empty());
}

// ---- failures reported by the exchange: the server accepts nothing ----------------------

struct FailureCase {
    const char* name;
    SmtpServerOptions options;
    // Applied to the finished settings and message, as the server's port does not exist yet when
    // the table is built.
    std::function<void(MailServer&, MailMessage&)> change;
    const char* errorMentions;
    // Whether the exchange gets as far as logging in. It is false for a missing STARTTLS and for a
    // bad certificate, which pins down that no credentials are sent before the connection is
    // encrypted and the server's identity checked.
    bool loginAttempted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class MailTransportFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(MailTransportFailure, FailsWithReasonAndNothingIsAccepted) {
    const FailureCase& c = GetParam();
    SmtpTestServer smtp(c.options);
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    MailServer server = serverFor(smtp);
    MailMessage message = plainMessage();
    c.change(server, message);

    const MailResult result = sendMail(server, message);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.errorMentions), std::string::npos) << result.error;
    // Compared after the change has run, so in the WrongPassword case it is the rejected password
    // that must not show up in the error.
    EXPECT_EQ(result.error.find(server.password), std::string::npos) << result.error;
    EXPECT_TRUE(smtp.received().empty());
    EXPECT_EQ(!smtp.logins().empty(), c.loginAttempted);
}

// The numbers are SMTP reply codes, which the error text must carry through from the server. The
// last argument turns each name into part of the test's name, so names must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MailTransport, MailTransportFailure,
    testing::Values(
        FailureCase{"WrongPassword", {}, [](MailServer& s, MailMessage&) { s.password = "not-the-password"; },
                    "535", true},
        FailureCase{"RefusedRecipient", refusing("nobody@example.net"),
                    [](MailServer&, MailMessage& m) { m.to = "nobody@example.net"; }, "550", true},
        FailureCase{"NothingListening", {}, [](MailServer& s, MailMessage&) { s.port = test::unusedLocalPort(); },
                    "connect", false},
        FailureCase{"ServerWithoutStarttls", withoutStarttls(), [](MailServer&, MailMessage&) {}, "STARTTLS", false},
        FailureCase{"UntrustedCertificate", {}, [](MailServer& s, MailMessage&) { s.extraCaFile.clear(); },
                    "certificate", false},
        FailureCase{"CertificateForAnotherHost", certificateForOtherHost(), [](MailServer&, MailMessage&) {},
                    "certificate", false}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// ---- refused before anything is sent ----------------------------------------------------

TEST(MailTransportRefuses, UnsafeOrIncompleteInputWithoutContactingTheServer) {
    // One server serves the whole table, so the two checks after the loop cover all the cases
    // together: a single login or accepted mail from any of them fails the test.
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    struct Case {
        const char* name;
        std::function<void(MailServer&, MailMessage&)> change;
        const char* errorMentions;
    };
    // A line break in an address, subject or user name could start a further header or SMTP
    // command, and a ">" would close the recipient early and let parameters follow. Port 65536 is
    // the first value beyond the 16-bit range.
    const Case cases[] = {
        {"recipient CRLF", [](MailServer&, MailMessage& m) { m.to = "player@example.net\r\nBcc: all@example.net"; }, "recipient"},
        {"recipient LF", [](MailServer&, MailMessage& m) { m.to = "player@example.net\nRCPT TO:<x@y.z>"; }, "recipient"},
        {"recipient CR", [](MailServer&, MailMessage& m) { m.to = "player@example.net\rDATA"; }, "recipient"},
        {"recipient angle", [](MailServer&, MailMessage& m) { m.to = "player@example.net> NOTIFY=NEVER"; }, "recipient"},
        {"recipient list", [](MailServer&, MailMessage& m) { m.to = "a@example.net,b@example.net"; }, "recipient"},
        {"recipient empty", [](MailServer&, MailMessage& m) { m.to.clear(); }, "recipient"},
        {"sender LF", [](MailServer&, MailMessage& m) { m.from = "cabinet@arcade.example\nX: y"; }, "sender"},
        {"subject CRLF", [](MailServer&, MailMessage& m) { m.subject = "Hi\r\nBcc: all@example.net"; }, "subject"},
        {"subject LF", [](MailServer&, MailMessage& m) { m.subject = "Hi\n\nforged body"; }, "subject"},
        {"user CRLF", [](MailServer& s, MailMessage&) { s.user = "arcade-tester\r\nRSET"; }, "user"},
        {"user LF", [](MailServer& s, MailMessage&) { s.user = "arcade-tester\nQUIT"; }, "user"},
        {"host empty", [](MailServer& s, MailMessage&) { s.host.clear(); }, "host"},
        {"host with path", [](MailServer& s, MailMessage&) { s.host = "127.0.0.1/evil"; }, "host"},
        {"port zero", [](MailServer& s, MailMessage&) { s.port = 0; }, "port"},
        {"port too big", [](MailServer& s, MailMessage&) { s.port = 65536; }, "port"},
        {"attachment missing", [](MailServer&, MailMessage& m) { m.attachmentPath = "no/such/file.bin"; }, "no/such/file.bin"},
        {"attachment is a folder", [](MailServer&, MailMessage& m) { m.attachmentPath = "."; }, "attachment"},
        {"attachment is a device", [](MailServer&, MailMessage& m) { m.attachmentPath = "/dev/zero"; }, "system file"},
        {"attachment is the environment", [](MailServer&, MailMessage& m) { m.attachmentPath = "/proc/self/environ"; },
         "system file"},
        {"attachment over the limit", [](MailServer&, MailMessage& m) {
             // An existing regular file, so that its size against the limit of 10 bytes is the one
             // reason to refuse it.
             m.attachmentPath = ARCADE_TEST_DIR "/CMakeLists.txt";
             m.maxAttachmentBytes = 10;
         }, "larger than the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailServer server = serverFor(smtp);
        MailMessage message = plainMessage();
        c.change(server, message);
        const MailResult result = sendMail(server, message);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.errorMentions), std::string::npos) << result.error;
        // Several inputs contain line breaks; the error may describe them but must itself stay on
        // one line.
        EXPECT_EQ(result.error.find('\r'), std::string::npos);
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(smtp.received().empty());
    EXPECT_TRUE(smtp.logins().empty());
}

// ---- background worker ------------------------------------------------------------------

struct Completions {
    // Guards both vectors, which the worker's thread fills while the test runs on another. They
    // grow together under one lock, so results[i] and threads[i] belong to the same callback.
    std::mutex mutex;
    std::vector<MailResult> results;
    std::vector<std::thread::id> threads;
    // The returned function keeps a pointer to this object, so declare the Completions before the
    // MailWorker: locals are destroyed in reverse order, and the worker may still call back from
    // its destructor.
    std::function<void(MailResult)> callback() {
        return [this](MailResult r) {
            std::lock_guard lock(mutex);
            results.push_back(std::move(r));
            threads.push_back(std::this_thread::get_id());
        };
    }
};

TEST(MailTransportWorker, CallsBackOnItsOwnThreadInOrder) {
    SmtpTestServer smtp(refusing("nobody@example.net"));
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    Completions done;
    MailWorker worker;
    EXPECT_FALSE(worker.busy());

    MailMessage refused = plainMessage();
    refused.to = "nobody@example.net";
    // The mail that succeeds is queued first and the refused one second, so the order of the
    // results tells whether the queue order was kept, and the refusal follows a delivery on the
    // same worker.
    worker.send(serverFor(smtp), plainMessage(), done.callback());
    worker.send(serverFor(smtp), refused, done.callback());
    worker.waitIdle(60);

    EXPECT_FALSE(worker.busy());
    std::lock_guard lock(done.mutex);
    ASSERT_EQ(done.results.size(), 2u);
    EXPECT_TRUE(done.results[0].ok) << done.results[0].error;
    EXPECT_FALSE(done.results[1].ok);
    EXPECT_NE(done.results[1].error.find("550"), std::string::npos) << done.results[1].error;
    EXPECT_NE(done.threads[0], std::this_thread::get_id());
    // Both callbacks ran on one thread, and the check above shows it is not the caller's.
    EXPECT_EQ(done.threads[0], done.threads[1]);
    EXPECT_EQ(smtp.received().size(), 1u);
}

TEST(MailTransportWorker, DestructorSendsWhatIsQueued) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.ready()) << smtp.startError();
    Completions done;
    {
        // The inner scope ends the worker with mails possibly still queued. Its destructor has to
        // send them and finish the callbacks before it returns, which is why the results are read
        // below without waitIdle or the lock.
        MailWorker worker;
        for (int i = 0; i < 3; ++i) worker.send(serverFor(smtp), plainMessage(), done.callback());
    }
    ASSERT_EQ(done.results.size(), 3u);
    for (const auto& r : done.results) EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(smtp.received().size(), 3u);
}

}  // namespace
}  // namespace arcade
