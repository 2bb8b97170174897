// One pass, no recursion: containers being read wait on an explicit stack (a hostile file nested a
// million levels deep costs memory, never the call stack), their elements on two scratch lists that
// are copied into the document's blocks, contiguous, when the container closes.
#include "platform/scene/scene_file_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace arcade {

namespace {
const JsonValue kNull{};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The order of string_view (bytes compared as unsigned), deciding on the first byte where it can.
bool keyLess(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0]) return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}
}  // namespace

const char* JsonValue::typeName() const {
  switch (type_) {
    case Type::Null: return "null";
    case Type::Boolean: return "boolean";
    case Type::Integer:
    case Type::Unsigned:
    case Type::Float: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "null";
}

double JsonValue::number() const {
  switch (type_) {
    case Type::Integer: return double(int_);
    case Type::Unsigned: return double(unsigned_);
    case Type::Float: return float_;
    default: return 0;
  }
}

std::int64_t JsonValue::integer() const {
  if (type_ == Type::Integer) return int_;
  if (type_ == Type::Unsigned && unsigned_ <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
    return std::int64_t(unsigned_);
  return 0;
}

std::uint64_t JsonValue::unsignedInteger() const { return type_ == Type::Unsigned ? unsigned_ : 0; }

const JsonValue& JsonValue::operator[](std::size_t i) const {
  return type_ == Type::Array && i < size_ ? items_[i] : kNull;
}

std::span<const JsonMember> JsonValue::members() const {
  if (type_ != Type::Object) return {};
  return {members_, size_};
}

const JsonValue* JsonValue::find(std::string_view key) const {
  if (type_ != Type::Object) return nullptr;
  // Scene objects hold a handful of keys: a plain scan beats a search there.
  if (size_ <= 8) {
    for (std::uint32_t i = 0; i < size_; ++i) {
      std::string_view k = members_[i].key;
      if (k.size() == key.size() && (k.empty() || (k[0] == key[0] && std::memcmp(k.data(), key.data(), k.size()) == 0))) return &members_[i].value;
    }
    return nullptr;
  }
  const JsonMember* end = members_ + size_;
  const JsonMember* it = std::lower_bound(members_, end, key, [](const JsonMember& m, std::string_view k) { return m.key < k; });
  return it != end && it->key == key ? &it->value : nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  const JsonValue* v = find(key);
  return v ? *v : kNull;
}

void* JsonDocument::allocate(std::size_t bytes) {
  bytes = (bytes + 7) & ~std::size_t(7);
  if (blocks_.empty() || used_ + bytes > capacity_) {
    // Blocks double from 16 KiB up to 1 MiB, so a large scene takes a few allocations, a small one one.
    std::size_t size = blocks_.empty() ? std::size_t(16) << 10 : std::min(capacity_ * 2, std::size_t(1) << 20);
    size = std::max(size, bytes);
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));  // not zeroed: every byte is written before it is read
    used_ = 0;
    capacity_ = size;
  }
  void* at = blocks_.back().get() + used_;
  used_ += bytes;
  return at;
}

class JsonParser {
public:
  JsonParser(JsonDocument& doc, std::string_view text) : doc_(doc), begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  bool run(std::string& error) {
    // A byte-order mark is allowed before the text.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    if (!document()) {
      error = where() + ": " + what_;
      return false;
    }
    return true;
  }

