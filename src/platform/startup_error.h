#pragma once

#include <QString>

#include <stdexcept>

/// Why the game cannot run, in one line for the person who started it.
class StartupError : public std::runtime_error {
public:
    explicit StartupError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
