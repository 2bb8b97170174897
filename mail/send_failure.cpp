// The reasons come from three places: the checks before a send (mail_text), the transport's own
// checks, and the SMTP exchange (the mail library's message and the server's last refusal). The
// checks' reasons begin with fixed words; the exchange's are told apart by what they mention.
#include "mail/send_failure.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

namespace arcade::mailtext {
namespace {

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool startsWithAny(std::string_view s, std::initializer_list<std::string_view> heads) {
  return std::any_of(heads.begin(), heads.end(), [&](std::string_view h) { return s.substr(0, h.size()) == h; });
}
bool mentionsAny(std::string_view s, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return s.find(w) != std::string_view::npos; });
}

constexpr const char* kCheckPort = "Check the port: a number such as 587";
constexpr const char* kCheckAddress = "Check the address";

// Reasons found before anything was sent: the player's own entries.
const char* checkedEntry(std::string_view r) {
  if (startsWithAny(r, {"no smtp server", "server host name is empty"})) return "Enter the mail server's name";
  if (startsWithAny(r, {"the smtp server name", "server host name"})) return "Check the mail server's name";
  if (startsWithAny(r, {"the port", "server port"})) return kCheckPort;
  if (startsWithAny(r, {"no user name", "the user name", "user name", "sender address"}))
    return "Check the user name: it is also the sender's e-mail address";
  if (startsWithAny(r, {"no recipient", "the recipient", "recipient address"})) return kCheckAddress;
  if (startsWithAny(r, {"the subject", "subject"})) return "Check the subject: it must be one line";
  if (startsWithAny(r, {"the attachment", "attachment"}))
    return mentionsAny(r, {"larger than"}) ? "The attachment is too large to send" : "Check the attachment";
  if (startsWithAny(r, {"the extra ca file", "ca file"})) return "The certificate file in the mail settings cannot be read";
  return nullptr;
}

// Reasons from the exchange with the server. The host name stays out: it may hold any word.
const char* exchange(std::string_view r) {
  if (mentionsAny(r, {"login denied", "replied: 535", "replied: 534", "replied: 530", "authentication"}))
    return "The server refused the login: check the user name and password";
  if (mentionsAny(r, {"rcpt", "replied: 550", "replied: 553", "replied: 501"})) return "Check the address: the server refused it";
  if (mentionsAny(r, {"replied: 552", "too large", "exceeds"})) return "The server refused the message as too large";
  if (mentionsAny(r, {"certificate", "peer verification", "remote key"})) return "The mail server's certificate is not trusted";
  if (mentionsAny(r, {"starttls", "ssl", "tls"})) return "The mail server offers no secure connection";
  if (mentionsAny(r, {"resolve"})) return "Could not find the mail server: check its name";
  if (mentionsAny(r, {"connect", "timeout", "timed out", "unreachable", "network"})) return "Could not reach the mail server";
  if (mentionsAny(r, {"changed or could not be read"})) return "Check the attachment: it changed while it was sent";
  return nullptr;
}

}  // namespace

PlainFailure inPlainWords(const std::string& error, bool cancelled) {
  if (error.empty()) return {cancelled ? "The send was cancelled" : "The mail could not be sent", {}};
  const std::string r = lowered(error);
  std::string_view said = r;
  if (r.rfind("sending mail", 0) == 0)
    if (size_t at = r.find(" failed: "); at != std::string::npos) said = std::string_view(r).substr(at + 9);
  const char* words = said.size() == r.size() ? checkedEntry(said) : nullptr;
  if (!words) words = exchange(said);
  return {words ? words : "The mail could not be sent", error};
}

}  // namespace arcade::mailtext
