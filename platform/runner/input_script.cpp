// Reading and writing input scripts.
#include "platform/runner/input_script.h"

#include <algorithm>
#include <sstream>

#include "platform/registry.h"

namespace arcade {

namespace {
// Splits at any run of whitespace, so tabs, doubled spaces and the '\r' of a CRLF line never reach
// a word. A blank line gives an empty list.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}
}  // namespace

// Reads one event per line and stops at the first faulty one, leaving its message in `error`; on
// success `error` is not touched. With `knownObjects` null, object names pass unchecked, which
// lets a caller learn the names a script uses before it has a list to check them against.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& source,
                                            const std::vector<std::string>* knownObjects, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  // Takes `n` by reference, so the message carries the line being read when it is called, as in
  // "stdin:3: quit takes nothing".
  auto fail = [&](const std::string& msg) {
    error = source + ":" + std::to_string(n) + ": " + msg;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++n;
    // A '#' starts a comment wherever it stands, even inside the text of `type` or `set`. Without
    // one, find gives npos and substr keeps the whole line.
    std::string body = line.substr(0, line.find('#'));
    auto w = words(body);
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = n;
    if (!parseInt(w[0], e.frame) || e.frame < 0) return fail("expected a frame number, got \"" + w[0] + "\"");
    if (w.size() < 2) return fail("expected an event after the frame number");
    const std::string& ev = w[1];
    // Counts the words after the event name: "10 touch_up 2" has three words, so argc is 1 and the
    // argument is w[2].
    size_t argc = w.size() - 2;
    auto need = [&](size_t lo, size_t hi) { return argc >= lo && argc <= hi; };
    // The index is into `w`, not into the arguments, and is not checked here: each caller tests
    // the word count first, and || stops before a missing word is read.
    auto num = [&](size_t i, float& out) { return parseFloat(w[i], out); };
    auto object = [&](const std::string& name) {
      return !knownObjects || std::find(knownObjects->begin(), knownObjects->end(), name) != knownObjects->end();
    };
    if (ev == "key_down" || ev == "key_up") {
      if (!need(1, 1)) return fail(ev + " takes one key");
      auto k = keyFromName(w[2]);
      if (!k) return fail("unknown key \"" + w[2] + "\"");
      e.input.kind = ev == "key_down" ? InputEvent::KeyDown : InputEvent::KeyUp;
      e.input.key = *k;
    } else if (ev == "touch_down" || ev == "touch_move") {
      if (!need(3, 3) || !parseInt(w[2], e.input.id) || !num(3, e.input.x) || !num(4, e.input.y))
        return fail(ev + " takes ID X Y");
      e.input.kind = ev == "touch_down" ? InputEvent::TouchDown : InputEvent::TouchMove;
    } else if (ev == "touch_up") {
      if (!need(1, 1) || !parseInt(w[2], e.input.id)) return fail("touch_up takes ID");
      e.input.kind = InputEvent::TouchUp;
    } else if (ev == "mouse_down" || ev == "mouse_up" || ev == "mouse_move" || ev == "mouse_delta") {
      if (!need(2, 2) || !num(2, e.input.x) || !num(3, e.input.y)) return fail(ev + " takes two numbers");
      e.input.kind = ev == "mouse_down" ? InputEvent::MouseDown : ev == "mouse_up" ? InputEvent::MouseUp
                   : ev == "mouse_move" ? InputEvent::MouseMove : InputEvent::MouseDelta;
    } else if (ev == "axis") {
      if (!need(2, 2) || !num(3, e.input.x)) return fail("axis takes NAME VALUE");
      static const char* const kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
      if (std::none_of(std::begin(kAxes), std::end(kAxes), [&](const char* a) { return w[2] == a; }))
        return fail("unknown axis \"" + w[2] + "\"");
      e.input.kind = InputEvent::Axis;
      e.input.name = w[2];
    } else if (ev == "press" || ev == "release") {
      if (ev == "press" ? !need(1, 2) : !need(1, 1)) return fail(ev + " takes an object name" + (ev == "press" ? " and an optional int" : ""));
      if (!object(w[2])) return fail("unknown object \"" + w[2] + "\"");
      e.kind = ev == "press" ? ScriptEvent::Press : ScriptEvent::Release;
      e.name = w[2];
      // Only `press` can get here with two arguments, since `release` was held to one above.
      if (argc == 2) {
        int v;
        if (!parseInt(w[3], v)) return fail("expected an int, got \"" + w[3] + "\"");
        e.arg = v;
      }
    } else if (ev == "type") {
      if (argc < 1) return fail("type takes NAME TEXT...");
      if (!object(w[2])) return fail("unknown object \"" + w[2] + "\"");
      e.kind = ScriptEvent::Type;
      e.name = w[2];
      // The text is the rest of the line after the name, as written.
      size_t at = body.find(w[2], body.find(ev) + ev.size()) + w[2].size();
      // For "5 type Name  a  b " the rest is "  a  b ". Leading blanks go here and trailing ones
      // below, leaving "a  b" with its inner spacing kept. A name with nothing after it gives an
      // empty text, which is accepted.
      std::string rest = at < body.size() ? body.substr(at) : "";
      size_t first = rest.find_first_not_of(" \t");
      e.text = first == std::string::npos ? "" : rest.substr(first);
      while (!e.text.empty() && (e.text.back() == '\r' || e.text.back() == ' ' || e.text.back() == '\t')) e.text.pop_back();
    } else if (ev == "ad") {
      if (!need(1, 1) || (w[2] != "finished" && w[2] != "skipped" && w[2] != "failed"))
        return fail("ad takes finished, skipped or failed");
      e.kind = ScriptEvent::Ad;
      e.text = w[2];
    } else if (ev == "set") {
      if (argc < 2) return fail("set takes Class.field VALUE");
      GlobalField* g = registry::findGlobal(w[2]);
      if (!g) return fail("unknown field \"" + w[2] + "\"");
      if (g->type == "ref") return fail("\"" + w[2] + "\" is a reference and cannot be set");
      e.kind = ScriptEvent::Set;
      e.name = w[2];
      e.text = w[3];
      // The value is put together again from words, so a run of blanks inside it becomes a single
      // space, unlike the text of `type`.
      for (size_t i = 4; i < w.size(); ++i) e.text += " " + w[i];
      // Check the value now so a typo fails before frame 0.
      if (!g->check(e.text)) return fail("\"" + e.text + "\" is not a " + g->type + " for " + w[2]);
    } else if (ev == "call") {
      if (!need(2, 3)) return fail("call takes NAME Class.method [INT]");
      if (!object(w[2])) return fail("unknown object \"" + w[2] + "\"");
      size_t dot = w[3].find('.');
      // "Door.open" looks up class "Door", then method "open". A word without a dot leaves `cls`
      // null and fails on the next line, so the substr past the dot only runs with a real
      // position.
      const ClassInfo* cls = dot == std::string::npos ? nullptr : registry::findClass(w[3].substr(0, dot));
      if (!cls) return fail("unknown component in \"" + w[3] + "\"");
      std::string m = w[3].substr(dot + 1);
      // A method found in either table will do, whether or not an INT follows.
      if (!cls->methods.count(m) && !cls->intMethods.count(m)) return fail("unknown method \"" + w[3] + "\"");
      e.kind = ScriptEvent::Call;
      e.name = w[2];
      e.text = w[3];
      if (argc == 3) {
        int v;
        if (!parseInt(w[4], v)) return fail("expected an int, got \"" + w[4] + "\"");
        e.arg = v;
      }
    } else if (ev == "quit") {
      if (argc) return fail("quit takes nothing");
      e.kind = ScriptEvent::Quit;
    } else {
      return fail("unknown event \"" + ev + "\"");
    }
    script.events.push_back(std::move(e));
  }
  // Lines may be written in any frame order. The sort must be stable so that events of one frame
  // keep their written order: a key_down followed by a key_up in frame 5 must not swap.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

// Writes one event in the syntax parseInputScript reads, without a line break at the end.
std::string scriptLine(int frame, const InputEvent& e) {
  // to_string gives six decimals, and the trailing zeros go: 1.5 becomes "1.500000", then "1.5".
  // The point stops the stripping, so 100 becomes "100." and then "100", not "1". Anything finer
  // than six decimals is rounded away.
  auto f = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  std::string p = std::to_string(frame) + " ";
  switch (e.kind) {
    case InputEvent::KeyDown: return p + "key_down " + keyName(e.key);
    case InputEvent::KeyUp: return p + "key_up " + keyName(e.key);
    case InputEvent::MouseDown: return p + "mouse_down " + f(e.x) + " " + f(e.y);
    case InputEvent::MouseUp: return p + "mouse_up " + f(e.x) + " " + f(e.y);
    case InputEvent::MouseMove: return p + "mouse_move " + f(e.x) + " " + f(e.y);
    case InputEvent::MouseDelta: return p + "mouse_delta " + f(e.x) + " " + f(e.y);
    case InputEvent::TouchDown: return p + "touch_down " + std::to_string(e.id) + " " + f(e.x) + " " + f(e.y);
    case InputEvent::TouchMove: return p + "touch_move " + std::to_string(e.id) + " " + f(e.x) + " " + f(e.y);
    case InputEvent::TouchUp: return p + "touch_up " + std::to_string(e.id);
    case InputEvent::Axis: return p + "axis " + e.name + " " + f(e.x);
  }
  // Reached only by a kind with no case above; the '#' makes the rest of the line a comment.
  return p + "# ?";
}

}  // namespace arcade
