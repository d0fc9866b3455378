/*
 * Turns text into letters of a private 64-letter alphabet and back. Kodla takes the text's UTF-8
 * bytes six bits at a time, and KodCoz rebuilds the bytes eight bits at a time. Both read the same
 * kAlphabet, and KodCoz looks letters up through kDecode.
 */
#include "core/ProtectedValues.h"

#include <array>

namespace {

// Our own letter order: one table for encoder and decoder, safe inside INI values and URLs.
constexpr char kAlphabet[] = "K2PADs0CuGaQrYldZOcFwJfRBig-S8xTt39Im7vh4p5U1VjXeLW_NqMoHbzEk6yn";
static_assert(sizeof(kAlphabet) == 65, "the 6-bit alphabet has 64 letters");

// Every slot starts at -1, and each alphabet letter's slot then gets its index. Any code outside
// the alphabet therefore decodes as -1.
constexpr std::array<int, 128> makeDecodeTable()
{
    std::array<int, 128> table{};
    for (int &entry : table)
        entry = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<int, 128> kDecode = makeDecodeTable();

int letterValue(QChar letter)
{
    const char16_t code = letter.unicode();
    // Characters above 127 fall outside the table and count as not in the alphabet.
    return code < kDecode.size() ? kDecode[code] : -1;
}

} // namespace

QString Kodla(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 4 / 3 + 2);
    quint32 pending = 0;
    int bits = 0;
    for (const char byte : bytes) {
        pending = (pending << 8) | static_cast<unsigned char>(byte);
        bits += 8;
        // Emits a letter for each full six bits. Clearing the emitted bits afterwards keeps at
        // most five bits waiting between bytes.
        while (bits > 5) {
            bits -= 6;
            out += QLatin1Char(kAlphabet[(pending >> bits) & 0x3F]);
            pending &= (1u << bits) - 1;
        }
    }
    // Pads the leftover bits with zeros on the right. One byte gives 6 bits plus a 2-bit letter,
    // so two letters; three bytes give exactly four letters.
    if (bits > 0)
        out += QLatin1Char(kAlphabet[(pending << (6 - bits)) & 0x3F]);
    return out;
}

QString KodCoz(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / 4 + 1);
    quint32 pending = 0;
    int bits = 0;
    for (const QChar letter : text) {
        const int value = letterValue(letter);
        // Decoding stops at the first letter outside the alphabet. The bytes already built are
        // kept.
        if (value < 0)
            break;
        pending = (pending << 6) | quint32(value);
        bits += 6;
        // Leftover bits under eight at the end are the encoder's zero padding and are dropped. Two
        // letters give 12 bits: one byte and 4 dropped bits.
        if (bits >= 8) {
            bits -= 8;
            bytes += char((pending >> bits) & 0xFF);
            pending &= (1u << bits) - 1;
        }
    }
    return QString::fromUtf8(bytes);
}
