// The UI model on screen with Dear ImGui: labels, images, buttons, sliders and input fields at their
// anchors, 3D text labels, the immediate-mode panels and the advert overlay with its countdown. The
// buttons are pressed through UiPointers; ImGui's own widgets follow primaryPointer().
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"
#include "platform/engine/ui_pointer.h"

struct ImFont;
struct ImFontAtlas;
struct ImDrawList;

namespace arcade {

class Engine;
class GameObject;

class UiView {
public:
  // The HUD font in a few sizes, rasterised into an atlas of its own. It needs no ImGui context, so it
  // can be built on another thread while the window opens (but not while a context exists).
  struct Fonts {
    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<std::pair<float, ImFont*>> sizes;  // into atlas
    std::string file;  // the font file used, or "" when ImGui's built-in font stands in
  };
  static Fonts buildFonts();
  // Takes the sizes of `fonts`, whose atlas the ImGui context was created with, before the first frame.
  void useFonts(const Fonts& fonts);

  // The pointer that drives ImGui's own widgets this frame (y down): the mouse, or the first touch
  // while the mouse is up.
  void primaryPointer(Engine& engine, float screenH, float& x, float& y, bool& down) const;

  // Between ImGui::NewFrame and ImGui::Render: routes this frame's pointers, then draws everything.
  void draw(Engine& engine, float screenW, float screenH);

  // An input field's text edited by the player this frame (for --record).
  std::function<void(const std::string& object, const std::string& text, bool password)> onTyped;

  // Whether the screen shown is a menu, chosen from with the focus keys (UiFocus::menu).
  bool menu() const { return pointers_.focus().menu(); }
  // The text field that has the keyboard gives it up at the next draw, keeping what was typed.
  void leaveField() { leaveField_ = true; }

  // The display's density (dots per inch of window units, 0 when unknown) for sizing touch targets.
  void setDisplayDpi(float dpi) { pointers_.setDisplayDpi(dpi); }
  // Whether the device has a touch screen, told once at start (UiPointers::setTouchScreen).
  void setTouchScreen(bool touchScreen) { pointers_.setTouchScreen(touchScreen); }

  static constexpr double kAdvertSeconds = 5;

private:
  float heldOpacity_ = 1;  // the settings' "touch_buttons.opacity": how solid the held buttons are drawn
  void drawElement(Engine& engine, GameObject& obj, ImDrawList* dl, float w, float h);
  void turn(ImDrawList* dl, int firstVertex, const GameObject& obj);
  // Each takes the font size already scaled to the window.
  void drawButton(GameObject& obj, ImDrawList* dl, const ScreenRect& r, float fontSize);
  void drawSlider(Engine& engine, GameObject& obj, const ScreenRect& r, float fontSize);
  void drawInputField(GameObject& obj, const ScreenRect& r, float fontSize);
  void drawGui(Engine& engine, ImDrawList* dl);
  void drawFocus(ImDrawList* dl);
  void drawScrollHints(ImDrawList* dl);
  void drawAdvert(Engine& engine, float w, float h);
  ImFont* font(float size) const;
  std::string wrapped(const std::string& s, float size, float width) const;
  float fitted(const std::string& s, float size, float width) const;
  void text(ImDrawList* dl, const std::string& s, float size, const ScreenRect& r, unsigned color, float alignX,
            float alignY) const;

  std::vector<std::pair<float, ImFont*>> fonts_;
  UiPointers pointers_;
  bool advertEnding_ = false;  // the overlay ran out and its end is queued
  bool leaveField_ = false;
  const GameObject* typingInto_ = nullptr;  // the input field the focus last gave the keyboard to
};

}  // namespace arcade
