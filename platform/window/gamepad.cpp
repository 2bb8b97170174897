// Gamepad buttons and sticks to keys.
#include "platform/window/gamepad.h"

#include <optional>

#include "platform/input/pad_keys.h"

namespace arcade {

namespace {
constexpr Sint16 kStickOn = 16000, kStickOff = 8000;  // a stick direction holds past the first, lets go under the second

// Stick directions are sources of their own, after the buttons.
enum StickSource { StickLeft = SDL_CONTROLLER_BUTTON_MAX, StickRight, StickUp, StickDown };

// The button a source stands for; nothing for a button the pad does not use.
std::optional<PadButton> padButton(int source) {
  switch (source) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: case StickLeft: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: case StickRight: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: case StickUp: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: case StickDown: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    default: return std::nullopt;
  }
}
}  // namespace

Gamepads::~Gamepads() {
  // Pad has no destructor of its own, so controllers still open are closed here. No key releases
  // are sent.
  for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
}

std::vector<Key> Gamepads::keysFor(int source, bool menu) {
  const std::optional<PadButton> b = padButton(source);
  if (!b) return {};
  if (menu) {
    // The focus keys: the arrows move the focus, Return takes the choice, Escape goes back.
    switch (*b) {
      case PadButton::Left: return {Key::Left};
      case PadButton::Right: return {Key::Right};
      case PadButton::Up: return {Key::Up};
      case PadButton::Down: return {Key::Down};
      case PadButton::A: return {Key::Return};
      case PadButton::B: return {Key::Escape};
      default: break;
    }
  }
  return pad::keysFor(*b);
}

void Gamepads::press(Pad& p, int source, bool down, std::vector<InputEvent>& out) {
  auto held = p.held.find(source);
  if (down == (held != p.held.end())) return;
  if (down) {
    std::vector<Key>& keys = p.held[source] = keysFor(source, menu_);
    if (bindings_ && !menu_) keys = bindings_->following(keys);
    for (Key k : keys) out.push_back(InputEvent::keyDown(k));
  } else {
    for (Key k : held->second) out.push_back(InputEvent::keyUp(k));
    p.held.erase(held);
  }
}

bool Gamepads::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (pads_.count(id)) SDL_GameControllerClose(c);  // already open (SDL reports pads present at start once more)
        else pads_[id].controller = c;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it == pads_.end()) return true;
      // Whatever the pad held is let go, so no key stays down after it is pulled out.
      for (int source = 0; source < StickDown + 1; ++source) press(it->second, source, false, out);
      SDL_GameControllerClose(it->second.controller);
      pads_.erase(it);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      if (it == pads_.end()) return true;
      auto b = SDL_GameControllerButton(e.cbutton.button);
      press(it->second, b, e.type == SDL_CONTROLLERBUTTONDOWN, out);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      if (it == pads_.end()) return true;
      Pad& p = it->second;
      const Sint16 v = e.caxis.value;
      auto stick = [&](int negative, int positive) {
        auto direction = [&](int source, bool pastOn, bool underOff) {
          const bool held = p.held.count(source) > 0;
          if (!held && pastOn) press(p, source, true, out);
          else if (held && underOff) press(p, source, false, out);
        };
        direction(negative, v <= -kStickOn, v > -kStickOff);
        direction(positive, v >= kStickOn, v < kStickOff);
      };
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick(StickLeft, StickRight);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick(StickUp, StickDown);  // SDL's y grows downward
      return true;
    }
    default: return false;
  }
}

}  // namespace arcade
