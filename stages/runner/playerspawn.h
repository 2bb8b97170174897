// playerspawn ... playerspawn5: debug watchers of a key sequence of A and D presses. Each right key
// moves one step on; the whole sequence logs "you" and starts over. Any other key or mouse button
// logs "wrong key" and keeps the place reached.
#pragma once
#include <array>
#include <vector>

#include "platform/game.h"

namespace arcade {

template <class Self>
class keysequence : public Component {
public:
  std::vector<Key> sequence{Self::keys.begin(), Self::keys.end()};
  int sequenceIndex = 0;

  void update() override {
    if (keyDown(sequence[size_t(sequenceIndex)])) {
      if (++sequenceIndex == int(sequence.size())) {
        sequenceIndex = 0;
        log::info("you");
      }
    } else if (input().anyKeyDown() || input().mouseButtonDown(0) || input().mouseButtonDown(1) ||
               input().mouseButtonDown(2)) {
      log::info("wrong key");
    }
  }
};

class playerspawn : public keysequence<playerspawn> {
public:
  static constexpr std::array keys{Key::A, Key::D, Key::A};
};
class playerspawn1 : public keysequence<playerspawn1> {
public:
  static constexpr std::array keys{Key::D, Key::D, Key::A, Key::A};
};
class playerspawn2 : public keysequence<playerspawn2> {
public:
  static constexpr std::array keys{Key::A, Key::D, Key::A, Key::A};
};
class playerspawn3 : public keysequence<playerspawn3> {
public:
  static constexpr std::array keys{Key::D, Key::A, Key::D, Key::A};
};
class playerspawn4 : public keysequence<playerspawn4> {
public:
  static constexpr std::array keys{Key::D, Key::A, Key::D, Key::A, Key::D, Key::A};
};
class playerspawn5 : public keysequence<playerspawn5> {
public:
  static constexpr std::array keys{Key::A, Key::D, Key::A, Key::D, Key::D};
};

}  // namespace arcade
