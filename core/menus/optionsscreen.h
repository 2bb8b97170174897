// optionsscreen: the options screen, an overlay over the screen that opens it (the menu, a paused stage,
// the service screen), which comes back as it was when the overlay closes. Two pages: the music and
// effects volumes (beneath the master volume the sound button sets), full screen or window, reduced
// motion and the touch buttons; and the player keys, each with its meaning, moved by pressing the new
// key. Each change is applied at once and written to the settings file. While it shows, the screen
// beneath reads no key (the coin key still counts); keys, pad, mouse and touch all drive it.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class optionsscreen : public Component {
public:
  bool service = false;  // set in the scene on the service screen, where the keys may always change

  void open();
  void close();
  void page(int which);  // 0 sound and screen, 1 keys

  void musicStep(int by);      // by 10 points of the percent
  void musicSet(int percent);  // the slider
  void effectsStep(int by);
  void effectsSet(int percent);
  void fullScreen();
  void reducedMotion();
  void touchButtons();         // automatic, always, never
  void touchOpacity(int by);
  void touchSize(int by);
  void pickKey(int action);    // the next key pressed goes to the action
  void restoreKeys();

  // Whether the keys may change here (a cabinet that hides quitting changes them on the service
  // screen only).
  bool keysChangeHere() const;

  void update() override;
  void onDestroy() override;

private:
  void build();
  void refresh();
  GameObject* add(const std::string& name, UIElement ui, float x, float y, float w, float h);
  UIElement button(const std::string& method, int arg, bool hasArg) const;
  void apply(const std::string& key, const std::string& value);
  int percent(const std::string& key, int def) const;

  Ref<GameObject> root_;
  std::vector<Ref<GameObject>> made_;
  std::vector<std::pair<Ref<GameObject>, std::string>> texts_;  // labels refreshed from their key
  int page_ = 0;
  int picking_ = -1;
  std::string message_;
  int builtW_ = 0, builtH_ = 0;
  float top_ = 0;        // canvas offset: the page is centred in a tall window
  bool tall_ = false;    // an upright window: one finger-sized row per line
};

}  // namespace arcade
