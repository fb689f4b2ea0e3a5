// Readable at any size and palette: the plan's columns share the width by their texts, the window keeps a
// size at which no title is cut, and a dark system palette leaves every text readable on its own background.

#include "FormFixture.h"
#include "app/widgets/CellTextWidth.h"
#include "core/PlanColors.h"
#include "storage/StoredSettings.h"

#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>

namespace {

// The text a cell shows when pointed at, which only a cut cell does; empty for a cell whose text fits. Qt hides a
// tooltip only after a delay: a mark shown before tells whether the pointing showed anything.
QString toolTipOf(QTableView* grid, int row, int column)
{
    const QPoint point = grid->visualRect(grid->model()->index(row, column)).center();
    const QPoint global = grid->viewport()->mapToGlobal(point);
    const QString mark = QStringLiteral("(nichts)");
    QToolTip::showText(global, mark, grid->viewport());
    QHelpEvent event(QEvent::ToolTip, point, global);
    QCoreApplication::sendEvent(grid->viewport(), &event);
    return QToolTip::text() == mark ? QString() : QToolTip::text();
}

// The contrast of a text with its background, from the picture: the background is the picture's most frequent
// colour, the text the pixel that stands out from it the most (the core of a glyph's stroke).
double renderedContrast(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double contrast = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, PlanColors::contrastRatio(it.key(), background));
    return contrast;
}

// A dark palette whose windows have the given colour.
QPalette darkPalette(const QColor& window)
{
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::AlternateBase, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    return dark;
}

} // namespace

class TestAppReadable : public QObject
{
    Q_OBJECT

private slots:
    // Typed texts show whole wherever the window has room for them: the hours at every size, the activity and the
    // remarks as far as the width reaches, shared by what their texts need. A width of 0 keeps the window as it
    // opens (test_app_readable_scaled runs this at twice the size).
    void typedTextsShowWholeWhereThereIsRoom_data()
    {
        const QString activity = QStringLiteral("Besprechung mit der Geschäftsleitung");
        const QString longRemark = QStringLiteral("Dienstplan des nächsten Quartals mit der Personalabteilung geklärt");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<bool>("activityCut");
        QTest::addColumn<bool>("remarkCut");
        QTest::newRow("default window") << 0 << activity << QStringLiteral("Raum 2") << false << false;
        QTest::newRow("design size, both long") << 774 << longRemark << longRemark << true << true;
        QTest::newRow("narrow") << 500 << activity << QStringLiteral("Raum 2") << true << false;
        QTest::newRow("narrow, no remark") << 600 << activity << QString() << false << false;
        QTest::newRow("wide, both long") << 1400 << longRemark << longRemark << false << false;
    }
    void typedTextsShowWholeWhereThereIsRoom()
    {
        QFETCH(int, width);
        QFETCH(QString, activity);
        QFETCH(QString, remark);
        QFETCH(bool, activityCut);
        QFETCH(bool, remarkCut);
        FormFixture f;
        MainWindow& form = f.open();
        form.session().setMonth(2014, 12);
        // The working-time law's tooltip on the hours cell is another test's.
        saveLawCheckEnabled(form.session().database(), false);
        form.session().database().saveEntry(
            entryValues(QDate(2014, 12, 3), QStringLiteral("A"), remark, QStringLiteral("10,75"), activity));
        form.showPage(PageId::Plan);
        if (width > 0)
            form.resize(width, form.height());
        auto* grid = f.find<QTableView>("StringGrid_Plan");
        if (width > 0)
            QCOMPARE(grid->width(), width);
        QCOMPARE(toolTipOf(grid, 2, 3), QString());
        QCOMPARE(toolTipOf(grid, 2, 4), activityCut ? activity : QString());
        QVERIFY(!grid->isColumnHidden(5));
        QCOMPARE(toolTipOf(grid, 2, 5), remarkCut ? remark : QString());
        // Two long texts share the room in equal halves.
        if (activityCut && remarkCut)
            QVERIFY(qAbs(grid->columnWidth(4) - grid->columnWidth(5)) <= 1);
    }

    // The widths remembered for fitting the grid's columns are those of its font: in another font a text is
    // measured anew, and back in the first one it is as wide as it was.
    void rememberedTextWidthsFollowTheFont()
    {
        QTableView view;
        CellTextWidths widths(&view);
        const QString text = QStringLiteral("Grüße an Jörg, Übergabe");
        QList<int> measured;
        for (int pixels : {14, 28, 14}) {
            QFont font = view.font();
            font.setPixelSize(pixels);
            view.setFont(font);
            measured << widths.width(text);
            QCOMPARE(measured.last(), cellTextWidth(&view, text));
        }
        QVERIFY(measured[1] > measured[0]);
    }

