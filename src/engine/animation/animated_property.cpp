/*
 * Turns the key of a track into functions that parse authored values, read the present value and
 * write a new one, all as a Vec4, so that the animator can blend without knowing types. Resolve
 * finds the object and hands the rest of the key to OfObject or OfComponent, which pick one of the
 * builders above them. The functions hold a Ref to their target and test it at each use: with an
 * empty one they write nothing and read a default.
 */
#include "engine/animation/animated_property.h"

#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Keys with fewer numbers than the property, such as [x, y] for a position, keep `initial` for the rest.
template <class T>
AnimatedProperty Numbers(auto get, auto set, T initial = T{}) {
  return {.parse =
              [initial](const Node& node) {
                T value = initial;
                Read(node, value);
                return detail::ToNumbers(value);
              },
          .get = [get] { return detail::ToNumbers<T>(get()); },
          .set = [set](Vec4 numbers) { set(detail::FromNumbers<T>(numbers)); }};
}

template <class T, class Target>
AnimatedProperty Member(Ref<Target> target, T Target::* member, T initial = T{}) {
  return Numbers<T>([=] { return target ? (*target).*member : initial; },
                    [=](T value) {
                      if (target) (*target).*member = value;
                    },
                    initial);
}

template <class Target>
AnimatedProperty Switch(Ref<Target> target, bool (Target::*get)() const, void (Target::*set)(bool)) {
  // A switch travels as 1 or 0, and on the way back anything but 0 is on.
  return {.parse = [](const Node& node) { return Vec4(ReadAs<bool>(node) ? 1 : 0); },
          .get = [=] { return Vec4(target && ((*target).*get)() ? 1 : 0); },
          .set =
              [=](Vec4 numbers) {
                if (target) ((*target).*set)(numbers.x != 0);
              },
          .blends = false};
}

// Keyed as Euler degrees, so that a clip can turn further than half a circle.
AnimatedProperty Rotation(Ref<Object> object) {
  return {.parse =
              [](const Node& node) {
                // A single number turns about z: 90 is read as (0, 0, 90).
                return node.IsList() ? Vec4(ReadAs<Vec3>(node), 0) : Vec4(0, 0, ReadAs<float>(node), 0);
              },
          .get =
              [object] {
                const Vec3 degrees = object ? ToEuler(object->rotation) : Vec3(0);
                // Angles from 180 up become negative, 350 turning into -10, so that a blend from
                // there to 0 moves 10 degrees and not 350.
                return Vec4(degrees - 360.f * glm::step(180.f, degrees), 0);
              },
          .set =
              [object](Vec4 degrees) {
                if (object) object->rotation = FromEuler(degrees);
              }};
}

AnimatedProperty Extent(Ref<Object> object, int axis) {
  return Numbers<float>([=] { return object ? object->rect.sizeDelta[axis] : 0.f; },
                        [=](float value) {
                          if (object) object->rect.sizeDelta[axis] = value;
                        });
}

AnimatedProperty OfObject(Ref<Object> object, std::string_view property, const Node& track) {
  if (property == "position") return Member(object, &Object::position);
  if (property == "offset") return Member(object, &Object::offset);
  // Starting from 1, a key of [2, 2] gives (2, 2, 1); from 0 it would flatten the object along z.
  if (property == "scale") return Member(object, &Object::scale, Vec3(1));
  if (property == "rotation") return Rotation(object);
  if (property == "width") return Extent(object, 0);
  if (property == "height") return Extent(object, 1);
  if (property == "active") return Switch(object, &Object::IsActive, &Object::SetActive);
  if (property != "alpha") track.Fail("objects have no such property");
  // The group that holds alpha is added while the track is read, even if its state is never
  // entered.
  const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
  return Member(group ? group : object->Add<CanvasGroup>(), &CanvasGroup::alpha);
}

// A value that is not numbers is keyed as its index among the values written for it.
AnimatedProperty Choice(Ref<Component> component, const FieldInfo& field) {
  // Shared by both functions and by copies of them, so an index given out while parsing still
  // finds its node when set. There is no getter, so the animator never learns an authored value
  // for such a field.
  const auto choices = std::make_shared<std::vector<Node>>();
  return {.parse =
              [choices](const Node& node) {
                choices->push_back(node);
                return Vec4(static_cast<float>(choices->size() - 1));
              },
          .set =
              [=, &field](Vec4 index) {
                // `field` is held by reference and must outlive the function.
                if (!component) return;
                field.codec->read(choices->at(RoundToInt(index.x)), field.address(*component),
                                  {&component->Owner()});
              },
          .blends = false};
}

AnimatedProperty OfField(Ref<Component> component, const FieldInfo& field) {
  if (field.codec->numberCount == 0) return Choice(component, field);
  return {
      .parse =
          [](const Node& node) {
            return node.text.starts_with('#') ? ReadAs<Color>(node).ToVec4() : ReadAs<Vec4>(node);
          },
      .get = [=, &field] { return component ? field.codec->getNumbers(field.address(*component)) : Vec4(0); },
      .set =
          [=, &field](Vec4 numbers) {
            if (component) field.codec->setNumbers(field.address(*component), numbers);
          }};
}

AnimatedProperty OfComponent(const Object& object, std::string_view typeName, std::string_view fieldName,
                             const Node& track) {
  for (const auto& attached : object.Components()) {
    const ComponentType* type = ComponentType::Of(*attached);
    // The first component of the type wins; a second one of the same type cannot be keyed.
    if (!type || type->Name() != typeName) continue;
    const Ref<Component> component = attached.get();
    if (fieldName == "enabled") return Switch(component, &Component::IsEnabled, &Component::SetEnabled);
    const FieldInfo* field = type->FindField(fieldName);
    if (!field) track.Fail("the component has no such field");
    return OfField(component, *field);
  }
  track.Fail("the object has no such component");
}

}  // namespace

AnimatedProperty AnimatedProperty::Resolve(const Node& track, Scope scope) {
  const auto parts = Split(track.key, '.');
  // ReadClip treats only keys with a dot as tracks, so parts[1] is there; .scale splits into an
  // empty object name and scale.
  if (parts.size() > 3) track.Fail("expected Object.property or Object.Component.field");
  Object& object = ResolveObject(track.WithText(parts[0].empty() ? "." : std::string(parts[0])), scope);
  AnimatedProperty property =
      parts.size() == 2 ? OfObject(object, parts[1], track) : OfComponent(object, parts[1], parts[2], track);
  // The whole key, by which PropertyOf finds this property again.
  property.name = track.key;
  return property;
}

}  // namespace engine
