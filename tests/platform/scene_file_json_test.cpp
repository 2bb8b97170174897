// The scene files' JSON reader: the same tree as a general JSON library for every scene file and for
// the corners of the grammar, the same refusals, and a place in every refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/scene/scene_file_json.h"

namespace arcade {
namespace {

using nlohmann::json;

// Empty when `ours` holds what `ref` holds, else the path to the first difference.
std::string difference(const JsonValue& ours, const json& ref, const std::string& at = "$") {
  // The reference decides which kind is expected, so a value that is equal but of another number
  // kind still differs: 7 is unsigned, -7 is an integer and 7.0 is a float.
  switch (ref.type()) {
    case json::value_t::null: return ours.isNull() ? "" : at + ": not null";
    case json::value_t::boolean: return ours.isBoolean() && ours.boolean() == ref.get<bool>() ? "" : at + ": boolean";
    case json::value_t::number_unsigned:
      return ours.isUnsigned() && ours.unsignedInteger() == ref.get<std::uint64_t>() ? "" : at + ": unsigned";
    case json::value_t::number_integer:
      return ours.type() == JsonValue::Type::Integer && ours.integer() == ref.get<std::int64_t>() ? "" : at + ": integer";
    case json::value_t::number_float:
      // Compared exactly, without a tolerance: a double that is off in its last bit counts as a
      // difference.
      return ours.type() == JsonValue::Type::Float && ours.number() == ref.get<double>() ? "" : at + ": float";
    case json::value_t::string: return ours.isString() && ours.text() == ref.get<std::string>() ? "" : at + ": string";
    case json::value_t::array: {
      // The sizes are compared first, which keeps the indexing below within our array.
      if (!ours.isArray() || ours.size() != ref.size()) return at + ": array";
      for (size_t i = 0; i < ref.size(); ++i)
        if (std::string d = difference(ours[i], ref[i], at + "[" + std::to_string(i) + "]"); !d.empty()) return d;
      return "";
    }
    case json::value_t::object: {
      if (!ours.isObject() || ours.size() != ref.size()) return at + ": object";
      // The reference keeps its members sorted by key, so walking both by position works only
      // because our members are sorted as well. For {"b": 1, "a": 2, "b": 3, "": 4} both sides
      // must hold "", "a" and "b", with 3 under "b".
      size_t i = 0;
      for (auto& [key, value] : ref.items()) {  // both in key order
        const JsonMember& m = ours.members()[i++];
        if (m.key != key) return at + ": key " + key + " where " + std::string(m.key) + " is";
        if (std::string d = difference(m.value, value, at + "." + key); !d.empty()) return d;
      }
      return "";
    }
    default: return at + ": unexpected kind";
  }
}

TEST(SceneJson, EverySceneFileReadsAsAGeneralReaderReadsIt) {
  int files = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(ARCADE_SCENE_DIR)) {
    if (entry.path().extension() != ".json") continue;
    // Binary mode hands the reader the file's bytes unchanged, line endings included.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str(), error;
    JsonDocument doc;
    ASSERT_TRUE(doc.parse(s, error)) << entry.path() << ": " << error;
    EXPECT_EQ(difference(doc.root(), json::parse(s)), "") << entry.path();
    ++files;
  }
  // Without a lower bound, a wrong or empty folder would pass with nothing compared.
  EXPECT_GE(files, 30);
}

TEST(SceneJson, TheGrammarsCornersReadAsAGeneralReaderReadsThem) {
  const char* texts[] = {
      R"({"b": 1, "a": 2, "b": 3, "": 4})",  // key order, a key given twice keeps its last value
      "\xEF\xBB\xBF \t\r\n[true, false, null] \n",
      R"(["\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t", "\u0000x", "plain", ""])",
      "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"]",
      "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[1.5, -0.0, 1e3, 1E-2, 2.5e+2, 0.1, 123456789012345678901234567890, 4.9e-324, 1e-400]",
      R"({"a": {"b": [[], {}, [{}]]}, "z": [1, [2, [3]]]})",
      "{}", "[]", " { } ", "[{}]",  // empty containers first, before any scratch list holds storage
      "[0.1, 0.2, 0.3, 1e22, 1e23, 1e-22, 1e-23, 123456789012345.6, 1234567890123456.5, 9.999999999999999e22, -5e-22]",
  };
  for (const char* t : texts) {
    std::string error;
    JsonDocument doc;
    ASSERT_TRUE(doc.parse(t, error)) << t << ": " << error;
    EXPECT_EQ(difference(doc.root(), json::parse(t)), "") << t;
  }
}

