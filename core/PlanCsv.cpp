#include "PlanCsv.h"

#include <QStringEncoder>
#include <optional>

QString PlanCsv::defaultFileName(int month, int year)
{
    return QStringLiteral("Plan_%1-%2.csv").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString PlanCsv::withCsvExtension(const QString& fileName)
{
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

namespace {

// Windows-1252, or Latin-1 where the system offers no such codec. The encoder is built in place: the
// ICU-based codec keeps a pointer to its own state and must not be moved.
void openAnsiEncoder(std::optional<QStringEncoder>& encoder)
{
    encoder.emplace("windows-1252");
    if (!encoder->isValid())
        encoder.emplace(QStringEncoder::Latin1);
}

} // namespace

QByteArray PlanCsv::encode(const QStringList& lines)
{
    std::optional<QStringEncoder> encoder;
    openAnsiEncoder(encoder);

    QString text;
    for (const QString& textLine : lines)
        text += textLine + QStringLiteral("\r\n");
    QByteArray bytes;
    bytes.reserve(text.size());
    // One code point at a time, so that an unencodable one becomes exactly one question mark.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const char32_t single = codePoint;
        const QByteArray encoded = encoder->encode(QString::fromUcs4(&single, 1));
        if (encoder->hasError()) {
            bytes += '?';
            // A fresh encoder: resetting the ICU-based one does not clear its error mark.
            openAnsiEncoder(encoder);
        } else {
            bytes += encoded;
        }
    }
    return bytes;
}
