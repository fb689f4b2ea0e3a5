#pragma once

// SQLite reports its failures in English and without the file's name. The user reads them as German
// sentences that name the file and say what to do, with SQLite's own text after them in parentheses.

#include <QString>
#include <SQLiteCpp/Exception.h>
#include <stdexcept>

namespace DatabaseErrors {

// The German message for a failure of SQLite on the database file at path.
std::runtime_error german(const SQLite::Exception& error, const QString& path);

// Runs work; a SQLite failure leaves it as std::runtime_error with the German message for path.
template <typename Work> decltype(auto) translated(const QString& path, Work&& work)
{
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw german(error, path);
    }
}

} // namespace DatabaseErrors
