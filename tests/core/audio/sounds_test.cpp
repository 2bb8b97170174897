// Checks the generated clips: every name plays cleanly, music loops and tracks differ, parametric names
// are parsed safely, and generation is repeatable.
#include "platform/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace arcade {
namespace {

// Holds the generated clips to measurable properties such as length, loudness, brightness and
// likeness instead of to stored recordings. Two hand-kept name lists are the reference; the first
// test ties them to the synth's own list, and the later ones loop over whichever suits them.
// `makeClip` builds a clip anew while `clipByName` hands out a shared one, and the tests compare
// the two. The last group covers names that carry their own pitch and length.
const std::vector<std::string> kEffectNames = {
    "coin", "click", "jump", "hit", "damage", "pickup", "star", "key", "chest", "win",
    "lose", "countdown", "explosion", "engine", "crash", "shoot", "boost", "ambience", "whoosh"};

// A name listed here must give a loopable clip of 8 to 20 seconds; an effect must stay under 3.
const std::vector<std::string> kMusicNames = {
    "title", "stage1", "stage2", "stage3", "stage4", "menu", "boss", "race", "battle", "obstacles", "runner", "duel", "minigame", "weapon",
    "jukebox1", "jukebox2", "jukebox3", "jukebox4", "jukebox5", "jukebox6", "jukebox7", "jukebox8", "jukebox9"};

// 11025 samples at a rate of 44100 give 0.25 s.
double seconds(const Clip& c) { return double(c.samples.size()) / c.sampleRate; }

// Counts sign changes between neighbours, with zero taken as positive: -1, 0, 1 counts one and 1,
// 0, 1 none. A pure tone crosses twice per period. An empty or one-sample clip gives 0.
int zeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// Normalised correlation over the shorter clip's length.
double correlation(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  // Dividing by both energies takes volume out: 1, 2 against 2, 4 gives 10 / sqrt(5 * 20) = 1. A
  // silent clip would divide by zero, so it counts as unrelated.
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

TEST(SynthClips, ClipNamesListsEveryBuiltInOnce) {
  const std::vector<std::string> names = clipNames();
  const std::set<std::string> unique(names.begin(), names.end());
  // The set drops repeats, so equal sizes mean that no name occurs twice.
  EXPECT_EQ(unique.size(), names.size());
  std::set<std::string> expected(kEffectNames.begin(), kEffectNames.end());
  expected.insert(kMusicNames.begin(), kMusicNames.end());
  // Fails on a missing name and on an extra one alike, so a new built-in clip must also be added
  // to a list above.
  EXPECT_EQ(unique, expected);
}

TEST(SynthClips, EveryNameGivesAnAudibleClipWithinRange) {
  for (const std::string& name : clipNames()) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(isClipName(name));
    const Clip* clip = clipByName(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 44100);
    ASSERT_FALSE(clip->samples.empty());
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      ASSERT_LE(std::abs(s), 1.0f);
      peak = std::max(peak, std::abs(s));
    }
    // Rejects a clip that is valid but close to silent.
    EXPECT_GT(peak, 0.1f);
  }
}

TEST(SynthClips, EffectsAreShortAndMusicLoopsForEightToTwentySeconds) {
  for (const std::string& name : kEffectNames) {
    SCOPED_TRACE(name);
    EXPECT_LT(seconds(*clipByName(name)), 3.0);
  }
  for (const std::string& name : kMusicNames) {
    SCOPED_TRACE(name);
    const Clip& clip = *clipByName(name);
    EXPECT_TRUE(clip.loopable);
    EXPECT_GE(seconds(clip), 8.0);
    EXPECT_LE(seconds(clip), 20.0);
  }
}

TEST(SynthClips, CacheSharesOneClipPerName) {
  const Clip* first = clipByName("coin");
  EXPECT_EQ(clipByName("coin"), first);
  EXPECT_NE(clipByName("jump"), first);
  // Names with parameters are cached too, under their full text.
  EXPECT_EQ(clipByName("tone:330:0.1"), clipByName("tone:330:0.1"));
}

TEST(SynthClips, GenerationIsRepeatable) {
  std::vector<std::string> names = clipNames();
  names.insert(names.end(), {"noise:0.2", "tone:523.25:0.3"});
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<Clip> fresh = makeClip(name);
    ASSERT_TRUE(fresh.has_value());
    // An exact comparison, noise included: a clip must not depend on what was generated before it.
    EXPECT_EQ(fresh->samples, clipByName(name)->samples);
    EXPECT_EQ(fresh->loopable, clipByName(name)->loopable);
  }
}

