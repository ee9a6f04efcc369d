/*
 * Decodes a binary object stream into one tree of Values. Cursor hands out checked pieces of the
 * input, and Reader works in two passes: it first stores every object by id with its references
 * left as links, then Claim starts at the root and moves each object into its place. References
 * may therefore point forwards as well as backwards. Malformed input ends in a FormatError.
 */
#include <cstring>
#include <unordered_map>

#include "engine/io/nrbf_records.h"
#include "engine/io/nrbf_value.h"

namespace engine::nrbf {
namespace {

// Bounds the recursion both while reading and while joining.
constexpr int MAX_DEPTH = 32;
// Five groups of seven bits, the longest length prefix that is accepted.
constexpr int MAX_LENGTH_BITS = 35;

void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(problem);
}

/// Reads scalars, and never past the end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest(bytes) {}

  std::string_view Take(size_t count) {
    // Every read comes through here, so this one check guards the end of the input.
    Require(count <= rest.size(), "The stream ends too early.");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  template <class Scalar>
  Scalar Take() {
    Scalar scalar;
    // Copied because a scalar may start at any address, aligned or not. The bytes are taken in the
    // machine's own order.
    std::memcpy(&scalar, Take(sizeof scalar).data(), sizeof scalar);
    return scalar;
  }

  std::int32_t TakeId() { return Take<std::int32_t>(); }

  /// Every counted thing takes at least one byte, which bounds what a count can make us allocate.
  size_t TakeCount() {
    // Read as unsigned, so a stored -1 becomes 4294967295 and fails the comparison for any shorter
    // stream.
    const auto count = Take<std::uint32_t>();
    Require(count <= rest.size(), "A count is larger than the stream.");
    return count;
  }

  std::string TakeString() {
    size_t length = 0;
    for (int shift = 0; shift < MAX_LENGTH_BITS; shift += 7) {
      const auto part = Take<std::uint8_t>();
      // Each byte adds seven bits, lowest first, and its top bit says that another follows. The
      // bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
      length |= static_cast<size_t>(part & 0x7f) << shift;
      if (part < 0x80) return std::string(Take(length));
    }
    throw FormatError("A string's length is malformed.");
  }

 private:
  std::string_view rest;
};

/// Reads all objects first, then joins them into a tree along their references.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in(bytes) {}

  Value Read() {
    const std::int32_t rootId = ReadHeader();
    // Top-level objects start at depth 0. Those that the root does not lead to are read and then
    // dropped.
    for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ReadObject(type, 0);
    return Claim(rootId, 0);
  }

 private:
  // Both lists run in parallel: memberTypes has one entry for each member name, and None marks a
  // member that is an object.
  struct Metadata {
    std::shared_ptr<const Class> type;
    std::vector<PrimitiveType> memberTypes;
  };

  // The index of the member or element to fill, and the id of the object that belongs there.
  struct Link {
    size_t position;
    std::int32_t target;
  };

  /// An object whose members or elements that are objects themselves are still to be filled in.
  struct Object {
    Value value;
    std::vector<Link> links;
  };

  std::int32_t ReadHeader() {
    Require(in.Take<RecordType>() == RecordType::SerializedStreamHeader, "The stream has no header.");
    const std::int32_t rootId = in.TakeId();
    // This field of the header is skipped, but it must be consumed to reach the version.
    in.TakeId();
    Require(in.TakeId() == MAJOR_VERSION && in.TakeId() == MINOR_VERSION, "The version is unknown.");
    return rootId;
  }

  /// A library record may precede any other.
  RecordType NextRecord() {
    RecordType type;
    while ((type = in.Take<RecordType>()) == RecordType::BinaryLibrary) {
      const std::int32_t id = in.TakeId();
      libraries[id] = in.TakeString();
    }
    return type;
  }

  std::int32_t ReadObject(RecordType type, int depth) {
    Require(depth < MAX_DEPTH, "Objects are nested too deeply.");
    const std::int32_t id = in.TakeId();
    Object object = ReadObjectBody(type, id, depth);
    // The object is stored after its body has been read, so objects nested in it are stored before
    // it.
    Require(objects.emplace(id, std::move(object)).second, "Two objects have the same id.");
    return id;
  }

  Object ReadObjectBody(RecordType type, std::int32_t id, int depth) {
    switch (type) {
      case RecordType::BinaryObjectString:
        return {{in.TakeString()}};
      case RecordType::SystemClassWithMembersAndTypes:
        return {ReadBox()};
      case RecordType::ClassWithMembersAndTypes:
        return ReadInstance(ReadLibraryClass(id), depth);
      // A class defined inline shares its id with the object that brings it. Later objects of the
      // class carry their own id and then name that earlier one.
      case RecordType::ClassWithId:
        return ReadInstance(KnownClass(in.TakeId()), depth);
      case RecordType::ArraySinglePrimitive:
        return {ReadPrimitiveArray()};
      case RecordType::ArraySingleObject:
        return ReadObjectArray(depth);
      default:
        throw FormatError("A record is of an unexpected type.");
    }
  }

