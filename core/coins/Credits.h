// Credits: the one owner of the player's credits (`InsertCoins.Coins`) and the operator's earnings
// (`cash.earnings` and the stored "earnings"). Every coin that comes in or goes out and every change
// of the earnings moves through here with its reason; the new value and the bookkeeping entry the
// reason earns go into the store together, so they are saved in one transaction (the engine saves
// the store once, at the end of the frame). A kill never leaves the books a coin ahead of the credits.
#pragma once

namespace arcade {

class Credits {
public:
  enum class Reason {
    // coins in
    CoinInserted,  // the coin key: books a coin inserted
    Advert,        // a finished rewarded video: books an advert
    Chest,         // the reward chest: books a chest
    Bonus,         // the bonus button
    // the coin counter's own bounds
    Refill,        // an empty counter refilled (or held at 0 on location)
    Cap,           // a count above the cap brought down to it
    // coins out
    PaidPlay,      // a paid game starts: books a paid play
    Continue,      // a lost stage continues: books a continue
    MenuEntry,     // the coin screen's way into the play-mode menu
    Replay,        // a scene replayed for a coin (the replay key, the menu's continue, the V key)
    // the operator's earnings
    GameClosed,    // a paid game closed on the end screen
    OperatorKey,   // the operator's keys
    CashOut,       // a pay-out: books a cash-out and the amount
  };

  static int left();
  static void add(int coins, Reason why);
  // One coin, when at least one is left; false (and nothing changes) otherwise.
  static bool spend(Reason why);
  // One coin whatever is left: the count may fall below 0 until the counter's next frame.
  static void spendAnyway(Reason why);
  // The coin counter's refill and cap: the count becomes `coins`.
  static void settle(int coins, Reason why);

  // The stored earnings change by `amount`; the counter's field follows.
  static void earn(float amount, Reason why);
  // Pays `amount` out of the stored earnings when that much is there; false otherwise.
  static bool cashOut(float amount);
  static float storedEarnings();  // the earnings as stored (0 when none are)

private:
  static void setCoins(int coins, Reason why);
  static void setEarnings(float earnings);
};

}  // namespace arcade
