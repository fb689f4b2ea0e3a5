#pragma once

// The message of the error an action raised, for tests that compare it.

#include <QString>
#include <exception>
#include <functional>

// The message of the std::exception the action raised; empty when it raised none.
inline QString exceptionText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}
