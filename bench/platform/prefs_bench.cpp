// Benchmarks for the preferences store's flush: the per-frame clean flush and a one-key change.
#include "platform/store/prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A new temp folder for one benchmark run. Declare it before the Prefs that uses it: locals are
// destroyed in reverse order, so the store goes before its folder is removed.
class BenchDir {
public:
  BenchDir() {
    std::string tmpl = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, hence the writable string; on failure dir_ stays empty
    // and ok() returns false.
    if (mkdtemp(tmpl.data())) dir_ = tmpl;
  }
  ~BenchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool ok() const { return !dir_.empty(); }
  std::string file() const { return (dir_ / "prefs.db").string(); }

private:
  fs::path dir_;
};

// Ends with a flush, so the timed loops start with these values already handed to the store.
// BM_PrefsFrameUnchanged must repeat the same Coins and earnings values to stay unchanged.
void fillLikeTheGame(arcade::Prefs& p) {
  p.setInt("Coins", 10);
  p.setFloat("earnings", 0.01f);
  p.setFloat("abc", 100.f);
  p.setInt("LevelPassed", 2);
  p.setInt("gameOpenCounter", 7);
  p.setString("LastChestOpen", "638412345678901234");
  p.flush();
}

void BM_PrefsFlushClean(benchmark::State& state) {
  BenchDir dir;
  arcade::Prefs p;
  if (!dir.ok() || !p.open(dir.file())) {
    state.SkipWithError("cannot open a store in the temp folder");
    return;
  }
  fillLikeTheGame(p);
  for (auto _ : state) p.flush();
  benchmark::DoNotOptimize(p.flushWrites());
}
BENCHMARK(BM_PrefsFlushClean);

// What the coin and cash screens do every frame: write back unchanged values, then flush.
void BM_PrefsFrameUnchanged(benchmark::State& state) {
  BenchDir dir;
  arcade::Prefs p;
  if (!dir.ok() || !p.open(dir.file())) {
    state.SkipWithError("cannot open a store in the temp folder");
    return;
  }
  fillLikeTheGame(p);
  for (auto _ : state) {
    p.setInt("Coins", 10);
    p.flush();
    p.setFloat("earnings", 0.01f);
    p.flush();
  }
  benchmark::DoNotOptimize(p.flushWrites());
}
BENCHMARK(BM_PrefsFrameUnchanged);

void BM_PrefsFlushDirty(benchmark::State& state) {
  BenchDir dir;
  arcade::Prefs p;
  if (!dir.ok() || !p.open(dir.file())) {
    state.SkipWithError("cannot open a store in the temp folder");
    return;
  }
  fillLikeTheGame(p);
  int coins = 0;
  for (auto _ : state) {
    // Differs from the stored value every time: 10 becomes 1, then 2, 3 and so on.
    p.setInt("Coins", ++coins);
    p.flush();
  }
  state.counters["writes"] = static_cast<double>(p.flushWrites());
}
// Wall-clock time, because CPU time would leave out waiting for the disk.
BENCHMARK(BM_PrefsFlushDirty)->UseRealTime();

}  // namespace
