/*
 * Lets the user mark open order lines for dispatch ("SEVK") or cancellation ("IPTAL") with a note,
 * and saves the marks as operation records. TBakiyeIslemModel keeps the loaded balance rows and
 * holds each row's code and note in vectors indexed by source row. Two delegates edit those two
 * columns. Every model change refreshes the sum of the dispatch-marked net amounts. "Kaydet"
 * checks the first marked row in view order, asks for confirmation, and kararlariYaz writes all
 * marked rows inside one transaction.
 */
#include "orders/frmSiparisBakiyeIslem.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "mainwindow/search/AramaKolonlari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <vector>

namespace {

// These codes are what the model stores and what is written to the islem column.
const QString kSevk = QStringLiteral("SEVK");
const QString kIptal = QStringLiteral("IPTAL");

QString islemAdi(const QString &kod)
{
    if (kod == kSevk)
        return QStringLiteral("Sevk Et");
    if (kod == kIptal)
        return QStringLiteral("İptal Et");
    // An empty result covers the empty code, which means no operation on the row.
    return {};
}

// "0.00" in the Turkish form: decimal comma, no grouping.
QString tutarMetni(std::int64_t kurus)
{
    // Example: -12345 kuruş gives "-123,45"; 5 gives "0,05", the cents always padded to two
    // digits.
    const std::int64_t mutlak = kurus < 0 ? -kurus : kurus;
    return QStringLiteral("%1%2,%3")
        .arg(kurus < 0 ? QStringLiteral("-") : QString())
        .arg(mutlak / 100)
        .arg(int(mutlak % 100), 2, 10, QLatin1Char('0'));
}

GridLayout islemDuzeni(bool bakiyeGorunur)
{
    using K = TfrmSiparisBakiyeIslem;
    auto k = [](const char *alan, const char *baslik, int genislik, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
    };
    // Whole quantities with grouping; negative values keep the same pattern.
    const QString miktar = QStringLiteral(",0.;-,0.");
    GridLayout d;
    // Sized to kKolonSayisi first, so each index constant addresses its own column slot.
    d.columns.resize(K::kKolonSayisi);
    d.columns[K::kTarih] = k("sthar_tarih", "Tarih", 80, QStringLiteral("dd.MM.yyyy"));
    d.columns[K::kSiparisNo] = k("FISNO", "Sipariş No", 95);
    d.columns[K::kStokKodu] = k("stok_kodu", "Stok Kodu", 115);
    d.columns[K::kStokAdi] = k("stok_Adi", "Stok Adı", 180);
    d.columns[K::kUreticiKodu] = k("URETICI_KODU", "Üretici Kodu", 105);
    d.columns[K::kMarka] = k("MARKA", "Marka", 90);
    d.columns[K::kDurumu] = k("STOK_DURUM", "Durumu", 60);
    d.columns[K::kDurumu].iconMap = aramaikon::durumlar();
    d.columns[K::kBakiye] = k("STOK_BAKIYE", "Bakiye", 60, miktar);
    d.columns[K::kBakiye].visible = bakiyeGorunur;
    d.columns[K::kKalanMiktar] = k("KALANMIK", "Kalan Miktar", 90, miktar);
    // Operation and note have no field: the model serves both from its own vectors.
    d.columns[K::kIslem] = k("", "İşlem", 85);
    d.columns[K::kNetTutar] = k("NETTUTAR", "Net Tutar", 90, QStringLiteral(",0.00;-,0.00"));
    // Hidden, but secilenlerinTutari still reads NETTUTAR from the result set.
    d.columns[K::kNetTutar].visible = false;
    d.columns[K::kAciklama] = k("", "Açıklama", 220);
    // The grid's order is the order in which "Kaydet" looks for the first decision.
    d.sortable = false;
    return d;
}

} // namespace

// The balance rows plus each row's operation code and note; only those two are editable.
class TBakiyeIslemModel : public GridModel {
public:
    using GridModel::GridModel;
    using K = TfrmSiparisBakiyeIslem;

