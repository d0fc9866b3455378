#pragma once

#include <QString>

#include <array>

// The criteria one search leaves in the history ("<" button).
struct AramaGecmisKaydi {
    QString metin;
    bool kampanya = false;
    bool yeni = false;
    int stokDurumIndex = -1;
    QString tedarikci;
    QString aracMarka;
    QString aracModel;
    QString orjinalKodu;
    QString grupKodu;

    bool operator==(const AramaGecmisKaydi &) const = default;
};

// The last 21 searches: a new search goes into the last entry and pushes the oldest out. The
// position walks backwards from the newest and wraps; a search or a clear puts it back to 0.
class AramaGecmisi {
public:
    static constexpr int kBoyut = 21;

    void ekle(const AramaGecmisKaydi &kayit);
    // One step back (from 0 to the newest entry); returns the entry now pointed at.
    const AramaGecmisKaydi &geri();
    void sifirla() { m_konum = 0; }

    int konum() const { return m_konum; }
    const AramaGecmisKaydi &kayit(int i) const { return m_kayitlar[size_t(i)]; }

private:
    std::array<AramaGecmisKaydi, kBoyut> m_kayitlar;
    int m_konum = 0;
};
