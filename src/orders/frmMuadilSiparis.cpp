/*
 * Shows the products of one equivalence group in a grid. Each row has an editable quantity and a
 * plus button; the button writes that product into the customer's basket and accepts the dialog.
 * TMuadilGridModel keeps one quantity per source row beside the result set. TMiktarEditoru edits
 * that quantity with a spin box and can commit the open editor on demand; the dialog wires both
 * into the GridView. On the first show, FormShow runs the group query, applies the caller's
 * visibility and caption fields, gives every row a plus button and focuses the first quantity
 * cell.
 */
#include "orders/frmMuadilSiparis.h"

#include "basket/MiktarKontrol.h"
#include "basket/SepetIslemleri.h"
#include "common/HataYakalayici.h"
#include "common/frmResim.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "mainwindow/search/AramaKolonlari.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

// The group's rows plus the quantity typed into each; only "Miktar" is editable.
class TMuadilGridModel : public GridModel {
public:
    using GridModel::GridModel;

    // Quantities are reset to 0, one per row of the new result, before the model takes the rows.
    void yukle(db::ResultSet rs)
    {
        m_miktar.assign(size_t(rs.rowCount()), 0);
        setResultSet(std::move(rs));
    }
    // Rows outside the vector, including -1, read as 0 instead of indexing out of range.
    int miktar(int satir) const { return satir >= 0 && size_t(satir) < m_miktar.size() ? m_miktar[size_t(satir)] : 0; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = GridModel::flags(index);
        if (index.column() == TfrmMuadilSiparis::kMiktar)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Miktar has no field, so its display and edit values come from the quantity vector. The
        // view row is mapped to its source row first.
        if (index.column() == TfrmMuadilSiparis::kMiktar && (role == Qt::DisplayRole || role == Qt::EditRole))
            return miktar(sourceRow(index.row()));
        if (index.column() == TfrmMuadilSiparis::kMiktar && role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return GridModel::data(index, role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // An invalid index maps to -1 and is rejected below along with the other out-of-range
        // rows.
        const int satir = index.isValid() ? sourceRow(index.row()) : -1;
        if (index.column() != TfrmMuadilSiparis::kMiktar || role != Qt::EditRole || satir < 0
            || size_t(satir) >= m_miktar.size())
            return false;
        // Values are clamped to 0..sepet::kEnBuyukMiktar; for example, -5 is stored as 0. A
        // non-numeric value converts to 0.
        m_miktar[size_t(satir)] = qBound(0, value.toInt(), sepet::kEnBuyukMiktar);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

private:
    std::vector<int> m_miktar;
};

// The spin editor of "Miktar"; keeps the open editor so that a press of the plus button takes
// the number being typed.
class TMiktarEditoru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *kutu = new QSpinBox(parent);
        kutu->setObjectName(QStringLiteral("edtMiktar"));
        // The same range as the model's clamp, so the spin box never offers a value that setData
        // would change.
        kutu->setRange(0, sepet::kEnBuyukMiktar);
        kutu->setAlignment(Qt::AlignRight);
        kutu->setAutoFillBackground(true);
        // Held in a QPointer so that yaz can commit it later; the pointer becomes null once the
        // editor is deleted.
        m_acik = kutu;
        return kutu;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QSpinBox *>(editor)->setValue(index.data(Qt::EditRole).toInt());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *kutu = static_cast<QSpinBox *>(editor);
        // interpretText takes in text the user is still typing, which value() alone would not yet
        // reflect.
        kutu->interpretText();
        model->setData(index, kutu->value(), Qt::EditRole);
    }
    // Commits the number in the open editor to the model. The plus button handler calls this
    // before it reads the quantity.
    void yaz()
    {
        // A closed editor is hidden until its deletion.
        if (m_acik && !m_acik->isHidden())
            emit commitData(m_acik);
    }

private:
    // mutable because createEditor, which sets it, is const.
    mutable QPointer<QSpinBox> m_acik;
};

namespace {

// Draws the 16x16 plus icon: a green disc with a white cross made of two bars.
QIcon artiResmi()
{
    QPixmap resim(16, 16);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x9E, 0x3E));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
    p.drawRect(QRectF(6.5, 3.5, 3, 9));
    return QIcon(resim);
}

