// demorun: one replay after another, reported on standard output.
#include "core/cabinet/demorun.h"

#include <cstdio>

#include "core/cabinet/attractmode.h"

namespace arcade {

// Plays the listed scenes in turn and prints a line for each, then the totals, and quits. On each
// update the next replay is requested; when the scene starts again after a run, start reads the
// last result and adds it to the static totals. The outcome comes from the scene the run left for:
// from build index 5, going to 6 is "won", to 0 "lost" and to 1 "left".
std::string demorun::result(const ReplayResult& r, int sceneIndex) {
  if (r.end == ReplayEnd::SceneLeft) return r.nextScene > sceneIndex ? "won" : r.nextScene == 0 ? "lost" : "left";
  return r.end == ReplayEnd::Finished ? "ended" : replayEndName(r.end);
}

void demorun::start() {
  // Back from a run: report it.
  if (played > 0 && lastReplay().endedAtFrame >= 0) {
    const ReplayResult& r = lastReplay();
    int index = buildIndexOf(r.scene);
    auto it = r.fields.find("highscores.highscore");
    // A run whose score field is absent or not a float counts as 0.
    float score = it != r.fields.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : 0;
    std::string res = result(r, index);
    won += res == "won";
    totalScore += score;
    totalFrames += r.frames;
    char line[160];
    std::snprintf(line, sizeof line, "stage %d  %-6s score %-7s frames %-6d time %.2f s", index - 1, res.c_str(),
                  formatNumber(score).c_str(), r.frames, double(r.frames) / 60.0);
    printLine(line);
  }
}

void demorun::update() {
  if (played < int(runs.size())) {
    const std::string& scene = runs[size_t(played)];
    ++played;  // counted before the session is put aside, so the count comes back with it
    // A scene that fails to start still counts as played, so the next update moves on to the
    // following one.
    if (!startReplay(attractmode::request(scene, "", activeSceneIndex(), runSeconds))) {
      printLine("stage " + scene + "  cannot be played");
    }
    return;
  }
  char line[160];
  std::snprintf(line, sizeof line, "demo: %d stages played, %d won, score %s, %d frames, %.2f s of play", played, won,
                formatNumber(totalScore).c_str(), totalFrames, double(totalFrames) / 60.0);
  printLine(line);
  quitApplication();
}

ARCADE_COMPONENT(demorun) {
  c.field("runs", &demorun::runs);
  c.field("runSeconds", &demorun::runSeconds);
  c.global("played", &demorun::played);
  c.global("won", &demorun::won);
  c.global("totalScore", &demorun::totalScore);
  c.global("totalFrames", &demorun::totalFrames);
}

}  // namespace arcade
