// Keys typed into a text field stay out of play and out of recordings, presses and releases alike.
#include "platform/window/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcade {
namespace {

SDL_Event keyEvent(bool down, SDL_Keycode k) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  return e;
}

// Steps: "+a" / "-a" press or release a key with the game in play, "+a*" / "-a*" while a field has the keyboard.
std::string passed(const std::vector<std::string>& steps) {
  SdlInput input;
  std::vector<InputEvent> out;
  std::string seen;
  for (const std::string& s : steps) {
    out.clear();
    input.translate(keyEvent(s[0] == '+', SDLK_a + (s[1] - 'a')), 800, 600, s.size() > 2, out);
    for (const InputEvent& ev : out)
      seen += std::string(ev.kind == InputEvent::KeyDown ? "+" : "-") + char('a' + (int(ev.key) - int(Key::A))) + " ";
  }
  return seen;
}

TEST(SdlInput, TypingInAFieldReachesNeitherTheGameNorARecording) {
  struct Case {
    std::vector<std::string> steps;
    std::string passed;
  };
  const Case cases[] = {
      {{"+p", "-p"}, "+p -p "},                           // play
      {{"+s*", "-s*", "+e*", "-e*"}, ""},                  // a typed password: nothing at all
      {{"+d", "-d*"}, "+d -d "},                          // held in play, let go while typing: released
      {{"+d*", "-d"}, ""},                                // typed, the field closed before the release
      {{"+w", "+x*", "-x*", "-w*"}, "+w -w "},
  };
  for (const Case& c : cases) {
    std::string steps;
    for (auto& s : c.steps) steps += s + " ";
    EXPECT_EQ(passed(c.steps), c.passed) << steps;
  }
}

// Escape pressed in a field leaves the field with its text, and only then is the screen's back key.
TEST(SdlInput, EscapeInAFieldLeavesTheFieldAndReachesNoOne) {
  struct Case {
    bool down;
    SDL_Keycode key;
    bool typing, leaves;
  };
  const Case cases[] = {
      {true, SDLK_ESCAPE, true, true},     // leaves the field
      {false, SDLK_ESCAPE, true, false},   // its release changes nothing
      {true, SDLK_ESCAPE, false, false},   // out of a field: the screen's back key
      {true, SDLK_RETURN, true, false},    // other keys are the field's
      {true, SDLK_a, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SdlInput::leavesField(keyEvent(c.down, c.key), c.typing), c.leaves) << c.key << (c.down ? " down" : " up") << (c.typing ? " typing" : "");
  // Afterwards the game hears the next Escape as its own.
  SdlInput input;
  std::vector<InputEvent> out;
  input.translate(keyEvent(true, SDLK_ESCAPE), 800, 600, false, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, Key::Escape);
}

}  // namespace
}  // namespace arcade
