// The settings page: loading, saving, cancelling, a file that cannot be written, and centring.

#include "TestSession.h"
#include "app/pages/SetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <memory>

namespace {

struct SetupControls
{
    int region;
    bool zeigeFeiertage;
    bool feiertagsNamen;
    bool kennFarben;
    bool operator==(const SetupControls&) const = default;
};

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetupControls. Without it a failed comparison could not print the two values. QTest frees the
// returned array, which is why it comes from QTest::toString and not from a local buffer.
char* toString(const SetupControls& c)
{
    return QTest::toString(QStringLiteral("region %1, Feiertage %2, Namen %3, Farben %4")
                               .arg(c.region)
                               .arg(c.zeigeFeiertage)
                               .arg(c.feiertagsNamen)
                               .arg(c.kennFarben));
}

// Reads the settings from the session's memory, not from the file or the controls, so that a test
// can check the three places separately.
SetupControls stored(const Session& session)
{
    const PlanSetup& s = session.setup();
    return {int(s.Region), s.ZeigeFeiertage, s.FeiertagsNamen, s.KennFarben};
}

// Opened without text mode, so the "\r\n" line ends reach the comparison as they are on disk. A
// file that cannot be opened gives an empty array, which no expected content here equals.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing folders, and this helper runs before the session is opened, so
    // the folder is made first. The file is closed as the helper returns, so a session opened
    // afterwards reads the full content.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The page in a window of the program's size on the session, not yet entered.
struct SetupForm
{
    // Creates and shows the page and fetches its controls by object name, but leaves enter() to
    // the test, since enter() loads the settings into the controls. The session has to outlive
    // this object, because the page keeps using it.
    explicit SetupForm(Session& session) : page(session)
    {
        page.resize(774, 563);
        page.show();
        title = child<QLabel>(&page, "Label_Setup_Title");
        scrollBox = child<QScrollArea>(&page, "VertScrollBox_Setup");
        regionLabel = child<QLabel>(&page, "lbSetup_Region");
        region = child<QComboBox>(&page, "cbSetup_Region");
        zeigeFeiertage = child<QCheckBox>(&page, "cbSetup_ZeigeFeiertage");
        feiertagsNamen = child<QCheckBox>(&page, "cbSetup_FeiertagsNamen");
        kennFarben = child<QCheckBox>(&page, "cbSetup_KennFarben");
        cancel = child<QToolButton>(&page, "ButtonCancelSetup");
        save = child<QToolButton>(&page, "ButtonSaveSetup");
    }

    // The list index is taken directly as the region number, so this only agrees with stored()
    // while the list keeps the order of the region numbers.
    SetupControls shown() const
    {
        return {region->currentIndex(), zeigeFeiertage->isChecked(), feiertagsNamen->isChecked(),
                kennFarben->isChecked()};
    }

    // Sets the controls only; nothing is stored until the save button is clicked. Call it after
    // enter(), which would overwrite the choice with the stored settings.
    void choose(const SetupControls& c)
    {
        region->setCurrentIndex(c.region);
        zeigeFeiertage->setChecked(c.zeigeFeiertage);
        feiertagsNamen->setChecked(c.feiertagsNamen);
        kennFarben->setChecked(c.kennFarben);
    }

    // The label, the state list and the three check boxes, top to bottom.
    QList<QWidget*> controls() const { return {regionLabel, region, zeigeFeiertage, feiertagsNamen, kennFarben}; }

    SetupPage page;
    QLabel* title;
    QScrollArea* scrollBox;
    QLabel* regionLabel;
    QComboBox* region;
    QCheckBox* zeigeFeiertage;
    QCheckBox* feiertagsNamen;
    QCheckBox* kennFarben;
    QToolButton* cancel;
    QToolButton* save;
};

// The y positions for controls(), index by index, so both lists must keep the same order and
// length. The label is at 48 and the list at 72; the check boxes follow 40 pixels apart from 136.
const QList<int> ControlTops = {48, 72, 136, 176, 216};

// Exactly one request, for the start page.
void checkStartPageRequested(const QSignalSpy& requests)
{
    // The size is checked first, as reading entry 0 of an empty spy would be out of bounds.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<PageId>(), PageId::Start);
}

} // namespace

