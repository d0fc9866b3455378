#pragma once

#include "db/Database.h"
#include "erp/ErpError.h"
#include "erp/ErpLink.h"

#include <QList>
#include <QString>
#include <QVariant>

// Closing open lines of ERP sales orders that will not be delivered: the listings of the two
// closing dialogs and the closing itself through the ERP's query facility. No widgets.
namespace orders {

// Which open lines a closing dialog lists.
enum class KapatmaListesi {
    Siparis,     // one ERP order: FISNO, SUBE_KODU
    Cari,        // one customer: CKOD1, CKOD2, SUBE_KODU
    BakiyeIslem, // one customer's open cancellations of the balance operations: CKOD1, CKOD2, SUBE_KODU
    Marka,       // one brand: MKOD, SUBEKODU, SUBE_KODU
};

// The statement of a listing; every value is a parameter.
QString KapatmaListeSorgusu(KapatmaListesi tur);

// One selected line: the ERP order number, the product, the order line's key, the order's
// customer, and the balance operation it carries out (null when the list did not come from them).
struct KapatilacakSatir {
    QVariant belgeNo;
    QVariant stokKodu;
    QVariant sipKont;
    QVariant cariKod;
    QVariant bakiyeIslemNo;
};

// A closing that stopped part-way: the ERP's (or the database's) text as "Netsis Uyari Mesajı: %s"
// and how many lines were closed before it. Those lines stay closed.
class KapatmaHatasi : public erp::ErpError {
public:
    KapatmaHatasi(const QString &hataMetni, int kapatilan);
    int kapatilan() const { return m_kapatilan; }

private:
    int m_kapatilan = 0;
};

class SiparisKapatici {
public:
    // kapatan: the user's sales rep code, written into each balance operation closed.
    SiparisKapatici(db::Database db, erp::KernelFactory erp, erp::CompanyLogin giris, QString kapatan,
                    erp::MessageSink goster);

    // Closes the lines in the given order and returns how many were closed; -1 when the ERP
    // kernel could not be created (the link has shown its message, nothing was done). Throws
    // KapatmaHatasi. The company and the kernel are closed in every case.
    int kapat(const QList<KapatilacakSatir> &satirlar) const;

private:
    void satiriKapat(erp::QueryFacility &sorgu, const KapatilacakSatir &satir) const;

    db::Database m_db;
    erp::KernelFactory m_erp;
    erp::CompanyLogin m_giris;
    QString m_kapatan;
    erp::MessageSink m_goster;
};

} // namespace orders
