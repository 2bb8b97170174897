// Reading and writing input scripts.
#include "platform/script/input_script.h"

#include <algorithm>
#include <sstream>

#include "platform/objects/registry.h"

namespace arcade {

namespace {
// Turns script text into frame-ordered events, and input events back into script lines.
// parseInputScript cuts the comment off each line, splits the rest into words and looks the second
// word up in kReaders. The reader found there gets a Line, which lends it the words, the raw text
// and the event being built, and answers with an error message or an empty string. The first error
// ends the parse, so a caller gets the whole script or nothing. Fields and methods are looked up
// in the registry while parsing, so it has to be filled beforehand.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// One line of a script: its words (the frame number, the event, its arguments) and the event it
// makes. A reader fills the event in and returns what is wrong, or nothing.
struct Line {
  // The references point at locals of parseInputScript's loop and are good only while the reader
  // runs; text that must last is copied into the event.
  const std::vector<std::string>& w;
  const std::string& body;  // the line without its comment
  const std::vector<std::string>* knownObjects;
  ScriptEvent& e;

  const std::string& event() const { return w[1]; }
  // Unsigned, so with fewer than two words this would wrap to a huge count; parseInputScript
  // rejects such lines before it calls a reader.
  size_t argc() const { return w.size() - 2; }
  bool need(size_t lo, size_t hi) const { return argc() >= lo && argc() <= hi; }
  bool num(size_t i, float& out) const { return parseFloat(w[i], out); }
  bool object(const std::string& name) const {
    // Without a list every name passes.
    return !knownObjects || std::find(knownObjects->begin(), knownObjects->end(), name) != knownObjects->end();
  }
  // The int argument at `i`, when the line has one.
  std::string optionalInt(size_t i) const {
    // A missing argument is no error: e.arg stays empty, which keeps "no argument" apart from 0.
    // `e` is a reference, so this const method can still write through it.
    if (w.size() <= i) return "";
    int v;
    if (!parseInt(w[i], v)) return "expected an int, got \"" + w[i] + "\"";
    e.arg = v;
    return "";
  }
};
using Reader = std::string (*)(const Line&);

std::string readKey(const Line& l) {
  const std::string& ev = l.event();
  if (!l.need(1, 1)) return ev + " takes one key";
  auto k = keyFromName(l.w[2]);
  if (!k) return "unknown key \"" + l.w[2] + "\"";
  // ScriptEvent::kind stays at its default, Input, here and in the touch, mouse and axis readers;
  // they set only the kind inside e.input.
  l.e.input.kind = ev == "key_down" ? InputEvent::KeyDown : InputEvent::KeyUp;
  l.e.input.key = *k;
  return "";
}

std::string readTouch(const Line& l) {
  const std::string& ev = l.event();
  InputEvent& in = l.e.input;
  if (ev == "touch_up") {
    if (!l.need(1, 1) || !parseInt(l.w[2], in.id)) return "touch_up takes ID";
    in.kind = InputEvent::TouchUp;
    return "";
  }
  // need() comes first because || stops at the first failure, which keeps w[3] and w[4] from being
  // read on a short line.
  if (!l.need(3, 3) || !parseInt(l.w[2], in.id) || !l.num(3, in.x) || !l.num(4, in.y)) return ev + " takes ID X Y";
  in.kind = ev == "touch_down" ? InputEvent::TouchDown : InputEvent::TouchMove;
  return "";
}

std::string readMouse(const Line& l) {
  const std::string& ev = l.event();
  InputEvent& in = l.e.input;
  if (!l.need(2, 2) || !l.num(2, in.x) || !l.num(3, in.y)) return ev + " takes two numbers";
  // The last branch takes whatever name is left, which is mouse_delta; a new name mapped to this
  // reader in kReaders needs its own test here or becomes a MouseDelta.
  in.kind = ev == "mouse_down" ? InputEvent::MouseDown : ev == "mouse_up" ? InputEvent::MouseUp
          : ev == "mouse_move" ? InputEvent::MouseMove : ev == "mouse_wheel" ? InputEvent::MouseWheel : InputEvent::MouseDelta;
  return "";
}

std::string readAxis(const Line& l) {
  if (!l.need(2, 2) || !l.num(3, l.e.input.x)) return "axis takes NAME VALUE";
  static const char* const kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
  if (std::none_of(std::begin(kAxes), std::end(kAxes), [&](const char* a) { return l.w[2] == a; }))
    return "unknown axis \"" + l.w[2] + "\"";
  l.e.input.kind = InputEvent::Axis;
  l.e.input.name = l.w[2];
  return "";
}

std::string readPress(const Line& l) {
  const std::string& ev = l.event();
  bool press = ev == "press";
  // release admits exactly one argument, so the optionalInt(3) call below finds no fourth word and
  // leaves arg empty.
  if (press ? !l.need(1, 2) : !l.need(1, 1)) return ev + " takes an object name" + (press ? " and an optional int" : "");
  if (!l.object(l.w[2])) return "unknown object \"" + l.w[2] + "\"";
  l.e.kind = press ? ScriptEvent::Press : ScriptEvent::Release;
  l.e.name = l.w[2];
  return l.optionalInt(3);
}

std::string readType(const Line& l) {
  if (l.argc() < 1) return "type takes NAME TEXT...";
  const std::string& name = l.w[2];
  if (!l.object(name)) return "unknown object \"" + name + "\"";
  l.e.kind = ScriptEvent::Type;
  l.e.name = name;
  // The text is the rest of the line after the name, as written.
  size_t at = l.body.find(name, l.body.find(l.event()) + l.event().size()) + name.size();
  std::string rest = at < l.body.size() ? l.body.substr(at) : "";
  size_t first = rest.find_first_not_of(" \t");
  std::string& text = l.e.text;
  // Blanks inside the text survive, so a text written as "a  b " is stored as "a  b". A line that
  // ends after the name gives an empty text, which is accepted.
  text = first == std::string::npos ? "" : rest.substr(first);
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return "";
}

std::string readAd(const Line& l) {
  if (!l.need(1, 1) || (l.w[2] != "finished" && l.w[2] != "skipped" && l.w[2] != "failed"))
    return "ad takes finished, skipped or failed";
  l.e.kind = ScriptEvent::Ad;
  l.e.text = l.w[2];
  return "";
}

std::string readSet(const Line& l) {
  if (l.argc() < 2) return "set takes Class.field VALUE";
  GlobalField* g = registry::findGlobal(l.w[2]);
  if (!g) return "unknown field \"" + l.w[2] + "\"";
  if (g->type == "ref") return "\"" + l.w[2] + "\" is a reference and cannot be set";
  l.e.kind = ScriptEvent::Set;
  l.e.name = l.w[2];
  l.e.text = l.w[3];
  // Words are joined by one space each, so "1   2" is stored as "1 2"; readType keeps the spacing
  // instead.
  for (size_t i = 4; i < l.w.size(); ++i) l.e.text += " " + l.w[i];
  // Check the value now so a typo fails before frame 0.
  if (!g->check(l.e.text)) return "\"" + l.e.text + "\" is not a " + g->type + " for " + l.w[2];
  return "";
}

std::string readCall(const Line& l) {
  if (!l.need(2, 3)) return "call takes NAME Class.method [INT]";
  if (!l.object(l.w[2])) return "unknown object \"" + l.w[2] + "\"";
  const std::string& target = l.w[3];
  size_t dot = target.find('.');
  // A target without a dot skips the lookup and gets the same error as an unknown class. For
  // "Door.open" the class is "Door" and m becomes "open".
  const ClassInfo* cls = dot == std::string::npos ? nullptr : registry::findClass(target.substr(0, dot));
  if (!cls) return "unknown component in \"" + target + "\"";
  std::string m = target.substr(dot + 1);
  if (!cls->methods.count(m) && !cls->intMethods.count(m)) return "unknown method \"" + target + "\"";
  l.e.kind = ScriptEvent::Call;
  l.e.name = l.w[2];
  l.e.text = target;
  return l.optionalInt(4);
}

std::string readQuit(const Line& l) {
  if (l.argc()) return "quit takes nothing";
  l.e.kind = ScriptEvent::Quit;
  return "";
}

const std::pair<const char*, Reader> kReaders[] = {
    {"key_down", readKey},     {"key_up", readKey},        {"touch_down", readTouch}, {"touch_move", readTouch},
    {"touch_up", readTouch},   {"mouse_down", readMouse},  {"mouse_up", readMouse},   {"mouse_move", readMouse},
    {"mouse_delta", readMouse}, {"mouse_wheel", readMouse}, {"axis", readAxis},        {"press", readPress},      {"release", readPress},
    {"type", readType},        {"ad", readAd},             {"set", readSet},          {"call", readCall},
    {"quit", readQuit},
};
}  // namespace

std::optional<InputScript> parseInputScript(const std::string& text, const std::string& source,
                                            const std::vector<std::string>* knownObjects, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  auto fail = [&](const std::string& msg) {
    error = source + ":" + std::to_string(n) + ": " + msg;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++n;
    // Without a '#', find gives npos and substr keeps the whole line. The cut is made before the
    // event is known, so a '#' ends typed text too.
    std::string body = line.substr(0, line.find('#'));
    auto w = words(body);
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = n;
    if (!parseInt(w[0], e.frame) || e.frame < 0) return fail("expected a frame number, got \"" + w[0] + "\"");
    if (w.size() < 2) return fail("expected an event after the frame number");
    auto reader = std::find_if(std::begin(kReaders), std::end(kReaders), [&](const auto& r) { return w[1] == r.first; });
    if (reader == std::end(kReaders)) return fail("unknown event \"" + w[1] + "\"");
    if (std::string wrong = reader->second(Line{w, body, knownObjects, e}); !wrong.empty()) return fail(wrong);
    script.events.push_back(std::move(e));
  }
  // Lines may be written in any frame order. Stability matters within one frame: a key_down
  // written before its key_up must stay before it.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

std::string scriptLine(int frame, const InputEvent& e) {
  // std::to_string gives six decimals, so 1.5 arrives as "1.500000" and leaves as "1.5". The point
  // stops the stripping of zeros: 100 goes from "100.000000" through "100." to "100".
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
    case InputEvent::MouseWheel: return p + "mouse_wheel " + f(e.x) + " " + f(e.y);
  }
  return p + "# ?";
}

}  // namespace arcade
