// Reading what the player typed into the mail form: trimming, the port number, and refusing text
// that would change what the SMTP exchange does (line breaks in addresses, subject or user name).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"  // safefile::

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

// The attachment opened once, checked, and ready to be sent from; null with `why` (the reason)
// otherwise. Refused: a final symbolic link, anything but a regular file, kernel and device files
// (/proc, /sys, /dev), the game's own files (`ownFiles`: the settings file and the preferences store,
// whose companions count too, under any name), files not of `reader`'s and files over `maxBytes`.
std::shared_ptr<const safefile::OpenedFile> openAttachment(const std::string& path, const std::vector<std::string>& ownFiles,
                                                           const safefile::FileReader& reader, std::uint64_t maxBytes,
                                                           std::string& why);

}  // namespace arcade::mailtext
