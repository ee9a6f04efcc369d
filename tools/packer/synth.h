#pragma once

#include <string>
#include <vector>

namespace packer {

constexpr int SAMPLE_RATE = 44100;

/// A frequency in hertz that glides over the length of a note.
struct Sweep {
  double from = 0;
  double to = 0;
};

struct Partial {
  double ratio = 1;
  double gain = 1;
};

/// A slow oscillation: its rate in hertz and its depth.
struct Wobble {
  double rate = 0;
  double depth = 0;
};

struct Note {
  double start = 0;
  double length = 0;
  Sweep pitch;
};

enum class Filter { None, Low, Band, High };

/// An instrument and what it plays. Times are in seconds.
struct Voice {
  /// White noise when empty.
  std::vector<Partial> partials;
  /// How much faster than the fundamental the higher partials die away, per second and multiple of its pitch.
  double damping = 0;
  double gain = 1;
  /// Attack and release are the two halves of an equal-power crossfade, so a bed as long as its loop has no
  /// seam.
  double attack = 0.004;
  double release = 0.03;
  /// The time in which a note falls to about a third; 0 sustains it.
  double decay = 0;
  Filter filter = Filter::None;
  Sweep cutoff;
  double resonance = 0.7;
  /// Depth as a share of the level.
  Wobble tremolo;
  /// Depth in semitones.
  Wobble vibrato;
  std::vector<Note> notes;
};

struct Recipe {
  std::vector<Voice> voices;
  /// When above 0 the sound lasts exactly this long, and whatever rings on wraps round to its start.
  double loop = 0;
  /// The level of the room's echo against the dry sound.
  double reverb = 0;
  /// The loudest sample, as a share of full scale.
  double peak = 0.7;
};

/// Mono samples from -1 to 1.
std::vector<float> Synthesise(const Recipe& recipe);

/// A 16-bit WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace packer
