#pragma once

#include <QIcon>

// The tool bar pictures, drawn as vectors so they stay sharp at any screen scale and need no
// image files.
enum class Ikon {
    Arama, Sepet, Siparis, Stok, Kampanya, Finans, Katalog, Taccat, Plasiyer, SatisDestek,
    OemFiyat, SanalPos, Iade, IstekSikayet, Yardim, UzakYardim, Sifre, TakipDenetle, Kisayol,
    CariRehber, Vade, MusteriBilgi, Geri, Ileri,
};

// size is the logical edge in pixels; the picture is drawn at twice that for sharp scaling.
QIcon IkonCiz(Ikon ikon, int size = 32);