    void yukle(db::ResultSet rs)
    {
        // Decisions are reset to one empty entry per row before the rows are set. The reset signal
        // that setResultSet sends can then read vectors of the new size.
        m_islem.assign(size_t(rs.rowCount()), QString());
        m_aciklama.assign(size_t(rs.rowCount()), QString());
        setResultSet(std::move(rs));
    }
    // Both accessors take a source row index, not a view row.
    QString islem(int satir) const { return m_islem[size_t(satir)]; }
    QString aciklama(int satir) const { return m_aciklama[size_t(satir)]; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = GridModel::flags(index);
        if (index.column() == K::kIslem || index.column() == K::kAciklama)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The operation and note columns answer only for text roles; other roles, such as
        // alignment, fall through to the base model.
        const bool metin = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole;
        if (index.isValid() && metin && index.column() == K::kIslem) {
            const QString kod = m_islem[size_t(sourceRow(index.row()))];
            // The edit role returns the stored code, which the combo looks up; display and tooltip
            // show the name, for example "Sevk Et".
            return role == Qt::EditRole ? kod : islemAdi(kod);
        }
        if (index.isValid() && metin && index.column() == K::kAciklama)
            return m_aciklama[size_t(sourceRow(index.row()))];
        return GridModel::data(index, role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        const size_t satir = size_t(sourceRow(index.row()));
        if (index.column() == K::kIslem) {
            const QString kod = value.toString();
            // Only the two codes, or empty to clear, are accepted; any other value leaves the row
            // unchanged and reports failure.
            if (!kod.isEmpty() && kod != kSevk && kod != kIptal)
                return false;
            m_islem[satir] = kod;
        } else if (index.column() == K::kAciklama) {
            // Notes are cut to kAciklamaUzunlugu, which covers values set by other means than the
            // editor's length limit.
            m_aciklama[satir] = value.toString().left(K::kAciklamaUzunlugu);
        } else {
            return false;
        }
        // This signal is connected to the total refresh, so every accepted edit updates the label.
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

private:
    // Parallel to the result set's rows and indexed by source row, so any view order maps back
    // through sourceRow.
    std::vector<QString> m_islem, m_aciklama;
};

namespace {

// The operation choice: nothing, "İptal Et" or "Sevk Et".
class IslemEditoru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *kutu = new QComboBox(parent);
        kutu->setObjectName(QStringLiteral("cmbIslem"));
        // The first item carries an empty code, which clears the row's operation.
        kutu->addItem(QString(), QString());
        kutu->addItem(islemAdi(kIptal), kIptal);
        kutu->addItem(islemAdi(kSevk), kSevk);
        // the amount follows the choice at once, not only when the cell is left
        connect(kutu, &QComboBox::activated, this, [this, kutu] { emit const_cast<IslemEditoru *>(this)->commitData(kutu); });
        return kutu;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *kutu = static_cast<QComboBox *>(editor);
        // A code the combo does not list gives -1 from findData, which qMax turns into the empty
        // first item.
        kutu->setCurrentIndex(qMax(0, kutu->findData(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::EditRole);
    }
};

class AciklamaEditoru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *kutu = new QLineEdit(parent);
        kutu->setObjectName(QStringLiteral("edtAciklama"));
        // The same limit that setData applies, so typed text is never cut later.
        kutu->setMaxLength(TfrmSiparisBakiyeIslem::kAciklamaUzunlugu);
        return kutu;
    }
};

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_db(db), m_user(user)
{
    setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    resize(1220, 480);
    // Called before the layout is built, which takes its icon map from aramaikon::durumlar().
    aramaikon::yukle();

    lblToplam = new QLabel(QStringLiteral("Seçilenlerin Tutarı :"), this);
    lblToplam->setObjectName(QStringLiteral("lblToplam"));
    QFont kalin = lblToplam->font();
    kalin.setBold(true);
    lblToplam->setFont(kalin);

    grdSiparisBakiyeView = new GridView(this);
    grdSiparisBakiyeView->setObjectName(QStringLiteral("grdSiparisBakiyeView"));
    m_model = new TBakiyeIslemModel(grdSiparisBakiyeView);
    grdSiparisBakiyeView->setGridModel(m_model);
    // bakiyeGorunur has its construction-time value here; FormShow applies it again in case the
    // caller set it afterwards.
    grdSiparisBakiyeView->setGridLayout(islemDuzeni(bakiyeGorunur));
    grdSiparisBakiyeView->setSelectionBehavior(QAbstractItemView::SelectItems);
    // With every edit trigger, a single click or a typed key in the operation or note cell starts
    // its editor.
    grdSiparisBakiyeView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdSiparisBakiyeView->setItemDelegateForColumn(kIslem, new IslemEditoru(grdSiparisBakiyeView));
    grdSiparisBakiyeView->setItemDelegateForColumn(kAciklama, new AciklamaEditoru(grdSiparisBakiyeView));
    // Headers are not clickable, which keeps the load order that "Kaydet" relies on.
    grdSiparisBakiyeView->horizontalHeader()->setSectionsClickable(false);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &TfrmSiparisBakiyeIslem::grdSiparisBakiyeViewDataControllerDataChanged);
    // A reset also refreshes the label, so a fresh load shows "0,00".
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &TfrmSiparisBakiyeIslem::grdSiparisBakiyeViewDataControllerDataChanged);

    btnSepeteEkle = new QPushButton(QStringLiteral("Kaydet"), this);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // No auto-default button, so Enter in a cell editor does not press "Kaydet".
    for (QPushButton *b : {btnSepeteEkle, btnIptal}) {
        b->setMinimumWidth(100);
        b->setAutoDefault(false);
    }
    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::btnSepeteEkleClick);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::btnIptalClick);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(btnSepeteEkle);
    alt->addWidget(btnIptal);
    auto *ana = new QVBoxLayout(this);
    ana->addWidget(lblToplam);
    ana->addWidget(grdSiparisBakiyeView, 1);
    ana->addLayout(alt);
}

