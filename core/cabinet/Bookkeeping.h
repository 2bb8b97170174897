// Bookkeeping: the figures of a commercial cabinet, kept in the preferences store under keys of their
// own. The engine saves the store at the end of every frame, so a killed game loses at most the
// frame it was killed in; an entry that goes with a change of the credits or the earnings is made by
// Credits, in the same transaction as that change.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class Bookkeeping {
public:
  enum Figure { CoinsInserted, PaidPlays, Continues, FreePlays, Adverts, Chests, Games, CashOuts, Count };
  static const char* key(Figure f);
  static const char* label(Figure f);

  static void add(Figure f, int n = 1);
  static int count(Figure f);

  static void addPlayTime(float seconds);
  static float playSeconds();
  static float averageGameSeconds();  // 0 before the first game
  static void stageReached(int stage);  // a game ended on this stage (stage numbers from 1)
  static int stageReachedMostOften();   // 0 before the first game
  static void cashedOut(float amount);
  static float cashedOutTotal();
  static float earnings();  // the operator's earnings counter as stored

  static void reset();
  // "12:05:09" for play times.
  static std::string clock(float seconds);
};

}  // namespace arcade
