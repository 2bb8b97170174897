// Services outside the frame: the rewarded-video advertising service, the in-app rating prompt,
// the settings file and application quit.
#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace arcade {

enum class ShowResult { Finished, Skipped, Failed };
const char* showResultName(ShowResult r);

// What the advert overlay shows while an advert plays, in the game's words; an empty one is not shown.
struct AdvertWords {
  std::string title;  // at the top
  std::string note;   // under the seconds left: what watching to the end brings, say
  std::string skip;   // on the button that ends it early
};

// Rewarded videos. The built-in local provider needs no network: headless, the result of each advert
// comes from the input script ("ad finished"), finished when none is queued; the window shows a
// five-second overlay with a button that skips it, in the words given to show().
class Advertising {
public:
  void initialize(const std::string& gameId, bool testMode);
  bool isInitialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  bool isReady(const std::string& placement) const;
  void show(const std::string& placement, std::function<void(ShowResult)> done, AdvertWords words = {});

  // Engine side.
  void queueResult(ShowResult r) { queued_.push_back(r); }
  bool showing() const { return static_cast<bool>(pending_); }
  const std::string& showingPlacement() const { return placement_; }
  const AdvertWords& showingWords() const { return words_; }
  double shownAt = 0;                    // unscaled time the current advert started
  void finish(ShowResult r);             // the overlay ends; the callback runs now
  bool headless = true;                  // results come from the script, one frame after show()
  void frame(double now);                // headless: complete a pending advert one frame later
  int shownCount() const { return shown_; }

private:
  bool initialized_ = false, testMode_ = false;
  std::string gameId_, placement_;
  AdvertWords words_;
  std::function<void(ShowResult)> pending_;
  std::deque<ShowResult> queued_;
  int shown_ = 0;
};

// The in-app rating prompt: asks for a rating on some launches; keeps its own state.
class RatingPrompt {
public:
  void init(int launchCount);
  int launchCount() const { return launches_; }
  bool shouldAsk() const;  // the 5th launch and every 10th after it

private:
  int launches_ = 0;
};

// The settings file: "key = value" lines, "#" comments. Missing keys read their default.
class Settings {
public:
  bool load(const std::string& path);  // false when the file is absent, unreadable or not a regular file
  void parse(const std::string& text, const std::string& source);  // adds the lines of `text`
  std::string get(const std::string& key, const std::string& def = "") const;
  bool getBool(const std::string& key, bool def) const;
  int getInt(const std::string& key, int def) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  const std::string& path() const { return path_; }
  // Writes the values back to the file they were loaded from: each key keeps its line (every line of a
  // repeated key, the value replaced, its spacing and the comments around it kept), keys the file lacks are added at its end.
  // The file is replaced whole, through a sibling written first; false with `why` when it cannot be.
  bool save(std::string& why) const;
  // The file's text with the values written in: the same rules as `save`.
  std::string merged(const std::string& text) const;
  static std::string defaultPath(const std::string& dataFolder);  // $XDG_CONFIG_HOME/<dataFolder>/settings.ini

private:
  std::string path_;
  std::map<std::string, std::string> values_;
};

// A setting in percent with a range of its own: a value outside it is read as the nearest end, so
// the options screen that writes it and the engine that reads it agree on what it means.
struct PercentSetting {
  const char* key;
  int fallback, low, high;
  int read(const Settings& s) const { return std::clamp(s.getInt(key, fallback), low, high); }
};
// How much larger a finger's targets grow, and how solid the held touch buttons are drawn.
inline constexpr PercentSetting kTouchButtonSize{"touch_buttons.size", 100, 100, 150};
inline constexpr PercentSetting kTouchButtonOpacity{"touch_buttons.opacity", 100, 30, 100};

}  // namespace arcade
