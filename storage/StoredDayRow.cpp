#include "StoredDayRow.h"

#include "DayDetails.h"
#include "PlanDayReading.h"

namespace {

// The rows of the IDs of two days; read with first and last both the day, so only the day's own ID. By ID,
// as the save and the delete find the row, also when its Datum is not in the program's form.
const char* const DayRowSql = "SELECT * FROM Plan WHERE ID IN (strftime('%d%m%Y', :first), strftime('%d%m%Y', :last))";

} // namespace

std::optional<PlanDayEntry> readStoredDayRow(PlanDatabase& database, const QDate& day)
{
    PlanQuery query(database, DayRowSql, day, day);
    if (query.eof())
        return std::nullopt;
    // The save path stores a day under the ID of its Datum: the row goes back under the ID it was found by.
    std::vector<std::optional<PlanDayEntry>> row{
        readPlanDayEntry(query, day, UnreadableTime::RowUnreadable, DayColumns::Stored)};
    DayDetails::join(database, day, row, DayDetails::Joining::Stored);
    return row.front();
}
