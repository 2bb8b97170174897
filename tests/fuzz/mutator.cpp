// Mutations that reach past the first parse error: besides random bytes they insert tokens that
// matter to the readers (deep nesting, huge numbers, bad UTF-8, keys of the formats).
#include "tests/fuzz/mutator.h"

#include <nlohmann/json.hpp>

namespace arcade::fuzz {
namespace {

const char* const kTokens[] = {
    "{", "}", "[", "]", ",", ":", "\"", "\\", "\"children\": [", "{\"name\": \"X\"}", "\"components\"",
    "\"component\": \"hearts\"", "1e300", "-1e300", "1e-320", "4294967296", "-2147483649", "NaN", "null",
    "true", "0.0", "\xff", "\xc3(", "\xed\xa0\x80", "\n", "\r\n", "\t", "#", "=", " key_down ", " press ",
    " set ", " call ", " type ", " quit", "2147483647", "-1", "\"include\": [\"../x\"]", "SQLite format 3",
};

}  // namespace

std::string Mutator::next() {
  std::string s = seeds_.empty() ? std::string() : seeds_[below(seeds_.size())];
  if (json_ && below(2) == 0 && mutateJson(s)) return s;
  const std::size_t count = 1 + below(8);
  for (std::size_t i = 0; i < count; ++i) mutateOnce(s);
  return s;
}

bool Mutator::mutateJson(std::string& s) {
  using nlohmann::json;
  json root = json::parse(s, nullptr, false);
  if (root.is_discarded()) return false;
  static const json kValues[] = {1e300, -1e38, 4294967296LL, -1, 0, 0.5, "", "\u0000", "../x", "Player",
                                 json::array(), json::object(), nullptr, true, "hearts", "#zzzzzz"};
  for (std::size_t n = 1 + below(6); n > 0; --n) {
    // Walk down to a random node.
    json* node = &root;
    for (int depth = 0; depth < 12 && (node->is_object() || node->is_array()) && !node->empty() && below(4) != 0; ++depth) {
      auto it = node->begin();
      std::advance(it, std::ptrdiff_t(below(node->size())));
      node = &*it;
    }
    switch (below(6)) {
      case 0: *node = kValues[below(std::size(kValues))]; break;
      case 1:  // deepen: the node becomes a child of a copy of itself
        if (node->is_object()) {
          json copy = *node;
          (*node)["children"] = json::array({copy});
        }
        break;
      case 2:
        if (node->is_array() && !node->empty()) node->push_back((*node)[below(node->size())]);
        break;
      case 3:
        if (node->is_object() && !node->empty()) node->erase(node->begin());
        break;
      case 4:
        if (node->is_number()) *node = node->get<double>() * double(1ull << below(63)) * (below(2) ? -1 : 1);
        break;
      default:
        if (node->is_string()) *node = node->get<std::string>() + kTokens[below(std::size(kTokens))];
        break;
    }
  }
  s = root.dump(-1, ' ', false, json::error_handler_t::replace);
  return true;
}

void Mutator::mutateOnce(std::string& s) {
  const std::size_t at = below(s.size() + 1);
  switch (below(8)) {
    case 0:
      if (!s.empty()) s[below(s.size())] ^= char(1u << below(8));
      break;
    case 1: s.insert(at, 1, char(rng_() & 0xff)); break;
    case 2: {
      const std::size_t n = std::min(s.size() - std::min(at, s.size()), 1 + below(16));
      s.erase(std::min(at, s.size()), n);
      break;
    }
    case 3:
    case 4: s.insert(at, kTokens[below(std::size(kTokens))]); break;
    case 5: {  // repeat a chunk: nesting, long lines, many objects
      const std::size_t n = std::min(s.size() - std::min(at, s.size()), 1 + below(64));
      const std::string chunk = s.substr(std::min(at, s.size()), n);
      for (std::size_t r = 1 + below(64); r > 0; --r) s.insert(std::min(at, s.size()), chunk);
      break;
    }
    case 6: {  // splice in a piece of another seed
      if (seeds_.empty()) break;
      const std::string& other = seeds_[below(seeds_.size())];
      const std::size_t from = below(other.size() + 1);
      s.insert(at, other.substr(from, below(256)));
      break;
    }
    default:
      if (!s.empty()) s[below(s.size())] = "0123456789-+.eE"[below(15)];
      break;
  }
  if (s.size() > (1u << 20)) s.resize(1u << 20);  // inputs stay small enough to run fast
}

}  // namespace arcade::fuzz
