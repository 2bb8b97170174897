// The game's sound effects: the recipes behind the clip names scene files and components play
// ("coin", "explosion", ...).
#include "core/audio/voices.h"

namespace arcade {
namespace {
using namespace synth;
using namespace voices;


// A table pairs clip names with recipes that write notes into a Mix; the SoundRegistration at the
// end hands it to the sound system. A recipe calls m.play with a Voice (wave and envelope) and a
// note (start and length in seconds, pitch in Hz), and notes with overlapping times sound
// together. Arpeggio lays out a run of evenly spaced notes, so a closing note has to start at the
// run's start plus notes times step. Recipes keep no state, and the names are the keys other code
// asks for.
const Effect kEffects[] = {
    {"coin",
     [](Mix& m) {
       // One voice serves both notes, so they differ in pitch and length alone. MIDI 83 and 88 are
       // B5 and E6, and the second starts at 0.07, just as the first ends.
       const Voice v{.wave = Wave::Square, .volume = 0.3f, .attack = 0.001f, .decay = 0.12f, .sustain = 0.3f};
       m.play(v, {.start = 0, .length = 0.07, .hz = midiHz(83)});
       m.play(v, {.start = 0.07, .length = 0.3, .hz = midiHz(88)});
     }},
    {"click",
     [](Mix& m) {
       // Attack and decay take 6.5 ms of the 15 ms note, and with sustain 0 nothing is held after
       // that, which keeps it a tick and not a beep.
       m.play({.wave = Wave::Sine, .volume = 0.6f, .attack = 0.0005f, .decay = 0.006f, .sustain = 0,
               .release = 0.005f},
              {.start = 0, .length = 0.015, .hz = 1800, .endHz = 900});
       // The highpass at 3000 Hz keeps this noise above the tone, which falls from 1800 to 900 Hz.
       m.play({.wave = Wave::Noise, .volume = 0.3f, .attack = 0.0005f, .decay = 0.003f, .sustain = 0,
               .release = 0.002f, .highpassHz = 3000},
              {.start = 0, .length = 0.006, .hz = kRate});
     }},
    {"jump",
     [](Mix& m) {
       // The glide from 260 to 620 Hz climbs more than an octave; a falling glide would read as a
       // drop.
       m.play({.wave = Wave::Square, .volume = 0.3f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f},
              {.start = 0, .length = 0.22, .hz = 260, .endHz = 620});
     }},
    {"hit",
     [](Mix& m) {
       // Two layers start together: a short noise for the contact and a sine falling to a third of
       // its pitch for the weight.
       m.play({.wave = Wave::Noise, .volume = 0.5f, .attack = 0.001f, .decay = 0.04f, .sustain = 0, .release = 0.03f},
              {.start = 0, .length = 0.09, .hz = 9000});
       m.play({.wave = Wave::Sine, .volume = 0.7f, .attack = 0.001f, .decay = 0.06f, .sustain = 0, .release = 0.03f},
              {.start = 0, .length = 0.12, .hz = 180, .endHz = 60});
     }},
    {"damage",
     [](Mix& m) {
       // The pitch drops almost two octaves while an 18 Hz vibrato, too fast to hear as a melody,
       // roughens it.
       m.play({.wave = Wave::Saw, .volume = 0.4f, .decay = 0.25f, .sustain = 0.4f, .release = 0.08f,
               .vibratoHz = 18, .vibratoSemitones = 0.8f, .lowpassHz = 3000},
              {.start = 0, .length = 0.35, .hz = 420, .endHz = 110});
       m.play({.wave = Wave::Noise, .volume = 0.25f, .attack = 0.001f, .decay = 0.05f, .sustain = 0},
              {.start = 0, .length = 0.08, .hz = 4000});
     }},
    {"pickup",
     [](Mix& m) {
       // Shared by the run and its last note, so the four notes sound like one instrument.
       const Voice v{.wave = Wave::Triangle, .volume = 0.5f, .attack = 0.002f, .decay = 0.1f, .sustain = 0.4f};
       // C5, E5 and G5 start at 0, 0.05 and 0.10, so the C6 below follows at 3 * 0.05 = 0.15.
       arpeggio(m, v, 0, 0.05, {72, 76, 79}, 0.05);
       m.play(v, {.start = 0.15, .length = 0.18, .hz = midiHz(84)});
     }},
    {"star",
     [](Mix& m) {
       const Voice v{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.001f, .decay = 0.25f, .sustain = 0,
                     .release = 0.2f, .bellRatio = 2.0f, .bellIndex = 0.25f};
       // Notes start 0.06 s apart but last 0.3 s, so they ring over each other as a chord.
       arpeggio(m, v, 0, 0.06, {88, 91, 95, 100}, 0.3);
       // The shimmer enters at 0.18 = 3 * 0.06, together with the fourth and highest note of the
       // run.
       m.play({.wave = Wave::Sine, .volume = 0.15f, .attack = 0.05f, .decay = 0.2f, .sustain = 0, .release = 0.1f,
               .vibratoHz = 12, .vibratoSemitones = 0.5f},
              {.start = 0.18, .length = 0.3, .hz = midiHz(103)});
     }},
    {"key",
     [](Mix& m) {
       const Voice v{.wave = Wave::Bell, .volume = 0.35f, .attack = 0.001f, .decay = 0.08f, .sustain = 0,
                     .release = 0.1f, .bellRatio = 5.19f, .bellIndex = 0.3f};
       // Three jingles of two notes: the starts are 0, 0.045, 0.09, 0.135, 0.18 and 0.225. Each
       // note lasts 0.06 s, so it overlaps the next by 0.015 s and leaves no hole.
       for (int i = 0; i < 3; ++i) {
         m.play(v, {.start = i * 0.09, .length = 0.06, .hz = 1568});
         m.play(v, {.start = i * 0.09 + 0.045, .length = 0.06, .hz = 2093, .velocity = 0.8f});
       }
     }},
    {"chest",
     [](Mix& m) {
       // The creak of the lid fills the first 0.25 s, and the run starts where it ends.
       m.play({.wave = Wave::Saw, .volume = 0.35f, .attack = 0.02f, .decay = 0.2f, .sustain = 0.5f,
               .vibratoHz = 25, .vibratoSemitones = 0.6f, .lowpassHz = 700},
              {.start = 0, .length = 0.25, .hz = 90, .endHz = 140});
       arpeggio(m, {.wave = Wave::Triangle, .volume = 0.45f, .decay = 0.1f, .sustain = 0.4f}, 0.25, 0.05,
                {67, 71, 74, 79, 83, 86}, 0.06);
       // Six notes at 0.05 s from 0.25 put this one at 0.25 + 6 * 0.05 = 0.55; adding a note to
       // the run means moving it.
       m.play(kGlassLead, {.start = 0.55, .length = 0.5, .hz = midiHz(91)});
     }},
    {"win",
     [](Mix& m) {
       // Lead, second voice and bass share one beat of 0.12 s, so the final chord of all three
       // falls at 3 * 0.12 = 0.36. A new step has to be changed in each of them.
       arpeggio(m, kSquareLead, 0, 0.12, {72, 76, 79}, 0.1);
       m.play(kSquareLead, {.start = 0.36, .length = 0.5, .hz = midiHz(84)});
       // The second voice moves in step below the lead, at velocity 0.7 so that the tune stays in
       // front.
       arpeggio(m, kTriangleLead, 0, 0.12, {64, 67, 72}, 0.1, 0.7f);
       m.play(kTriangleLead, {.start = 0.36, .length = 0.5, .hz = midiHz(76), .velocity = 0.7f});
       // The first bass note ends at 0.3, leaving a gap of 0.06 s that sets off the last chord.
       m.play(kTriangleBass, {.start = 0, .length = 0.3, .hz = midiHz(48)});
       m.play(kTriangleBass, {.start = 0.36, .length = 0.5, .hz = midiHz(36)});
     }},
    {"lose",
     [](Mix& m) {
       // Three falling semitones, 67, 66 and 65, each 0.24 s long in a step of 0.28, so short gaps
       // part them.
       arpeggio(m, kSoftSquareLead, 0, 0.28, {67, 66, 65}, 0.24);
       // The fourth note continues the fall at 3 * 0.28 = 0.84 and sags from 64 to 63 while it
       // sounds.
       m.play({.wave = Wave::Square, .volume = 0.3f, .decay = 0.5f, .sustain = 0.6f, .release = 0.2f,
               .vibratoHz = 6, .vibratoSemitones = 0.6f, .lowpassHz = 1400},
              {.start = 0.84, .length = 0.7, .hz = midiHz(64), .endHz = midiHz(63)});
       m.play(kTriangleBass, {.start = 0.84, .length = 0.7, .hz = midiHz(40)});
     }},
    {"countdown",
     [](Mix& m) {
       // Both layers have the same start and length; the sine at 1760 Hz is the octave above 880
       // and brightens the beep without adding a second note.
       m.play({.wave = Wave::Square, .volume = 0.25f, .attack = 0.002f, .decay = 0.1f, .sustain = 0.5f,
               .release = 0.03f, .duty = 0.25f},
              {.start = 0, .length = 0.12, .hz = 880});
       m.play({.wave = Wave::Sine, .volume = 0.2f, .attack = 0.002f, .decay = 0.08f, .sustain = 0.3f},
              {.start = 0, .length = 0.12, .hz = 1760});
     }},
    {"explosion",
     [](Mix& m) {
       // The noise glides down for 0.9 s and forms the long tail.
       m.play({.wave = Wave::Noise, .volume = 0.6f, .attack = 0.002f, .decay = 0.35f, .sustain = 0.1f,
               .release = 0.3f, .lowpassHz = 2500},
              {.start = 0, .length = 0.9, .hz = 3000, .endHz = 200});
       // The low thump has decayed after about 0.25 s, well before the noise ends.
       m.play({.wave = Wave::Sine, .volume = 0.8f, .attack = 0.002f, .decay = 0.25f, .sustain = 0, .release = 0.1f},
              {.start = 0, .length = 0.5, .hz = 80, .endHz = 30});
     }},
    {"engine",
     [](Mix& m) {
       // No attack, decay or release and a sustain of 1 hold the level flat from end to end. In
       // one second the hum makes 8 vibrato swings, so a whole number of them fits.
       const Voice hum{.wave = Wave::Saw, .volume = 0.4f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
                       .vibratoHz = 8, .vibratoSemitones = 0.3f, .lowpassHz = 500};
       m.play(hum, {.start = 0, .length = 1, .hz = 55});
       // An octave above the hum and much quieter; its envelope is flat too, as is that of the
       // noise below, so no layer fades at the ends.
       m.play({.wave = Wave::Square, .volume = 0.12f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
               .lowpassHz = 800},
              {.start = 0, .length = 1, .hz = 110});
       m.play({.wave = Wave::Noise, .volume = 0.08f, .attack = 0, .decay = 0, .sustain = 1, .release = 0,
               .lowpassHz = 1200},
              {.start = 0, .length = 1, .hz = 400});
     },
     1.0},
    {"crash",
     [](Mix& m) {
       m.play({.wave = Wave::Noise, .volume = 0.55f, .attack = 0.001f, .decay = 0.15f, .sustain = 0.05f,
               .release = 0.25f},
              {.start = 0, .length = 0.4, .hz = kRate});
       const Voice clang{.wave = Wave::Bell, .volume = 0.3f, .attack = 0.001f, .decay = 0.3f, .sustain = 0,
                         .release = 0.3f, .bellRatio = 1.41f, .bellIndex = 1.2f};
       // Two clangs 0.07 s apart at unrelated pitches sound like separate pieces of metal, not a
       // chord.
       m.play(clang, {.start = 0, .length = 0.5, .hz = 310});
       m.play(clang, {.start = 0.07, .length = 0.5, .hz = 470});
       m.play({.wave = Wave::Sine, .volume = 0.7f, .attack = 0.001f, .decay = 0.1f, .sustain = 0},
              {.start = 0, .length = 0.2, .hz = 110, .endHz = 40});
     }},
    {"shoot",
     [](Mix& m) {
       // The fast fall from 1200 to 200 Hz makes the shot; the noise below only sharpens its first
       // 0.03 s.
       m.play({.wave = Wave::Square, .volume = 0.3f, .attack = 0.001f, .decay = 0.08f, .sustain = 0.2f,
               .release = 0.03f},
              {.start = 0, .length = 0.15, .hz = 1200, .endHz = 200});
       m.play({.wave = Wave::Noise, .volume = 0.2f, .attack = 0.001f, .decay = 0.02f, .sustain = 0},
              {.start = 0, .length = 0.03, .hz = kRate});
     }},
    {"boost",
     [](Mix& m) {
       m.play({.wave = Wave::Saw, .volume = 0.35f, .attack = 0.05f, .decay = 0.5f, .sustain = 0.8f,
               .release = 0.15f, .vibratoHz = 20, .vibratoSemitones = 0.2f, .lowpassHz = 2000},
              {.start = 0, .length = 0.6, .hz = 200, .endHz = 900});
       // Its attack of 0.2 s against 0.05 s for the tone lets the hiss swell in behind it.
       m.play({.wave = Wave::Noise, .volume = 0.2f, .attack = 0.2f, .decay = 0.5f, .sustain = 0.8f,
               .release = 0.15f},
              {.start = 0, .length = 0.6, .hz = 2000, .endHz = 12000});
     }},
    {"ambience",
     [](Mix& m) {
       const Voice bell{.wave = Wave::Bell, .volume = 0.4f, .attack = 0.002f, .decay = 0.6f, .sustain = 0,
                        .release = 0.6f, .bellRatio = 2.76f, .bellIndex = 0.3f};
       // A5 and then a softer E6 a fifth higher; they end at 0.9 and 0.92, so the two die away
       // together.
       m.play(bell, {.start = 0, .length = 0.9, .hz = midiHz(81)});
       m.play(bell, {.start = 0.12, .length = 0.8, .hz = midiHz(88), .velocity = 0.6f});
     }},
    {"whoosh",
     [](Mix& m) {
       // The attack fills 0.2 of the 0.25 s, and the release of 0.3 s makes the fall longer than
       // the rise. With sustain 1 the decay has nothing to lower.
       m.play({.wave = Wave::Noise, .volume = 0.5f, .attack = 0.2f, .decay = 1, .sustain = 1, .release = 0.3f,
               .lowpassHz = 3000},
              {.start = 0, .length = 0.25, .hz = 800, .endHz = 5000});
     }},
};

// Built during static initialization; it has to stay below kEffects, because objects in one source
// file are initialized in the order of their definitions.
const SoundRegistration registered(kEffects);

}  // namespace
}  // namespace arcade
