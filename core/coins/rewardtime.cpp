// rewardtime: the chest timer and the play-mode buttons of the menu.
#include "core/coins/rewardtime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/coins/Credits.h"
#include "core/coins/cash.h"
#include "core/coins/clickToContinue.h"
#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/shared/scenes.h"

namespace arcade {

namespace {
using shared::buildIndex;
// Runs a timed chest and starts games from the menu. start() restores the last opening from the
// store, update() counts down while the button is disabled, and chestClick() pays and begins the
// wait again. The game buttons set the shared clickToContinue::freeplayon before they load a
// scene, because the end screen reads it to decide whether the game earned money. play(),
// minigames() and multiplayers() ask startsFree() first, so a free-play cabinet never gets as far
// as spending a coin.
constexpr int kMenuScene = buildIndex::menu, kFirstStage = buildIndex::firstStage, kLowCashout = buildIndex::lowCashout,
              kHighCashout = buildIndex::highCashout, kFirstMiniGame = buildIndex::firstMiniGame;
constexpr uint64_t kTicksPerMs = 10000;

// Searches the direct children before going deeper, so a direct text label wins over one nested in
// an earlier sibling. The object itself must not be null; the result is null when no text is
// found.
GameObject* firstChildLabel(GameObject* obj) {
  for (GameObject* c : obj->children())
    if (c->ui && c->ui->kind == UIKind::Text) return c;
  for (GameObject* c : obj->children())
    if (GameObject* g = firstChildLabel(c)) return g;
  return nullptr;
}
}  // namespace

std::optional<uint64_t> rewardtime::parseTicks(const std::string& text) {
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  // The pointer check refuses trailing text such as "12x", and the error code refuses signs,
  // spaces and numbers beyond 64 bits. start() turns a refusal into 0.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

std::string rewardtime::timerText(float remaining) {
  remaining = std::clamp(remaining, 0.0f, 1e12f);  // a scene's huge wait still prints
  auto whole = int64_t(remaining);
  int64_t hours = whole / 3600;
  // For 3725.9 seconds, whole is 3725, hours is 1 and rest is 125, which prints as "1h 02m05s".
  int64_t rest = int64_t(remaining - float(hours * 3600));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%lldh %02lldm%02llds", static_cast<long long>(hours),
                static_cast<long long>(rest / 60), static_cast<long long>(rest % 60));
  return buf;
}

float rewardtime::remainingSeconds() const {
  // Unsigned on purpose: a clock set back wraps to a huge elapsed time, so the chest is ready.
  uint64_t elapsedMs = (nowTicks() - lastChestOpen) / kTicksPerMs;
  // With msToWait at 10000 and 4000 ms gone, this gives 6 seconds.
  return (msToWait - float(elapsedMs)) / 1000.0f;
}

bool rewardtime::interactable() const {
  GameObject* b = chestButton.get();
  return b && b->ui && b->ui->interactable;
}

void rewardtime::setInteractable(bool on) {
  if (GameObject* b = chestButton.get(); b && b->ui) b->ui->interactable = on;
}

void rewardtime::start() {
  chestButton = gameObject();
  chestTimer = firstChildLabel(gameObject());
  lastChestOpen = parseTicks(prefs().getString("LastChestOpen", "")).value_or(0);
  // update() counts down only while the button is disabled, so this is what starts the countdown
  // after a scene load.
  if (!chestReady()) setInteractable(false);
}

void rewardtime::update() {
  if (interactable()) return;
  float remaining = remainingSeconds();
  if (remaining < 0) {
    setInteractable(true);
    setText(chestTimer.get(), "Ready!");
  } else {
    setText(chestTimer.get(), timerText(remaining));
  }
}

// Expects a ready chest, which the button's state provides. The time is stored as text because the
// 64-bit tick count needs more digits than the store's int or float can keep.
void rewardtime::chestClick() {
  lastChestOpen = nowTicks();
  prefs().setString("LastChestOpen", std::to_string(lastChestOpen));
  Credits::add(chestCoins, Credits::Reason::Chest);
  setInteractable(false);
}

void rewardtime::freeplay() {
  clickToContinue::freeplayon = clickToContinue::freePlay;
  Bookkeeping::add(Bookkeeping::FreePlays);
  loadScene(kMenuScene);
}

void rewardtime::play() {
  if (startsFree(kFirstStage)) return;
  // A refused coin returns before the play mode changes, so the menu stays as it was.
  if (!Credits::spend(Credits::Reason::PaidPlay)) return;
  clickToContinue::freeplayon = clickToContinue::paidPlay;
  loadScene(kFirstStage);
}

void rewardtime::minigames() {
  if (startsFree(kFirstMiniGame)) return;
  if (!Credits::spend(Credits::Reason::PaidPlay)) return;
  clickToContinue::freeplayon = clickToContinue::paidPlay;
  loadScene(kFirstMiniGame);
}

void rewardtime::multiplayers() {
  if (startsFree(kFirstMiniGame)) return;
  clickToContinue::freeplayon = clickToContinue::paidPlay;
  Credits::spendAnyway(Credits::Reason::PaidPlay);
  loadScene(kFirstMiniGame);
}

// On a free-play cabinet a game starts as free play, without a coin.
bool rewardtime::startsFree(int scene) {
  if (!CabinetSettings::freePlay()) return false;
  clickToContinue::freeplayon = clickToContinue::freePlay;
  Bookkeeping::add(Bookkeeping::FreePlays);
  loadScene(scene);
  return true;
}

// Earnings of exactly 100 already go to the high cash-out screen.
void rewardtime::cashout() { loadScene(cash::earnings < cashoutThreshold ? kLowCashout : kHighCashout); }

ARCADE_COMPONENT(rewardtime) {
  c.field("msToWait", &rewardtime::msToWait);
  c.method("chestClick", &rewardtime::chestClick);
  c.method("freeplay", &rewardtime::freeplay);
  c.method("play", &rewardtime::play);
  c.method("minigames", &rewardtime::minigames);
  c.method("multiplayers", &rewardtime::multiplayers);
  c.method("cashout", &rewardtime::cashout);
}

}  // namespace arcade
