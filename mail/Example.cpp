// Example: restores and stores the form's fields, reads them into the sender's settings on Send,
// and reports the outcome in the log and on the form.
#include "mail/Example.h"

#include "mail/mail_text.h"
#include "mail/send_failure.h"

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

bool failed(const SendCompletedEventArgs& e) { return e.Cancelled || e.Error; }

// The outcome in the log.
void reportOutcome(const SendCompletedEventArgs& e) {
  if (failed(e)) log::warn("Email not sent: " + e.Error.value_or("the send was cancelled"));
  else log::info("Email successfully sent.");
}

}  // namespace

void Example::start() {
  for (size_t i = 0; i < storedFields.size(); ++i) {
    lastTexts_[i] = prefs().getString(storedFields[i].key, "");
    setText((this->*storedFields[i].field).get(), lastTexts_[i]);
  }
  setText(UserPass.get(), "");
  if (mailprogram::only()) fitToMailProgram();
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
  if (mailprogram::only()) {
    sendThroughMailProgram();
    return;
  }
  EmailSettings& s = SimpleEmailSender::emailSettings;
  s.STMPClient = mailtext::trimmed(getText(SMTPClient.get()));
  const std::string portText = mailtext::trimmed(getText(SMTPPort.get()));
  int port = 0;
  if (!mailtext::readWholeNumber(portText, port)) {
    const std::string why = "the port \"" + mailtext::printable(portText) + "\" is not a whole number";
    log::error("Email not sent: " + why);
    showFailure(mailtext::inPlainWords(why, true));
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

  show("Sending...", "");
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
  reportOutcome(e);
  if (failed(e)) showFailure(mailtext::inPlainWords(e.Error.value_or(""), e.Cancelled));
  else show("Email successfully sent.", sentSummary_);
}

void Example::showFailure(const mailtext::PlainFailure& f) { show("Not sent. " + f.headline + ".", f.detail); }

// The headline on the status line; the detail in its own smaller line, or under the headline when
// the scene has none.
void Example::show(const std::string& headline, const std::string& detail) {
  if (statusDetail.get()) {
    setText(statusText.get(), headline);
    setText(statusDetail.get(), detail);
  } else {
    setText(statusText.get(), detail.empty() ? headline : headline + "\n" + detail);
  }
}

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
  c.field("statusDetail", &Example::statusDetail);
  c.method("sendEmail", &Example::sendEmail);
}

}  // namespace arcade
