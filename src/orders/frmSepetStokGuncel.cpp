/*
 * Edits the quantity and the six discounts of one waiting order line. The constructor fills
 * read-only boxes and editors from one row of the caller's result set and keeps only that row's
 * inckeyno. btnGuncelleClick writes the new values, recomputes the line's stored prices in the
 * same UPDATE, and runs the caller's degisiklikSonrasi. All of this happens inside one
 * transaction, which commits only after both steps.
 */
#include "frmSepetStokGuncel.h"

#include "frmSiparisDetay.h"

#include "common/HataYakalayici.h"
#include "common/grid/TurkishNumberFormat.h"
#include "core/Messages.h"
#include "core/Properties.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QLineEdit *saltOkunur(QWidget *parent, const QString &metin)
{
    auto *e = new QLineEdit(metin, parent);
    e->setReadOnly(true);
    // Cursor at position 0, so a long text shows its start rather than its end.
    e->setCursorPosition(0);
    return e;
}

} // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(const db::Database &db, const TProperties &properties,
                                         const db::ResultSet &kalemler, int satir, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_db(db)
    , m_inckeyno(kalemler.toInt(satir, QStringLiteral("inckeyno")))
{
    setWindowTitle(QStringLiteral("Sipariş Güncelleme"));
    auto *ana = new QVBoxLayout(this);

    auto *grpUrun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    auto *urun = new QFormLayout(grpUrun);
    edtStokKodu = saltOkunur(grpUrun, kalemler.str(satir, QStringLiteral("stok_kodu")));
    edtUrunAdi = saltOkunur(grpUrun, kalemler.str(satir, QStringLiteral("stok_adi")));
    edtUrunAdi->setMinimumWidth(320);
    edtUrunAdi->setCursorPosition(0);
    edtStokBakiye = saltOkunur(grpUrun, kalemler.str(satir, QStringLiteral("stok_bakiye")));
    // The product's unit divisor is its minimum order quantity, and is labelled as such.
    edtAsgariMiktar = saltOkunur(grpUrun, kalemler.str(satir, QStringLiteral("br1_payda")));
    urun->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    urun->addRow(QStringLiteral("Ürün Adı"), edtUrunAdi);
    urun->addRow(QStringLiteral("Stok Bakiye"), edtStokBakiye);
    urun->addRow(QStringLiteral("Asgari Sipariş Miktarı"), edtAsgariMiktar);
    ana->addWidget(grpUrun);

    auto *degerler = new QGridLayout;
    edtMiktar = new QSpinBox(this);
    // The lower bound of 1 means a quantity of zero cannot be entered here.
    edtMiktar->setRange(1, 9999999);
    // The int() conversion truncates the stored quantity, so 2.7 would show and be saved as 2.
    edtMiktar->setValue(int(kalemler.toDouble(satir, QStringLiteral("miktar"))));
    degerler->addWidget(new QLabel(QStringLiteral("Miktar"), this), 0, 0);
    degerler->addWidget(edtMiktar, 0, 1);
    // The price is shown with grouping and two decimals in the Turkish form; negative values keep
    // the same pattern with a minus sign.
    edtBrutFiyat = saltOkunur(this, TurkishNumberFormat::format(QStringLiteral(",0.00;-,0.00"),
                                                                 kalemler.toDouble(satir, QStringLiteral("brutfiyat"))));
    edtBrutFiyat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    degerler->addWidget(new QLabel(QStringLiteral("Brüt Fiyatı"), this), 0, 2);
    degerler->addWidget(edtBrutFiyat, 0, 3);
    for (int i = 0; i < 6; ++i) {
        // Two decimals: a discount stored with a fraction must not be cut by the box.
        edtIsk[i] = new QDoubleSpinBox(this);
        edtIsk[i]->setRange(0, 100);
        edtIsk[i]->setDecimals(2);
        // The Turkish locale makes the spin boxes read and show a decimal comma.
        edtIsk[i]->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        edtIsk[i]->setValue(kalemler.toDouble(satir, QStringLiteral("isk%1").arg(i + 1)));
        // A disabled box still holds the loaded value, so with the property set the stored
        // discounts are written back unchanged.
        edtIsk[i]->setEnabled(!properties.SiparisIskontoDegistiremesin);
        // Two discounts per row, starting at grid row 1: i=0 goes to columns 0–1 of row 1, i=1 to
        // columns 2–3 of row 1, and i=5 to columns 2–3 of row 3.
        degerler->addWidget(new QLabel(QStringLiteral("İsk %1").arg(i + 1), this), 1 + i / 2, (i % 2) * 2);
        degerler->addWidget(edtIsk[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    ana->addLayout(degerler);

    auto *kutular = new QDialogButtonBox(this);
    btnGuncelle = kutular->addButton(QStringLiteral("Güncelle"), QDialogButtonBox::AcceptRole);
    btnIptal = kutular->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    btnGuncelle->setDefault(true);
    ana->addWidget(kutular);
    connect(btnGuncelle, &QPushButton::clicked, this, [this] {
        try {
            // btnGuncelleClick catches its own database errors; this catch reports anything that
            // still escapes, such as an exception from a message box.
            btnGuncelleClick();
        } catch (const std::exception &e) {
            hata::HataBildir(e);
        }
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmSepetStokGuncel::btnGuncelleClick()
{
    bool degisti = false;
    try {
        // The commit is the last step, so an exception from the UPDATE or from degisiklikSonrasi
        // skips it.
        db::Transaction islem(m_db);
        db::Params p{{QStringLiteral("miktar"), edtMiktar->value()}, {QStringLiteral("inckeyno"), m_inckeyno}};
        for (int i = 0; i < 6; ++i)
            p.push_back({QStringLiteral("ISK%1").arg(i + 1), edtIsk[i]->value()});
        // Only a line of an order that still waits is changed. Its stored net price and amounts
        // follow the new quantity and discounts in kuruş, as the order priced them (the line's own
        // discount, ISK5, on the price already rounded after the others): the dealer's order pages
        // and the grade read them.
        const QString net = QStringLiteral("round(round(brutfiyat*(1-:ISK1/100.0)*(1-:ISK2/100.0)*(1-:ISK3/100.0)"
                                           "*(1-:ISK4/100.0)*(1-:ISK6/100.0), 2)*(1-:ISK5/100.0), 2)");
        // The line total is the net unit price times the quantity, rounded to kuruş. Example:
        // price 100, ISK1 10, ISK5 5, others 0 gives inner round 90.00 and net 85.50; with miktar
        // 3 the total is 256.50, and with KDV_ORANI 18 the kdvli_toplam is 302.67.
        const QString netToplam = QStringLiteral("round(%1*:miktar, 2)").arg(net);
        // Zero affected rows means the line is gone or its order is no longer waiting (onaylanmis
        // is not 'H').
        degisti = m_db.exec(QStringLiteral("update tb_siparisdetay set miktar=:miktar, ISK1 =:ISK1,ISK2 =:ISK2,"
                                           "ISK3 =:ISK3,ISK4 =:ISK4,ISK5 =:ISK5,ISK6 =:ISK6,"
                                           " netfiyat=%1, nettoplam=%2,"
                                           " kdvli_toplam=round(%2*(100+KDV_ORANI)/100.0, 2)"
                                           " where inckeyno =:inckeyno and siparis_no in"
                                           " (select siparis_no from tb_siparis where onaylanmis='H')")
                                .arg(net, netToplam),
                            p)
                  > 0;
        // The caller's recomputation runs only when a row really changed.
        if (degisti && degisiklikSonrasi)
            degisiklikSonrasi();
        islem.commit();
    } catch (const std::exception &e) {
        // After a lost connection has been reported, no second message is shown.
        if (hata::BaglantiKopmasiniBildir(e))
            return false;
        UyariGoster(QStringLiteral("İşlem Tamamlanamadı.."), Dikkat);
        return false;
    }
    if (!degisti) {
        UyariGoster(kSiparisDegismisMesaji, Dikkat);
        // Rejected rather than accepted, so the caller can tell that nothing was stored.
        reject();
        return false;
    }
    accept();
    return true;
}
