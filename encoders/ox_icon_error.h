// The error an icon encoder raises when an image cannot be encoded.
#pragma once

#include <stdexcept>

namespace oxbow {

class ToxIconEncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace oxbow
