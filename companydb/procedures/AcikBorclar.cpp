/*
 * Computes a customer's open debits from the account movements, and loads those movements in date
 * order with their amounts in kuruş.
 */
#include "AcikBorclar.h"

#include "core/Para.h"

#include <algorithm>

namespace companydb::procedures {

namespace {

QDate isoTarih(const QString &metin)
{
    // Only the first ten characters are read, so a date stored with a time part still parses.
    return QDate::fromString(metin.left(10), Qt::ISODate);
}

} // namespace

std::vector<AcikBorc> acikBorclar(const std::vector<Hareket> &hareketler, const QDate &bugun)
{
    // All credits are pooled first and then used up against the debits in input order. For
    // example, debits of 100, 200 and 50 with credits of 250 leave 150 of the second debit and all
    // 50 of the third open.
    std::int64_t odenen = 0;
    for (const Hareket &h : hareketler)
        odenen += h.alacak;
    std::vector<AcikBorc> acik;
    for (const Hareket &h : hareketler) {
        if (h.borc <= 0)
            continue;
        const std::int64_t kapanan = std::min(odenen, h.borc);
        odenen -= kapanan;
        if (h.borc == kapanan)
            continue;
        QDate vade = isoTarih(h.vade);
        if (!vade.isValid())
            vade = isoTarih(h.tarih);
        if (!vade.isValid())
            vade = bugun;
        // Due ten days ago gives gun 10.
        acik.push_back({h.tarih, h.belgeNo, h.aciklama, h.vade, h.borc - kapanan, int(vade.daysTo(bugun))});
    }
    return acik;
}

std::vector<Hareket> cariHareketleri(const db::Database &db, const QString &cari)
{
    // This date order is what makes acikBorclar settle the oldest debits first.
    const db::ResultSet rs = db.query(QStringLiteral(
        "SELECT tarih, belge_no, aciklama, vade_tarihi, borc, alacak FROM tblcahar"
        " WHERE cari_kod = :CARI ORDER BY tarih, inckeyno"),
        {{QStringLiteral("CARI"), cari}});
    std::vector<Hareket> out;
    out.reserve(size_t(rs.rowCount()));
    for (int r = 0; r < rs.rowCount(); ++r)
        out.push_back({rs.str(r, 0), rs.str(r, 1), rs.str(r, 2), rs.str(r, 3), para::kurus(rs.toDouble(r, 4)),
                       para::kurus(rs.toDouble(r, 5))});
    return out;
}

} // namespace companydb::procedures
