#include "Session.h"

#include "core/Clock.h"
#include "core/SetupFile.h"
#include "storage/DataPaths.h"
#include "storage/PlanBackup.h"
#include "storage/PlanDatabase.h"

#include <QApplication>
#include <QTimer>

Session::Session(DialogSeam& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_documentsFolder(DataPaths::documentsFolder()),
      m_databasePath(DataPaths::combine(m_documentsFolder, DataPaths::databaseFileName())),
      m_setupPath(DataPaths::combine(m_documentsFolder, QStringLiteral("Dienstbogen.set")))
{
    // The database first: a file that is no database stops the start before the settings are read.
    m_database = std::make_unique<PlanDatabase>(m_databasePath);
    // Statements take far less than a frame; only a wait for another program's lock takes visible time, so
    // the busy cursor shows from the start of such a wait until the event loop runs again.
    m_database->setLockWaitObserver([] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
    });
    readSetupFile(m_setupPath, m_setup);
    m_month.now();
}

Session::~Session() = default;

void Session::saveSetup(const PlanSetup& setup)
{
    writeSetupFile(m_setupPath, setup);
    m_setup = setup;
    emit setupChanged();
}

void Session::setMonth(int year, int month)
{
    m_month = MonthCursor{year, month};
}

void Session::previousMonth()
{
    m_month.previous();
}

void Session::nextMonth()
{
    m_month.next();
}

void Session::currentMonth()
{
    m_month.now();
}

WorkAccount Session::readWorkAccount(int year, std::optional<std::vector<AccountEntry>> entriesOfYear)
{
    return m_accountReader.read(*m_database, m_setup.Region, year, Clock::today(), std::move(entriesOfYear));
}

QString Session::restoreDatabase(const QString& folder)
{
    const QString kept = PlanBackup::restoreDatabase(folder, m_databasePath);
    m_undoStack.clear();
    return kept;
}