TfrmSiparisBakiyeIslem::~TfrmSiparisBakiyeIslem() = default;

void TfrmSiparisBakiyeIslem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show loads; later shows keep the user's marks.
    if (!m_dolduruldu)
        FormShow();
}

void TfrmSiparisBakiyeIslem::FormShow()
{
    // The flag is set before loading, so a show event raised during loading cannot load a second
    // time.
    m_dolduruldu = true;
    // The column is hidden both in the view and through the model's visibility, so both layers
    // follow bakiyeGorunur.
    grdSiparisBakiyeView->setColumnHidden(kBakiye, !bakiyeGorunur);
    m_model->setColumnVisible(kBakiye, bakiyeGorunur);
    m_model->yukle(qrySiparisBakiye);
}

std::int64_t TfrmSiparisBakiyeIslem::secilenlerinTutari() const
{
    const db::ResultSet &rs = m_model->resultSet();
    // When NETTUTAR is missing the index is negative, the loop never runs, and the sum is 0.
    const int netTutar = rs.columnIndex(QStringLiteral("NETTUTAR"));
    std::int64_t toplam = 0;
    for (int r = 0; r < rs.rowCount() && netTutar >= 0; ++r) {
        if (m_model->islem(r) == kSevk)
            toplam += para::kurus(rs.toDouble(r, netTutar));
    }
    return toplam;
}

void TfrmSiparisBakiyeIslem::grdSiparisBakiyeViewDataControllerDataChanged()
{
    lblToplam->setText(QStringLiteral("Seçilenlerin Tutarı : ") + tutarMetni(secilenlerinTutari()));
}

