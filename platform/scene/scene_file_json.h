// The JSON reader under scene files: one pass over the text into a read-only tree held in a few
// large blocks. Strings without escapes point into the text, so the text must outlive the tree.
//
// It reads exactly standard JSON (UTF-8, no comments, no trailing commas). Object members are kept
// sorted by key; a key given twice keeps its last value. Numbers keep the text they were written as,
// so a message can quote them; a number beyond a double's range reads as infinity and is left to the
// scene reader to refuse, naming the object and the field.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arcade {

struct JsonMember;
class JsonParser;

class JsonValue {
public:
  enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBoolean() const { return type_ == Type::Boolean; }
  bool isNumber() const { return type_ == Type::Integer || type_ == Type::Unsigned || type_ == Type::Float; }
  bool isInteger() const { return type_ == Type::Integer || type_ == Type::Unsigned; }
  bool isUnsigned() const { return type_ == Type::Unsigned; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }
  // "null", "boolean", "number", "string", "array" or "object".
  const char* typeName() const;

  bool boolean() const { return type_ == Type::Boolean && bool_; }
  double number() const;                 // any kind of number; 0 otherwise
  std::int64_t integer() const;          // Integer (negative) or Unsigned within range
  std::uint64_t unsignedInteger() const;  // Unsigned
  std::string_view text() const { return type_ == Type::String ? std::string_view(text_, size_) : std::string_view(); }
  std::string_view literal() const { return isNumber() ? std::string_view(text_, size_) : std::string_view(); }

  // Arrays: the elements; objects: the member count.
  std::size_t size() const { return type_ == Type::Array || type_ == Type::Object ? size_ : 0; }
  const JsonValue* begin() const { return type_ == Type::Array ? items_ : nullptr; }
  const JsonValue* end() const { return type_ == Type::Array ? items_ + size_ : nullptr; }
  const JsonValue& operator[](std::size_t i) const;

  // Objects: the members in key order; `find` is null for a missing key or a value that is no object.
  std::span<const JsonMember> members() const;
  const JsonValue* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // The member's value, or a null value when there is none.
  const JsonValue& operator[](std::string_view key) const;

private:
  friend class JsonParser;
  Type type_ = Type::Null;
  std::uint32_t size_ = 0;       // string bytes, number literal bytes, elements or members
  const char* text_ = nullptr;   // string bytes or the number as written
  union {
    bool bool_;
    std::int64_t int_;
    std::uint64_t unsigned_;
    double float_;
    const JsonValue* items_;
    const JsonMember* members_ = nullptr;
  };
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

class JsonDocument {
public:
  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;
  JsonDocument(JsonDocument&&) = default;
  JsonDocument& operator=(JsonDocument&&) = default;

  // Reads `text` (which must outlive this document). False with `error` set to "line L, column C:
  // what was wrong" otherwise.
  bool parse(std::string_view text, std::string& error);
  const JsonValue& root() const { return root_; }

private:
  friend class JsonParser;
  void* allocate(std::size_t bytes);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t used_ = 0, capacity_ = 0;
  JsonValue root_;
};

}  // namespace arcade
