// The "Camera" panel at the top right: steps the camera's preset view back and forth, wrapping
// round at either end.
#pragma once
#include "platform/game.h"

namespace arcade {

class CameraScript;

class GUICameraScript : public Component {
public:
  Ref<GameObject> CS;  // the object carrying the CameraScript it steers

  void onGUI() override;
};

}  // namespace arcade
