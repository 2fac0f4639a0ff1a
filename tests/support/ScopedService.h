#pragma once
#include "foundation/Service.h"

namespace TestSupport {

// Holds a service slot for the lifetime of a test fixture and empties it again, so no
// test leaves a registration behind for the next one.
template <class T>
class ScopedService {
 public:
  explicit ScopedService(T& service) : _service(&service) { Quenzo::Service<T>::Register(_service); }
  ~ScopedService() { Quenzo::Service<T>::Unregister(_service); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  T* _service;
};

}  // namespace TestSupport
