// The one check of an e-mail address: plain "name@domain" with nothing that could break a mail
// header or a command line. Callers word the fault for their own readers.
#pragma once
#include <string_view>

namespace arcade {

struct AddressFault {
  enum Kind { None, Empty, LineBreak, Control, Space, NonAscii, Special, NotNameAtDomain } kind = None;
  char character = 0;  // Special: the character found
  explicit operator bool() const { return kind != None; }
};

// The first fault of an address, in this order: empty, a line break anywhere, then character by
// character a control character, a space, a non-ASCII byte or one of <>,;()"\, then the form.
AddressFault addressFault(std::string_view address);

}  // namespace arcade
