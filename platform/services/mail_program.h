// The player's own mail program, handed a message through a mailto: link. A page in a browser cannot
// speak SMTP, so there the mail form sends this way and the fixed-settings sender sends nothing.
#pragma once
#include <string>

#include "platform/base/job_result.h"

namespace arcade::mailprogram {

// Why nothing goes out over SMTP in the browser.
inline constexpr const char* kNoSmtp = "no SMTP in a browser";

// True in the browser build. The native build keeps SMTP; its tests switch this on to run the
// browser's path (where opening the link only keeps it, see lastOpened).
bool only();
void setOnly(bool on);

// mailto:TO?subject=SUBJECT&body=BODY, every byte outside RFC 3986's unreserved characters (and the
// address's @) percent-encoded, line breaks as CR LF.
std::string link(const std::string& to, const std::string& subject, const std::string& body);

// Opens the link in the player's mail program (the browser hands it over; the page stays).
JobResult open(const std::string& link);

// The last link opened: what a test of the browser's path reads in the native build.
const std::string& lastOpened();

}  // namespace arcade::mailprogram
