// The test SMTP server (tests/support/smtp_fixture.h) with a login that is an e-mail address: the
// mail form logs in with its user name and sends from it, so the login must be an address too.
#pragma once

#include <string>

#include "tests/support/smtp_fixture.h"

namespace arcade::test {

struct MailTestServerOptions {
  bool starttls = true;
  std::string refuseRecipient;  // answered with 550 at RCPT TO
};

class MailTestServer : public SmtpTestServer {
public:
  static constexpr const char* kUser = "form-tester@arcade.example";
  static constexpr const char* kPassword = "pw for the form's test server";

  explicit MailTestServer(MailTestServerOptions o = {})
      : SmtpTestServer(SmtpServerOptions{o.starttls, o.refuseRecipient, false, kUser, kPassword}) {}
};

}  // namespace arcade::test
