// The speed gauge: builds its labels once, then turns the needle every frame.
#include "stages/vehicle/Speedometer.h"

#include <algorithm>
#include <cmath>

namespace arcade {

namespace {
// Places `e` (on the dial's anchor) so that its pivot sits `d` pixels from the dial's centre.
void pivotOnDial(const UIElement& dial, UIElement& e, Vec2 d) {
  const float fx = 0.5f * float(int(dial.anchor) % 3), fy = 0.5f * float(int(dial.anchor) / 3);
  e.anchor = dial.anchor;
  e.offset = {dial.offset.x + dial.size.x * (0.5f - fx) + e.size.x * (fx - e.pivot.x) + d.x,
              dial.offset.y + dial.size.y * (0.5f - fy) + e.size.y * (fy - e.pivot.y) + d.y};
}
}  // namespace

void Speedometer::start() {
  GameObject* self = gameObject();
  needleTranform = self->findChild("needle");
  speedLabelTemplateTransform = self->findChild("speedLabelTemplate");
  hide(speedLabelTemplateTransform);
  speed = 0;
  speedMax = 200;
  CreateSpeedLabels();
  // Drawn last, over the labels.
  if (needleTranform) {
    needleTranform->setParent(nullptr, false);
    needleTranform->setParent(self, false);
    if (self->ui && needleTranform->ui) pivotOnDial(*self->ui, *needleTranform->ui, {0, 0});
  }
}

void Speedometer::CreateSpeedLabels() {
  GameObject* self = gameObject();
  const UIElement* dial = self->ui.get();
  for (int i = 0; i <= kLabels; ++i) {
    const float share = float(i) / kLabels;
    const float angle = ZERO_SPEED_ANGLE - share * (ZERO_SPEED_ANGLE - MAX_SPEED_ANGLE);
    GameObject* label = instantiate(speedLabel, self->position(), self->rotation());
    if (!label) return;
    label->setParent(self, false);
    if (label->ui) {
      label->ui->angle = angle + dialTurn;
      if (dial) pivotOnDial(*dial, *label->ui, {0, 0});
    }
    GameObject* text = label->findChild("speedText");
    if (!text || !text->ui) continue;
    text->ui->text = formatNumber(int(std::lround(share * speedMax)));
    // The number stands upright on its ring, so it is placed there rather than turned.
    text->ui->angle = 0;
    const float rad = (angle + dialTurn) * 3.14159265f / 180;
    if (dial) pivotOnDial(*dial, *text->ui, {labelRadius * std::cos(rad), -labelRadius * std::sin(rad)});
  }
}

void Speedometer::update() {
  HandlePlayerInput();
  if (needleTranform && needleTranform->ui) needleTranform->ui->angle = GetSpeedRotation() + dialTurn;
}

void Speedometer::HandlePlayerInput() { speed = std::clamp(speed, 0.0f, speedMax); }

float Speedometer::GetSpeedRotation() const {
  return ZERO_SPEED_ANGLE - speed / speedMax * (ZERO_SPEED_ANGLE - MAX_SPEED_ANGLE);
}

ARCADE_COMPONENT(Speedometer) {
  c.field("labelRadius", &Speedometer::labelRadius);
  c.field("dialTurn", &Speedometer::dialTurn);
  c.field("speedLabel", &Speedometer::speedLabel);
  c.global("speed", &Speedometer::speed);
  c.method("CreateSpeedLabels", &Speedometer::CreateSpeedLabels);
  c.method("HandlePlayerInput", &Speedometer::HandlePlayerInput);
}

}  // namespace arcade
