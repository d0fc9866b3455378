/*
 * Builds the order-closing window's top panel: an order number box and a customer code box, each
 * with a "..." lookup button, plus a checkbox that picks the balance-operation list. The listing,
 * reset and empty-list focus hooks feed the base class's listeyiAc and listeyiKapat. Editing a
 * box, toggling the checkbox or taking a lookup result closes the open list, so a list always
 * matches the boxes it came from. Leaving a box checks its value through the event filter and
 * returns focus when it is not found.
 */
#include "orders/frmSiparisKapatma.h"

#include "common/HataYakalayici.h"
#include "core/ProgramUser.h"
#include "orders/SiparisSecimOrtak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmSiparisKapatma::TfrmSiparisKapatma(const db::Database &db, const TProgramUser &user,
                                       const TProperties &properties, erp::KernelFactory erp, QWidget *parent)
    : TSiparisKapatmaTemel(db, user, properties, std::move(erp), parent)
{
    setObjectName(QStringLiteral("frmSiparisKapatma"));
    arayuzuKur();
    // Builds one label, box and button group; the installed event filter is what lets leaving the
    // box run its check.
    auto kutu = [this](const char *ad, const QString &baslik, QLineEdit *&edit, QPushButton *&dugme,
                       const char *dugmeAdi) {
        ustKutular->addWidget(new QLabel(baslik, pnlUst));
        edit = new QLineEdit(pnlUst);
        edit->setObjectName(QLatin1String(ad));
        edit->setMinimumWidth(120);
        ustKutular->addWidget(edit);
        dugme = new QPushButton(QStringLiteral("..."), pnlUst);
        dugme->setObjectName(QLatin1String(dugmeAdi));
        dugme->setFixedWidth(28);
        dugme->setAutoDefault(false);
        dugme->setFocusPolicy(Qt::NoFocus);
        ustKutular->addWidget(dugme);
        ustKutular->addSpacing(12);
        edit->installEventFilter(this);
        // A list belongs to what the boxes held when it was made.
        connect(edit, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
    };
    kutu("edtBelgeNo", QStringLiteral("Sipariş No"), edtBelgeNo, btnSiparisRehber, "btnSiparisRehber");
    kutu("edtCariKodu", QStringLiteral("Cari Kodu"), edtCariKodu, btnCariRehber, "btnCariRehber");
    chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), pnlUst);
    chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    connect(chkSiparisBakiyeIslem, &QCheckBox::toggled, this, [this] { listeyiKapat(); });
    ustPaneliBitir(chkSiparisBakiyeIslem);
    setTabOrder(edtBelgeNo, edtCariKodu);
    setTabOrder(edtCariKodu, cmbSubeKodu);

    // Lookups go through rehber so they can be replaced; the default opens TRehber on this
    // window's database.
    rehber = [this](TRehberListType tur, const QStringList &kisit) {
        return TRehber::RehberCreate(m_db, tur, false, kisit, this);
    };
    connect(btnSiparisRehber, &QPushButton::clicked, this, [this] { hata::Guvenli([this] { btnSiparisRehberClick(); }); });
    connect(btnCariRehber, &QPushButton::clicked, this, [this] { hata::Guvenli([this] { btnCariRehberClick(); }); });
}

void TfrmSiparisKapatma::btnSiparisRehberClick()
{
    // With no rehber set or an empty pick, the box and any open list stay as they are.
    const QString secilen = rehber ? rehber(rbMusteriSiparis, {}) : QString();
    if (!secilen.isEmpty()) {
        edtBelgeNo->setText(secilen);
        listeyiKapat();
    }
}

void TfrmSiparisKapatma::btnCariRehberClick()
{
    // The customer lookup is limited by the user's PlasiyerCariKisit.
    const QString secilen = rehber ? rehber(rbCari, m_user.PlasiyerCariKisit) : QString();
    if (!secilen.isEmpty()) {
        edtCariKodu->setText(secilen);
        listeyiKapat();
    }
}

void TfrmSiparisKapatma::edtBelgeNoExit()
{
    const QString belgeNo = edtBelgeNo->text().trimmed();
    // An empty box is not checked; a number with no matching order keeps focus in the box.
    if (!belgeNo.isEmpty() && !siparissecim::SiparisCarisi(m_db, belgeNo))
        edtBelgeNo->setFocus();
}

void TfrmSiparisKapatma::edtCariKoduExit()
{
    const QString cari = edtCariKodu->text().trimmed();
    if (!cari.isEmpty() && !siparissecim::CariVar(m_db, cari))
        edtCariKodu->setFocus();
}

void TfrmSiparisKapatma::listele()
{
    const QString belgeNo = edtBelgeNo->text().trimmed();
    const QString cari = edtCariKodu->text().trimmed();
    const QVariant sube = siparissecim::SeciliSube(cmbSubeKodu);
    // The order number takes precedence: with both boxes filled, only that order is listed and the
    // customer code is ignored.
    if (!belgeNo.isEmpty()) {
        listeyiAc(orders::KapatmaListesi::Siparis, {{QStringLiteral("FISNO"), belgeNo}, {QStringLiteral("SUBE_KODU"), sube}});
    } else if (!cari.isEmpty()) {
        // The same customer code fills both CKOD1 and CKOD2; the checkbox only chooses which list
        // kind is opened.
        listeyiAc(chkSiparisBakiyeIslem->isChecked() ? orders::KapatmaListesi::BakiyeIslem : orders::KapatmaListesi::Cari,
                  {{QStringLiteral("CKOD1"), cari}, {QStringLiteral("CKOD2"), cari}, {QStringLiteral("SUBE_KODU"), sube}});
    } else {
        // With neither box filled nothing is listed and the user is sent to the customer code.
        edtCariKodu->setFocus();
    }
}

QWidget *TfrmSiparisKapatma::bosListeOdagi() const
{
    return edtBelgeNo;
}

void TfrmSiparisKapatma::sifirla()
{
    edtBelgeNo->clear();
    edtCariKodu->clear();
    // When the box was already unchecked no toggled signal fires, so the explicit listeyiKapat
    // below still closes the list.
    chkSiparisBakiyeIslem->setChecked(false);
    listeyiKapat();
    edtCariKodu->setFocus();
}

bool TfrmSiparisKapatma::eventFilter(QObject *hedef, QEvent *olay)
{
    // The check runs inside hata::Guvenli like the button handlers, and the event is always passed
    // on to the base filter afterwards, never consumed here.
    if ((hedef == edtBelgeNo || hedef == edtCariKodu) && kutudanCikildi(olay)) {
        hata::Guvenli([this, hedef] {
            if (hedef == edtBelgeNo)
                edtBelgeNoExit();
            else
                edtCariKoduExit();
        });
    }
    return TSiparisKapatmaTemel::eventFilter(hedef, olay);
}