void TfrmSiparisBakiyeIslem::btnSepeteEkleClick()
{
    try {
        const int satirlar = m_model->rowCount();
        int ilk = -1;
        // Scans in view order and stops at the first marked row; ilk holds that row's source
        // index.
        for (int r = 0; r < satirlar && ilk < 0; ++r) {
            if (!m_model->islem(m_model->sourceRow(r)).isEmpty())
                ilk = m_model->sourceRow(r);
        }
        // An empty grid passes this check: after confirmation nothing is written, and the dialog
        // is accepted.
        if (satirlar > 0 && ilk < 0) {
            UyariGoster(QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."), Dikkat);
            return;
        }
        // Only the first marked row in view order must have a note; later marked rows may leave
        // theirs empty.
        if (ilk >= 0 && m_model->aciklama(ilk).trimmed().isEmpty()) {
            UyariGoster(QStringLiteral("Açıklama kısmını doldurmalısınız..."), Dikkat);
            return;
        }
        if (!SorguGoster(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")))
            return;
        // An exception here is shown by the catch, and the dialog stays open without being
        // accepted.
        kararlariYaz();
        accept();
    } catch (const std::exception &e) {
        hata::HataGoster(e);
    }
}

// Every decision or none: a failing line leaves no operation of this save behind, so that a
// second "Kaydet" does not store the first lines twice.
void TfrmSiparisBakiyeIslem::kararlariYaz()
{
    const db::ResultSet &rs = m_model->resultSet();
    // One date is taken for every record of this save.
    const QDate bugun = core::clock().today();
    db::Transaction yazim(m_db);
    for (int g = 0; g < m_model->rowCount(); ++g) {
        const int r = m_model->sourceRow(g);
        if (m_model->islem(r).isEmpty())
            continue;
        const QString stokKodu = rs.str(r, QStringLiteral("stok_kodu"));
        const QString siparisNo = rs.str(r, QStringLiteral("FISNO"));
        // The database keeps one open cancellation per line; say which line has one already.
        if (m_model->islem(r) == kIptal
            && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE cari_kod=:cari_kod"
                                          " AND siparis_no=:siparis_no AND stok_kodu=:stok_kodu"
                                          " AND islem='IPTAL' AND durum='A'"),
                           {{QStringLiteral("cari_kod"), m_user.CariKodu},
                            {QStringLiteral("siparis_no"), siparisNo},
                            {QStringLiteral("stok_kodu"), stokKodu}})
                       .toInt()
                   > 0)
            throw db::DbError(QStringLiteral("%1 siparişindeki %2 için açık bir iptal işlemi zaten var; hiçbir işlem kaydedilmedi.")
                                  .arg(siparisNo, stokKodu));
        // Each record takes its remaining quantity from the loaded row, the user's customer and
        // terminal, and gonderenId as KAYITID.
        m_db.exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem\n"
                                 "(cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,KAYITID,TERMINALNO)\n"
                                 "VALUES\n"
                                 "(:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,:KAYITID,:TERMINALNO)"),
                  {{QStringLiteral("cari_kod"), m_user.CariKodu},
                   {QStringLiteral("islem_tarih"), bugun},
                   {QStringLiteral("stok_kodu"), stokKodu},
                   {QStringLiteral("siparis_no"), siparisNo},
                   {QStringLiteral("kalan_miktar"), rs.toDouble(r, QStringLiteral("KALANMIK"))},
                   {QStringLiteral("islem"), m_model->islem(r)},
                   {QStringLiteral("durum"), QStringLiteral("A")},
                   {QStringLiteral("ACIKLAMA"), m_model->aciklama(r)},
                   {QStringLiteral("KAYITID"), m_user.gonderenId()},
                   {QStringLiteral("TERMINALNO"), m_user.TerninalNo}});
    }
    // Reached only after every marked row was inserted.
    yazim.commit();
}

void TfrmSiparisBakiyeIslem::btnIptalClick()
{
    // Closes without writing anything, whatever marks were made.
    reject();
}