  Metadata ReadClass() {
    Class type{in.TakeString()};
    for (size_t left = in.TakeCount(); left > 0; --left) type.memberNames.push_back(in.TakeString());

    std::vector<PrimitiveType> memberTypes;
    // All the kinds are taken from the stream before the loop body runs. The primitive types
    // follow them, with entries for primitive members only: three members of which one is an
    // object have three kinds and two types.
    for (const char kind : in.Take(type.memberNames.size())) {
      const bool isPrimitive = static_cast<BinaryType>(kind) == BinaryType::Primitive;
      Require(isPrimitive || static_cast<BinaryType>(kind) == BinaryType::Object, "Unexpected member type.");
      memberTypes.push_back(isPrimitive ? in.Take<PrimitiveType>() : PrimitiveType::None);
    }
    return {std::make_shared<const Class>(std::move(type)), std::move(memberTypes)};
  }

  const Metadata& ReadLibraryClass(std::int32_t id) {
    // The class is registered before the members of its first object are read, so an object nested
    // there can already refer to it.
    const auto [entry, isNew] = classes.emplace(id, ReadClass());
    Require(isNew, "Two classes have the same id.");
    // The library id comes after the member types. NextRecord has to have met the library's record
    // by then.
    Require(libraries[in.TakeId()] == LIBRARY, "A class is of an unknown library.");
    // The reference stays valid while nested objects add classes, because std::unordered_map does
    // not move its elements when it grows. ReadInstance depends on this while it loops over the
    // member types.
    return entry->second;
  }

  const Metadata& KnownClass(std::int32_t id) const {
    Require(classes.contains(id), "An object is of an unknown class.");
    return classes.at(id);
  }

  // A boxed scalar is a system class with a single primitive member, and it is reduced to that
  // scalar. Its class is not registered, so a later record cannot refer to it.
  Value ReadBox() {
    const Metadata box = ReadClass();
    Require(box.memberTypes.size() == 1 && box.type->name == BoxClassName(box.memberTypes[0]),
            "A system class is unknown.");
    return ReadPrimitive(box.memberTypes[0]);
  }

  Object ReadInstance(const Metadata& metadata, int depth) {
    Array members;
    std::vector<Link> links;
    for (const PrimitiveType type : metadata.memberTypes) {
      // The size before the push is the index that the new member will get, which is what a link
      // must record.
      members.push_back(type == PrimitiveType::None ? ReadMember(members.size(), links, depth)
                                                    : ReadPrimitive(type));
    }
    return {{Instance{metadata.type, std::move(members)}}, std::move(links)};
  }

  Object ReadObjectArray(int depth) {
    Array elements;
    std::vector<Link> links;
    for (size_t i = 0, count = in.TakeCount(); i < count; ++i)
      elements.push_back(ReadMember(i, links, depth));
    return {{std::move(elements)}, std::move(links)};
  }

  Value ReadPrimitiveArray() {
    const size_t count = in.TakeCount();
    const auto type = in.Take<PrimitiveType>();
    // Bytes are taken as one block. This is the only place that accepts them, since ReadPrimitive
    // refuses a single byte.
    if (type == PrimitiveType::Byte) {
      const std::string_view raw = in.Take(count);
      return {Bytes(raw.begin(), raw.end())};
    }
    Array elements;
    while (elements.size() < count) elements.push_back(ReadPrimitive(type));
    return {std::move(elements)};
  }

  /// A member that is an object reads as null and leaves a link.
  Value ReadMember(size_t position, std::vector<Link>& links, int depth) {
    const RecordType type = NextRecord();
    if (type == RecordType::MemberPrimitiveTyped) return ReadPrimitive(in.Take<PrimitiveType>());
    if (type != RecordType::ObjectNull) {
      // A reference is only an id and may name an object that has not been read yet. Any other
      // record is an object written in place, which is stored under its own id and linked in the
      // same way.
      links.push_back(
          {position, type == RecordType::MemberReference ? in.TakeId() : ReadObject(type, depth + 1)});
    }
    return {};
  }

  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
        return {in.Take<std::uint8_t>() != 0};
      case PrimitiveType::Int32:
        return {in.Take<std::int32_t>()};
      case PrimitiveType::Int64:
        return {in.Take<std::int64_t>()};
      case PrimitiveType::Single:
        return {in.Take<float>()};
      case PrimitiveType::Double:
        return {in.Take<double>()};
      default:
        throw FormatError("A primitive is of an unexpected type.");
    }
  }

  /// Each object can be claimed once, which rules out cycles and trees far larger than their stream.
  Value Claim(std::int32_t id, int depth) {
    // Removing the entry before following its links is what stops a cycle: if A leads to B and B
    // back to A, the second claim of A finds nothing and throws. A second reference to a shared
    // object fails likewise.
    auto entry = objects.extract(id);
    Require(!entry.empty(), "A reference leads to no object of its own.");
    // Checked again here, because objects that lie side by side in the stream can still form a
    // long chain through references.
    Require(depth < MAX_DEPTH, "Objects are nested too deeply.");
    auto& [value, links] = entry.mapped();
    auto* instance = std::get_if<Instance>(&value.data);
    for (const auto [position, target] : links) {
      (instance ? instance->members : std::get<Array>(value.data))[position] = Claim(target, depth + 1);
    }
    return std::move(value);
  }

  Cursor in;
  std::unordered_map<std::int32_t, std::string> libraries;
  std::unordered_map<std::int32_t, Metadata> classes;
  std::unordered_map<std::int32_t, Object> objects;
};

}  // namespace

// The result owns copies of its strings and bytes, so the input need not outlive the call.
Value Decode(std::string_view bytes) {
  return Reader(bytes).Read();
}

}  // namespace engine::nrbf
