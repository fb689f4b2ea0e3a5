// The frame of the main window: construction, start-up, page changes and the back key.

#include "Unit_Dienstbogen.h"

#include "DataPaths.h"
#include "GridCells.h"
#include "ToolBar.h"
#include "SetupFile.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>

TForm_Dienstbogen::TForm_Dienstbogen(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form_Dienstbogen"));
    setWindowTitle(QStringLiteral("Dienstbogen"));
    setWindowIcon(projectIcon(QStringLiteral("dienstbogen")));
    resize(774, 563);

    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    setCentralWidget(TabControl1);

    createStartPage();
    createPlanPage();
    createEditPage();
    createViewPage();
    createReportPage();
    createSetupPage();
    createInfoPage();

    // The page that is current when the design is loaded; FormCreate moves to the start page.
    TabControl1->setCurrentIndex(1);
    connect(TabControl1, &QStackedWidget::currentChanged, this, [this] { TabControl1Change(TabControl1); });

    FDConnection1BeforeConnect(this);
    FDConnection1AfterConnect(this);

    FormCreate(this);
}

TForm_Dienstbogen::~TForm_Dienstbogen() = default;

void TForm_Dienstbogen::FDConnection1BeforeConnect(QObject*)
{
    PlanDatabasePath = DataPaths::combine(DataPaths::documentsFolder(), QStringLiteral("Dienstbogen.dbs"));
}

void TForm_Dienstbogen::FDConnection1AfterConnect(QObject*)
{
    // Opening creates the table when it is missing.
    FDConnection1 = std::make_unique<PlanDatabase>(PlanDatabasePath);
}

bool TForm_Dienstbogen::PlanEntryExists(const QString& id)
{
    return FDConnection1->PlanEntryExists(id);
}

void TForm_Dienstbogen::FormCreate(QObject* Sender)
{
    FIsKeyboardShow = false;
    FIsLongTap = false;

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    StringGrid_PlanResize(Sender);

    PlanSetupPath = DataPaths::combine(DataPaths::documentsFolder(), QStringLiteral("Dienstbogen.set"));
    LoadPlanSetup(PlanSetupPath, PlanSetup);

    MonthCursorNow();

    TabControl1->setCurrentIndex(0);

    AppIdle();
    setFilterChar(Edit_Stunden, QStringLiteral("0123456789,"));
}

void TForm_Dienstbogen::TabControl1Change(QObject*)
{
    switch (TabControl1->currentIndex()) {
    case 0:
        lbMenuBackup->hide();
        break;
    case 1:
        ShowPlanMonth();
        lbPlanMenu->hide();
        lbPlanPopup->hide();
        break;
    case 3:
        ShowOverview();
        break;
    case 4:
        ShowReport();
        break;
    case 5:
        FillSetupControls();
        break;
    case 6:
        ButtonInfoTextClick(TabControl1);
        break;
    default:
        break;
    }
}

void TForm_Dienstbogen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        QMainWindow::keyReleaseEvent(event);
        return;
    }
    quint16 key = 0;
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape)
        key = BackKey;
    QChar keyChar = event->text().isEmpty() ? QChar() : event->text().front();
    FormKeyUp(this, key, keyChar, event->modifiers());
    if (key == 0 && (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape))
        event->accept();
    else
        QMainWindow::keyReleaseEvent(event);
}

void TForm_Dienstbogen::FormKeyUp(QObject*, quint16& Key, QChar&, Qt::KeyboardModifiers)
{
    if (Key != BackKey || FIsKeyboardShow)
        return;
    if (lbMenuBackup->isVisible()) {
        Key = 0;
        lbMenuBackup->hide();
        return;
    }
    Key = 0;
    lbPlanMenu->hide();
    lbPlanPopup->hide();

    const int page = TabControl1->currentIndex();
    if (page <= 0)
        return;
    switch (page) {
    case 1:
        ClearGrid(StringGrid_Plan);
        break;
    case 3:
        ClearGrid(StringGrid_View);
        break;
    case 4:
        ClearGrid(StringGrid_Report);
        break;
    case 6:
        Memo_Info->clear();
        break;
    default:
        break;
    }
    TabControl1->setCurrentIndex(page == 2 ? 1 : 0);
}

void TForm_Dienstbogen::ClearGrid(QTableWidget* grid)
{
    UpdateBracket bracket(grid);
    for (int col = 0; col < grid->columnCount(); ++col)
        for (int row = 0; row < grid->rowCount(); ++row)
            SetCell(grid, col, row, QString());
}