// Lets QVariant carry the struct, which addColumn and QFETCH need. The macro specialises a Qt
// template and therefore stands at global scope, after the unnamed namespace.
Q_DECLARE_METATYPE(SetupControls)

class TestAppSetup : public QObject
{
    Q_OBJECT

private slots:
    void pageLayout()
    {
        // Declared before the form in each test: locals are destroyed in reverse order, so the
        // page goes before the session it refers to.
        TestSession f;
        SetupForm form(f.open());
        form.page.enter();
        QCOMPARE(form.page.objectName(), QStringLiteral("TabItem_Setup"));
        QCOMPARE(form.title->text(), QStringLiteral("Einstellungen"));
        QCOMPARE(form.regionLabel->text(), QStringLiteral("Bundesland:"));
        QStringList states;
        for (int i = 0; i < form.region->count(); ++i)
            states << form.region->itemText(i);
        // The order matters as well as the names, because the position is the number written to
        // the file: Bayern is 2, Thüringen 16 and "Alle Bundesländer" 17.
        QCOMPARE(states, (QStringList{"Kein Bundesland", "Baden-Württemberg", "Bayern", "Berlin", "Brandenburg",
                                      "Bremen", "Hamburg", "Hessen", "Mecklenburg-Vorpommern", "Niedersachsen",
                                      "Nordrhein-Westfalen", "Rheinland-Pfalz", "Saarland", "Sachsen", "Sachsen-Anhalt",
                                      "Schleswig-Holstein", "Thüringen", "Alle Bundesländer"}));
        QVERIFY(!form.region->isEditable());
        QCOMPARE(form.zeigeFeiertage->text(), QStringLiteral("Zeige Feiertage"));
        QCOMPARE(form.feiertagsNamen->text(), QStringLiteral("Zeige Feiertagsnamen"));
        QCOMPARE(form.kennFarben->text(), QStringLiteral("Farbige Kennungen"));

        const QList<QWidget*> controls = form.controls();
        for (int i = 0; i < controls.size(); ++i) {
            // The controls lie on the scroll box's content widget, so their positions are relative
            // to that widget and not to the page.
            QCOMPARE(controls[i]->parentWidget(), form.scrollBox->widget());
            QCOMPARE(controls[i]->y(), ControlTops[i]);
            QCOMPARE(controls[i]->font().family(), QStringLiteral("Arial"));
            QCOMPARE(controls[i]->font().pixelSize(), 16);
        }
        QCOMPARE(form.region->size(), QSize(257, 32));
        // Skips the label and the state list, leaving the three check boxes.
        for (QWidget* box : controls.mid(2))
            QCOMPARE(box->size(), QSize(257, 23));

        QCOMPARE(form.cancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(form.save->text(), QStringLiteral("Speichern"));
        QCOMPARE(form.cancel->geometry(), QRect(0, 0, 120, 48));
        QCOMPARE(form.save->geometry(), QRect(125, 0, 120, 48));
        QVERIFY(!form.save->icon().isNull());
        QVERIFY(!form.cancel->icon().isNull());
    }

    void withoutSetupFileTheDefaultsShow()
    {
        TestSession f;
        SetupForm form(f.open());
        form.page.enter();
        // No setup file was written, so these values come from the program: no state, holidays on,
        // names off, colours on.
        QCOMPARE(form.shown(), (SetupControls{0, true, false, true}));
        QCOMPARE(form.region->currentText(), QStringLiteral("Kein Bundesland"));
    }

    // What "Speichern" stores is what the next start shows.
    void savedChoiceIsKeptAcrossARestart_data()
    {
        QTest::addColumn<SetupControls>("choice");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Bayern") << SetupControls{2, true, true, true} << QByteArray("1\r\n1\r\n2\r\n1\r\n");
        QTest::newRow("Alle Bundesländer, options off")
            << SetupControls{17, false, false, false} << QByteArray("0\r\n0\r\n17\r\n0\r\n");
        // Names may be on while holidays are off; the page stores the pair as chosen. The file
        // column reads Feiertage 0, Namen 1, region 0, Farben 0.
        QTest::newRow("names without holidays")
            << SetupControls{0, false, true, false} << QByteArray("0\r\n1\r\n0\r\n0\r\n");
    }
    void savedChoiceIsKeptAcrossARestart()
    {
        QFETCH(SetupControls, choice);
        QFETCH(QByteArray, file);
        TestSession f;
        {
            // The inner block ends the page and both spies before the session is reset below,
            // since they refer to it.
            Session& session = f.open();
            SetupForm form(session);
            QSignalSpy requests(&form.page, &Page::pageRequested);
            QSignalSpy changes(&session, &Session::setupChanged);
            form.page.enter();
            form.choose(choice);
            form.save->click();
            checkStartPageRequested(requests);
            // One save gives one change signal, although several settings may differ at once.
            QCOMPARE(changes.size(), 1);
            QCOMPARE(stored(session), choice);
            QCOMPARE(readFile(session.setupPath()), file);
        }

        // The next start: a new session reads the file, a new page shows it.
        f.session.reset();
        SetupForm again(f.open());
        again.page.enter();
        QCOMPARE(again.shown(), choice);
    }

    // Leaving without "Speichern" changes neither the settings nor the file; the next entry reloads the controls.
    void leavingWithoutSavingKeepsTheSettings_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("back key") << true;
    }
    void leavingWithoutSavingKeepsTheSettings()
    {
        QFETCH(bool, backKey);
        TestSession f;
        // Written before open(), so that the session finds the file when it starts. The lines mean
        // holidays on, names off, region 2, colours on.
        writeFile(f.documents() + QStringLiteral("/Dienstbogen.set"), "1\r\n0\r\n2\r\n1\r\n");
        Session& session = f.open();
        SetupForm form(session);
        QSignalSpy requests(&form.page, &Page::pageRequested);
        QSignalSpy changes(&session, &Session::setupChanged);
        const SetupControls saved{2, true, false, true};
        // Differs from the saved state in all four fields, so a single setting that leaked into
        // the session or the file would fail a comparison below.
        const SetupControls abandoned{13, false, true, false};
        form.page.enter();
        QCOMPARE(form.shown(), saved);
        form.choose(abandoned);
        if (backKey) {
            // The back key closes no menu here; the window then shows the start page.
            QVERIFY(!form.page.closeMenuByBackKey());
            // The page itself asks for no page change on this path, so the spy stays empty; with
            // "Abbrechen" it sends the request.
            form.page.leaveByBackKey();
            QCOMPARE(requests.size(), 0);
        } else {
            form.cancel->click();
            checkStartPageRequested(requests);
        }
        QCOMPARE(changes.size(), 0);
        QCOMPARE(stored(session), saved);
        QCOMPARE(readFile(session.setupPath()), QByteArray("1\r\n0\r\n2\r\n1\r\n"));
        // Leaving does not reset the controls. They keep the abandoned choice until enter() loads
        // the stored settings again.
        QCOMPARE(form.shown(), abandoned);
        form.page.enter();
        QCOMPARE(form.shown(), saved);
    }

