// stage1speedchange: per-clip-state speed steps and animation playback speeds; O slows, Y restores.
#include "core/menus/stage1speedchange.h"

#include "core/shared/players.h"

namespace arcade {

namespace {
// Returns a reference, so an assignment or += on the call writes the shared static itself and
// every reader of minigamesmovement::speed sees the new value.
float& characterSpeed() { return shared::minigamesmovement::speed; }
}  // namespace

// Gives 0 while anim is empty, which turns the loops in easy, veryeasy and easymode1 into no-ops.
int stage1speedchange::clipCount() { return anim ? int(anim->clipStates().size()) : 0; }

// Gives each clip state the same speed. The value is absolute, so repeated calls don't compound.
void stage1speedchange::setClipSpeed(float speed) {
  if (!anim) return;
  for (const std::string& state : anim->clipStates()) anim->setStateSpeed(state, speed);
}

void stage1speedchange::setAnimatorSpeed(float speed) {
  if (animator) animator->speed = speed;
}

void stage1speedchange::start() {
  // Both handles point at the same Animator. They are static, so with several instances the one
  // that started last decides which animation all of them control.
  animator = gameObject()->animator.get();
  anim = gameObject()->animator.get();
}

void stage1speedchange::update() {
  // Neither key touches the character's movement speed; they change playback only.
  if (keyDown(Key::O)) {
    setClipSpeed(0.5f);
    setAnimatorSpeed(0.5f);
  }
  if (keyDown(Key::Y)) setClipSpeed(1);
}

void stage1speedchange::easy() {
  // Plain assignment, so the result is 2.5 however many clip states there are; the loop matters
  // only in that zero states leave the speed unchanged.
  for (int i = 0; i < clipCount(); ++i) characterSpeed() = 2.5f;
}

void stage1speedchange::veryeasy() {
  // Adds 3 per clip state, not per call: with 4 states a speed of 2 becomes 14. Each further call
  // adds the same again.
  for (int i = 0; i < clipCount(); ++i) characterSpeed() += 3;
}

void stage1speedchange::easymode1() {
  // Also scales with the state count: 4 states add 2.
  for (int i = 0; i < clipCount(); ++i) characterSpeed() += 0.5f;
}

// One fixed step, independent of the clip states, so it works even while anim is empty.
void stage1speedchange::easymodeanimator() { characterSpeed() += 0.5f; }
void stage1speedchange::veryeasymodeanimator() { characterSpeed() += 0.5f; }
void stage1speedchange::normalmode() { setClipSpeed(1); }
void stage1speedchange::normalmode1() { setClipSpeed(1); }
void stage1speedchange::veryeasymode1() { setClipSpeed(0.6f); }
void stage1speedchange::easymodeanimator1() { setAnimatorSpeed(0.8f); }
void stage1speedchange::veryeasymodeanimator1() { setAnimatorSpeed(0.6f); }
void stage1speedchange::normalmodeanimator() { setAnimatorSpeed(1); }
void stage1speedchange::normalmodeanimator1() { setAnimatorSpeed(1); }

ARCADE_COMPONENT(stage1speedchange) {
  c.global("animator", &stage1speedchange::animator);
  c.global("anim", &stage1speedchange::anim);
  c.method("easy", &stage1speedchange::easy);
  c.method("veryeasy", &stage1speedchange::veryeasy);
  c.method("easymode1", &stage1speedchange::easymode1);
  c.method("easymodeanimator", &stage1speedchange::easymodeanimator);
  c.method("veryeasymodeanimator", &stage1speedchange::veryeasymodeanimator);
  c.method("normalmode", &stage1speedchange::normalmode);
  c.method("normalmode1", &stage1speedchange::normalmode1);
  c.method("veryeasymode1", &stage1speedchange::veryeasymode1);
  c.method("easymodeanimator1", &stage1speedchange::easymodeanimator1);
  c.method("veryeasymodeanimator1", &stage1speedchange::veryeasymodeanimator1);
  c.method("normalmodeanimator", &stage1speedchange::normalmodeanimator);
  c.method("normalmodeanimator1", &stage1speedchange::normalmodeanimator1);
}

}  // namespace arcade
