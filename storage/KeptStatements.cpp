#include "KeptStatements.h"

#include <algorithm>

void KeptStatements::use(const char* sql, const std::function<void(SQLite::Statement&)>& use)
{
    auto kept = std::find_if(m_statements.begin(), m_statements.end(), [sql](const auto& s) { return s.first == sql; });
    if (kept == m_statements.end()) {
        m_statements.emplace_back(sql, std::make_unique<SQLite::Statement>(m_connection, sql));
        kept = m_statements.end() - 1;
    }
    SQLite::Statement& statement = *kept->second;
    try {
        use(statement);
    } catch (...) {
        m_statements.erase(kept);
        throw;
    }
    // The use read what it needed; a row left unread must not hold the read open.
    statement.tryReset();
}
