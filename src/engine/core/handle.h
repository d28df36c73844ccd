#pragma once

#include <concepts>
#include <memory>

namespace engine {

template <class T>
class Handle;

/// The base of whatever a Handle can refer to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  [[nodiscard]] bool isAlive() const { return *alive_; }

 protected:
  Tracked() = default;
  ~Tracked() { expire(); }

  /// Empties every handle, ahead of the destruction.
  void expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference that does not own, and that becomes empty when its object is removed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), alive_(static_cast<const Tracked&>(object).alive_) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : object_(other.get()), alive_(other.alive_) {}

  [[nodiscard]] T* get() const { return *this ? object_ : nullptr; }
  explicit operator bool() const { return alive_ && *alive_; }
  /// Throws when the handle is empty.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) throw std::bad_weak_ptr();
    return object_;
  }

 private:
  template <class U>
  friend class Handle;

  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
