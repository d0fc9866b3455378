#include "ListeExpressions.h"

namespace companydb::procedures::liste {

namespace {

// An open ERP order line: more ordered than delivered (or free goods not yet delivered; lines
// flagged L_YEDEK9 = -1 count in their second quantities), not marked 'P'. The same rule as the
// pending-order hints of the product grid, so the figures agree.
const QString kOpenLine = QStringLiteral(
    "p.STHAR_HTUR = 'H' AND IFNULL(p.C_YEDEK6, '') <> 'P'"
    " AND (((p.STHAR_GCMIK > p.FIRMA_DOVTUT OR p.STHAR_MALFISK <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 <> -1)"
    " OR ((p.STHAR_GCMIK2 <> p.FIRMA_DOVTUT OR p.KKMALF <> p.FIRMA_DOVMAL) AND p.L_YEDEK9 = -1))");

// Prices: the list price in TL less the customer's four discounts; a net-price campaign gives its
// price when that is lower. The campaign percentage (ORAN5) applies only from the campaign
// quantity on, so it is shown as a rate and in the discounted price ISKFIAT. The net price is
// worked out once per row (in the middle select, over the base row b) and rounded to kuruş.
const QString kDiscounted = QStringLiteral(
    "ROUND(b.liste * (100 - b.o1) * (100 - b.o2) * (100 - b.o3) * (100 - b.o4) / 100000000.0, 2)");

const QString kNetWithVat = QStringLiteral("ROUND(u.net * (100 + u.kdv) / 100.0, 2)");

QList<Column> gridColumns()
{
    return {
        {QStringLiteral("IMG"), QStringLiteral("u.img")},
        {QStringLiteral("stok_kodu"), QStringLiteral("u.kod")},
        {QStringLiteral("stok_adi"), QStringLiteral("u.ad")},
        {QStringLiteral("STOKNOT"), QStringLiteral("u.notu")},
        {QStringLiteral("uretici_kodu"), QStringLiteral("u.uretici")},
        {QStringLiteral("Marka"), QStringLiteral("u.marka")},
        {QStringLiteral("ACIKLAMA"), QStringLiteral("u.aciklama")},
        {QStringLiteral("ACIKLAMA1"), QStringLiteral("u.aciklama1")},
        {QStringLiteral("ACIKLAMA2"), QStringLiteral("u.aciklama2")},
        {QStringLiteral("STOKICON"), QStringLiteral("u.ikon")},
        {QStringLiteral("arac_marka"), QStringLiteral("u.arac")},
        {QStringLiteral("muadil"), QStringLiteral("u.muadil")},
        {QStringLiteral("muadil_kod"), QStringLiteral("CASE WHEN u.muadil_id > 0 THEN CAST(u.muadil_id AS TEXT) ELSE '' END")},
        {QStringLiteral("tamamlayici"), QStringLiteral("u.tamamlayici")},
        {QStringLiteral("KMP_ACIKLAMA"), QStringLiteral("CASE WHEN u.kampanya > 0 THEN 1 ELSE 0 END")},
        {QStringLiteral("olcu_br1"), QStringLiteral("u.birim")},
        {QStringLiteral("br1_payda"), QStringLiteral("u.min_siparis")},
        {QStringLiteral("br2_payda"), QStringLiteral("u.koli")},
        {QStringLiteral("stok_durum"), QStringLiteral("u.durum0")},
        {QStringLiteral("stok_durum1"), QStringLiteral("u.durum1")},
        {QStringLiteral("stok_durum2"), QStringLiteral("u.durum2")},
        {QStringLiteral("TSTOKDURUM"), QStringLiteral("u.fabrika")},
        {QStringLiteral("GIRISMIK"), QStringLiteral("u.giris")},
        {QStringLiteral("CIKISMIK"), QStringLiteral("u.cikis")},
        {QStringLiteral("stok_bakiye"), QStringLiteral("u.bakiye0")},
        {QStringLiteral("stok_bakiye1"), QStringLiteral("u.bakiye1")},
        {QStringLiteral("stok_bakiye2"), QStringLiteral("u.bakiye2")},
        {QStringLiteral("stok_bakiye3"), QStringLiteral("u.bakiye3")},
        {QStringLiteral("KAMPANYA"), QStringLiteral("u.kampanya")},
        {QStringLiteral("Kampanya_Adet"), QStringLiteral("u.kmp_adet")},
        {QStringLiteral("Kampanya_Oran"), QStringLiteral("u.kmp_oran")},
        {QStringLiteral("DOV_FIAT"), QStringLiteral("u.dov_fiat")},
        {QStringLiteral("DOVIZ_ACIKLAMA"), QStringLiteral("u.doviz")},
        {QStringLiteral("LISTE_FIAT"), QStringLiteral("u.liste")},
        {QStringLiteral("STOKPUAN"), QStringLiteral("u.puan")},
        // The TL worth of the product's points: one point is one percent of the net price.
        {QStringLiteral("STOKPUANDEGER"), QStringLiteral("ROUND(u.puan * u.net / 100.0, 2)")},
        {QStringLiteral("oran1"), QStringLiteral("u.o1")},
        {QStringLiteral("oran2"), QStringLiteral("u.o2")},
        {QStringLiteral("oran3"), QStringLiteral("u.o3")},
        {QStringLiteral("oran4"), QStringLiteral("u.o4")},
        {QStringLiteral("ORAN5"), QStringLiteral("u.o5")},
        {QStringLiteral("ORAN6"), QStringLiteral("0")},
        {QStringLiteral("ORAN7"), QStringLiteral("0")},
        {QStringLiteral("netmaliyet"), QStringLiteral("u.net")},
        {QStringLiteral("KDVNETMALIYET"), kNetWithVat},
        {QStringLiteral("sizin_fiat"), QStringLiteral("ROUND(%1 * :CARPAN, 2)").arg(kNetWithVat)},
        {QStringLiteral("ISKFIAT"), QStringLiteral("ROUND(u.net * (100 - u.o5) / 100.0, 2)")},
        {QStringLiteral("raf_kodu"), QStringLiteral("u.raf")},
        {QStringLiteral("RENK1"), QStringLiteral("u.renk1")},
        {QStringLiteral("RENK2"), QStringLiteral("u.renk2")},
    };
}

QList<Column> recordColumns()
{
    return {
        {QStringLiteral("STOK_KODU"), QStringLiteral("u.kod")},
        {QStringLiteral("STOK_ADI"), QStringLiteral("u.ad")},
        {QStringLiteral("LISTE_FIAT"), QStringLiteral("u.liste")},
        {QStringLiteral("NETMALIYET"), QStringLiteral("u.net")},
        {QStringLiteral("KDVNETMALIYET"), kNetWithVat},
        {QStringLiteral("STOK_DURUM"), QStringLiteral("u.durum0")},
        {QStringLiteral("STOK_DURUM1"), QStringLiteral("u.durum1")},
        {QStringLiteral("STOK_DURUM2"), QStringLiteral("u.durum2")},
        {QStringLiteral("TSTOKDURUM"), QStringLiteral("u.fabrika")},
        {QStringLiteral("BR1_PAYDA"), QStringLiteral("u.min_siparis")},
        {QStringLiteral("KISIT"), QStringLiteral("u.kisit")},
        {QStringLiteral("OLCU_BR1"), QStringLiteral("u.birim")},
        {QStringLiteral("BR2_PAYDA"), QStringLiteral("u.koli")},
        {QStringLiteral("IMG"), QStringLiteral("u.img")},
        {QStringLiteral("UYARI"), QStringLiteral("u.uyari")},
        // On hand: the balance of the first warehouse, the one that ships.
        {QStringLiteral("STOKMIKTAR"), QStringLiteral("u.bakiye0")},
    };
}

} // namespace

// Most products have no order line at all: one look decides whether the others are needed.
const QString kHasOrderLines =
    QStringLiteral("EXISTS (SELECT 1 FROM TBLSIPATRA p WHERE p.STOK_KODU = s.STOK_KODU)");

// 1: another product of the equivalence group has stock somewhere; 2: the group has other
// products, none in stock; 0: no group, or the product is alone in it.
const QString kEquivalents = QStringLiteral(
    "CASE WHEN s.MUADILID > 0 THEN"
    " CASE WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e JOIN tb_stokdepo ed ON ed.STOK_KODU = e.STOK_KODU"
    "   WHERE e.MUADILID = s.MUADILID AND e.STOK_ID <> s.STOK_ID AND ed.BAKIYE > 0) THEN 1"
    " WHEN EXISTS (SELECT 1 FROM TB_STOKSABIT e WHERE e.MUADILID = s.MUADILID AND e.STOK_ID <> s.STOK_ID) THEN 2"
    " ELSE 0 END ELSE 0 END");

const QString kComplements = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU) THEN 1 ELSE 0 END");

