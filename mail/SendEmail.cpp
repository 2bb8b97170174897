// SendEmail: reads its message and server from the settings file (the password may come from the
// environment instead) and sends it at start with the blocking transport.
#include "mail/SendEmail.h"

#include <cstdlib>

#include "mail/mail_text.h"
#include "platform/services/mail_transport.h"

namespace arcade {

namespace {

// A variable that is set but empty counts as absent, so the settings file still supplies the
// password.
std::string passwordFromOutside() {
  if (const char* p = std::getenv("ARCADE_SMTP_PASSWORD"); p && *p) return p;
  return settings().get("mail.password");
}

}  // namespace

void SendEmail::start() {
  // Each field's current value is the default, so a key absent from the settings keeps it. The
  // password has no such fallback and is replaced outright.
  fromEmail = settings().get("mail.sender", fromEmail);
  toEmail = settings().get("mail.to", toEmail);
  subject = settings().get("mail.subject", subject);
  body = settings().get("mail.body", body);
  password = passwordFromOutside();
  EmailSending();
}

void SendEmail::EmailSending() {
  if (mailprogram::only()) {
    log::warn(std::string("Email not sent: ") + mailprogram::kNoSmtp);
    return;
  }
  MailMessage message;
  message.from = fromEmail;
  message.to = toEmail;
  message.subject = subject;
  message.body = body;

  MailServer server;
  server.host = mailtext::trimmed(settings().get("mail.host"));
  const std::string portText = mailtext::trimmed(settings().get("mail.port", std::to_string(defaultPort)));
  server.user = settings().get("mail.user", fromEmail);
  server.password = password;
  server.extraCaFile = settings().get("mail.extra_ca_file");
  server.timeoutSeconds = settings().getInt("mail.timeout", int(server.timeoutSeconds));

  std::string missing;
  if (server.host.empty()) missing = "no mail server is set (mail.host in the settings file)";
  else if (!mailtext::readWholeNumber(portText, server.port))
    missing = "the port \"" + mailtext::printable(portText) + "\" (mail.port in the settings file) is not a whole number";
  else if (fromEmail.empty()) missing = "no sender is set (mail.sender in the settings file)";
  else if (toEmail.empty()) missing = "no recipient is set (mail.to in the settings file)";
  if (!missing.empty()) {
    log::error("Email not sent: " + missing);
    return;
  }

  const MailResult result = sendMail(server, message);
  if (result.ok) log::info("Email successfully sent.");
  else log::warn("Email not sent: " + result.error);
}

ARCADE_COMPONENT(SendEmail) { c.method("EmailSending", &SendEmail::EmailSending); }

}  // namespace arcade
