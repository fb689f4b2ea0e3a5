#pragma once

// What every page works with: the plan database, the settings, the month cursor, the dialog seam and the
// undo stack of the changes of days.
// The main window owns one session and hands it to each page it builds.

#include "core/MonthCursor.h"
#include "core/PlanSetup.h"
#include "storage/WorkAccountReading.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <optional>
#include <vector>

class DialogSeam;
class PlanDatabase;

class Session : public QObject
{
    Q_OBJECT

public:
    // Opens "Dienstbogen.dbs" in the documents folder (created with its table when missing), then reads
    // "Dienstbogen.set" from there and puts the month cursor on today's month. Throws std::exception when
    // the database cannot be opened or the setup file cannot be read.
    explicit Session(DialogSeam& dialogs, QObject* parent = nullptr);
    ~Session() override;

    DialogSeam& dialogs() const { return m_dialogs; }
    PlanDatabase& database() const { return *m_database; }
    const QString& documentsFolder() const { return m_documentsFolder; }
    const QString& databasePath() const { return m_databasePath; }
    const QString& setupPath() const { return m_setupPath; }

    const PlanSetup& setup() const { return m_setup; }
    // Writes the settings to the setup file and takes them once the file is written. Throws
    // std::runtime_error, and keeps the settings as they were, when the file cannot be written.
    void saveSetup(const PlanSetup& setup);

    const MonthCursor& month() const { return m_month; }
    void setMonth(int year, int month);
    void previousMonth();
    void nextMonth();
    void currentMonth();

    // The working-time account as the report of any month of the year needs it, with the holidays of the chosen
    // state and today's date; a year before is read again only after a change that reaches it. entriesOfYear, where
    // given, are the year's entries read already (WorkAccountReader::read).
    WorkAccount readWorkAccount(int year, std::optional<std::vector<AccountEntry>> entriesOfYear = std::nullopt);

    // Copies the backup in folder over the database (PlanBackup::restoreDatabase) and returns the path of the copy
    // kept of the database it replaced. The undo stack is emptied: its changes were made to the rows the restore
    // replaced, and undoing one would write a row of the old database over the restored one. Throws, and keeps
    // the stack, when the restore fails.
    QString restoreDatabase(const QString& folder);

    // The changes of days made in this run (DayChange), for undo and redo; not kept across runs.
    QUndoStack& undoStack() { return m_undoStack; }

signals:
    void setupChanged();
    // A day's stored row was written or removed by a DayChange (done, undone or redone).
    void dayChanged(const QDate& day);

private:
    DialogSeam& m_dialogs;
    QString m_documentsFolder;
    QString m_databasePath;
    QString m_setupPath;
    std::unique_ptr<PlanDatabase> m_database;
    PlanSetup m_setup;
    MonthCursor m_month;
    QUndoStack m_undoStack;
    WorkAccountReader m_accountReader;
};
