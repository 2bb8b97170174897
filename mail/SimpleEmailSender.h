// SimpleEmailSender: sends a message in the background with the class-wide server settings and
// hands the outcome to the game thread, where the caller's handler runs in the next frame.
//
// The sender keeps one object of its own in the scene ("SimpleEmailSender", kept across scene loads).
// When the engine shuts down that object goes too: it waits a few seconds for a send under way,
// reports what ended meanwhile at once, and from then on no outcome is handed to the engine.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/game.h"

namespace arcade {

struct EmailSettings {
  std::string STMPClient;  // the SMTP server's host name
  int SMTPPort = 0;
  std::string UserName;    // the login, also the sender address
  std::string UserPass;    // the login password: never stored, logged or dumped
};

// The outcome of a send.
struct SendCompletedEventArgs {
  std::optional<std::string> Error;  // none: the server took the message
  bool Cancelled = false;
  std::string UserState;             // the user token the send was started with
};

// sender: the client that sent ("host:port"), or "" when the send never started.
using SendCompletedEventHandler = std::function<void(const std::string& sender, const SendCompletedEventArgs& e)>;

class SimpleEmailSender : public Component {
public:
  static inline EmailSettings emailSettings;

  static inline double quitWaitSeconds = 5;  // at shutdown, the longest wait for a send under way
  // Whose files the player may attach: the user the game runs as, or, for a game run as root, the
  // user it was started for, inside that user's home folder.
  static inline safefile::FileReader attachmentsOf = safefile::readerOfThisProcess();

  // Returns at once. A send that cannot start logs "SimpleEmail: <reason>" and calls `callback` at
  // once, cancelled with the reason; nothing goes out. Otherwise `callback` runs on the game thread
  // in the frame after the exchange ended.
  static void Send(const std::string& to, const std::string& subject, const std::string& body,
                   const std::string& attachFile, SendCompletedEventHandler callback);
  static bool sending();  // a background send is queued or under way

  void onDestroy() override;

private:
  struct Delivery;
  static SimpleEmailSender& keeper();

  std::shared_ptr<Delivery> delivery_;
};

}  // namespace arcade
