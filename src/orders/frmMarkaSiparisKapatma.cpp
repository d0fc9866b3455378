/*
 * Adds a brand box and a lookup button to the shared order-closing form, and lists open lines for
 * that brand in the chosen branch. The constructor builds the base interface, appends the brand
 * widgets to the top row and then finishes the panel. Typing in the box or choosing from the
 * lookup closes the current list, so the list is never left under a changed brand. Leaving the box
 * triggers the brand check through the event filter. Listing passes the brand and the selected
 * branch to the base class's list opener.
 */
#include "orders/frmMarkaSiparisKapatma.h"

#include "common/HataYakalayici.h"
#include "core/Utilities.h"
#include "orders/SiparisSecimOrtak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmMarkaSiparisKapatma::TfrmMarkaSiparisKapatma(const db::Database &db, const TProgramUser &user,
                                                 const TProperties &properties, erp::KernelFactory erp,
                                                 QWidget *parent)
    : TSiparisKapatmaTemel(db, user, properties, std::move(erp), parent)
{
    setObjectName(QStringLiteral("frmMarkaSiparisKapatma"));
    arayuzuKur();
    ustKutular->addWidget(new QLabel(QStringLiteral("Marka"), pnlUst));
    edtMarka = new QLineEdit(pnlUst);
    edtMarka->setObjectName(QStringLiteral("edtMarka"));
    edtMarka->setMinimumWidth(160);
    ustKutular->addWidget(edtMarka);
    btnCariRehber = new QPushButton(QStringLiteral("..."), pnlUst);
    btnCariRehber->setObjectName(QStringLiteral("btnCariRehber"));
    btnCariRehber->setToolTip(QStringLiteral("Marka Rehberi"));
    btnCariRehber->setFixedWidth(28);
    btnCariRehber->setAutoDefault(false);
    btnCariRehber->setFocusPolicy(Qt::NoFocus);
    ustKutular->addWidget(btnCariRehber);
    ustKutular->addSpacing(12);
    ustPaneliBitir(nullptr);
    setTabOrder(edtMarka, cmbSubeKodu);

    edtMarka->installEventFilter(this);
    // A hand edit closes the shown list, because that list was built for the previous brand.
    connect(edtMarka, &QLineEdit::textEdited, this, [this] { listeyiKapat(); });
    // The default lookup goes to TRehber on this form's database, with the kind and restriction
    // lines it is given.
    rehber = [this](TRehberListType tur, const QStringList &kisit) {
        return TRehber::RehberCreate(m_db, tur, false, kisit, this);
    };
    connect(btnCariRehber, &QPushButton::clicked, this, [this] { hata::Guvenli([this] { btnCariRehberClick(); }); });
}

void TfrmMarkaSiparisKapatma::btnCariRehberClick()
{
    // If there is no lookup function, or the lookup returns an empty string, the box and the list
    // stay as they are.
    const QString secilen = rehber ? rehber(rbMarka, {}) : QString();
    if (!secilen.isEmpty()) {
        edtMarka->setText(secilen);
        listeyiKapat();
    }
}

void TfrmMarkaSiparisKapatma::edtMarkaExit()
{
    const QString marka = edtMarka->text().trimmed();
    if (marka.isEmpty())
        return;
    // The check runs the brand through HarfDuzelt, while listele below passes the trimmed text
    // unchanged. Any returned row counts as a match.
    const bool var = m_db.query(QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA "),
                                {{QStringLiteral("MARKA"), HarfDuzelt(marka)}})
                         .rowCount()
                     > 0;
    // On a failed check only the focus moves back to the box; the text stays and no message is
    // shown.
    if (!var)
        edtMarka->setFocus();
}

void TfrmMarkaSiparisKapatma::listele()
{
    const QString marka = edtMarka->text().trimmed();
    // An empty brand lists nothing and puts the user back into the box.
    if (marka.isEmpty()) {
        edtMarka->setFocus();
        return;
    }
    // The same branch value is bound under both SUBEKODU and SUBE_KODU, so either parameter name
    // in the list statement receives it.
    const QVariant sube = siparissecim::SeciliSube(cmbSubeKodu);
    listeyiAc(orders::KapatmaListesi::Marka, {{QStringLiteral("MKOD"), marka},
                                              {QStringLiteral("SUBEKODU"), sube},
                                              {QStringLiteral("SUBE_KODU"), sube}});
}

QWidget *TfrmMarkaSiparisKapatma::bosListeOdagi() const
{
    return edtMarka;
}

// Clears the brand, closes the list and leaves the user in the brand box.
void TfrmMarkaSiparisKapatma::sifirla()
{
    edtMarka->clear();
    listeyiKapat();
    edtMarka->setFocus();
}

// When kutudanCikildi judges the event to be a departure from the brand box, the brand check runs.
// The event is then always handed on to the base filter.
bool TfrmMarkaSiparisKapatma::eventFilter(QObject *hedef, QEvent *olay)
{
    if (hedef == edtMarka && kutudanCikildi(olay))
        hata::Guvenli([this] { edtMarkaExit(); });
    return TSiparisKapatmaTemel::eventFilter(hedef, olay);
}
