#pragma once

#include <stdexcept>

/// A text that is not what some step of the serialisation chain expects.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
