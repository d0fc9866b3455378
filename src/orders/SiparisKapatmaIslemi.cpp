#include "orders/SiparisKapatmaIslemi.h"

#include "common/HataYakalayici.h"
#include "orders/SiparisSecimOrtak.h"

namespace orders {

namespace {

// The open sales order lines of a branch with their order header and product; the variants add
// their own conditions at two places (after the header's update flag, and last).
QString listeMetni(bool bakiyeIslem, const QString &stokAdi, const QString &cariKosulu, const QString &sonKosul)
{
    QString t = QStringLiteral("SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR = 'H'"
                               " THEN 'Açık' END AS SIPDURUM,");
    if (bakiyeIslem)
        t += QStringLiteral("TB_SIPARISBAKIYEISLEM.INC_KEY_NO,");
    t += QStringLiteral("TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,"
                        "TBLSIPAMAS.ACIKLAMA,")
         + stokAdi
         + QStringLiteral(",FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN STOK_BAKIYE"
                          " ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,"
                          "STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA");
    if (bakiyeIslem)
        t += QStringLiteral(",TB_SIPARISBAKIYEISLEM ");
    t += QStringLiteral(" WHERE (TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND (STHAR_HTUR = 'H') AND"
                        " (ISNULL(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y') AND ")
         + cariKosulu
         + QStringLiteral("((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND"
                          " (TBLSIPATRA.STOK_KODU = VW_LISTE.STOK_KODU) AND ");
    if (bakiyeIslem)
        t += QStringLiteral("(TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND"
                            " (TBLSIPATRA.STOK_KODU =  TB_SIPARISBAKIYEISLEM.STOK_KODU) AND"
                            " (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) AND (DURUM = 'A') AND"
                            " (ISLEM = 'IPTAL') AND ");
    t += QStringLiteral("(STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))"
                        "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))"
                        "AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND"
                        " (TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND"
                        " (TBLSIPATRA.STHAR_ACIKLAMA = TBLSIPAMAS.CARI_KODU) AND"
                        " ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND ")
         + sonKosul + QStringLiteral(" ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT");
    return t;
}

// Statement 1 marks the order line closed and stamps the time; statement 2 the stock movements
// made against it. Values are bound, so a quote in a code is only a character of the value. A
// line closed already is left as it is, so a second attempt after a failure keeps the first
// closing time and fails on nothing.
const QString kSiparisSatiriKapat = QStringLiteral(
    "UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = :FISNO AND STOK_KODU = :STOK_KODU"
    " AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND STHAR_GCKOD = 'C'"
    " AND STHAR_HTUR = 'H'");
const QString kStokHareketiKapat = QStringLiteral(
    "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :FISNO AND STOK_KODU = :STOK_KODU"
    " AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_GCKOD = 'C'");

} // namespace

QString KapatmaListeSorgusu(KapatmaListesi tur)
{
    const QString stokAdi = QStringLiteral("VW_LISTE.STOK_ADI");
    const QString cari = QStringLiteral("(TBLSIPAMAS.CARI_KODU = :CKOD1) AND ");
    const QString cariSon = QStringLiteral("(STHAR_CARIKOD= :CKOD2)");
    switch (tur) {
    case KapatmaListesi::Siparis:
        return listeMetni(false, stokAdi, QString(), QStringLiteral("(TBLSIPATRA.FISNO=:FISNO)"));
    case KapatmaListesi::Cari:
        return listeMetni(false, stokAdi, cari, cariSon);
    case KapatmaListesi::BakiyeIslem:
        return listeMetni(true, stokAdi, cari, cariSon);
    case KapatmaListesi::Marka:
        break;
    }
    // The branch the user chose, never a fixed one: lines of every branch can be closed by brand.
    return listeMetni(false, QStringLiteral("STOK_ADI"), QString(),
                      QStringLiteral("(MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)"));
}

KapatmaHatasi::KapatmaHatasi(const QString &hataMetni, int kapatilan)
    : erp::ErpError(QStringLiteral("Netsis Uyari Mesajı: %1").arg(hataMetni)
                    + (kapatilan > 0 ? QStringLiteral("\nKapatılan satır sayısı: %1").arg(kapatilan) : QString()))
    , m_kapatilan(kapatilan)
{
}

SiparisKapatici::SiparisKapatici(db::Database db, erp::KernelFactory erp, erp::CompanyLogin giris, QString kapatan,
                                 erp::MessageSink goster)
    : m_db(std::move(db))
    , m_erp(std::move(erp))
    , m_giris(std::move(giris))
    , m_kapatan(std::move(kapatan))
    , m_goster(std::move(goster))
{
}

int SiparisKapatici::kapat(const QList<KapatilacakSatir> &satirlar) const
{
    const erp::ErpLink link(m_erp, m_giris, m_goster);
    if (!link.usable())
        return -1;
    int kapatilan = 0;
    try {
        const auto sorgu = link.queryFacility();
        for (const KapatilacakSatir &satir : satirlar) {
            satiriKapat(*sorgu, satir);
            ++kapatilan;
        }
    } catch (const std::exception &e) {
        throw KapatmaHatasi(hata::HataMetni(e), kapatilan);
    }
    return kapatilan;
}

void SiparisKapatici::satiriKapat(erp::QueryFacility &sorgu, const KapatilacakSatir &satir) const
{
    // One line's balance operation and its two ERP statements together: the embedded ERP works
    // through this connection, so a failure of either statement takes back the other and the
    // operation too. An ERP of its own commits its statements itself; the operation is closed
    // first, so that only a failure of the commit itself can leave a line closed whose operation
    // is still open, and a second attempt then closes it without failing on the line.
    db::Transaction tx(m_db);
    if (!satir.bakiyeIslemNo.isNull())
        siparissecim::BakiyeIsleminiKapat(m_db, m_kapatan, satir.bakiyeIslemNo);
    const db::Params anahtar{{QStringLiteral("FISNO"), satir.belgeNo},
                             {QStringLiteral("STOK_KODU"), satir.stokKodu},
                             {QStringLiteral("STRA_SIPKONT"), satir.sipKont}};
    db::Params satirAnahtari = anahtar;
    satirAnahtari.push_back({QStringLiteral("STHAR_ACIKLAMA"), satir.cariKod});
    sorgu.execute(kSiparisSatiriKapat, satirAnahtari);
    sorgu.execute(kStokHareketiKapat, anahtar);
    tx.commit();
}

} // namespace orders
