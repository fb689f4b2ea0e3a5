/*
 * Converts between stored texts and Qt's days, times and moments, working on single characters
 * where the form is fixed. Both storedDay overloads go through dayOf, and the three writers build
 * on appendDigits. Reading answers a text of the wrong form with an invalid QDate or QTime, and
 * writing answers an invalid value with a null QString, so callers test the result and no
 * exception signals a bad value.
 */
#include "StoredDate.h"

namespace {

char16_t code(char c)
{
    // Through unsigned char, because a signed char above 127 would be sign-extended: byte 0xC3
    // would become 0xFFC3 instead of 0x00C3.
    return char16_t(static_cast<unsigned char>(c));
}

char16_t code(QChar c)
{
    return c.unicode();
}

// One rule for the UTF-8 bytes of a column and for a text already read: the form holds ASCII characters only.
template <typename Text> QDate dayOf(const Text& text)
{
    const auto at = [&](qsizetype i) { return code(text[size_t(i)]); };
    const qsizetype size = qsizetype(text.size());
    // The length is tested first, as the positions after it are read without a bounds check.
    // Whatever follows a space or T at position 10 is ignored, so "2027-01-02 17:45" gives 2
    // January.
    if (size < 10 || (size > 10 && at(10) != u' ' && at(10) != u'T') || at(4) != u'-' || at(7) != u'-')
        return QDate();
    const auto number = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            if (at(i) < u'0' || at(i) > u'9')
                return -1;
            value = value * 10 + (at(i) - u'0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    // The -1 of a non-digit is caught here; a day the calendar lacks, such as 2027-02-30, becomes
    // invalid in QDate itself.
    return year < 0 || month < 0 || day < 0 ? QDate() : QDate(year, month, day);
}

} // namespace

QDate storedDay(std::string_view text)
{
    return dayOf(text);
}

QDate storedDay(QStringView text)
{
    return dayOf(text);
}

QTime storedTimeOfDay(QStringView text)
{
    // False past the end of the text, so the checks below can look ahead freely. digitsFrom has no
    // such guard and may only run over positions already found to be digits.
    const auto isDigit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    const auto digitsFrom = [&](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    // A date before the time is passed over by its form alone, as the time is what is read.
    qsizetype at = 0;
    if (text.size() > 10 && (text[10] == u' ' || text[10] == u'T')) {
        for (qsizetype i = 0; i < 10; ++i)
            if (i == 4 || i == 7 ? text[i] != u'-' : !isDigit(i))
                return QTime();
        at = 11;
    }
    // The hour may have one digit. In "2027-01-02 7:05" the hour starts at 11 and the minutes at
    // 13, and the text ends at 15, leaving the seconds 0.
    const qsizetype hourDigits = isDigit(at) && isDigit(at + 1) ? 2 : 1;
    if (!isDigit(at) || at + hourDigits >= text.size() || text[at + hourDigits] != u':')
        return QTime();
    const int hour = digitsFrom(at, hourDigits);
    at += hourDigits + 1;
    if (!isDigit(at) || !isDigit(at + 1))
        return QTime();
    const int minute = digitsFrom(at, 2);
    at += 2;
    int second = 0;
    int millisecond = 0;
    if (at < text.size()) {
        if (text[at] != u':' || !isDigit(at + 1) || !isDigit(at + 2))
            return QTime();
        second = digitsFrom(at + 1, 2);
        at += 3;
        if (at < text.size()) {
            qsizetype fractionDigits = 0;
            while (isDigit(at + 1 + fractionDigits))
                ++fractionDigits;
            // The fraction must run to the end of the text, so a zone or a blank behind it makes
            // the time invalid. Digits after the third are cut, not rounded: ".1239" gives 123.
            if (text[at] != u'.' || fractionDigits == 0 || fractionDigits > 9 || at + 1 + fractionDigits != text.size())
                return QTime();
            // The first three digits, filled up with zeros: ".5" is 500 milliseconds.
            for (qsizetype i = 0; i < 3; ++i)
                millisecond = millisecond * 10 + (i < fractionDigits ? text[at + 1 + i].unicode() - u'0' : 0);
        }
    }
    return QTime(hour, minute, second, millisecond);
}

namespace {

// Appends value with exactly width digits.
void appendDigits(QString& text, int value, int width)
{
    // Room for a year, the widest number written. Filled from the right, so 7 at width 2 becomes
    // "07"; digits beyond the width would be lost, which is why years are tested before they get
    // here.
    char16_t digits[4];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = char16_t(u'0' + value % 10);
    text.append(reinterpret_cast<const QChar*>(digits), width);
}

void appendDay(QString& text, const QDate& day)
{
    appendDigits(text, day.year(), 4);
    text.append(u'-');
    appendDigits(text, day.month(), 2);
    text.append(u'-');
    appendDigits(text, day.day(), 2);
}

void appendTime(QString& text, const QTime& time, TimeDigits digits)
{
    appendDigits(text, time.hour(), 2);
    text.append(u':');
    appendDigits(text, time.minute(), 2);
    if (digits == TimeDigits::Minutes)
        return;
    text.append(u':');
    appendDigits(text, time.second(), 2);
    if (digits == TimeDigits::Milliseconds) {
        text.append(u'.');
        appendDigits(text, time.msec(), 3);
    }
}

// Qt writes other years with a sign or more digits.
bool hasFourDigitYear(const QDate& day)
{
    return day.year() >= 1 && day.year() <= 9999;
}

} // namespace

QString storedDayText(const QDate& day)
{
    if (!day.isValid())
        return QString();
    if (!hasFourDigitYear(day))
        return day.toString(QStringLiteral("yyyy-MM-dd"));
    QString text;
    text.reserve(10);
    appendDay(text, day);
    return text;
}

QString storedTimeText(const QTime& time, TimeDigits digits)
{
    if (!time.isValid())
        return QString();
    QString text;
    text.reserve(12);
    appendTime(text, time, digits);
    return text;
}

QString storedMomentText(const QDateTime& moment)
{
    if (!moment.isValid())
        return QString();
    if (!hasFourDigitYear(moment.date()))
        return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString text;
    text.reserve(19);
    appendDay(text, moment.date());
    text.append(u' ');
    // Milliseconds are dropped, and no zone or offset is written: the text holds the date and
    // clock time the moment itself shows.
    appendTime(text, moment.time(), TimeDigits::Seconds);
    return text;
}
