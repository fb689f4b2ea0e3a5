/*
 * Builds the file name, the lines and the encoded bytes of the CSV export; line adds no line end,
 * encode does.
 */
#include "PlanCsv.h"

#include "Windows1252.h"

QString PlanCsv::defaultFileName(int month, int year)
{
    return QStringLiteral("Plan_%1-%2.csv").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString PlanCsv::withCsvExtension(const QString& fileName)
{
    // A dot in a folder name must not count: "a.b/Plan" becomes "a.b/Plan.csv". Without a slash
    // nameStart is 0, and a missing dot (-1) lies before it.
    const qsizetype nameStart = fileName.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= nameStart ? fileName.left(dot) : fileName;
    return stem + QStringLiteral(".csv");
}

QString PlanCsv::line(const QStringList& fields)
{
    QString text;
    for (QString field : fields)
        text += QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\";");
    return text;
}

QByteArray PlanCsv::encode(const QStringList& lines)
{
    // The whole text in one piece, then encoded in one pass.
    qsizetype size = 0;
    // The 2 is for CR LF.
    for (const QString& textLine : lines)
        size += textLine.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& textLine : lines) {
        text += textLine;
        text += QLatin1String("\r\n");
    }
    return Windows1252::encode(text);
}
