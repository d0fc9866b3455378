#pragma once

#include "db/Database.h"
#include "erp/ErpError.h"
#include "erp/ErpLink.h"

#include <QDate>
#include <QString>
#include <functional>

// The transfer of one waiting company order into the ERP as a sales order, exactly once: the
// order is checked and changed inside one write transaction of the company database, and a
// document that an earlier attempt already saved in the ERP (its description is the company order
// number) is taken over instead of being saved a second time. No widgets: the order detail dialog
// asks its questions, shows the results and keeps the ERP number box.
namespace orders {

// The settings the transfer reads, as plain values.
struct AktarimAyarlari {
    bool muhasebeOnay = false;    // MuhasebeOnay: accounting approval comes first
    bool seriOtomatik = false;    // SeriOtomatik: an empty number box takes the series' next number
    bool kdvDahil = false;        // KdvDahil
    bool plasiyerDegisir = false; // IsPlasiyerChange: the rep chosen in the dialog goes to the ERP
    bool projeAktif = false;      // ProjeAktif
    QString projeKodu;            // ProjeKodu
    bool ekBayrak = false;        // the deployment that flags its ERP documents "E"
    erp::CompanyLogin erpGirisi;  // the branch is the order's SUBE_KODU, set by the transfer
};

// What the dialog holds when "Netsis'e Aktar" is pressed.
struct AktarimGirdisi {
    qlonglong siparisNo = 0;
    QString erpNo;        // edtSiparisNo: empty, or exactly 15 characters
    QString seri;         // edtSeriNo
    QDate belgeTarihi;    // dtSipTarih
    QString plasiyerKodu; // cmbPlasiyerKodu
    QString cevap;        // edtCevap
    bool basim = false;   // chkBasim
};

enum class AktarimDurumu {
    Hazir,            // the checks before the question passed
    Aktarildi,
    MuhasebeOnayiYok,
    KalemYok,
    NumaraEksik,      // the number box is neither empty nor 15 characters: focus it, no message
    UstBilgiYok,
    ZatenAktarilmis,  // no longer waiting: the dialog closes after the message
    CekirdekYok,      // the ERP kernel could not be created; the link has shown its message
};

struct AktarimSonucu {
    AktarimDurumu durum = AktarimDurumu::Hazir;
    QString mesaj;        // the text to show (attention for the refusals, positive on success)
    QString erpNo;        // the number of the ERP document the order now carries
    bool oncekiBelge = false; // an earlier attempt's ERP document was taken over
    QString baskiHatasi;  // "Hata: " and the print facility's text; the transfer stands
};

// A failure between opening the ERP and the company update: the company transaction is rolled
// back, and erpNo() is the number the ERP document held (the dialog puts it into its box).
class AktarimHatasi : public erp::ErpError {
public:
    AktarimHatasi(const QString &erpText, QString erpNo);
    const QString &erpNo() const { return m_erpNo; }

private:
    QString m_erpNo;
};

extern const QString kAktarildiMesaji;

// The text of an ERP or database failure as the ERP's message boxes show it.
QString ErpHataMetni(const std::exception &e);
// The branch's condition-pricing switch (C_YEDEK16 of TBLSFATUPRM), read through the ERP.
bool KosulluFiyat(const erp::ErpLink &link, int sube);

class SiparisAktarimi {
public:
    SiparisAktarimi(db::Database db, QString kullaniciKodu, AktarimAyarlari ayarlar, erp::KernelFactory erp,
                    erp::MessageSink goster = {});

    // The checks before the question "Sipariş Netsis'e Aktarılacak. Eminmisiniz": Hazir or a refusal.
    AktarimSonucu denetle(const AktarimGirdisi &girdi) const;
    // The transfer itself, after a "yes". Throws AktarimHatasi; a database error outside the ERP
    // work (beginning the transaction) goes out as it came.
    AktarimSonucu aktar(const AktarimGirdisi &girdi) const;

    // Tests only: called inside the company transaction right after the still-waiting check.
    void setKilitKancasi(std::function<void(bool bekliyor)> kanca) { m_kanca = std::move(kanca); }

private:
    db::Database m_db;
    QString m_kullanici;
    AktarimAyarlari m_ayarlar;
    erp::KernelFactory m_erp;
    erp::MessageSink m_goster;
    std::function<void(bool)> m_kanca;
};

} // namespace orders
