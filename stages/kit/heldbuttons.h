// heldbuttons: the steering buttons of a controller. The on-screen buttons come in pressed/released
// pairs that set flags read every frame like a held key; `eachHeld` walks through the held commands
// (right button, left button, the right key, the left key) in that order, one call each, so commands
// held together add up. The keys are those of the two actions the controller steers by (walking by
// default; a vehicle steers).
// It stands on the controller's own line of bases (`Base`, a Component), so the button operations
// are called on the component itself.
#pragma once
#include "core/controls/controls.h"
#include "platform/game.h"

namespace arcade::kit {

template <class Base = Component, controls::Action Left = controls::Action::WalkLeft,
          controls::Action Right = controls::Action::WalkRight>
struct heldbuttons : Base {
  bool moveright = false;  // the on-screen right button is held
  bool moveleft = false;   // the on-screen left button is held

  void moverighttrue() { moveright = true; }
  void moverightfalse() { moveright = false; }
  void moverlefttrue() { moveleft = true; }  // "mover": the name the scenes wire
  void moverleftfalse() { moveleft = false; }

  // A scene reload releases a button held during it.
  void releaseButtons() { moveleft = moveright = false; }

  // `command(+1)` for each right command held, `command(-1)` for each left one.
  template <class Command>
  void eachHeld(Command command) const {
    if (moveright) command(+1);
    if (moveleft) command(-1);
    if (controls::held(Right)) command(+1);
    if (controls::held(Left)) command(-1);
  }
};

// The four button operations of a controller class.
template <class T>
void registerHeldButtons(ClassBuilder<T>& c) {
  c.method("moverighttrue", &T::moverighttrue);
  c.method("moverightfalse", &T::moverightfalse);
  c.method("moverlefttrue", &T::moverlefttrue);
  c.method("moverleftfalse", &T::moverleftfalse);
}

}  // namespace arcade::kit