TEST(SynthClips, NoTwoBuiltInsAreAlike) {
  const std::vector<std::string> names = clipNames();
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      const Clip& a = *clipByName(names[i]);
      const Clip& b = *clipByName(names[j]);
      // The absolute value makes an inverted copy count as alike. Samples are compared from the
      // start of both clips, without any shift.
      EXPECT_LT(std::abs(correlation(a.samples, b.samples)), 0.5) << names[i] << " vs " << names[j];
    }
  }
}

// Tracks must differ in character, not just in their samples: a different length (tempo or bars) or a
// clearly different brightness (zero-crossing rate, driven by key, waveform and rhythm).
TEST(SynthJukebox, TracksDifferInLengthOrBrightness) {
  struct Print {
    std::string name;
    double seconds, crossingsPerSecond;
  };
  std::vector<Print> prints;
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "jukebox" + std::to_string(i);
    const Clip& clip = *clipByName(name);
    prints.push_back({name, seconds(clip), zeroCrossings(clip.samples) / seconds(clip)});
  }
  // The gap is taken relative to the larger value. With a share of 0.02, 10 s and 10.3 s are apart
  // (0.3 > 0.206), while 10 s and 10.1 s are not.
  auto apart = [](double a, double b, double share) { return std::abs(a - b) > share * std::max(a, b); };
  for (size_t i = 0; i < prints.size(); ++i) {
    for (size_t j = i + 1; j < prints.size(); ++j) {
      const Print& a = prints[i];
      const Print& b = prints[j];
      EXPECT_TRUE(apart(a.seconds, b.seconds, 0.02) || apart(a.crossingsPerSecond, b.crossingsPerSecond, 0.05))
          << a.name << " and " << b.name << " both last " << a.seconds << " s with about "
          << a.crossingsPerSecond << " crossings per second";
    }
  }
}

TEST(SynthParametric, ToneHasTheRequestedPitchLengthAndFades) {
  struct Case {
    const char* name;
    double hz, seconds;
  };
  for (const Case& c : {Case{"tone:440:0.5", 440, 0.5}, Case{"tone:1000:0.25", 1000, 0.25},
                        Case{"tone:82.5:2", 82.5, 2}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(isClipName(c.name));
    const Clip* clip = clipByName(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->loopable);
    EXPECT_EQ(clip->samples.size(), size_t(std::lround(c.seconds * 44100)));
    // Two crossings per period: 440 Hz for 0.5 s gives 440, and 82.5 Hz for 2 s gives 330. The
    // margin of 3 leaves room for the ends.
    EXPECT_NEAR(zeroCrossings(clip->samples), 2 * c.hz * c.seconds, 3);
    // Both ends must lie near zero, since a jump there would be heard as a click.
    EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.02f);
  }
}

TEST(SynthParametric, NoiseHasTheRequestedLength) {
  const Clip* clip = clipByName("noise:0.25");
  ASSERT_NE(clip, nullptr);
  // 0.25 s at 44100 samples a second.
  EXPECT_EQ(clip->samples.size(), 11025u);
  EXPECT_GT(zeroCrossings(clip->samples), 2000);
  // Sixty seconds is still accepted; the next test has 60.5 and 61 refused.
  EXPECT_TRUE(isClipName("noise:60"));
  EXPECT_TRUE(isClipName("tone:440:60"));
}

TEST(SynthParametric, MalformedOrUnknownNamesGiveNoClip) {
  // Names must match exactly, case and spaces included. Numbers must be plain decimals read to
  // their end, finite and above zero, with no field missing or left over. A length of 1e-9 s is
  // refused as well: at 44100 samples a second it would round to no samples.
  for (const char* name :
       {"", "Coin", "coin ", "stage5", "jukebox0", "jukebox10", "tone", "tone:", "tone:440", "tone::1",
        "tone:abc:1", "tone:440:abc", "tone:440:-1", "tone:440:0", "tone:0:1", "tone:-5:1", "tone:30000:1",
        "tone:nan:1", "tone:inf:1", "tone:440:inf", "tone:440:nan", "tone:440:60.5", "tone:440:1e9",
        "tone:440:1e-9", "tone:440:1:2", "tone:440:1x", "tone: 440:1", "tone:0x10:1", "noise:", "noise:x",
        "noise:-1", "noise:0", "noise:61", "noise:1e308", "noise:1:1"}) {
    SCOPED_TRACE(name);
    // All three ways of asking must agree that the name is unknown.
    EXPECT_FALSE(isClipName(name));
    EXPECT_EQ(clipByName(name), nullptr);
    EXPECT_FALSE(makeClip(name).has_value());
  }
}

}  // namespace
}  // namespace arcade
