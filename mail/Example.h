// Example: the mail form. Eight input fields, restored from the preferences at start and stored
// when the form goes (the password never is); the Send button hands them to SimpleEmailSender.
#pragma once
#include <array>
#include <string>

#include "mail/SimpleEmailSender.h"
#include "mail/send_failure.h"
#include "platform/game.h"

namespace arcade {

class Example : public Component {
public:
  // The input fields, set in the scene.
  Ref<GameObject> SMTPClient, SMTPPort, UserName, UserPass, To, Subject, Body, AttachFile;
  Ref<GameObject> statusText;    // what was sent, or why not, in plain words
  Ref<GameObject> statusDetail;  // optional: the smaller line under it (what was sent, the mail library's reason)

  void start() override;
  void lateUpdate() override;
  void onDestroy() override;

  void sendEmail();
  void SendCompletedCallback(const std::string& sender, const SendCompletedEventArgs& e);

  // The one line in place of the server fields where mail goes through the player's mail program.
  static const char* const kMailProgramNote;

private:
  struct StoredField {
    const char* key;
    Ref<GameObject> Example::*field;
  };
  static const std::array<StoredField, 7> storedFields;

  // Where mail goes only through the player's mail program (the browser): mail_program_form.cpp.
  void fitToMailProgram();
  void sendThroughMailProgram();

  void show(const std::string& headline, const std::string& detail);
  void showFailure(const mailtext::PlainFailure& f);

  std::array<std::string, 7> lastTexts_;  // the stored fields as of the last frame
  std::string sentSummary_;               // what the send being reported carried
};

}  // namespace arcade
