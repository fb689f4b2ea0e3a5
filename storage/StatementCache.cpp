#include "StatementCache.h"

#include <utility>

ReusedStatement::ReusedStatement(SQLite::Database& db, const char* sql) : m_own(std::in_place, db, sql)
{
    m_statement = &*m_own;
}

ReusedStatement::ReusedStatement(SQLite::Statement& lent, bool& lentFlag) : m_statement(&lent), m_lentFlag(&lentFlag)
{
    *m_lentFlag = true;
}

ReusedStatement::ReusedStatement(ReusedStatement&& other) noexcept
    : m_own(std::move(other.m_own)), m_statement(m_own ? &*m_own : other.m_statement),
      m_lentFlag(std::exchange(other.m_lentFlag, nullptr))
{
}

ReusedStatement::~ReusedStatement()
{
    if (!m_lentFlag)
        return;
    m_statement->tryReset();
    *m_lentFlag = false;
}

ReusedStatement StatementCache::statement(const char* sql)
{
    auto found = m_kept.find(std::string_view(sql));
    if (found == m_kept.end())
        found = m_kept.emplace(sql, Kept{std::make_unique<SQLite::Statement>(m_db, sql)}).first;
    Kept& kept = found->second;
    if (kept.lent)
        return ReusedStatement(m_db, sql);
    // A statement whose last run failed is in its error state until reset; its earlier parameters are dropped, so
    // that one the caller forgets reads as NULL rather than as the last save's value.
    kept.statement->tryReset();
    kept.statement->clearBindings();
    return ReusedStatement(*kept.statement, kept.lent);
}

bool StatementCache::hasTable(const char* name)
{
    // The schema's version changes with every change of a table or index of the file, by any connection.
    const int version = [&] {
        const ReusedStatement pragma = statement("PRAGMA schema_version");
        pragma->executeStep();
        return pragma->getColumn(0).getInt();
    }();
    if (version != m_schemaVersion) {
        m_tables.clear();
        const ReusedStatement tables = statement("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables->executeStep())
            m_tables.insert(tables->getColumn(0).getString());
        m_schemaVersion = version;
    }
    return m_tables.count(std::string_view(name)) > 0;
}
