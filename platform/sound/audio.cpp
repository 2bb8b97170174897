// Sound sources: they play into the device they were given and are written in the journal.
#include "platform/sound/audio.h"

#include "platform/base/owner.h"
#include "platform/sound/synth.h"

namespace arcade {

namespace {
// An unknown clip lasts 0 seconds. The first call for a name may render the whole clip.
double clipSeconds(const std::string& name) {
  const Clip* c = clipByName(name);
  return c && c->sampleRate > 0 ? double(c->samples.size()) / c->sampleRate : 0;
}
}  // namespace

void AudioSource::play() {
  Playback* p = playback;
  if (!p || !alive()) return;
  // Without this the old voice would play on under the new one, its handle lost.
  if (voice >= 0) p->audio().stop(voice);
  voice = clip.empty() ? -1 : p->audio().play(clip, volume * p->channelVolume(music), loop);
  // Stamped even when no voice was started, since isPlaying() goes by this clock and never asks
  // the device.
  startedAt = p->unscaledTime();
  paused = false;
  if (music && owner && !shownInScene(owner) && voice >= 0) p->audio().pause(voice, true);
  p->journal().sound(nameOf(owner), clip, false);
}

void AudioSource::stop() {
  if (playback && voice >= 0) playback->audio().stop(voice);
  voice = -1;
  startedAt = -1;
}

void AudioSource::playOneShot(const std::string& oneShot, float vol) {
  Playback* p = playback;
  if (!p || !alive()) return;
  // The voice is not kept, so neither stop() nor play() cuts a one-shot off. It uses the non-music
  // channel even on a music source.
  if (!oneShot.empty()) p->audio().play(oneShot, volume * vol * p->channelVolume(false), false);
  p->journal().sound(nameOf(owner), oneShot, true);
}

bool AudioSource::isPlaying() const {
  if (!playback || startedAt < 0) return false;
  if (loop) return true;
  return playback->unscaledTime() - startedAt < clipSeconds(clip);
}

}  // namespace arcade
