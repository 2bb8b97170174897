// mailto: links, and handing them to the browser.
#include "platform/services/mail_program.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace arcade::mailprogram {

namespace {
#ifdef __EMSCRIPTEN__
// Builds mailto: links by percent-encoding their parts, and opens one by clicking a temporary
// anchor in the page. The flag and the last link are plain globals without a lock, so callers on
// several threads must take turns.
bool g_only = true;
#else
bool g_only = false;
#endif
std::string g_lastOpened;

std::string encode(const std::string& text, bool address) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A lone LF gains its CR here, while the LF of a CRLF is encoded by itself below; both "a\nb"
    // and "a\r\nb" give "a%0D%0Ab".
    if (c == '\n' && (i == 0 || text[i - 1] != '\r')) {
      out += "%0D%0A";
      continue;
    }
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || (address && c == '@');
    if (plain) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
}  // namespace

bool only() { return g_only; }
void setOnly(bool on) { g_only = on; }

std::string link(const std::string& to, const std::string& subject, const std::string& body) {
  return "mailto:" + encode(to, true) + "?subject=" + encode(subject, false) + "&body=" + encode(body, false);
}

JobResult open(const std::string& link) {
  // Stored in both builds; in the native one this is all that happens before success is returned.
  g_lastOpened = link;
#ifdef __EMSCRIPTEN__
  // A link clicked, rather than the page sent to it: the game page stays where it is.
  EM_ASM({
    const a = document.createElement('a');
    a.href = UTF8ToString($0);
    a.rel = 'noopener';
    document.body.appendChild(a);
    a.click();
    a.remove();
  }, link.c_str());
#endif
  return JobResult::success();
}

const std::string& lastOpened() { return g_lastOpened; }

}  // namespace arcade::mailprogram
