// zuvevozedited: the first jukebox of the run survives; it shows one track object at a time.
#include "core/audio/zuvevozedited.h"

namespace arcade {

// The track number picks both a music object and its caption, so this order must match that of
// music0 to music8. Musicchange only raises the number; update then shows that track, hides the
// one before and sets the caption. The static flags outlive a scene, which lets a later jukebox
// find the first.
const std::array<const char*, zuvevozedited::trackCount> zuvevozedited::titles = {
    "The 8-Bit Circus", "ZuveVoz", "Puzzle-Caves", "BubbleGumPuzzler", "Frosty-Puzzler",
    "Frantic-Gameplay", "VremoNeonOwl", "BossTheme", "RandomRace"};

// The number must be 0 to 8, as nothing here checks it; update does so before calling.
GameObject* zuvevozedited::track(int n) const {
  const Ref<GameObject>* tracks[] = {&music0, &music1, &music2, &music3, &music4, &music5, &music6, &music7, &music8};
  return tracks[n]->get();
}

// Isrunning is set in start, so the first jukebox still finds it false here and stays.
void zuvevozedited::awake() {
  dontDestroyOnLoad(gameObject());
  if (isrunning) destroyNow(gameObject());
}

void zuvevozedited::start() {
  musicnumber = 0;
  isrunning = true;
  destroythis = false;
}

void zuvevozedited::update() {
  show(zuvevoz.get(), !destroythis);
  if (musicnumber >= 0 && musicnumber < trackCount) {
    show(track(musicnumber));
    // Adding trackCount - 1 steps back without going negative: 3 gives 2, and 0 gives 8.
    hide(track((musicnumber + trackCount - 1) % trackCount));
    setText(musicname.get(), titles[size_t(musicnumber)]);
  } else if (musicnumber >= trackCount) {
    // At 9 only the number changes; the next update shows track 0 and hides track 8.
    musicnumber = 0;
  }
}

void zuvevozedited::musicchange() { ++musicnumber; }

ARCADE_COMPONENT(zuvevozedited) {
  c.field("music0", &zuvevozedited::music0);
  c.field("music1", &zuvevozedited::music1);
  c.field("music2", &zuvevozedited::music2);
  c.field("music3", &zuvevozedited::music3);
  c.field("music4", &zuvevozedited::music4);
  c.field("music5", &zuvevozedited::music5);
  c.field("music6", &zuvevozedited::music6);
  c.field("music7", &zuvevozedited::music7);
  c.field("music8", &zuvevozedited::music8);
  c.field("zuvevoz", &zuvevozedited::zuvevoz);
  c.field("musicname", &zuvevozedited::musicname);
  c.global("destroythis", &zuvevozedited::destroythis);
  c.global("isrunning", &zuvevozedited::isrunning);
  c.method("musicchange", &zuvevozedited::musicchange);
}

}  // namespace arcade
