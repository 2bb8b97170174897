// Bends a drawn figure into a jump pose while it is off the ground, and straight again as it lands.
// It sits on the figure's "Model" (the child its controller's states move) and eases the figure's
// joints into a tuck over a tenth of a second. Drawn only: it turns joints of its own inside the limbs
// (the states turn the limbs above them), never the controller, its collider or its body; and it
// gives way while the controller plays a state it does not pose over (a recoil, a punch, a runner's
// own jump).
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class jumppose : public Component {
public:
  // The joints it bends (paths under the model: the shared figure's) and each one's full pose.
  struct Joint {
    const char* path;
    Vec3 pose;  // euler degrees
  };
  static constexpr Joint kJoints[] = {{"Hips/LegNear/Tuck", {-70, 0, 0}}, {"Hips/LegFar/Tuck", {30, 0, 0}},
                                      {"Upper/ArmNear/Reach", {-150, 0, 15}}, {"Upper/ArmFar/Reach", {-40, 0, -10}}};
  // The states of the controller it poses over ("" is none played yet).
  std::vector<std::string> over{"", "idle", "walk", "march"};
  float lift = 0.2f;  // the feet this high over what stands under them count as off the ground
  float ease = 0.1f;  // seconds from standing to the full pose, and back

  void start() override;
  void update() override;

  float weight() const { return weight_; }  // 0 standing .. 1 the full pose
  bool airborne() const;                    // the figure's feet are off the ground

private:
  bool posing() const;  // the controller plays a state this pose goes over
  std::vector<Ref<GameObject>> found_;
  float weight_ = 0;
};

}  // namespace arcade
