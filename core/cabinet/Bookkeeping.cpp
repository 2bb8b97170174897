// Bookkeeping: counters in the store.
#include "core/cabinet/Bookkeeping.h"

#include <algorithm>
#include <cstdio>

#include "core/shared/saturating.h"

namespace arcade {

namespace {
// Keeps its totals in the preferences store and holds no copy in memory: a change reads the stored
// value, adds to it and writes it back, and a counter without an entry starts from zero. The
// figures of the enum share one path through a table of keys, while play time, cashed-out money
// and the tally per stage have keys of their own. The average and the most frequent stage are
// worked out from those entries on request.
constexpr int kMaxStage = 40;
const char* const kPlaySeconds = "books.playSeconds";
const char* const kCashedOut = "books.cashedOut";
const char* const kReached = "books.reached.";

struct FigureRow {
  const char* key;
  const char* label;
};
// Rows stand in the order of the enum, because its value is the index here.
const FigureRow kFigures[Bookkeeping::Count] = {
    {"books.coins", "Coins inserted"},     {"books.paidPlays", "Paid plays"},
    {"books.continues", "Continues"},      {"books.freePlays", "Free plays"},
    {"books.adverts", "Adverts watched"},  {"books.chests", "Chests opened"},
    {"books.games", "Games played"},       {"books.cashOuts", "Cash-outs"},
};
}  // namespace

const char* Bookkeeping::key(Figure f) { return kFigures[f].key; }
const char* Bookkeeping::label(Figure f) { return kFigures[f].label; }

void Bookkeeping::add(Figure f, int n) { prefs().setInt(key(f), shared::addSaturated(count(f), n)); }

int Bookkeeping::count(Figure f) { return prefs().getInt(key(f), 0); }

void Bookkeeping::addPlayTime(float seconds) {
  prefs().setFloat(kPlaySeconds, playSeconds() + seconds);
}

float Bookkeeping::playSeconds() { return prefs().getFloat(kPlaySeconds, 0); }

float Bookkeeping::averageGameSeconds() {
  int games = count(Games);
  return games > 0 ? playSeconds() / float(games) : 0;
}

void Bookkeeping::stageReached(int stage) {
  if (stage < 1 || stage > kMaxStage) return;
  std::string k = kReached + std::to_string(stage);
  prefs().setInt(k, shared::addSaturated(prefs().getInt(k, 0), 1));
}

// The strict comparison keeps the lowest stage on a tie: with 4 games ended on stage 3 and 4 on
// stage 7, the result is 3.
int Bookkeeping::stageReachedMostOften() {
  int best = 0, bestCount = 0;
  for (int s = 1; s <= kMaxStage; ++s) {
    int n = prefs().getInt(kReached + std::to_string(s), 0);
    if (n > bestCount) best = s, bestCount = n;
  }
  return best;
}

void Bookkeeping::cashedOut(float amount) {
  Prefs::Batch together = prefs().batch();
  add(CashOuts);
  prefs().setFloat(kCashedOut, cashedOutTotal() + amount);
}

float Bookkeeping::cashedOutTotal() { return prefs().getFloat(kCashedOut, 0); }

float Bookkeeping::earnings() { return prefs().getFloat("earnings", 0.01f); }

// The "earnings" entry is not among the deleted keys, so that counter outlives a reset.
void Bookkeeping::reset() {
  for (const FigureRow& f : kFigures) prefs().deleteKey(f.key);
  prefs().deleteKey(kPlaySeconds);
  prefs().deleteKey(kCashedOut);
  for (int s = 1; s <= kMaxStage; ++s) prefs().deleteKey(kReached + std::to_string(s));
}

std::string Bookkeeping::clock(float seconds) {
  // A stored time is taken as it is, however large: it is shown up to about 31 million years.
  constexpr double kLongest = 1e15;
  // Negative times and NaN fail the test and give 0; the cap keeps the conversion within the range
  // of long long.
  const long long t = seconds > 0 ? static_cast<long long>(std::min(double(seconds), kLongest)) : 0;
  char buf[48];
  // For 43509 seconds: 12 hours, 725 minutes of which 5 are left over, and 9 seconds, so
  // "12:05:09".
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", t / 3600, t / 60 % 60, t % 60);
  return buf;
}

}  // namespace arcade
