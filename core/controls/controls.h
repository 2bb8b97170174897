// controls: the player actions a player may move to other keys, read through the key map, and the
// keys that keep their meaning everywhere (coin, operator, service, menu). Stages read an action as
// they would read its key: `controls::pressed(controls::Action::Jump)`.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade::controls {

enum class Action {
  WalkLeft, WalkRight, Jump,                  // on foot
  SteerLeft, SteerRight, Fire, Turbo,          // the race
  GearUp, GearDown,                            // the gear vehicle (it steers with the race's keys)
  Attack,                                      // the troop battle
  P2Left, P2Right, P2Jump,                     // player 2 of the two-player mini-games
  Count
};

// The screens an action is read on: two actions of one screen never share a key.
enum Screen : unsigned { OnFoot = 1, TwoPlayers = 2, Race = 4, Vehicle = 8, Battle = 16 };

inline Key keyOf(Action a) { return keyBindings().key(int(a)); }
inline bool held(Action a) { return key(keyOf(a)); }
inline bool pressed(Action a) { return keyDown(keyOf(a)); }
inline bool released(Action a) { return keyUp(keyOf(a)); }

// Puts an action on a key and writes it into the settings file at once; false with the reason, in the
// player's words ("K already walks left"), when another action of its screens or the game holds the key.
bool rebind(Action a, Key key, std::string& why);
// Every action back on its described key, written at once.
void restoreDefaults();

// A screen's key hint ("D / A: walk    W: jump    R: restart") with each player action's key as it is
// bound now: a key letter is read with the words after it ("walk", "jump", "steer", "fire", "turbo",
// "attack", "gear", "faster", "slower") and replaced when its action moved. The text is unchanged
// while every action is on its first key.
std::string describe(const std::string& hint);

}  // namespace arcade::controls
