#pragma once

#include "db/Database.h"
#include "erp/ErpError.h"
#include "erp/ErpLink.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One dispatch note in the ERP from open order lines of one customer, without widgets: the
// listing statements, the checks before the question, and the note itself inside one company
// transaction (the embedded ERP runs over the same connection, so its document and the company
// updates commit together). No line ships more than is still open in the ERP when the note is
// built, and the lines of one product together never ship more than its stock on hand, so a
// retry after a failure cannot deliver the same lines twice.
namespace orders {

// Positions of the line grid: the note is built by position.
enum IrsaliyeKolonu {
    kIrsBelgeTarihi, kIrsBelgeNo, kIrsKN, kIrsTeslimTarihi, kIrsStokKodu, kIrsStokAdi, kIrsMiktar,
    kIrsTeslimMiktar, kIrsKalanMiktar, kIrsStokBakiye, kIrsKesilecekMiktar, kIrsBrutFiyat, kIrsSira,
    kIrsTesCariKodu, kIrsKosulKodu, kIrsAciklama, kIrsIsk1, kIrsIsk2, kIrsIsk3, kIrsIsk4, kIrsIsk5, kIrsIsk6,
    kIrsNetFiyat, kIrsDepoKodu, kIrsBakiyeIslemKey, kIrsNetTutar, kIrsEkAlan1, kIrsVadeTarih, kIrsVadeGun,
    kIrsKolonSayisi
};

// The customer of the first order whose number matches (wildcards work); empty when none.
QString SiparisCarisi(const db::Database &erpDb, const QString &belgeNo);

struct CariKosulu {
    bool isKosul = false;   // the customer has a pricing condition
    QString plasiyerKodu;
};
std::optional<CariKosulu> CariKosuluOku(const db::Database &db, const QString &cariKodu);

struct ListeGirdisi {
    QString belgeNo;
    QString cariKodu;
    QString subeKodu;
    bool bakiyeIslem = false; // "Sipariş Bakiye İşlemlerindekini getir"
};

// One of the three listings: by order number or by customer on the ERP database, or the
// customer's open shipment operations on the company database.
struct SatirSorgusu {
    QString metin;
    db::Params params;
    bool sirketVeritabani = false;
};
// Empty when neither an order number nor a customer is given.
std::optional<SatirSorgusu> IrsaliyeSatirSorgusu(const ListeGirdisi &girdi);

// One selected grid row, read by position.
struct IrsaliyeSatiri {
    QString siparisNo;        // 1
    int siparisKontrol = 0;   // 2, the order line's key
    QString stokKodu;         // 4
    double kalan = 0;         // 8
    double bakiye = 0;        // 9
    double kesilecek = 0;     // 10
    double brutFiyat = 0;     // 11
    qlonglong sira = 0;       // 12, INCKEYNO
    QString aciklama;         // 15, the company order number
    std::array<double, 6> iskonto{}; // 16-21
    double netFiyat = 0;      // 22
    int depo = 0;             // 23
    QVariant bakiyeIslemKey;  // 24
    QString satirNotu;        // 26
    QDate vade;               // 27
    int odemeGun = 0;         // 28
    double kdv = 0;           // the order line's VAT rate
};

// The quantity of each line: never above what it still awaits nor above what is listed to ship,
// and the lines of one product together never above that product's stock, taken in the given
// order.
void StokSiniriniUygula(std::vector<IrsaliyeSatiri> &satirlar);

// The amount of the selected rows in kuruş (open quantity times net price, per row rounded).
std::int64_t SecilenTutarKurus(const std::vector<std::int64_t> &netTutarlarKurus);

struct IrsaliyeAyarlari {
    bool seriOtomatik = false; // SeriOtomatik
    bool projeAktif = false;   // ProjeAktif
    QString projeKodu;         // ProjeKodu
    bool ozelBasim = false;    // IrsaliyeOzelBasim: the control sheet instead of the ERP's print
    erp::CompanyLogin erpGirisi; // the branch is the chosen one, set by the note
};

struct IrsaliyeGirdisi {
    bool listeAcik = false;
    int listeSatirSayisi = 0;
    db::Database listeDb;      // the database the list came from; re-read before the note
    bool bakiyeIslem = false;
    QString cariKodu;
    QString irsaliyeNo;        // empty, or exactly 15 characters
    QString seri;
    QDate tarih;
    int sube = 0;
    bool basim = false;
    CariKosulu cari;
    QString kapatanKullanici;  // the user's sales rep code, for the balance operations
    std::vector<IrsaliyeSatiri> secilenler; // in grid order
};

enum class IrsaliyeDurumu {
    Hazir,
    Olusturuldu,
    ListeBos,       // focus "Sipariş No"
    CariBos,        // focus "Cari Kodu"
    NumaraEksik,    // focus "İrsaliye No"
    SatirSecilmedi,
    StokYok,
    CekirdekYok,    // the link has shown its message
};

struct IrsaliyeSonucu {
    IrsaliyeDurumu durum = IrsaliyeDurumu::Hazir;
    QString mesaj;
    QString irsaliyeNo;
    QString baskiHatasi; // "Irsaliye Basılamadı. Hata mesaji: ..."; the note stands
    std::vector<IrsaliyeSatiri> sevkedilen;
};

// A failure between opening the ERP and the commit: everything is rolled back and irsaliyeNo()
// is the number the ERP header held.
class IrsaliyeHatasi : public erp::ErpError {
public:
    IrsaliyeHatasi(const QString &erpText, QString irsaliyeNo);
    const QString &irsaliyeNo() const { return m_no; }

private:
    QString m_no;
};

extern const QString kIrsaliyeOlusturulduMesaji;

class IrsaliyeOlusturma {
public:
    IrsaliyeOlusturma(db::Database sirketDb, IrsaliyeAyarlari ayarlar, erp::KernelFactory erp,
                      erp::MessageSink goster = {});

    // The checks before the question.
    IrsaliyeSonucu denetle(const IrsaliyeGirdisi &girdi) const;
    // The note, after a "yes". Throws IrsaliyeHatasi.
    IrsaliyeSonucu olustur(const IrsaliyeGirdisi &girdi) const;

    // The control sheet (IrsaliyeOzelBasim): number and customer of the note. Throws on failure.
    std::function<void(const QString &irsaliyeNo, const QString &cariKodu)> kontrolFisi;
    // Tests only: runs after the ERP saved the note, before the company commit.
    std::function<void()> kayitSonrasi;

private:
    std::vector<IrsaliyeSatiri> tazele(const IrsaliyeGirdisi &girdi) const;
    QString yazdir(const erp::ErpLink &link, const QString &no, const QString &cari) const;

    db::Database m_db;
    IrsaliyeAyarlari m_ayarlar;
    erp::KernelFactory m_erp;
    erp::MessageSink m_goster;
};

} // namespace orders
