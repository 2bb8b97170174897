// route: a waypoint route, one template over the route class. When its object wakes up (before any
// component starts) the class-wide `points` becomes the object's children in child order: element 0
// is the first target, the last the end of the route.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

template <class Self>
class route : public Component {
public:
  static inline std::vector<Ref<GameObject>> points;

  void awake() override {
    points.clear();
    for (GameObject* child : gameObject()->children()) points.emplace_back(child);
  }
};

}  // namespace arcade
