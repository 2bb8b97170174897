// Speedometer: the speed gauge. Eleven labels from 0 to speedMax round a dial from 230 degrees down
// to -20, and a needle that points at `Speedometer.speed`, kept within [0, speedMax].
//   Children: "needle" (a UI image turned about its pivot) and "speedLabelTemplate" (hidden once the
//   labels are made); `speedLabel` is the template copied for each label, with a "speedText" child.
#pragma once
#include "platform/game.h"

namespace arcade {

class Speedometer : public Component {
public:
  static inline float speed = 0;
  static constexpr float ZERO_SPEED_ANGLE = 230;
  static constexpr float MAX_SPEED_ANGLE = -20;
  static constexpr int kLabels = 10;  // label steps: eleven labels, 0 to speedMax

  float speedMax = 200;
  float labelRadius = 70;  // pixels from the dial's centre to each number
  // Screen turn of the whole dial: an element turned by (angle + dialTurn) points that way from the
  // +x axis, so -15 sets the sweep from 230 to -20 evenly under the top.
  float dialTurn = -15;
  const ObjectTemplate* speedLabel = nullptr;
  GameObject* needleTranform = nullptr;
  GameObject* speedLabelTemplateTransform = nullptr;

  void start() override;
  void update() override;

  void CreateSpeedLabels();
  void HandlePlayerInput();
  float GetSpeedRotation() const;
};

}  // namespace arcade
