/*
 * Shared part of the order-closing dialogs: a branch box, a fetch button, a grid of open sales
 * order lines and a close button. arayuzuKur builds and connects the controls. The derived dialog
 * then adds its own boxes and calls ustPaneliBitir. "Stokları Getir" clears the list and calls the
 * dialog's listele, which fills m_satirlar through listeyiAc; changing the branch only clears it.
 * Closing reads the selected rows by grid column position, asks for confirmation and hands them to
 * orders::SiparisKapatici with the selected branch's ERP login. On success it calls sifirla; on a
 * part-way failure it relists before reporting.
 */
#include "orders/SiparisKapatmaTemel.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "orders/SiparisSecimOrtak.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both dialogs close lines, neither makes a dispatch note: the warning says so.
const QString kKapatilacakSatirYok = QStringLiteral("Kapatılacak satırları seçmelisiniz...");

namespace {

const QString kKapatilsinMi = QStringLiteral("Siparişler Kapatılacak. Eminmisiniz");
const QString kKapatildi = QStringLiteral("Siparişler Kapatıldı");

// A gross price the ERP left empty is shown as 0.
db::ResultSet bosFiyatSifir(const db::ResultSet &rs)
{
    // bf is -1 when the result has no STHAR_BF column; the loop condition then skips the scan and
    // the set comes back unchanged.
    const int bf = rs.columnIndex(QStringLiteral("STHAR_BF"));
    bool bos = false;
    // The scan stops at the first null price, and only then is a copy built.
    for (int r = 0; bf >= 0 && r < rs.rowCount() && !bos; ++r)
        bos = rs.isNull(r, bf);
    if (!bos)
        return rs;
    // The copy keeps every column and row and replaces only null STHAR_BF cells with 0.0; nulls in
    // other columns stay null.
    db::ResultSet out;
    out.setColumns(rs.columnNames());
    out.reserveRows(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        out.beginRow();
        for (int c = 0; c < rs.columnCount(); ++c)
            out.setValue(c, c == bf && rs.isNull(r, c) ? QVariant(0.0) : rs.value(r, c));
    }
    return out;
}

} // namespace

TSiparisKapatmaTemel::TSiparisKapatmaTemel(const db::Database &db, const TProgramUser &user,
                                           const TProperties &properties, erp::KernelFactory erp, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_erp(std::move(erp))
{
    setWindowTitle(QStringLiteral("Sipariş Kapatma"));
}

GridLayout TSiparisKapatmaTemel::Duzen()
{
    // A column is visible and unformatted unless the caller says otherwise.
    auto k = [](const char *alan, const char *baslik, int genislik, bool gorunur = true, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, gorunur, bicim);
    };
    const QString tarih = QStringLiteral("dd.MM.yyyy");
    const QString miktar = QStringLiteral(",0.##;-,0.##");
    GridLayout d;
    // The order here must match the Kolon enum, because seciliSatirlar reads by these positions,
    // hidden columns included: INC_KEY_NO is position 14 (kBakiyeIslemNo) and STHAR_ACIKLAMA is 15
    // (kCariKod).
    d.columns = {k("STHAR_TARIH", "Belge Tarihi", 85, true, tarih),
                 k("FISNO", "Belge No", 130),
                 k("SIPDURUM", "Sipariş Türü", 85),
                 k("STRA_SIPKONT", "KN", 40),
                 k("STHAR_TESTAR", "Teslim Tarihi", 90, true, tarih),
                 k("STOK_KODU", "Stok Kodu", 120),
                 k("STOK_ADI", "Stok Adı", 210),
                 k("STHAR_GCMIK", "Miktar", 60, true, miktar),
                 k("TESLIMMIK", "Teslim Miktar", 95, true, miktar),
                 k("KALANMIK", "Kalan Miktar", 90, true, miktar),
                 k("STHAR_BF", "Brüt Fiyat", 85, true, QStringLiteral(",0.00;-,0.00")),
                 k("INCKEYNO", "Sıra", 55),
                 k("STHAR_NF", "Net Fiyat", 85, false, QStringLiteral(",0.00;-,0.00")),
                 k("DEPO_KODU", "Depo Kodu", 60, false),
                 k("INC_KEY_NO", "", 40, false),
                 k("STHAR_ACIKLAMA", "Cari Kod", 80, false)};
    return d;
}

