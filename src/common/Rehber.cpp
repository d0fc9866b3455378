/*
 * Holds one definition per lookup kind (title, table with "where 1=1", return field, sort, focused
 * search field, window width and the search fields) and applies it to a TBaseRehberForm. Tanim
 * builds the whole table once and hands out entries by kind. Ayarla copies an entry and the
 * caller's extra conditions into the form's public fields and adds the search fields in order.
 * RehberCreate then runs the form modally and returns the chosen value.
 */
#include "Rehber.h"

#include "BaseRehberForm.h"

#include <array>
#include <memory>

namespace {

using Alanlar = QList<TRehberAlan>;

// Field names are plain ASCII column names, so Latin-1 conversion keeps them as written.
TRehberAlan alan(const char *ad, const QString &baslik, int genislik)
{
    return {QString::fromLatin1(ad), baslik, genislik};
}

// The open-basket lookups of sales reps share their fields and differ in the column widths.
Alanlar plasiyerSepetAlanlari(const std::array<int, 7> &w)
{
    return {alan("cari_kodu", QStringLiteral("Cari Kod"), w[0]),
            alan("cari_isim", QStringLiteral("Cari İsim"), w[1]),
            alan("ilce", QStringLiteral("ilçe"), w[2]),
            alan("il", QStringLiteral("İl"), w[3]),
            alan("PLASIYER_KODU", QStringLiteral("Pls Kodu"), w[4]),
            alan("KALEMADET", QStringLiteral("Adedi"), w[5]),
            alan("TUTAR", QStringLiteral("Tutarı"), w[6])};
}

Alanlar stokAlanlari()
{
    return {alan("stok_kodu", QStringLiteral("Stok Kodu"), 80),
            alan("stok_adi", QStringLiteral("Stok Adı"), 200),
            alan("grup_kodu", QStringLiteral("Grup Kodu"), 80),
            alan("kod_1", QStringLiteral("Kod 1"), 80),
            alan("kod_2", QStringLiteral("Kod 2"), 80)};
}

// Indexed by TRehberListType, so rbMarka has to be the last kind. Each entry is filled by position
// in the order title, table, return field, sort, focus field, width, fields, which Ayarla reads
// back under those names.
std::array<TRehberTanim, rbMarka + 1> tanimlar()
{
    std::array<TRehberTanim, rbMarka + 1> t;
    t[rbCari] = {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARIBAKIYE where 1=1"), QStringLiteral("cari_kod"),
                 QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 1080,
                 {alan("cari_kod", QStringLiteral("Cari Kodu"), 120),
                  alan("cari_isim", QStringLiteral("Cari İsim"), 200),
                  alan("tel1", QStringLiteral("Telefon"), 80),
                  alan("il", QStringLiteral("İl"), 80),
                  alan("ilce", QStringLiteral("İlçe"), 80),
                  alan("BAKIYE_R", QStringLiteral("Bakiye"), 100),
                  alan("PLASIYER_KODU", QStringLiteral("Pls Kodu"), 60),
                  alan("Kosul_Kodu", QStringLiteral("Koşul Kodu"), 60),
                  alan("GRUBU", QStringLiteral("Grup Kodu"), 60)}};
    t[rbStok] = {QStringLiteral("Stok Rehber"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("stok_kodu"),
                 QStringLiteral("stok_kodu"), QString(), 800, stokAlanlari()};
    t[rbPlsAcikSepet] = {QStringLiteral("Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"), QStringLiteral("cari_kodu"), QString(), 1100,
                         plasiyerSepetAlanlari({100, 400, 100, 100, 40, 40, 60})};
    t[rbTumAcikSepet] = {QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet where 1=1"),
                         QStringLiteral("cari_kodu"), QStringLiteral("cari_kodu"), QString(), 950,
                         plasiyerSepetAlanlari({80, 300, 100, 100, 40, 40, 60})};
    t[rbMusteriAcikSepet] = {QStringLiteral("Tüm Açık Sepet Rehberi"), QStringLiteral("vw_musteri_aciksepet where 1=1"),
                             QStringLiteral("cari_kodu"), QStringLiteral("cari_kodu"), QString(), 1120,
                             {alan("cari_kodu", QStringLiteral("Cari Kod"), 80),
                              alan("cari_isim", QStringLiteral("Cari İsim"), 300),
                              alan("ilce", QStringLiteral("ilçe"), 100),
                              alan("il", QStringLiteral("İl"), 100),
                              alan("PLASIYER_KODU", QStringLiteral("Pls Kodu"), 60),
                              alan("GRUBU", QStringLiteral("Grup Kodu"), 60),
                              alan("KAYITTARIH", QStringLiteral("Son Ekleme"), 80),
                              alan("KALEMADET", QStringLiteral("Adedi"), 40),
                              alan("TUTAR", QStringLiteral("Tutarı"), 70)}};
    // Sorted by date descending so the newest waiting orders come first; the focus starts on the
    // date search field.
    t[rbBekleyenSip] = {QStringLiteral("Bekleyen Sipariş Rehberi"), QStringLiteral("VW_SIPARIS_TESLIM where 1=1"),
                        QStringLiteral("sipno"), QStringLiteral("TARIH DESC"), QStringLiteral("Tarih"), 700,
                        {alan("sipno", QStringLiteral("Sipariş No"), 120),
                         alan("cari_kod", QStringLiteral("Cari Kodu"), 100),
                         alan("cari_isim", QStringLiteral("Cari İsim"), 220),
                         alan("Tarih", QStringLiteral("Tarih"), 100)}};
    t[rbMusteriSiparis] = {QStringLiteral("Müşteri Sipariş Rehberi"), QStringLiteral("VW_MUSTERI_SIPARIS where 1=1"),
                           QStringLiteral("FATIRS_NO"), QStringLiteral("TARIH DESC"), QStringLiteral("TARIH"), 700,
                           {alan("FATIRS_NO", QStringLiteral("Sipariş No"), 120),
                            alan("CARI_KOD", QStringLiteral("Cari Kodu"), 100),
                            alan("CARI_ISIM", QStringLiteral("Cari İsim"), 220),
                            alan("TARIH", QStringLiteral("Tarih"), 100)}};
    // The stock fields plus the equivalent group, whose value this lookup returns instead of the
    // stock code.
    Alanlar muadil = stokAlanlari();
    muadil << alan("MUADIL_GRUP", QStringLiteral("Muadil Grup"), 80);
    t[rbMuadil] = {QStringLiteral("Muadil Rehberi"), QStringLiteral("vw_liste where 1=1"), QStringLiteral("MUADIL_GRUP"),
                   QStringLiteral("MUADIL_GRUP"), QStringLiteral("stok_adi"), 800, muadil};
    t[rbTamamlayici] = {QStringLiteral("Tamamlayıcı Rehberi"), QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1"),
                        QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("ACIKLAMA"), 500,
                        {alan("TAMAMLAYICI_ID", QStringLiteral("Tamamlayıcı ID"), 100),
                         alan("ACIKLAMA", QStringLiteral("Tamamlayıcı Grubu"), 300)}};
    t[rbMusteri] = {QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARI where 1=1"), QStringLiteral("cari_kod"),
                    QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 580,
                    {alan("cari_kod", QStringLiteral("Cari Kodu"), 80),
                     alan("cari_isim", QStringLiteral("Cari İsim"), 200),
                     alan("KOSUL_KODU", QStringLiteral("Koşul Kodu"), 80)}};
    // An empty sort field leaves the statement without an order of its own.
    t[rbMarka] = {QStringLiteral("Marka Rehberi"), QStringLiteral("VW_MARKA where 1=1"), QStringLiteral("MARKA"),
                  QString(), QStringLiteral("MARKA"), 700, {alan("MARKA", QStringLiteral("MARKA"), 300)}};
    return t;
}

} // namespace

const TRehberTanim &TRehber::Tanim(TRehberListType xRehber)
{
    // Built on the first call and shared by every later one; at() throws std::out_of_range for a
    // kind outside 0..rbMarka.
    static const std::array<TRehberTanim, rbMarka + 1> table = tanimlar();
    return table.at(static_cast<size_t>(xRehber));
}

void TRehber::Ayarla(TBaseRehberForm &form, TRehberListType xRehber, const QStringList &sListKisit)
{
    // Each entry is a complete condition beginning with "and"; they follow one another in order,
    // one per line, so an entry written without a leading blank cannot run into the one before.
    if (!sListKisit.isEmpty())
        form.fKisit = sListKisit.join(QLatin1Char('\n'));
    const TRehberTanim &tanim = Tanim(xRehber);
    form.setWindowTitle(tanim.baslik);
    form.TableName = tanim.tabloAdi;
    form.ReturnField = tanim.donusAlani;
    form.SortField = tanim.siralama;
    form.FocusControlName = tanim.odakAlani;
    // Only the width comes from the definition; the form keeps its current height.
    form.resize(tanim.genislik, form.height());
    // Search fields and grid columns appear in the order of the definition.
    for (const TRehberAlan &a : tanim.alanlar)
        form.TextEditCreate(a.alanAdi, a.baslik, a.genislik);
}

QString TRehber::RehberCreate(const db::Database &db, TRehberListType xRehber, bool bZorunlu,
                              const QStringList &sListKisit, QWidget *parent)
{
    Q_UNUSED(bZorunlu)
    auto form = std::make_unique<TBaseRehberForm>(parent);
    form->qryRehber = db;
    Ayarla(*form, xRehber, sListKisit);
    // Modal: returns after Tamam or closing; ReturnValue stays empty when no row was chosen.
    form->exec();
    return form->ReturnValue;
}
