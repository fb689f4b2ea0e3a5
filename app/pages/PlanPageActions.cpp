// The day operations on the selected row (edit, copy, paste, delete) and the CSV export of the month.

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/session/DayChange.h"
#include "app/session/DialogSeam.h"
#include "app/session/ErrorReport.h"
#include "app/widgets/WaitCursor.h"
#include "core/DayId.h"
#include "core/GermanFormat.h"
#include "core/PlanCsv.h"
#include "core/WholeFileWrite.h"
#include "storage/ClosedMonths.h"
#include "storage/DataPaths.h"

#include <QDir>
#include <QScopeGuard>
#include <QTableView>

void PlanPage::editSelectedDay()
{
    const QDate day = m_model->dateAt(selectedRow());
    if (day.isValid())
        emit editDayRequested(day);
}

bool PlanPage::readStoredDay(const QDate& day, std::optional<PlanDayEntry>* entry)
{
    return runAction(
        session().dialogs(),
        [&] {
            WaitCursor busy;
            std::optional<PlanDayEntry> stored = readPlanDay(session().database(), day);
            if (entry)
                *entry = std::move(stored);
        },
        FailureText::AsThrown);
}

void PlanPage::copySelectedDay()
{
    const QDate day = m_model->dateAt(selectedRow());
    std::optional<PlanDayEntry> stored;
    if (!day.isValid() || !readStoredDay(day, &stored))
        return;
    // A day without an entry copies as an empty one.
    m_copiedEntry = stored.value_or(PlanDayEntry());
    m_copiedEntry->Datum = QDate();
    updateActions();
}

void PlanPage::pasteIntoSelectedDay()
{
    const QDate day = m_model->dateAt(selectedRow());
    if (!m_copiedEntry || !day.isValid() || !readStoredDay(day))
        return;

    runAction(
        session().dialogs(),
        [&] {
            WaitCursor busy;
            // Only a work day carries working time, hours and activity; a copied empty day empties the day.
            const PlanDayEntry& copied = *m_copiedEntry;
            const bool arbeit = copied.isWorkDay();
            const auto timeOrMidnight = [arbeit](const QTime& time) {
                return arbeit && time.isValid() ? time : QTime(0, 0);
            };
            PlanDayEntry values;
            values.Datum = day;
            values.Kennung = copied.Kennung;
            values.VonZeit = timeOrMidnight(copied.VonZeit);
            values.BisZeit = timeOrMidnight(copied.BisZeit);
            values.Stunden = arbeit ? copied.Stunden : QString();
            values.Taetigkeit = arbeit ? copied.Taetigkeit : QString();
            values.Bemerkung = copied.Bemerkung;
            values.blocks = arbeit ? copied.blocks : QList<TimeBlock>();
            values.secondHalf = copied.secondHalf;
            // The plan shows the day as stored through the session's report of the change.
            DayChange::paste(session(), values);
        },
        FailureText::AsThrown);
}

void PlanPage::deleteSelectedDay()
{
    const int row = selectedRow();
    const QDate day = m_model->dateAt(row);
    if (!day.isValid() || !readStoredDay(day))
        return;
    const QString id = DayId(day);
    if (!session().database().hasEntry(id))
        return;
    // Refused before the question, which a closed month's day would ask in vain.
    ClosedMonths::refuseClosedDays(session().database(), {day});
    // No is preselected: the Delete key followed by Enter must not remove an entry by accident.
    if (!session().dialogs().askYesNo(
            QStringLiteral("Eintrag ") + GermanFormat::shortDate(day) + QStringLiteral(" löschen?"), false))
        return;

    runAction(
        session().dialogs(),
        [&] {
            WaitCursor busy;
            // The row is emptied while unselected (the session reports the change, the plan shows it) and then
            // selected again, the day label staying.
            m_grid->clearSelection();
            const auto reselect = qScopeGuard([this, row] { m_grid->selectRow(row); });
            DayChange::remove(session(), day);
        },
        FailureText::AsThrown);
}

bool PlanPage::exportCsv(bool showMessages)
{
    const MonthCursor& month = session().month();
    // Read before the question, so that a month that cannot be read is reported before a file is chosen.
    PlanMonthModel stored;
    readMonthToWrite(stored, month.firstDay());
    // The dialog opens in the documents folder, beside the program's own files.
    const QString proposed =
        DataPaths::combine(session().documentsFolder(), PlanCsv::defaultFileName(month.month, month.year));
    const QString chosen =
        session().dialogs().saveFileName(QStringLiteral("Export"), PlanCsv::FileDialogFilter, proposed);
    QString fileName;
    bool exported = false;
    if (!chosen.isEmpty()) {
        // The extension rule makes the name that is written; the question is about that file.
        fileName = PlanCsv::withCsvExtension(chosen);
        if (confirmReplace(session().dialogs(), fileName)) {
            writeCsv(stored, fileName);
            exported = true;
        }
    }

    if (showMessages) {
        if (exported)
            session().dialogs().showMessage(QStringLiteral("Der Plan wurden nach \"") +
                                            QDir::toNativeSeparators(fileName) + QStringLiteral("\" exportiert."));
        else
            session().dialogs().showMessage(QStringLiteral("Der Plan wurde nicht exportiert!"));
    }
    return exported;
}

void PlanPage::writeCsv(const PlanMonthModel& month, const QString& fileName)
{
    // The file mirrors the grid: its header, then every row's cells as the grid shows them.
    QStringList lines;
    QStringList header;
    for (int col = 0; col < month.columnCount(); ++col)
        header << month.headerData(col, Qt::Horizontal).toString();
    lines << PlanCsv::line(header);
    for (int row = 0; row < month.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < month.columnCount(); ++col)
            cells << month.text(row, PlanColumn(col));
        lines << PlanCsv::line(cells);
    }
    // Whole or not at all: a failure keeps an existing file as it was. A writable file in a folder the user
    // may not write (no temporary file can be made beside it) is overwritten in place.
    writeWholeFile(fileName, PlanCsv::encode(lines), FolderLocked::InPlaceWhenFolderLocked);
}