void TSiparisKapatmaTemel::arayuzuKur()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_properties.P_FormColor());
    setPalette(p);
    setAutoFillBackground(true);
    resize(1000, 560);

    pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    ustKutular = new QHBoxLayout(pnlUst);
    ustKutular->setContentsMargins(6, 6, 6, 6);

    cmbSubeKodu = new QComboBox(pnlUst);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    cmbSubeKodu->setMinimumWidth(60);
    btnStokGetir = new QPushButton(QStringLiteral("Stokları Getir"), pnlUst);
    btnStokGetir->setObjectName(QStringLiteral("btnStokGetir"));
    // Without autoDefault, Enter does not press this button as the dialog's default.
    btnStokGetir->setAutoDefault(false);

    grdStok = new QWidget(this);
    grdStok->setObjectName(QStringLiteral("grdStok"));
    grdStokView = new GridView(grdStok);
    grdStokView->setObjectName(QStringLiteral("grdStokView"));
    grdStokView->setGridLayout(Duzen());
    siparissecim::SecimGridiHazirla(grdStokView);
    auto *gridDuzeni = new QVBoxLayout(grdStok);
    gridDuzeni->setContentsMargins(0, 0, 0, 0);
    gridDuzeni->addWidget(grdStokView);

    auto *alt = new QHBoxLayout;
    alt->setContentsMargins(6, 4, 6, 6);
    alt->addStretch(1);
    btnEvet = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setMinimumWidth(140);
    btnEvet->setAutoDefault(false);
    alt->addWidget(btnEvet);

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(pnlUst);
    ana->addWidget(grdStok, 1);
    ana->addLayout(alt);

    connect(btnStokGetir, &QPushButton::clicked, this, [this] { hata::Guvenli([this] { btnStokGetirClick(); }); });
    connect(btnEvet, &QPushButton::clicked, this, [this] { hata::Guvenli([this] { btnEvetClick(); }); });
    // Lines of one branch are closed through that branch's company.
    connect(cmbSubeKodu, &QComboBox::currentIndexChanged, this, [this] { listeyiKapat(); });

    // FormCreate: the branch list.
    hata::Guvenli([this] { siparissecim::SubeListesiDoldur(cmbSubeKodu, m_db, m_properties.IsCokluSube); });
}

void TSiparisKapatmaTemel::ustPaneliBitir(QWidget *subeSonrasi)
{
    ustKutular->addWidget(new QLabel(QStringLiteral("Şube Kodu"), pnlUst));
    ustKutular->addWidget(cmbSubeKodu);
    ustKutular->addSpacing(12);
    if (subeSonrasi)
        ustKutular->addWidget(subeSonrasi);
    ustKutular->addWidget(btnStokGetir);
    ustKutular->addStretch(1);
    // Tab runs branch, then the dialog's own control if any, then "Stokları Getir", the grid and
    // "Siparişleri Kapat".
    setTabOrder(cmbSubeKodu, subeSonrasi ? subeSonrasi : btnStokGetir);
    if (subeSonrasi)
        setTabOrder(subeSonrasi, btnStokGetir);
    setTabOrder(btnStokGetir, grdStokView);
    setTabOrder(grdStokView, btnEvet);
    siparissecim::EnterIleIlerle(this);
}

void TSiparisKapatmaTemel::btnStokGetirClick()
{
    // The list is cleared first, so a listing that throws leaves an empty, closed list rather than
    // the old rows.
    listeyiKapat();
    listele();
}

