// The soak run: every scene of the build list cycled headless for a long stretch of simulated play,
// with keys pressed as a player would, to show that memory and object counts stay flat.
//
//   arcade_soak [--hours 24] [--minutes-per-scene 5] [--fps 60] [--scene N]
//
// Prints the resident memory and the record sizes every simulated hour; exits 1 when the memory at
// the end is more than 10 % above the memory after the first hour, or the objects of a scene grew.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/game.h"

namespace {

using namespace arcade;

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the program holds on the heap (resident memory also counts freed pages not yet returned).
double heapMb() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// A player's hands: the cabinet keys of the stages, pressed in a fixed pattern.
void play(Engine& e, long frame) {
  static const Key keys[] = {Key::D, Key::Space, Key::Right, Key::W, Key::A, Key::Up, Key::C, Key::Left};
  const long slot = frame % 240;
  const Key k = keys[(frame / 240) % std::size(keys)];
  if (slot == 0) e.input().push(InputEvent::keyDown(k));
  if (slot == 90) e.input().push(InputEvent::keyUp(k));
}

}  // namespace

int main(int argc, char** argv) {
  double hours = 24, minutesPerScene = 5, fps = 60;
  int only = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    double v = std::atof(argv[i + 1]);
    if (a == "--hours") hours = v;
    else if (a == "--minutes-per-scene") minutesPerScene = v;
    else if (a == "--fps") fps = v;
    else if (a == "--scene") only = int(v);
    else { std::fprintf(stderr, "usage: arcade_soak [--hours H] [--minutes-per-scene M] [--fps F] [--scene N]\n"); return 2; }
  }
  log::setEcho(false);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("arcade-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  double hourOneMb = 0, endMb = 0;
  bool grew = false;
  {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    o.prefsPath = (dir / "prefs.db").string();
    Engine e(o);
    if (!e.loadBuildList()) return 1;
    const int scenes = int(e.buildList().size());
    const long framesPerScene = long(minutesPerScene * 60 * fps), framesPerHour = long(3600 * fps);
    const long total = long(hours * 3600 * fps);
    std::map<int, size_t> objectsAtHourOne, objectsNow;  // the most objects seen in each scene
    int next = 0;
    std::printf("hour  memory MB  heap MB  objects  sounds kept  animations kept  log lines\n");
    for (long f = 0; f < total; ++f) {
      if (f % framesPerScene == 0) {
        const int index = only >= 0 ? only : next++ % scenes;
        e.loadNow(index);
      }
      play(e, f);
      e.frame(1.0 / fps);
      auto& seen = objectsNow[e.activeIndex()];
      seen = std::max(seen, e.objects().size());
      if ((f + 1) % framesPerHour == 0) {
        const long hour = (f + 1) / framesPerHour;
        const double mb = residentMb();
        if (hour == 1) {
          hourOneMb = mb;
          objectsAtHourOne = objectsNow;
        }
        std::printf("%4ld  %9.1f  %7.1f  %7zu  %11zu  %15zu  %9zu\n", hour, mb, heapMb(), e.objects().size(), e.sounds().size(),
                    e.animations().size(), log::lines().size());
        std::fflush(stdout);
      }
    }
    endMb = residentMb();
    std::printf("scene loads %zu (recent kept), objects now %zu\n", e.sceneLoads().size(), e.objects().size());
    for (auto& [index, count] : objectsNow) {
      auto it = objectsAtHourOne.find(index);
      if (it != objectsAtHourOne.end() && count > it->second + it->second / 10) {
        std::printf("scene %d: %zu objects after the first hour, %zu at the end\n", index, it->second, count);
        grew = true;
      }
    }
  }
  std::filesystem::remove_all(dir);
  std::printf("memory after the first hour %.1f MB, at the end %.1f MB (%+.1f %%)\n", hourOneMb, endMb,
              hourOneMb > 0 ? 100 * (endMb - hourOneMb) / hourOneMb : 0.0);
  const bool ok = hourOneMb <= 0 || endMb <= hourOneMb * 1.10;
  std::printf("%s\n", ok && !grew ? "soak passed" : "soak FAILED");
  return ok && !grew ? 0 : 1;
}
