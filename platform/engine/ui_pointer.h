// On-screen buttons pressed by pointers: the mouse and every touch of the engine's input snapshot,
// real or scripted. A click fires when a pointer pressed on a button is lifted over it; a steering
// button (onDown/onUp) is held from the first pointer's press to the last one's release, wherever it
// moves meanwhile; an immediate-mode slider follows the pointer that pressed on it until it is lifted.
// On a page taller than the window a pointer pressed in its band and moved up or down past a few
// millimetres drags the page instead (and presses nothing it started on); the mouse wheel scrolls
// it, and the focus keys scroll the focused button into view.
// Presses reach the engine at the start of the next frame, like scripted presses.
// Nothing here draws or knows SDL: only the engine's UI model and input.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/engine/ui_focus.h"
#include "platform/engine/ui_layout.h"
#include "platform/ui/ui.h"

namespace arcade {

class Engine;
class GameObject;

class UiPointers {
public:
  // After a frame: lays the UI out, raises the main camera's picture above the band the bottom
  // buttons take (Camera::lift), hit-tests this frame's pointer events against the shown buttons (only
  // Skip while an advert shows) and queues the presses, releases and clicks; then the focus keys.
  void route(Engine& engine, float screenW, float screenH);

  // The display's density in dots per inch of window units (0 when unknown), from the window.
  void setDisplayDpi(float dpi) { dpi_ = dpi; }
  // Whether the device the game started on has a touch screen (from the window). With the settings
  // key "touch_layout" (auto, on, off) it decides the touch layout once; touches do not change it.
  void setTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }
  // Where this frame's elements lie (arranged by route).
  const UiLayout& layout() const { return layout_; }
  // The keyboard and gamepad focus, routed after the pointers.
  const UiFocus& focus() const { return focus_; }
  UiFocus& focus() { return focus_; }

  // Whether a pointer is down on it now (for drawing it pressed).
  bool pressing(const GameObject* button) const;
  bool pressingGui(const std::string& label) const;
  bool pressingSkip() const;

private:
  struct Target {
    enum Kind { None, Object, GuiButton, Skip, GuiSlider } kind = None;
    Ref<GameObject> object;
    std::string label;
    ScreenRect rect;
    float leftValue = 0, rightValue = 1;  // immediate-mode sliders
    bool same(const Target& o) const;
  };
  struct Held {
    Target target;
    float x = 0, y = 0;  // where the pointer is
    float startY = 0, startScroll = 0;  // where it went down, and the page's scroll then
    bool drags = false;  // it moved the page: it presses nothing
  };

  void layout(Engine& engine, float w, float h);
  const Target* hit(float x, float y) const;
  bool heldByOther(int key, const Target& t) const;
  void lifted(Engine& engine, int key, const Held& held, float x, float y);
  void scrollPage(Engine& engine);
  static bool dragsPage(const Target& t);

  std::vector<Target> targets_;  // bottom to top
  std::map<int, Held> held_;     // pointers pressed on something: -1 the mouse, else the touch id
  std::vector<Target> clicked_;  // clicked in this frame: a click fires once even from two pointers
  bool skipQueued_ = false;
  bool touchScreen_ = false;
  float dpi_ = 0;
  std::uint64_t scene_ = ~std::uint64_t(0);  // the scene load the page's scroll belongs to
  unsigned overlay_ = 0;                      // the id of the overlay shown, 0 for none
  float under_ = 0;                           // the scroll of the screen under the overlay
  Ref<GameObject> shownFocus_;                // the focused button last brought into view
  UiLayout layout_;
  UiFocus focus_;
};

}  // namespace arcade
