// An entry the user saved survives the end of the process that saved it: a child process saves a day
// through the editor and is killed with SIGKILL right after the save returns.

#include "DialogSeam.h"
#include "DienstbogenApplication.h"
#include "GridCells.h"
#include "Unit_Dienstbogen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cstdio>
#include <cstring>

namespace {

// The child: saves 15 May 2014 as a work day the way the user does, reports it, then waits to be killed.
int saveAndWait(const char* home)
{
    qputenv("HOME", home);
    qunsetenv("XDG_DOCUMENTS_DIR");
    int argc = 1;
    char name[] = "child";
    char* argv[] = {name, nullptr};
    DienstbogenApplication app(argc, argv);
    TForm_Dienstbogen form;
    form.show();
    PlanYear = 2014;
    PlanMonth = 5;
    form.TabControl1->setCurrentIndex(1);
    form.StringGrid_Plan->selectRow(14);
    form.EditPlanEntry();
    form.ComboBox_Kennung->setCurrentIndex(1);
    form.Edit_VonZeit->setTime(QTime(7, 30));
    form.Edit_BisZeit->setTime(QTime(16, 0));
    form.Edit_Stunden->setText(QStringLiteral("7,5"));
    form.Edit_Bemerkung->setText(QStringLiteral("Übergabe"));
    form.btnSaveEdit->click();
    if (form.TabControl1->currentIndex() != 1)
        return 2;
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT

private slots:
    void savedEntrySurvivesSigkill()
    {
        QTemporaryDir home;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-and-wait"), home.path()});
        QVERIFY(child.waitForStarted());
        QByteArray output;
        while (!output.contains("saved\n") && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        QVERIFY2(output.contains("saved\n"), child.readAllStandardError().constData());
        child.kill(); // SIGKILL: no destructor, no close, no flush runs
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        SQLite::Database db(home.filePath(QStringLiteral("Documents/Dienstbogen.dbs")).toStdString(),
                            SQLite::OPEN_READWRITE);
        SQLite::Statement row(db, "SELECT Kennung, VonZeit, BisZeit, Stunden, Bemerkung FROM Plan WHERE ID = ?");
        row.bind(1, "15052014");
        QVERIFY(row.executeStep());
        QCOMPARE(QString::fromStdString(row.getColumn(0).getString()), QStringLiteral("A"));
        QCOMPARE(QString::fromStdString(row.getColumn(1).getString()), QStringLiteral("07:30:00.000"));
        QCOMPARE(QString::fromStdString(row.getColumn(2).getString()), QStringLiteral("16:00:00.000"));
        QCOMPARE(QString::fromStdString(row.getColumn(3).getString()), QStringLiteral("7,5"));
        QCOMPARE(QString::fromUtf8(row.getColumn(4).getText()), QStringLiteral("Übergabe"));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--save-and-wait") == 0)
        return saveAndWait(argv[2]);
    QCoreApplication app(argc, argv);
    TestDurability test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_durability.moc"
