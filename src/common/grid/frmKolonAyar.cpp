/*
 * A modal column-settings dialog for the product grid. It is built empty with one unchecked row
 * per visibility flag. On its first show, FormShow puts in the discount captions and loads the
 * user's profile. Rows the profile marks as not offered are hidden, and the rest are ticked or
 * cleared. Kaydet reads the widgets back through currentProfile and rowState, saves them with
 * saveProfile, calls GetGridValues and closes. m_loaded gates saving, so a profile that failed to
 * load is never overwritten.
 */
#include "common/grid/frmKolonAyar.h"

#include "common/HataYakalayici.h"

#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using visibility::FlagState;

namespace {

// A money-style input: two decimals, Turkish separators, a range of ±1e12, and no step buttons, so
// values are only typed.
QDoubleSpinBox *numberBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // ",0.00;-,0.00": two decimals, Turkish separators, right-aligned
    box->setLocale(QLocale(QLocale::Turkish));
    box->setGroupSeparatorShown(true);
    box->setDecimals(2);
    box->setRange(-1e12, 1e12);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// Maps discount numbers 1..7 onto the IskKolon1..7 settings. Zero, the value of every non-discount
// flag, and any other number give an empty caption.
QString discountCaption(const TProperties &p, int n)
{
    const QString *captions[] = {&p.IskKolon1, &p.IskKolon2, &p.IskKolon3, &p.IskKolon4,
                                 &p.IskKolon5, &p.IskKolon6, &p.IskKolon7};
    return n >= 1 && n <= 7 ? *captions[n - 1] : QString();
}

} // namespace

TfrmKolonAyar::TfrmKolonAyar(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    resize(491, 492);

    auto *grpFiyat = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    edtBaslik = new QLineEdit(grpFiyat);
    edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    numCarpan = numberBox(grpFiyat, "numCarpan");
    numIskCarpan = numberBox(grpFiyat, "numIskCarpan");
    auto *form = new QFormLayout(grpFiyat);
    form->addRow(QStringLiteral("Başlık Adı"), edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), numCarpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), numIskCarpan);

    const auto flags = visibility::flags();
    // One row per flag, in the flag list's order, so a row number is also the index into
    // Profile::states.
    kategori_ek_bilgiler = new QTableWidget(int(flags.size()), 1, this);
    kategori_ek_bilgiler->setObjectName(QStringLiteral("kategori_ek_bilgiler"));
    kategori_ek_bilgiler->horizontalHeader()->hide();
    kategori_ek_bilgiler->horizontalHeader()->setStretchLastSection(true);
    kategori_ek_bilgiler->verticalHeader()->setFixedWidth(123);
    kategori_ek_bilgiler->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    kategori_ek_bilgiler->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    kategori_ek_bilgiler->setSelectionMode(QAbstractItemView::NoSelection);
    kategori_ek_bilgiler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(flags.size()); ++row) {
        kategori_ek_bilgiler->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromUtf8(flags[size_t(row)].caption)));
        auto *item = new QTableWidgetItem;
        // The items can be checked but not edited or selected, so the check box is the only input
        // a row offers.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        kategori_ek_bilgiler->setItem(row, 0, item);
    }

    btnSepeteEkle = new QPushButton(QStringLiteral("Kaydet"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmKolonAyar::btnSepeteEkleClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmKolonAyar::btnIptalClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSepeteEkle);
    buttons->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpFiyat);
    layout->addWidget(kategori_ek_bilgiler, 1);
    layout->addLayout(buttons);
}

// Without a user this falls back to the customer table.
visibility::Owner TfrmKolonAyar::owner() const
{
    return user && user->isSalesRep() ? visibility::Owner::SalesRep : visibility::Owner::Customer;
}

QString TfrmKolonAyar::kod() const
{
    // Without a user the code is empty, so load and save query with an empty key.
    if (!user)
        return QString();
    return user->isSalesRep() ? user->KullaniciKodu : user->CariKodu;
}

int TfrmKolonAyar::rowOf(const QString &column) const
{
    return visibility::flagIndex(column);
}

