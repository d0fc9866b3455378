/*
 * Holds the per-deployment layout profiles and finds the one for a deployment name. The only
 * profile is "Lurda". It is built once into a function-local static list, so `dagitimProfili` can
 * return a pointer into that list which stays valid for the life of the program. Settings run in
 * list order, so a broad setting placed before a narrower one for the same target (hide the OEM
 * tab for everyone, then show it for user type 2) leaves the narrower one in effect.
 */
#include "FirmaGorunum.h"

namespace {

using Tur = DagitimAyari::Tur;

// Shorthand for one setting. The default user type of -1 applies the setting to everyone. The
// target is read with QLatin1String, so design names must be plain Latin-1 text.
DagitimAyari A(const char *hedef, Tur tur, const QVariant &deger, int kullaniciTipi = -1)
{
    return {QLatin1String(hedef), tur, deger, kullaniciTipi};
}

DagitimProfili lurda()
{
    // A control moved to the field column at 111 also gets GenislikAzalt 20. This takes 20 pixels
    // off whatever width it already has, and any Genislik for the same control is listed before
    // it, as with edtHizliArama at 400.
    return {QStringLiteral("Lurda"),
            {
                // OEM numbers only for sales support, who also get stock movements in the menu.
                A("tabOemNumaralari", Tur::Gorunur, false),
                A("mmStokHareket", Tur::Gorunur, true, 2),
                A("tabOemNumaralari", Tur::Gorunur, true, 2),
                A("edtHizliArama", Tur::Genislik, 400),
                A("btnGorunum", Tur::Gorunur, true),
                A("grdAramaViewAciklama", Tur::Baslik, QStringLiteral("Marka")),
                A("grdAramaViewAciklama", Tur::Gorunur, true),
                A("grdAramaViewAciklama1", Tur::Baslik, QStringLiteral("Ağırlık")),
                A("grdAramaViewAciklama1", Tur::Gorunur, true),
                // no vehicle filters and no second sub-group
                A("lblAracMarka", Tur::Gorunur, false),
                A("cmbAracMarka", Tur::Gorunur, false),
                A("lblAracModel", Tur::Gorunur, false),
                A("cmbModel", Tur::Gorunur, false),
                A("lblAltUrun2", Tur::Gorunur, false),
                A("cmbAlt2", Tur::Gorunur, false),
                // the categories move into the first column of the strip
                A("lblAnaUrun", Tur::Sol, kEtiketSolu),
                A("lblAltUrun1", Tur::Sol, kEtiketSolu),
                A("cmbAna", Tur::Sol, kAlanSolu),
                A("cmbAlt1", Tur::Sol, kAlanSolu),
                A("cmbDurum", Tur::Sol, kAlanSolu),
                A("lblStokDurumu", Tur::Genislik, 110),
                A("cmbDurum", Tur::Genislik, 190),
                A("edtHizliArama", Tur::Sol, kAlanSolu),
                A("edtHizliArama", Tur::GenislikAzalt, 20),
                A("cmbMarka", Tur::Sol, kAlanSolu),
                A("cmbMarka", Tur::GenislikAzalt, 20),
                A("lblHizliArama", Tur::Genislik, 110),
                A("lblTedarikci", Tur::Genislik, 110),
                // the supplier is called a category here
                A("lblTedarikci", Tur::Baslik, QStringLiteral("Kategori")),
                A("grdAramaViewMarka", Tur::Baslik, QStringLiteral("Kategori")),
                A("Grdv_Spt_Marka", Tur::Baslik, QStringLiteral("Kategori")),
                // the weight column stands just before the unit
                A("grdAramaViewAciklama1", Tur::KolonTasi, QStringLiteral("grdAramaViewBirim")),
            }};
}

} // namespace

const QList<DagitimProfili> &dagitimProfilleri()
{
    // The local static is initialised once, on the first call, with thread-safe initialisation
    // under C++11 and later. Each later call returns the same list.
    static const QList<DagitimProfili> profiller = {lurda()};
    return profiller;
}

const DagitimProfili *dagitimProfili(const QString &companyBr)
{
    // This is a linear, case-sensitive exact match on the name. If two profiles shared a name, the
    // first in the list would win.
    for (const DagitimProfili &p : dagitimProfilleri())
        if (p.ad == companyBr)
            return &p;
    return nullptr;
}
