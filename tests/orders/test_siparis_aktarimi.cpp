// The transfer of a waiting order into the ERP: the refusals, the document as the ERP tables hold
// it, the retry after a failed company update, and the failures that must leave no transaction.

#include "test_siparis_aktarimi_ortam.h"

#include "core/Messages.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace aktarim_test;
using orders::AktarimDurumu;

namespace {

// Declares the seam members before fx, erp and no. Members are initialised in declaration order,
// so the seam is installed before any database work. fx also exists before the constructor hands
// fx.db() to erp and reads the first waiting order into no.
class SiparisAktarimiTest : public ::testing::Test {
protected:
    SiparisAktarimiTest()
        : erp(fx.db(), QStringLiteral("DEMO"))
        , no(ilkBekleyen(fx.db()))
    {
    }

    // Builds a fresh transfer on each call, sharing the fixture's database and ERP. Only the
    // settings vary, and they default to ayarlar().
    orders::SiparisAktarimi aktarim(const orders::AktarimAyarlari &a = ayarlar()) const
    {
        return orders::SiparisAktarimi(fx.db(), kAktaran, a, erp.kernelFactory());
    }
    const db::Database &db() const { return fx.db(); }
    QString durum() const
    {
        // The order's onaylanmis flag as text; the tests compare it with "H" for waiting and "E"
        // for transferred.
        return db().scalar("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N", {{"N", no}}).toString();
    }

