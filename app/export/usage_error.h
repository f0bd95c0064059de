// What an export is refused for before any picture is read.
#pragma once

#include <stdexcept>

namespace oxbow {

// A request that cannot be run (a command line, an output that can take no icon from it); the
// message says what to change.
class ToxUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace oxbow
