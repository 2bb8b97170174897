// Number formatting for labels.
#include "platform/ui/ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>


namespace arcade {

std::string formatNumber(int v) { return std::to_string(v); }

std::string formatNumber(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return "0";
  char buf[64];
  // Shortest text that reads back as the same float; plain notation for game-sized numbers.
  auto r = std::fabs(v) < 1e9f && std::fabs(v) >= 1e-5f ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                                                        : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace arcade
