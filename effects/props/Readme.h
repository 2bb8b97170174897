// A readme asset: a title, an icon and sections of heading, text and a link. It does nothing in play.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class Readme : public Component {
public:
  struct Section {
    std::string heading, text, linkText, url;
  };
  std::string icon, title;
  std::vector<Section> sections;
};

}  // namespace arcade