    RecordingMessageSeam seam;
    ScopedMessageSeam scoped{&seam};
    companydb::TemporaryCompanyDatabase fx;
    erp::EmbeddedErp erp;
    qlonglong no;
};

TEST_F(SiparisAktarimiTest, RefusalsBeforeAndInsideTheTransferLeaveTheOrderAndTheErpAsTheyWere)
{
    struct Case {
        const char *name;
        bool muhasebeOnay;
        const char *change; // a statement on order :N
        // Number typed into the dialog's box; empty leaves numbering to the series.
        QString erpNo;
        AktarimDurumu expected;
        QString message;
    };
    // Rows 6 to 8 show the length rule on a typed number: 14 and 16 characters are refused as
    // NumaraEksik with no message, and exactly 15 passes. Row 5 shows that the accounting check
    // comes before the line check.
    const Case cases[] = {
        {"muhasebe onayı bekleniyor", true, nullptr, {}, AktarimDurumu::MuhasebeOnayiYok,
         QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....")},
        {"muhasebe onaylı", true, "UPDATE tb_siparis SET muhasebe_onay = 'E' WHERE siparis_no = :N", {}, AktarimDurumu::Hazir, {}},
        {"muhasebe onayı istenmiyor", false, nullptr, {}, AktarimDurumu::Hazir, {}},
        {"kalemsiz", false, "DELETE FROM tb_siparisdetay WHERE siparis_no = :N", {}, AktarimDurumu::KalemYok,
         QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı")},
        {"muhasebe onayı da bekleniyor, kalemsiz", true, "DELETE FROM tb_siparisdetay WHERE siparis_no = :N", {},
         AktarimDurumu::MuhasebeOnayiYok, QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....")},
        {"14 karakterlik numara", false, nullptr, QStringLiteral("S0000000000001"), AktarimDurumu::NumaraEksik, {}},
        {"16 karakterlik numara", false, nullptr, QStringLiteral("S000000000000001"), AktarimDurumu::NumaraEksik, {}},
        {"15 karakterlik numara", false, nullptr, QStringLiteral("S00000000000001"), AktarimDurumu::Hazir, {}},
        {"cari kodu boş", false, "UPDATE tb_siparis SET cari_kodu = '' WHERE siparis_no = :N", {}, AktarimDurumu::UstBilgiYok,
         QStringLiteral("Sipariş Üst Bilgileri Bulunamadı")},
        {"aktarılmış", false, "UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = :N", {}, AktarimDurumu::ZatenAktarilmis,
         QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..")},
        {"geri çekilmiş", false, "UPDATE tb_siparis SET onaylanmis = 'S' WHERE siparis_no = :N", {},
         AktarimDurumu::ZatenAktarilmis, QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own database and ERP, so one row's change cannot leak into the next.
        companydb::TemporaryCompanyDatabase own;
        erp::EmbeddedErp ownErp(own.db(), QStringLiteral("DEMO"));
        const qlonglong n = ilkBekleyen(own.db());
        if (c.change)
            own.db().exec(QString::fromLatin1(c.change), {{"N", n}});
        // Snapshot of the order flag and the ERP header count, to prove a refusal changed neither.
        const QString before = own.db().scalar("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N", {{"N", n}}).toString();
        const qlonglong erpRows = sayi(own.db(), "SELECT COUNT(*) FROM TBLSIPAMAS");
        orders::AktarimAyarlari a = ayarlar();
        a.muhasebeOnay = c.muhasebeOnay;
        const orders::SiparisAktarimi t(own.db(), kAktaran, a, ownErp.kernelFactory());
        orders::AktarimGirdisi g = girdi(n);
        g.erpNo = c.erpNo;

        // The checks before the question; a state changed by someone else is caught inside the lock.
        const orders::AktarimSonucu before1 = t.denetle(g);
        // Already transferred states pass denetle as Hazir, so this state is expected only from
        // aktar.
        if (c.expected == AktarimDurumu::ZatenAktarilmis) {
            EXPECT_EQ(before1.durum, AktarimDurumu::Hazir);
        } else {
            EXPECT_EQ(before1.durum, c.expected);
            EXPECT_EQ(before1.mesaj, c.message);
        }
        // Ready rows stop after denetle, so aktar never runs for them and no document is written.
        if (c.expected == AktarimDurumu::Hazir)
            continue;
        const orders::AktarimSonucu r = t.aktar(g);
        EXPECT_EQ(r.durum, c.expected);
        EXPECT_EQ(r.mesaj, c.message);
        // After a refusal no transaction may stay open, the order keeps its flag and the ERP gains
        // no header.
        EXPECT_FALSE(own.db().backend().inTransaction());
        EXPECT_EQ(own.db().scalar("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N", {{"N", n}}).toString(), before);
        EXPECT_EQ(sayi(own.db(), "SELECT COUNT(*) FROM TBLSIPAMAS"), erpRows);
        EXPECT_EQ(ownErp.kernelsCreated(), 0); // refused before the ERP was opened
    }
}

// The header and lines as the ERP's tables hold them after a transfer.
struct Aktarilan {
    // baslik holds TBLSIPAMAS, ek holds TBLFATUEK, kalemler holds TBLSIPATRA and siparis holds the
    // order row from tb_siparis.
    db::ResultSet baslik, ek, kalemler, siparis;
};

Aktarilan okuAktarilan(const db::Database &db, qlonglong no)
{
    Aktarilan a;
    a.siparis = db.query("SELECT onaylanmis, entegre, entegre_no, aktaran, siparis_yanit, onay_tarih FROM tb_siparis"
                         " WHERE siparis_no = :N",
                         {{"N", no}});
    // The ERP number stored in entegre_no keys all three ERP tables, each filtered on type code
    // '6'.
    const QString belge = a.siparis.str(0, "entegre_no");
    a.baslik = db.query("SELECT * FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :B", {{"B", belge}});
    a.ek = db.query("SELECT * FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = :B", {{"B", belge}});
    // Lines are sorted by STRA_SIPKONT so they can be compared index by index with the order's own
    // lines.
    a.kalemler = db.query("SELECT * FROM TBLSIPATRA WHERE STHAR_FTIRSIP = '6' AND FISNO = :B ORDER BY STRA_SIPKONT", {{"B", belge}});
    return a;
}

TEST_F(SiparisAktarimiTest, HeaderAndLinesReachTheErpTablesAndTheOrderCarriesTheErpNumber)
{
    // A 250-character note: 100 'a', then 100 'ş', then 50 'c'. It is expected to land in ACIK8,
    // ACIK9 and ACIK10 in 100-character pieces, counted in characters, not bytes.
    const QString note = QString(100, QLatin1Char('a')) + QString(100, QChar(u'ş')) + QString(50, QLatin1Char('c'));
    const db::ResultSet first = db().query("SELECT inckeyno, stok_kodu FROM tb_siparisdetay WHERE siparis_no = :N ORDER BY SIRA",
                                           {{"N", no}});
    ASSERT_GT(first.rowCount(), 0);
    const QString erpCode = first.str(0, "stok_kodu");
    // The first line's stock code gets the suffix "_K2_K3", yet the ERP line below must carry the
    // bare code. For example, "X_K2_K3" reaches the ERP as "X".
    db().exec("UPDATE tb_siparisdetay SET stok_kodu = :S, sp_not = 'kalem notu', isk3 = 2.5, isk6 = 1, KDV_ORANI = 18"
              " WHERE inckeyno = :K",
              {{"S", erpCode + "_K2_K3"}, {"K", first.toInt(0, "inckeyno")}});
    // Freight switched on with an amount, shipment type and carrier, and plasiyermi 'H', so the
    // dealer counts as the sender.
    db().exec("UPDATE tb_siparis SET siparis_not = :NOT, ISNAKLIYE = 1, NAKLIYE_TUTAR = 150.25, SEVKTIPI = 'BVAR',"
              " SEVKFIRMA = 'ARAS KARGO', plasiyermi = 'H' WHERE siparis_no = :N",
              {{"NOT", note}, {"N", no}});
    orders::AktarimAyarlari a = ayarlar();
    a.kdvDahil = true;
    a.projeAktif = true;
    a.projeKodu = QStringLiteral("PRJ-7");
    a.ekBayrak = true;
    orders::AktarimGirdisi g = girdi(no);
    g.basim = true;

    // denetle must report ready before aktar is run on the same settings.
    ASSERT_EQ(aktarim(a).denetle(g).durum, AktarimDurumu::Hazir);
    const orders::AktarimSonucu r = aktarim(a).aktar(g);
    ASSERT_EQ(r.durum, AktarimDurumu::Aktarildi);
    EXPECT_EQ(r.mesaj, QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
    EXPECT_FALSE(r.oncekiBelge);
    EXPECT_TRUE(r.baskiHatasi.isEmpty()) << r.baskiHatasi.toStdString();
    // A series number is 15 characters long and begins with 'S'.
    EXPECT_EQ(r.erpNo.size(), 15);
    EXPECT_TRUE(r.erpNo.startsWith(QLatin1Char('S')));

    const Aktarilan t = okuAktarilan(db(), no);
    EXPECT_EQ(t.siparis.str(0, "onaylanmis"), QStringLiteral("E"));
    EXPECT_EQ(t.siparis.str(0, "entegre"), QStringLiteral("E"));
    EXPECT_EQ(t.siparis.str(0, "entegre_no"), r.erpNo);
    EXPECT_EQ(t.siparis.str(0, "aktaran"), kAktaran);
    EXPECT_EQ(t.siparis.str(0, "siparis_yanit"), QStringLiteral("Yarın sevk edilecek"));
    EXPECT_FALSE(t.siparis.str(0, "onay_tarih").isEmpty());

    ASSERT_EQ(t.baslik.rowCount(), 1);
    EXPECT_EQ(t.baslik.str(0, "CARI_KODU"), kBayi);
    // The ERP header's ACIKLAMA carries the company order number as text.
    EXPECT_EQ(t.baslik.str(0, "ACIKLAMA"), QString::number(no));
    EXPECT_EQ(t.baslik.str(0, "TARIH"), QStringLiteral("2026-12-10"));
    EXPECT_EQ(t.baslik.str(0, "KDV_DAHILMI"), QStringLiteral("E"));
    EXPECT_EQ(t.baslik.str(0, "PROJE_KODU"), QStringLiteral("PRJ-7"));
    EXPECT_EQ(t.baslik.str(0, "EK_BAYRAK"), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(t.baslik.toDouble(0, "NAKLIYE_TUTARI"), 150.25);
    // The header's rep is the dealer card's PLASIYER_KODU, with NULL read as empty.
    EXPECT_EQ(t.baslik.str(0, "PLA_KODU"),
              db().scalar("SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE cari_kod = :C", {{"C", kBayi}}).toString());

    ASSERT_EQ(t.ek.rowCount(), 1);
    EXPECT_EQ(t.ek.str(0, "ACIK3"), QStringLiteral("BVAR"));
    EXPECT_EQ(t.ek.str(0, "ACIK4"), QStringLiteral("ARAS KARGO"));
    EXPECT_EQ(t.ek.str(0, "ACIK8"), QString(100, QLatin1Char('a')));
    EXPECT_EQ(t.ek.str(0, "ACIK9"), QString(100, QChar(u'ş')));
    EXPECT_EQ(t.ek.str(0, "ACIK10"), QString(50, QLatin1Char('c')));
    EXPECT_EQ(t.ek.str(0, "ACIK11"), kBayi); // sent by the dealer himself
    // This text appears only with freight on; the next test, with ISNAKLIYE 0, expects it empty.
    EXPECT_EQ(t.ek.str(0, "ACIK14"), QStringLiteral("NAKLİYE YAZILACAK"));

    // Expected lines come from the stored procedure, in the same order as the ERP lines.
    const db::ResultSet lines = db().query("EXEC ap_SiparisDetayKalem :siparis_no", {{"siparis_no", no}});
    ASSERT_EQ(t.kalemler.rowCount(), lines.rowCount());
    for (int i = 0; i < lines.rowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.kalemler.str(i, "STOK_KODU"), i == 0 ? erpCode : lines.str(i, "stok_kodu"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_GCMIK"), lines.toDouble(i, "miktar"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_BF"), lines.toDouble(i, "brutfiyat"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_NF"), lines.toDouble(i, "netfiyat"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_SATISK"), lines.toDouble(i, "isk1"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_SATISK2"), lines.toDouble(i, "isk2"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STRA_SATISK3"), lines.toDouble(i, "isk3"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STRA_SATISK6"), lines.toDouble(i, "isk6"));
        EXPECT_DOUBLE_EQ(t.kalemler.toDouble(i, "STHAR_KDV"), lines.toDouble(i, "KDV_ORANI"));
        EXPECT_EQ(t.kalemler.toInt(i, "DEPO_KODU"), lines.toInt(i, "DEPO_KODU"));
        EXPECT_EQ(t.kalemler.str(i, "EKALAN1"), lines.str(i, "sp_not"));
        EXPECT_EQ(t.kalemler.str(i, "PROJE_KODU"), QStringLiteral("PRJ-7"));
    }
    EXPECT_DOUBLE_EQ(t.kalemler.toDouble(0, "STRA_SATISK3"), 2.5);
    EXPECT_EQ(t.kalemler.str(0, "EKALAN1"), QStringLiteral("kalem notu"));

    // Printing requested with basim leaves exactly one log row, of type 7, for the new document
    // and the dealer.
    const db::ResultSet printed = db().query("SELECT BELGE_TIPI, BELGE_NO, CARI_KODU FROM TBLBASIMLOG");
    ASSERT_EQ(printed.rowCount(), 1);
    EXPECT_EQ(printed.toInt(0, 0), 7);
    EXPECT_EQ(printed.str(0, 1), r.erpNo);
    EXPECT_EQ(printed.str(0, 2), kBayi);
    // After a transfer the ERP has closed every kernel and company it opened, and no message was
    // shown.
    EXPECT_EQ(erp.kernelsOpen(), 0);
    EXPECT_EQ(erp.companiesOpen(), 0);
    EXPECT_FALSE(db().backend().inTransaction());
    EXPECT_TRUE(seam.shown.isEmpty());
}

// Who the ERP header names as the rep and the sender, where the note is cut, and what is left out
// without freight or project.
TEST_F(SiparisAktarimiTest, RepSenderNoteAndFreightByCase)
{
    struct Case {
        const char *name;
        bool plasiyerDegisir;
        QString kutu;
        bool plasiyerGonderdi;
        int notUzunlugu;
        // Expected rep; empty means the dealer card's rep.
        QString rep;   // empty: the card's rep
        QString acik8, acik9, acik10;
    };
    // Note lengths traced through the split: 99 characters fill ACIK8 only. 100 fill ACIK8 exactly
    // and leave ACIK9 empty. 320 fill three pieces of 100, and the last 20 are not stored. The
    // box's rep is used only when plasiyerDegisir is on and the box is not empty.
    const Case cases[] = {
        {"kutu kapalı", false, QStringLiteral("P02"), false, 0, {}, {}, {}, {}},
        {"kutudaki plasiyer", true, QStringLiteral("P02"), false, 99, QStringLiteral("P02"), QString(99, 'n'), {}, {}},
        {"boş kutu kartınkini bırakır", true, QString(), true, 100, {}, QString(100, 'n'), {}, {}},
        {"uzun not üç parçada kesilir", false, QString(), true, 320, {}, QString(100, 'n'), QString(100, 'n'), QString(100, 'n')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        companydb::TemporaryCompanyDatabase own;
        erp::EmbeddedErp ownErp(own.db(), QStringLiteral("DEMO"));
        const qlonglong n = ilkBekleyen(own.db());
        // Freight off with an amount of 99: the header must still show zero freight.
        own.db().exec("UPDATE tb_siparis SET plasiyermi = :PM, plasiyer_kodu = :PK, siparis_not = :NOT, ISNAKLIYE = 0,"
                      " NAKLIYE_TUTAR = 99 WHERE siparis_no = :N",
                      {{"PM", c.plasiyerGonderdi ? "E" : "H"},
                       {"PK", c.plasiyerGonderdi ? "P01" : ""},
                       {"NOT", QString(c.notUzunlugu, 'n')},
                       {"N", n}});
        orders::AktarimAyarlari a = ayarlar();
        a.plasiyerDegisir = c.plasiyerDegisir;
        orders::AktarimGirdisi g = girdi(n);
        g.plasiyerKodu = c.kutu;
        const orders::AktarimSonucu r = orders::SiparisAktarimi(own.db(), kAktaran, a, ownErp.kernelFactory()).aktar(g);
        ASSERT_EQ(r.durum, AktarimDurumu::Aktarildi);
        const Aktarilan t = okuAktarilan(own.db(), n);
        const QString kart =
            own.db().scalar("SELECT IFNULL(PLASIYER_KODU, '') FROM tb_carisabit WHERE cari_kod = :C", {{"C", kBayi}}).toString();
        ASSERT_FALSE(kart.isEmpty());
        EXPECT_EQ(t.baslik.str(0, "PLA_KODU"), c.rep.isEmpty() ? kart : c.rep);
        // ACIK11 names the rep P01 when the rep sent the order, otherwise the dealer.
        EXPECT_EQ(t.ek.str(0, "ACIK11"), c.plasiyerGonderdi ? QStringLiteral("P01") : kBayi);
        EXPECT_EQ(t.ek.str(0, "ACIK8"), c.acik8);
        EXPECT_EQ(t.ek.str(0, "ACIK9"), c.acik9);
        EXPECT_EQ(t.ek.str(0, "ACIK10"), c.acik10);
        EXPECT_EQ(t.ek.str(0, "ACIK14"), QString());
        EXPECT_DOUBLE_EQ(t.baslik.toDouble(0, "NAKLIYE_TUTARI"), 0);
        // With ayarlar()'s project and flag settings, no project code is written and EK_BAYRAK is
        // 'H'.
        EXPECT_EQ(t.baslik.str(0, "PROJE_KODU"), QString());
        EXPECT_EQ(t.kalemler.str(0, "PROJE_KODU"), QString());
        EXPECT_EQ(t.baslik.str(0, "EK_BAYRAK"), QStringLiteral("H"));
    }
}

TEST_F(SiparisAktarimiTest, ATypedNumberIsUsedAndWithoutSeriesNumberingAnEmptyBoxIsTheErpsToRefuse)
{
    orders::AktarimGirdisi g = girdi(no);
    // A typed 15-character number is used as is, even with another letter than the series' 'S'.
    g.erpNo = QStringLiteral("T00000000000042");
    orders::AktarimSonucu r = aktarim().aktar(g);
    ASSERT_EQ(r.durum, AktarimDurumu::Aktarildi);
    EXPECT_EQ(r.erpNo, QStringLiteral("T00000000000042"));
    EXPECT_EQ(erpBelgeSayisi(db(), no), 1);

    // ilkBekleyen now returns a different order, because the first one is no longer waiting.
    const qlonglong other = ilkBekleyen(db());
    ASSERT_NE(other, no);
    orders::AktarimAyarlari a = ayarlar();
    // Without series numbering and with an empty box, the ERP itself refuses. aktar throws
    // AktarimHatasi with no number, and the order stays 'H'.
    a.seriOtomatik = false;
    try {
        aktarim(a).aktar(girdi(other));
        FAIL() << "numarasız belge kaydedildi";
    } catch (const orders::AktarimHatasi &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Netsis Uyari Mesajı: Belge numarası boş"));
        EXPECT_EQ(e.erpNo(), QString());
    }
    EXPECT_FALSE(db().backend().inTransaction());
    EXPECT_EQ(db().scalar("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N", {{"N", other}}).toString(), "H");
}

// The ERP refuses the document: nothing is left in either database, and the number the series gave
// goes back to the dialog so that a second attempt uses it.
TEST_F(SiparisAktarimiTest, ErpRefusalRollsBackAndHandsTheHeadersNumberBack)
{
    db().exec("UPDATE tb_siparisdetay SET stok_kodu = 'YOK-STOK' WHERE siparis_no = :N AND SIRA = 1", {{"N", no}});
    const qlonglong erpRows = sayi(db(), "SELECT COUNT(*) FROM TBLSIPAMAS");
    QString number;
    try {
        aktarim().aktar(girdi(no));
        FAIL() << "kaydedildi";
    } catch (const orders::AktarimHatasi &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Netsis Uyari Mesajı: Stok kartı bulunamadı: YOK-STOK"));
        // The series number already given to the header comes back with the exception, for the
        // dialog's box.
        number = e.erpNo();
    }
    EXPECT_EQ(number.size(), 15);
    EXPECT_FALSE(db().backend().inTransaction());
    EXPECT_EQ(durum(), QStringLiteral("H"));
    EXPECT_EQ(sayi(db(), "SELECT COUNT(*) FROM TBLSIPAMAS"), erpRows);
    EXPECT_EQ(erp.kernelsOpen(), 0);

    db().exec("UPDATE tb_siparisdetay SET stok_kodu = (SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT 1)"
              " WHERE siparis_no = :N AND SIRA = 1",
              {{"N", no}});
    orders::AktarimGirdisi g = girdi(no);
    g.erpNo = number;
    // Retried with the handed-back number, the document is saved under that same number.
    const orders::AktarimSonucu r = aktarim().aktar(g);
    ASSERT_EQ(r.durum, AktarimDurumu::Aktarildi);
    EXPECT_EQ(r.erpNo, number);
}

TEST_F(SiparisAktarimiTest, APrintErrorIsReportedAndTheTransferStands)
{
    // The embedded kernel, except that its print facility fails.
    class BaskisizCekirdek : public erp::Kernel {
    public:
        // Wraps the embedded kernel and forwards every facility except printing, which throws.
        explicit BaskisizCekirdek(std::unique_ptr<erp::Kernel> ic)
            : m_ic(std::move(ic))
        {
        }
        std::unique_ptr<erp::Company> openCompany(const erp::CompanyLogin &l) override { return m_ic->openCompany(l); }
        std::unique_ptr<erp::Document> newDocument(erp::Company *c, erp::DocumentType t) override { return m_ic->newDocument(c, t); }
        std::unique_ptr<erp::QueryFacility> queryFacility(erp::Company *c) override { return m_ic->queryFacility(c); }
        std::unique_ptr<erp::PrintFacility> printFacility(erp::Company *) override
        {
            throw erp::ErpError(QStringLiteral("Yazıcı bulunamadı"));
        }

    private:
        std::unique_ptr<erp::Kernel> m_ic;
    };
    const erp::KernelFactory gomulu = erp.kernelFactory();
    // The lambda holds its own copy of the embedded factory and wraps each kernel it makes.
    const orders::SiparisAktarimi t(db(), kAktaran, ayarlar(),
                                    [gomulu] { return std::make_unique<BaskisizCekirdek>(gomulu()); });
    orders::AktarimGirdisi g = girdi(no);
    g.basim = true;
    const orders::AktarimSonucu r = t.aktar(g);
    EXPECT_EQ(r.durum, AktarimDurumu::Aktarildi);
    // A print failure does not undo the transfer: the result is still Aktarildi, with the ERP text
    // after "Hata: " in baskiHatasi.
    EXPECT_EQ(r.baskiHatasi, QStringLiteral("Hata: Yazıcı bulunamadı"));
    EXPECT_EQ(durum(), QStringLiteral("E"));
    EXPECT_EQ(erpBelgeSayisi(db(), no), 1);
    EXPECT_EQ(erp.kernelsOpen(), 0);
}

TEST_F(SiparisAktarimiTest, AKernelThatCannotBeCreatedLeavesNoTransactionOpen)
{
    // The factory throws before any kernel exists, so aktar must report CekirdekYok rather than
    // throw.
    const orders::SiparisAktarimi t(db(), kAktaran, ayarlar(), []() -> std::unique_ptr<erp::Kernel> {
        throw erp::ErpError(QStringLiteral("Sınıf kayıtlı değil"));
    });
    const orders::AktarimSonucu r = t.aktar(girdi(no));
    EXPECT_EQ(r.durum, AktarimDurumu::CekirdekYok);
    EXPECT_TRUE(r.mesaj.isEmpty());
    ASSERT_EQ(seam.shown.size(), 1);
    // One kind-1 message joins the fixed text with the ERP error, and the result's own mesaj stays
    // empty.
    EXPECT_EQ(seam.shown.at(0).text, QStringLiteral("NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil"));
    EXPECT_EQ(seam.shown.at(0).kind, 1);

    EXPECT_FALSE(db().backend().inTransaction());
    // another connection can write at once: no lock is left behind
    const db::Database other = companydb::openFolder(fx.dir());
    {
        db::Transaction tx(other);
        EXPECT_EQ(other.exec("UPDATE tb_siparis SET siparis_yanit = 'x' WHERE siparis_no = :N", {{"N", no}}), 1);
        tx.commit();
    }
    // The other connection changed only siparis_yanit, so the order is still waiting.
    EXPECT_EQ(durum(), QStringLiteral("H"));
    // and the next attempt with a working ERP goes through
    EXPECT_EQ(aktarim().aktar(girdi(no)).durum, AktarimDurumu::Aktarildi);
}

TEST_F(SiparisAktarimiTest, ACompanyThatCannotBeOpenedFailsTheTransferWithTheErpText)
{
    orders::AktarimAyarlari a = ayarlar();
    // An unknown company name makes opening the company fail inside the ERP.
    a.erpGirisi.company = QStringLiteral("YOKSIRKET");
    try {
        aktarim(a).aktar(girdi(no));
        FAIL() << "şirketsiz aktarıldı";
    } catch (const orders::AktarimHatasi &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Netsis Uyari Mesajı: Şirket açılmamış"));
    }
    ASSERT_EQ(seam.shown.size(), 1);
    // The shown message carries the ERP's own text, while the exception carries the transfer's
    // text.
    EXPECT_EQ(seam.shown.at(0).text, QStringLiteral("Netsis Hata : Şirket bulunamadı: YOKSIRKET"));
    EXPECT_FALSE(db().backend().inTransaction());
    EXPECT_EQ(durum(), QStringLiteral("H"));
    EXPECT_EQ(erp.kernelsOpen(), 0);
}

// The ERP as a system of its own: its documents are stored by its own connection, on a file the
// company transaction does not cover, so a document it saved stays when the company update fails.
class AyriErpTest : public SiparisAktarimiTest {
protected:
    // Copies the ERP file into a directory of its own and opens it on a separate connection for a
    // separate EmbeddedErp. It also adds a trigger that makes the company update fail while the
    // marker row exists.
    AyriErpTest()
    {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("erp.db"));
        // If the copy fails, the fixture throws and the test does not run.
        if (!QFile::copy(QDir(fx.dir()).filePath(companydb::erpFileName()), path))
            throw db::DbError(QStringLiteral("ERP dosyası kopyalanamadı"));
        db::ConnectionSettings s;
        s.kind = db::ConnectionSettings::Kind::Embedded;
        s.companyFile = path;
        erpDb = db::Database::open(s);
        ayriErp = std::make_unique<erp::EmbeddedErp>(erpDb, QStringLiteral("DEMO"));
        // The company update fails while the marker row is there (a lost connection, a lock time-out).
        db().exec("CREATE TABLE test_engel (n INTEGER)");
        db().exec("INSERT INTO test_engel VALUES (1)");
        // Fires only on updates of onaylanmis, so other writes to the order are unaffected.
        db().exec("CREATE TRIGGER test_guncelleme_engeli BEFORE UPDATE OF onaylanmis ON tb_siparis"
                  " WHEN EXISTS (SELECT 1 FROM test_engel) BEGIN SELECT RAISE(ABORT, 'Sunucu cevap vermedi'); END");
    }
    orders::SiparisAktarimi ayri() const
    {
        return orders::SiparisAktarimi(db(), kAktaran, ayarlar(), ayriErp->kernelFactory());
    }
    // Last number the ERP's 'S' series has given for type '6'.
    qlonglong sonSeriNo() const { return sayi(erpDb, "SELECT SON_NO FROM TBLSERINO WHERE FTIRSIP = '6' AND SERI = 'S'"); }

    QTemporaryDir dir;
    db::Database erpDb;
    std::unique_ptr<erp::EmbeddedErp> ayriErp;
};

TEST_F(AyriErpTest, RetryAfterAFailedCompanyUpdateTakesOverTheSavedDocument)
{
    // The box as the failed attempt leaves it (its number), or emptied by the user.
    for (const bool kutudaNumara : {true, false}) {
        SCOPED_TRACE(kutudaNumara);
        // Each pass picks a new waiting order, since the previous pass transferred its order.
        const qlonglong n = ilkBekleyen(db());
        const qlonglong erpOrders = sayi(erpDb, "SELECT COUNT(*) FROM TBLSIPAMAS");
        QString number;
        try {
            ayri().aktar(girdi(n));
            FAIL() << "şirket güncellemesi geçti";
        } catch (const orders::AktarimHatasi &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Netsis Uyari Mesajı: Sunucu cevap vermedi")))
                << e.message().toStdString();
            number = e.erpNo();
        }
        EXPECT_EQ(number.size(), 15);
        EXPECT_FALSE(db().backend().inTransaction());
        // "H/" means the flag is unchanged and entegre_no is an empty string.
        EXPECT_EQ(db().scalar("SELECT onaylanmis || '/' || entegre_no FROM tb_siparis WHERE siparis_no = :N", {{"N", n}}).toString(),
                  QStringLiteral("H/"));
        EXPECT_EQ(erpBelgeSayisi(erpDb, n), 1); // the ERP kept its document
        const qlonglong series = sonSeriNo();

        // Removing the marker lets the company update through on the retry.
        db().exec("DELETE FROM test_engel");
        orders::AktarimGirdisi g = girdi(n);
        // Whether the box holds the first attempt's number or is empty, the retry must find the
        // saved document and take over its number.
        g.erpNo = kutudaNumara ? number : QString();
        const orders::AktarimSonucu r = ayri().aktar(g);
        ASSERT_EQ(r.durum, AktarimDurumu::Aktarildi);
        EXPECT_TRUE(r.oncekiBelge);
        EXPECT_EQ(r.erpNo, number);
        EXPECT_EQ(erpBelgeSayisi(erpDb, n), 1);
        // The retry adds no header beyond the one the failed attempt saved.
        EXPECT_EQ(sayi(erpDb, "SELECT COUNT(*) FROM TBLSIPAMAS"), erpOrders + 1);
        EXPECT_EQ(sonSeriNo(), series); // no number spent on a document not saved
        EXPECT_EQ(db().scalar("SELECT onaylanmis || '/' || entegre || '/' || entegre_no FROM tb_siparis WHERE siparis_no = :N",
                              {{"N", n}})
                      .toString(),
                  QStringLiteral("E/E/") + number);
        // Once transferred, a further attempt with the same input is refused.
        EXPECT_EQ(ayri().aktar(g).durum, AktarimDurumu::ZatenAktarilmis);
        // Restores the marker so the next pass fails its first attempt again.
        db().exec("INSERT INTO test_engel VALUES (1)");
    }
}

} // namespace