GridLayout muadilDuzeni()
{
    // aramaikon::yukle runs before the aramaikon icons are taken further down.
    aramaikon::yukle();
    const QString adet = QStringLiteral(",0.;-,0.");
    const QString tutar = QStringLiteral(",0.00;-,0.00");
    auto K = [](const char *alan, const QString &baslik, int genislik, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), baslik, genislik, true, bicim);
    };
    GridLayout d;
    d.sortable = false;
    d.rowHeight = 26; // room for the spin editor's arrows and the plus button
    // This order must match TfrmMuadilSiparis::Kolon, because the icon and alignment settings
    // below index columns by those values. Miktar and Sepete Ekle have no field: the model
    // supplies the first, and an index widget fills the second.
    d.columns = {
        K("IMG", QStringLiteral("Resim"), 42),
        K("STOK_KODU", QStringLiteral("Stok Kodu"), 110),
        K("STOK_ADI", QStringLiteral("Stok Adı"), 210),
        K("MARKA", QStringLiteral("Marka"), 80),
        K("URETICI_KODU", QStringLiteral("ORJİNAL KODU"), 110),
        K("br1_payda", QStringLiteral("Min Sip"), 62, adet),
        K("br2_payda", QStringLiteral("Koli Adet"), 72, adet),
        K("STOKICON", QStringLiteral("Alım /Sepet"), 84),
        K("STOK_DURUM", QStringLiteral("Stok Durum"), 84),
        K("STOK_DURUM1", QStringLiteral("Durum 1"), 66),
        K("STOK_DURUM2", QStringLiteral("Durum 2"), 66),
        K("STOK_BAKIYE", QStringLiteral("Bakiye"), 72, adet),
        K("STOK_BAKIYE1", QStringLiteral("Bakiye 1"), 72, adet),
        K("STOK_BAKIYE2", QStringLiteral("Bakiye 2"), 72, adet),
        K("NETMALIYET", QStringLiteral("Net Maliyet"), 90, tutar),
        K("KDVNETMALIYET", QStringLiteral("KDV'li Net Maliyet"), 130, tutar),
        K("", QStringLiteral("Miktar"), 76),
        K("", QStringLiteral("Sepete Ekle"), 92),
    };
    // Only an IMG value of "1" shows the picture icon; the double-click handler checks the same
    // value.
    d.columns[TfrmMuadilSiparis::kResim].iconMap = {{QStringLiteral("1"), aramaikon::resim()}};
    d.columns[TfrmMuadilSiparis::kAlimSepet].iconMap = aramaikon::alimSepet();
    for (int k : {TfrmMuadilSiparis::kStokDurum, TfrmMuadilSiparis::kDurum1, TfrmMuadilSiparis::kDurum2})
        d.columns[k].iconMap = aramaikon::durumlar();
    for (int k : {TfrmMuadilSiparis::kMinSip, TfrmMuadilSiparis::kKoliAdet})
        d.columns[k].alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    return d;
}

} // namespace

TfrmMuadilSiparis::TfrmMuadilSiparis(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("frmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)"));
    resize(1420, 320);
    auto *duzen = new QVBoxLayout(this);
    gridiKur();
    duzen->addWidget(grdMuadilView);

    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setAutoDefault(false);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnKapat);
    duzen->addLayout(alt);

    // The default picture viewer is a modal TfrmResim for the row. It gets a TGridStokListesi over
    // this grid's code and name columns, and both exist only while exec runs.
    resimGoster = [this](const QString &stokKodu, const QString &stokAdi) {
        TfrmResim pencere(m_db, this);
        pencere.sStok = stokKodu;
        pencere.sIsim = stokAdi;
        TGridStokListesi liste(grdMuadilView, kStokKodu, kStokAdi);
        pencere.fquery = &liste;
        pencere.exec();
    };
}

TfrmMuadilSiparis::~TfrmMuadilSiparis() = default;

