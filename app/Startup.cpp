#include "Startup.h"

#include "InstanceLock.h"
#include "MainWindow.h"
#include "app/session/DialogSeam.h"
#include "app/session/DienstbogenApplication.h"
#include "app/session/Session.h"
#include "storage/DataPaths.h"
#include "storage/DatabaseErrors.h"
#include "storage/PlanDatabase.h"

#include <SQLiteCpp/Transaction.h>
#include <exception>
#include <memory>
#include <sqlite3.h>

namespace {

// Throws std::runtime_error with the German reason when the program could not save into its database: opens it
// as the session does and makes a change that is rolled back, which needs the file and its journal beside it.
void requireWritableDatabase(const QString& path)
{
    DatabaseErrors::translated(path, [&] {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                            PlanDatabase::DefaultBusyTimeoutMs);
        SQLite::Transaction change(db);
        db.exec("CREATE TABLE DienstbogenWriteCheck (x)");
    });
}

// Without the lock the program runs only when it can save, and says that it runs unguarded.
bool mayStartWithoutLock(const InstanceLock& instance, const QString& folder, DialogSeam& dialogs)
{
    try {
        requireWritableDatabase(DataPaths::combine(folder, DataPaths::databaseFileName()));
    } catch (const std::exception& error) {
        dialogs.showCritical(instance.failure() + QStringLiteral("\n\n") + QString::fromUtf8(error.what()));
        return false;
    }
    dialogs.showMessage(instance.failure() + QStringLiteral(" Dienstbogen startet ohne Sperre: ein zweiter Start "
                                                            "zur selben Zeit wird nicht verhindert."));
    return true;
}

// Whether the start goes on, after saying or asking what the lock requires.
bool mayStart(InstanceLock& instance, const QString& folder, DialogSeam& dialogs)
{
    switch (instance.state()) {
    case InstanceLock::State::Held:
        return true;
    case InstanceLock::State::HeldByRunningProgram:
        dialogs.showMessage(QStringLiteral("Dienstbogen läuft bereits."));
        return false;
    case InstanceLock::State::HeldByOtherMachine: {
        const QString since = instance.since().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        if (!dialogs.askYesNo(QStringLiteral("Dienstbogen ist auf dem Rechner %1 seit %2 geöffnet. Trotzdem starten?")
                                  .arg(instance.otherMachine(), since),
                              false))
            return false;
        instance.takeOver();
        return instance.state() != InstanceLock::State::Unavailable || mayStartWithoutLock(instance, folder, dialogs);
    }
    case InstanceLock::State::Unavailable:
        return mayStartWithoutLock(instance, folder, dialogs);
    }
    return false;
}

} // namespace

int runDienstbogen(DienstbogenApplication& app, DialogSeam& dialogs)
{
    app.setDialogs(&dialogs);
    QString folder;
    try {
        folder = DataPaths::documentsFolder();
    } catch (const std::exception& error) {
        dialogs.showCritical(QString::fromUtf8(error.what()));
        return 1;
    }
    InstanceLock instance(folder);
    if (!mayStart(instance, folder, dialogs))
        return 1;
    std::unique_ptr<MainWindow> form;
    try {
        form = std::make_unique<MainWindow>(dialogs);
    } catch (const std::exception& error) {
        dialogs.showCritical(QString::fromUtf8(error.what()));
        return 1;
    }
    form->show();
    // SQLite opens a file it may not write for reading only, and every save would fail: the user hears it now.
    if (sqlite3_db_readonly(form->session().database().connection().getHandle(), "main") == 1)
        dialogs.showMessage(QStringLiteral("Die Datenbank \"%1\" ist schreibgeschützt; Änderungen können nicht "
                                           "gespeichert werden.")
                                .arg(form->session().databasePath()));
    return app.exec();
}
