#pragma once
#include <stdexcept>

namespace Quenzo::ClientServerShared {

// Text that is not JSON, or a value of the wrong type, met while reading a record.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Quenzo::ClientServerShared
