/*
 * Keeps the search history as a fixed array: adding shifts every entry one step toward the front.
 */
#include "AramaGecmisi.h"

#include <algorithm>

void AramaGecmisi::ekle(const AramaGecmisKaydi &kayit)
{
    std::rotate(m_kayitlar.begin(), m_kayitlar.begin() + 1, m_kayitlar.end());
    m_kayitlar.back() = kayit;
}

const AramaGecmisKaydi &AramaGecmisi::geri()
{
    m_konum = m_konum == 0 ? kBoyut - 1 : m_konum - 1;
    return m_kayitlar[size_t(m_konum)];
}
