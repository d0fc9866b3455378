/*
 * Loads one product's data for order entry from the company database. TStokBilgi's loaders query
 * by the StokKodu the caller set and the customer code, and copy row 0 of the result into its
 * public fields. The free functions make short hint texts from single queries. Both pending-order
 * hints share the query text of bekleyenSiparisSorgusu and differ only in select list and
 * direction letter. SayiMetni and TarihMetni format the numbers and dates shown.
 */
#include "StokBilgi.h"

#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"

#include <QLocale>

namespace {

// Pending order lines of the ERP (branch 0, not fully delivered, not marked 'P'), summed per
// product. %1 is the select list, %2 the direction: 'G' purchase, 'C' customer orders.
QString bekleyenSiparisSorgusu(const QString &secim, const QString &yon)
{
    // %1 and %2 are pasted in as text, while the product code stays the bound :STOKKODU parameter.
    return QStringList{
        QStringLiteral("SELECT %1 FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)").arg(secim),
        QStringLiteral("AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%1') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
                       "(STHAR_MALFISK <> FIRMA_DOVMAL))").arg(yon),
        QStringLiteral("AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                       "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))"),
        QStringLiteral("AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU"),
        QStringLiteral("GROUP BY STOK_KODU"),
    }.join(QLatin1Char('\n'));
}

// The first column of the first row, or an empty string when the query returned no rows.
QString ilkSutunMetni(const db::ResultSet &rs)
{
    return rs.isEmpty() ? QString() : rs.str(0, 0);
}

} // namespace

TStokBilgi::TStokBilgi(const db::Database &db, const TProgramUser &user)
    : m_db(db)
    , m_user(user)
{
}

// Resets exactly the fields BilgiGetir fills, and leaves StokKodu and the basket fields of
// SepetKotrol untouched.
void TStokBilgi::bilgiAlanlariniTemizle()
{
    StokAdi.clear();
    ListeFiat = NetFiat = KdvliNetFiyat = 0;
    StokDurum.clear();
    StokDurum1.clear();
    StokDurum2.clear();
    FabrikaDurum = MinSiparis = IskontoKisit = KoliAdedi = Image = 0;
    Birim.clear();
    Uyari.clear();
    StokMiktar = 0;
}

// Only row 0 is read, by column name; any further rows are ignored. MinSiparis and KoliAdedi come
// from BR1_PAYDA and BR2_PAYDA.
bool TStokBilgi::BilgiGetir()
{
    const db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
                                        {{QStringLiteral("STOK_KODU"), StokKodu}, {QStringLiteral("CARIKOD"), m_user.CariKodu}});
    if (rs.isEmpty()) {
        bilgiAlanlariniTemizle();
        return false;
    }
    ListeFiat = rs.toDouble(0, QStringLiteral("LISTE_FIAT"));
    NetFiat = rs.toDouble(0, QStringLiteral("NETMALIYET"));
    KdvliNetFiyat = rs.toDouble(0, QStringLiteral("KDVNETMALIYET"));
    StokDurum = rs.str(0, QStringLiteral("STOK_DURUM"));
    StokDurum1 = rs.str(0, QStringLiteral("STOK_DURUM1"));
    StokDurum2 = rs.str(0, QStringLiteral("STOK_DURUM2"));
    FabrikaDurum = int(rs.toInt(0, QStringLiteral("TSTOKDURUM")));
    StokAdi = rs.str(0, QStringLiteral("STOK_ADI"));
    MinSiparis = int(rs.toInt(0, QStringLiteral("BR1_PAYDA")));
    IskontoKisit = int(rs.toInt(0, QStringLiteral("KISIT")));
    Birim = rs.str(0, QStringLiteral("OLCU_BR1"));
    KoliAdedi = int(rs.toInt(0, QStringLiteral("BR2_PAYDA")));
    Image = int(rs.toInt(0, QStringLiteral("IMG")));
    Uyari = rs.str(0, QStringLiteral("UYARI"));
    StokMiktar = rs.toDouble(0, QStringLiteral("STOKMIKTAR"));
    return true;
}