    // Only an edited file holds such a region. The list shows "Kein Bundesland", as the calendar treats it,
    // and "Speichern" stores 0.
    void regionOutsideTheListShowsNoState_data()
    {
        QTest::addColumn<QByteArray>("regionLine");
        QTest::addColumn<int>("region");
        // The list has 18 entries, 0 to 17, so 18 is the first number past its end and -1 the
        // first before its start.
        QTest::newRow("18") << QByteArray("18") << 18;
        QTest::newRow("42") << QByteArray("42") << 42;
        QTest::newRow("-1") << QByteArray("-1") << -1;
    }
    void regionOutsideTheListShowsNoState()
    {
        QFETCH(QByteArray, regionLine);
        QFETCH(int, region);
        TestSession f;
        writeFile(f.documents() + QStringLiteral("/Dienstbogen.set"), "1\r\n1\r\n" + regionLine + "\r\n0\r\n");
        Session& session = f.open();
        // The session keeps the number as read; only the page falls back to entry 0. The file
        // therefore changes when the user saves, not when the page is opened.
        QCOMPARE(int(session.setup().Region), region);
        SetupForm form(session);
        form.page.enter();
        QCOMPARE(form.region->currentText(), QStringLiteral("Kein Bundesland"));
        QCOMPARE(form.shown(), (SetupControls{0, true, true, false}));
        form.save->click();
        QCOMPARE(int(session.setup().Region), 0);
        QCOMPARE(readFile(session.setupPath()), QByteArray("1\r\n1\r\n0\r\n0\r\n"));

        form.page.enter();
        // After the fallback a real state must still be stored as chosen: only the third line
        // changes, from 0 to 16.
        form.region->setCurrentIndex(16);
        form.save->click();
        QCOMPARE(readFile(session.setupPath()), QByteArray("1\r\n1\r\n16\r\n0\r\n"));
    }

