// CabinetSettings: what the operator sets on the service screen, kept in the preferences store under
// keys of its own. The defaults are the game as it ships: no free play, ten credits on a fresh install,
// an empty credit counter that refills, operator keys and the earnings counter on the player's screens,
// quit buttons shown.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class CabinetSettings {
public:
  enum Setting { FreePlay, FreshCredits, Refill, OperatorKeys, EarningsShown, QuitHidden, Count };

  struct Row {
    const char* key;    // preference key
    const char* label;  // service screen line
    int fallback;       // value when the key is absent
    std::vector<int> choices;  // on/off settings: {0, 1}
  };
  static const Row& row(Setting s);

  static int value(Setting s);
  static void set(Setting s, int v);
  // The next (or previous) of the setting's choices, wrapping around.
  static void step(Setting s, int direction);
  static std::string shown(Setting s);  // "ON", "OFF" or the number

  static bool freePlay() { return value(FreePlay) != 0; }
  static int freshCredits() { return value(FreshCredits); }
  static bool refills() { return value(Refill) != 0; }
  static bool operatorKeys() { return value(OperatorKeys) != 0; }
  static bool earningsShown() { return value(EarningsShown) != 0; }
  // The quit buttons of the menu and the pause scene are hidden (a cabinet on location): then only
  // the service screen or closing the window ends the program.
  static bool quitHidden() { return value(QuitHidden) != 0; }
  // The settings file can take the service key away from a cabinet on location ("service_key = off").
  static bool serviceKey() { return settings().getBool("service_key", true); }
};

}  // namespace arcade
