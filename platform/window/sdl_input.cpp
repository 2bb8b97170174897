// Key table and pointer translation.
#include "platform/window/sdl_input.h"

#include <algorithm>

namespace arcade {

namespace {
InputEvent event(InputEvent::Kind kind, int id = 0, float x = 0, float y = 0) {
  // The braces zero the fields not passed here; the key cases fill in the key afterwards.
  InputEvent e{};
  e.kind = kind;
  e.id = id;
  e.x = x;
  e.y = y;
  return e;
}
}  // namespace

std::optional<Key> keyFromSdl(SDL_Keycode k) {
  // SDL's codes for letters, digits and F1 to F12 each run without gaps, so Key must list them in
  // the same order: SDLK_c lands two places after Key::A.
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE: return Key::Escape;
    // Both Shift keys give one Key, as both Enter keys do, so with both held the first release
    // ends the hold and the second is dropped in translate().
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::LeftShift;
    case SDLK_TAB: return Key::Tab;
    default: return std::nullopt;
  }
}

bool SdlInput::leavesField(const SDL_Event& e, bool textFieldHasKeyboard) {
  return textFieldHasKeyboard && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE;
}

void SdlInput::translate(const SDL_Event& e, int w, int h, bool textFieldHasKeyboard, std::vector<InputEvent>& out) {
  auto flip = [&](float y) { return float(h) - y; };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system's auto-repeat is dropped: a held key gives a single KeyDown.
      if (e.key.repeat) return;
      auto k = keyFromSdl(e.key.keysym.sym);
      if (!k) return;
      bool down = e.type == SDL_KEYDOWN;
      // Typing into a field is not play: neither its presses nor its releases reach the game or a
      // recording, except Tab, which moves the focus on to the next field or button. A key the game
      // saw go down still gets its release, so no key stays held.
      if (down) {
        if (textFieldHasKeyboard && *k != Key::Tab) return;
        keysDown_.insert(*k);
      } else if (keysDown_.erase(*k) == 0) {
        return;
      }
      InputEvent ev = event(down ? InputEvent::KeyDown : InputEvent::KeyUp);
      ev.key = *k;
      out.push_back(ev);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
            : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      // Side buttons have no number here and are ignored.
      if (b < 0) return;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      InputEvent ev = event(down ? InputEvent::MouseDown : InputEvent::MouseUp, b, float(e.button.x), flip(float(e.button.y)));
      out.push_back(ev);
      // SDL also reports a finger as a mouse; such an event must not add a second touch to the one
      // from the finger events.
      bool fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
      // Comparing with mouseTouch_ keeps downs and ups in pairs: once a finger has ended the
      // mouse's touch, letting go of the button sends no second TouchUp.
      if (b == 0 && !fromTouch && !touchScreen_ && down != mouseTouch_) {
        mouseTouch_ = down;
        out.push_back(event(down ? InputEvent::TouchDown : InputEvent::TouchUp, 0, ev.x, ev.y));
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      if (SDL_GetRelativeMouseMode()) {
        // A movement has no origin, so y only changes its sign and is not flipped against the
        // height.
        out.push_back(event(InputEvent::MouseDelta, 0, float(e.motion.xrel), float(-e.motion.yrel)));
        return;
      }
      InputEvent ev = event(InputEvent::MouseMove, 0, float(e.motion.x), flip(float(e.motion.y)));
      out.push_back(ev);
      if (mouseTouch_ && e.motion.which != SDL_TOUCH_MOUSEID) out.push_back(event(InputEvent::TouchMove, 0, ev.x, ev.y));
      return;
    }
    case SDL_MOUSEWHEEL: {
      // SDL reverses the values when the system scrolls the flipped way; multiplying by -1 turns
      // them back.
      const float flipped = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.push_back(event(InputEvent::MouseWheel, 0, float(e.wheel.x) * flipped, float(e.wheel.y) * flipped));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Set by the first finger event even if no touch device was found at the start, and not
      // reset, so the mouse makes no touches from then on.
      touchScreen_ = true;
      if (mouseTouch_) {  // a real touch takes over from the mouse's stand-in
        mouseTouch_ = false;
        // Sent before the finger gets its id, because the finger may take id 0 itself. This
        // TouchUp carries the position 0, 0.
        out.push_back(event(InputEvent::TouchUp, 0));
      }
      auto it = fingers_.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // With ids 0 and 2 in use, a new finger gets 1; a lifted finger's id is free for the next.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& kv) { return kv.second == id; })) ++id;
        it = fingers_.insert_or_assign(e.tfinger.fingerId, id).first;
      }
      // A move or release of a finger whose press was not seen has no id and is dropped.
      if (it == fingers_.end()) return;
      auto kind = e.type == SDL_FINGERDOWN ? InputEvent::TouchDown : e.type == SDL_FINGERUP ? InputEvent::TouchUp
                                                                                         : InputEvent::TouchMove;
      // SDL gives finger places as fractions of the window: y 0.25 in a height of 800 is 200 from
      // the top, so 600 from the bottom.
      out.push_back(event(kind, it->second, e.tfinger.x * float(w), flip(e.tfinger.y * float(h))));
      if (e.type == SDL_FINGERUP) fingers_.erase(it);
      return;
    }
    default: pads_.translate(e, out); return;
  }
}

}  // namespace arcade
