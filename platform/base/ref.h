// Lifetime tokens and weak references: a Ref<T> reads empty once the thing it points at is destroyed.
#pragma once
#include <memory>

namespace arcade {

// Base of everything a class-wide reference can point at (components, sound sources).
class Lifetime {
public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  bool alive() const { return token_ != nullptr; }
  // Marks the end of life; every Ref to this reads empty from now on.
  void endLife() { token_.reset(); }

private:
  template <class T> friend class Ref;
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(T* p) { *this = p; }
  Ref& operator=(T* p) {
    ptr_ = p;
    token_ = p ? std::weak_ptr<char>(static_cast<Lifetime*>(p)->token_) : std::weak_ptr<char>();
    return *this;
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = nullptr; }

private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace arcade
