/*
 * Draws the panel even when there is no camera script to steer; with one, a click only changes its
 * view number, and the camera glides there in its own physics steps.
 */
#include "effects/hitpoints/GUICameraScript.h"

#include "effects/cameras/CameraScript.h"

namespace arcade {

void GUICameraScript::onGUI() {
  float x = float(input().screenWidth()) - 150, y = 10;
  gui::box({x, y, 140, 70}, "Camera");
  bool back = gui::button({x + 10, y + 32, 55, 28}, "<--");
  bool next = gui::button({x + 75, y + 32, 55, 28}, "-->");
  auto* cam = CS ? CS->get<CameraScript>() : nullptr;
  if (!cam) return;
  int last = int(cam->CameraViews.size()) - 1;
  // With 4 views last is 3: going back from 0 reaches -1 and wraps to 3, going on from 3 reaches 4
  // and wraps to 0.
  if (back && --cam->CameraViewNum == -1) cam->CameraViewNum = last;
  if (next && ++cam->CameraViewNum > last) cam->CameraViewNum = 0;
}

ARCADE_COMPONENT(GUICameraScript) { c.field("CS", &GUICameraScript::CS); }

}  // namespace arcade