// Reads row 0 of this customer's basket line for StokKodu. From a product list, the warning is
// shown before the fields are overwritten. It names the user stored on the line and its quantity,
// so 2.5 reads "2,5 adet".
bool TStokBilgi::SepetKotrol()
{
    const db::ResultSet rs = m_db.query(
        QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
                       "and cari_kodu=:cari_kodu"),
        {{QStringLiteral("stok_kodu"), StokKodu}, {QStringLiteral("cari_kodu"), m_user.CariKodu}});
    if (rs.isEmpty()) {
        Yeni = true;
        SiparisMiktar = OzelFiyat = CepIsk = 0;
        SatirNot.clear();
        // A key left from the previous product could let a caller change the wrong line.
        KayitNumarasi = 0;
        return false;
    }
    Yeni = false;
    if (GonderimYeri == QLatin1String("liste")) {
        UyariGoster(QStringLiteral("Bu ürün ") + rs.str(0, QStringLiteral("kayit_id")) + QStringLiteral(" kullanıcı tarafından ")
                        + SayiMetni(rs.toDouble(0, QStringLiteral("miktar")))
                        + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz.."),
                    Dikkat);
    }
    SiparisMiktar = rs.toDouble(0, QStringLiteral("miktar"));
    CepIsk = rs.toDouble(0, QStringLiteral("cep_isk"));
    KayitNumarasi = int(rs.toInt(0, QStringLiteral("inckeyno")));
    SatirNot = rs.str(0, QStringLiteral("sp_not"));
    OzelFiyat = rs.toDouble(0, QStringLiteral("OZELFIYAT"));
    return true;
}

// Uses the customer code passed in, not m_user's. The value is the first column of the procedure's
// first row, or 0 when no row comes back.
double TStokBilgi::SiparisKontrol(const QString &sCariKod) const
{
    const db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"),
                                        {{QStringLiteral("STOKKODU"), StokKodu}, {QStringLiteral("CARIKODU"), sCariKod}});
    return rs.isEmpty() ? 0.0 : rs.toDouble(0, 0);
}

// Pending purchase orders ('G') give the latest order date and the undelivered sum. A date that
// reads as valid goes through TarihMetni; otherwise the column's raw text is shown. With GROUP BY,
// a product with no pending line returns no row, so the text is empty.
QString BekleyenAlimGetir(const db::Database &db, const QString &stokKodu)
{
    const db::ResultSet rs = db.query(
        bekleyenSiparisSorgusu(QStringLiteral("MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT)"), QStringLiteral("G")),
        {{QStringLiteral("STOKKODU"), stokKodu}});
    if (rs.isEmpty())
        return QString();
    const QDateTime tarih = rs.toDateTime(0, 0);
    return QStringLiteral("Siparis Tarihi:") + (tarih.isValid() ? TarihMetni(tarih) : rs.str(0, 0)) + QLatin1Char(' ')
        + SayiMetni(rs.toDouble(0, 1)) + QStringLiteral(" Adet");
}

QString BekleyenMusteriSiparisGetir(const db::Database &db, const TProgramUser &user, const QString &stokKodu)
{
    // Only sales reps are told about other customers' orders; nobody else needs the query.
    if (!user.isSalesRep())
        return QString();
    const db::ResultSet rs = db.query(bekleyenSiparisSorgusu(QStringLiteral("SUM(STHAR_GCMIK-FIRMA_DOVTUT)"), QStringLiteral("C")),
                                      {{QStringLiteral("STOKKODU"), stokKodu}});
    if (rs.isEmpty())
        return QString();
    return QStringLiteral("Müşteri Siparişi :") + SayiMetni(rs.toDouble(0, 0)) + QStringLiteral(" Adet");
}

// The procedure gets the sales-rep flag and decides the text; with no row, the text is empty.
QString TedarikciStokAciklamaGetir(const db::Database &db, const TProgramUser &user, const QString &stokKodu)
{
    return ilkSutunMetni(db.query(QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                                  {{QStringLiteral("STOKKODU"), stokKodu}, {QStringLiteral("PLASIYERMI"), user.isSalesRep()}}));
}

QString StokNotGetir(const db::Database &db, const QString &stokKodu)
{
    return ilkSutunMetni(db.query(QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"), {{QStringLiteral("STOKKODU"), stokKodu}}));
}

// 'g' with 15 significant digits prints whole numbers without decimals and drops trailing zeros,
// and no grouping is added. So 1250.0 gives "1250" and 2.5 gives "2,5".
QString SayiMetni(double value)
{
    QLocale turkce(QLocale::Turkish);
    turkce.setNumberOptions(QLocale::OmitGroupSeparator);
    return turkce.toString(value, 'g', 15);
}

// Midnight is taken as "no time stored", so only the date is printed. Any other time, even one
// second past, adds HH:mm:ss.
QString TarihMetni(const QDateTime &value)
{
    if (value.time() == QTime(0, 0))
        return value.toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}
