// An error of the user interface that carries a status for the error screen.
#pragma once

#include <stdexcept>

namespace framework {

class UIException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    int GetStatus() const { return -1; }
};

}  // namespace framework
