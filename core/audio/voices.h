// The lead and bass voices the game's songs and jingles share.
#pragma once
#include "platform/synth_voice.h"

namespace arcade::voices {

using synth::Voice;
using synth::Wave;

// Voices are constants that recipes pass to play or arpeggio, which supply pitch and timing. Being
// inline, each is one object shared by all files that include the header, so changing a number
// changes every tune and effect using it. Designated initializers must follow the order of Voice's
// members. Volumes do not compare across waves: at equal peaks a square sounds louder than a
// triangle or sine.
inline const Voice kSquareLead{.wave = Wave::Square, .volume = 0.22f, .decay = 0.25f, .sustain = 0.55f};
// High for a quarter of each cycle, which sounds thinner than an even square; kThinLead goes down
// to an eighth.
inline const Voice kPulseLead{.wave = Wave::Square, .volume = 0.22f, .decay = 0.2f, .sustain = 0.5f, .duty = 0.25f};
inline const Voice kThinLead{.wave = Wave::Square, .volume = 0.2f, .decay = 0.1f, .sustain = 0.45f, .duty = 0.125f};
// The lowpass at 1400 Hz takes off the upper harmonics that make a square harsh.
inline const Voice kSoftSquareLead{.wave = Wave::Square, .volume = 0.3f, .decay = 0.3f, .sustain = 0.6f,
                                   .release = 0.08f, .lowpassHz = 1400};
inline const Voice kTriangleLead{.wave = Wave::Triangle, .volume = 0.45f, .attack = 0.01f, .decay = 0.3f,
                                 .sustain = 0.7f, .release = 0.08f, .vibratoHz = 5.5f, .vibratoSemitones = 0.2f};
inline const Voice kFluteLead{.wave = Wave::Sine, .volume = 0.45f, .attack = 0.04f, .decay = 0.4f, .sustain = 0.8f,
                              .release = 0.12f, .vibratoHz = 5, .vibratoSemitones = 0.25f};
inline const Voice kSawLead{.wave = Wave::Saw, .volume = 0.25f, .attack = 0.01f, .decay = 0.3f, .sustain = 0.6f,
                            .release = 0.1f, .vibratoHz = 6, .vibratoSemitones = 0.12f, .lowpassHz = 2600};
// With sustain 0 a note dies away over its decay however long it is held; kGlassLead does the same
// more slowly.
inline const Voice kBellLead{.wave = Wave::Bell, .volume = 0.4f, .attack = 0.002f, .decay = 0.45f, .sustain = 0,
                             .release = 0.3f, .bellRatio = 3.5f, .bellIndex = 0.35f};
inline const Voice kGlassLead{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.002f, .decay = 0.7f, .sustain = 0,
                              .release = 0.5f, .bellRatio = 7.01f, .bellIndex = 0.2f};
inline const Voice kTriangleBass{.wave = Wave::Triangle, .volume = 0.55f, .decay = 0.3f, .sustain = 0.7f};
inline const Voice kSquareBass{.wave = Wave::Square, .volume = 0.3f, .decay = 0.2f, .sustain = 0.6f, .lowpassHz = 700};
inline const Voice kSawBass{.wave = Wave::Saw, .volume = 0.35f, .decay = 0.15f, .sustain = 0.5f, .lowpassHz = 900};
// Falls to 0.15 within about 0.08 s, so long notes still sound plucked.
inline const Voice kPluckBass{.wave = Wave::Saw, .volume = 0.45f, .attack = 0.002f, .decay = 0.08f, .sustain = 0.15f,
                              .release = 0.04f, .lowpassHz = 1200};
// The release of 0.3 s lets a note run into the next one if they follow closely.
inline const Voice kSineBass{.wave = Wave::Sine, .volume = 0.6f, .attack = 0.02f, .decay = 0.6f, .sustain = 0.6f,
                             .release = 0.3f};

}  // namespace arcade::voices
