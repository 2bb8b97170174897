// rewardtime: the play-mode menu: paid and free play, mini-games, two players, cash-out and the
// reward chest that opens again a fixed time after its last opening.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/game.h"

namespace arcade {

class rewardtime : public Component {
public:
  static constexpr int chestCoins = 5;
  static constexpr float cashoutThreshold = 100;

  float msToWait = 10000;          // milliseconds between two openings
  Ref<GameObject> chestButton;     // its own button
  uint64_t lastChestOpen = 0;      // 100 ns ticks of local time of the last opening
  Ref<GameObject> chestTimer;      // the first text label among its children

  void start() override;
  void update() override;

  void chestClick();
  void freeplay();
  void play();
  void minigames();
  void multiplayers();
  void cashout();
  static bool startsFree(int scene);

  // Seconds until the chest opens again; below 0 once it is ready.
  float remainingSeconds() const;
  bool chestReady() const { return remainingSeconds() < 0; }

  // "LastChestOpen" as stored: a plain unsigned decimal; nullopt for anything else.
  static std::optional<uint64_t> parseTicks(const std::string& text);
  // The waiting label: whole hours, "h ", two-digit minutes, "m", two-digit seconds, "s".
  static std::string timerText(float remaining);

private:
  void setInteractable(bool on);
  bool interactable() const;
};

}  // namespace arcade