private:
  struct Open {
    bool object;
    std::size_t first;     // its first element on the scratch list
    std::string_view key;  // objects: the key of the value being read
  };

  bool fail(const char* what) {
    what_ = what;
    return false;
  }

  std::string where() const {
    int line = 1, column = 1;
    for (const char* q = begin_; q < p_ && q < end_; ++q) {
      if (*q == '\n') { ++line; column = 1; }
      else ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool document() {
    for (;;) {
      JsonValue v;
      skipSpace();
      if (p_ == end_) return fail("unexpected end of the text; expected a value");
      char c = *p_;
      if (c == '{' || c == '[') {
        ++p_;
        bool object = c == '{';
        open_.push_back({object, object ? members_.size() : items_.size(), {}});
        skipSpace();
        if (p_ < end_ && *p_ == (object ? '}' : ']')) {
          ++p_;
          v = close();
        } else {
          if (object && !key()) return false;
          continue;  // the first element
        }
      } else if (!scalar(v)) {
        return false;
      }
      // Place the value, then close every container that ends after it.
      for (;;) {
        if (open_.empty()) {
          doc_.root_ = v;
          skipSpace();
          if (p_ != end_) return fail("more text after the end of the value");
          return true;
        }
        Open& top = open_.back();
        if (top.object) members_.push_back({top.key, v});
        else items_.push_back(v);
        skipSpace();
        if (p_ == end_) return fail(top.object ? "unexpected end of the text; expected ',' or '}'" : "unexpected end of the text; expected ',' or ']'");
        if (*p_ == ',') {
          ++p_;
          if (top.object) {
            skipSpace();
            if (!key()) return false;
          }
          break;  // the next element
        }
        if (*p_ != (top.object ? '}' : ']')) return fail(top.object ? "expected ',' or '}'" : "expected ',' or ']'");
        ++p_;
        v = close();
      }
    }
  }

  // An object's key and its colon.
  bool key() {
    if (p_ == end_ || *p_ != '"') return fail("expected a key in double quotes");
    std::string_view k;
    if (!string(k)) return false;
    skipSpace();
    if (p_ == end_ || *p_ != ':') return fail("expected ':' after the key");
    ++p_;
    open_.back().key = k;
    return true;
  }

  // The innermost container ends: its elements move from the scratch list into the document.
  JsonValue close() {
    Open o = open_.back();
    open_.pop_back();
    JsonValue v;
    v.type_ = o.object ? JsonValue::Type::Object : JsonValue::Type::Array;
    // An empty container points nowhere: its scratch list may not have storage yet, and no pointer
    // arithmetic is defined on a null pointer.
    if ((o.object ? members_.size() : items_.size()) == o.first) return v;
    if (o.object) {
      JsonMember* first = members_.data() + o.first;
      JsonMember* last = members_.data() + members_.size();
      // Sorted by key, stable, so that of a key given twice the later value is kept.
      for (JsonMember* i = first + 1; i < last; ++i) {
        JsonMember m = *i;
        JsonMember* j = i;
        for (; j > first && keyLess(m.key, (j - 1)->key); --j) *j = *(j - 1);
        *j = m;
      }
      JsonMember* out = first;
      for (JsonMember* i = first; i < last; ++i) {
        if (i + 1 < last && (i + 1)->key == i->key) continue;
        *out++ = *i;
      }
      std::size_t n = std::size_t(out - first);
      auto* at = static_cast<JsonMember*>(doc_.allocate(n * sizeof(JsonMember)));
      std::copy(first, out, at);
      members_.resize(o.first);
      v.type_ = JsonValue::Type::Object;
      v.size_ = std::uint32_t(n);
      v.members_ = at;
    } else {
      std::size_t n = items_.size() - o.first;
      auto* at = static_cast<JsonValue*>(doc_.allocate(n * sizeof(JsonValue)));
      std::copy(items_.begin() + std::ptrdiff_t(o.first), items_.end(), at);
      items_.resize(o.first);
      v.type_ = JsonValue::Type::Array;
      v.size_ = std::uint32_t(n);
      v.items_ = at;
    }
    return v;
  }

  bool literal(const char* word, std::size_t n) {
    if (std::size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return fail("invalid literal");
    p_ += n;
    return true;
  }

  bool scalar(JsonValue& v) {
    switch (*p_) {
      case '"': {
        std::string_view s;
        if (!string(s)) return false;
        v.type_ = JsonValue::Type::String;
        v.text_ = s.data();
        v.size_ = std::uint32_t(s.size());
        return true;
      }
      case 't':
        v.type_ = JsonValue::Type::Boolean;
        v.bool_ = true;
        return literal("true", 4);
      case 'f':
        v.type_ = JsonValue::Type::Boolean;
        v.bool_ = false;
        return literal("false", 5);
      case 'n': return literal("null", 4);
      default:
        if (*p_ == '-' || isDigit(*p_)) return number(v);
        return fail("expected a value");
    }
  }

  bool number(JsonValue& v) {
    const char* start = p_;
    bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !isDigit(*p_)) return fail("invalid number: expected a digit");
    if (*p_ == '0') ++p_;
    else while (p_ < end_ && isDigit(*p_)) ++p_;
    const char* digitsEnd = p_;
    bool real = false;
    if (p_ < end_ && *p_ == '.') {
      real = true;
      ++p_;
      if (p_ == end_ || !isDigit(*p_)) return fail("invalid number: expected a digit after '.'");
      while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      real = true;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !isDigit(*p_)) return fail("invalid number: expected a digit in the exponent");
      while (p_ < end_ && isDigit(*p_)) ++p_;
    }
    v.text_ = start;
    v.size_ = std::uint32_t(p_ - start);
    if (!real) {
      // Whole numbers: negative ones as signed, others unsigned; one too large for 64 bits reads as a double.
      std::uint64_t u = 0;
      bool fits = true;
      for (const char* q = start + (negative ? 1 : 0); q < digitsEnd && fits; ++q) {
        unsigned d = unsigned(*q - '0');
        if (u > (std::numeric_limits<std::uint64_t>::max() - d) / 10) fits = false;
        else u = u * 10 + d;
      }
      if (fits && !negative) {
        v.type_ = JsonValue::Type::Unsigned;
        v.unsigned_ = u;
        return true;
      }
      if (fits && u <= std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1) {
        v.type_ = JsonValue::Type::Integer;
        v.int_ = u == std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1 ? std::numeric_limits<std::int64_t>::min()
                                                                                  : -std::int64_t(u);
        return true;
      }
    }
    v.type_ = JsonValue::Type::Float;
    if (shortDecimal(start, negative, v.float_)) return true;
    double d = 0;
    auto [end, ec] = std::from_chars(start, p_, d);
    if (ec == std::errc::result_out_of_range) {
      // Too large becomes infinity (refused by the reader, naming the field), too small becomes 0.
      d = std::strtod(std::string(start, p_).c_str(), nullptr);
    } else if (ec != std::errc() || end != p_) {
      return fail("invalid number");
    }
    v.float_ = d;
    return true;
  }

  // Most scene numbers are short decimals ("0.55", "-12.5", "1e3"): with at most 15 digits and a power
  // of ten up to 22 both the digits and the power are exact doubles, so one multiplication or division
  // rounds once and gives the very double a full conversion gives. Others take the full conversion.
  bool shortDecimal(const char* start, bool negative, double& out) const {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* q = start + (negative ? 1 : 0);
    std::uint64_t digits = 0;
    int count = 0, scale = 0;
    for (; q < p_ && isDigit(*q); ++q, ++count) digits = digits * 10 + unsigned(*q - '0');
    if (q < p_ && *q == '.')
      for (++q; q < p_ && isDigit(*q); ++q, ++count, --scale) digits = digits * 10 + unsigned(*q - '0');
    if (count > 15) return false;
    if (q < p_) {  // the exponent
      ++q;
      bool minus = *q == '-';
      if (*q == '+' || *q == '-') ++q;
      int e = 0;
      for (; q < p_; ++q) {
        if (e > 1000) return false;
        e = e * 10 + (*q - '0');
      }
      scale += minus ? -e : e;
    }
    if (scale < -22 || scale > 22) return false;
    double d = double(digits);
    d = scale < 0 ? d / kPowers[-scale] : d * kPowers[scale];
    out = negative ? -d : d;
    return true;
  }

  // A string in double quotes; `out` points into the text, or into the document when it had escapes.
  bool string(std::string_view& out) {
    ++p_;  // the opening quote
    const char* start = p_;
    std::string decoded;
    bool escaped = false;
    for (;;) {
      if (p_ == end_) return fail("unexpected end of the text in a string");
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) return fail("control character in a string (write it as an escape)");
      if (c == '\\') {
        if (!escaped) decoded.assign(start, p_);
        escaped = true;
        if (!escape(decoded)) return false;
        continue;
      }
      const char* from = p_;
      if (c < 0x80) ++p_;
      else if (!utf8()) return false;
      if (escaped) decoded.append(from, p_);
    }
    if (escaped) {
      char* at = static_cast<char*>(doc_.allocate(decoded.size() ? decoded.size() : 1));
      std::memcpy(at, decoded.data(), decoded.size());
      out = {at, decoded.size()};
    } else {
      out = {start, std::size_t(p_ - start)};
    }
    ++p_;  // the closing quote
    return true;
  }

  bool escape(std::string& out) {
    ++p_;  // the backslash
    if (p_ == end_) return fail("unexpected end of the text in a string");
    char c = *p_++;
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': {
        std::uint32_t cp;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return fail("a low surrogate \\u escape without a high one before it");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          std::uint32_t low;
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return fail("a high surrogate \\u escape needs a low one after it");
          p_ += 2;
          if (!hex4(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return fail("a high surrogate \\u escape needs a low one after it");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
      }
      default: --p_; return fail("invalid escape in a string");
    }
  }

  bool hex4(std::uint32_t& cp) {
    if (end_ - p_ < 4) return fail("a \\u escape needs four hexadecimal digits");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      int d = hexDigit(p_[i]);
      if (d < 0) return fail("a \\u escape needs four hexadecimal digits");
      cp = cp * 16 + std::uint32_t(d);
    }
    p_ += 4;
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, at most U+10FFFF).
  bool utf8() {
    auto byte = [&](std::ptrdiff_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    unsigned c = byte(0);
    int n = 0;
    bool ok = false;
    if (in(c, 0xC2, 0xDF)) { n = 2; ok = in(byte(1), 0x80, 0xBF); }
    else if (c == 0xE0) { n = 3; ok = in(byte(1), 0xA0, 0xBF) && in(byte(2), 0x80, 0xBF); }
    else if (in(c, 0xE1, 0xEC) || in(c, 0xEE, 0xEF)) { n = 3; ok = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF); }
    else if (c == 0xED) { n = 3; ok = in(byte(1), 0x80, 0x9F) && in(byte(2), 0x80, 0xBF); }
    else if (c == 0xF0) { n = 4; ok = in(byte(1), 0x90, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF); }
    else if (in(c, 0xF1, 0xF3)) { n = 4; ok = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF); }
    else if (c == 0xF4) { n = 4; ok = in(byte(1), 0x80, 0x8F) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF); }
    if (!ok) return fail("a string holds bytes that are not UTF-8");
    p_ += n;
    return true;
  }

  JsonDocument& doc_;
  const char* begin_;
  const char* p_;
  const char* end_;
  const char* what_ = "";
  std::vector<Open> open_;
  std::vector<JsonValue> items_;
  std::vector<JsonMember> members_;
};

bool JsonDocument::parse(std::string_view text, std::string& error) {
  blocks_.clear();
  used_ = capacity_ = 0;
  root_ = JsonValue();
  JsonParser parser(*this, text);
  if (parser.run(error)) return true;
  blocks_.clear();
  root_ = JsonValue();
  return false;
}

}  // namespace arcade
