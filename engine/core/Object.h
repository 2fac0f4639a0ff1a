#pragma once
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Base of everything the engine creates and destroys: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return _instanceId; }
  virtual const std::string& name() const = 0;
  // False once the engine has destroyed the object (at the end of the frame of Destroy).
  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<LifeToken>& Life() const { return _life; }

 protected:
  void MarkDead() { _life->alive = false; }

 private:
  std::shared_ptr<LifeToken> _life;
  int _instanceId;
};

// Non-owning reference that tests false once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : _p(p), _life(p ? p->Life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : _p(o.Get()), _life(o.Get() ? o.Get()->Life() : nullptr) {}

  explicit operator bool() const { return _p && _life && _life->alive; }
  // Null when the target is gone.
  T* Get() const { return *this ? _p : nullptr; }
  T* operator->() const { return _p; }
  T& operator*() const { return *_p; }
  void Reset() {
    _p = nullptr;
    _life.reset();
  }
  // Identity comparison; a destroyed target still compares equal to its old Ref.
  bool Is(const T* p) const { return _p == p && p != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  T* _p = nullptr;
  std::shared_ptr<LifeToken> _life;
};

template <class T>
bool IsAlive(const T* p) {
  return p && p->IsAlive();
}

}  // namespace engine
