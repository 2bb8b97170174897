// Trimming, port numbers and header checks for the mail form and its sender.
#include "mail/mail_text.h"

#include <climits>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/game.h"

namespace arcade::mailtext {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool isLineBreak(char c) { return c == '\r' || c == '\n'; }
// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
// count as control characters.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool hasLineBreak(const std::string& s) {
  for (char c : s)
    if (isLineBreak(c)) return true;
  return false;
}

}  // namespace

// Text made only of blanks gives an empty string: a runs up to b, and the second loop has nothing
// left to do.
std::string trimmed(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && isBlank(text[a])) ++a;
  while (b > a && isBlank(text[b - 1])) --b;
  return text.substr(a, b - a);
}

// Accepts an optional sign followed by digits only, so " 25" and "25x" fail. On failure out keeps
// its old value.
bool readWholeNumber(const std::string& text, int& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Rejects empty text and a lone sign.
  if (i == text.size()) return false;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // The bound is one above INT_MAX because -2147483648 is valid while its digits alone exceed
    // INT_MAX. Testing after every digit also keeps value from overflowing on long input.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

// Keeps user text on one log line. Byte 0x1b becomes \x1b: the high four bits give 1, the low four
// give b. Backslashes are not escaped, so the result cannot be reliably turned back.
std::string printable(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (isControl(c)) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else out += static_cast<char>(c);
  }
  return out;
}

// Returns an empty string when the server passes, otherwise the first reason found; the other
// check functions follow the same convention.
std::string checkServer(const std::string& host, int port) {
  if (host.empty()) return "no SMTP server is given";
  if (hasLineBreak(host)) return "the SMTP server name contains a line break";
  for (unsigned char c : host) {
    // Colons and square brackets are let through so that IPv6 literals pass.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
    if (!ok) return "the SMTP server name contains a character a host name cannot have";
  }
  if (port < 1 || port > 65535) return "the port " + std::to_string(port) + " is not in 1..65535";
  return {};
}

// The caller's word for the field goes into the message, so "recipient" yields "no recipient is
// given".
std::string checkAddress(const std::string& what, const std::string& address) {
  switch (addressFault(address).kind) {
    case AddressFault::None: return {};
    case AddressFault::Empty: return "no " + what + " is given";
    case AddressFault::LineBreak: return "the " + what + " contains a line break";
    case AddressFault::Control: return "the " + what + " contains a control character";
    case AddressFault::Space:
    case AddressFault::NonAscii:
    case AddressFault::Special: return "the " + what + " is not a plain e-mail address (name@domain)";
    case AddressFault::NotNameAtDomain: return "the " + what + " is not an e-mail address (name@domain)";
  }
  return {};
}

// A tab is the one control character a subject may hold.
std::string checkSubject(const std::string& subject) {
  if (hasLineBreak(subject)) return "the subject contains a line break";
  for (unsigned char c : subject)
    if (isControl(c) && c != '\t') return "the subject contains a control character";
  return {};
}

bool namesExistingFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing. A directory also
  // gives false.
  return std::filesystem::is_regular_file(path, ec);
}

// Broader than namesExistingFile: a directory counts too, which lets the sender report it as a bad
// attachment rather than skip it as absent. A failed status query counts as nothing there.
bool namesSomething(const std::string& path) {
  std::error_code ec;
  return std::filesystem::status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// Tries a real open and closes the descriptor again; the reason for a failure is dropped.
bool readable(const std::string& path) {
  std::string why;
  int fd = safefile::openRegular(path, why);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

std::shared_ptr<const safefile::OpenedFile> openAttachment(const std::string& path, const std::vector<std::string>& ownFiles,
                                                           const safefile::FileReader& reader, std::uint64_t maxBytes,
                                                           std::string& why) {
  const std::string shown = "the attachment \"" + printable(path) + "\"";
  const std::string own = "is one of the game's own files and is not sent";
  // By name first, for the plainer reason: a link into /proc, or a companion that is not there yet.
  if (safefile::isSystemPath(path)) {
    why = shown + " is a system file and is not sent";
    return nullptr;
  }
  const std::string real = safefile::resolved(path);
  for (const std::string& file : ownFiles) {
    if (file.empty()) continue;
    const std::string mine = safefile::resolved(file);
    // The store's companions ("-wal", "-shm", "-journal", ".bad-1") hold the same data.
    if (real == mine || (real.rfind(mine, 0) == 0 && (real[mine.size()] == '-' || real[mine.size()] == '.'))) {
      why = shown + " " + own;
      return nullptr;
    }
  }
  // Then on the opened file, which is what is sent.
  safefile::SendRules rules{reader, ownFiles, own, maxBytes};
  auto file = safefile::openToSend(path, rules, why);
  if (!file) why = shown + " " + why;
  return file;
}

}  // namespace arcade::mailtext
