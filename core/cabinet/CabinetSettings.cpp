// CabinetSettings: the operator's settings in the store.
#include "core/cabinet/CabinetSettings.h"

#include <algorithm>

namespace arcade {

namespace {
const CabinetSettings::Row kRows[CabinetSettings::Count] = {
    {"cabinet.freePlay", "Free play", 0, {0, 1}},
    {"cabinet.freshCredits", "Credits on a fresh install", 10, {0, 1, 2, 3, 5, 10, 20, 50}},
    {"cabinet.refill", "Empty credit counter refills", 1, {0, 1}},
    {"cabinet.operatorKeys", "Operator keys (B/N, E/V, O)", 1, {0, 1}},
    {"cabinet.earningsShown", "Earnings counter on the player's screens", 1, {0, 1}},
    {"cabinet.quitHidden", "Hide the quit buttons from players", 0, {0, 1}},
};
}  // namespace

const CabinetSettings::Row& CabinetSettings::row(Setting s) { return kRows[s]; }

int CabinetSettings::value(Setting s) {
  const Row& r = kRows[s];
  int v = prefs().getInt(r.key, r.fallback);
  // A stored value that is not one of the choices (an old or damaged entry) reads as the default.
  return std::find(r.choices.begin(), r.choices.end(), v) != r.choices.end() ? v : r.fallback;
}

void CabinetSettings::set(Setting s, int v) {
  prefs().setInt(kRows[s].key, v);
  prefs().flush();
}

void CabinetSettings::step(Setting s, int direction) {
  const auto& c = kRows[s].choices;
  auto at = std::find(c.begin(), c.end(), value(s)) - c.begin();
  int n = int(c.size());
  set(s, c[size_t(((at + direction) % n + n) % n)]);
}

std::string CabinetSettings::shown(Setting s) {
  if (kRows[s].choices.size() == 2 && kRows[s].choices[1] == 1) return value(s) ? "ON" : "OFF";
  return std::to_string(value(s));
}

}  // namespace arcade
