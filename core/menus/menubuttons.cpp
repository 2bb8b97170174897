// menubuttons: menu operations on the scene, the coins, the score, the volume and the time scale.
#include "core/menus/menubuttons.h"

#include "core/cabinet/CabinetSettings.h"
#include "core/coins/Credits.h"
#include "core/score/highscores.h"
#include "core/score/pointsnotdestroy.h"

namespace arcade {

void menubuttons::start() { gamepause = false; }

void menubuttons::update() {
  if (keyDown(Key::P)) {
    loadScene(activeSceneName());
    Credits::spendAnyway(Credits::Reason::Replay);
  }
}

// A hidden quit button cannot be pressed, and no other way in (a script's call) ends the program either.
void menubuttons::quit() {
  if (!CabinetSettings::quitHidden()) quitApplication();
}

void menubuttons::PauseGame() {
  pointsnotdestroy::canvas = false;
  loadScene("bombmobile");
}

void menubuttons::ContinueGame() {
  if (!Credits::spend(Credits::Reason::Replay)) return;
  loadScene(activeSceneName());
  highscores::highscore = 0;
}

void menubuttons::sound() {
  if (GameObject* b = but.get(); b && b->ui) {
    // The image is switched by the sprite now shown, while the volume below follows toggle. The
    // scene must give the two matching starting values, or picture and sound disagree.
    bool wasOn = b->ui->sprite == OnSprite;
    b->ui->sprite = wasOn ? OffSprite : OnSprite;
    const std::string& caption = wasOn ? OffText : OnText;
    if (!caption.empty()) b->ui->text = caption;
  }
  // The old value picks the volume: unmuted (false) gives 0, muted gives 1.
  bool wasMuted = toggle;
  toggle = !toggle;
  setMasterVolume(wasMuted ? 1.0f : 0.0f);
}

void menubuttons::gamepausebutton() {
  gamepause = !gamepause;
  // The flag is flipped first, so the first press after start sets the scale to 0 and the second
  // restores 1.
  setTimeScale(gamepause ? 0.0f : 1.0f);
}

ARCADE_COMPONENT(menubuttons) {
  c.field("toggle", &menubuttons::toggle);
  c.field("OnSprite", &menubuttons::OnSprite);
  c.field("OffSprite", &menubuttons::OffSprite);
  c.field("OnText", &menubuttons::OnText);
  c.field("OffText", &menubuttons::OffText);
  c.field("but", &menubuttons::but);
  c.method("quit", &menubuttons::quit);
  c.method("PauseGame", &menubuttons::PauseGame);
  c.method("ContinueGame", &menubuttons::ContinueGame);
  c.method("sound", &menubuttons::sound);
  c.method("gamepausebutton", &menubuttons::gamepausebutton);
}

}  // namespace arcade
