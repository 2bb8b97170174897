// The pad's keys as the game gave them.
#include "platform/input/pad_keys.h"

#include <array>

namespace arcade::pad {

namespace {
constexpr size_t kButtons = size_t(PadButton::Guide) + 1;

// Function-local, so a registration made while the program starts finds it ready.
std::array<std::vector<Key>, kButtons>& table() {
  static std::array<std::vector<Key>, kButtons> keys;
  return keys;
}
}  // namespace

const std::vector<Key>& keysFor(PadButton b) { return table()[size_t(b)]; }

void setKeys(std::span<const PadKeys> given) {
  auto& keys = table();
  for (auto& k : keys) k.clear();
  for (const PadKeys& p : given) keys[size_t(p.button)] = p.keys;
}

}  // namespace arcade::pad
