// musictitle: shows "Music " and the tune's name on its own label.
#include "core/audio/musictitle.h"

namespace arcade {

void musictitle::start() {
  musicname = "Banana Craziness by Quellby";
  text = gameObject();
}

void musictitle::update() { setText(text.get(), "Music " + musicname); }

ARCADE_COMPONENT(musictitle) {}

}  // namespace arcade
