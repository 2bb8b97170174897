// Rebindable keys: the game names its actions (with a label, a meaning and a default key) and the
// screens each is read on; the map holds one key per action. Two actions read on one screen may not
// share a key, and keys the game keeps for itself (fixed keys) go to no action. Nothing here knows
// what an action means: the game gives the table (a bindings::Registration at program start).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace arcade {

struct BindableAction {
  const char* name;     // its settings key is "keys.<name>"
  const char* label;    // what it does, in a few words
  const char* meaning;  // where and how it acts
  Key key;              // the default
  unsigned screens;     // a bit for each screen it is read on
};

// A key no action may take, with what it does instead.
struct FixedKey {
  Key key;
  const char* meaning;
};

// Why a key cannot go to an action: another action of one of its screens holds it, or it is fixed.
struct BindingClash {
  int action = -1;                // the other action, -1 for none
  const char* fixed = nullptr;    // the fixed key's meaning, null for none
  explicit operator bool() const { return action >= 0 || fixed; }
};

class KeyBindings {
public:
  KeyBindings();  // the registered table, every action on its default key

  int count() const { return int(actions_.size()); }
  const BindableAction& action(int i) const { return actions_[size_t(i)]; }
  int find(const std::string& name) const;  // -1 when no action has this name
  Key key(int i) const { return keys_[size_t(i)]; }
  bool isDefault() const;

  // What stops `key` going to action i (nothing when it already holds it).
  BindingClash clash(int i, Key key) const;
  // Puts action i on `key` unless something stops it; false with `why` filled in then.
  bool bind(int i, Key key, BindingClash* why = nullptr);
  void restoreDefaults();
  // Takes a whole table of keys (one per action, as a settings file gives them): where the table
  // clashes, the actions involved go back to their defaults until none does. Returns the names of
  // the actions put back.
  std::vector<std::string> assign(std::vector<Key> keys);

  // The keys a device's button that presses `keys` presses now: those keys, and the key each
  // action with its default among them has moved to (so a pad follows a rebound action).
  std::vector<Key> following(const std::vector<Key>& keys) const;

private:
  std::span<const BindableAction> actions_;
  std::span<const FixedKey> fixed_;
  std::vector<Key> keys_;
  bool clashFree(const std::vector<Key>& keys, int& first, int& second) const;
};

namespace bindings {

// Replaces the table that maps made afterwards follow.
void setTable(std::span<const BindableAction> actions, std::span<const FixedKey> fixed);

struct Registration {
  Registration(std::span<const BindableAction> actions, std::span<const FixedKey> fixed) { setTable(actions, fixed); }
};

}  // namespace bindings
}  // namespace arcade
