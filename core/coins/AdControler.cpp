// AdControler: keeps the first controller across scenes and starts the advertising service.
#include "core/coins/AdControler.h"

#include "core/coins/Credits.h"

namespace arcade {

namespace {
// The overlay's words: only the rewarded video promises something for watching to the end.
const AdvertWords kVideoWords{"Advertisement", "", "Skip"};
const AdvertWords kRewardedWords{"Advertisement", "Watch to the end for your reward", "Skip"};
}  // namespace

void AdControler::awake() {
  keepFirstAcrossLoads(this, instance);
}

void AdControler::start() {
  // The identifiers and the test flag must be read before initialize, which receives one
  // identifier and the flag. Without a setting the identifier is empty and test mode stays on.
  playstore_id = settings().get("ads.game_id.android", "");
  appstore_id = settings().get("ads.game_id.ios", "");
  isTestAd = settings().getBool("ads.test_mode", true);
  advertising().initialize(isPlayStore ? playstore_id : appstore_id, isTestAd);
}

void AdControler::PlayVideoAd() {
  if (advertising().isReady(video_ad)) advertising().show(video_ad, nullptr, kVideoWords);
}

void AdControler::PlayRewardedVideoAd() {
  if (advertising().isReady(rewardedVideo_ad)) advertising().show(rewardedVideo_ad, &AdControler::HandleShowResult, kRewardedWords);
}

void AdControler::HandleShowResult(ShowResult result) {
  if (result == ShowResult::Finished) Credits::add(rewardCoins, Credits::Reason::Advert);
}

ARCADE_COMPONENT(AdControler) {
  c.field("isPlayStore", &AdControler::isPlayStore);
  c.global("instance", &AdControler::instance);
  c.method("PlayVideoAd", &AdControler::PlayVideoAd);
  c.method("PlayRewardedVideoAd", &AdControler::PlayRewardedVideoAd);
}

}  // namespace arcade
