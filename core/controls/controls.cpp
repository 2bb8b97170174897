// The game's action table: names, labels, meanings, the described keys and their screens.
#include "core/controls/controls.h"

#include <initializer_list>
#include <regex>

namespace arcade::controls {

namespace {

// Holds the keys a player can move, saves the moves and rewrites key hints to match. Both tables
// go to the key map through one registration object, and the functions then work on keyBindings().
// rebind() and restoreDefaults() change the map first and then write all of it to the settings,
// while describe() compares each action's first key with its present one to find the letters to
// replace.
const BindableAction kActions[] = {
    {"walk_left", "Walk left", "stages on foot, the duel's player 1", Key::A, OnFoot | TwoPlayers},
    {"walk_right", "Walk right", "stages on foot, the duel's player 1", Key::D, OnFoot | TwoPlayers},
    {"jump", "Jump", "stages on foot, the duel's player 1", Key::W, OnFoot | TwoPlayers},
    {"steer_left", "Steer left", "the race and the vehicles", Key::A, Race | Vehicle},
    {"steer_right", "Steer right", "the race and the vehicles", Key::D, Race | Vehicle},
    {"fire", "Fire", "the race: a rocket", Key::W, Race},
    {"turbo", "Turbo", "the race: held for speed", Key::S, Race},
    {"gear_up", "Gear up", "the gear vehicle", Key::W, Vehicle},
    {"gear_down", "Gear down", "the gear vehicle", Key::S, Vehicle},
    {"attack", "Attack", "the troop battle", Key::W, Battle},
    {"p2_left", "Player 2 left", "two-player mini-games", Key::F, TwoPlayers},
    {"p2_right", "Player 2 right", "two-player mini-games", Key::H, TwoPlayers},
    {"p2_jump", "Player 2 jump", "two-player mini-games", Key::T, TwoPlayers},
};
// This checks only the number of rows. Their order must follow enum Action too, because int(a) is
// used as the index into the map: two swapped rows would still compile, but each action would read
// the other's key.
static_assert(std::size(kActions) == size_t(Action::Count));

// The cabinet's, the operator's and the menus' keys: the same on every screen.
const FixedKey kFixed[] = {
    {Key::C, "inserts a coin"},
    {Key::U, "starts or goes back to the title"},
    {Key::J, "opens the play-mode menu"},
    {Key::P, "pauses"},
    {Key::R, "restarts the stage"},
    {Key::N, "goes to the next stage"},
    {Key::E, "goes to the next stage"},
    {Key::V, "goes to the previous stage"},
    {Key::O, "is the operator's"},
    {Key::B, "is the operator's"},
    {Key::Escape, "pauses and goes back"},
    {Key::Return, "presses the chosen button"},
    {Key::Tab, "moves the choice"},
    {Key::F1, "is the game's"}, {Key::F2, "opens the service screen"}, {Key::F3, "is the game's"},
    {Key::F4, "is the game's"}, {Key::F5, "is the game's"}, {Key::F6, "is the game's"},
    {Key::F7, "is the game's"}, {Key::F8, "is the game's"}, {Key::F9, "is the game's"},
    {Key::F10, "is the game's"}, {Key::F11, "switches full screen"}, {Key::F12, "takes a screenshot"},
};

// A namespace-scope object, so the tables are handed over during static initialisation, before any
// function here is called from main. It has to stay below both tables.
const bindings::Registration registration(kActions, kFixed);

void write() {
  KeyBindings& map = keyBindings();
  // Stores every action, moved or not, under its table name, such as "keys.jump". Renaming an
  // action in the table therefore changes the setting its key is saved under.
  for (int i = 0; i < map.count(); ++i) settings().set(std::string("keys.") + map.action(i).name, keyName(map.key(i)));
  // Without a settings path nothing is saved and no warning is given. A failed save is only
  // logged, so rebind() still returns true and the new key holds in the running game.
  if (std::string why; !settings().path().empty() && !settings().save(why)) log::warn("settings: " + why);
}

}  // namespace

bool rebind(Action a, Key key, std::string& why) {
  KeyBindings& map = keyBindings();
  BindingClash clash;
  if (!map.bind(int(a), key, &clash)) {
    // The fixed keys' texts are verb phrases so that they complete this sentence: "C inserts a
    // coin". A clash with another action uses its label instead: "W is already taken by Jump".
    why = std::string(keyName(key)) + (clash.fixed ? std::string(" ") + clash.fixed
                                                    : std::string(" is already taken by ") + map.action(clash.action).label);
    return false;
  }
  why.clear();
  write();
  return true;
}

void restoreDefaults() {
  keyBindings().restoreDefaults();
  write();
}

namespace {

// The actions the words after a key letter may name; the one whose first key is the letter is meant.
std::vector<Action> named(const std::string& words, bool jumpsToo) {
  auto starts = [&](const char* w) { return words.rfind(w, 0) == 0; };
  // The longer phrases must be tested before plain "walk", which is a prefix of "walk on" and
  // "walk back" and would otherwise give both directions for either.
  if (starts("walk on") || starts("faster")) return {Action::WalkRight};
  if (starts("walk back") || starts("slower")) return {Action::WalkLeft};
  // Player 2's hint uses the same word, so both players' actions are candidates; the letter tells
  // them apart, as A and D are first keys of player 1, F and H of player 2.
  if (starts("walk")) return {Action::WalkLeft, Action::WalkRight, Action::P2Left, Action::P2Right};
  if (starts("jump")) return {Action::Jump, Action::P2Jump};
  // A rolling ball steers with the walking keys: the hint of a screen that jumps means those.
  if (starts("steer")) return jumpsToo ? std::vector{Action::WalkLeft, Action::WalkRight} : std::vector{Action::SteerLeft, Action::SteerRight};
  if (starts("fire")) return {Action::Fire};
  if (starts("turbo")) return {Action::Turbo};
  if (starts("attack")) return {Action::Attack};
  if (starts("gear")) return {Action::GearUp, Action::GearDown};
  // No candidates means the letter is kept, which is how "R: restart" passes through unchanged.
  return {};
}

}  // namespace

std::string describe(const std::string& hint) {
  const KeyBindings& map = keyBindings();
  if (map.isDefault()) return hint;
  // "D / A: walk", "W: jump", "S (hold): turbo", "T jump": one or two key letters, then the words.
  static const std::regex keys(R"((^|\s)([A-Z])(?: / ([A-Z]))?(?: \((?:hold|held)\))?:? ([a-z]+(?: [a-z]+)*))");
  // Looks at the whole hint, not one match, since "steer" and "jump" stand beside different
  // letters.
  const bool jumpsToo = hint.find("jump") != std::string::npos;
  std::string out;
  size_t done = 0;
  for (std::sregex_iterator it(hint.begin(), hint.end(), keys), end; it != end; ++it) {
    const std::smatch& m = *it;
    const std::vector<Action> candidates = named(m[4].str(), jumpsToo);
    for (int g : {2, 3}) {
      if (!m[g].matched) continue;
      const size_t at = size_t(m.position(g));
      // Copies the text between the last letter and this one. With walk right moved from D to K,
      // "D / A: walk" gives "K", then " / " and "A", and the return adds ": walk".
      out += hint.substr(done, at - done);
      std::string letter = m[g].str();
      for (Action a : candidates)
        if (keyName(map.action(int(a)).key) == letter) letter = keyName(map.key(int(a)));
      out += letter;
      // Skips the one letter read from the hint, however long the new key's name is.
      done = at + 1;
    }
  }
  return out + hint.substr(done);
}

}  // namespace arcade::controls
