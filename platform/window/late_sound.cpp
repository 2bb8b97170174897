/*
 * Queues sounds under its own voice numbers until attach() hands over the device, then starts them
 * there and forwards later calls. Each call on a voice looks first in the queue, then asks real()
 * for the device's number, where a negative result means there is nothing to act on.
 */
#include "platform/window/late_sound.h"

namespace arcade {

int LateSound::play(const std::string& clip, float volume, bool loop) {
  if (attached_) return device_ ? device_->play(clip, volume, loop) : -1;
  kept_.push_back({next_, clip, volume, loop, false});
  return next_++;
}

void LateSound::stop(int voice) {
  if (kept(voice)) {
    std::erase_if(kept_, [&](const Kept& k) { return k.id == voice; });
    return;
  }
  if (int v = real(voice); device_ && v >= 0) device_->stop(v);
  started_.erase(voice);
}

void LateSound::pause(int voice, bool paused) {
  if (Kept* k = kept(voice)) k->paused = paused;
  else if (int v = real(voice); device_ && v >= 0) device_->pause(v, paused);
}

void LateSound::setVolume(int voice, float volume) {
  if (Kept* k = kept(voice)) k->volume = volume;
  else if (int v = real(voice); device_ && v >= 0) device_->setVolume(v, volume);
}

void LateSound::setMasterVolume(float v) {
  master_ = v;
  if (device_) device_->setMasterVolume(v);
}

void LateSound::attach(std::unique_ptr<AudioDevice> device) {
  // Set even for a null device, so play() stops queuing and returns -1.
  attached_ = true;
  device_ = std::move(device);
  if (device_) {
    // Set before the queued sounds start, so they begin at the chosen loudness.
    device_->setMasterVolume(master_);
    for (const Kept& k : kept_) {
      const int v = device_->play(k.clip, k.volume, k.loop);
      if (k.paused && v >= 0) device_->pause(v, true);
      started_[k.id] = v;
    }
  }
  kept_.clear();
}

// The pointer holds only until kept_ next changes.
LateSound::Kept* LateSound::kept(int voice) {
  for (Kept& k : kept_)
    if (k.id == voice) return &k;
  return nullptr;
}

// The device's voice for one of ours; a voice the device gave is its own.
int LateSound::real(int voice) const {
  if (voice < kFirstVoice) return voice;
  auto it = started_.find(voice);
  return it == started_.end() ? -1 : it->second;
}

}  // namespace arcade
