#include "SetupFile.h"

#include "TextLines.h"
#include "WholeFileWrite.h"
#include "Windows1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <limits>
#include <optional>
#include <stdexcept>

namespace {

void setDefaults(PlanSetup& setup)
{
    setup.ZeigeFeiertage = true;
    setup.FeiertagsNamen = false;
    setup.Region = HolidayRegion::None;
    setup.KennFarben = true;
}

// A byte-order mark chooses the encoding; without one the file is in the Windows ANSI code page.
QString decodeSetupText(QByteArray bytes)
{
    QStringConverter::Encoding encoding;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = QStringConverter::Utf8;
        bytes.remove(0, 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        bytes.remove(0, 2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        bytes.remove(0, 2);
    } else {
        return Windows1252::decode(bytes);
    }
    // The mark is already gone; keep any further one as content rather than dropping it as well.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// Leading blanks, an optional sign, then one or more decimal digits and nothing else; the value must fit
// 32 bits. Anything else gives no value.
std::optional<int32_t> parseRegion(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    // The magnitude of INT32_MIN is one more than INT32_MAX.
    const int64_t limit =
        negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::runtime_error fileError(const char* what, const QString& path, const QString& reason)
{
    return std::runtime_error(QStringLiteral("Die Datei %1 konnte nicht %2 werden: %3")
                                  .arg(QDir::toNativeSeparators(path), QString::fromLatin1(what), reason)
                                  .toStdString());
}

// The longest line the setup file may have; its lines hold a digit or a number.
constexpr qsizetype MaxLineLength = 4096;

// The lines of the file that decide the settings: the first four. Only as many bytes are read as four lines
// of the longest length take with their breaks, at three bytes a character (UTF-8) behind a byte-order mark:
// a file whose first four lines fit is read whole up to them, and in any other the line that does not fit
// shows as one longer than allowed. A longer line makes the file a broken one, reported as unreadable.
QStringList firstSetupLines(QFile& file, const QString& path)
{
    const QByteArray bytes = file.read(3 + 4 * (MaxLineLength + 2) * 3);
    if (file.error() != QFileDevice::NoError)
        throw fileError("gelesen", path, file.errorString());
    const QStringList lines = textLines(decodeSetupText(bytes)).mid(0, 4);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).size() > MaxLineLength)
            // The file is broken, not the disk: deleting it is the way out, and the user reads so.
            throw fileError("gelesen", path,
                            QStringLiteral("Zeile %1 ist länger als %2 Zeichen. Löschen Sie die Datei, dann startet "
                                           "Dienstbogen mit den Standardeinstellungen.")
                                .arg(i + 1)
                                .arg(MaxLineLength));
    return lines;
}

} // namespace

void readSetupFile(const QString& path, PlanSetup& setup)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        setDefaults(setup);
        return;
    }
    // Only a regular file is read: opening a pipe of that name would wait for a writer for ever.
    if (!info.isFile())
        throw fileError("gelesen", path, QStringLiteral("keine gewöhnliche Datei"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("gelesen", path, file.errorString());

    const QStringList lines = firstSetupLines(file, path);
    if (lines.size() < 4) {
        setDefaults(setup);
        return;
    }
    setup.ZeigeFeiertage = lines.at(0) == u"1";
    setup.FeiertagsNamen = lines.at(1) == u"1";
    setup.Region = HolidayRegion(parseRegion(lines.at(2)).value_or(0));
    setup.KennFarben = lines.at(3) == u"1";
}

void writeSetupFile(const QString& path, const PlanSetup& setup)
{
    const auto flag = [](bool on) { return QByteArray(on ? "1" : "0"); };
    const QByteArray content = flag(setup.ZeigeFeiertage) + "\r\n" + flag(setup.FeiertagsNamen) + "\r\n" +
                               QByteArray::number(int(setup.Region)) + "\r\n" + flag(setup.KennFarben) + "\r\n";

    // Whole or not at all: a crash or a full disk while saving never leaves a half-written setup file.
    writeWholeFile(path, content);
}
