/*
 * Moves one waiting company order into the ERP as a sales order and marks it transferred in the
 * company database. denetle only runs the refusal checks of reddet over the header and line rows
 * that oku reads. aktar opens a write transaction, confirms the order still has onaylanmis='H' and
 * repeats the same refusals. It then either takes over a sales order that an earlier attempt
 * saved, or builds a new one (basligiDoldur, kalemleriEkle) and saves it, and finally updates and
 * commits the company row. Any failure from the ERP lookup to the commit rolls back and is thrown
 * as AktarimHatasi with the number the document held; printing runs after the commit and only
 * records its error.
 */
#include "orders/SiparisAktarimi.h"

#include "db/DbError.h"
#include "core/Messages.h"

#include <optional>

namespace orders {

// Outside the anonymous namespace because the header declares it extern, so callers can show the
// same success text.
const QString kAktarildiMesaji = QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...");

namespace {

const QString kMuhasebeOnayiYok = QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....");
const QString kKalemYok = QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı");
const QString kUstBilgiYok = QStringLiteral("Sipariş Üst Bilgileri Bulunamadı");
const QString kZatenAktarilmis = QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");
const QString kNakliye = QStringLiteral("NAKLİYE YAZILACAK");

// Header rows (read at row 0 throughout) and item rows of one company order.
struct Siparis {
    db::ResultSet ust;
    db::ResultSet kalemler;
};

// Both procedures get the same parameter; empty results are not rejected here, reddet turns them
// into refusals.
Siparis oku(const db::Database &db, qlonglong no)
{
    const db::Params p{{QStringLiteral("siparis_no"), no}};
    return {db.query(QStringLiteral("exec ap_SiparisGetir :siparis_no"), p),
            db.query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"), p)};
}

// Refusals without text (NumaraEksik, CekirdekYok, Hazir) leave the message empty.
AktarimSonucu sonuc(AktarimDurumu durum, const QString &mesaj = QString())
{
    AktarimSonucu s;
    s.durum = durum;
    s.mesaj = mesaj;
    return s;
}

// Only a filled box of the wrong length counts: "" passes, a 15-character number passes, "ABC"
// (size 3) is refused.
bool numaraEksik(const AktarimGirdisi &g) { return !g.erpNo.isEmpty() && g.erpNo.size() != 15; }

// The refusals before the question, in the order the dialog gives them.
std::optional<AktarimSonucu> reddet(const AktarimAyarlari &ayarlar, const AktarimGirdisi &g, const Siparis &s)
{
    // Accounting approval is checked only when a header row exists. Lines come before the number
    // box, and the header last, so an order with neither header nor lines gets KalemYok.
    const bool ustVar = s.ust.rowCount() > 0;
    if (ayarlar.muhasebeOnay && ustVar && s.ust.str(0, "muhasebe_onay") == QLatin1String("H"))
        return sonuc(AktarimDurumu::MuhasebeOnayiYok, kMuhasebeOnayiYok);
    if (s.kalemler.rowCount() == 0)
        return sonuc(AktarimDurumu::KalemYok, kKalemYok);
    if (numaraEksik(g))
        return sonuc(AktarimDurumu::NumaraEksik);
    if (!ustVar || s.ust.str(0, "cari_kodu").trimmed().isEmpty())
        return sonuc(AktarimDurumu::UstBilgiYok, kUstBilgiYok);
    return std::nullopt;
}

// The ERP's code of a product: the company code cut before its first "_K".
QString erpStokKodu(const QString &kod)
{
    // For example "ABC_K12" gives "ABC", and "ABC" with no "_K" comes back unchanged.
    const qsizetype at = kod.indexOf(QLatin1String("_K"));
    return at < 0 ? kod : kod.left(at);
}

// A sales order an earlier attempt saved for this company order: its description is the company
// order number, its account the one the order posts to.
QString oncekiBelge(const erp::ErpLink &link, qlonglong siparisNo, const QString &cari)
{
    // With several matches ORDER BY makes the lowest number win. No match gives an empty string,
    // which aktar reads as "no earlier document".
    auto sorgu = link.queryFacility();
    sorgu->open(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :ACIKLAMA"
                               " AND CARI_KODU = :CARI_KODU ORDER BY FATIRS_NO"),
                {{QStringLiteral("ACIKLAMA"), QString::number(siparisNo)}, {QStringLiteral("CARI_KODU"), cari}});
    return sorgu->atEnd() ? QString() : sorgu->field(QStringLiteral("FATIRS_NO"));
}

// Every header value comes from row 0 of ust, which reddet has already required to exist.
void basligiDoldur(erp::Document &belge, const AktarimAyarlari &ayarlar, const AktarimGirdisi &g, const db::ResultSet &ust,
                   bool kosul)
{
    erp::DocumentHeader &h = belge.header();
    const QString kartPlasiyer = ust.str(0, "kart_plasiyer_kodu");
    const QString cari = ust.str(0, "kayit_carikodu");
    // An invalid dialog date falls back to today, and the same date fills the document, delivery
    // and order dates.
    const QDate tarih = g.belgeTarihi.isValid() ? g.belgeTarihi : QDate::currentDate();
    h.customerCode = cari;
    h.date = tarih;
    h.deliveryDate = tarih;
    h.orderDate = tarih;
    h.vatIncluded = ayarlar.kdvDahil;
    if (kosul) {
        belge.conditionOperations();
    } else {
        belge.setBooleanSwitch(true);
        h.salesRep = kartPlasiyer;
    }
    // An empty rep box leaves the card's rep rather than a document without one.
    h.salesRep = ayarlar.plasiyerDegisir && !g.plasiyerKodu.trimmed().isEmpty() ? g.plasiyerKodu.trimmed() : kartPlasiyer;
    // oncekiBelge searches by this description, which is what lets a retried transfer find the
    // document saved by an earlier attempt.
    h.description = QString::number(g.siparisNo);
    const QString not_ = ust.str(0, "siparis_not");
    h.extra[2] = ust.str(0, "SEVKTIPI");
    h.extra[3] = ust.str(0, "SEVKFIRMA");
    // The order note is cut into three 100-character fields: a 250-character note gives 100, 100
    // and 50, and anything past 300 is dropped.
    h.extra[7] = not_.mid(0, 100);
    h.extra[8] = not_.mid(100, 100);
    h.extra[9] = not_.mid(200, 100);
    // When plasiyermi is "E" the order's rep code goes here, otherwise the posting account.
    h.extra[10] = ust.str(0, "plasiyermi") == QLatin1String("E") ? ust.str(0, "plasiyer_kodu") : cari;
    // Freight text and amount are written only for orders flagged ISNAKLIYE.
    if (ust.toBool(0, "ISNAKLIYE")) {
        h.extra[13] = kNakliye;
        h.freight = ust.toDouble(0, "NAKLIYE_TUTAR");
    }
    h.flag = ayarlar.ekBayrak;
    if (ayarlar.projeAktif)
        h.projectCode = ayarlar.projeKodu;
}

// Lines are added in row order, so belge.line(i) is read as the line just created for row i.
void kalemleriEkle(erp::Document &belge, const AktarimAyarlari &ayarlar, const db::ResultSet &kalemler, bool kosul)
{
    for (int i = 0; i < kalemler.rowCount(); ++i) {
        erp::DocumentLine &k = belge.newLine(erpStokKodu(kalemler.str(i, "STOK_KODU")));
        k.quantity = kalemler.toDouble(i, "MIKTAR");
        // The ERP's own view of the line; read before the line is written, it may be the same object.
        const erp::DocumentLine &gorunum = belge.line(i);
        const QDate vade = gorunum.dueDate;
        const int odemeGunu = gorunum.paymentDays;
        k.warehouse = int(kalemler.toInt(i, "DEPO_KODU"));
        k.vatRate = kalemler.toDouble(i, "KDV_ORANI");
        // The six discounts come from columns isk1 to isk6.
        for (int d = 0; d < 6; ++d)
            k.discounts[size_t(d)] = kalemler.toDouble(i, QStringLiteral("isk%1").arg(d + 1));
        k.grossPrice = kalemler.toDouble(i, "brutfiyat");
        k.netPrice = kalemler.toDouble(i, "netfiyat");
        // Under condition pricing the ERP's own due date and payment days are written back onto
        // the line.
        if (kosul) {
            k.dueDate = vade;
            k.paymentDays = odemeGunu;
        }
        k.note = kalemler.str(i, "sp_not");
        if (ayarlar.projeAktif)
            k.projectCode = ayarlar.projeKodu;
    }
}

// Rollback errors are swallowed so that the caller's own result or exception is what gets
// reported.
void geriAl(db::Transaction &tx)
{
    try {
        tx.rollback();
    } catch (...) {
        // A lost connection has dropped the transaction already; the transfer's own error counts.
    }
}

} // namespace

// ErpError is tested first, so an AktarimHatasi, which derives from it, reports its prefixed
// message.
QString ErpHataMetni(const std::exception &e)
{
    if (const auto *erpHata = dynamic_cast<const erp::ErpError *>(&e))
        return erpHata->message();
    if (const auto *dbHata = dynamic_cast<const db::DbError *>(&e))
        return dbHata->message();
    return QString::fromUtf8(e.what());
}

// A branch without a parameter row gives false. NULL reads as 'H', and only "E" switches condition
// pricing on.
bool KosulluFiyat(const erp::ErpLink &link, int sube)
{
    auto sorgu = link.queryFacility();
    sorgu->open(QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU"),
                {{QStringLiteral("SUBE_KODU"), sube}});
    return !sorgu->atEnd() && sorgu->field(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

// The ERP text is prefixed for display; the number travels separately so the dialog can restore
// it.
AktarimHatasi::AktarimHatasi(const QString &erpText, QString erpNo)
    : erp::ErpError(QStringLiteral("Netsis Uyari Mesajı: %1").arg(erpText))
    , m_erpNo(std::move(erpNo))
{
}

// An empty message sink is replaced by one that forwards to UyariGoster.
SiparisAktarimi::SiparisAktarimi(db::Database db, QString kullaniciKodu, AktarimAyarlari ayarlar, erp::KernelFactory erp,
                                 erp::MessageSink goster)
    : m_db(std::move(db))
    , m_kullanici(std::move(kullaniciKodu))
    , m_ayarlar(std::move(ayarlar))
    , m_erp(std::move(erp))
    , m_goster(goster ? std::move(goster) : erp::MessageSink([](const QString &text, int kind) { UyariGoster(text, kind); }))
{
}

// Read-only and outside any transaction; aktar repeats the same reddet later under the lock.
AktarimSonucu SiparisAktarimi::denetle(const AktarimGirdisi &girdi) const
{
    if (const auto red = reddet(m_ayarlar, girdi, oku(m_db, girdi.siparisNo)))
        return *red;
    return sonuc(AktarimDurumu::Hazir);
}

AktarimSonucu SiparisAktarimi::aktar(const AktarimGirdisi &girdi) const
{
    // Checked before the transaction opens, so a bad number box costs no lock.
    if (numaraEksik(girdi))
        return sonuc(AktarimDurumu::NumaraEksik);

    // The write lock first, then the check: a second transfer of the same order waits here and
    // then finds it no longer waiting.
    db::Transaction tx(m_db);
    // No matching row gives a null scalar, and the order counts as no longer waiting.
    const bool bekliyor = !m_db.scalar(QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H'"
                                                      " and siparis_no=:siparis_no"),
                                       {{QStringLiteral("siparis_no"), girdi.siparisNo}})
                               .isNull();
    if (m_kanca)
        m_kanca(bekliyor);
    if (!bekliyor) {
        geriAl(tx);
        return sonuc(AktarimDurumu::ZatenAktarilmis, kZatenAktarilmis);
    }
    // The order is read again inside the transaction so the refusals see the locked state.
    const Siparis siparis = oku(m_db, girdi.siparisNo);
    if (const auto red = reddet(m_ayarlar, girdi, siparis)) {
        geriAl(tx);
        return *red;
    }
    const db::ResultSet &ust = siparis.ust;
    const QString cari = ust.str(0, "kayit_carikodu");
    // A copy of the login, so the branch of this order does not change the stored settings.
    erp::CompanyLogin giris = m_ayarlar.erpGirisi;
    giris.branch = int(ust.toInt(0, "SUBE_KODU"));

    erp::ErpLink link(m_erp, giris, m_goster);
    // Every early return after the transaction opened rolls it back first.
    if (!link.usable()) {
        geriAl(tx);
        return sonuc(AktarimDurumu::CekirdekYok);
    }

    AktarimSonucu s = sonuc(AktarimDurumu::Aktarildi, kAktarildiMesaji);
    // Kept current at each step so the exception can report whatever number the ERP document had.
    QString belgeNo = girdi.erpNo; // what the ERP header holds, handed back on failure
    try {
        // If a previous attempt saved the ERP document but failed before the company update, this
        // reuses its number instead of saving a duplicate.
        const QString onceki = oncekiBelge(link, girdi.siparisNo, cari);
        if (!onceki.isEmpty()) {
            belgeNo = onceki;
            s.oncekiBelge = true;
        } else {
            auto belge = link.newDocument(erp::DocumentType::SalesOrder);
            belge->prepare(0);
            // The series number is used only when the box is empty and the setting allows it;
            // otherwise the box's value, possibly empty, goes into the header.
            if (belgeNo.isEmpty() && m_ayarlar.seriOtomatik) {
                try {
                    belgeNo = belge->nextNumber(girdi.seri);
                } catch (const std::exception &e) {
                    throw erp::ErpError(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(ErpHataMetni(e)));
                }
            }
            belge->header().number = belgeNo;
            // Condition pricing needs both the branch switch and the order's ISKOSUL flag.
            const bool kosul = KosulluFiyat(link, giris.branch) && ust.toBool(0, "ISKOSUL");
            basligiDoldur(*belge, m_ayarlar, girdi, ust, kosul);
            kalemleriEkle(*belge, m_ayarlar, siparis.kalemler, kosul);
            belge->save();
            // Read back after save, since the ERP may have set or changed the number.
            belgeNo = belge->header().number;
        }
        // The onaylanmis = 'H' guard makes a second writer change zero rows; anything but exactly
        // one row throws, and the catch rolls back.
        const int degisen = m_db.exec(
            QStringLiteral("UPDATE tb_siparis SET siparis_yanit = :siparis_yanit, onaylanmis = :onaylanmis,"
                           " onay_tarih = GETDATE(), aktaran = :aktaran, entegre = :entegre, entegre_no = :entegre_no"
                           " WHERE siparis_no = :siparis_no AND onaylanmis = 'H'"),
            {{QStringLiteral("siparis_yanit"), girdi.cevap},
             {QStringLiteral("onaylanmis"), QStringLiteral("E")},
             {QStringLiteral("aktaran"), m_kullanici},
             {QStringLiteral("entegre"), QStringLiteral("E")},
             {QStringLiteral("entegre_no"), belgeNo},
             {QStringLiteral("siparis_no"), girdi.siparisNo}});
        if (degisen != 1)
            throw db::DbError(kZatenAktarilmis);
        tx.commit();
    } catch (const std::exception &e) {
        geriAl(tx);
        throw AktarimHatasi(ErpHataMetni(e), belgeNo);
    }
    s.erpNo = belgeNo;

    // Printing happens after the commit, so a print failure only fills baskiHatasi and the
    // transfer stands.
    if (girdi.basim) {
        try {
            link.printFacility()->print(erp::DocumentType::SalesOrder, belgeNo, cari);
        } catch (const std::exception &e) {
            s.baskiHatasi = QStringLiteral("Hata: ") + ErpHataMetni(e);
        }
    }
    return s;
}

} // namespace orders
