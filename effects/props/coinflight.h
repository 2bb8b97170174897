// Sends each coin a player takes flying into the score on the HUD: a drawn coin leaves where the
// coin was, sparkling, spins along an arc and shrinks into the score counter, wherever the layout
// puts that counter at this window's size. Drawn only: the coins' own pickup, points and timing are
// theirs; its flyers are its own children (a shape and a sparkle each, hidden while idle), used in turn.
#pragma once
#include <vector>

#include "platform/game.h"

namespace arcade {

class coinflight : public Component {
public:
  GameObject* target = nullptr;  // the score counter, a UI element
  float seconds = 0.6f;          // from the coin to the counter
  float arrive = 4;              // how far in front of the camera the counter's spot is taken

  void start() override;
  void lateUpdate() override;

  int launched() const { return launched_; }

private:
  struct Coin {
    Ref<GameObject> obj;
    Vec3 at;             // where it was last seen
    bool flown = false;  // taken, and sent flying
  };
  struct Flight {
    GameObject* flyer = nullptr;
    Vec3 from;
    Vec3 size{1, 1, 1};
    float t = -1;  // share of the way flown; negative while the flyer waits
  };
  // Where a flight from `from` is at share t of its way: on the screen along a line (bowed upward)
  // from where `from` shows to the counter's middle, speeding up, and in depth from `from`'s distance
  // to `arrive` in front of the camera, so it ends over the counter whatever the view.
  Vec3 at(Vec3 from, float t) const;
  void launch(Vec3 from);

  std::vector<Coin> coins_;
  std::vector<Flight> flights_;
  size_t next_ = 0;
  int launched_ = 0;
};

}  // namespace arcade
