// Reading what the player typed into the mail form: trimming, the port number, and refusing text
// that would change what the SMTP exchange does (line breaks in addresses, subject or user name).
#pragma once
#include <string>

namespace arcade::mailtext {

// Without leading and trailing white space (space, tab, CR, LF, vertical tab, form feed).
std::string trimmed(const std::string& text);

// A decimal whole number that fits an int, with an optional sign ("587", "+587", "-1").
bool readWholeNumber(const std::string& text, int& out);

// For log lines and the form: control characters shown as \r, \n, \xNN, so nothing typed can
// start a new log line.
std::string printable(const std::string& text);

// Empty when usable; otherwise the reason, which never repeats the text itself.
std::string checkServer(const std::string& host, int port);
std::string checkAddress(const std::string& what, const std::string& address);  // what: "recipient", ...
std::string checkSubject(const std::string& subject);

// The attachment path names a file that exists (a folder does not count); the path is used as given.
bool namesExistingFile(const std::string& path);
bool readable(const std::string& path);

}  // namespace arcade::mailtext
