/*
 * Turns selected open order lines of one customer into a single ERP dispatch note.
 * IrsaliyeSatirSorgusu fills the one listing template for the grid. olustur reruns denetle,
 * re-reads the lines through tazele, cuts quantities with StokSiniriniUygula and drops lines left
 * with nothing to ship. The note, the removal of the lines from the company's shipment list and
 * the closing of balance operations share one company transaction, and any failure before the
 * commit rolls it back and leaves as IrsaliyeHatasi. Printing comes only after the commit, so a
 * print failure never undoes the note.
 */
#include "orders/IrsaliyeOlusturma.h"

#include "orders/SiparisAktarimi.h"

#include "core/Messages.h"
#include "core/Para.h"
#include "db/DbError.h"

#include <QHash>
#include <algorithm>

namespace orders {

const QString kIrsaliyeOlusturulduMesaji = QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...");

namespace {

const QString kSatirSecilmedi = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
const QString kStokYok = QStringLiteral("Teslim edilecek stok bulunamadı......");

// What every listing returns. The first discount is shown and sent as the ERP stores it, like the
// other five.
const char *const kSecim =
    "SELECT %1TBLSIPATRA.*,STHAR_SATISK AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,"
    "%2STOK_ADI,FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE"
    " ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,TBLSIPAMAS.CARI_KODU,"
    "(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * STHAR_NF) AS NETTUTAR,"
    "STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,%3,TBLSIPATRA%4 WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU)"
    " AND (STHAR_HTUR = 'H') AND (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')%5"
    " AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = %3.STOK_KODU)%6"
    " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))"
    "AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO)"
    " AND (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU)"
    " AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND %7"
    " ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC";

IrsaliyeSonucu sonuc(IrsaliyeDurumu durum, const QString &mesaj = QString())
{
    IrsaliyeSonucu s;
    s.durum = durum;
    s.mesaj = mesaj;
    return s;
}

// The extra descriptions of the order the first shipped line comes from.
std::optional<std::array<QString, 14>> faturaEk(const erp::ErpLink &link, const QString &siparisNo, const QString &cari)
{
    // Runs through the ERP link's own query and matches order number and customer on kind '6';
    // with no row nothing is returned and the header's extra fields stay as prepared.
    auto sorgu = link.queryFacility();
    sorgu->open(QStringLiteral("SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,"
                               "ACIK14 FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'"),
                {{QStringLiteral("FATIRSNO"), siparisNo}, {QStringLiteral("CKOD"), cari}});
    if (sorgu->atEnd())
        return std::nullopt;
    std::array<QString, 14> ek;
    for (int i = 0; i < 14; ++i)
        ek[size_t(i)] = sorgu->field(QStringLiteral("ACIK%1").arg(i + 1));
    return ek;
}

void geriAl(db::Transaction &tx)
{
    try {
        tx.rollback();
    } catch (...) {
        // A lost connection has dropped the transaction already; the note's own error counts.
    }
}

} // namespace

QString SiparisCarisi(const db::Database &erpDb, const QString &belgeNo)
{
    const QVariant cari = erpDb.scalar(QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO"
                                                      " AND FTIRSIP='6'"),
                                       {{QStringLiteral("BELGENO"), belgeNo}});
    return cari.isNull() ? QString() : cari.toString();
}

std::optional<CariKosulu> CariKosuluOku(const db::Database &db, const QString &cariKodu)
{
    // ISKOSUL is 1 exactly when KOSUL_KODU is neither null nor empty; an unknown customer gives
    // nullopt rather than a default condition.
    const db::ResultSet rs = db.query(
        QStringLiteral("SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,"
                       "CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"),
        {{QStringLiteral("CARI_KOD"), cariKodu}});
    if (rs.rowCount() == 0)
        return std::nullopt;
    CariKosulu c;
    c.isKosul = rs.toBool(0, "ISKOSUL");
    c.plasiyerKodu = rs.str(0, "PLASIYER_KODU");
    return c;
}

