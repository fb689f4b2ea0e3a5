#pragma once

// The statements a connection runs again and again (every save, every month read), prepared once and kept: to
// prepare one costs more than to run the small statements of a save. Also which tables the file has, asked again
// only when its schema changed (a restore, another program, the first save that makes a table).

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

// A statement lent by the cache, or prepared for this one use when the cache's is lent already (a nested select
// of the same text). A lent statement is reset when the handle goes, so that a select stepped only to its first
// row never holds the file's read lock past its use.
class ReusedStatement
{
public:
    ReusedStatement(SQLite::Database& db, const char* sql);
    ReusedStatement(SQLite::Statement& lent, bool& lentFlag);
    ReusedStatement(ReusedStatement&& other) noexcept;
    ReusedStatement(const ReusedStatement&) = delete;
    ReusedStatement& operator=(const ReusedStatement&) = delete;
    ReusedStatement& operator=(ReusedStatement&&) = delete;
    ~ReusedStatement();

    SQLite::Statement& operator*() const { return *m_statement; }
    SQLite::Statement* operator->() const { return m_statement; }

private:
    std::optional<SQLite::Statement> m_own;
    SQLite::Statement* m_statement;
    bool* m_lentFlag = nullptr;
};

class StatementCache
{
public:
    // db outlives the cache: the cache's statements are finalized before the connection closes.
    explicit StatementCache(SQLite::Database& db) : m_db(db) {}

    // The statement of sql, reset, its parameters to be bound anew by the caller. sql is text of the program
    // itself; an error in it raises SQLite::Exception here, as preparing it would.
    ReusedStatement statement(const char* sql);

    // Whether the file has the table now. Raises SQLite::Exception when the database cannot be read.
    bool hasTable(const char* name);

private:
    struct Kept
    {
        std::unique_ptr<SQLite::Statement> statement;
        bool lent = false;
    };
    // Keyed by the text itself, so that two copies of one text share a statement.
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    SQLite::Database& m_db;
    std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> m_kept;
    std::optional<int> m_schemaVersion;
    std::set<std::string, std::less<>> m_tables;
};
