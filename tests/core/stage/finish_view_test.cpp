// A stage whose camera rides on the vehicle ends on a view of its finish: once won, the camera stands
// at the scene's view of the finish, and the vehicle rolling on stays on the road until the next stage.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_run.h"

namespace arcade {
namespace {

nlohmann::json object(const nlohmann::json& dump, const std::string& name) {
  for (auto& o : dump["objects"])
    if (o["name"] == name) return o;
  return nullptr;
}

TEST(FinishView, TheGearVehicleStageEndsOnItsFinish) {
  test::HeadlessRun run;
  const std::string script = std::string(ARCADE_TEST_DIR) + "/stages/vehicle/stage4_win.txt";
  // The script reaches the cup at about frame 577; the next stage loads 5 s later.
  for (int frame : {640, 870}) {
    SCOPED_TRACE(frame);
    test::Outcome r = run.play("5", script, frame);
    ASSERT_EQ(r.code, 0);
    ASSERT_EQ(r.dump["scene_loads"].size(), 1u) << "still the won stage";
    const nlohmann::json camera = object(r.dump, "Main Camera"), view = object(r.dump, "FinishView"),
                         vehicle = object(r.dump, "Vehicle");
    ASSERT_TRUE(camera.is_object() && view.is_object() && vehicle.is_object());
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(camera["position"][axis].get<float>(), view["position"][axis].get<float>(), 1e-3f);
    EXPECT_GT(vehicle["position"][1].get<float>(), 0) << "the vehicle fell off the end of the road";
    EXPECT_GT(vehicle["position"][0].get<float>(), 96) << "past the finish";
  }
}

}  // namespace
}  // namespace arcade
