/*
 * Builds a controller from YAML, given in place or as the name of a file. ReadValue uses one
 * LayerReader for the root and one for each entry under `layers`; they add to one list of
 * properties in the controller, so a property keyed in several states or layers is resolved once.
 * A reader creates the states by name first and then reads their contents, so a transition can
 * lead to a state written further down. Keys, cues and blended clips come out sorted, and
 * Track::Sample and the animator rely on that.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/state_behaviour.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// Keys of a layer that are not states: a setting missing here would be taken for a state of that
// name.
constexpr std::array LAYER_SETTINGS{"any", "layers", "parameters", "restore", "unscaled"};
// A setting of a state that is missing here is refused by ReadClip.
constexpr std::array STATE_SETTINGS{"behaviours", "blend", "events",  "fade",   "length", "loop",
                                    "next",       "on",    "onEnter", "onExit", "speed"};

float LengthOf(const Controller::Clip& clip) {
  float length = 0;
  for (const auto& track : clip.tracks) length = std::max(length, track.keys.back().time);
  for (const auto& blended : clip.blended) length = std::max(length, LengthOf(blended));
  return length;
}

// "Name", "!Name", or "Name > 0.5" with any of == != < >.
Controller::Condition ParseCondition(std::string_view text, const Node& place) {
  using enum Controller::Condition::Test;
  // Words are parted by spaces, so Speed >0.5 makes two words and fails below.
  const auto words = Split(Trim(text), ' ');
  if (words.size() == 1) {
    const bool negated = words[0].starts_with('!');
    // Tested against 0, so a bare name also holds for a number parameter that is not 0.
    return {std::string(words[0].substr(negated ? 1 : 0)), negated ? IsClear : IsSet, 0};
  }
  for (const auto& [symbol, test] : {std::pair{"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}}) {
    if (words.size() != 3 || words[1] != symbol) continue;
    return {std::string(words[0]), test, ReadAs<float>(place.WithText(std::string(words[2])))};
  }
  place.Fail("expected a condition such as Close, !Opened or Speed > 0.5");
}

class LayerReader {
 public:
  LayerReader(Controller& controller, Scope scope) : controller(controller), scope(scope) {}

  Controller::Layer ReadLayer(const Node& node) {
    std::vector<const Node*> states;
    for (const Node& entry : node.Entries()) {
      if (std::ranges::count(LAYER_SETTINGS, entry.key) > 0) continue;
      states.push_back(&entry);
      layer.states.push_back({.name = entry.key});
    }
    // The animator takes the first state as the entry, so there has to be one.
    if (states.empty()) node.Fail("an animator needs a state");
    for (size_t i = 0; i < states.size(); ++i) ReadState(*states[i], layer.states[i]);
    layer.fromAnyState = ReadTransitions(node.Find("any"));
    return std::move(layer);
  }

 private:
  void ReadState(const Node& node, Controller::State& state) {
    state.clip = ReadClip(node);
    state.cues = ReadCues(node.Find("events"));
    const float lastCue = state.cues.empty() ? 0 : state.cues.back().time;
    // A length of 1 with an event at 2 becomes 2; in a loop, a cue past the end could be lost to
    // the wrap.
    state.length = std::max(lastCue, ReadOr(node, "length", LengthOf(state.clip)));
    // The animator takes the time modulo the length, so a state of no length cannot loop.
    state.loops = ReadOr(node, "loop", false) && state.length > 0;
    state.fade = ReadOr(node, "fade", 0.f);
    if (const Node* speed = node.Find("speed")) {
      // A number is a fixed speed; any other text names the parameter that gives it.
      ParseNumber<float>(speed->Text()) ? Read(*speed, state.speed) : Read(*speed, state.speedParameter);
    }
    state.transitions = ReadTransitions(node.Find("on"));
    if (const Node* next = node.Find("next")) {
      // Added last, so a transition under `on` that holds at the end goes first.
      state.transitions.push_back({{ParseCondition(Controller::END, *next)}, StateNamed(*next)});
    }
    state.onEnter = ReadCalls(node.Find("onEnter"));
    state.onExit = ReadCalls(node.Find("onExit"));
    if (const Node* behaviours = node.Find("behaviours")) ReadBehaviours(*behaviours, state);
  }

  /// After the state's own calls.
  void ReadBehaviours(const Node& node, Controller::State& state) const {
    if (!scope.object) node.Fail("state behaviours need the animator's object");
    for (const Node& name : node.IsList() ? node.children : std::vector{node}) {
      const StateBehaviour& behaviour = StateBehaviour::Named(name);
      const Ref<Object> object = *scope.object;
      const auto callOn = [object](const std::function<void(Object&)>& action) -> BoundCall {
        return [object, action](std::span<const Node>) {
          if (object) action(*object);
        };
      };
      if (behaviour.onEnter) state.onEnter.push_back(callOn(behaviour.onEnter));
      if (behaviour.onExit) state.onExit.push_back(callOn(behaviour.onExit));
    }
  }

  Controller::Clip ReadClip(const Node& node) {
    Controller::Clip clip;
    for (const Node& entry : node.Entries()) {
      if (entry.key.find('.') != std::string::npos) {
        clip.tracks.push_back(ReadTrack(entry));
      } else if (std::ranges::count(STATE_SETTINGS, entry.key) == 0) {
        entry.Fail("neither a setting of a state nor a track such as Frame.scale");
      }
    }
    if (const Node* blend = node.Find("blend")) ReadBlend(*blend, clip);
    return clip;
  }

  void ReadBlend(const Node& node, Controller::Clip& clip) {
    clip.blendParameter = node.At("by").Text();
    // Each key other than `by` is a threshold, and its value is a clip that may blend in turn.
    for (const Node& entry : node.Entries()) {
      if (entry.key == "by") continue;
      clip.blended.push_back(ReadClip(entry));
      clip.blended.back().threshold = ReadAs<float>(entry.WithText(entry.key));
    }
    std::ranges::stable_sort(clip.blended, {}, &Controller::Clip::threshold);
  }

  // One value, or {time: value, "time ease": value}.
  Controller::Track ReadTrack(const Node& node) {
    Controller::Track track{.property = PropertyOf(node)};
    // Taken after PropertyOf, which may grow the list and move its elements.
    const AnimatedProperty& property = controller.properties[track.property];
    // A lone value is one key at time 0, which Sample gives for any time.
    if (!node.IsMap() || node.children.empty())
      return {track.property, {{0, property.parse(node), Ease::Step}}};
    for (const Node& key : node.children) {
      const auto words = Split(key.key, ' ');
      // Switches and choices step even where the key names an ease. For the rest, the ease shapes
      // the way to this key from the one before it.
      Ease ease = property.blends ? Ease::Linear : Ease::Step;
      if (words.size() > 1 && property.blends) Read(key.WithText(std::string(words[1])), ease);
      track.keys.push_back({ReadAs<float>(key.WithText(std::string(words[0]))), property.parse(key), ease});
    }
    std::ranges::stable_sort(track.keys, {}, &Controller::Key::time);
    return track;
  }

  size_t PropertyOf(const Node& track) {
    auto& properties = controller.properties;
    const size_t index =
        std::ranges::find(properties, track.key, &AnimatedProperty::name) - properties.begin();
    // Same text, same property: Frame.scale in two states shares one channel and so one authored
    // value. The layer's own list tells Pose what to write.
    if (index == properties.size()) properties.push_back(AnimatedProperty::Resolve(track, scope));
    if (std::ranges::count(layer.properties, index) == 0) layer.properties.push_back(index);
    return index;
  }

  std::vector<Controller::Transition> ReadTransitions(const Node* node) const {
    if (!node) return {};
    std::vector<Controller::Transition> transitions;
    for (const Node& entry : node->Entries()) {
      auto& transition = transitions.emplace_back(Controller::Transition{.target = StateNamed(entry)});
      // The key "Close and Speed > 0.5" gives two conditions, which must both hold; the value
      // names the state to go to.
      const std::string conditions = ReplaceAll(entry.key, " and ", "&");
      for (const auto text : Split(conditions, '&'))
        transition.conditions.push_back(ParseCondition(text, entry));
    }
    return transitions;
  }

  std::vector<Controller::Cue> ReadCues(const Node* node) const {
    if (!node) return {};
    std::vector<Controller::Cue> cues;
    for (const Node& entry : node->Entries()) {
      // Several calls at one time become cues of the same time, and the stable sort keeps them as
      // written.
      for (BoundCall& call : ReadCalls(&entry))
        cues.push_back({ReadAs<float>(entry.WithText(entry.key)), std::move(call)});
    }
    std::ranges::stable_sort(cues, {}, &Controller::Cue::time);
    return cues;
  }

  std::vector<BoundCall> ReadCalls(const Node* node) const {
    if (!node) return {};
    std::vector<BoundCall> calls;
    for (const Node& call : node->IsList() ? node->children : std::vector{*node})
      calls.push_back(BindCall(call, scope));
    return calls;
  }

  size_t StateNamed(const Node& name) const {
    const auto state = std::ranges::find(layer.states, name.Text(), &Controller::State::name);
    if (state == layer.states.end()) name.Fail("there is no state \"" + name.text + "\"");
    // An index stays right when the layer is moved into the controller or the controller is
    // copied.
    return state - layer.states.begin();
  }

  Controller& controller;
  Scope scope;
  Controller::Layer layer;
};

// Every row of a list binds the same file.
const Node& ControllerFile(const Node& name) {
  // A file is read once per name and kept for the rest of the process; references into a map stay
  // valid as it grows.
  static std::map<std::string, Node> files;
  if (const auto file = files.find(name.text); file != files.end()) return file->second;
  const std::string path = "animators/" + name.text + ".yaml";
  if (!Assets::Exists(path)) name.Fail("there is no animator \"" + name.text + "\"");
  return files.emplace(name.text, LoadThemed(path)).first->second;
}

}  // namespace

Vec4 AnimatorController::Track::Sample(float time) const {
  // Linear keys of 10 at time 0 and 20 at time 2 give 12.5 at 0.5. Times outside the keys hold the
  // nearest value. The division is never by 0, because `last` is at or before `time` and `next`
  // after it.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return glm::mix(last.value, next->value,
                  ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
}

void ReadValue(const Node& node, AnimatorController& controller, Scope scope) {
  const Node& root = node.IsScalar() ? ControllerFile(node) : node;
  controller = {.unscaled = ReadOr(root, "unscaled", false), .restores = ReadOr(root, "restore", false)};
  controller.parameters = ReadOr(root, "parameters", controller.parameters);
  // The root is itself the first layer, the one that CurrentState reports on.
  controller.layers.push_back(LayerReader(controller, scope).ReadLayer(root));
  // Layers are stepped in this order, so where two write the same property in a frame the later
  // one has the last word.
  if (const Node* layers = root.Find("layers")) {
    for (const Node& layer : layers->Items())
      controller.layers.push_back(LayerReader(controller, scope).ReadLayer(layer));
  }
}

}  // namespace engine
