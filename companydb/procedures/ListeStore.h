#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// How the product list keeps the rows it read until it writes them into the answer: values as
// SQLite gave them, texts in chunks that never move.
namespace companydb::procedures::liste {

// A value as SQLite gave it; texts and blobs live in the rows' arena.
struct Value {
    enum Type : uint8_t { Null, Integer, Real, Text, Blob };
    Type type = Null;
    union {
        qlonglong integer;
        double real;
        struct {
            uint32_t offset;
            uint32_t length;
        } bytes;
    };
    Value() : integer(0) {}
    static Value ofInteger(qlonglong v) { Value x; x.type = Integer; x.integer = v; return x; }
    static Value ofReal(double v) { Value x; x.type = Real; x.real = v; return x; }
};

// Where the texts of the rows live: chunks that never move, so that growing copies nothing. A
// text is found by its chunk (top 16 bits of the offset) and its place in the chunk; chunks are
// 64 KiB (a larger value gets one of its own), small enough to come from the heap.
class TextArena {
public:
    TextArena();
    uint32_t add(const char *bytes, uint32_t length);
    const char *at(uint32_t offset) const { return m_chunks[offset >> kChunkBits].data() + (offset & kInChunk); }

    struct Mark {
        size_t chunks;
        size_t size;
    };
    Mark mark() const { return {m_chunks.size(), m_chunks.back().size()}; }
    void rollback(Mark mark); // drops what was added since

private:
    static constexpr uint32_t kChunkBits = 16;
    static constexpr uint32_t kInChunk = (1u << kChunkBits) - 1;
    std::vector<std::vector<char>> m_chunks;
};

// Fixed-size blocks of items that never move as more are added.
template <class T, int Shift>
class Blocks {
public:
    T &operator[](int index)
    {
        const size_t block = size_t(index) >> Shift;
        while (block >= m_blocks.size())
            m_blocks.push_back(std::make_unique<T[]>(size_t(1) << Shift));
        return m_blocks[block][size_t(index) & ((size_t(1) << Shift) - 1)];
    }
    const T &operator[](int index) const
    {
        return m_blocks[size_t(index) >> Shift][size_t(index) & ((size_t(1) << Shift) - 1)];
    }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
};

// Texts compared as a NOCASE column compares them: byte by byte with the ASCII letters folded,
// the shorter first when one begins the other. And byte by byte (BINARY, blobs).
int compareNoCase(const char *a, int na, const char *b, int nb);
int compareBytes(const char *a, int na, const char *b, int nb);

// A text as a JSON string: quotes, backslashes and control characters escaped.
void appendJsonString(QByteArray &out, std::string_view text);

} // namespace companydb::procedures::liste
