// Data holders with no behaviour of their own. `Inventory`: which slots are full, and the slots;
// the slots start empty. `Readme`: a title, an icon and sections of text with links.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class Inventory : public Component {
public:
  std::vector<bool> isFull;           // one per slot
  std::vector<Ref<GameObject>> slots;

  void awake() override { isFull.resize(slots.size(), false); }
};

class Readme : public Component {
public:
  struct Section {
    std::string heading, text, linkText, url;
  };
  std::string icon, title;
  std::vector<Section> sections;
};

}  // namespace arcade
