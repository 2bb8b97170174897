// adsmanagement: forwards the advert button to the run's advertising controller.
#include "core/coins/adsmanagement.h"

#include "core/coins/AdControler.h"

namespace arcade {

void adsmanagement::CoinAd() {
  if (AdControler* ads = AdControler::instance.get()) ads->PlayRewardedVideoAd();
}

ARCADE_COMPONENT(adsmanagement) { c.method("CoinAd", &adsmanagement::CoinAd); }

}  // namespace arcade
