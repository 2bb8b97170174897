// On-screen buttons pressed by pointers: the mouse and every touch of the engine's input snapshot,
// real or scripted. A click fires when a pointer pressed on a button is lifted over it; a steering
// button (onDown/onUp) is held from the first pointer's press to the last one's release, wherever it
// moves meanwhile; an immediate-mode slider follows the pointer that pressed on it until it is lifted.
// Presses reach the engine at the start of the next frame, like scripted presses.
// Nothing here draws or knows SDL: only the engine's UI model and input.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/ui.h"

namespace arcade {

class Engine;
class GameObject;

// A rectangle in pixels from the top-left corner of the screen, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Scenes lay their UI out for a 1280x720 window; other windows scale it uniformly (keeping its
// proportions) by the factor that fits the reference into the window, so what fits and does not
// overlap at 1280x720 fits and does not overlap at any size.
inline constexpr float kUiReferenceWidth = 1280, kUiReferenceHeight = 720;
float uiScale(float screenW, float screenH);

// Where a UI element lies: its own point that matches the anchor (its top-left corner for a top-left
// anchor, its centre for a centre anchor, ...) sits at the anchor plus the offset, offset and size
// scaled by uiScale. A stretched element spans the window's whole width.
ScreenRect layoutRect(const UIElement& e, float screenW, float screenH);

// The advert overlay's Skip button.
ScreenRect skipRect(float screenW, float screenH);

class UiPointers {
public:
  // After a frame: hit-tests this frame's pointer events against the shown buttons (only Skip while an
  // advert shows) and queues the presses, releases and clicks.
  void route(Engine& engine, float screenW, float screenH);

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
  };

  void layout(Engine& engine, float w, float h);
  const Target* hit(float x, float y) const;
  bool heldByOther(int key, const Target& t) const;
  void lifted(Engine& engine, int key, const Held& held, float x, float y);

  std::vector<Target> targets_;  // bottom to top
  std::map<int, Held> held_;     // pointers pressed on something: -1 the mouse, else the touch id
  std::vector<Target> clicked_;  // clicked in this frame: a click fires once even from two pointers
  bool skipQueued_ = false;
};

}  // namespace arcade
