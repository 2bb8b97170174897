// AdControler: the advertising controller; one for the whole run. Plays adverts, and a finished
// rewarded video pays coins. The game identifiers and the test flag come from the settings file.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class AdControler : public Component {
public:
  static inline Ref<AdControler> instance;

  static constexpr int rewardCoins = 2;

#ifdef ARCADE_APP_STORE
  bool isPlayStore = false;  // which store's game identifier applies is fixed when building
#else
  bool isPlayStore = true;
#endif
  bool isTestAd = true;
  std::string playstore_id, appstore_id;
  const std::string video_ad = "video";
  const std::string rewardedVideo_ad = "rewardedVideo";

  void awake() override;
  void start() override;

  void PlayVideoAd();
  void PlayRewardedVideoAd();
  static void HandleShowResult(ShowResult result);
};

}  // namespace arcade
