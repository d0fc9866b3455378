#include "Procedures.h"

#include "db/EmbeddedFunctions.h"
#include "db/SonucKopyasi.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <numeric>
#include <vector>

namespace companydb::procedures {

namespace {

const QString kPlasiyer = QStringLiteral("@PLASIYERKODU");
const QString kBas = QStringLiteral("@BASLANGIC");
const QString kBit = QStringLiteral("@BITIS");

QDate tarihArg(const db::ProcedureCall &call, const QString &ad)
{
    const QVariant v = call.arg(ad);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The orders of the days from the start to the end (both whole days) whose customer belongs to the
// rep, or that the rep sent; a null or empty code takes every rep's. The customer's rep code is
// the one set on the order, else the customer's own.
QString kosul(const db::ProcedureCall &call, db::Params &params)
{
    params.push_back({QStringLiteral("BAS"), tarihArg(call, kBas).toString(Qt::ISODate)});
    params.push_back({QStringLiteral("BIT"), tarihArg(call, kBit).addDays(1).toString(Qt::ISODate)});
    QString sql = QStringLiteral(" WHERE s.tarih >= :BAS AND s.tarih < :BIT");
    const QString kod = call.arg(kPlasiyer).toString().trimmed();
    if (!kod.isEmpty()) {
        params.push_back({QStringLiteral("PLS"), kod});
        sql += QStringLiteral(" AND (COALESCE(sp.PLSKODU, c.PLASIYER_KODU) = :PLS"
                              " OR (s.plasiyermi = 'E' AND s.plasiyer_kodu = :PLS))");
    }
    return sql;
}

const QString kSiparisler = QStringLiteral(" FROM tb_siparis s LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu"
                                           " LEFT JOIN tb_siparis_plasiyer sp ON sp.siparis_no = s.siparis_no");

db::ResultSet siparisAnaliz(db::ProcedureCall &call)
{
    db::Params p;
    const QString where = kosul(call, p);
    // The customer's province stands for the region.
    return call.db().query(QStringLiteral(
        "SELECT c.il AS KOD1, s.siparis_no, COALESCE(sp.PLSKODU, c.PLASIYER_KODU) AS PLSKODU,"
        " s.cari_kodu AS cari_kod, c.cari_isim, s.tarih, s.SEVKTIPI, s.SEVKFIRMA, s.entegre_no, s.onaylanmis,"
        " s.plasiyermi, s.plasiyer_kodu, s.genel_toplam, s.siparis_not, s.siparis_yanit")
        + kSiparisler + where + QStringLiteral(" ORDER BY s.siparis_no"), p);
}

// A product of the lines, as the lines show it: its code as written on them, its name (none when
// the catalogue does not know the code) and its state in each warehouse that has it, all in
// UTF-8 so that a line takes them over without a conversion.
struct Urun {
    QByteArray kod;
    QByteArray ad;
    bool bilinen = false;
    std::vector<std::pair<qlonglong, QByteArray>> durumlar;
    int enIyi = -1; // the best state of all warehouses (the smallest code)

    // The state of the line's own warehouse, else the best one the product has.
    const QByteArray &durum(qlonglong depo) const
    {
        static const QByteArray yok = QByteArrayLiteral("5YOK");
        for (const auto &[kodu, d] : durumlar)
            if (kodu == depo)
                return d;
        return enIyi < 0 ? yok : durumlar[size_t(enIyi)].second;
    }
};

// The catalogue's names and warehouse states of the lines' codes, two statements for all of them.
std::vector<Urun> urunler(const db::Database &db, const QStringList &kodlar, const QHash<QString, int> &sira)
{
    std::vector<Urun> out(static_cast<size_t>(kodlar.size()));
    for (int i = 0; i < kodlar.size(); ++i)
        out[size_t(i)].kod = kodlar[i].toUtf8();
    const db::Params p = {{QStringLiteral("KODLAR"),
                           QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(kodlar)).toJson(QJsonDocument::Compact))}};
    // The catalogue's code stands first in each comparison, so its collation and index decide.
    const db::ResultSet adlar = db.query(QStringLiteral("SELECT j.value, k.STOK_ADI FROM json_each(:KODLAR) j"
                                                        " JOIN TB_STOKSABIT k ON k.STOK_KODU = j.value"), p);
    for (int r = 0; r < adlar.rowCount(); ++r) {
        Urun &u = out[size_t(sira.value(adlar.str(r, 0)))];
        u.ad = adlar.str(r, 1).toUtf8();
        u.bilinen = true;
    }
    const db::ResultSet durumlar = db.query(QStringLiteral("SELECT j.value, sd.DEPO_KODU, sd.STOK_DURUM FROM json_each(:KODLAR) j"
                                                           " JOIN tb_stokdepo sd ON sd.STOK_KODU = j.value"), p);
    for (int r = 0; r < durumlar.rowCount(); ++r) {
        Urun &u = out[size_t(sira.value(durumlar.str(r, 0)))];
        u.durumlar.emplace_back(durumlar.toInt(r, 1), durumlar.str(r, 2).toUtf8());
        if (u.enIyi < 0 || u.durumlar.back().second < u.durumlar[size_t(u.enIyi)].second)
            u.enIyi = int(u.durumlar.size() - 1);
    }
    return out;
}

void metinYaz(db::ResultSet &out, int kolon, const QByteArray &utf8) { out.setText(kolon, utf8.constData(), int(utf8.size())); }

// A text column whose value mostly repeats from one line to the next (the customer, who wrote the
// line): copied without encoding it again for every line.
class TekrarliMetin {
public:
    void kopyala(db::ResultSet &out, int hedef, const db::ResultSet &kaynak, int satir, int kolon)
    {
        if (kaynak.cellType(satir, kolon) != db::ResultSet::CellType::Text) {
            db::hucreyiKopyala(out, hedef, kaynak, satir, kolon);
            return;
        }
        const QString metin = kaynak.str(satir, kolon);
        if (metin != m_metin) {
            m_metin = metin;
            m_utf8 = metin.toUtf8();
        }
        metinYaz(out, hedef, m_utf8);
    }

private:
    QString m_metin;
    QByteArray m_utf8;
};

db::ResultSet siparisAnalizDetay(db::ProcedureCall &call)
{
    db::Params p;
    const QString where = kosul(call, p);
    // A month holds hundreds of thousands of lines over a few thousand products: each product's
    // name and state are read once, not once per line.
    const db::ResultSet satirlar = call.db().query(QStringLiteral(
        "SELECT d.siparis_no, d.stok_kodu, d.cari_kodu AS CARI_KODU, d.miktar, d.DEPO_KODU,"
        " d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,"
        " d.kayit_id AS KAYIT_ID, s.GONDERENID AS GONDEREN_ID, d.netfiyat AS net_fiat, d.nettoplam AS nettutar,"
        " d.kdvli_toplam AS kdvnettutar")
        + kSiparisler + QStringLiteral(" JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no") + where, p);
    const int n = satirlar.rowCount();
    QHash<QString, int> urunSirasi;
    QStringList kodlar;
    std::vector<int> urunOf(static_cast<size_t>(n));
    std::vector<qlonglong> siparisOf(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const QString kod = satirlar.str(r, 1);
        auto it = urunSirasi.constFind(kod);
        if (it == urunSirasi.constEnd()) {
            it = urunSirasi.insert(kod, int(kodlar.size()));
            kodlar << kod;
        }
        urunOf[size_t(r)] = *it;
        siparisOf[size_t(r)] = satirlar.toInt(r, 0);
    }
    const std::vector<Urun> urun = urunler(call.db(), kodlar, urunSirasi);

    // By order, then by product name as the database orders texts (unknown products first). The
    // orders of a range of days mostly come in number order already, so the sorting left is
    // mostly that of each order's few lines.
    std::vector<int> sira(static_cast<size_t>(n));
    std::iota(sira.begin(), sira.end(), 0);
    const auto siparisSirasi = [&](int a, int b) { return siparisOf[size_t(a)] < siparisOf[size_t(b)]; };
    if (!std::is_sorted(sira.begin(), sira.end(), siparisSirasi))
        std::stable_sort(sira.begin(), sira.end(), siparisSirasi);
    const auto adSirasi = [&](int a, int b) {
        const Urun &x = urun[size_t(urunOf[size_t(a)])], &y = urun[size_t(urunOf[size_t(b)])];
        if (!x.bilinen || !y.bilinen)
            return !x.bilinen && y.bilinen;
        return x.ad < y.ad;
    };
    for (auto bas = sira.begin(); bas != sira.end();) {
        const auto son = std::upper_bound(bas, sira.end(), *bas, siparisSirasi);
        std::stable_sort(bas, son, adSirasi);
        bas = son;
    }

    db::ResultSet out;
    out.setColumns({QStringLiteral("siparis_no"), QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"),
                    QStringLiteral("CARI_KODU"), QStringLiteral("miktar"), QStringLiteral("STOK_DURUM"),
                    QStringLiteral("ISK1"), QStringLiteral("ISK2"), QStringLiteral("ISK3"), QStringLiteral("ISK4"),
                    QStringLiteral("ISK5"), QStringLiteral("ISK6"), QStringLiteral("KAYIT_ID"), QStringLiteral("GONDEREN_ID"),
                    QStringLiteral("net_fiat"), QStringLiteral("nettutar"), QStringLiteral("kdvnettutar")});
    out.reserveRows(n);
    TekrarliMetin cari, kaydeden, gonderen;
    for (const int r : sira) {
        const Urun &u = urun[size_t(urunOf[size_t(r)])];
        out.beginRow();
        out.setInt(0, siparisOf[size_t(r)]);
        metinYaz(out, 1, u.kod);
        if (u.bilinen)
            metinYaz(out, 2, u.ad);
        cari.kopyala(out, 3, satirlar, r, 2);
        db::hucreyiKopyala(out, 4, satirlar, r, 3);
        metinYaz(out, 5, u.durum(satirlar.toInt(r, 4)));
        for (int c = 5; c <= 10; ++c) // the discounts
            db::hucreyiKopyala(out, c + 1, satirlar, r, c);
        kaydeden.kopyala(out, 12, satirlar, r, 11);
        gonderen.kopyala(out, 13, satirlar, r, 12);
        for (int c = 13; c <= 15; ++c) // the prices and totals
            db::hucreyiKopyala(out, c + 1, satirlar, r, c);
    }
    return out;
}

} // namespace

void addPlasiyerSiparisAnalizProcedures(db::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ap_SiparisAnaliz"), {kPlasiyer, kBas, kBit}, &siparisAnaliz);
    registry.add(QStringLiteral("ap_SiparisAnalizDetay"), {kPlasiyer, kBas, kBit}, &siparisAnalizDetay);
}

} // namespace companydb::procedures
