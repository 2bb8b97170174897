// Gamepad buttons and sticks to keys.
#include "platform/window/gamepad.h"

namespace arcade {

namespace {
constexpr Sint16 kStickOn = 16000, kStickOff = 8000;  // a stick direction holds past the first, lets go under the second

// Stick directions are sources of their own, after the buttons.
enum StickSource { StickLeft = SDL_CONTROLLER_BUTTON_MAX, StickRight, StickUp, StickDown };

// The d-pad and the stick give the same keys but stay separate sources, so each has its own entry
// in Pad::held.
std::vector<Key> directionKeys(int source) {
  switch (source) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: case StickLeft: return {Key::A, Key::Left};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: case StickRight: return {Key::D, Key::Right};
    case SDL_CONTROLLER_BUTTON_DPAD_UP: case StickUp: return {Key::W, Key::Up};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: case StickDown: return {Key::S, Key::Down};
    default: return {};
  }
}
}  // namespace

Gamepads::~Gamepads() {
  // Pad has no destructor of its own, so controllers still open are closed here. No key releases
  // are sent.
  for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
}

// Buttons without a case of their own fall through to directionKeys, which answers for the d-pad
// and returns an empty list for the rest.
std::vector<Key> Gamepads::keysFor(SDL_GameControllerButton b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return {Key::W, Key::Return};
    case SDL_CONTROLLER_BUTTON_B: return {Key::S};
    case SDL_CONTROLLER_BUTTON_X: return {Key::Q};
    case SDL_CONTROLLER_BUTTON_Y: return {Key::R};
    case SDL_CONTROLLER_BUTTON_START: return {Key::C};
    case SDL_CONTROLLER_BUTTON_BACK: return {Key::Escape};
    case SDL_CONTROLLER_BUTTON_GUIDE: return {Key::F2};
    default: return directionKeys(b);
  }
}

// Turns a source's state into key events only when it changes. The entry in held is 0 or 1, and a
// source seen for the first time starts at 0.
void Gamepads::press(Pad& p, int source, const std::vector<Key>& keys, bool down, std::vector<InputEvent>& out) {
  int& n = p.held[source];
  // A repeated press, or the release of something not held, adds no events; the removal loop in
  // translate relies on this.
  if (down == (n > 0)) return;
  n = down ? 1 : 0;
  for (Key k : keys) out.push_back(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k));
}

bool Gamepads::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In this event `which` is a device index, while the later events carry the instance id, so
      // the pad is stored under the id asked from the joystick. A pad that fails to open is left
      // out, and its events are then ignored.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        // SDL counts the opens of a controller, so this close only undoes the open above and the
        // stored pointer stays valid.
        if (pads_.count(id)) SDL_GameControllerClose(c);  // already open (SDL reports pads present at start once more)
        else pads_[id].controller = c;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it == pads_.end()) return true;
      // Whatever the pad held is let go, so no key stays down after it is pulled out.
      for (int source = 0; source < StickDown + 1; ++source) {
        // Source numbers below SDL_CONTROLLER_BUTTON_MAX are buttons, those from it on are the
        // stick directions.
        auto keys = source < SDL_CONTROLLER_BUTTON_MAX ? keysFor(SDL_GameControllerButton(source)) : directionKeys(source);
        press(it->second, source, keys, false, out);
      }
      // Closing comes before the erase, which drops the only stored pointer to the controller.
      SDL_GameControllerClose(it->second.controller);
      pads_.erase(it);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(e.cbutton.which);
      if (it == pads_.end()) return true;
      auto b = SDL_GameControllerButton(e.cbutton.button);
      press(it->second, b, keysFor(b), e.type == SDL_CONTROLLERBUTTONDOWN, out);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(e.caxis.which);
      if (it == pads_.end()) return true;
      Pad& p = it->second;
      const Sint16 v = e.caxis.value;
      // Treats one axis as two sources. With the two thresholds, a value of 16000 presses the
      // positive direction, 12000 keeps it held and 7999 releases it, so a stick trembling near
      // one threshold does not repeat the key.
      auto stick = [&](int negative, int positive) {
        auto direction = [&](int source, bool pastOn, bool underOff) {
          bool held = p.held[source] > 0;
          if (!held && pastOn) press(p, source, directionKeys(source), true, out);
          else if (held && underOff) press(p, source, directionKeys(source), false, out);
        };
        // The negative side goes first: a jump from 20000 to -20000 in one event presses left
        // before right is released, while the opposite jump releases left first.
        direction(negative, v <= -kStickOn, v > -kStickOff);
        direction(positive, v >= kStickOn, v < kStickOff);
      };
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick(StickLeft, StickRight);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick(StickUp, StickDown);  // SDL's y grows downward
      // Other axes, such as the right stick and the triggers, send no keys but still count as
      // handled.
      return true;
    }
    default: return false;
  }
}

}  // namespace arcade
