#include "effects/hitpoints/GUICameraScript.h"

#include "effects/cameras/CameraScript.h"

namespace arcade {

void GUICameraScript::onGUI() {
  // Laid out in its own pixels, grown with the screen's text on big and upright windows.
  const gui::Scaled at{guiScaleNow()};
  const float x = float(input().screenWidth()) / at.by - 150, y = 10;
  gui::box(at(x, y, 140, 70), "Camera", at.font());
  bool back = gui::button(at(x + 10, y + 32, 55, 28), "<--", at.font());
  bool next = gui::button(at(x + 75, y + 32, 55, 28), "-->", at.font());
  auto* cam = CS ? CS->get<CameraScript>() : nullptr;
  if (!cam) return;
  int last = int(cam->CameraViews.size()) - 1;
  if (back && --cam->CameraViewNum == -1) cam->CameraViewNum = last;
  if (next && ++cam->CameraViewNum > last) cam->CameraViewNum = 0;
}

ARCADE_COMPONENT(GUICameraScript) { c.field("CS", &GUICameraScript::CS); }

}  // namespace arcade