    // At its least size the window still shows every page's title whole, for the longest month and day names.
    void leastWindowKeepsEveryTitleWhole()
    {
        FormFixture f;
        MainWindow& form = f.open();
        QVERIFY(form.minimumWidth() > 0 && form.minimumHeight() > 0);
        form.resize(form.minimumSize());
        form.session().setMonth(2014, 9);
        const QStringList titles = {"Label3",           "LabelPlan",         "LabelView",       "LabelReportTitle",
                                    "Label_Edit_Title", "Label_Setup_Title", "Label_Info_Title"};
        for (PageId page :
             {PageId::Start, PageId::Plan, PageId::Edit, PageId::View, PageId::Report, PageId::Setup, PageId::Info}) {
            if (page == PageId::Edit) {
                form.showPage(PageId::Plan);
                // Donnerstag, 25. September: the longest day name in the longest month.
                f.find<QTableView>("StringGrid_Plan")->selectRow(24);
                f.find<QToolButton>("btnEdit")->click();
            } else {
                form.showPage(page);
            }
            for (const QString& name : titles) {
                auto* title = form.findChild<QLabel*>(name);
                if (!title || !title->isVisible())
                    continue;
                QVERIFY2(title->sizeHint().width() <= title->width(), qPrintable(QStringLiteral("%1 \"%2\": %3 of %4")
                                                                                     .arg(name, title->text())
                                                                                     .arg(title->sizeHint().width())
                                                                                     .arg(title->width())));
            }
        }
        QCOMPARE(f.find<QLabel>("Label_Edit_Title")->text(), QStringLiteral("Donnerstag 25. September 2014"));
    }

    // Under a dark system palette each text stands out from its own background, measured on the picture: 4.5 to 1,
    // and 3 to 1 for large text (the start page's 24-pixel buttons), as the WCAG's level AA asks.
    void darkPaletteKeepsTextsReadable_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("least");
        QTest::addColumn<QColor>("window");
        const QColor dark(0x2D, 0x2D, 0x2D);
        QTest::newRow("start title on the tint")
            << int(PageId::Start) << "Label3" << PlanColors::ReadableContrast << dark;
        QTest::newRow("start button") << int(PageId::Start) << "btn_StartPlan" << PlanColors::ReadableLargeContrast
                                      << dark;
        QTest::newRow("plan title") << int(PageId::Plan) << "LabelPlan" << PlanColors::ReadableContrast << dark;
        QTest::newRow("back button") << int(PageId::Plan) << "btnPlanClose" << PlanColors::ReadableContrast << dark;
        QTest::newRow("editor title") << int(PageId::Edit) << "Label_Edit_Title" << PlanColors::ReadableContrast
                                      << dark;
        QTest::newRow("editor label") << int(PageId::Edit) << "Label_EditStunden" << PlanColors::ReadableContrast
                                      << dark;
        QTest::newRow("settings title") << int(PageId::Setup) << "Label_Setup_Title" << PlanColors::ReadableContrast
                                        << dark;
        QTest::newRow("settings check box")
            << int(PageId::Setup) << "cbSetup_KennFarben" << PlanColors::ReadableContrast << dark;
        QTest::newRow("report title") << int(PageId::Report) << "LabelReportTitle" << PlanColors::ReadableContrast
                                      << dark;
        QTest::newRow("information button")
            << int(PageId::Info) << "ButtonHelpText" << PlanColors::ReadableContrast << dark;
        QTest::newRow("holiday name in the plan")
            << int(PageId::Plan) << "holiday" << PlanColors::ReadableContrast << dark;
        QTest::newRow("plain plan cell") << int(PageId::Plan) << "cell" << PlanColors::ReadableContrast << dark;
        // A grey of the middle, where the start page's blue would not stand out even as large text.
        QTest::newRow("start button on grey")
            << int(PageId::Start) << "btn_StartPlan" << PlanColors::ReadableLargeContrast << QColor(0x55, 0x55, 0x55);
    }
    void darkPaletteKeepsTextsReadable()
    {
        QFETCH(int, page);
        QFETCH(QString, widget);
        QFETCH(double, least);
        QFETCH(QColor, window);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette(window));
        {
            FormFixture f;
            MainWindow& form = f.open();
            PlanSetup setup;
            setup.ZeigeFeiertage = true;
            setup.FeiertagsNamen = true;
            setup.Region = HolidayRegion(2);
            form.session().saveSetup(setup);
            form.session().setMonth(2014, 12);
            form.session().database().saveEntry(entryValues(QDate(2014, 12, 3), QStringLiteral("A")));
            form.showPage(PageId::Plan);
            if (PageId(page) == PageId::Edit) {
                f.find<QTableView>("StringGrid_Plan")->selectRow(2);
                f.find<QToolButton>("btnEdit")->click();
            } else {
                form.showPage(PageId(page));
            }
            QImage picture;
            auto* grid = f.find<QTableView>("StringGrid_Plan");
            if (widget == QStringLiteral("holiday"))
                grid->scrollTo(grid->model()->index(24, 5));
            if (widget == QStringLiteral("holiday"))
                picture = grid->viewport()->grab(grid->visualRect(grid->model()->index(24, 5))).toImage();
            else if (widget == QStringLiteral("cell"))
                picture = grid->viewport()->grab(grid->visualRect(grid->model()->index(2, 2))).toImage();
            else
                picture = f.find(qPrintable(widget))->grab().toImage();
            const double contrast = renderedContrast(picture);
            QApplication::setPalette(before);
            QVERIFY2(contrast >= least, qPrintable(QString::number(contrast)));
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(TestAppReadable)
#include "test_app_readable.moc"
