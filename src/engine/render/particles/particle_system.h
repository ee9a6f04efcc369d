#pragma once

#include <span>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/render/particles/particle.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_drawable.h"
#include "engine/ui/graphic.h"

namespace engine {

struct PaintVertex;

/// Emits and moves small pictures. Below a `Canvas` it is drawn with the interface, in canvas units and in
/// the x-y plane; anywhere else it is part of the world. docs/rendering.md lists the fields.
class ParticleSystem : public Graphic, public WorldDrawable {
  COMPONENT(ParticleSystem, Graphic)

 public:
  Sprite sprite;
  bool additive = false;
  int order = 0;

  bool playOnAwake = true;
  bool loop = true;
  /// Starts as if it had already run for a particle's lifetime.
  bool prewarm = false;
  /// Runs in real time, also while the game is paused.
  bool unscaled = false;
  /// Seconds of one run.
  float duration = 1;
  /// Particles a second, and particles for each unit that the object travels.
  float rate = 0, ratePerUnit = 0;
  std::vector<Burst> bursts;
  int maxParticles = 200;
  /// Particles stay behind when the object moves.
  bool worldSpace = false;

  /// Particles are born within a box of this size, moved `radius` along their way.
  Vec3 area{0};
  FloatRange radius;
  Vec3 direction{0, 1, 0};
  float spread = 180;
  FloatRange speed{1}, lifetime{1}, size{1}, rotation, spin;
  /// The share of the object's own velocity that a particle in world space starts with.
  float inheritVelocity = 0;
  /// Each particle takes one of these at random.
  std::vector<Color> colors;

  Vec3 gravity{0};
  /// The share of its speed that a particle loses in a second, as a continuous rate.
  float drag = 0;
  /// Evenly spaced over a particle's life.
  std::vector<Color> colorOverLife;
  Curve sizeOverLife{{{0, 1}}};
  /// Turns a second about the picture's upright axis, as a coin or confetti does.
  float tumble = 0;
  /// Lays the picture's height along the motion, longer by the way covered in this many seconds.
  float stretch = 0;

  // These four also act on the systems below this object.

  /// Starts a new run, or goes on after `Pause`.
  void Play();
  /// Emits no more. Live particles see their lives out.
  void Stop();
  void Pause();
  void Clear();

  /// At once, as far as `maxParticles` allows.
  void Emit(int count);

  /// Emitting, or with particles still alive; and not paused.
  bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
  bool IsPaused() const { return paused; }

  /// The live particles, which may be changed in place.
  std::span<Particle> Particles() { return particles; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter, const Rect& rect) override;
  void Draw(WorldCanvas& canvas) override;

 private:
  void ForEachSystem(void (*action)(ParticleSystem&));
  void StartRun();
  void Advance(float seconds, Vec3 travel);
  void MoveParticles(float seconds);
  int CountBursts(float from, float to) const;
  /// Spreads the births along `travel`, the way that the object has come in the last `seconds`.
  void Spawn(int count, float seconds, Vec3 travel);
  /// `center` and `velocity` are where and how the particle is seen, in units of which `scale` make one of
  /// its own.
  std::array<PaintVertex, 4> Corners(const Particle& particle, Vec2 center, Vec2 velocity, float scale) const;

  std::vector<Particle> particles;
  /// Effects draw on dice of their own, so that they never change the game's luck.
  Random random{0};
  Vec3 lastPosition{0};
  float runTime = 0, owed = 0;
  bool emitting = false, paused = false, inInterface = false;
};

}  // namespace engine
