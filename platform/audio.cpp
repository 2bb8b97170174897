// Sound sources: they go to the engine's audio device and are recorded for the state dump.
#include "platform/audio.h"

#include "platform/engine.h"
#include "platform/synth.h"

namespace arcade {

namespace {
// An unknown clip or a sample rate of 0 gives 0, so isPlaying() reads false at once unless the
// source loops. For example, 22050 samples at 44100 per second last 0.5 s.
double clipSeconds(const std::string& name) {
  const Clip* c = clipByName(name);
  return c && c->sampleRate > 0 ? double(c->samples.size()) / c->sampleRate : 0;
}
}  // namespace

void AudioSource::play() {
  Engine* e = Engine::current();
  if (!e || !alive()) return;
  // The old voice must stop before its number is overwritten, or stop() could no longer reach it.
  if (voice >= 0) e->audio().stop(voice);
  voice = clip.empty() ? -1 : e->audio().play(clip, volume, loop);
  startedAt = e->unscaledTime();
  paused = false;
  if (music && owner && !owner->activeInHierarchy() && voice >= 0) e->audio().pause(voice, true);
  e->recordSound(*this, clip, false);
}

void AudioSource::stop() {
  Engine* e = Engine::current();
  if (e && voice >= 0) e->audio().stop(voice);
  voice = -1;
  // A negative start time is what isPlaying() reads as not started.
  startedAt = -1;
}

void AudioSource::playOneShot(const std::string& oneShot, float vol) {
  Engine* e = Engine::current();
  if (!e || !alive()) return;
  // The new voice is not kept, so stop() does not end it and isPlaying() does not count it.
  if (!oneShot.empty()) e->audio().play(oneShot, volume * vol, false);
  e->recordSound(*this, oneShot, true);
}

bool AudioSource::isPlaying() const {
  Engine* e = Engine::current();
  if (!e || startedAt < 0) return false;
  if (loop) return true;
  return e->unscaledTime() - startedAt < clipSeconds(clip);
}

float masterVolume() { return Engine::current() ? Engine::current()->masterVolume() : 1; }
void setMasterVolume(float v) { if (Engine* e = Engine::current()) e->setMasterVolume(v); }

}  // namespace arcade
