// The window's input record: what a player typed into a password field leaves no trace in it, not
// its text, its length nor when it was typed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/window/recorder.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

struct Typing {
  int frame;
  std::string field, text;
  bool password;
};

// The record of a session with these keystrokes around the same coin and quit.
std::string recordOf(const test::TempDir& dir, const std::string& name, const std::vector<Typing>& typed) {
  InputRecorder r;
  std::string error;
  const std::string path = dir.file(name);
  EXPECT_TRUE(r.open(path, "recorded by the test", error)) << error;
  r.event(3, InputEvent::keyDown(Key::C));
  for (const Typing& t : typed) r.typed(t.frame, t.field, t.text, t.password);
  r.event(40, InputEvent::keyUp(Key::C));
  r.quit(90);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(InputRecorder, APasswordLeavesNoTraceOnlyOtherTypingIsRecorded) {
  test::TempDir dir;
  const std::vector<Typing> name = {{10, "Name", "ab", false}};
  std::vector<Typing> withPassword = name;
  for (int i = 1; i <= 7; ++i) withPassword.push_back({20 + 3 * i, "Pass", std::string("secret!").substr(0, size_t(i)), true});
  const std::string plain = recordOf(dir, "plain.txt", name), typed = recordOf(dir, "typed.txt", withPassword);
  EXPECT_EQ(typed, plain);
  EXPECT_NE(plain.find("10 type Name ab"), std::string::npos);
  EXPECT_EQ(typed.find("Pass"), std::string::npos);
}

}  // namespace
}  // namespace arcade
