// Registers the shared ranking fields by their owners' names, so the input script and the state dump
// reach them before (and whether or not) their owners' rooms are linked. The player controllers
// register their own class-wide fields.
#include "core/shared/racing.h"
#include "platform/game.h"

namespace arcade {
namespace {

// V is deduced from the pointer, so one helper serves the bool, float, Vec3, string and Ref
// fields. The fields are static, so the registered addresses stay valid while the program runs.
template <class V>
void add(const std::string& name, V* p) {
  registerGlobal(name, p);
}

const bool registered = [] {
  using namespace shared;
  add("livescore.movelist", &livescore::movelist);
  add("livescore.correction", &livescore::correction);
  add("livescore.youloose", &livescore::youloose);
  add("username.thename", &username::thename);
  add("entercar.inVehicle", &entercar::inVehicle);
  return true;
}();

}  // namespace
}  // namespace arcade