const QString kFirstPicture = QStringLiteral(
    "(SELECT e.BILGI FROM TBLEVRAK e WHERE e.KOD = s.STOK_KODU"
    " AND UPPER(SUBSTR(e.DOSYAADI, -4)) IN ('.JPG', 'JPEG') ORDER BY e.INCKEYNO LIMIT 1)");

const QString kNet = QStringLiteral("CASE WHEN b.kampanya = 1 AND b.kmp_fiat > 0 THEN min(b.kmp_fiat, %1) ELSE %1 END")
                         .arg(kDiscounted);

QString pendingQuantity(const char *direction)
{
    return QStringLiteral("CASE WHEN b.satirli THEN (SELECT IFNULL(SUM(p.STHAR_GCMIK - p.FIRMA_DOVTUT), 0) FROM TBLSIPATRA p"
                          " WHERE p.STOK_KODU = b.kod AND p.STHAR_GCKOD = '%1' AND p.SUBE_KODU = 0 AND %2) ELSE 0 END")
        .arg(QLatin1String(direction), kOpenLine);
}

// "1" bought this year, "2" bought last year, "3" in the basket, and their combinations.
QString purchaseAndBasketIcon(const SearchCriteria &criteria, const ListeContext &context)
{
    if (criteria.customer.isEmpty())
        return QStringLiteral("''");
    auto bought = [](const char *period) {
        return QStringLiteral("CASE WHEN b.satirli AND EXISTS (SELECT 1 FROM TBLSIPATRA h WHERE h.STHAR_CARIKOD = :CARIKOD"
                              " AND h.STOK_KODU = b.kod AND h.STHAR_GCKOD = 'C' AND %1) THEN '%2' ELSE '' END")
            .arg(QLatin1String(period));
    };
    QString icon = bought("h.STHAR_TARIH >= :BU_YIL").arg(QLatin1Char('1')) + QStringLiteral(" || ")
        + bought("h.STHAR_TARIH >= :GECEN_YIL AND h.STHAR_TARIH < :BU_YIL").arg(QLatin1Char('2'));
    if (!context.basketCodes.isEmpty())
        icon += QStringLiteral(" || CASE WHEN b.kod IN (SELECT value FROM json_each(:SEPET)) THEN '3' ELSE '' END");
    return QLatin1Char('(') + icon + QLatin1Char(')');
}

QList<Column> outputColumns(ListeColumns columns)
{
    switch (columns) {
    case ListeColumns::List:
        return gridColumns();
    case ListeColumns::Catalogue: {
        QList<Column> list = gridColumns();
        list.append({QStringLiteral("STOK_IMG"), QStringLiteral("u.resim")});
        return list;
    }
    case ListeColumns::ProductRecord:
        return recordColumns();
    }
    return {};
}

} // namespace companydb::procedures::liste
