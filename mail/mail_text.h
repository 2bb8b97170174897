// Reading what the player typed into the mail form: trimming, the port number, and refusing text
// that would change what the SMTP exchange does (line breaks in addresses, subject or user name).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
// Something of any kind (file, folder, pipe, device) is at the path, following links.
bool namesSomething(const std::string& path);
// Opens without blocking: a pipe or a device is not readable here.
bool readable(const std::string& path);

// Empty when the file may be attached; otherwise the reason. Refused: anything but a regular file,
// kernel and device files (/proc, /sys, /dev), the game's own files (`ownFiles`: the settings file
// and the preferences store, whose companions count too) and files over `maxBytes`.
std::string checkAttachment(const std::string& path, const std::vector<std::string>& ownFiles, std::uint64_t maxBytes);

}  // namespace arcade::mailtext
