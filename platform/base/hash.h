// Spreading a number's bits: for sums of data (a picture's tiles) and for values drawn from a seed.
#pragma once
#include <cstdint>

namespace arcade {

// Every bit of the result depends on every bit of x (the finaliser of splitmix64).
inline uint64_t mixBits(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace arcade