FlagState TfrmKolonAyar::rowState(int row) const
{
    // Rows outside the table and hidden rows both read as NotOffered. Rows FormShow hid are
    // therefore saved back as 2, and the user cannot change them.
    if (row < 0 || row >= kategori_ek_bilgiler->rowCount())
        return FlagState::NotOffered;
    if (kategori_ek_bilgiler->isRowHidden(row))
        return FlagState::NotOffered;
    return kategori_ek_bilgiler->item(row, 0)->checkState() == Qt::Checked ? FlagState::Ticked
                                                                          : FlagState::Cleared;
}

void TfrmKolonAyar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The profile loads only on the first show, so showing the dialog again does not overwrite the
    // user's unsaved edits with stored values.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfrmKolonAyar::FormShow()
{
    const auto flags = visibility::flags();
    if (properties) {
        for (size_t i = 0; i < flags.size(); ++i) {
            const QString caption = discountCaption(*properties, flags[i].discount);
            // The stored discount caption replaces the list caption only for discount rows that
            // have a non-empty setting; otherwise the caption from the flag list stays.
            if (flags[i].discount > 0 && !caption.isEmpty())
                kategori_ek_bilgiler->verticalHeaderItem(int(i))->setText(caption);
        }
    }

    std::optional<visibility::Profile> profile;
    try {
        profile = visibility::loadProfile(db, owner(), kod());
    } catch (const db::DbError &e) {
        // The boxes do not show the stored profile: saving them would overwrite it.
        btnSepeteEkle->setEnabled(false);
        // The error is shown here only when BaglantiKopmasiniBildir does not take it, which is the
        // case for a lost connection. m_loaded stays false, so Kaydet refuses to save.
        if (!hata::BaglantiKopmasiniBildir(e)) // a lost connection is the program-wide handler's
            hata::HataGoster(e);
        return;
    }
    m_loaded = true;
    m_found = profile.has_value();
    // With no stored row the dialog counts as loaded and keeps its defaults (an empty caption,
    // zeros, every box cleared). Saving then runs an UPDATE that changes no row.
    if (!profile)
        return;
    edtBaslik->setText(profile->baslik);
    numCarpan->setValue(profile->carpan);
    numIskCarpan->setValue(profile->iskCarpan);
    for (size_t i = 0; i < flags.size(); ++i) {
        const FlagState state = profile->states[i];
        const int row = int(i);
        // A not-offered row is hidden and its check box is left as it was; rowState reads it from
        // the hidden flag, not from the box.
        kategori_ek_bilgiler->setRowHidden(row, state == FlagState::NotOffered);
        if (state != FlagState::NotOffered)
            kategori_ek_bilgiler->item(row, 0)->setCheckState(state == FlagState::Ticked ? Qt::Checked
                                                                                        : Qt::Unchecked);
    }
}

visibility::Profile TfrmKolonAyar::currentProfile() const
{
    visibility::Profile p;
    p.baslik = edtBaslik->text();
    p.carpan = numCarpan->value();
    p.iskCarpan = numIskCarpan->value();
    // rowCount equals the flag count, which is the size of the default states vector, so every
    // index written here exists.
    for (int row = 0; row < kategori_ek_bilgiler->rowCount(); ++row)
        p.states[size_t(row)] = rowState(row);
    return p;
}

void TfrmKolonAyar::btnSepeteEkleClick()
{
    // Reached when loading threw. This guards against saving the default widget values over a
    // profile that was never read, on top of the disabled button.
    if (!m_loaded) {
        UyariGoster(QStringLiteral("Alan ayarları okunamadığı için kaydedilmedi."), Dikkat);
        return;
    }
    try {
        visibility::saveProfile(db, owner(), kod(), currentProfile());
    } catch (const db::DbError &e) {
        // On a failed save the dialog stays open with the user's edits, and GetGridValues is not
        // called.
        if (!hata::BaglantiKopmasiniBildir(e))
            hata::HataGoster(e);
        return;
    }
    // GetGridValues is optional; it runs only after a successful save, before the dialog closes as
    // accepted.
    if (GetGridValues)
        GetGridValues();
    accept();
}

void TfrmKolonAyar::btnIptalClick()
{
    reject();
}
