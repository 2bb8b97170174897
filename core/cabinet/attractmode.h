// attractmode: the title screen's attract mode. After `idleSeconds` without a key, button or touch
// it replays the recorded runs of `runs` one after another (each scene's recording is
// "attract/<scene>.txt" in the scene folder, played on a store of its own under the
// "INSERT COIN" overlay), showing the high-score `table` on the title for `tableSeconds` between
// runs. Any key, touch or coin ends it at once and the title is back as it was.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class attractmode : public Component {
public:
  static inline bool cycling = false;  // between or inside attract runs
  static inline int nextRun = 0;
  // The launch counter before a run: the title that comes back after it is not a new launch.
  static inline int launches = -1;

  std::vector<std::string> runs;  // scene names
  std::string overlay = "attract/overlay";
  float idleSeconds = 30;
  float tableSeconds = 8;
  float runSeconds = 60;  // a run that goes on longer (a stage changed since it was recorded) ends here
  Ref<GameObject> table;  // shown between runs
  std::vector<Ref<GameObject>> titleOnly;  // hidden while the table is shown

  float idle = 0, tableLeft = 0;
  bool backFromRun = false;

  void start() override;
  void update() override;
  void showTable(bool on);
  bool startRun();
  static ReplayRequest request(const std::string& scene, const std::string& overlay, int returnScene, float seconds);
  static bool anyInput();
  void keepLaunchCount();
};

}  // namespace arcade
