// "Monat abschließen", "Monat wieder öffnen" and "Prüfen…": the shown month closed with its sheet kept as PDF, opened
// again for a reason, and a PDF checked against the closings by its SHA-256.

#include "PlanPage.h"

#include "app/models/PlanMonthModel.h"
#include "app/print/MonthSheet.h"
#include "app/print/MonthSheetOutput.h"
#include "app/session/DialogSeam.h"
#include "app/widgets/MenuList.h"
#include "app/widgets/WaitCursor.h"
#include "core/Clock.h"
#include "core/GermanFormat.h"
#include "core/GermanNames.h"
#include "storage/ClosedMonths.h"
#include "storage/DataPaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

constexpr int MenuItemHeight = 44;

// "Dezember 2026"
QString monthName(const QDate& first)
{
    // The month number indexes the table directly, without subtracting one, so entry 12 has to be
    // "Dezember". An invalid date has month 0, which is why callers check the date before they ask
    // for its name.
    return MonthNames[first.month()] + QLatin1Char(' ') + QString::number(first.year());
}

// "02.01.2027 um 10:15 Uhr"
QString dateAndTime(const QDateTime& when)
{
    return GermanFormat::shortDate(when.date()) + QStringLiteral(" um ") +
           when.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" Uhr");
}

} // namespace

// Has to run before createClosingItems and updateClosingActions, since both use the three action
// pointers set here without testing them.
void PlanPage::createClosingActions()
{
    m_closeMonthAction = makeAction(QStringLiteral("Monat abschließen"), [this] { closeShownMonth(); });
    m_reopenMonthAction = makeAction(QStringLiteral("Monat wieder öffnen"), [this] { reopenShownMonth(); });
    m_checkFileAction = makeAction(QStringLiteral("Prüfen…"), [this] { checkClosedMonthFile(); });
    m_closeMonthAction->setToolTip(QStringLiteral("Den gezeigten Monat abschließen und als PDF ablegen"));
    m_reopenMonthAction->setToolTip(QStringLiteral("Den abgeschlossenen Monat mit einem Grund wieder öffnen"));
    m_checkFileAction->setToolTip(QStringLiteral("Prüfen, ob eine PDF-Datei ein abgeschlossener Monat ist"));
}

void PlanPage::createClosingItems()
{
    // The order of this list is the order of the items in the page menu, which must already exist.
    for (QAction* action : {m_closeMonthAction, m_reopenMonthAction, m_checkFileAction})
        m_pageMenu->addActionItem(action, MenuItemHeight);
}

// Ends in one of three states: an open month enables only closing, a closed one only opening, and
// an unknown one enables both. Unknown means that the grid has no first day or that the lookup
// threw.
void PlanPage::updateClosingActions()
{
    // Row 0 holds the first day of the month, so its date names the month the grid really shows,
    // whatever the session's cursor says.
    const QDate first = m_model->dateAt(0);
    bool closed = false;
    bool known = first.isValid();
    try {
        // With an empty grid the && stops before the database is asked, so no lookup runs with an
        // invalid year and month.
        closed = known && ClosedMonths::find(session().database(), first.year(), first.month()).has_value();
    } catch (const std::exception&) {
        // Either item then reports what keeps the database from answering.
        known = false;
    }
    m_closeMonthAction->setEnabled(!known || !closed);
    m_reopenMonthAction->setEnabled(!known || closed);
}

void PlanPage::closeShownMonth()
{
    const QDate first = m_model->dateAt(0);
    if (!first.isValid())
        return;
    const QString fileName = ClosedMonths::pdfFileName(first.year(), first.month());
    // No is preselected: a closed month takes no change until it is opened again for a reason.
    if (!session().dialogs().askYesNo(QStringLiteral("Den %1 abschließen? Seine Tage lassen sich danach erst wieder "
                                                     "ändern, wenn er mit Grund wieder geöffnet wird. Der Dienstbogen "
                                                     "wird als \"%2\" in den Dokumenten abgelegt.")
                                          .arg(monthName(first), fileName),
                                      false))
        return;
    const QString path = DataPaths::combine(session().documentsFolder(), fileName);
    {
        // The inner block ends the wait cursor before the closing message appears. Nothing is
        // caught here: if the sheet or the closing throws, the menu items stay as they are and no
        // success is reported.
        WaitCursor busy;
        // Made before the closing's transaction; a change by another program meanwhile refuses the closing.
        ClosedMonths::close(session().database(), first.year(), first.month(), Clock::now(), path,
                            [this] { return monthSheetPdf(planMonthSheet()); });
    }
    // The shown month stays the same while its state has changed, so the two items have to be
    // switched here.
    updateClosingActions();
    session().dialogs().showMessage(QStringLiteral("Der %1 ist abgeschlossen. Der Dienstbogen wurde nach \"%2\" "
                                                   "gespeichert.")
                                        .arg(monthName(first), QDir::toNativeSeparators(path)));
}