    // The error shows as the event loop shows it; the page stays open with the user's choice, and the
    // settings in memory stay as they were.
    void unwritableFileKeepsThePageOpen()
    {
        TestSession f;
        writeFile(f.documents() + QStringLiteral("/Dienstbogen.set"), "1\r\n0\r\n5\r\n1\r\n");
        Session& session = f.open();
        const SetupControls before{5, true, false, true};
        QCOMPARE(stored(session), before);
        // A folder where the file should be cannot be replaced by a file.
        QVERIFY(QFile::remove(session.setupPath()));
        // mkpath makes a folder with the very name of the setup file, which is why the file had to
        // be removed first. The session has already read region 5 by then.
        QVERIFY(QDir().mkpath(session.setupPath()));
        SetupForm form(session);
        QSignalSpy requests(&form.page, &Page::pageRequested);
        QSignalSpy changes(&session, &Session::setupChanged);
        form.page.enter();
        const SetupControls choice{2, true, true, true};
        form.choose(choice);
        // Sends press and release as mouse events, where the other tests call click() on the
        // button directly.
        QTest::mouseClick(form.save, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QString message = f.dialogs.messages.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(session.setupPath())), qPrintable(message));
        QVERIFY(message.endsWith(QLatin1Char('.')));
        QCOMPARE(requests.size(), 0);
        QCOMPARE(changes.size(), 0);
        // The session still has region 5 although the page shows 2, so a failed save must not have
        // changed the settings in memory first.
        QCOMPARE(stored(session), before);
        QCOMPARE(form.shown(), choice);
        QVERIFY(QFileInfo(session.setupPath()).isDir());
    }

    void controlsAreCentred()
    {
        TestSession f;
        SetupForm form(f.open());
        form.page.enter();
        QCOMPARE(form.scrollBox->width(), 774);
        // Half of the space beside the 257 pixel wide controls: (774 - 257) / 2 = 258.5. Widgets
        // sit on whole pixels, so the half is rounded up to 259.
        QCOMPARE(form.page.setupControlsX(), 258.5);
        for (QWidget* control : form.controls())
            QCOMPARE(control->x(), 259);

        // Resizing alone has to move the controls, without another enter(). Now (1000 - 257) / 2 =
        // 371.5 gives 372, and the vertical positions stay.
        form.page.resize(1000, 563);
        QCOMPARE(form.scrollBox->width(), 1000);
        QCOMPARE(form.page.setupControlsX(), 371.5);
        const QList<QWidget*> controls = form.controls();
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->pos(), QPoint(372, ControlTops[i]));
    }
};

// Generates main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestAppSetup)
#include "test_app_setup.moc"
