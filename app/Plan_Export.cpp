// The month plan as a CSV file, cell by cell as the grid shows it.

#include "Unit_Dienstbogen.h"

#include "DialogSeam.h"
#include "GridCells.h"
#include "PlanCsv.h"

#include <QDir>
#include <QSaveFile>
#include <QTableWidget>
#include <stdexcept>

// Returns true only once the file is written, and false when the file dialog is cancelled. A write
// error leaves as an exception from WritePlanCsv, so neither message below appears and the caller
// has to catch it. ShowMessages affects only the messages, not the export.
bool TForm_Dienstbogen::ExportPlan(bool ShowMessages)
{
    const QString chosen = Dialogs().saveFileName(QStringLiteral("Export"), QStringLiteral("*.csv"),
                                                  PlanCsv::defaultFileName(PlanMonth, PlanYear));
    QString fileName;
    bool exported = false;
    if (!chosen.isEmpty()) {
        fileName = PlanCsv::withCsvExtension(chosen);
        WritePlanCsv(fileName);
        exported = true;
    }

    if (ShowMessages) {
        if (exported)
            ShowMessage(QStringLiteral("Der Plan wurden nach \"") + QDir::toNativeSeparators(fileName) +
                        QStringLiteral("\" exportiert."));
        else
            ShowMessage(QStringLiteral("Der Plan wurde nicht exportiert!"));
    }
    return exported;
}

// Collects the header and then each row in the grid's column order, and encodes everything before
// the file is opened. Throws std::runtime_error when the file cannot be written.
void TForm_Dienstbogen::WritePlanCsv(const QString& fileName)
{
    QStringList lines;
    QStringList header;
    for (int col = 0; col < StringGrid_Plan->columnCount(); ++col)
        header << StringGrid_Plan->model()->headerData(col, Qt::Horizontal).toString();
    lines << PlanCsv::line(header);
    for (int row = 0; row < StringGrid_Plan->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < StringGrid_Plan->columnCount(); ++col)
            cells << Cells(StringGrid_Plan, col, row);
        lines << PlanCsv::line(cells);
    }
    const QByteArray bytes = PlanCsv::encode(lines);

    // Written beside the target and renamed over it at the end, so that a failure leaves no half-written
    // file under the chosen name.
    QSaveFile file(fileName);
    // The order matters: open, write, then commit, which does the renaming. A short write counts
    // as a failure and skips the commit, so QSaveFile discards its temporary file. toStdString
    // yields UTF-8, which keeps umlauts in the path and reason intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                                     .arg(QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
}
