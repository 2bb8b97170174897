// The e-mail address check.
#include "platform/services/mail_address.h"

namespace arcade {

// Looks for faults byte by byte and judges the name@domain form only once all bytes have passed.
AddressFault addressFault(std::string_view address) {
  if (address.empty()) return {AddressFault::Empty};
  if (address.find_first_of("\r\n") != std::string_view::npos) return {AddressFault::LineBreak};
  // Unsigned, since a negative char would count as Control instead of NonAscii.
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7f) return {AddressFault::Control};
    if (c == ' ') return {AddressFault::Space};
    if (c >= 0x80) return {AddressFault::NonAscii};
    if (std::string_view("<>,;()\"\\").find(char(c)) != std::string_view::npos) return {AddressFault::Special, char(c)};
  }
  const size_t at = address.rfind('@');
  // Neither side may be empty: "a@" has `at` 1 and size 2.
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return {AddressFault::NotNameAtDomain};
  return {};
}

}  // namespace arcade
