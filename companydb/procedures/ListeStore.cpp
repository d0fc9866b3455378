/*
 * Holds the bytes of the rows the list reads in a chunked arena and supplies the comparisons and
 * JSON escaping used to order and look up rows. An offset packs the chunk index into its top 16
 * bits and the position into its low 16. mark and rollback let a reader drop the bytes of a row it
 * rejects.
 */
#include "ListeStore.h"

#include "db/DbError.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace companydb::procedures::liste {

TextArena::TextArena()
{
    // The arena begins with the state of a warehouse that has no stock row of the product.
    m_chunks.emplace_back().reserve(1u << kChunkBits);
    // Added first, so this text sits at offset 0 with length 4; parseWarehouses refers to it there
    // without copying.
    add("5YOK", 4);
}

uint32_t TextArena::add(const char *bytes, uint32_t length)
{
    std::vector<char> *chunk = &m_chunks.back();
    // Bytes go in only within the reserved capacity, so a chunk never reallocates and pointers
    // from at() stay valid.
    if (chunk->size() + length > chunk->capacity()) {
        // A value larger than a chunk (a big picture) gets a chunk of its own size.
        const size_t capacity = std::max<size_t>(1u << kChunkBits, length);
        // The chunk index must fit in 16 bits, which allows 65536 chunks.
        if (m_chunks.size() >= (size_t(1) << (32 - kChunkBits)))
            throw db::DbError(QStringLiteral("Ürün listesi çok büyük"));
        m_chunks.emplace_back().reserve(capacity);
        chunk = &m_chunks.back();
    }
    // For example, the third chunk (index 2) holding 100 bytes gives offset (2 << 16) | 100 =
    // 0x20064.
    const uint32_t offset = (uint32_t(m_chunks.size() - 1) << kChunkBits) | uint32_t(chunk->size());
    chunk->insert(chunk->end(), bytes, bytes + length);
    return offset;
}

void TextArena::rollback(Mark mark)
{
    // The constructor made one chunk, so a mark always counts at least one, and back() is valid
    // after the resize.
    m_chunks.resize(mark.chunks);
    m_chunks.back().resize(mark.size);
}

void appendJsonString(QByteArray &out, std::string_view text)
{
    out += '"';
    size_t plain = 0; // where the run of characters not yet copied begins: copied in one piece
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Bytes of 0x80 and above, such as UTF-8 sequences, pass through unchanged.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        out.append(text.data() + plain, qsizetype(i - plain));
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        }
        plain = i + 1;
    }
    out.append(text.data() + plain, qsizetype(text.size() - plain));
    out += '"';
}

int compareBytes(const char *a, int na, const char *b, int nb)
{
    const int c = std::memcmp(a, b, size_t(std::min(na, nb)));
    // On an equal common prefix, the shorter text comes first: "AB" sorts before "ABC".
    return c != 0 ? c : (na == nb ? 0 : (na < nb ? -1 : 1));
}

int compareNoCase(const char *a, int na, const char *b, int nb)
{
    const int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Only ASCII letters are folded; the bytes of non-ASCII UTF-8 letters are compared as they
        // stand.
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return x < y ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

} // namespace companydb::procedures::liste
