// Blocks of slots for objects and components.
#include "platform/objects/blocks.h"

#include "platform/base/ref.h"

#include <cstdlib>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace arcade {

// A block's header sits at its start; the block is aligned to its size, so a slot finds its block by
// its address.
struct BlockPool::Block {
  std::size_t index;     // in its size class
  std::uint32_t slots;   // how many fit
  std::uint32_t used;    // handed out from the start so far
  std::uint32_t live;    // in use now
  std::uint32_t start;   // where the first slot begins
  void* freed = nullptr; // slots given back, each holding the next
  char* first() { return reinterpret_cast<char*>(this) + start; }
  static constexpr std::size_t kHeader = 64;
};

namespace {

struct Guard {
  std::atomic<bool>& f;
  explicit Guard(std::atomic<bool>& flag) : f(flag) {
    while (f.exchange(true, std::memory_order_acquire)) {
    }
  }
  ~Guard() { f.store(false, std::memory_order_release); }
};

std::size_t slotOf(std::size_t size) { return (size + 15) & ~std::size_t(15); }

}  // namespace

void* BlockPool::take(SizeClass& c, std::size_t slot) {
  for (std::size_t i = c.firstWithRoom; i < c.blocks.size(); ++i) {
    Block& b = *c.blocks[i];
    void* p = nullptr;
    if (b.freed) {
      p = b.freed;
      b.freed = *static_cast<void**>(p);
    } else if (b.used < b.slots) {
      p = b.first() + std::size_t(b.used++) * slot;
    } else {
      continue;
    }
    ++b.live;
    c.firstWithRoom = i;
    return p;
  }
  void* raw = newBlock();
  const std::size_t start = Block::kHeader + (lead_ ? 64 - lead_ : 0);
  Block* b = new (raw) Block{c.blocks.size(), std::uint32_t((kBlockBytes - start) / slot), 1, 1, std::uint32_t(start)};
  c.blocks.push_back(b);
  c.firstWithRoom = b->index;
  return b->first();
}

void* BlockPool::newBlock() {
  if (runNext_ == runEnd_) {
    void* run = std::aligned_alloc(kRunBytes, kRunBytes);
    if (!run) throw std::bad_alloc();
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    madvise(run, kRunBytes, MADV_HUGEPAGE);  // a hint: without large pages the run works the same
#endif
    runNext_ = static_cast<char*>(run);
    runEnd_ = runNext_ + kRunBytes;
  }
  void* block = runNext_;
  runNext_ += kBlockBytes;
  return block;
}

void* BlockPool::allocate(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  return ::operator new(size);  // the sanitizer watches each object on its own
#else
  if (size > kLargest) return ::operator new(size);
  const std::size_t slot = slotOf(size);
  Guard g(busy_);
  return take(classes_[slot / 16 - 1], slot);
#endif
}

void BlockPool::release(void* p, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  (void)size;
  ::operator delete(p);
#else
  if (!p) return;
  if (size > kLargest) return ::operator delete(p);
  Guard g(busy_);
  SizeClass& c = classes_[slotOf(size) / 16 - 1];
  Block& b = *reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBlockBytes - 1));
  if (--b.live == 0) {
    // Every slot is free: the block starts again from its start.
    b.used = 0;
    b.freed = nullptr;
  } else {
    *static_cast<void**>(p) = b.freed;
    b.freed = p;
  }
  if (b.index < c.firstWithRoom) c.firstWithRoom = b.index;
#endif
}

BlockPool& objectPool() {
  static BlockPool* pool = new BlockPool(sizeof(Lifetime));
  return *pool;
}

BlockPool& componentPool() {
  static BlockPool* pool = new BlockPool;
  return *pool;
}

}  // namespace arcade