std::optional<SatirSorgusu> IrsaliyeSatirSorgusu(const ListeGirdisi &g)
{
    // Placeholders of the template: %1 and %2 prefix the select list and the stock name, and %3 is
    // the stock view, used twice, in FROM and in the STOK_KODU join. %4 adds a table, %5 and %6
    // add conditions and %7 is the closing filter; one multi-argument arg call fills all of them.
    const QString secim = QString::fromLatin1(kSecim);
    SatirSorgusu s;
    s.params.push_back({QStringLiteral("SUBE_KODU"), g.subeKodu});
    // An order number wins over a customer: with both given only FISNO filters and the customer is
    // not bound.
    if (!g.belgeNo.trimmed().isEmpty()) {
        s.metin = secim.arg(QString(), QString(), QStringLiteral("QIV_VW_STOKSABIT"), QString(), QString(), QString(),
                            QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"));
        s.params.push_back({QStringLiteral("FISNO"), g.belgeNo});
        return s;
    }
    if (g.cariKodu.trimmed().isEmpty())
        return std::nullopt;
    // The customer is bound under two names, CKOD1 for the order header and CKOD2 for the lines.
    s.params.push_back({QStringLiteral("CKOD1"), g.cariKodu});
    s.params.push_back({QStringLiteral("CKOD2"), g.cariKodu});
    const QString cari = QStringLiteral(" AND (TBLSIPAMAS.CARI_KODU = :CKOD1)");
    // Balance mode reads the company database: stock names come from VW_LISTE, and only open ('A')
    // SEVK operations matching customer, product and order are joined, each adding its INC_KEY_NO
    // to the columns.
    if (g.bakiyeIslem) {
        s.sirketVeritabani = true;
        s.metin = secim.arg(QStringLiteral("TB_SIPARISBAKIYEISLEM.INC_KEY_NO,"), QStringLiteral("VW_LISTE."),
                            QStringLiteral("VW_LISTE"), QStringLiteral(",TB_SIPARISBAKIYEISLEM"), cari,
                            QStringLiteral(" AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD)"
                                           " AND (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU)"
                                           " AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO)"
                                           " AND (DURUM = 'A') AND (ISLEM = 'SEVK')"),
                            QStringLiteral("(STHAR_CARIKOD= :CKOD2)"));
        return s;
    }
    s.metin = secim.arg(QString(), QString(), QStringLiteral("QIV_VW_STOKSABIT"), QString(), cari, QString(),
                        QStringLiteral("(STHAR_CARIKOD= :CKOD2)"));
    return s;
}

void StokSiniriniUygula(std::vector<IrsaliyeSatiri> &satirlar)
{
    // Whole units of a thousandth, so that sums of quantities compare exactly.
    auto birim = [](double miktar) { return std::max<std::int64_t>(0, para::birimOlarak(miktar, 3).value_or(0)); };
    // First pass: per product code, compared trimmed and upper-cased, the smallest stock any of
    // its lines reports; negative or unconvertible amounts count as 0.
    QHash<QString, std::int64_t> kalanStok;
    for (const IrsaliyeSatiri &s : satirlar) {
        const QString kod = s.stokKodu.trimmed().toUpper();
        const std::int64_t stok = birim(s.bakiye);
        kalanStok[kod] = kalanStok.contains(kod) ? std::min(kalanStok[kod], stok) : stok;
    }
    // Second pass, in grid order: each line takes the least of its quantity, its open quantity and
    // the stock left, and the stock left then shrinks by that amount. Stock 5 with lines asking 3
    // and 4, open 3 and 4: they get 3 and 2, and a third line of that product gets 0.
    for (IrsaliyeSatiri &s : satirlar) {
        std::int64_t &stok = kalanStok[s.stokKodu.trimmed().toUpper()];
        const std::int64_t miktar = std::min<std::int64_t>({birim(s.kesilecek), birim(s.kalan), stok});
        stok -= miktar;
        s.kesilecek = double(miktar) / 1000.0;
    }
}

std::int64_t SecilenTutarKurus(const std::vector<std::int64_t> &netTutarlarKurus)
{
    std::int64_t toplam = 0;
    for (std::int64_t t : netTutarlarKurus)
        toplam += t;
    return toplam;
}

IrsaliyeHatasi::IrsaliyeHatasi(const QString &erpText, QString irsaliyeNo)
    : erp::ErpError(QStringLiteral("Netsis Uyari Mesajı: %1").arg(erpText))
    , m_no(std::move(irsaliyeNo))
{
}

IrsaliyeOlusturma::IrsaliyeOlusturma(db::Database sirketDb, IrsaliyeAyarlari ayarlar, erp::KernelFactory erp,
                                     erp::MessageSink goster)
    : m_db(std::move(sirketDb))
    , m_ayarlar(std::move(ayarlar))
    , m_erp(std::move(erp))
    , m_goster(goster ? std::move(goster) : erp::MessageSink([](const QString &text, int kind) { UyariGoster(text, kind); }))
{
}

// Checks run in a fixed order and the first failure is the result: a 12-character note number
// gives NumaraEksik even with no line selected. An empty list counts only while the list is open,
// and the stock test sums just positive quantities.
IrsaliyeSonucu IrsaliyeOlusturma::denetle(const IrsaliyeGirdisi &g) const
{
    if (g.listeAcik && g.listeSatirSayisi == 0)
        return sonuc(IrsaliyeDurumu::ListeBos);
    if (g.cariKodu.trimmed().isEmpty())
        return sonuc(IrsaliyeDurumu::CariBos);
    if (!g.irsaliyeNo.isEmpty() && g.irsaliyeNo.size() != 15)
        return sonuc(IrsaliyeDurumu::NumaraEksik);
    if (g.secilenler.empty())
        return sonuc(IrsaliyeDurumu::SatirSecilmedi, kSatirSecilmedi);
    double toplam = 0;
    for (const IrsaliyeSatiri &s : g.secilenler) {
        if (s.kesilecek > 0)
            toplam += s.kesilecek;
    }
    if (!(toplam > 0))
        return sonuc(IrsaliyeDurumu::StokYok, kStokYok);
    return sonuc(IrsaliyeDurumu::Hazir);
}

// The selected lines as the ERP and the stock stand now: a line another note delivered since the
// list was read (or a note whose company part failed after the ERP kept it) has nothing open any
// more, and stock shipped since then is gone.
std::vector<IrsaliyeSatiri> IrsaliyeOlusturma::tazele(const IrsaliyeGirdisi &g) const
{
    std::vector<IrsaliyeSatiri> satirlar = g.secilenler;
    // Without the list's database, or with nothing selected, the lines come back as the grid had
    // them.
    if (!g.listeDb.isValid() || satirlar.empty())
        return satirlar;
    QStringList isaretler;
    db::Params p;
    for (size_t i = 0; i < satirlar.size(); ++i) {
        isaretler << QStringLiteral(":K%1").arg(i);
        p.push_back({QStringLiteral("K%1").arg(i), satirlar[i].sira});
    }
    const QString stok = g.bakiyeIslem ? QStringLiteral("VW_LISTE") : QStringLiteral("QIV_VW_STOKSABIT");
    const db::ResultSet rs = g.listeDb.query(
        QStringLiteral("SELECT TBLSIPATRA.INCKEYNO, (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK, STOK_BAKIYE FROM TBLSIPATRA,%1"
                       " WHERE (TBLSIPATRA.STOK_KODU = %1.STOK_KODU) AND (STHAR_HTUR = 'H') AND TBLSIPATRA.INCKEYNO IN (%2)")
            .arg(stok, isaretler.join(QLatin1Char(','))),
        p);
    QHash<qlonglong, int> satirOf;
    for (int r = 0; r < rs.rowCount(); ++r)
        satirOf.insert(rs.toInt(r, "INCKEYNO"), r);
    for (IrsaliyeSatiri &s : satirlar) {
        const int r = satirOf.value(s.sira, -1);
        // No row any more (deleted, no longer an 'H' line, or no stock row to join): nothing is
        // open, so the stock limit cuts the line to 0.
        if (r < 0) {
            s.kalan = 0;
            continue;
        }
        // Both values can only fall: a grid showing 4 open while the ERP now reports 1 gives 1,
        // but a reported 6 leaves 4.
        s.kalan = std::min(s.kalan, rs.toDouble(r, "KALANMIK"));
        s.bakiye = std::min(s.bakiye, rs.toDouble(r, "STOK_BAKIYE"));
    }
    return satirlar;
}

// The control sheet replaces the ERP print only when the setting is on and the callback is set;
// any std::exception becomes the returned text, and an empty string means it printed.
QString IrsaliyeOlusturma::yazdir(const erp::ErpLink &link, const QString &no, const QString &cari) const
{
    try {
        if (m_ayarlar.ozelBasim && kontrolFisi)
            kontrolFisi(no, cari);
        else
            link.printFacility()->print(erp::DocumentType::DispatchNote, no, cari);
    } catch (const std::exception &e) {
        return QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(ErpHataMetni(e));
    }
    return {};
}

IrsaliyeSonucu IrsaliyeOlusturma::olustur(const IrsaliyeGirdisi &g) const
{
    // The checks run again, so a caller that skipped denetle gets the same refusals.
    IrsaliyeSonucu red = denetle(g);
    if (red.durum != IrsaliyeDurumu::Hazir)
        return red;

    // Fresh values first, then the stock limit, then lines left at 0 or below are dropped; with
    // none left no transaction is begun.
    std::vector<IrsaliyeSatiri> satirlar = tazele(g);
    StokSiniriniUygula(satirlar);
    satirlar.erase(std::remove_if(satirlar.begin(), satirlar.end(), [](const IrsaliyeSatiri &s) { return !(s.kesilecek > 0); }),
                   satirlar.end());
    if (satirlar.empty())
        return sonuc(IrsaliyeDurumu::StokYok, kStokYok);

    // The transaction begins before the ERP link, so the ERP's writes and the company updates
    // commit or roll back together.
    db::Transaction tx(m_db);
    erp::CompanyLogin giris = m_ayarlar.erpGirisi;
    giris.branch = g.sube;
    erp::ErpLink link(m_erp, giris, m_goster);
    if (!link.usable()) {
        geriAl(tx);
        return sonuc(IrsaliyeDurumu::CekirdekYok);
    }

    // The number may be empty here; with automatic series the ERP supplies the next one for the
    // given series, and a failure there gets its own caption before the outer handler turns it
    // into IrsaliyeHatasi.
    QString belgeNo = g.irsaliyeNo;
    try {
        auto belge = link.newDocument(erp::DocumentType::DispatchNote);
        if (belgeNo.isEmpty() && m_ayarlar.seriOtomatik) {
            try {
                belgeNo = belge->nextNumber(g.seri);
            } catch (const std::exception &e) {
                throw erp::ErpError(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(ErpHataMetni(e)));
            }
        }
        // Conditional pricing needs both the branch's setting and the customer's condition;
        // otherwise the sales rep comes from the customer record.
        const bool kosul = KosulluFiyat(link, g.sube) && g.cari.isKosul;
        belge->prepare(0);
        erp::DocumentHeader &h = belge->header();
        h.number = belgeNo;
        h.customerCode = g.cariKodu.trimmed();
        const QDate tarih = g.tarih.isValid() ? g.tarih : QDate::currentDate();
        h.date = tarih;
        h.deliveryDate = tarih;
        h.orderDate = tarih;
        h.vatIncluded = false;
        // The extra descriptions come only from the first line's order, even when the lines span
        // several orders.
        if (const auto ek = faturaEk(link, satirlar.front().siparisNo, h.customerCode))
            h.extra = *ek;
        if (kosul) {
            belge->conditionOperations();
        } else {
            belge->setBooleanSwitch(true);
            h.salesRep = g.cari.plasiyerKodu;
        }
        if (m_ayarlar.projeAktif)
            h.projectCode = m_ayarlar.projeKodu;

        for (const IrsaliyeSatiri &s : satirlar) {
            erp::DocumentLine &k = belge->newLine(s.stokKodu);
            k.quantity = s.kesilecek;
            k.grossPrice = s.brutFiyat;
            k.orderNumber = s.siparisNo;
            k.orderLineKey = s.siparisKontrol;
            k.discounts = s.iskonto;
            k.netPrice = s.netFiyat;
            k.vatRate = s.kdv;
            k.warehouse = s.depo;
            k.note = s.satirNotu;
            k.dueDate = s.vade;
            k.paymentDays = s.odemeGun;
            if (m_ayarlar.projeAktif)
                k.projectCode = m_ayarlar.projeKodu;
            try {
                m_db.exec(QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"),
                          {{QStringLiteral("siparis_no"), s.aciklama.trimmed().toLongLong()},
                           {QStringLiteral("stok_kodu"), s.stokKodu}});
            } catch (const db::DbError &) {
                // The company's own shipment list may not know the line (or the table); the note stands.
            }
            // Balance operations close inside the same transaction; unlike the delete above, a
            // failure here aborts the whole note.
            if (g.bakiyeIslem && !s.bakiyeIslemKey.isNull()) {
                m_db.exec(QStringLiteral("UPDATE tb_siparisbakiyeislem   SET durum ='K'      ,kapatan_kullanici = :kapatan_kullanici"
                                         "      ,kapatma_tarihi    = GETDATE() WHERE inc_key_no=:inc_key_no"),
                          {{QStringLiteral("kapatan_kullanici"), g.kapatanKullanici},
                           {QStringLiteral("inc_key_no"), s.bakiyeIslemKey}});
            }
        }
        // save follows every company update and precedes the commit, so a failed save still rolls
        // them back.
        belge->save();
        belgeNo = h.number;
        if (kayitSonrasi)
            kayitSonrasi();
        // A throwing kayitSonrasi also rolls back, so a failure after the ERP saved can be
        // produced.
        tx.commit();
    } catch (const std::exception &e) {
        // Every failure, ERP or database, leaves one way: rollback, then IrsaliyeHatasi with the
        // number known so far.
        geriAl(tx);
        throw IrsaliyeHatasi(ErpHataMetni(e), belgeNo);
    }

    IrsaliyeSonucu s = sonuc(IrsaliyeDurumu::Olusturuldu, kIrsaliyeOlusturulduMesaji);
    s.irsaliyeNo = belgeNo;
    s.sevkedilen = satirlar;
    // The note is committed: a print failure is only reported.
    if (g.basim)
        s.baskiHatasi = yazdir(link, belgeNo, g.cariKodu.trimmed());
    return s;
}

} // namespace orders
