// musictoggle: hides the music object, shows it again 2 s later and plays it from the beginning.
#include "core/audio/musictoggle.h"

namespace arcade {

void musictoggle::start() { musicon = true; }

void musictoggle::update() {
  if (!musicon) {
    startCoroutine("musicdelay");
    musicon = true;
  }
}

Task musictoggle::musicdelay() {
  hide(musicfile.get());
  co_await wait(2);
  if (GameObject* music = musicfile.get()) {
    show(music);
    // Shown again, a music object would resume where it stopped; the restart begins the tune anew.
    for (auto& s : music->sounds)
      if (s->music) s->play();
  }
  co_await wait(0.1f);
}

ARCADE_COMPONENT(musictoggle) {
  c.field("musicfile", &musictoggle::musicfile);
  c.global("musicon", &musictoggle::musicon);
  c.sequence("musicdelay", &musictoggle::musicdelay);
}

}  // namespace arcade
