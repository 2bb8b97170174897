// Memory for objects and components in blocks: each block holds slots of one size, handed out from
// its start, so the objects a scene builds lie side by side in the order they were made (the frame's
// passes walk them in that order) and a load allocates in blocks instead of once per object. A slot
// freed is reused by the next one of its size; a block whose slots are all free starts again from its
// start, so the next scene is laid out afresh. Sizes above a few kilobytes go to the general heap.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace arcade {

class BlockPool {
public:
  // Slots of a multiple of 64 bytes start `lead` bytes before a cache line, so that the bytes of a
  // slot from `lead` on share one line.
  explicit BlockPool(std::size_t lead = 0) : lead_(lead % 64) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate(std::size_t size);
  void release(void* p, std::size_t size);

  static constexpr std::size_t kBlockBytes = std::size_t(64) << 10;
  static constexpr std::size_t kLargest = 4096;  // larger sizes go to the general heap

private:
  struct Block;
  struct SizeClass {
    std::vector<Block*> blocks;
    std::size_t firstWithRoom = 0;  // no block before this one has a free slot
  };
  void* take(SizeClass& c, std::size_t slot);
  void* newBlock();

  // Blocks are cut from larger runs of memory, which Linux may back with large pages: a frame walking
  // a hundred thousand objects then misses few address translations. Elsewhere a run is one block.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  static constexpr std::size_t kRunBytes = std::size_t(2) << 20;
#else
  static constexpr std::size_t kRunBytes = kBlockBytes;
#endif
  std::size_t lead_;
  char* runNext_ = nullptr;
  char* runEnd_ = nullptr;

  SizeClass classes_[kLargest / 16];
  std::atomic<bool> busy_{false};  // made and destroyed on the game thread; guarded all the same
};

// The pools of game objects and of components; they last until the process ends, so an object
// destroyed during the exit still has its pool. An object's slot starts the size of its base (the
// virtual table and the life token) before a cache line, so its transform and flags share that line.
BlockPool& objectPool();
BlockPool& componentPool();

}  // namespace arcade
