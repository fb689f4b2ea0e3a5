// The settings page through the real window: loading, saving, cancelling and centring.

#include "DienstbogenApplication.h"
#include "FormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

struct SetupControls
{
    int region;
    bool zeigeFeiertage;
    bool feiertagsNamen;
    bool kennFarben;
    bool operator==(const SetupControls&) const = default;
};

char* toString(const SetupControls& c)
{
    return QTest::toString(QStringLiteral("region %1, Feiertage %2, Namen %3, Farben %4")
                               .arg(c.region)
                               .arg(c.zeigeFeiertage)
                               .arg(c.feiertagsNamen)
                               .arg(c.kennFarben));
}

SetupControls shown(const TForm_Dienstbogen& form)
{
    return {form.cbSetup_Region->currentIndex(), form.cbSetup_ZeigeFeiertage->isChecked(),
            form.cbSetup_FeiertagsNamen->isChecked(), form.cbSetup_KennFarben->isChecked()};
}

SetupControls stored()
{
    return {PlanSetup.Region, PlanSetup.ZeigeFeiertage, PlanSetup.FeiertagsNamen, PlanSetup.KennFarben};
}

void choose(TForm_Dienstbogen& form, const SetupControls& c)
{
    form.cbSetup_Region->setCurrentIndex(c.region);
    form.cbSetup_ZeigeFeiertage->setChecked(c.zeigeFeiertage);
    form.cbSetup_FeiertagsNamen->setChecked(c.feiertagsNamen);
    form.cbSetup_KennFarben->setChecked(c.kennFarben);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QList<QWidget*> setupControls(const TForm_Dienstbogen& form)
{
    return {form.lbSetup_Region, form.cbSetup_Region, form.cbSetup_ZeigeFeiertage, form.cbSetup_FeiertagsNamen,
            form.cbSetup_KennFarben};
}

} // namespace

Q_DECLARE_METATYPE(SetupControls)

class TestAppSetup : public QObject
{
    Q_OBJECT

private slots:
    void pageLayout()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartConfig->click();
        QCOMPARE(form.TabControl1->currentIndex(), 5);
        QCOMPARE(form.Label_Setup_Title->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(form.lbSetup_Region->text(), QStringLiteral("Bundesland:"));
        QStringList states;
        for (int i = 0; i < form.cbSetup_Region->count(); ++i)
            states << form.cbSetup_Region->itemText(i);
        QCOMPARE(states, (QStringList{"Kein Bundesland", "Baden-Württemberg", "Bayern", "Berlin", "Brandenburg",
                                      "Bremen", "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen",
                                      "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland", "Sachsen", "Sachsen-Anhalt",
                                      "Schleswig-Holstein", "Thüringen", "Alle Bundesländer"}));
        QVERIFY(!form.cbSetup_Region->isEditable());
        QCOMPARE(form.cbSetup_ZeigeFeiertage->text(), QStringLiteral("Zeige Feiertage"));
        QCOMPARE(form.cbSetup_FeiertagsNamen->text(), QStringLiteral("Zeige Feiertagsnamen"));
        QCOMPARE(form.cbSetup_KennFarben->text(), QStringLiteral("Farbige Kennungen"));

        const QList<int> tops = {48, 72, 136, 176, 216};
        const QList<QWidget*> controls = setupControls(form);
        for (int i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->parentWidget(), form.VertScrollBox_Setup->widget());
            QCOMPARE(controls[i]->y(), tops[i]);
        }
        QCOMPARE(form.cbSetup_Region->size(), QSize(257, 32));
        for (QWidget* box : controls.mid(2))
            QCOMPARE(box->size(), QSize(257, 23));

        QCOMPARE(form.ButtonCancelSetup->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(form.ButtonSaveSetup->text(), QStringLiteral("Speichern"));
        QCOMPARE(form.ButtonCancelSetup->geometry(), QRect(0, 0, 120, 48));
        QCOMPARE(form.ButtonSaveSetup->geometry(), QRect(125, 0, 120, 48));
        QVERIFY(!form.ButtonSaveSetup->icon().isNull());
        QVERIFY(!form.ButtonCancelSetup->icon().isNull());
    }

