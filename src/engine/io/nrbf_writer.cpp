/*
 * Turns a tree of values into an [MS-NRBF] stream. Encode hands the root to a fresh Writer, which
 * works through a queue of pending objects: writing one may append nested arrays, byte arrays and
 * instances, and the stream ends when the queue is empty. Inside their parent those stand as
 * references by id, while numbers, strings and nulls are written in place. Objects, strings and
 * the class library draw their ids from one counter. The tree must stay alive and unchanged
 * meanwhile, because the queue and the list of written classes point into it.
 */
#include <algorithm>
#include <deque>

#include "engine/io/nrbf_records.h"
#include "engine/io/nrbf_value.h"

namespace engine::nrbf {
namespace {

constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t NO_HEADER_ID = -1;

PrimitiveType PrimitiveTypeOf(const Value& value) {
  if (std::holds_alternative<bool>(value.data)) return PrimitiveType::Boolean;
  if (std::holds_alternative<std::int32_t>(value.data)) return PrimitiveType::Int32;
  if (std::holds_alternative<std::int64_t>(value.data)) return PrimitiveType::Int64;
  if (std::holds_alternative<float>(value.data)) return PrimitiveType::Single;
  if (std::holds_alternative<double>(value.data)) return PrimitiveType::Double;
  return PrimitiveType::None;
}

/// The type that all elements share, if it is a primitive one.
PrimitiveType ElementTypeOf(const Array& array) {
  // An empty array has no element to take a type from, so it is written as an object array of
  // length 0.
  if (array.empty()) return PrimitiveType::None;
  const PrimitiveType first = PrimitiveTypeOf(array.front());
  // Types must match exactly: Int32 with Int32 gives Int32, but Int32 with Int64 gives None, and
  // then each element states its own type.
  const bool uniform =
      std::ranges::all_of(array, [&](const Value& v) { return PrimitiveTypeOf(v) == first; });
  return uniform ? first : PrimitiveType::None;
}

class Writer {
 public:
  std::string Write(const Value& root) {
    Put(RecordType::SerializedStreamHeader, ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION);
    // The queue replaces recursion, so a deep tree does not deepen the call stack. For an instance
    // that holds one array, the output is library 2, class record 1 with a reference to 3, then
    // array 3.
    for (pending.push_back({ROOT_ID, &root}); !pending.empty(); pending.pop_front()) {
      WriteObject(pending.front().id, *pending.front().value);
    }
    Put(RecordType::MessageEnd);
    return std::move(bytes);
  }

 private:
  struct PendingObject {
    std::int32_t id;
    const Value* value;
  };

  /// A class record that later instances of the same shape refer to.
  struct Metadata {
    std::int32_t id;
    const Class* type;
    std::vector<PrimitiveType> memberTypes;
  };

  // Each scalar goes out at its own size, so the argument's type decides the layout: a RecordType
  // takes one byte, an id four.
  template <class... Scalars>
  void Put(Scalars... scalars) {
    (bytes.append(reinterpret_cast<const char*>(&scalars), sizeof scalars), ...);
  }

  void PutCount(size_t count) { Put(static_cast<std::int32_t>(count)); }

  /// The length comes first, seven bits a byte.
  void PutString(std::string_view text) {
    size_t length = text.size();
    // A length of 300 becomes AC 02: its low seven bits, 2C, with the top bit set to say that more
    // follows, then 300 >> 7 = 2.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    bytes += text;
  }

  void PutPrimitive(const Value& value) {
    std::visit(
        [this]<class T>(const T& held) {
          if constexpr (std::is_arithmetic_v<T>) this->Put(held);
        },
        value.data);
  }

  void WriteObject(std::int32_t id, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value.data)) {
      Put(RecordType::BinaryObjectString, id);
      PutString(*text);
    } else if (const auto* instance = std::get_if<Instance>(&value.data)) {
      WriteInstance(id, *instance);
    } else if (const auto* array = std::get_if<Array>(&value.data)) {
      WriteArray(id, *array);
    } else if (const auto* raw = std::get_if<Bytes>(&value.data)) {
      WriteBytes(id, *raw);
    } else {
      // Only a root gets here, since WriteMember deals with nulls and primitives itself.
      WriteBox(id, value);
    }
  }

