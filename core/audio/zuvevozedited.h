// zuvevozedited: the jukebox; nine tracks with captions, kept across scene loads.
#pragma once
#include <array>

#include "platform/game.h"

namespace arcade {

class zuvevozedited : public Component {
public:
  static inline bool destroythis = false;  // title music and jukebox dismissed
  static inline bool isrunning = false;    // a jukebox exists (for the rest of the run)

  static constexpr int trackCount = 9;
  static const std::array<const char*, trackCount> titles;

  Ref<GameObject> music0, music1, music2, music3, music4, music5, music6, music7, music8;
  Ref<GameObject> zuvevoz;    // the jukebox panel
  Ref<GameObject> musicname;  // the caption label
  int musicnumber = 0;

  void awake() override;
  void start() override;
  void update() override;

  void musicchange();

private:
  GameObject* track(int n) const;
};

}  // namespace arcade
