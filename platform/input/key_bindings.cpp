// The key map of the game's actions.
#include "platform/input/key_bindings.h"

#include <algorithm>

namespace arcade {

namespace {
// Keeps one key per action and stops actions read on a common screen from sharing one. The
// registered table is a pair of spans over the game's own arrays, which must outlive the maps.
// Each KeyBindings takes the spans when constructed, so a later setTable() does not reach it. A
// single change goes through bind() and clash(), a whole set through assign() and clashFree();
// keys_ runs parallel to actions_.
struct Table {
  std::span<const BindableAction> actions;
  std::span<const FixedKey> fixed;
};
// Function-local, so a registration made while the program starts finds it ready.
Table& table() {
  static Table t;
  return t;
}
}  // namespace

namespace bindings {
void setTable(std::span<const BindableAction> actions, std::span<const FixedKey> fixed) { table() = {actions, fixed}; }
}  // namespace bindings

KeyBindings::KeyBindings() : actions_(table().actions), fixed_(table().fixed) { restoreDefaults(); }

int KeyBindings::find(const std::string& name) const {
  for (int i = 0; i < count(); ++i)
    if (name == actions_[size_t(i)].name) return i;
  return -1;
}

bool KeyBindings::isDefault() const {
  for (int i = 0; i < count(); ++i)
    if (keys_[size_t(i)] != actions_[size_t(i)].key) return false;
  return true;
}

void KeyBindings::restoreDefaults() {
  keys_.clear();
  for (const BindableAction& a : actions_) keys_.push_back(a.key);
}

BindingClash KeyBindings::clash(int i, Key key) const {
  BindingClash c;
  if (i < 0 || i >= count()) return c;
  for (const FixedKey& f : fixed_)
    if (f.key == key) c.fixed = f.meaning;
  if (c.fixed) return c;
  // Screens are bit sets: 1 and 2 have no bit in common and may share a key, 3 and 2 may not.
  for (int j = 0; j < count(); ++j)
    if (j != i && keys_[size_t(j)] == key && (actions_[size_t(j)].screens & actions_[size_t(i)].screens)) {
      c.action = j;
      break;
    }
  return c;
}

bool KeyBindings::bind(int i, Key key, BindingClash* why) {
  // clash() reports nothing for a bad index, so it has to be refused here before keys_ is written.
  if (i < 0 || i >= count()) return false;
  const BindingClash c = clash(i, key);
  if (why) *why = c;
  if (c) return false;
  keys_[size_t(i)] = key;
  return true;
}

bool KeyBindings::clashFree(const std::vector<Key>& keys, int& first, int& second) const {
  for (int i = 0; i < count(); ++i) {
    for (const FixedKey& f : fixed_)
      if (f.key == keys[size_t(i)]) {
        first = second = i;
        return false;
      }
    for (int j = i + 1; j < count(); ++j)
      if (keys[size_t(i)] == keys[size_t(j)] && (actions_[size_t(i)].screens & actions_[size_t(j)].screens)) {
        first = i, second = j;
        return false;
      }
  }
  return true;
}

std::vector<std::string> KeyBindings::assign(std::vector<Key> keys) {
  std::vector<std::string> putBack;
  // Key::Count marks a missing key, so a short list is filled up with defaults and a long one is
  // cut.
  keys.resize(size_t(count()), Key::Count);
  for (int i = 0; i < count(); ++i)
    if (keys[size_t(i)] == Key::Count) keys[size_t(i)] = actions_[size_t(i)].key;
  // Each round puts one moved action back; the defaults clash nowhere, so this ends.
  for (int first = -1, second = -1; !clashFree(keys, first, second);) {
    // The later action gives way unless it is already on its default. With defaults A and B on one
    // screen, {C, C} becomes {C, B}, while {B, B} becomes {A, B}.
    int back = keys[size_t(second)] != actions_[size_t(second)].key ? second : first;
    if (keys[size_t(back)] == actions_[size_t(back)].key) break;  // a table whose defaults clash: keep them
    keys[size_t(back)] = actions_[size_t(back)].key;
    putBack.push_back(actions_[size_t(back)].name);
  }
  keys_ = std::move(keys);
  return putBack;
}

std::vector<Key> KeyBindings::following(const std::vector<Key>& keys) const {
  std::vector<Key> out = keys;
  // Defaults are looked up in `keys`, not in the growing `out`, so moves don't chain: if A's
  // action moved to B and B's action to C, {A} gives {A, B} without C.
  for (int i = 0; i < count(); ++i)
    if (std::ranges::find(keys, actions_[size_t(i)].key) != keys.end() &&
        std::ranges::find(out, keys_[size_t(i)]) == out.end())
      out.push_back(keys_[size_t(i)]);
  return out;
}

}  // namespace arcade
