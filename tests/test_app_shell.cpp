// Start-up, pages, navigation and the back key through the real window.

#include "DienstbogenApplication.h"
#include "FormFixture.h"
#include "Startup.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

class TestAppShell : public QObject
{
    Q_OBJECT

private:
    static void pressBack(TForm_Dienstbogen& form)
    {
        QTest::keyRelease(&form, Qt::Key_Escape);
    }

private slots:
    void startsOnTheStartPage()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        QCOMPARE(form.TabControl1->currentIndex(), 0);
        QVERIFY(!form.lbMenuBackup->isVisible());
        QCOMPARE(form.objectName(), QStringLiteral("Form_Dienstbogen"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Dienstbogen"));
        QCOMPARE(form.TabControl1->count(), 7);
        QVERIFY(QFileInfo::exists(f.documents() + QStringLiteral("/Dienstbogen.dbs")));
        QCOMPARE(PlanDatabasePath, f.documents() + QStringLiteral("/Dienstbogen.dbs"));
        QCOMPARE(PlanSetupPath, f.documents() + QStringLiteral("/Dienstbogen.set"));
        const QDate today = QDate::currentDate();
        QCOMPARE(PlanMonth, today.month());
        QCOMPARE(PlanYear, today.year());
    }

    void startButtonsInOrder()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        const QList<QPushButton*> buttons = {form.btn_StartPlan,  form.btnStartView,   form.btnStartReport,
                                             form.btnStartConfig, form.btnStartBackup, form.btnStartInfo,
                                             form.btnStartClose};
        const QStringList texts = {"Dienstbogen",    "Übersicht",     "Auswertung", "Einstellungen",
                                   "Datensicherung", "Informationen", "Beenden"};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), texts[i]);
            QCOMPARE(buttons[i]->y(), 48 * i);
            QCOMPARE(buttons[i]->height(), 48);
            QCOMPARE(buttons[i]->font().pixelSize(), 24);
        }
    }

    void iconButtonsSpeakGerman()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        const QList<QPair<const char*, const char*>> expected = {
            {"btnPlanPrev", "Vorheriger Monat"}, {"btnViewPrev", "Vorheriger Monat"},
            {"btnReportPrev", "Vorheriger Monat"}, {"btnPlanNext", "Nächster Monat"},
            {"btnViewNext", "Nächster Monat"},   {"btnReportNext", "Nächster Monat"},
            {"btnPlanNow", "Aktueller Monat"},   {"ButtonViewNow", "Aktueller Monat"},
            {"ButtonReportNow", "Aktueller Monat"}, {"btnEdit", "Bearbeiten"},
            {"btnDelete", "Löschen"},            {"btnMenu", "Menü"}};
        for (const auto& [name, text] : expected) {
            auto* button = form.findChild<QToolButton*>(QString::fromLatin1(name));
            QVERIFY2(button, name);
            QCOMPARE(button->toolTip(), QString::fromUtf8(text));
            QCOMPARE(button->accessibleName(), QString::fromUtf8(text));
            QVERIFY2(!button->icon().isNull(), name);
        }
    }

    void pagesAreEnteredAndLeft_data()
    {
        QTest::addColumn<QString>("startButton");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("plan") << "btn_StartPlan" << 1 << "btnPlanClose";
        QTest::newRow("overview") << "btnStartView" << 3 << "ButtonViewClose";
        QTest::newRow("report") << "btnStartReport" << 4 << "ButtonReportClose";
        QTest::newRow("information") << "btnStartInfo" << 6 << "ButtonInfoClose";
    }
    void pagesAreEnteredAndLeft()
    {
        QFETCH(QString, startButton);
        QFETCH(int, page);
        QFETCH(QString, closeButton);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.findChild<QPushButton*>(startButton)->click();
        QCOMPARE(form.TabControl1->currentIndex(), page);
        auto* close = form.findChild<QToolButton*>(closeButton);
        QCOMPARE(close->text(), QStringLiteral("Startseite"));
        QCOMPARE(close->size(), QSize(100, 48));
        close->click();
        QCOMPARE(form.TabControl1->currentIndex(), 0);
    }

    void startseiteKeepsThePlanBackKeyEmptiesIt()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btn_StartPlan->click();
        f.store(QDate(PlanYear, PlanMonth, 1), QStringLiteral("U"), QStringLiteral("Urlaub"));
        form.ShowPlanMonth();
        form.btnPlanClose->click();
        QCOMPARE(Cells(form.StringGrid_Plan, 1, 0), QStringLiteral("U"));
        QCOMPARE(Cells(form.StringGrid_Plan, 0, 0).size(), 5);

        form.btn_StartPlan->click();
        pressBack(form);
        QCOMPARE(form.TabControl1->currentIndex(), 0);
        for (int col = 0; col < 6; ++col)
            QVERIFY(Cells(form.StringGrid_Plan, col, 0).isEmpty());
        // Entering again fills it anew.
        form.btn_StartPlan->click();
        QCOMPARE(Cells(form.StringGrid_Plan, 1, 0), QStringLiteral("U"));
    }

    void backKeyOnEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("after");
        QTest::newRow("start") << 0 << 0;
        QTest::newRow("plan") << 1 << 0;
        QTest::newRow("editor") << 2 << 1;
        QTest::newRow("overview") << 3 << 0;
        QTest::newRow("report") << 4 << 0;
        QTest::newRow("settings") << 5 << 0;
        QTest::newRow("information") << 6 << 0;
    }
    void backKeyOnEachPage()
    {
        QFETCH(int, page);
        QFETCH(int, after);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.TabControl1->setCurrentIndex(page);
        form.StringGrid_View->setRowCount(2);
        SetCell(form.StringGrid_View, 0, 0, QStringLiteral("x"));
        SetCell(form.StringGrid_Report, 0, 0, QStringLiteral("x"));
        form.Memo_Info->setPlainText(QStringLiteral("Text"));

        quint16 key = TForm_Dienstbogen::BackKey;
        QChar keyChar;
        form.FormKeyUp(&form, key, keyChar, Qt::NoModifier);
        QCOMPARE(key, quint16(0));
        QCOMPARE(form.TabControl1->currentIndex(), after);
        QCOMPARE(Cells(form.StringGrid_View, 0, 0).isEmpty(), page == 3);
        QCOMPARE(Cells(form.StringGrid_Report, 0, 0).isEmpty(), page == 4);
        QCOMPARE(form.Memo_Info->toPlainText().isEmpty(), page == 6);
        if (page == 2)
            QCOMPARE(Cells(form.StringGrid_Plan, 0, 0), QStringLiteral("01 ") + DayNames[QDate(PlanYear, PlanMonth, 1).dayOfWeek()]);
    }

    void otherKeysAreNotConsumed()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.TabControl1->setCurrentIndex(3);
        quint16 key = Qt::Key_A & 0xFFFF;
        QChar keyChar(u'a');
        form.FormKeyUp(&form, key, keyChar, Qt::NoModifier);
        QCOMPARE(key, quint16(Qt::Key_A & 0xFFFF));
        QCOMPARE(form.TabControl1->currentIndex(), 3);
    }

    void backKeyOnlyClosesTheBackupMenu()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartBackup->click();
        QVERIFY(form.lbMenuBackup->isVisible());
        pressBack(form);
        QVERIFY(!form.lbMenuBackup->isVisible());
        QCOMPARE(form.TabControl1->currentIndex(), 0);
    }

    void escapeFromTheGridLeavesThePlan()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btn_StartPlan->click();
        form.StringGrid_Plan->setFocus();
        QTest::keyClick(form.StringGrid_Plan, Qt::Key_Escape);
        QCOMPARE(form.TabControl1->currentIndex(), 0);
    }

    void beendenClosesTheWindow()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        QVERIFY(form.isVisible());
        form.btnStartClose->click();
        QVERIFY(!form.isVisible());
    }

    void fileThatIsNotADatabaseEndsTheStartUp()
    {
        FormFixture f;
        QDir().mkpath(f.documents());
        const QString path = f.documents() + QStringLiteral("/Dienstbogen.dbs");
        const QByteArray content = QByteArray("Kein SQLite, nur Text.\r\n").repeated(100);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        const int exitCode = RunDienstbogen(*static_cast<DienstbogenApplication*>(qApp), f.dialogs);
        QVERIFY(exitCode != 0);
        QCOMPARE(f.dialogs.criticals.size(), 1);
        QVERIFY(!f.dialogs.criticals.first().isEmpty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }

    void missingDocumentsFolderIsCreated()
    {
        FormFixture f;
        QVERIFY(!QFileInfo::exists(f.documents()));
        f.open();
        QVERIFY(QFileInfo(f.documents() + QStringLiteral("/Dienstbogen.dbs")).isFile());
    }

    void uncaughtErrorsGetAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Fehler" << "Fehler.";
        QTest::newRow("ends in full stop") << "Fehler." << "Fehler.";
        QTest::newRow("ends in blank") << "Fehler " << "Fehler ";
        QTest::newRow("ends in exclamation mark") << "Fehler!" << "Fehler!";
        QTest::newRow("empty") << "" << "";
    }
    void uncaughtErrorsGetAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(withFullStop(message), shown);
    }

    void eventLoopShowsAnUncaughtErrorAndGoesOn()
    {
        ScriptedDialogs dialogs;
        auto* app = static_cast<DienstbogenApplication*>(QCoreApplication::instance());
        app->setDialogs(&dialogs);
        class Thrower : public QObject
        {
        public:
            bool event(QEvent* e) override
            {
                if (e->type() == QEvent::User)
                    throw std::runtime_error("Datei nicht gefunden");
                return QObject::event(e);
            }
        } thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents();
        app->setDialogs(nullptr);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Datei nicht gefunden.")});
    }
};

int main(int argc, char** argv)
{
    DienstbogenApplication app(argc, argv);
    TestAppShell test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_app_shell.moc"
