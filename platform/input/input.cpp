// The input snapshot and the key names of the input script.
#include "platform/input/input.h"

#include <algorithm>

namespace arcade {

namespace {
// Turns the events queued since the last frame into a snapshot, and translates between keys and
// their names. beginFrame() first clears what lasts one frame, then replays pending_ in order over
// what carries over: held keys and buttons, the pointer position, live touches and axis values.
// axis() and the virtual button read the result, and they reach keys through key() and keyDown(),
// which also note each key as asked.
const char* const kKeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right", "Space", "Return", "Escape", "LeftShift",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Tab"};
// Only the count is checked: the names must also follow the enum's order, since both lookups use
// the enum value as the index.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == size_t(Key::Count));
}  // namespace

std::optional<Key> keyFromName(const std::string& name) {
  for (int i = 0; i < int(Key::Count); ++i)
    if (name == kKeyNames[i]) return Key(i);
  return std::nullopt;
}

const char* keyName(Key key) { return kKeyNames[int(key)]; }

void Input::beginFrame() {
  asked_.fill(false);
  down_.fill(false);
  up_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  anyDown_ = false;
  mouseDelta_ = {};
  wheel_ = {};
  // Touches that ended last frame go; the rest are stationary until moved.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) { t.phase = TouchPhase::Stationary; t.delta = {}; }

  for (const InputEvent& e : pending_) {
    switch (e.kind) {
      case InputEvent::KeyDown:
        // A repeated KeyDown for a held key changes nothing, so heldCount_ stays equal to the
        // number of held keys. A press and release within one frame leaves held_ false but both
        // down_ and up_ true.
        if (!held_[int(e.key)]) { held_[int(e.key)] = true; down_[int(e.key)] = true; anyDown_ = true; ++heldCount_; }
        break;
      case InputEvent::KeyUp:
        if (held_[int(e.key)]) { held_[int(e.key)] = false; up_[int(e.key)] = true; --heldCount_; }
        break;
      case InputEvent::MouseDown:
      case InputEvent::MouseUp: {
        int b = std::clamp(e.id, 0, 2);
        mouse_ = {e.x, e.y};
        mouseKnown_ = true;
        bool press = e.kind == InputEvent::MouseDown;
        // The edge is found by comparing with the old state, so this must run before mouseHeld_ is
        // updated.
        if (mouseHeld_[b] != press) (press ? mouseDown_ : mouseUp_)[b] = true;
        mouseHeld_[b] = press;
        break;
      }
      case InputEvent::MouseMove:
        // The first position seen is where the pointer is, not a movement from the corner.
        if (mouseKnown_) {
          mouseDelta_.x += e.x - mouse_.x;
          mouseDelta_.y += e.y - mouse_.y;
        }
        mouse_ = {e.x, e.y};
        mouseKnown_ = true;
        break;
      case InputEvent::MouseDelta:
        mouseDelta_.x += e.x;
        mouseDelta_.y += e.y;
        break;
      case InputEvent::TouchDown:
        // A reused id replaces its old touch, so no two touches share an id.
        std::erase_if(touches_, [&](const Touch& t) { return t.id == e.id; });
        touches_.push_back({e.id, {e.x, e.y}, {}, TouchPhase::Began});
        break;
      case InputEvent::TouchMove:
        for (Touch& t : touches_)
          if (t.id == e.id) {
            t.delta = {e.x - t.position.x, e.y - t.position.y};
            t.position = {e.x, e.y};
            // A touch that begins and moves in one frame stays Began, so its start is not missed.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
          }
        break;
      case InputEvent::TouchUp:
        for (Touch& t : touches_)
          if (t.id == e.id) t.phase = TouchPhase::Ended;
        break;
      case InputEvent::Axis:
        axisOverride_[e.name] = std::clamp(e.x, -1.0f, 1.0f);
        break;
      case InputEvent::MouseWheel:
        wheel_.x += e.x;
        wheel_.y += e.y;
        break;
    }
  }
  pending_.clear();
}

float Input::axis(const std::string& name) const {
  if (withheld_) return 0;
  // An override lasts across frames until another Axis event for that name; a value of 0 hands the
  // axis back to the keys.
  if (auto it = axisOverride_.find(name); it != axisOverride_.end() && it->second != 0) return it->second;
  // Both keys of each direction are asked, whichever is held.
  if (name == "Horizontal") {
    // The || below stops at the first held key, so without this loop the second would not be noted
    // as asked.
    for (Key k : {Key::A, Key::D, Key::Left, Key::Right}) ask(k);
  } else if (name == "Vertical") {
    for (Key k : {Key::W, Key::S, Key::Up, Key::Down}) ask(k);
  }
  // Opposite directions cancel: D with Left gives 1 - 1 = 0, while D with Right is still 1.
  if (name == "Horizontal")
    return float((key(Key::D) || key(Key::Right)) - (key(Key::A) || key(Key::Left)));
  if (name == "Vertical")
    return float((key(Key::W) || key(Key::Up)) - (key(Key::S) || key(Key::Down)));
  if (name == "Mouse X") return mouseDelta_.x * 0.1f;
  if (name == "Mouse Y") return mouseDelta_.y * 0.1f;
  return 0;
}

bool Input::button(const std::string& name) const { return name == "Jump" && key(Key::Space); }
bool Input::buttonDown(const std::string& name) const { return name == "Jump" && keyDown(Key::Space); }

}  // namespace arcade
