#pragma once

// Statements prepared once on a connection and used again and again (a page that reads the same select for every
// month it shows). Each use ends with the statement reset, so that no read stays open between uses: the next use
// reads the file as it is then, also after another connection (a restore) wrote it in place. A use that fails
// drops its statement, and the next one prepares it afresh. A change of the schema makes SQLite prepare a kept
// statement again by itself; which table a select may name is the caller's to ask each time.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class KeptStatements
{
public:
    // The connection must outlive this object, which ends its statements before the connection closes.
    explicit KeptStatements(SQLite::Database& connection) : m_connection(connection) {}

    KeptStatements(const KeptStatements&) = delete;
    KeptStatements& operator=(const KeptStatements&) = delete;

    // Runs use with the statement of sql, prepared on its first use; sql is a constant text kept by its address.
    // Raises what preparing or use raises.
    void use(const char* sql, const std::function<void(SQLite::Statement&)>& use);

private:
    SQLite::Database& m_connection;
    // Few statements, looked up by the address of their text.
    std::vector<std::pair<const char*, std::unique_ptr<SQLite::Statement>>> m_statements;
};
