// The engine's records for the state dump (sounds, animations, particles, scene loads): a recent
// window and a count of everything recorded, so a cabinet running for weeks keeps a bounded record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace arcade {

template <class T>
class RecentRecords {
public:
  static constexpr std::size_t kKept = 1024;  // at least this many of the latest records stay

  void add(T record) {
    // Trimming in halves keeps adding cheap: the vector holds kKept to 2 * kKept records.
    if (items_.size() >= 2 * kKept) items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(items_.size() - kKept));
    items_.push_back(std::move(record));
    ++total_;
  }
  const std::vector<T>& items() const { return items_; }
  std::uint64_t total() const { return total_; }  // ever recorded, the dropped ones included

private:
  std::vector<T> items_;
  std::uint64_t total_ = 0;
};

}  // namespace arcade
