#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// What the writer and the reader of [MS-NRBF] streams share. The numbers are the format's own.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Object = 2 };

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
};

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

/// The library of every class that is not the format's own.
constexpr std::string_view LIBRARY = "Quorvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A root must be an object, so a primitive root is the only member of a system class.
constexpr std::string_view BOX_MEMBER = "m_value";

constexpr std::string_view BoxClassName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "System.Boolean";
    case PrimitiveType::Double:
      return "System.Double";
    case PrimitiveType::Int32:
      return "System.Int32";
    case PrimitiveType::Int64:
      return "System.Int64";
    case PrimitiveType::Single:
      return "System.Single";
    default:
      return {};
  }
}

}  // namespace engine::nrbf
