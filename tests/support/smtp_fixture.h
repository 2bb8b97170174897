// A real SMTP server for tests (tests/support/smtp_server.py) on 127.0.0.1: STARTTLS with a
// fresh self-signed certificate for 127.0.0.1/localhost, login required, every accepted message kept.
// One server per object; it stops, and its files go, when the object is destroyed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace arcade::test {

struct ReceivedMail {
    struct Attachment {
        std::string name;
        std::string bytes;
    };
    std::string from;             // envelope sender
    std::vector<std::string> to;  // envelope recipients
    bool tls = false;             // the message came over a STARTTLS-protected session
    std::string login;            // user name the session logged in with, empty if none
    std::string raw;              // message bytes as received (CRLF line ends, dot-stuffing undone)
    std::vector<std::pair<std::string, std::string>> headers;  // decoded by the server's own MIME parser
    std::string text;                                          // decoded text/plain part, "\n" line ends
    std::vector<Attachment> attachments;
    std::string parseError;  // set when the server's parser failed or found defects

    std::string header(const std::string& name) const;  // first header of that name, any case; "" if none
};

struct SmtpServerOptions {
    bool starttls = true;         // false: plain server offering neither STARTTLS nor a protected login
    std::string refuseRecipient;  // answered with 550 at RCPT TO
    bool certificateForOtherHost = false;  // certificate names mail.example.invalid, not 127.0.0.1
    std::string user = "arcade-tester";    // the one login the server accepts
    std::string password = "pw-for-the-test-server";
};

class SmtpTestServer {
public:
    // The default login (SmtpServerOptions::user and password).
    static constexpr const char* kUser = "arcade-tester";
    static constexpr const char* kPassword = "pw-for-the-test-server";

    explicit SmtpTestServer(SmtpServerOptions options = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    bool ready() const { return port_ > 0; }
    const std::string& startError() const { return error_; }  // why it is not ready
    int port() const { return port_; }
    const std::string& caFile() const { return caFile_; }  // the server's certificate, PEM

    std::vector<ReceivedMail> received() const;  // in arrival order
    std::vector<std::string> logins() const;     // "ok <user>" / "fail <user>" per login attempt

private:
    TempDir temp_{"arcade-smtp"};  // removed after the server has stopped: members go after the destructor's body
    std::string dir_, caFile_, maildir_, error_;
    int port_ = 0;
    int pid_ = -1;
    int stdinFd_ = -1;
};

// A 127.0.0.1 port on which nothing listens (bound and released just now).
int unusedLocalPort();

}  // namespace arcade::test