void TSiparisKapatmaTemel::listeyiKapat()
{
    // Clearing the flag separates "not listed" from "listed with no rows" in btnEvetClick.
    m_satirlar = db::ResultSet();
    m_listeAcik = false;
    grdStokView->setResultSet(m_satirlar);
}

void TSiparisKapatmaTemel::listeyiAc(orders::KapatmaListesi tur, const db::Params &parametreler)
{
    // m_listeAcik is set only after the query returns, so a query error leaves the list closed.
    m_satirlar = bosFiyatSifir(m_db.query(orders::KapatmaListeSorgusu(tur), parametreler));
    m_listeAcik = true;
    grdStokView->setResultSet(m_satirlar);
}

QList<orders::KapatilacakSatir> TSiparisKapatmaTemel::seciliSatirlar() const
{
    // Read by the grid's column positions, whatever order the user dragged the columns into.
    const GridModel *model = grdStokView->gridModel();
    auto hucre = [&](int satir, Kolon kolon) {
        const int kaynak = model->sourceColumn(kolon);
        // A grid column with no source column in the result (below 0) gives a null value, such as
        // the balance operation number outside the BakiyeIslem listing.
        return kaynak < 0 ? QVariant() : m_satirlar.value(satir, kaynak);
    };
    QList<orders::KapatilacakSatir> satirlar;
    for (const int r : siparissecim::SeciliSatirlar(grdStokView))
        satirlar << orders::KapatilacakSatir{hucre(r, kBelgeNo), hucre(r, kStokKodu), hucre(r, kKN), hucre(r, kCariKod),
                                             hucre(r, kBakiyeIslemNo)};
    return satirlar;
}

void TSiparisKapatmaTemel::btnEvetClick()
{
    // An open but empty list sends the focus to the dialog's box; a closed list falls through to
    // the "select lines" warning.
    if (m_listeAcik && m_satirlar.rowCount() == 0) {
        bosListeOdagi()->setFocus();
        return;
    }
    const QList<orders::KapatilacakSatir> satirlar = seciliSatirlar();
    if (satirlar.isEmpty()) {
        UyariGoster(kKapatilacakSatirYok, Dikkat);
        return;
    }
    if (!SorguGoster(kKapatilsinMi))
        return;
    // The login is built for the branch selected now, and the user's sales rep code goes with it
    // as the closer.
    const orders::SiparisKapatici kapatici(m_db, m_erp,
                                           siparissecim::ErpGirisi(m_properties, m_user, siparissecim::SeciliSube(cmbSubeKodu)),
                                           m_user.PlasiyerKodu, [](const QString &metin, int tur) { UyariGoster(metin, tur); });
    int kapatilan = 0;
    try {
        kapatilan = kapatici.kapat(satirlar);
    } catch (const orders::KapatmaHatasi &e) {
        // What was closed before the failure leaves the list; the rest can be closed again.
        try {
            // Lines closed before the failure disappear on relisting; if the relisting fails too,
            // the list is cleared.
            btnStokGetirClick();
        } catch (...) {
            listeyiKapat();
        }
        // The error's text already carries how many lines were closed.
        hata::HataBildir(e);
        return;
    }
    // -1 from kapat means nothing was done.
    if (kapatilan < 0)
        return; // the ERP kernel could not be created; the link has said so
    UyariGoster(kKapatildi, Olumlu);
    sifirla();
}

bool TSiparisKapatmaTemel::kutudanCikildi(QEvent *olay) const
{
    // Only focus-out events count.
    if (olay->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason neden = static_cast<QFocusEvent *>(olay)->reason();
    // Losing focus to another window, a popup such as a combo's dropdown, or the menu bar is not
    // leaving the box, and nothing counts while the dialog is hidden.
    return isVisible() && neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason
           && neden != Qt::MenuBarFocusReason;
}
