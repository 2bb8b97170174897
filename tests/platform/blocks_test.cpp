// The blocks objects and components are made in: one size side by side in the order asked for, a freed
// slot taken by the next of its size, a block emptied laid out again from its start.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects/blocks.h"
#include "platform/objects/component.h"

namespace arcade {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer's build gives each object its own allocation
#else
constexpr bool kPooled = true;
#endif

std::uintptr_t at(void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(BlockPool, SlotsOfOneSizeLieSideBySideAndAnEmptiedBlockStartsAgain) {
  if (!kPooled) GTEST_SKIP() << "no blocks in the sanitizer's build";
  BlockPool pool;
  std::vector<void*> first;
  for (int i = 0; i < 100; ++i) first.push_back(pool.allocate(312));
  for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(at(first[i]), at(first[i - 1]) + 320) << "slot " << i;
  EXPECT_EQ(at(first[0]) % 64, 0u) << "a slot of a multiple of 64 bytes starts a cache line";

  void* other = pool.allocate(100);  // another size: another block
  EXPECT_NE(at(other) & ~(BlockPool::kBlockBytes - 1), at(first[0]) & ~(BlockPool::kBlockBytes - 1));

  pool.release(first[40], 312);
  EXPECT_EQ(pool.allocate(312), first[40]) << "a freed slot is taken by the next of its size";

  for (void* p : first) pool.release(p, 312);
  std::vector<void*> again;
  for (int i = 0; i < 100; ++i) again.push_back(pool.allocate(312));
  EXPECT_EQ(again, first) << "the emptied block is laid out again from its start, in order";
  for (void* p : again) pool.release(p, 312);
  pool.release(other, 100);

  BlockPool leading(24);
  void* led = leading.allocate(320);
  EXPECT_EQ(at(led) % 64, 40u) << "a slot's bytes from the 24th on start a cache line";
  leading.release(led, 320);
}

TEST(BlockPool, ManyBlocksAndLargeSizesComeAndGo) {
  BlockPool pool;
  std::vector<void*> many;
  const size_t n = 3 * BlockPool::kBlockBytes / 64;  // several blocks of 64-byte slots
  for (size_t i = 0; i < n; ++i) {
    many.push_back(pool.allocate(64));
    *static_cast<std::uint64_t*>(many.back()) = i;
  }
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(*static_cast<std::uint64_t*>(many[i]), i);
  void* large = pool.allocate(BlockPool::kLargest + 1);  // from the general heap
  static_cast<char*>(large)[BlockPool::kLargest] = 1;
  pool.release(large, BlockPool::kLargest + 1);
  for (size_t i = 0; i < n; i += 2) pool.release(many[i], 64);
  for (size_t i = 0; i < n; i += 2) many[i] = pool.allocate(64);  // the holes are filled again
  for (void* p : many) pool.release(p, 64);
}

// A component that asks for a stricter alignment than the blocks give.
class WideComponent : public Component {
public:
  alignas(128) float lanes[16] = {};
};

TEST(BlockPool, AComponentOfStricterAlignmentGetsIt) {
  std::vector<std::unique_ptr<Component>> made;
  for (int i = 0; i < 8; ++i) {
    made.push_back(std::make_unique<WideComponent>());
    EXPECT_EQ(at(made.back().get()) % 128, 0u);
  }
}

}  // namespace
}  // namespace arcade
