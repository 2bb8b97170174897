// Example: restores and stores the form's fields, reads them into the sender's settings on Send,
// and reports the outcome in the log and on the form.
#include "mail/Example.h"

#include "mail/mail_text.h"

namespace arcade {

const std::array<Example::StoredField, 7> Example::storedFields = {{
    {"SMTPClient", &Example::SMTPClient},
    {"SMTPPort", &Example::SMTPPort},
    {"UserName", &Example::UserName},
    {"To", &Example::To},
    {"Subject", &Example::Subject},
    {"Body", &Example::Body},
    {"AttachFile", &Example::AttachFile},
}};

namespace {

// The outcome as the log shows it; the text for the form.
std::string reportOutcome(const SendCompletedEventArgs& e) {
  if (e.Cancelled || e.Error) {
    const std::string line = "Email not sent: " + e.Error.value_or("the send was cancelled");
    log::warn(line);
    return line;
  }
  log::info("Email successfully sent.");
  return "Email successfully sent.";
}

}  // namespace

void Example::start() {
  for (size_t i = 0; i < storedFields.size(); ++i) {
    lastTexts_[i] = prefs().getString(storedFields[i].key, "");
    setText((this->*storedFields[i].field).get(), lastTexts_[i]);
  }
  setText(UserPass.get(), "");
}

void Example::lateUpdate() {
  for (size_t i = 0; i < storedFields.size(); ++i)
    if (GameObject* field = (this->*storedFields[i].field).get()) lastTexts_[i] = getText(field);
}

// Fields whose objects went first in the same shutdown are stored as they were at the end of the last frame.
void Example::onDestroy() {
  if (!started()) return;  // never restored: storing now would wipe what the store holds
  for (size_t i = 0; i < storedFields.size(); ++i) {
    const GameObject* field = (this->*storedFields[i].field).get();
    prefs().setString(storedFields[i].key, field ? getText(field) : lastTexts_[i]);
  }
  prefs().flush();
}

void Example::sendEmail() {
  EmailSettings& s = SimpleEmailSender::emailSettings;
  s.STMPClient = mailtext::trimmed(getText(SMTPClient.get()));
  const std::string portText = mailtext::trimmed(getText(SMTPPort.get()));
  int port = 0;
  if (!mailtext::readWholeNumber(portText, port)) {
    const std::string line = "Email not sent: the port \"" + mailtext::printable(portText) + "\" is not a whole number";
    log::error(line);
    show(line);
    return;
  }
  s.SMTPPort = port;
  s.UserName = mailtext::trimmed(getText(UserName.get()));
  s.UserPass = mailtext::trimmed(getText(UserPass.get()));

  const std::string to = getText(To.get()), subject = getText(Subject.get()), body = getText(Body.get()),
                    attachFile = getText(AttachFile.get());
  std::string summary = "To: " + mailtext::printable(to) + "\nSubject: " + mailtext::printable(subject) + "\nAttachment: ";
  if (mailtext::namesExistingFile(attachFile)) summary += mailtext::printable(attachFile);
  else if (attachFile.empty()) summary += "none";
  else summary += "none (no file at that path)";

  show("Sending...");
  SimpleEmailSender::Send(to, subject, body, attachFile,
                          [form = Ref<Example>(this), summary](const std::string& sender, const SendCompletedEventArgs& e) {
                            if (Example* f = form.get()) {
                              f->sentSummary_ = summary;
                              f->SendCompletedCallback(sender, e);
                            } else {
                              reportOutcome(e);  // the form has gone; the log still hears of it
                            }
                          });
}

void Example::SendCompletedCallback(const std::string&, const SendCompletedEventArgs& e) {
  const std::string line = reportOutcome(e);
  show(e.Cancelled || e.Error ? line : line + "\n" + sentSummary_);
}

void Example::show(const std::string& text) { setText(statusText.get(), text); }

ARCADE_COMPONENT(Example) {
  c.field("SMTPClient", &Example::SMTPClient);
  c.field("SMTPPort", &Example::SMTPPort);
  c.field("UserName", &Example::UserName);
  c.field("UserPass", &Example::UserPass);
  c.field("To", &Example::To);
  c.field("Subject", &Example::Subject);
  c.field("Body", &Example::Body);
  c.field("AttachFile", &Example::AttachFile);
  c.field("statusText", &Example::statusText);
  c.method("sendEmail", &Example::sendEmail);
}

}  // namespace arcade
