/*
 * Draws the panel and pushes its settings out in the same pass: the fade speed goes to the number
 * template, the kind of number, colour and force to the PlayerCollisionScript on `Player`. The
 * fields here hold the values between passes, so each slider is drawn from its field and writes
 * back to it. The slider helpers return the y below their block, which lets onGUI stack force
 * under colour when both show. Without a target the panel still draws and its fields still change.
 */
#include "effects/hitpoints/GUIHPParticleScript.h"

#include "effects/hitpoints/PlayerCollisionScript.h"

namespace arcade {

namespace {
constexpr float kWidth = 130;  // controls inside the 150-pixel panel
constexpr float kRow = 24;
const char* const kTypeNames[] = {"Default Color & Force", "Custom Color", "Custom Force", "Custom Color & Force"};
}  // namespace

// Each call moves y down before it draws, so the order of the rows matters: from 174 the sliders
// land at 198, 222 and 246, and 278 is returned.
float GUIHPParticleScript::colorSliders(const gui::Scaled& at, float x, float y) {
  gui::label(at(x, y, kWidth, 22), "Color(RGB)", at.font());
  CR = gui::slider(at(x, y += kRow, kWidth, 20), CR, 0, 1);
  CG = gui::slider(at(x, y += kRow, kWidth, 20), CG, 0, 1);
  CB = gui::slider(at(x, y += kRow, kWidth, 20), CB, 0, 1);
  return y + kRow + 8;
}

float GUIHPParticleScript::forceSliders(const gui::Scaled& at, float x, float y) {
  gui::label(at(x, y, kWidth, 22), "Force(xyz)", at.font());
  Force.x = gui::slider(at(x, y += kRow, kWidth, 20), Force.x, -300, 300);
  Force.y = gui::slider(at(x, y += kRow, kWidth, 20), Force.y, -300, 300);
  Force.z = gui::slider(at(x, y += kRow, kWidth, 20), Force.z, -300, 300);
  gui::label(at(x, y += kRow + 4, kWidth, 22), "Force Scatter", at.font());
  ForceScatter = gui::slider(at(x, y += kRow, kWidth, 20), ForceScatter, 0, 100);
  return y + kRow + 8;
}

void GUIHPParticleScript::onGUI() {
  // Laid out in its own pixels, grown with the screen's text on big and upright windows.
  const gui::Scaled at{guiScaleNow()};
  const float x = 20;
  gui::box(at(10, 10, 150, float(input().screenHeight()) / at.by - 20), "HP Particle Settings", at.font());
  gui::label(at(x, 36, kWidth, 22), "FadeSpeed", at.font());
  FadeSpeed = gui::slider(at(x, 60, kWidth, 20), FadeSpeed, 0.1f, 10);
  setTemplateField(HPP, "HPParticleScript", "FadeSpeed", FadeSpeed);

  auto* target = Player ? Player->get<PlayerCollisionScript>() : nullptr;
  if (ChangeHPType >= 0 && ChangeHPType <= 3) HPParticleTypeName = kTypeNames[ChangeHPType];
  gui::label(at(x, 90, kWidth, 44), HPParticleTypeName, at.font());
  bool back = gui::button(at(x, 136, 60, 26), "<--", at.font());
  bool next = gui::button(at(x + 70, 136, 60, 26), "-->", at.font());
  float y = 174;
  bool color = ChangeHPType == 1 || ChangeHPType == 3, force = ChangeHPType == 2 || ChangeHPType == 3;
  if (color) y = colorSliders(at, x, y);
  if (force) y = forceSliders(at, x, y);
  if (target) {
    if (ChangeHPType >= 0 && ChangeHPType <= 3) target->ChangeHPType = EnumChangeHPType(ChangeHPType);
    // Only what the chosen kind uses is written; the target keeps its other values, and its colour
    // keeps its alpha.
    if (color) {
      target->CustomColor.r = CR;
      target->CustomColor.g = CG;
      target->CustomColor.b = CB;
    }
    if (force) {
      target->CustomForce = Force;
      target->CustomForceScatter = ForceScatter;
    }
  }
  // The step waits until here so that the name, the sliders and the target share one kind for the
  // whole pass. Back from 0 gives 3, next from 3 gives 0.
  if (back) ChangeHPType = ChangeHPType <= 0 ? 3 : ChangeHPType - 1;
  if (next) ChangeHPType = ChangeHPType >= 3 ? 0 : ChangeHPType + 1;
}

ARCADE_COMPONENT(GUIHPParticleScript) {
  c.field("HPP", &GUIHPParticleScript::HPP);
  c.field("Player", &GUIHPParticleScript::Player);
  c.field("ChangeHPType", &GUIHPParticleScript::ChangeHPType);
  c.field("CR", &GUIHPParticleScript::CR);
  c.field("CG", &GUIHPParticleScript::CG);
  c.field("CB", &GUIHPParticleScript::CB);
  c.field("Force", &GUIHPParticleScript::Force);
  c.field("ForceScatter", &GUIHPParticleScript::ForceScatter);
  c.field("FadeSpeed", &GUIHPParticleScript::FadeSpeed);
}

}  // namespace arcade
