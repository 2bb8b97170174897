// The project assert: a release build logs a failed one with its condition, file and line and goes
// on; a debug build stops there. A holding assert says nothing.
#include "platform/base/assert.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "tests/support/engine_fixture.h"

namespace arcade {
namespace {

TEST(ProjectAssert, AHoldingAssertIsSilentAndAFailedOneIsLogged) {
  test::freshRun();
  const int* missing = nullptr;
  const int value = 3;
  EXPECT_TRUE(ARCADE_ASSERT(&value));
  EXPECT_TRUE(log::lines().empty());
#ifdef NDEBUG
  const int line = __LINE__ + 1;
  EXPECT_FALSE(ARCADE_ASSERT(missing != nullptr));
  ASSERT_EQ(log::lines().size(), 1u);
  EXPECT_EQ(log::lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log::lines()[0].text, "assert failed: missing != nullptr (assert_test.cpp:" + std::to_string(line) + ")");
#else
  EXPECT_DEATH(ARCADE_ASSERT(missing != nullptr), "assert failed: missing != nullptr");
#endif
}

}  // namespace
}  // namespace arcade
