// Copy, paste and delete of the selected day's entry, straight on the month plan.

#include "Unit_Dienstbogen.h"

#include "DialogSeam.h"
#include "GermanFormat.h"
#include "GridCells.h"
#include "PlanCellText.h"
#include "WaitCursor.h"

#include <QTableWidget>

namespace {

// Text that does not parse, including the empty text of a copied day without times, becomes 00:00,
// so the stored entry always gets a valid time.
QTime timeOrMidnight(const QString& text)
{
    const QTime time = parseShortTime(text);
    return time.isValid() ? time : QTime(0, 0);
}

} // namespace

// Takes the entry from the cells as shown, without reading the database. With no row selected, the
// earlier copy stays in FPlanCopyData.
void TForm_Dienstbogen::CopyPlanEntry()
{
    const int row = selectedPlanRow();
    if (row == -1)
        return;
    FPlanCopyData.Kennung = Cells(StringGrid_Plan, 1, row);
    const QString workingTime = Cells(StringGrid_Plan, 2, row);
    // "08:00-16:30": the hyphen between the two times is dropped.
    const bool hasTimes = workingTime.size() == 11;
    // In "08:00-16:30", 11 characters long, left(5) gives "08:00" and mid(6, 5) gives "16:30". A
    // cell of another length leaves both times empty.
    FPlanCopyData.VonZeit = hasTimes ? workingTime.left(5) : QString();
    FPlanCopyData.BisZeit = hasTimes ? workingTime.mid(6, 5) : QString();
    FPlanCopyData.Stunden = Cells(StringGrid_Plan, 3, row);
    FPlanCopyData.Taetigkeit = Cells(StringGrid_Plan, 4, row);
    FPlanCopyData.Bemerkung = Cells(StringGrid_Plan, 5, row);
}

// Writes the copied entry to the selected day, first to the database and then to the grid. If the
// database call throws, the cells keep their old text and the message is shown.
void TForm_Dienstbogen::PastePlanEntry()
{
    const int row = selectedPlanRow();
    if (row == -1)
        return;
    const QDate date = planRowDate(row);
    if (!date.isValid())
        return;

    try {
        WaitCursor busy;
        // Only the identifier "A", blanks around it ignored, is stored with times, hours and
        // activity. Any other is stored with 00:00 and empty texts, while the remark is stored for
        // each identifier.
        const bool arbeit = FPlanCopyData.Kennung.trimmed() == QLatin1String("A");
        PlanEntryValues values;
        values.ID = DayId(date);
        values.Datum = date;
        values.Kennung = FPlanCopyData.Kennung;
        values.VonZeit = arbeit ? timeOrMidnight(FPlanCopyData.VonZeit) : QTime(0, 0);
        values.BisZeit = arbeit ? timeOrMidnight(FPlanCopyData.BisZeit) : QTime(0, 0);
        values.Stunden = arbeit ? FPlanCopyData.Stunden : QString();
        values.Taetigkeit = arbeit ? FPlanCopyData.Taetigkeit : QString();
        values.Bemerkung = FPlanCopyData.Bemerkung;
        // The ID comes from the target day, not from the copied one, so pasting over a filled day
        // updates its row.
        if (PlanEntryExists(values.ID))
            database().updateEntry(values);
        else
            database().insertEntry(values);

        // Both times must parse to be shown; otherwise the cell stays empty instead of reading
        // "00:00-00:00".
        const bool timesShown =
            parseShortTime(FPlanCopyData.VonZeit).isValid() && parseShortTime(FPlanCopyData.BisZeit).isValid();
        UpdateBracket bracket(StringGrid_Plan);
        SetCell(StringGrid_Plan, 1, row, FPlanCopyData.Kennung);
        SetCell(StringGrid_Plan, 2, row,
                timesShown ? FPlanCopyData.VonZeit + QLatin1Char('-') + FPlanCopyData.BisZeit : QString());
        SetCell(StringGrid_Plan, 3, row, FPlanCopyData.Stunden);
        SetCell(StringGrid_Plan, 4, row, FPlanCopyData.Taetigkeit);
        SetCell(StringGrid_Plan, 5, row, FPlanCopyData.Bemerkung);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}

// A day without a stored entry ends here without a question. The row is deleted in the database
// before its cells are emptied, so a failed delete leaves the grid as it was.
void TForm_Dienstbogen::DeletePlanEntry()
{
    const int row = selectedPlanRow();
    if (row == -1)
        return;
    const QDate date = planRowDate(row);
    if (!date.isValid())
        return;
    const QString id = DayId(date);
    if (!PlanEntryExists(id))
        return;
    // No is preselected: the Delete key followed by Enter must not remove an entry by accident.
    if (!Dialogs().askYesNo(QStringLiteral("Eintrag ") + GermanFormat::shortDate(date) + QStringLiteral(" löschen?"),
                            false))
        return;

    try {
        WaitCursor busy;
        database().deleteEntry(id);
        // Selecting a row that is already selected changes nothing and sends no selection signal.
        // Clearing first makes the selectRow below a real change, which arrives when the cells are
        // already empty.
        StringGrid_Plan->clearSelection();
        {
            UpdateBracket bracket(StringGrid_Plan);
            // Column 0 keeps the day label, which belongs to the month and not to the entry.
            for (int col = 1; col <= 5; ++col)
                SetCell(StringGrid_Plan, col, row, QString());
        }
        StringGrid_Plan->selectRow(row);
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}
