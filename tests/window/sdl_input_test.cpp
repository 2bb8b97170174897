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

}  // namespace
}  // namespace arcade
