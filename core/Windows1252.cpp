#include "Windows1252.h"

namespace {

// The characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1. A free byte holds the control
// character of its own number.
constexpr char16_t HighControls[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The byte of a character outside Latin-1's own range of the code page, or 0 when it has none.
char byteOf(char16_t character)
{
    for (int index = 0; index < 32; ++index)
        if (HighControls[index] == character)
            return char(0x80 + index);
    return 0;
}

} // namespace

QByteArray Windows1252::encode(QStringView text)
{
    // One byte for each character at most: the bytes are written in place, and only a character outside Latin-1's
    // own range of the code page is looked up.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const QChar* const end = text.data() + text.size();
    for (const QChar* in = text.data(); in != end; ++in) {
        const char16_t character = in->unicode();
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
            *out++ = char(character);
        } else if (const char byte = byteOf(character)) {
            *out++ = byte;
        } else {
            *out++ = '?';
            // A character beyond the first plane is one question mark, not one for each half of its pair.
            if (in->isHighSurrogate() && in + 1 != end && in[1].isLowSurrogate())
                ++in;
        }
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString Windows1252::decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value < 0xA0 ? HighControls[value - 0x80] : char16_t(value));
    }
    return text;
}