    void withoutSetupFileTheDefaultsShow()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartConfig->click();
        QCOMPARE(shown(form), (SetupControls{0, true, false, true}));
        QCOMPARE(form.cbSetup_Region->currentText(), QStringLiteral("Kein Bundesland"));
    }

    // What "Speichern" stores is what the next start shows.
    void savedChoiceIsKeptAcrossARestart_data()
    {
        QTest::addColumn<SetupControls>("choice");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Bayern") << SetupControls{2, true, true, true} << QByteArray("1\r\n1\r\n2\r\n1\r\n");
        QTest::newRow("Alle Bundesländer, options off")
            << SetupControls{17, false, false, false} << QByteArray("0\r\n0\r\n17\r\n0\r\n");
        QTest::newRow("names without holidays")
            << SetupControls{0, false, true, false} << QByteArray("0\r\n1\r\n0\r\n0\r\n");
    }
    void savedChoiceIsKeptAcrossARestart()
    {
        QFETCH(SetupControls, choice);
        QFETCH(QByteArray, file);
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartConfig->click();
        choose(form, choice);
        form.ButtonSaveSetup->click();
        QCOMPARE(form.TabControl1->currentIndex(), 0);
        QCOMPARE(stored(), choice);
        QCOMPARE(readFile(PlanSetupPath), file);

        f.form.reset();
        PlanSetup = TPlanSetup{};
        TForm_Dienstbogen& again = f.open();
        again.btnStartConfig->click();
        QCOMPARE(shown(again), choice);
    }

    // Leaving without "Speichern" changes neither PlanSetup nor the file; the next entry reloads the controls.
    void leavingWithoutSavingKeepsTheSettings_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("back key") << true;
    }
    void leavingWithoutSavingKeepsTheSettings()
    {
        QFETCH(bool, backKey);
        FormFixture f;
        writeFile(f.documents() + QStringLiteral("/Dienstbogen.set"), "1\r\n0\r\n2\r\n1\r\n");
        TForm_Dienstbogen& form = f.open();
        const SetupControls saved{2, true, false, true};
        const SetupControls abandoned{13, false, true, false};
        form.btnStartConfig->click();
        QCOMPARE(shown(form), saved);
        choose(form, abandoned);
        if (backKey)
            QTest::keyRelease(&form, Qt::Key_Escape);
        else
            form.ButtonCancelSetup->click();
        QCOMPARE(form.TabControl1->currentIndex(), 0);
        QCOMPARE(stored(), saved);
        QCOMPARE(readFile(PlanSetupPath), QByteArray("1\r\n0\r\n2\r\n1\r\n"));
        QCOMPARE(shown(form), abandoned);
        form.btnStartConfig->click();
        QCOMPARE(shown(form), saved);
    }

    // Only an edited file holds such a region: the list shows no state, and "Speichern" stores what it holds.
    void regionOutsideTheListShowsNoState()
    {
        FormFixture f;
        writeFile(f.documents() + QStringLiteral("/Dienstbogen.set"), "1\r\n1\r\n42\r\n0\r\n");
        TForm_Dienstbogen& form = f.open();
        QCOMPARE(PlanSetup.Region, 42);
        form.btnStartConfig->click();
        QCOMPARE(form.cbSetup_Region->currentIndex(), -1);
        QCOMPARE(form.cbSetup_Region->currentText(), QString());
        QCOMPARE(shown(form), (SetupControls{-1, true, true, false}));
        form.ButtonSaveSetup->click();
        QCOMPARE(PlanSetup.Region, -1);
        QCOMPARE(readFile(PlanSetupPath), QByteArray("1\r\n1\r\n-1\r\n0\r\n"));

        form.btnStartConfig->click();
        form.cbSetup_Region->setCurrentIndex(16);
        form.ButtonSaveSetup->click();
        QCOMPARE(readFile(PlanSetupPath), QByteArray("1\r\n1\r\n16\r\n0\r\n"));
    }

    // The error reaches the event loop's guard; the page stays open and the new values hold for this run.
    void unwritableFileKeepsThePageOpen()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        // A folder where the file should be cannot be replaced by a file.
        QVERIFY(QDir().mkpath(PlanSetupPath));
        form.btnStartConfig->click();
        choose(form, {2, true, true, true});
        QTest::mouseClick(form.ButtonSaveSetup, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().contains(PlanSetupPath), qPrintable(f.dialogs.messages.first()));
        QVERIFY(f.dialogs.messages.first().endsWith(QLatin1Char('.')));
        QCOMPARE(form.TabControl1->currentIndex(), 5);
        QCOMPARE(stored(), (SetupControls{2, true, true, true}));
        QVERIFY(QFileInfo(PlanSetupPath).isDir());
    }

    void controlsAreCentred()
    {
        FormFixture f;
        TForm_Dienstbogen& form = f.open();
        form.btnStartConfig->click();
        QCOMPARE(form.VertScrollBox_Setup->width(), 774);
        QCOMPARE(form.setupControlsX(), 258.5);
        for (QWidget* control : setupControls(form))
            QCOMPARE(control->x(), 259);

        form.resize(1000, 563);
        QCOMPARE(form.VertScrollBox_Setup->width(), 1000);
        QCOMPARE(form.setupControlsX(), 371.5);
        const QList<int> tops = {48, 72, 136, 176, 216};
        const QList<QWidget*> controls = setupControls(form);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->pos(), QPoint(372, tops[i]));
    }
};

int main(int argc, char** argv)
{
    DienstbogenApplication app(argc, argv);
    TestAppSetup test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_app_setup.moc"
