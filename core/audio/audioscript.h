// audioscript: publishes its three sound sources as the shared key, chest and star sounds.
#pragma once
#include "platform/game.h"

namespace arcade {

class audioscript : public Component {
public:
  static inline Ref<AudioSource> keycollected;
  static inline Ref<AudioSource> boxopened;
  static inline Ref<AudioSource> starscollected;

  void start() override;
};

}  // namespace arcade
