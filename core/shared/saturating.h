// Arithmetic on counts that come from the store or a script: it stops at the ends of the type
// instead of overflowing, since an edited store or a scripted value may sit at the limit already.
#pragma once
#include <cmath>
#include <limits>

namespace arcade::shared {

constexpr int addSaturated(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A float as an int, held within the int's range; NaN reads as 0.
inline int toIntSaturated(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is the first float above the largest int; everything below it converts exactly.
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return int(v);
}

}  // namespace arcade::shared
