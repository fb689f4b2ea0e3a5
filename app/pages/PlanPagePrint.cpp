// The shown month on paper and as PDF: the page menu's "Drucken…" and "Als PDF speichern…", and Ctrl+P.

#include "PlanPage.h"

#include "DialogSeam.h"
#include "EventHook.h"
#include "MenuList.h"
#include "MonthSheet.h"
#include "MonthSheetDrawing.h"
#include "MonthSheetOutput.h"
#include "PlanMonthModel.h"
#include "WaitCursor.h"
#include "WholeFileWrite.h"

#include <QDir>
#include <QKeySequence>
#include <QPrinter>
#include <QShortcut>

namespace {

constexpr int MenuItemHeight = 44;
// Wide enough for "Als PDF speichern…" in the menu's font.
constexpr int MenuWidth = 160;

} // namespace

void PlanPage::createPrintItems()
{
    lbPlanMenuPrint = lbPlanMenu->addMenuItem(QStringLiteral("Drucken…"), MenuItemHeight);
    lbPlanMenuPdf = lbPlanMenu->addMenuItem(QStringLiteral("Als PDF speichern…"), MenuItemHeight);

    // The menu grows upwards and to the left: its right and bottom edges stay just above the bottom tool bar.
    const QRect before = lbPlanMenu->geometry();
    const int height = lbPlanMenu->count() * MenuItemHeight;
    lbPlanMenu->setGeometry(before.x() + before.width() - MenuWidth, before.y() + before.height() - height, MenuWidth,
                            height);
    for (int row = 0; row < lbPlanMenu->count(); ++row)
        lbPlanMenu->item(row)->setSizeHint(QSize(MenuWidth, MenuItemHeight));

    connect(lbPlanMenu, &MenuList::itemReleased, this, [this](QListWidgetItem* item) {
        if (item == lbPlanMenuPrint)
            runReported(session().dialogs(), [this] { PrintPlan(); });
        else if (item == lbPlanMenuPdf)
            runReported(session().dialogs(), [this] { SavePlanPdf(); });
    });

    auto* print = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    print->setContext(Qt::WidgetWithChildrenShortcut);
    connect(print, &QShortcut::activated, this, [this] {
        hideMenus();
        runReported(session().dialogs(), [this] { PrintPlan(); });
    });
}

MonthSheet PlanPage::planMonthSheet() const
{
    WaitCursor busy;
    return monthSheet(*m_model, session().setup(), readReportTotals(session().database(), m_model->dateAt(0)),
                      QDate::currentDate());
}

void PlanPage::PrintPlan()
{
    // A grid emptied by the back key shows no month.
    if (!m_model->dateAt(0).isValid())
        return;
    const MonthSheet sheet = planMonthSheet();
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, sheet);
    session().dialogs().showPrintPreview(printer, [&sheet](QPrinter& target) { drawMonthSheet(target, sheet); });
}

bool PlanPage::SavePlanPdf()
{
    const QDate first = m_model->dateAt(0);
    if (!first.isValid())
        return false;
    // Read before the question, so that a database that cannot be read is reported before a file is chosen.
    const MonthSheet sheet = planMonthSheet();

    const QString name = monthSheetPdfName(first.month(), first.year());
    const QString folder = session().documentsFolder();
    const QString chosen =
        session().dialogs().saveFileName(QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dokument (*.pdf)"),
                                         folder.isEmpty() ? name : QDir(folder).filePath(name));
    if (chosen.isEmpty())
        return false;
    const QString fileName = withPdfExtension(chosen);
    if (!confirmReplace(session().dialogs(), fileName))
        return false;

    {
        WaitCursor busy;
        writeWholeFile(fileName, monthSheetPdf(sheet));
    }
    session().dialogs().showMessage(QStringLiteral("Der Dienstbogen wurde nach \"") +
                                    QDir::toNativeSeparators(fileName) + QStringLiteral("\" gespeichert."));
    return true;
}