void PlanPage::reopenShownMonth()
{
    const QDate first = m_model->dateAt(0);
    if (!first.isValid())
        return;
    const std::optional<QString> reason = session().dialogs().askText(
        QStringLiteral("Warum wird der %1 wieder geöffnet?").arg(monthName(first)), QStringLiteral("Grund:"));
    // A cancelled question ends silently, while an answer of nothing but blanks is told why the
    // month stays closed.
    if (!reason)
        return;
    if (reason->trimmed().isEmpty()) {
        session().dialogs().showMessage(
            QStringLiteral("Ohne Grund wird der %1 nicht wieder geöffnet.").arg(monthName(first)));
        return;
    }
    ClosedMonths::reopen(session().database(), first.year(), first.month(), Clock::now(), reason->trimmed());
    updateClosingActions();
    session().dialogs().showMessage(
        QStringLiteral("Der %1 ist wieder geöffnet; seine Tage lassen sich ändern.").arg(monthName(first)));
}

void PlanPage::checkClosedMonthFile()
{
    // Works on whatever file is chosen and needs no shown month; it only reads.
    const QString chosen = session().dialogs().openFileName(
        QStringLiteral("Dienstbogen prüfen"), QStringLiteral("PDF-Dokument (*.pdf)"), session().documentsFolder());
    if (chosen.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(chosen);
    QFile file(chosen);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // One check covers both a failed open and a read that broke off. It has to come before the
    // digest: otherwise empty or partial bytes would be hashed and the file reported as no closed
    // month. An empty file that can be read passes.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                                     .arg(shown, file.errorString())
                                     .toStdString());
    const QString digest = ClosedMonths::sha256Hex(bytes);
    const QString digestLine = QStringLiteral("SHA-256: ") + digest;
    PlanDatabase& database = session().database();
    // monthName takes a date, so the first of the month stands in: year 2026 and month 12 give
    // "Dezember 2026".
    const auto monthOf = [](const ClosedMonth& closing) { return monthName(QDate(closing.year, closing.month, 1)); };
    // Only the content counts, so a renamed or moved copy is still recognised. Closings in force
    // are searched first; a reopened one is reported only when none of them matches.
    if (const std::optional<ClosedMonth> closing = ClosedMonths::findByDigest(database, digest)) {
        session().dialogs().showMessage(
            QStringLiteral("Die Datei \"%1\" ist der abgeschlossene Dienstbogen %2, unverändert (abgeschlossen am %3).")
                .arg(shown, monthOf(*closing), dateAndTime(closing->closedAt)),
            digestLine);
    } else if (const std::optional<ReopenedMonth> reopened = ClosedMonths::findReopenedByDigest(database, digest)) {
        // All values go into a single arg call, which fills the places in one pass; a "%2" inside
        // the file name or the typed reason is therefore left as text.
        session().dialogs().showMessage(
            QStringLiteral(
                "Die Datei \"%1\" ist der Dienstbogen %2 vom Abschluss am %3, unverändert; der Monat wurde am "
                "%4 wieder geöffnet (Grund: %5) und ist damit nicht mehr so abgeschlossen.")
                .arg(shown, monthOf(reopened->closing), dateAndTime(reopened->closing.closedAt),
                     dateAndTime(reopened->reopenedAt), reopened->reason),
            digestLine);
    } else {
        session().dialogs().showMessage(
            QStringLiteral("Die Datei \"%1\" ist kein abgeschlossener Dienstbogen: sie gleicht keiner Datei, mit der "
                           "ein Monat abgeschlossen wurde, und ist geändert oder eine andere Datei.")
                .arg(shown),
            digestLine);
    }
}
