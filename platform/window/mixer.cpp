// Mixing in SDL's audio thread; the game thread changes the voice list under SDL_LockAudioDevice.
#include "platform/window/mixer.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sound/synth.h"

namespace arcade {

namespace {
constexpr float kKnee = 0.8f;

// Holds the device lock for a scope.
class DeviceLock {
public:
  explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(d_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

private:
  SDL_AudioDeviceID d_;
};

#ifdef __EMSCRIPTEN__
void silenceAlsa() {}  // the browser's sound has no ALSA, and a page loads no libraries
#else
// ALSA prints its own lines on stderr when there is no sound card; the mixer reports the failure once.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  static void* lib = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!lib) return;
  using Handler = decltype(&quietAlsa);
  auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
  if (set) set(&quietAlsa);
}
#endif
}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::open(std::string& error) {
  silenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlMixer::callback;
  std::unique_ptr<SdlMixer> m(new SdlMixer(0, want.freq));
  want.userdata = m.get();
  // No changes allowed: SDL converts to whatever the hardware takes.
  SDL_AudioDeviceID d = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (d == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  m->device_ = d;
  m->rate_ = have.freq;
  SDL_PauseAudioDevice(d, 0);
  return m;
}

SdlMixer::~SdlMixer() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::play(const std::string& name, float volume, bool loop) {
  const Clip* clip = clipByName(name);  // generated here, on the game thread, not in the callback
  int id = next_++;
  if (!clip || clip->samples.empty()) return id;
  DeviceLock lock(device_);
  if (int(voices_.size()) >= kMaxVoices) {
    // Make room: the oldest one-shot goes first, else the oldest voice.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
  }
  Voice v{id, clip};
  v.step = double(clip->sampleRate) / double(rate_);
  v.volume = std::max(volume, 0.0f);
  v.loop = loop;
  voices_.push_back(v);
  return id;
}

void SdlMixer::stop(int voice) {
  DeviceLock lock(device_);
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SdlMixer::pause(int voice, bool paused) {
  DeviceLock lock(device_);
  for (Voice& v : voices_)
    if (v.id == voice) v.paused = paused;
}

void SdlMixer::setVolume(int voice, float volume) {
  DeviceLock lock(device_);
  for (Voice& v : voices_)
    if (v.id == voice) v.volume = std::max(volume, 0.0f);
}

void SdlMixer::setMasterVolume(float v) {
  DeviceLock lock(device_);
  master_ = std::clamp(v, 0.0f, 1.0f);
}

void SdlMixer::callback(void* self, Uint8* stream, int bytes) {
  std::memset(stream, 0, size_t(bytes));
  static_cast<SdlMixer*>(self)->mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void SdlMixer::mix(float* out, int frames) {
  for (Voice& v : voices_) {
    if (v.paused) continue;
    const std::vector<float>& s = v.clip->samples;
    const double n = double(s.size());
    const float gain = v.volume * master_;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) break;
        v.position = std::fmod(v.position, n);
      }
      size_t a = size_t(v.position);
      size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
      float f = float(v.position - double(a));
      float x = (s[a] + (s[b] - s[a]) * f) * gain;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      v.position += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= double(v.clip->samples.size()); });
  // Loud sums bend softly towards full scale instead of clipping hard.
  for (int i = 0; i < 2 * frames; ++i) {
    float x = out[i], a = std::fabs(x);
    if (a > kKnee) out[i] = std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), x);
  }
}

}  // namespace arcade
