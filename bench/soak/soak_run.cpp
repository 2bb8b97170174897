// The soak run's loop and its verdict.
#include "bench/soak/soak_run.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/engine/engine.h"
#include "platform/game.h"

namespace arcade::soak {
namespace {

double residentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif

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

// A line of the report, when there is somewhere to print it.
__attribute__((format(printf, 2, 3))) void say(std::FILE* out, const char* format, ...) {
  if (!out) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
}

size_t keptAcrossLoads(const Engine& e) {
  return size_t(std::count_if(e.objects().begin(), e.objects().end(), [](const auto& o) { return o->surviveLoads; }));
}

// The most objects a scene held: in the first round, and after it.
struct SceneCounts {
  size_t first = 0, later = 0;
};

}  // namespace

Result run(const Options& o) {
  Result r;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("arcade-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    EngineOptions eo;
    eo.sceneDir = o.sceneDir;
    eo.prefsPath = (dir / "prefs.db").string();
    Engine e(eo);
    if (!e.loadBuildList()) {
      r.grew.push_back("the build list cannot be read");
      return r;
    }
    const int scenes = o.only >= 0 ? 1 : int(e.buildList().size());
    const long framesPerScene = std::max(1L, long(o.minutesPerScene * 60 * o.fps)), framesPerHour = long(3600 * o.fps);
    const long total = long(o.hours * 3600 * o.fps), firstRound = framesPerScene * scenes;
    const long baselineFrame = std::max(framesPerHour, firstRound);
    std::map<int, SceneCounts> counts;
    size_t keptAtBaseline = 0, keptMost = 0;  // the most objects kept across loads at a load, before and after the baseline
    int next = 0;
    say(o.out, "hour  memory MB  heap MB  objects  kept  sounds kept  animations kept  log lines\n");
    for (long f = 0; f < total; ++f) {
      if (f % framesPerScene == 0) {
        size_t& kept = f < baselineFrame ? keptAtBaseline : keptMost;
        kept = std::max(kept, keptAcrossLoads(e));
        e.loadNow(o.only >= 0 ? o.only : next++ % scenes);
      }
      play(e, f);
      e.frame(1.0 / o.fps);
      SceneCounts& c = counts[e.activeIndex()];
      size_t& most = f < baselineFrame ? c.first : c.later;
      most = std::max(most, e.objects().size());
      if (f + 1 == baselineFrame) r.baselineMb = residentMb();
      if ((f + 1) % framesPerHour == 0)
        say(o.out, "%4ld  %9.1f  %7.1f  %7zu  %4zu  %11zu  %15zu  %9zu\n", (f + 1) / framesPerHour, residentMb(), heapMb(),
              e.objects().size(), keptAcrossLoads(e), e.sounds().size(), e.animations().size(), log::lines().size());
      if (o.out) std::fflush(o.out);
    }
    r.endMb = residentMb();
    say(o.out, "scene loads %zu (recent kept), objects now %zu\n", e.sceneLoads().size(), e.objects().size());
    for (auto& [index, c] : counts)
      if (c.first > 0 && c.later > c.first + c.first / 10)
        r.grew.push_back("scene " + std::to_string(index) + ": at most " + std::to_string(c.first) + " objects in the first round, " +
                         std::to_string(c.later) + " later");
    if (total > baselineFrame && keptMost > keptAtBaseline)
      r.grew.push_back("objects kept across loads: at most " + std::to_string(keptAtBaseline) + " in the first round, " +
                       std::to_string(keptMost) + " later");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  // AddressSanitizer keeps freed memory in quarantine (up to 256 MB) before it is reused, so resident
  // memory rises by design in such a build; there LeakSanitizer watches the heap and the object counts
  // above still hold.
  if (!kSanitizedHeap && r.baselineMb > 0 && r.endMb > r.baselineMb * 1.10)
    r.grew.push_back("memory: " + std::to_string(r.baselineMb) + " MB after the first round, " + std::to_string(r.endMb) + " MB at the end");
  for (const std::string& g : r.grew) say(o.out, "%s\n", g.c_str());
  say(o.out, "memory after the first round %.1f MB, at the end %.1f MB (%+.1f %%)\n", r.baselineMb, r.endMb,
        r.baselineMb > 0 ? 100 * (r.endMb - r.baselineMb) / r.baselineMb : 0.0);
  r.passed = r.grew.empty();
  say(o.out, "%s\n", r.passed ? "soak passed" : "soak FAILED");
  return r;
}

}  // namespace arcade::soak