void TfrmMuadilSiparis::gridiKur()
{
    grdMuadilView = new GridView(this);
    grdMuadilView->setObjectName(QStringLiteral("grdMuadilView"));
    m_model = new TMuadilGridModel(grdMuadilView);
    grdMuadilView->setGridModel(m_model);
    grdMuadilView->setGridLayout(muadilDuzeni());
    // One cell at a time is current, so the balance colours of the row stay visible.
    grdMuadilView->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any trigger opens an editor, but flags make only Miktar editable, so typing goes straight
    // into the quantity.
    grdMuadilView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_editor = new TMiktarEditoru(grdMuadilView);
    grdMuadilView->setItemDelegateForColumn(kMiktar, m_editor);
    grdMuadilView->horizontalHeader()->setSectionsClickable(false);

    // Balance columns take their style from BakiyeStili with the model's source column. Other
    // cells get the row background from SatirStili, and keep the default style when it returns
    // false.
    m_model->setStyleProvider([this](const db::ResultSet &rs, int satir, int kolon, GridModel::CellStyle &stil) {
        if (kolon == kBakiye || kolon == kBakiye1 || kolon == kBakiye2) {
            stil = urunstili::BakiyeStili(rs, satir, m_model->sourceColumn(kolon));
            return true;
        }
        QColor zemin;
        if (!urunstili::SatirStili(rs, satir, m_stil, fSatirRenkleri, zemin))
            return false;
        stil.background = zemin;
        return true;
    });
    // Any current cell outside Miktar and Sepete Ekle is moved to the same row's Miktar cell.
    connect(grdMuadilView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &yeni) { odagiSinirla(yeni); });
    connect(grdMuadilView, &QAbstractItemView::doubleClicked, this, &TfrmMuadilSiparis::grdMuadilViewCellDblClick);

    pmMuadil = new QMenu(this);
    pmMuadil->setObjectName(QStringLiteral("pmMuadil"));
    mmStokHareket = pmMuadil->addAction(QStringLiteral("Stok Hareket"), this, &TfrmMuadilSiparis::mmStokHareketClick);
    mmStokHareket->setObjectName(QStringLiteral("mmStokHareket"));
    CariBazdaStokHareket1 = pmMuadil->addAction(QStringLiteral("Cari Bazda Stok Hareket"), this,
                                                &TfrmMuadilSiparis::CariBazdaStokHareket1Click);
    CariBazdaStokHareket1->setObjectName(QStringLiteral("CariBazdaStokHareket1"));
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point from customContextMenuRequested is in viewport coordinates, so it is mapped from
    // the viewport.
    connect(grdMuadilView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { pmMuadil->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
}

void TfrmMuadilSiparis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow also sets m_gosterildi, so calling it directly before the window is shown prevents
    // the automatic run as well.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmMuadilSiparis::FormShow()
{
    m_gosterildi = true;
    try {
        db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"),
                                      {{QStringLiteral("CARIKOD"), m_user.CariKodu},
                                       {QStringLiteral("MUADILID"), fMuadilID},
                                       {QStringLiteral("ISPLASIYER"), m_user.isSalesRep()}});
        // The style columns are looked up while rs is still held here, because it is moved into
        // the model on the next line.
        m_stil = urunstili::StilKolonlari::bul(rs);
        m_model->yukle(std::move(rs));
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
    duzeniUygula();
    dugmeleriKur();
    // Opening in the first row's quantity cell lets the user type at once.
    if (satirSayisi() > 0)
        grdMuadilView->setCurrentIndex(m_model->index(0, kMiktar));
}

void TfrmMuadilSiparis::duzeniUygula()
{
    const std::pair<int, bool> gorunurluk[] = {
        {kStokDurum, fStokDurumVisible}, {kDurum1, fStokDurum1Visible},   {kDurum2, fStokDurum2Visible},
        {kBakiye, fStokBakiyeVisible},   {kBakiye1, fStokBakiye1Visible}, {kBakiye2, fStokBakiye2Visible},
        {kKoliAdet, fKoliAdetVisible}};
    // Each listed column is shown or hidden in both the model and the view, according to the
    // caller's fields.
    for (const auto &[kolon, gorunur] : gorunurluk) {
        m_model->setColumnVisible(kolon, gorunur);
        grdMuadilView->setColumnHidden(kolon, !gorunur);
    }
    const std::pair<int, QString> basliklar[] = {
        {kBakiye, fStokBakiyeCaption}, {kBakiye1, fStokBakiye1Caption}, {kBakiye2, fStokBakiye2Caption}};
    for (const auto &[kolon, baslik] : basliklar) {
        // An empty caption keeps the caption from the layout.
        if (!baslik.isEmpty())
            m_model->setColumnCaption(kolon, baslik);
    }
    mmStokHareket->setVisible(fStokHareketVisible);
}

void TfrmMuadilSiparis::dugmeleriKur()
{
    // Being static, the icon is drawn once and shared by every dialog in the process.
    static const QIcon arti = artiResmi();
    for (int satir = 0; satir < satirSayisi(); ++satir) {
        auto *dugme = new QToolButton(grdMuadilView);
        dugme->setObjectName(QStringLiteral("btnSepeteEkle%1").arg(satir));
        dugme->setIcon(arti);
        dugme->setToolTip(QStringLiteral("Sepete Ekle"));
        dugme->setAutoRaise(true);
        // Taking the focus closes the quantity editor, which writes the typed number first.
        dugme->setFocusPolicy(Qt::StrongFocus);
        // The lambda captures the row index it was created for, so each button always acts on that
        // model row.
        connect(dugme, &QToolButton::clicked, this, [this, satir] { grdMuadilViewColumnEklePropertiesButtonClick(satir); });
        grdMuadilView->setIndexWidget(m_model->index(satir, kSepeteEkle), dugme);
    }
}

void TfrmMuadilSiparis::odagiSinirla(const QModelIndex &yeni)
{
    // An invalid index, such as the one seen while the model is cleared, is ignored.
    if (yeni.isValid() && yeni.column() != kMiktar && yeni.column() != kSepeteEkle)
        grdMuadilView->setCurrentIndex(m_model->index(yeni.row(), kMiktar));
}

int TfrmMuadilSiparis::satirSayisi() const
{
    return m_model->rowCount();
}

int TfrmMuadilSiparis::miktar(int satir) const
{
    return m_model->miktar(satir);
}

void TfrmMuadilSiparis::setMiktar(int satir, int miktar)
{
    m_model->setData(m_model->index(satir, kMiktar), miktar, Qt::EditRole);
}

void TfrmMuadilSiparis::miktaraOdaklan(int satir)
{
    const QModelIndex hucre = m_model->index(satir, kMiktar);
    grdMuadilView->setCurrentIndex(hucre);
    grdMuadilView->setFocus();
}

bool TfrmMuadilSiparis::grdMuadilViewColumnEklePropertiesButtonClick(int satir)
{
    // Runs first, so a number still in the spin box reaches the model before miktar reads it.
    m_editor->yaz();
    // Out-of-range rows return false without touching the basket.
    if (satir < 0 || satir >= satirSayisi())
        return false;
    const db::ResultSet &rs = m_model->resultSet();
    const int q = miktar(satir);
    try {
        // A product without a minimum (0 or less) takes any quantity instead of dividing by zero.
        if (!sepet::MinimumKatiMi(q, int(rs.toInt(satir, QStringLiteral("br1_payda"))))) {
            // By the message's rule, with br1_payda 6 a quantity of 12 passes and 10 is refused,
            // returning the user to the cell.
            miktaraOdaklan(satir);
            UyariGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), Dikkat);
            return false;
        }
        // A quantity below 1 is refused without a message; only the focus returns to the cell.
        if (q < 1) {
            miktaraOdaklan(satir);
            return false;
        }
        // If sepeteYaz returns false, the changed-line warning is shown and the window stays open.
        if (!sepeteYaz(rs.str(satir, QStringLiteral("STOK_KODU")), q)) {
            UyariGoster(sepet::SatirDegistiMesaji(), Dikkat);
            return false;
        }
    } catch (const std::exception &e) {
        hata::HataBildir(e);
        return false;
    }
    // Only a written line accepts and closes the dialog.
    accept();
    return true;
}

