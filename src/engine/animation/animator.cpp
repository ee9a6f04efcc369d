/*
 * Plays a controller's layers side by side, one playhead each. Animate steps them in order: a step
 * enters a requested state or advances the time, poses the properties, fires the cues that are due
 * and looks for a transition, starting again from the pose when it takes one. Layers share the
 * parameters, the triggers and the channels, which run parallel to the controller's properties.
 * Calls made along the way may deactivate the object or replace the controller, so code after a
 * call compares `rewinds` before it uses a playhead or state again.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// Lets a chain of empty states pass in one frame, but not a circle of them hang it.
constexpr int MOST_TRANSITIONS_PER_FRAME = 4;

void CallAll(const std::vector<BoundCall>& calls) {
  for (const BoundCall& call : calls) Guarded([&] { call({}); });
}

}  // namespace

DESCRIBE(Animator) {
  FIELDS(controller, speed);
  HANDLERS(SetTrigger, SetBool, SetInteger, SetFloat, PlayFromStart);
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = controller.parameters.find(name);
  return parameter == controller.parameters.end() ? 0 : parameter->second;
}

void Animator::Play(const std::string& name, float seconds) {
  // Built here when Play comes before the first activation; OnEnable then finds playheads and
  // keeps the request.
  if (playheads.empty()) Rewind();
  for (Playhead& playhead : playheads) {
    const auto state = std::ranges::find(playhead.layer->states, name, &State::name);
    if (state == playhead.layer->states.end()) continue;
    playhead.requested = &*state;
    playhead.requestedTime = seconds;
    return;
  }
  Log::Error("The animator of {} has no state \"{}\"", Owner().Path(), name);
}

float Animator::LengthOf(std::string_view name) const {
  for (const auto& layer : controller.layers) {
    const auto state = std::ranges::find(layer.states, name, &State::name);
    if (state != layer.states.end()) return state->length;
  }
  return 0;
}

void Animator::SetController(const std::string& name) {
  controller = ReadAs<AnimatorController>(Node{}.WithText(name), {&Owner()});
  // Rewind only resizes the channels, so the old controller's authored values would otherwise be
  // applied to the new properties. It also rebuilds the playheads, whose pointers lead into the
  // layers just replaced.
  channels.clear();
  Rewind();
}

const Animator::State& Animator::Current() const {
  if (playheads.empty()) return controller.layers.at(0).states.front();
  return playheads.front().requested ? *playheads.front().requested : *playheads.front().state;
}

void Animator::Rewind() {
  ++rewinds;
  playheads.clear();
  // The first state is requested, not just set, so that the next step enters it and makes its
  // onEnter calls.
  for (const auto& layer : controller.layers) {
    playheads.push_back(
        {.layer = &layer, .state = &layer.states.front(), .requested = &layer.states.front()});
  }
  channels.resize(controller.properties.size());
}

void Animator::OnEnable() {
  if (playheads.empty()) Rewind();
  if (!std::exchange(needsRestoring, false)) return;
  for (size_t i = 0; i < channels.size(); ++i) {
    // Only what the animator wrote is put back, and `written` is emptied so that the next fade
    // does not start from the last activation's value.
    if (std::exchange(channels[i].written, {}) && channels[i].authored) {
      controller.properties[i].set(*channels[i].authored);
    }
  }
}

void Animator::OnDisable() {
  // Switching only the component off is a pause.
  if (Owner().IsActiveInHierarchy()) return;
  triggers.clear();
  needsRestoring = true;
  // Rewinding now, and not on activation, lets a Play made while inactive survive.
  Rewind();
}

void Animator::Animate() {
  const float seconds = speed * (controller.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  for (size_t i = 0; i < playheads.size() && IsActiveAndEnabled(); ++i) {
    // Handlers may deactivate the object or play something else, so the step works on a copy.
    const int rewindsBefore = rewinds;
    Playhead playhead = playheads[i];
    // Cleared so that a request found here after the step is one made during it.
    playheads[i].requested = nullptr;
    Step(playhead, seconds);
    // The playheads were rebuilt, so writing the old copy back would undo the rewind.
    if (rewinds != rewindsBefore) return;
    playhead.requested = playheads[i].requested;
    playhead.requestedTime = playheads[i].requestedTime;
    playheads[i] = playhead;
  }
}

void Animator::Step(Playhead& playhead, float seconds) {
  const int rewindsBefore = rewinds;
  if (playhead.requested) {
    Enter(playhead, *playhead.requested, playhead.requestedTime);
  } else {
    const State& state = *playhead.state;
    playhead.time += seconds * (state.speedParameter.empty() ? state.speed : GetFloat(state.speedParameter));
    playhead.sinceEntry += seconds;
  }
  for (int taken = 0; rewinds == rewindsBefore; ++taken) {
    // FireCues comes between pose and transition because it sets `ended`, which a transition on
    // the end reads.
    Pose(playhead);
    FireCues(playhead);
    if (rewinds != rewindsBefore || taken == MOST_TRANSITIONS_PER_FRAME || !TakeTransition(playhead)) break;
  }
}

void Animator::Enter(Playhead& playhead, const State& state, float time) {
  // After a rewind the playhead names the first state without having entered it: a request is
  // pending, no time has passed and it has not ended. Then there is nothing to leave.
  const State* left =
      playhead.sinceEntry > 0 || playhead.ended || !playhead.requested ? playhead.state : nullptr;
  // The reset also clears the pending request. Entering at 0.5 passes over a cue at 0.3 but still
  // fires one at 0.5.
  playhead = {.layer = playhead.layer, .state = &state, .time = time};
  while (playhead.nextCue < state.cues.size() && state.cues[playhead.nextCue].time < time) ++playhead.nextCue;
  for (const size_t property : playhead.layer->properties)
    channels[property].fadeFrom = channels[property].written;

  if (left) CallAll(left->onExit);
  if (IsActiveAndEnabled()) CallAll(state.onEnter);
}

bool Animator::TakeTransition(Playhead& playhead) {
  const auto isTrigger = [this](const auto& condition) { return triggers.contains(condition.parameter); };
  const auto holds = [&](const auto& condition) { return Holds(condition, playhead); };
  for (const auto* transitions : {&playhead.layer->fromAnyState, &playhead.state->transitions}) {
    for (const Transition& transition : *transitions) {
      const State& target = playhead.layer->states[transition.target];
      // A condition that goes on holding must not restart its state every frame.
      const bool wouldRestart = transitions == &playhead.layer->fromAnyState && &target == playhead.state;
      if (wouldRestart && std::ranges::none_of(transition.conditions, isTrigger)) continue;
      if (!std::ranges::all_of(transition.conditions, holds)) continue;
      // Only the taken transition uses up its triggers, and before entering, so one set by an
      // onEnter call stays.
      for (const auto& condition : transition.conditions) triggers.erase(condition.parameter);
      Enter(playhead, target, 0);
      return true;
    }
  }
  return false;
}

bool Animator::Holds(const AnimatorController::Condition& condition, const Playhead& playhead) const {
  using enum AnimatorController::Condition::Test;
  if (condition.parameter == AnimatorController::END) return playhead.ended;
  // A set trigger reads as 1, so Close passes the test against 0 and !Close fails.
  const float value = triggers.contains(condition.parameter) ? 1 : GetFloat(condition.parameter);
  switch (condition.test) {
    case IsSet:
    case NotEqual:
      return value != condition.operand;
    case IsClear:
    case Equal:
      return value == condition.operand;
    case Less:
      return value < condition.operand;
    case Greater:
      return value > condition.operand;
  }
  return false;
}

void Animator::FireCues(Playhead& playhead) {
  const State& state = *playhead.state;
  const int rewindsBefore = rewinds;
  while (rewinds == rewindsBefore && playhead.nextCue < state.cues.size() &&
         state.cues[playhead.nextCue].time <= playhead.time) {
    // The calls of one instant are all made, even when one of them deactivates the object.
    const float instant = state.cues[playhead.nextCue].time;
    // Copied before the first call, since a call may replace the controller and with it this
    // state.
    std::vector<BoundCall> calls;
    while (playhead.nextCue < state.cues.size() && state.cues[playhead.nextCue].time == instant) {
      calls.push_back(state.cues[playhead.nextCue++].call);
    }
    CallAll(calls);
  }
  if (rewinds != rewindsBefore) return;
  playhead.ended = playhead.time >= state.length;
  if (playhead.ended && state.loops) {
    // With a length of 1, a time of 1.2 goes on at 0.2. `ended` stays true for this step, so a
    // transition on the end can leave a looping state.
    playhead.time = std::fmod(playhead.time, state.length);
    playhead.nextCue = 0;
  }
}

void Animator::Pose(Playhead& playhead) {
  if (playhead.settled) return;
  const State& state = *playhead.state;
  const float fade = state.fade > 0 ? ApplyEase(Ease::InOut, playhead.sinceEntry / state.fade) : 1;
  playhead.settled = playhead.time >= state.length && fade == 1 && !state.loops && state.clip.blended.empty();
  Accumulate(state.clip, state.loops ? std::fmod(playhead.time, state.length) : playhead.time, 1);

  for (const size_t index : playhead.layer->properties) {
    const AnimatedProperty& property = controller.properties[index];
    Channel& channel = channels[index];
    const Vec4 sum = std::exchange(channel.sum, Vec4(0));
    const float weight = std::exchange(channel.weight, 0);
    // With no weight, no track of this state keys the property: it keeps its value, or goes back
    // to the authored one where the controller restores.
    if (weight == 0 && !(controller.restores && channel.written && channel.authored)) continue;
    if (!channel.authored && property.get) channel.authored = property.get();

    // Missing weight is filled with the authored value: 8 at weight 0.25 over an authored 4 gives
    // 2 + 3 = 5. Weight above 1 is averaged.
    Vec4 value = weight >= 1 ? sum / weight : sum + channel.authored.value_or(Vec4(0)) * (1 - weight);
    if (fade < 1 && property.blends)
      value = glm::mix(channel.fadeFrom.value_or(*channel.authored), value, fade);
    // A property that cannot be read back is written only on change; the others are written at
    // each pose until it settles.
    if (std::exchange(channel.written, value) != value || property.get) property.set(value);
  }
}

void Animator::Accumulate(const AnimatorController::Clip& clip, float time, float weight) {
  if (weight <= 0) return;
  for (const auto& track : clip.tracks) {
    channels[track.property].sum += track.Sample(time) * weight;
    channels[track.property].weight += weight;
  }
  if (clip.blended.empty()) return;

  const float position = GetFloat(clip.blendParameter);
  size_t upper = 0;
  while (upper + 1 < clip.blended.size() && clip.blended[upper].threshold < position) ++upper;
  // With thresholds 0, 1 and 3 and a position of 2, `upper` is the third clip and `below` the
  // second, each with half the weight. Up to the first threshold both are the first clip.
  const auto& below = clip.blended[upper > 0 ? upper - 1 : 0];
  const float share = InverseLerp(below.threshold, clip.blended[upper].threshold, position);
  Accumulate(below, time, weight * (1 - share));
  Accumulate(clip.blended[upper], time, weight * share);
}

}  // namespace engine
