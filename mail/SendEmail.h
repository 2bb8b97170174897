// SendEmail: sends one message, configured in the settings file, as soon as it starts, holding up
// the frame until the exchange ends. A failed send is logged and the scene goes on.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class SendEmail : public Component {
public:
  std::string fromEmail;  // the sender address, also the login
  std::string toEmail;
  std::string subject = "SubjectName";
  std::string body = "Body of the email";
  std::string password;   // from the settings file or ARCADE_SMTP_PASSWORD, never from the scene

  static constexpr int defaultPort = 587;

  void start() override;
  void EmailSending();
};

}  // namespace arcade