bool TfrmMuadilSiparis::sepeteYaz(const QString &stokKodu, int q)
{
    // The customer's line of the product, read as the quantity dialog reads it.
    TStokBilgi satir(m_db, m_user);
    satir.StokKodu = stokKodu;
    satir.GonderimYeri = QStringLiteral("muadil");
    // A false SepetKotrol takes the add path: a new line with no discount, note or special price.
    // A true result updates the line found at KayitNumarasi.
    if (!satir.SepetKotrol())
        return sepet::SepetSatiriEkle(m_db, m_user, {stokKodu, double(q), 0.0, QString(), 0.0});
    // The typed quantity replaces the old one; the line keeps its discount, note and price.
    return sepet::SepetSatiriGuncelle(m_db, m_user, satir.KayitNumarasi,
                                      {stokKodu, double(q), satir.CepIsk, satir.SatirNot, satir.OzelFiyat});
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(const QModelIndex &index)
{
    // Only the picture column reacts, and only for a row within the row count.
    if (!index.isValid() || index.column() != kResim || index.row() >= satirSayisi())
        return;
    const db::ResultSet &rs = m_model->resultSet();
    const int satir = m_model->sourceRow(index.row());
    try {
        // Nothing happens when IMG, once trimmed, is not "1", or when no viewer is set.
        if (rs.str(satir, QStringLiteral("IMG")).trimmed() != QLatin1String("1") || !resimGoster)
            return;
        resimGoster(rs.str(satir, QStringLiteral("STOK_KODU")), rs.str(satir, QStringLiteral("STOK_ADI")));
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
}

void TfrmMuadilSiparis::odakliSatirIcin(const std::function<void(const QString &, const QString &)> &islem)
{
    const QModelIndex i = grdMuadilView->currentIndex();
    // With no callback, an empty grid or no current cell, nothing happens. Until the caller sets
    // the callbacks, both menu entries do nothing.
    if (!islem || satirSayisi() == 0 || !i.isValid())
        return;
    const db::ResultSet &rs = m_model->resultSet();
    const int satir = m_model->sourceRow(i.row());
    try {
        islem(rs.str(satir, QStringLiteral("STOK_KODU")), rs.str(satir, QStringLiteral("STOK_ADI")));
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
}

void TfrmMuadilSiparis::mmStokHareketClick()
{
    odakliSatirIcin(stokHareket);
}

void TfrmMuadilSiparis::CariBazdaStokHareket1Click()
{
    odakliSatirIcin(cariStokHareket);
}
