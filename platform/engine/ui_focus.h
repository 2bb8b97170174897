// The keyboard and gamepad focus over a screen's buttons: a ring on one button at a time, moved by
// the arrows (or Tab and Shift-Tab), pressed by Return; Escape presses the screen's back button.
// Keys the game reads on the screen keep their meaning: a focus key the game asked about in the
// frame is left to the game (the arrows give way to Tab, Return and Escape give way entirely).
// Nothing here draws or knows SDL: it reads the engine's input and the layout, and queues presses.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/ui/ui.h"

namespace arcade {

class Engine;
class GameObject;
class UiLayout;

// The shown overlay panel (UIElement::modal) drawn last, or null; and whether obj lies under it.
const GameObject* shownModal(const Engine& engine);
bool underModal(const GameObject& obj, const GameObject* modal);

class UiFocus {
public:
  // Something the focus can rest on: a shown, usable button (held steering buttons are left to their
  // keys), an input field, or an immediate-mode button.
  struct Target {
    Ref<GameObject> object;  // empty for an immediate-mode button
    std::string label;       // the immediate-mode button's caption
    GuiRect rect;            // where it lies on screen
    bool field = false;      // an input field: focused to be typed into, never pressed
    bool same(const Target& o) const;
  };

  // After a frame (and after the pointers were routed): gathers the targets, follows this frame's
  // focus keys and queues the press of the focused button for the start of the next frame.
  // pointerUsed: a mouse button or a finger went down this frame, which hides the ring.
  void route(Engine& engine, const UiLayout& layout, bool pointerUsed);

  // Whether the screen is a menu: its scene says so ("choice": true), and it has targets and no held
  // steering buttons. On a menu a pad's buttons stand for the focus keys only (A for Return, B for
  // Escape, the stick for the arrows), and the ring shows from the start where keys are the device.
  bool menu() const { return menu_; }
  // The focused target while the ring shows, else nullptr.
  const Target* focused() const;
  // In the order Tab walks them.
  const std::vector<Target>& targets() const { return targets_; }
  // Where keys are the device, the ring shows on each menu as it opens; on a touch device, and off
  // menus, it shows once a focus key is pressed.
  void setKeysFirst(bool keysFirst) { keysFirst_ = keysFirst; }
  // The targets' places read again from the layout (its page scrolled since route).
  void follow(const UiLayout& layout);

private:
  void move(int dx, int dy);
  void step(int by);
  int index() const;

  std::vector<Target> targets_;
  Target current_;
  bool hasCurrent_ = false;
  bool visible_ = false;  // the ring shows
  bool keysFirst_ = true;
  bool menu_ = false;
  std::uint64_t scene_ = ~std::uint64_t(0);  // the scene load the ring was set up for
  unsigned modal_ = 0;                        // the id of the overlay shown last frame, 0 for none
};

}  // namespace arcade
