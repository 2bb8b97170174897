// The mail form where mail goes through the player's own mail program (the browser): the server
// fields and the attachment are hidden with a one-line note, and Send opens a mailto: link.
#include "mail/Example.h"
#include "mail/mail_text.h"

namespace arcade {

namespace {
// A field's label is the object of the field's name with "Label" for "Field".
GameObject* labelOf(const GameObject* field) {
  if (!field) return nullptr;
  std::string name = field->name;
  const std::string suffix = "Field";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return nullptr;
  name.replace(name.size() - suffix.size(), suffix.size(), "Label");
  return findObject(name);
}
}  // namespace

const char* const Example::kMailProgramNote = "Send opens your mail program; no server or attachment is needed here.";

void Example::fitToMailProgram() {
  for (Ref<GameObject>* field : {&SMTPClient, &SMTPPort, &UserName, &UserPass, &AttachFile}) {
    arcade::show(labelOf(field->get()), false);
    arcade::show(field->get(), false);
  }
  show("Fill in the form and press Send.", kMailProgramNote);
}

void Example::sendThroughMailProgram() {
  const std::string to = mailtext::trimmed(getText(To.get())), subject = getText(Subject.get()),
                    body = getText(Body.get());
  const JobResult opened = mailprogram::open(mailprogram::link(to, subject, body));
  if (!opened) {
    log::warn("Email not sent: " + opened.error);
    showFailure(mailtext::inPlainWords(opened.error, false));
    return;
  }
  log::info("Opened your mail program");
  show("Opened your mail program", "To: " + mailtext::printable(to) + "\nSubject: " + mailtext::printable(subject));
}

}  // namespace arcade
