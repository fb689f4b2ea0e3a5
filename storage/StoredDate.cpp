#include "StoredDate.h"

namespace {

char16_t code(char c)
{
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
