/*
 * Runs a particle system from birth to drawing. Each LateUpdate measures how far the object has
 * travelled and passes it to Advance, which moves the live particles, works out how many are due
 * and has Spawn make them. Both Draw methods build their quads with Corners, one in the object's
 * own units for the interface, the other in pixels for the world. The run's clock starts at 0 in
 * StartRun, and LateUpdate takes that 0 as the sign of a fresh start.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float PREWARM_STEP = 1.f / 15;
/// An object in the world that moves farther in a frame has been put somewhere else, and leaves no wake.
constexpr float LONGEST_TRAVEL = 5;

Color Sample(const std::vector<Color>& gradient, float t) {
  if (gradient.empty()) return WHITE;
  // Three colours at t = 0.75 give place 1.5, halfway between the second and the third. At t = 1
  // the place is the last colour itself, and the min below keeps its neighbour inside the list.
  const float place = t * static_cast<float>(gradient.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(gradient[before], gradient[std::min(before + 1, gradient.size() - 1)], glm::fract(place));
}

}  // namespace

DESCRIBE(ParticleSystem) {
  FIELDS(sprite, additive, order, playOnAwake, loop, prewarm, unscaled, duration, rate, ratePerUnit, bursts,
         maxParticles, worldSpace, area, radius, direction, spread, speed, lifetime, size, rotation, spin,
         inheritVelocity, colors, gravity, drag, colorOverLife, sizeOverLife, tumble, stretch);
  HANDLERS(Play, Stop, Clear, Emit);
}

void ParticleSystem::OnEnable() {
  static uint64_t lastSeed = 0;
  // Each enabling takes the next seed, so systems differ from each other, yet the same order of
  // enabling repeats the same effects.
  random = Random(++lastSeed);
  // Settled here until the next enabling; a later change of parent goes unnoticed.
  inInterface = static_cast<bool>(GetInParents<Canvas>());
  if (!inInterface) EnterWorld();
  lastPosition = Owner().WorldPosition();
  if (playOnAwake) StartRun();
}

void ParticleSystem::OnDisable() {
  LeaveWorld();
  particles.clear();
  emitting = paused = false;
}

void ParticleSystem::ForEachSystem(void (*action)(ParticleSystem&)) {
  for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play() {
  ForEachSystem([](ParticleSystem& system) {
    // A paused system goes on if it was emitting or has particles left; paused must be cleared
    // first, as IsPlaying looks at it. One that was not paused goes on only if it loops, so a
    // single run starts over.
    const bool goesOn =
        std::exchange(system.paused, false) ? system.IsPlaying() : system.emitting && system.loop;
    if (!goesOn) system.StartRun();
  });
}

void ParticleSystem::Stop() {
  // Clearing the pause too lets the particles of a paused system age and die instead of standing
  // still.
  ForEachSystem([](ParticleSystem& system) { system.emitting = system.paused = false; });
}

void ParticleSystem::Pause() {
  ForEachSystem([](ParticleSystem& system) { system.paused = true; });
}

void ParticleSystem::Clear() {
  ForEachSystem([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  // With no time and no travel, the births are neither spread along a path nor given the object's
  // velocity.
  Spawn(count, 0, Vec3(0));
}

void ParticleSystem::StartRun() {
  emitting = true;
  runTime = owed = 0;
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const Vec3 position = Owner().WorldPosition();
  const Vec3 travel = position - std::exchange(lastPosition, position);
  const bool starting = emitting && runTime == 0;
  if (starting && prewarm) {
    // Fills the system in coarse steps before its first real one: a longest lifetime of 2 s takes
    // 30 steps of 1/15 s.
    for (int step = RoundToInt(lifetime.max / PREWARM_STEP); step > 0; --step) Advance(PREWARM_STEP, Vec3(0));
  }
  // At a start the last position may date from long before, so travel since then must not count.
  const bool jumped = starting || (!inInterface && glm::length(travel) > LONGEST_TRAVEL);
  Advance(unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(), jumped ? Vec3(0) : travel);
}

void ParticleSystem::Advance(float seconds, Vec3 travel) {
  // Goes before the births, so that new particles are not aged by time from before they existed.
  MoveParticles(seconds);
  if (!emitting) return;
  const float end = loop ? runTime + seconds : std::min(runTime + seconds, duration);
  // The fraction is carried over. At a rate of 10 and 60 frames a second each frame owes about
  // 0.17, so a particle comes about every sixth frame instead of none at all.
  owed += rate * (end - runTime) + ratePerUnit * glm::length(travel);
  const auto due = static_cast<int>(owed);
  owed -= static_cast<float>(due);
  Spawn(due + CountBursts(runTime, end), seconds, travel);
  runTime = end;
  emitting = loop || runTime < duration;
}

void ParticleSystem::MoveParticles(float seconds) {
  // The exponential makes the loss from drag the same however the time is cut into frames.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.velocity = particle.velocity * slowing + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

int ParticleSystem::CountBursts(float from, float to) const {
  if (duration <= 0) return 0;
  int count = 0;
  for (const Burst& burst : bursts) {
    const auto timesBefore = [&](float time) {
      // Counts the repeats of the burst that come before a time, so the difference counts those
      // from `from` up to but not including `to`. With a duration of 2 and a burst at 0.5, going
      // from 2.4 to 2.6 gives ceil(0.95) = 1 and ceil(1.05) = 2: one burst. It relies on the run's
      // clock not wrapping when the system loops.
      return static_cast<int>(std::ceil((time - burst.time) / duration));
    };
    count += burst.count * (timesBefore(to) - timesBefore(from));
  }
  return count;
}

void ParticleSystem::Spawn(int count, float seconds, Vec3 travel) {
  count = std::min(count, maxParticles - static_cast<int>(particles.size()));
  if (count <= 0) return;
  const Mat4 space = worldSpace ? Owner().WorldMatrix() : Mat4(1);
  // Particles in the object's own space move along with it, so they have no path to be spread over
  // and nothing to inherit.
  if (!worldSpace) travel = Vec3(0);
  const Vec3 inherited = seconds > 0 ? travel / seconds * inheritVelocity : Vec3(0);

  for (int i = 0; i < count; ++i) {
    const Vec3 way = RandomDirection(random, direction, spread, inInterface);
    const Vec3 place =
        area * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) + way * radius.Pick(random);
    const float life = lifetime.Pick(random);
    // Each birth is set back by a random share of the travel, which leaves an even trail, not a
    // clump for each frame.
    particles.push_back(
        {.position = Vec3(space * Vec4(place, 1)) - travel * random.Value(),
         .velocity = glm::mat3(space) * way * speed.Pick(random) + inherited,
         .remainingLifetime = life,
         .startLifetime = life,
         .size = size.Pick(random),
         .rotation = rotation.Pick(random),
         .spin = spin.Pick(random),
         .color = colors.empty() ? WHITE : colors[random.Range(0, static_cast<int>(colors.size()))]});
  }
}

Quad ParticleSystem::Corners(const Particle& particle, Vec2 center, Vec2 velocity, float scale) const {
  const float age = particle.Age();
  const float width = particle.size * sizeOverLife(age) * scale;
  Vec2 extent(width, sprite ? width * sprite.FullSize().y / sprite.FullSize().x : width);
  Vec2 up(-std::sin(glm::radians(particle.rotation)), std::cos(glm::radians(particle.rotation)));
  if (stretch > 0 && velocity != Vec2(0)) {
    // The motion replaces the particle's own rotation. At a speed of 200 and a stretch of 0.1, the
    // picture gets 20 longer.
    up = glm::normalize(velocity);
    extent.y += glm::length(velocity) * stretch;
  }
  // The width shrinks to nothing and turns negative, which mirrors the picture like the back of a
  // coin. Counting by the time left makes it end face on.
  if (tumble != 0) extent.x *= std::cos(glm::radians(360 * tumble * particle.remainingLifetime));

  const Vec2 across = Vec2(up.y, -up.x) * (extent.x / 2), along = up * (extent.y / 2);
  const Color tint = color * particle.color * Sample(colorOverLife, age);
  return {{{center - across - along, {0, 0}, tint},
           {center + across - along, {1, 0}, tint},
           {center + across + along, {1, 1}, tint},
           {center - across + along, {0, 1}, tint}}};
}

void ParticleSystem::Draw(Painter& painter, const Rect&) {
  if (particles.empty()) return;
  // The shapes are drawn in the object's units, so particles kept in the world's space are brought
  // back first.
  const Mat4 toLocal = worldSpace ? glm::inverse(Owner().WorldMatrix()) : Mat4(1);
  const TextureRegion region =
      painter.Find(sprite, sprite ? painter.PixelsPerUnit() * size.max / sprite.FullSize().x : 1);
  for (const Particle& particle : particles) {
    // Particles may be ended from outside through their span, and they stay in the list until the
    // next move.
    if (particle.remainingLifetime <= 0) continue;
    // The 1 and the 0 as fourth component let the matrix shift the position but not the velocity.
    Quad quad =
        Corners(particle, toLocal * Vec4(particle.position, 1), toLocal * Vec4(particle.velocity, 0), 1);
    for (PaintVertex& corner : quad) corner.uv = region.At(corner.uv);
    painter.Polygon(quad, region, additive);
  }
}

void ParticleSystem::Draw(WorldCanvas& canvas) {
  if (particles.empty()) return;
  const WorldView& view = canvas.View();
  const Mat4 matrix = Owner().WorldMatrix();
  const Mat4 toWorld = worldSpace ? Mat4(1) : matrix;
  canvas.Open({.sprite = &sprite, .spriteWidth = size.max, .additive = additive}, order, matrix[3]);
  for (const Particle& particle : particles) {
    const Vec3 position = toWorld * Vec4(particle.position, 1);
    if (particle.remainingLifetime <= 0 || !view.Sees(position, particle.size * 2)) continue;
    // Velocity is taken to pixels a second as seen in the view, so that stretch lengthens the
    // picture in the same units as its size.
    const Vec2 velocity = view.axes * glm::mat3(toWorld) * particle.velocity * view.pixelsPerUnit;
    canvas.Add(Corners(particle, view.ToPixels(position), velocity, view.pixelsPerUnit));
  }
}

}  // namespace engine
