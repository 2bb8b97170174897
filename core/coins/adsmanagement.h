// adsmanagement: the "watch an advert" button; asks the advertising controller for a rewarded video.
#pragma once
#include "platform/game.h"

namespace arcade {

class adsmanagement : public Component {
public:
  void CoinAd();
};

}  // namespace arcade
