// The game's number texts: labels, saved field values and scene numbers. The browser build's C++
// library lacks floating-point to_chars/from_chars and has stand-ins, so this runs there too.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "platform/ui/ui.h"

namespace arcade {
namespace {

// Checks number texts in both directions with tables of expected results and a random round trip.
// Label texts come from formatNumber, while the text helper runs std::to_chars directly, so the
// label rules and the library rules are tested apart. The round trip feeds the helper's output to
// std::from_chars and compares bit patterns. The last test reads hand-written input, covering
// partial matches, rejected text and overflow through both the error code and the end pointer.
TEST(NumberFormat, LabelsShowTheShortestPlainText) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {300, "300"},          {0.1f, "0.1"},         {1.5f, "1.5"},           {-2.25f, "-2.25"},
      {123456.7f, "123456.7"}, {16777216, "16777216"}, {1.0f / 3, "0.33333334"}, {0.00001f, "0.00001"},
      {60, "60"},            {-0.0f, "0"},          {1e-6f, "1e-06"},        {1e9f, "1e+09"},
      {3.4e38f, "3.4e+38"},
  };
  // Labels differ from plain to_chars: 0.00001f stays "0.00001" although "1e-05" is shorter, and
  // negative zero loses its sign.
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
  EXPECT_EQ(formatNumber(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(formatNumber(-std::numeric_limits<float>::infinity()), "-Infinity");
  EXPECT_EQ(formatNumber(1342), "1342");
}

template <class F>
std::string text(F v, std::chars_format f = std::chars_format{}) {
  // Enough for any float in fixed notation, but not for any double: 1e-300 would need over 300
  // characters.
  char buf[64];
  // An empty format selects the overload without a format argument, which chooses the notation
  // itself.
  auto r = f == std::chars_format{} ? std::to_chars(buf, buf + sizeof buf, v) : std::to_chars(buf, buf + sizeof buf, v, f);
  // EXPECT, since gtest's ASSERT macros need a function returning void.
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

TEST(NumberFormat, ToCharsPicksTheShorterOfPlainAndScientific) {
  EXPECT_EQ(text(300.0f), "300");
  EXPECT_EQ(text(0.5f), "0.5");
  EXPECT_EQ(text(0.0001), "1e-04");    // shorter than 0.0001
  EXPECT_EQ(text(0.001), "0.001");     // a tie goes to plain
  EXPECT_EQ(text(1e10), "1e+10");
  EXPECT_EQ(text(123456789.0), "123456789");
  EXPECT_EQ(text(1e22), "1e+22");
  EXPECT_EQ(text(-1.25e-7f), "-1.25e-07");
  EXPECT_EQ(text(123456792.0f), "123456792");  // a whole number keeps all its digits
  // Fixed notation prints the float's exact value, so the digits after the 1 are not padded with
  // zeros.
  EXPECT_EQ(text(1e21f, std::chars_format::fixed), "1000000020040877342720");
  EXPECT_EQ(text(2.5, std::chars_format::scientific), "2.5e+00");
  char small[2];
  EXPECT_EQ(std::to_chars(small, small + sizeof small, 123.0f).ec, std::errc::value_too_large);
}

// Any float or double written and read back is the same value, bit for bit (floats also in plain
// notation, as labels write them).
TEST(NumberFormat, EveryValueReadsBackExactly) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 random(20261101);
  for (int i = 0; i < 20000; ++i) {
    const auto bits = random();
    float f = std::bit_cast<float>(std::uint32_t(bits));
    double d = std::bit_cast<double>(bits);
    // A NaN's payload bits would not survive as text, so only finite pairs are compared.
    if (!std::isfinite(f) || !std::isfinite(d)) continue;
    for (std::chars_format format : {std::chars_format{}, std::chars_format::fixed}) {
      const std::string ft = text(f, format);
      float fb = 0;
      ASSERT_EQ(std::from_chars(ft.data(), ft.data() + ft.size(), fb).ec, std::errc()) << ft;
      // Comparing bits also catches a lost minus sign, as -0.0f == 0.0f is true.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(fb), std::bit_cast<std::uint32_t>(f)) << ft;
    }
    const std::string dt = text(d);
    double db = 0;
    ASSERT_EQ(std::from_chars(dt.data(), dt.data() + dt.size(), db).ec, std::errc()) << dt;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(db), std::bit_cast<std::uint64_t>(d)) << dt;
  }
}

TEST(NumberFormat, FromCharsReadsOnlyANumberAndSaysWhereItEnds) {
  struct Case {
    const char* in;
    std::errc ec;
    size_t used;  // characters read
    double value;
  } cases[] = {
      {"1e5", std::errc(), 3, 1e5},       {"-0.5", std::errc(), 4, -0.5},   {".5", std::errc(), 2, 0.5},
      {"5.", std::errc(), 2, 5},          {"12abc", std::errc(), 2, 12},    {"1e", std::errc(), 1, 1},
      {"1e+", std::errc(), 1, 1},         {"2E-3", std::errc(), 4, 2e-3},   {"inf", std::errc(), 3, INFINITY},
      {"-Infinity", std::errc(), 9, -INFINITY}, {"+1", std::errc::invalid_argument, 0, 0},
      {" 1", std::errc::invalid_argument, 0, 0}, {"", std::errc::invalid_argument, 0, 0},
      {"-", std::errc::invalid_argument, 0, 0}, {".", std::errc::invalid_argument, 0, 0},
      {"1e999", std::errc::result_out_of_range, 5, 0},
  };
  for (const Case& c : cases) {
    double v = 0;
    const char* end = c.in + std::strlen(c.in);
    auto r = std::from_chars(c.in, end, v);
    EXPECT_EQ(r.ec, c.ec) << '"' << c.in << '"';
    // Rejected input consumes nothing, so the pointer stays at the start.
    if (c.ec == std::errc::invalid_argument) {
      EXPECT_EQ(r.ptr, c.in) << c.in;
      continue;
    }
    // An overflowing number is still consumed whole: "1e999" ends at 5. An exponent without digits
    // is left unread, so "1e" ends at 1.
    EXPECT_EQ(size_t(r.ptr - c.in), c.used) << c.in;
    if (c.ec == std::errc()) {
      EXPECT_EQ(v, c.value) << c.in;
    }
  }
  float f = 0;
  const std::string big = "1e39";
  // 1e39 fits a double but exceeds the largest float, about 3.4e38.
  EXPECT_EQ(std::from_chars(big.data(), big.data() + big.size(), f).ec, std::errc::result_out_of_range);
  const std::string notEnded = "0.25xyz";  // no terminating zero is needed where the text stops
  EXPECT_EQ(std::from_chars(notEnded.data(), notEnded.data() + 4, f).ptr, notEnded.data() + 4);
  EXPECT_EQ(f, 0.25f);
}

}  // namespace
}  // namespace arcade
