// initialsentry: choosing and storing three initials.
#include "core/cabinet/initialsentry.h"

#include "core/cabinet/HighScores.h"

namespace arcade {

// Edits three letters in place at one slot, from keys polled in update or from the registered
// methods, and redraws through show after a change. Taking the third letter or staying idle leads
// to finish, which stores the entry and starts leave to load the next scene. score and after are
// class-wide and have to be set before this scene starts.
void initialsentry::start() { show(); }

void initialsentry::update() {
  if (done) return;
  const Input& in = input();
  bool any = in.anyKeyDown() || in.mouseButtonDown(0);
  for (const Touch& t : in.touches()) any = any || t.phase == TouchPhase::Began;
  // A key, click or new touch restarts the idle time, even one that changes nothing; unscaled time
  // keeps it running at a time scale of 0.
  idle = any ? 0 : idle + unscaledDeltaTime();
  // The pad's A button arrives as Return together with W: taking a letter wins over changing it.
  if (keyDown(Key::Return) || keyDown(Key::Space)) next();
  else if (keyDown(Key::W) || keyDown(Key::Up)) up();
  else if (keyDown(Key::S) || keyDown(Key::Down)) down();
  else if (keyDown(Key::A) || keyDown(Key::Left)) back();
  else if (keyDown(Key::D) || keyDown(Key::Right)) slot = std::min(slot + 1, 2), show();
  if (!done && idle >= idleSeconds) finish();
}

void initialsentry::up() {
  if (done) return;
  char& c = initials[size_t(slot)];
  // Wraps from Z to A, as down does from A to Z, so letters that start as AAA stay within the
  // alphabet.
  c = c == 'Z' ? 'A' : char(c + 1);
  show();
}

void initialsentry::down() {
  if (done) return;
  char& c = initials[size_t(slot)];
  c = c == 'A' ? 'Z' : char(c - 1);
  show();
}

void initialsentry::next() {
  if (done) return;
  if (slot < 2) {
    ++slot;
    show();
  } else {
    finish();
  }
}

void initialsentry::back() {
  if (done || slot == 0) return;
  --slot;
  show();
}

void initialsentry::show() {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    if (i) text += "  ";
    // A letter takes three characters with or without the mark: with slot 1, AAA reads " A   [A]
    // A ".
    text += i == slot && !done ? std::string("[") + initials[size_t(i)] + "]" : std::string(" ") + initials[size_t(i)] + " ";
  }
  setText(letters.get(), text);
  setText(scoreLabel.get(), std::to_string(score));
}

void initialsentry::finish() {
  // Set before show, so no letter is drawn as current, and input during the closing message can
  // neither change nor store the entry again.
  done = true;
  int place = HighScores::insert(initials, score);
  show();
  // A place of 0 means the score did not get into the table.
  setText(prompt.get(), place ? initials + " is number " + std::to_string(place) + " in the table" : "The table is full");
  startCoroutine("leave");
}

Task initialsentry::leave() {
  co_await wait(shownSeconds);
  loadScene(after);
}

ARCADE_COMPONENT(initialsentry) {
  c.field("letters", &initialsentry::letters);
  c.field("scoreLabel", &initialsentry::scoreLabel);
  c.field("prompt", &initialsentry::prompt);
  c.field("idleSeconds", &initialsentry::idleSeconds);
  c.field("shownSeconds", &initialsentry::shownSeconds);
  c.global("score", &initialsentry::score);
  c.global("after", &initialsentry::after);
  c.method("up", &initialsentry::up);
  c.method("down", &initialsentry::down);
  c.method("next", &initialsentry::next);
  c.method("back", &initialsentry::back);
  c.sequence("leave", &initialsentry::leave);
}

}  // namespace arcade
