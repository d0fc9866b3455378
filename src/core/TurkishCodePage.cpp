#include "core/TurkishCodePage.h"

#include <QList>

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned bytes map to the C1 control of the same
// number, as Windows does.
constexpr std::array<char32_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// The six Turkish letters that take the places of Latin-1's Ð Ý Þ ð ý þ.
struct TurkishLetter {
    unsigned char byte;
    char32_t code;
};
constexpr std::array<TurkishLetter, 6> kTurkish = {{
    {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131}, {0xFE, 0x015F},
}};

char32_t codeOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh80[byte - 0x80];
    for (const auto &letter : kTurkish)
        if (letter.byte == byte)
            return letter.code;
    return byte;
}

char byteOf(char32_t code)
{
    if (code < 0x80)
        return char(code);
    for (const auto &letter : kTurkish) {
        if (letter.code == code)
            return char(letter.byte);
        if (letter.byte == code) // Ð Ý Þ ð ý þ have no place in this code page
            return '?';
    }
    if (code >= 0xA0 && code <= 0xFF)
        return char(code);
    for (std::size_t i = 0; i < kHigh80.size(); ++i)
        if (kHigh80[i] == code)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray toCp1254(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t code : text.toUcs4())
        out += byteOf(code);
    return out;
}

QString fromCp1254(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        out += QChar(char16_t(codeOf(static_cast<unsigned char>(byte))));
    return out;
}