// Decimals of every length and power, short ones (read on a fast path) and long ones alike, come out
// as the very doubles a full conversion gives.
TEST(SceneJson, NumbersReadAsTheNearestDouble) {
  // The fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937_64 random(12345);
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) {
    // About one in ten starts from a full 64-bit value of up to 20 digits, the others from at most
    // six; the next line then keeps a random prefix of at least one digit.
    std::string digits = std::to_string(random() % 10 == 0 ? random() : random() % 1000000);
    digits = digits.substr(0, 1 + random() % digits.size());
    // The point may fall anywhere, both ends included. "4721" with point 1 gives "4.721", with
    // point 0 gives "0.4721" thanks to the added zero, and with point 4 stays "4721" with no point
    // at all.
    size_t point = random() % (digits.size() + 1);
    std::string n = (random() % 2 ? "-" : "") + digits.substr(0, point);
    if (n.empty() || n == "-") n += "0";
    if (point < digits.size()) n += "." + digits.substr(point);
    // A third of the numbers get an exponent from -30 to 30.
    if (random() % 3 == 0) n += "e" + std::to_string(int(random() % 61) - 30);
    text += (i ? "," : "") + n;
  }
  text += "]";
  std::string error;
  JsonDocument doc;
  ASSERT_TRUE(doc.parse(text, error)) << error;
  EXPECT_EQ(difference(doc.root(), json::parse(text)), "");
}

TEST(SceneJson, RefusesWhatIsNotJsonNamingLineAndColumn) {
  struct Case {
    std::string text;
    const char* place;
  };
  const Case cases[] = {
      {"", "line 1, column 1"},
      {"{\"a\" 1}", "line 1, column 6"},
      {"[1,]", "line 1, column 4"},
      {"{\"a\": 1,}", "line 1, column 9"},
      {"{\n  \"a\": 1\n  \"b\": 2\n}", "line 3, column 3"},
      {"[1 2]", "line 1"},
      {"[1] 2", "line 1"},
      {"{\"a\": 1}}", "line 1"},
      {"01", "line 1"},
      {"1.", "line 1"},
      {"-", "line 1"},
      {".5", "line 1"},
      {"1e", "line 1"},
      {"+1", "line 1"},
      {"tru", "line 1"},
      {"nul", "line 1"},
      {"'a'", "line 1"},
      {"{a: 1}", "line 1"},
      {"[\"abc", "line 1"},
      {"[\"a\x01\"]", "line 1"},
      {"[\"\\x\"]", "line 1"},
      {"[\"\\u12G4\"]", "line 1"},
      {"[\"\\ud800\"]", "line 1"},
      {"[\"\\ud800\\u0041\"]", "line 1"},
      {"[\"\\udc00\"]", "line 1"},
      {"[\"\xC0\x80\"]", "line 1"},          // an overlong form
      {"[\"\xED\xA0\x80\"]", "line 1"},      // a surrogate written as UTF-8
      {"[\"\xF4\x90\x80\x80\"]", "line 1"},  // beyond U+10FFFF
      {"[\"\xE2\x82\"]", "line 1"},          // cut short
      {"[\"\xFF\"]", "line 1"},
      {"[1, /* no comments */ 2]", "line 1"},
      {std::string(100000, '['), "line 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    JsonDocument doc;
    // The text is cut to 40 characters in messages because the last case is 100000 brackets long.
    EXPECT_FALSE(doc.parse(c.text, error)) << c.text.substr(0, 40);
    EXPECT_NE(error.find(c.place), std::string::npos) << c.text.substr(0, 40) << ": " << error;
    // This checks the table itself: a case that is valid JSON after all would fail here.
    EXPECT_FALSE(json::accept(c.text)) << "the general reader refuses it too: " << c.text.substr(0, 40);
  }
}

TEST(SceneJson, NestingCostsMemoryNotTheCallStack) {
  const size_t depth = 1000000;
  std::string text = std::string(depth, '[') + std::string(depth, ']');
  std::string error;
  JsonDocument doc;
  ASSERT_TRUE(doc.parse(text, error)) << error;
  // The tree is walked in a loop because difference() calls itself once per level, and a million
  // levels could use up the stack.
  const JsonValue* v = &doc.root();
  size_t levels = 0;
  // Each step goes to the first element, and the innermost array is empty, so the pointer becomes
  // null after that level has been counted: "[[]]" would give 2.
  for (; v && v->isArray(); ++levels) v = v->size() ? &(*v)[0] : nullptr;
  EXPECT_EQ(levels, depth);
}

}  // namespace
}  // namespace arcade
