// The input model: one snapshot per frame of keys, mouse, touches, axes and the virtual buttons.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace arcade {

enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Up, Down, Left, Right, Space, Return, Escape, LeftShift,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Tab,
  Count
};

// "A", "Up", "Space", "LeftShift", "0", "F1"...; nullopt for an unknown name.
std::optional<Key> keyFromName(const std::string& name);
const char* keyName(Key key);

struct Vec2 {
  float x = 0, y = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, y grows upward
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
};

// What the event source (input script or window) feeds in between frames.
struct InputEvent {
  enum Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, MouseDelta, TouchDown, TouchMove, TouchUp, Axis, MouseWheel };
  Kind kind;
  Key key = Key::A;
  int id = 0;  // touch id or mouse button
  float x = 0, y = 0;
  std::string name;  // axis name

  static InputEvent keyDown(Key k) { return {KeyDown, k, 0, 0, 0, {}}; }
  static InputEvent keyUp(Key k) { return {KeyUp, k, 0, 0, 0, {}}; }
};

class Input {
public:
  // Engine side: queue events, then take the snapshot at the start of a frame.
  void push(const InputEvent& e) { pending_.push_back(e); }
  // The events queued since the last snapshot, taken out (a replay holds the player's back).
  std::vector<InputEvent> takePending() { return std::exchange(pending_, {}); }
  void beginFrame();
  void setScreen(int w, int h) { screenW_ = w; screenH_ = h; }

  // Game side. Every key the game asks about in a frame is noted as meaning something on the screen
  // (asked), so the engine's own uses of keys (moving the UI focus) give way to it.
  // While the keys are withheld (an overlay takes them), these see no key but the ones let through.
  bool key(Key k) const { return reads(k) && (ask(k), held_[int(k)]); }
  bool keyDown(Key k) const { return reads(k) && (ask(k), down_[int(k)]); }
  bool keyUp(Key k) const { return reads(k) && (ask(k), up_[int(k)]); }
  bool anyKey() const { return !withheld_ && heldCount_ > 0; }
  bool anyKeyDown() const { return !withheld_ && anyDown_; }
  // The overlay that withholds the keys reads them here; like the game's reads, these keep a key
  // from the focus in the frame.
  bool ownKeyDown(Key k) const { return ask(k), down_[int(k)]; }
  // Withholds every key from the game's reads but those in `through`; withhold(false) gives them back.
  void withhold(bool on, std::vector<Key> through = {}) { withheld_ = on, through_ = std::move(through); }
  bool withheld() const { return withheld_; }
  bool mouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
  bool mouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
  bool mouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
  Vec2 mousePosition() const { return mouse_; }  // pixels, y up
  // The mouse wheel's turn this frame, in notches (y: away from the player, up the page; x: right).
  Vec2 mouseWheel() const { return wheel_; }
  // "Horizontal", "Vertical" (keys or a scripted value, -1..1), "Mouse X", "Mouse Y" (raw movement).
  float axis(const std::string& name) const;
  // The virtual "Jump" button (space).
  bool button(const std::string& name) const;
  bool buttonDown(const std::string& name) const;
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  bool cursorLocked = false;

  // Engine side: whether the game asked about the key since the snapshot, and the key's state read
  // without asking.
  bool asked(Key k) const { return asked_[int(k)]; }
  bool peekDown(Key k) const { return down_[int(k)]; }
  bool peekHeld(Key k) const { return held_[int(k)]; }

private:
  void ask(Key k) const { asked_[int(k)] = true; }
  bool reads(Key k) const {
    if (!withheld_) return true;
    for (Key t : through_)
      if (t == k) return true;
    return false;
  }
  bool withheld_ = false;
  std::vector<Key> through_;
  mutable std::array<bool, size_t(Key::Count)> asked_{};
  std::vector<InputEvent> pending_;
  std::array<bool, size_t(Key::Count)> held_{}, down_{}, up_{};
  int heldCount_ = 0;
  bool anyDown_ = false;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vec2 mouse_, mouseDelta_, wheel_;
  bool mouseKnown_ = false;  // a pointer position has been seen
  std::vector<Touch> touches_;
  std::map<std::string, float> axisOverride_;
  int screenW_ = 1280, screenH_ = 720;
};

}  // namespace arcade