  /// A member or an element whose declared type is "object".
  void WriteMember(const Value& value) {
    if (std::holds_alternative<Null>(value.data)) {
      Put(RecordType::ObjectNull);
    } else if (const PrimitiveType type = PrimitiveTypeOf(value); type != PrimitiveType::None) {
      Put(RecordType::MemberPrimitiveTyped, type);
      PutPrimitive(value);
    } else if (std::holds_alternative<std::string>(value.data)) {
      WriteObject(++lastId, value);
    } else {
      // The queued object must carry the very id that the reference names, or the reader could not
      // join the two.
      Put(RecordType::MemberReference, ++lastId);
      pending.push_back({lastId, &value});
    }
  }

  void WriteValue(PrimitiveType declared, const Value& value) {
    declared == PrimitiveType::None ? WriteMember(value) : PutPrimitive(value);
  }

  void WriteBox(std::int32_t id, const Value& value) {
    const PrimitiveType type = PrimitiveTypeOf(value);
    if (type == PrimitiveType::None) throw FormatError("The root of a stream cannot be null.");
    Put(RecordType::SystemClassWithMembersAndTypes, id);
    // A system class belongs to no library, so no library id follows it as it does in
    // WriteClassRecord.
    PutClass({std::string(BoxClassName(type)), {std::string(BOX_MEMBER)}}, {type});
    PutPrimitive(value);
  }

  void WriteBytes(std::int32_t id, const Bytes& raw) {
    Put(RecordType::ArraySinglePrimitive, id);
    PutCount(raw.size());
    Put(PrimitiveType::Byte);
    bytes.append(raw.begin(), raw.end());
  }

  void WriteArray(std::int32_t id, const Array& array) {
    const PrimitiveType type = ElementTypeOf(array);
    Put(type == PrimitiveType::None ? RecordType::ArraySingleObject : RecordType::ArraySinglePrimitive, id);
    PutCount(array.size());
    if (type != PrimitiveType::None) Put(type);
    for (const Value& element : array) WriteValue(type, element);
  }

  void WriteInstance(std::int32_t id, const Instance& instance) {
    std::vector<PrimitiveType> memberTypes;
    for (const Value& member : instance.members) memberTypes.push_back(PrimitiveTypeOf(member));
    WriteClassRecord({id, instance.type.get(), memberTypes});
    for (size_t i = 0; i < memberTypes.size(); ++i) WriteValue(memberTypes[i], instance.members[i]);
  }

  void WriteClassRecord(Metadata metadata) {
    // The member types are part of the shape, because ClassWithId takes them over from the earlier
    // record. The same class with an Int32 in one instance and a null in the next needs two full
    // records.
    const auto known = std::ranges::find_if(written, [&](const Metadata& earlier) {
      return earlier.memberTypes == metadata.memberTypes && *earlier.type == *metadata.type;
    });
    if (known != written.end()) return Put(RecordType::ClassWithId, metadata.id, known->id);

    // While no class has been written, neither has the library. Its record goes out once, ahead of
    // the first class that names its id.
    if (written.empty()) {
      libraryId = ++lastId;
      Put(RecordType::BinaryLibrary, libraryId);
      PutString(LIBRARY);
    }
    Put(RecordType::ClassWithMembersAndTypes, metadata.id);
    PutClass(*metadata.type, metadata.memberTypes);
    Put(libraryId);
    written.push_back(std::move(metadata));
  }

  void PutClass(const Class& type, const std::vector<PrimitiveType>& memberTypes) {
    PutString(type.name);
    PutCount(type.memberNames.size());
    for (const std::string& name : type.memberNames) PutString(name);
    // The kinds of all members come first, then the exact types of the primitive ones alone.
    // Int32, string, Double yields 0 2 0, then 8 6.
    for (const PrimitiveType member : memberTypes) {
      Put(member == PrimitiveType::None ? BinaryType::Object : BinaryType::Primitive);
    }
    for (const PrimitiveType member : memberTypes) {
      if (member != PrimitiveType::None) Put(member);
    }
  }

  std::string bytes;
  std::deque<PendingObject> pending;
  std::vector<Metadata> written;
  std::int32_t lastId = ROOT_ID;
  std::int32_t libraryId = 0;
};

}  // namespace

std::string Encode(const Value& root) {
  return Writer().Write(root);
}

}  // namespace engine::nrbf
