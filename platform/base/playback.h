// What sounds, animators and particle effects play into, given to them when they are made: the sound
// device, the clocks and the journal of what played. The engine is one; a test can be another.
#pragma once

namespace arcade {

class AudioDevice;
class Journal;

class Playback {
public:
  virtual AudioDevice& audio() = 0;
  virtual double time() const = 0;          // scaled game time, seconds
  virtual double unscaledTime() const = 0;  // real time of the frames, seconds
  virtual Journal& journal() = 0;
  // The volume of the music or of the other sounds (0..1), beneath the device's master volume.
  virtual float channelVolume(bool /*music*/) const { return 1; }

protected:
  ~Playback() = default;
};

}  // namespace arcade
