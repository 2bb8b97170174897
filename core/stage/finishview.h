// finishview: on the camera of a stage whose camera rides on what the player drives. Once the stage
// is won, the camera leaves its ride and takes the place and turn of `view`, so the stage ends on a
// view of its finish while the vehicle rolls on out of it.
#pragma once
#include "platform/game.h"

namespace arcade {

class finishview : public Component {
public:
  Ref<GameObject> view;  // set in the scene: where the camera stands for the end of a won stage

  void lateUpdate() override;

private:
  bool standing = false;  // at the view
};

}  // namespace arcade
