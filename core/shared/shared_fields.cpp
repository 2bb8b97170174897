// Registers the shared controller and ranking fields by their owners' names, so the input script and
// the state dump reach them before (and whether or not) their owners' rooms are linked.
#include "core/shared/players.h"
#include "core/shared/racing.h"
#include "platform/objects/registry.h"

namespace arcade {
namespace {

template <class V>
void add(const std::string& name, V* p) {
  registerGlobal(name, p);
}

const bool registered = [] {
  using namespace shared;
  add("ballmobile.input", &ballmobile::input);
  add("ballmobile.onehit", &ballmobile::onehit);
  add("ballmobile.speed", &ballmobile::speed);
  add("ballmobile.anim", &ballmobile::anim);
  add("ballmobile.jump", &ballmobile::jump);
  add("ballmobile2.input", &ballmobile2::input);
  add("ballmobile2.speed", &ballmobile2::speed);
  add("ballmobile2.anim", &ballmobile2::anim);
  add("ballmobile2.jump", &ballmobile2::jump);
  add("ballstage6.input", &ballstage6::input);
  add("ballstage6.onehit", &ballstage6::onehit);
  add("ballstage6.speed", &ballstage6::speed);
  add("ballstage6.anim", &ballstage6::anim);
  add("ballstage6.jump", &ballstage6::jump);
  add("bombboss.input", &bombboss::input);
  add("bombboss.onehit", &bombboss::onehit);
  add("bombboss.anim", &bombboss::anim);
  add("bombboss1.input", &bombboss1::input);
  add("bombboss1.onehit", &bombboss1::onehit);
  add("bombboss1.anim", &bombboss1::anim);
  add("bombstage5.input", &bombstage5::input);
  add("minigamesmovement.input", &minigamesmovement::input);
  add("minigamesmovement.onehit", &minigamesmovement::onehit);
  add("minigamesmovement.speed", &minigamesmovement::speed);
  add("minigamesmovement.anim", &minigamesmovement::anim);
  add("livescore.movelist", &livescore::movelist);
  add("livescore.correction", &livescore::correction);
  add("livescore.youloose", &livescore::youloose);
  add("username.thename", &username::thename);
  add("entercar.inVehicle", &entercar::inVehicle);
  return true;
}();

}  // namespace
}  // namespace arcade
