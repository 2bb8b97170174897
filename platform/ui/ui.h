// The UI model: labels, images, buttons, sliders and input fields placed at screen anchors, and the
// immediate-mode panels components draw every frame. Headless, it is a model that tests read and press.
#pragma once
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/visuals/render.h"

namespace arcade {

class GameObject;

enum class UIKind { Text, Image, Button, Slider, InputField, Text3D };

// Where an element sits: the element's own anchor point (its top-left corner for "top-left", its
// centre for "center", the middle of its bottom edge for "bottom", ...) is placed at the screen's
// anchor point plus an offset in pixels (x right, y down).
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A button's target: a public method with no argument or one int on a component of an object.
struct UICall {
  std::string object;     // object name; empty means the button's own object
  std::string component;  // component class name
  std::string method;
  bool hasArg = false;
  int arg = 0;
  bool empty() const { return method.empty(); }
};

struct UIElement {
  UIKind kind = UIKind::Text;
  Anchor anchor = Anchor::Center;
  Vec2 offset;               // pixels from the anchor
  Vec2 size{200, 40};        // pixels
  std::string text;          // label text, button caption, input field content
  std::string placeholder;   // input fields
  bool password = false;     // input fields: drawn masked
  float fontSize = 24;
  Color color{1, 1, 1, 1};       // text colour
  Color background{0, 0, 0, 0};  // panel colour behind (alpha 0: none)
  bool stretch = false;      // spans the whole width of the window (bars), whatever the scale
  bool stacks = false;       // meant to lie over or under other elements (a caption on its panel)
  // Where the element lies on an upright window when the scene gives it a place of its own there:
  // anchor, offset and size in a 720x1280 upright reference (scaled as 1280x720 is on the turned
  // window), and the font it takes there (0: its own).
  struct Upright {
    bool set = false;
    Anchor anchor = Anchor::Center;
    Vec2 offset, size{200, 40};
    float fontSize = 0;
  } upright;
  // An overlay's panel: while it shows, only it and the elements under it take pointers and the
  // focus keys, and a pad chooses on it as on a menu.
  bool modal = false;
  // Images.
  std::string sprite;
  float fillAmount = 1;
  // Turning: the element is drawn turned counter-clockwise by `angle` degrees about its pivot, a point
  // given as a share of its size from its top-left corner ((0.5, 0.5) its centre; shares outside 0..1
  // put the pivot beyond its edges, so a dial's marks can turn about the dial's centre).
  float angle = 0;
  Vec2 pivot{0.5f, 0.5f};
  // Buttons.
  bool interactable = true;
  bool back = false;         // the screen's way back: the back key (Escape) presses it
  UICall onClick;            // pressed (mouse/touch released over it)
  UICall onDown, onUp;       // steering buttons: held while pressed
  bool held = false;
  // Sliders.
  float value = 0, minValue = 0, maxValue = 1;
  UICall onChange;           // called with the value rounded to an int
};

// Immediate-mode elements drawn this frame by components' onGUI.
struct GuiRect {
  float x = 0, y = 0, w = 100, h = 30;  // pixels from the top-left corner
  constexpr bool operator==(const GuiRect&) const = default;
};
struct GuiItem {
  enum Kind { Box, Label, Button, Slider } kind;
  GuiRect rect;
  std::string text;
  float value = 0, minValue = 0, maxValue = 1;
  float fontSize = 0;  // the text's size in pixels (0: gui::kFontSize)
};

namespace gui {
// The panels' text size where they are drawn at their own pixel size.
inline constexpr float kFontSize = 18;
// A panel laid out at a scale: its rectangles (from the top-left corner) and its text grow by it.
struct Scaled {
  float by = 1;
  GuiRect operator()(float x, float y, float w, float h) const { return {x * by, y * by, w * by, h * by}; }
  float font() const { return kFontSize * by; }
};
// fontSize: the text's size in pixels (0: kFontSize).
void box(GuiRect r, const std::string& text, float fontSize = 0);
void label(GuiRect r, const std::string& text, float fontSize = 0);
// True in the frame the button was pressed.
bool button(GuiRect r, const std::string& text, float fontSize = 0);
// A horizontal slider from leftValue at its left end to rightValue at its right end (either may be
// the larger); returns the value, moved to where a pointer drags it.
float slider(GuiRect r, float value, float leftValue, float rightValue);
// The value of a slider at a pointer's x position (pixels from the left of the screen).
float sliderValueAt(const GuiRect& r, float leftValue, float rightValue, float pointerX);
}  // namespace gui

// Label helpers for components: set the text of an object's label (no-op when the object has none).
void setText(GameObject* obj, const std::string& text);
std::string getText(const GameObject* obj);

// Numbers as labels show them: integers in decimal, floats without trailing zeros (1342, 100.5).
std::string formatNumber(float v);
std::string formatNumber(int v);

}  // namespace arcade
