/*
 * A modal tool dialog asking for the shipment type and, when the properties enable balance
 * tracking, the balance choice. The first show loads the customer's shipment types through
 * ap_CariSepetSevkTipiGetir into a three-column drop-down; choosing a row copies its detail and
 * description into the read-only fields. With no types returned, the combo becomes free text.
 * "Tamam" closes only after btnTamamClick accepts the choice, and the caller then reads sevkSekli
 * and bakiyeTakibi.
 */
#include "frmSiparisBilgi.h"

#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmSiparisBilgi::TfrmSiparisBilgi(const db::Database &db, const TProgramUser &user,
                                   const TProperties &properties, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setMinimumWidth(460);
    auto *ana = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cmbSevkSekli = new QComboBox(this);
    cmbSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    cmbSevkSekli->setMaxVisibleItems(20);
    form->addRow(QStringLiteral("Sevk Tipi"), cmbSevkSekli);
    edtSonSiparis = new QLineEdit(this);
    edtSonSiparis->setObjectName(QStringLiteral("edtSonSiparis"));
    edtSonSiparis->setReadOnly(true);
    form->addRow(QStringLiteral("Son sipariş"), edtSonSiparis);
    mmAciklama = new QPlainTextEdit(this);
    mmAciklama->setObjectName(QStringLiteral("mmAciklama"));
    mmAciklama->setReadOnly(true);
    mmAciklama->setMaximumHeight(70);
    form->addRow(QStringLiteral("Açıklama"), mmAciklama);
    ana->addLayout(form);

    grpBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    grpBakiyeTakibi->setObjectName(QStringLiteral("grpBakiyeTakibi"));
    auto *g = new QVBoxLayout(grpBakiyeTakibi);
    cmbBakiyeTakibi = new QComboBox(grpBakiyeTakibi);
    cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    // The item data, not the shown text, is what bakiyeTakibi returns.
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    g->addWidget(cmbBakiyeTakibi);
    // The group is only hidden, not removed; bakiyeTakibi checks the same property, so a hidden
    // combo's value is never returned.
    grpBakiyeTakibi->setVisible(m_properties.BakiyeTakibi);
    ana->addWidget(grpBakiyeTakibi);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);

    // accept runs only when the check passes, so after the warning the dialog stays open for
    // another choice.
    connect(btnTamam, &QPushButton::clicked, this, [this] {
        if (btnTamamClick())
            accept();
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // setCurrentIndex in FormShow also fires this signal; when the index does not change, Qt sends
    // no signal, which is why FormShow also calls sevkSekliSecildi itself.
    connect(cmbSevkSekli, qOverload<int>(&QComboBox::currentIndexChanged), this, &TfrmSiparisBilgi::sevkSekliSecildi);
}

void TfrmSiparisBilgi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred on the parent's top-level window each time it is shown, before the
    // load.
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    FormShow();
}

void TfrmSiparisBilgi::FormShow()
{
    // Loading once keeps a second show from querying again and losing the user's choice.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    m_sevkSekilleri = m_db.query(QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"),
                                 {{QStringLiteral("CARIKOD"), m_user.CariKodu},
                                  {QStringLiteral("TIP"), m_user.isSalesRep()}});
    cmbSevkSekli->clear();
    if (m_sevkSekilleri.isEmpty()) {
        // With no types, the user types the shipment type; btnTamamClick then only requires
        // non-blank text.
        cmbSevkSekli->setEditable(true);
        return;
    }
    // a drop-down of three columns: type, description, last order
    auto *model = new QStandardItemModel(m_sevkSekilleri.rowCount(), 3, cmbSevkSekli);
    model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
    for (int r = 0; r < m_sevkSekilleri.rowCount(); ++r) {
        model->setItem(r, 0, new QStandardItem(m_sevkSekilleri.str(r, QStringLiteral("SEVK_TIPI"))));
        model->setItem(r, 1, new QStandardItem(m_sevkSekilleri.str(r, QStringLiteral("SEVK_ACIKLAMA"))));
        model->setItem(r, 2, new QStandardItem(m_sevkSekilleri.str(r, QStringLiteral("SEVK_DETAY"))));
    }
    // The table view as popup shows all three columns, while the closed combo and currentText use
    // column 0, the type.
    auto *liste = new QTableView(cmbSevkSekli);
    liste->verticalHeader()->hide();
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setMinimumWidth(700);
    cmbSevkSekli->setModel(model);
    cmbSevkSekli->setView(liste);
    liste->setColumnWidth(0, 200);
    liste->setColumnWidth(1, 400);
    liste->setColumnWidth(2, 300);
    // one deployment preselects its second type
    const bool ikinci = m_properties.CompanyBr() != QLatin1String("Lurda") && m_sevkSekilleri.rowCount() > 1;
    m_ilkSecim = ikinci ? 1 : 0;
    cmbSevkSekli->setCurrentIndex(m_ilkSecim);
    sevkSekliSecildi(m_ilkSecim);
}

void TfrmSiparisBilgi::sevkSekliSecildi(int index)
{
    // Guards the -1 that clear() or an empty model sends.
    if (index < 0 || index >= m_sevkSekilleri.rowCount())
        return;
    edtSonSiparis->setText(m_sevkSekilleri.str(index, QStringLiteral("SEVK_DETAY")));
    mmAciklama->setPlainText(m_sevkSekilleri.str(index, QStringLiteral("SEVK_ACIKLAMA")));
}

bool TfrmSiparisBilgi::btnTamamClick()
{
    // With a list, row 0 counts as no choice and every other row passes, e.g. index 1 of three
    // rows is accepted; with free text, blank or whitespace-only text is refused.
    const bool secilmedi = m_sevkSekilleri.isEmpty() ? cmbSevkSekli->currentText().trimmed().isEmpty()
                                                     : cmbSevkSekli->currentIndex() == 0;
    if (secilmedi) {
        UyariGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), Dikkat);
        return false;
    }
    return true;
}

QString TfrmSiparisBilgi::sevkSekli() const
{
    // This is the SEVK_TIPI of the chosen row, or the typed text when the combo is editable.
    return cmbSevkSekli->currentText();
}

QString TfrmSiparisBilgi::bakiyeTakibi() const
{
    // Empty when balances are not tracked, otherwise "BVAR" or "BYOK".
    return m_properties.BakiyeTakibi ? cmbBakiyeTakibi->currentData().toString() : QString();
}
