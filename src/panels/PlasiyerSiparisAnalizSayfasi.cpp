#include "panels/PlasiyerSiparisAnalizSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/SonucKopyasi.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

const QString kNo = QStringLiteral("siparis_no");
const QString kPlsKodu = QStringLiteral("PLSKODU");
const QString kMesaj = QStringLiteral("siparis_not");
const QString kYanit = QStringLiteral("siparis_yanit");
const QString kSevkTipi = QStringLiteral("SEVKTIPI");

// A copy of the rows with one cell of one row replaced (columnless: unchanged).
db::ResultSet hucreDegistir(const db::ResultSet &kaynak, int satir, int kolon, const QVariant &deger)
{
    db::ResultSet out;
    out.setColumns(kaynak.columnNames());
    out.reserveRows(kaynak.rowCount());
    for (int r = 0; r < kaynak.rowCount(); ++r) {
        out.beginRow();
        for (int c = 0; c < kaynak.columnCount(); ++c) {
            if (r == satir && c == kolon)
                out.setValue(c, deger);
            else
                db::hucreyiKopyala(out, c, kaynak, r, c);
        }
    }
    return out;
}

GridColumn memo(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = panel::kolon(alan, baslik, genislik);
    c.hint = QStringLiteral("Değiştirmek için çift tıklayınız");
    return c;
}

// The least width of a column: its design width, widened to its caption in the header's font,
// which the design cannot know, and to its footer total, which grows with the range.
int enAzGenislik(const GridView *g, int kolon)
{
    const GridColumn &c = g->gridModel()->gridLayout().columns[kolon];
    int genislik = std::max(c.width, g->horizontalHeader()->fontMetrics().horizontalAdvance(c.caption.trimmed()) + 10);
    if (c.summary != GridColumn::None)
        genislik = std::max(genislik, g->footer()->fontMetrics().horizontalAdvance(g->footer()->text(kolon)) + 12);
    return genislik;
}

// The columns named share by their weights what the others leave of the grid's width, none
// narrower than its least width; a window too narrow for that scrolls.
void esnekKolonlar(GridView *g, std::initializer_list<std::pair<const char *, int>> agirliklar)
{
    const GridLayout &l = g->gridModel()->gridLayout();
    QList<std::pair<int, int>> esnek; // column, weight
    int sabit = 0, toplam = 0;
    for (int c = 0; c < l.columns.size(); ++c) {
        if (g->isColumnHidden(c))
            continue;
        const auto a = std::find_if(agirliklar.begin(), agirliklar.end(),
                                    [&](const auto &p) { return l.columns[c].field == QLatin1String(p.first); });
        if (a == agirliklar.end()) {
            if (g->columnWidth(c) < enAzGenislik(g, c))
                g->setColumnWidth(c, enAzGenislik(g, c));
            sabit += g->columnWidth(c);
        } else {
            esnek << std::make_pair(c, a->second);
            toplam += a->second;
        }
    }
    // Each gets its least width first, then a share of what is left by its weight.
    int bos = g->viewport()->width() - sabit;
    for (const auto &[c, agirlik] : esnek)
        bos -= enAzGenislik(g, c);
    bos = std::max(bos, 0);
    int kalan = bos;
    for (int i = 0; i < esnek.size(); ++i) {
        const auto [c, agirlik] = esnek[i];
        const int pay = i + 1 == esnek.size() ? kalan : bos * agirlik / std::max(toplam, 1);
        const int genislik = enAzGenislik(g, c) + pay;
        if (g->columnWidth(c) != genislik)
            g->setColumnWidth(c, genislik);
        kalan -= pay;
    }
}

// The order list. Its rows grow with their wrapped text, measured only near the screen: a month
// holds twenty thousand orders, and measuring them all would cost more than loading them. A row
// grows to eight lines at most; a longer note is read whole in its editor and its tool tip.
class SiparisGridi : public GridView {
public:
    using GridView::GridView;

    void gorunenSatirlariBoyla()
    {
        const int yukseklik = viewport()->height();
        for (int r = std::max(rowAt(0), 0); r < model()->rowCount() && rowViewportPosition(r) < yukseklik; ++r)
            satiriBoyla(r);
    }

    // Rows about to come on screen are measured before the view places them, so the row it
    // scrolls to is not pushed off again by the rows above it growing.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override
    {
        if (index.isValid()) {
            const int pay = viewport()->height() / std::max(verticalHeader()->defaultSectionSize(), 1) + 1;
            for (int r = std::max(index.row() - pay, 0); r < std::min(index.row() + pay, model()->rowCount()); ++r)
                satiriBoyla(r);
        }
        GridView::scrollTo(index, hint);
    }

private:
    void satiriBoyla(int r)
    {
        QHeaderView *dikey = verticalHeader();
        const int taban = dikey->defaultSectionSize();
        const int tavan = std::max(taban, 8 * fontMetrics().lineSpacing() + 8);
        // two pixels spare: the measure and the painted lines may differ by a rounding
        const int olcu = sizeHintForRow(r);
        const int h = std::clamp(olcu > taban ? olcu + 2 : taban, taban, tavan);
        if (dikey->sectionSize(r) != h)
            dikey->resizeSection(r, h);
    }
};

std::optional<QString> standartDuzenleyici(QWidget *ebeveyn, const QString &baslik, const QString &deger, bool uzun)
{
    QDialog dlg(ebeveyn);
    dlg.setWindowTitle(baslik);
    auto *duzen = new QVBoxLayout(&dlg);
    QPlainTextEdit *metin = nullptr;
    QLineEdit *satir = nullptr;
    if (uzun) {
        metin = new QPlainTextEdit(deger, &dlg);
        metin->setMinimumSize(420, 180);
        duzen->addWidget(metin);
    } else {
        satir = new QLineEdit(deger, &dlg);
        satir->setMinimumWidth(240);
        duzen->addWidget(satir);
    }
    auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    QObject::connect(dugmeler, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(dugmeler, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    duzen->addWidget(dugmeler);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString yeni = metin ? metin->toPlainText() : satir->text();
    if (yeni == deger)
        return std::nullopt;
    return yeni;
}

} // namespace

GridLayout TPlasiyerSiparisAnalizSayfasi::SiparisGridDuzeni()
{
    // Fifteen columns share a 1400-pixel window: the others get what their captions and values
    // need, and the customer's name, the note and its answer wrap in the width they leave (the
    // widths given to those three are the least they get).
    GridLayout l;
    GridColumn no = panel::kolon("siparis_no", "Siparis No", 72);
    no.summary = GridColumn::Count;
    l.columns << panel::kolon("KOD1", "Bölge", 64) << no << panel::kolon("PLSKODU", "Cari Plasiyer Kodu", 122)
              << panel::kolon("cari_kod", "Cari Kod", 62) << panel::kolon("cari_isim", "Cari İsim", 104)
              << panel::kolon("tarih", "Tarih", 76, QStringLiteral("dd.MM.yyyy"))
              << panel::kolon("SEVKTIPI", "Sevk Tipi", 66) << panel::kolon("SEVKFIRMA", "Sevk Firma", 78)
              << panel::kolon("entegre_no", "Entegre No", 130) << panel::kolon("onaylanmis", "Onaylanmışmı?", 102)
              << panel::kolon("plasiyermi", "Plasiyermi?", 80) << panel::kolon("plasiyer_kodu", "Plasiyer Kodu", 94);
    GridColumn toplam = panel::tutarKolonu("genel_toplam", "Genel Toplam", 96);
    toplam.summaryText.clear(); // a plain sum; its format keeps both decimals like every amount
    l.columns << toplam << memo("siparis_not", "Mesaj", 100) << memo("siparis_yanit", "Yanıt", 100);
    l.headerHeight = 40;
    return l;
}

GridLayout TPlasiyerSiparisAnalizSayfasi::StokGridDuzeni()
{
    // "Stok Adı" takes what the others leave.
    const QString tutar = QStringLiteral(",0.00;-,0.00");
    GridLayout l;
    l.columns << panel::kolon("stok_kodu", "Stok Kodu", 100) << panel::kolon("stok_adi", "Stok Adı", 220)
              << panel::kolon("CARI_KODU", "Cari Kodu", 70) << panel::kolon("miktar", "Miktar", 55)
              << panel::kolon("STOK_DURUM", "Stok Durumu", 90);
    for (int i = 1; i <= 6; ++i) {
        const QByteArray alan = "ISK" + QByteArray::number(i);
        const QByteArray baslik = "İsk " + QByteArray::number(i);
        l.columns << panel::kolon(alan.constData(), baslik.constData(), 40);
    }
    l.columns << panel::kolon("KAYIT_ID", "Kaydeden", 70) << panel::kolon("GONDEREN_ID", "Gönderen", 70)
              << panel::kolon("net_fiat", "Net Fiyat", 80, tutar) << panel::kolon("nettutar", "Net Tutar", 82, tutar)
              << panel::kolon("kdvnettutar", "Kdv Dahil Net Tutar ", 129, tutar);
    return l;
}

QString TPlasiyerSiparisAnalizSayfasi::SevkTipiMetni(const QString &kod)
{
    if (kod == QLatin1String("N"))
        return QStringLiteral("NORMAL SEVK");
    if (kod == QLatin1String("A"))
        return QStringLiteral("ACİL SEVK");
    return kod;
}

TPlasiyerSiparisAnalizSayfasi::TPlasiyerSiparisAnalizSayfasi(const db::Database &db, const TProgramUser &user,
                                                             QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("PlasiyerSiparisAnalizSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };
    duzenleyici = [this](const QString &b, const QString &d, bool u) { return standartDuzenleyici(this, b, d, u); };

    auto *ust = new QHBoxLayout;
    btnPAnalizGetir = panel::yukleDugmesi(this, ust, QStringLiteral("btnPAnalizGetir"), QStringLiteral("Getir"));
    const QDate bugun = core::clock().today();
    dtPAnalizBas = panel::tarihKutusu(this, ust, QStringLiteral("dtPAnalizBas"), QStringLiteral("Başlangıç"), bugun);
    dtPAnalizBit = panel::tarihKutusu(this, ust, QStringLiteral("dtPAnalizBit"), QStringLiteral("Bitiş"), bugun);
    ust->addStretch(1);

    splPSiparis = new QSplitter(Qt::Vertical, this);
    splPSiparis->setObjectName(QStringLiteral("grdPSiparis"));
    splPSiparis->setChildrenCollapsible(false);
    grdPSiparisView1 = new SiparisGridi(splPSiparis);
    grdPSiparisView1->setObjectName(QStringLiteral("grdPSiparisView1"));
    grdPSiparisView1->setWordWrap(true);
    grdPSiparisView1->setGridLayout(SiparisGridDuzeni());
    grdPSiparisView1->setFilterRowVisible(true, QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    grdPSiparisView1->horizontalHeader()->setStretchLastSection(true);
    tabStokBilgileri = new QTabWidget(splPSiparis);
    tabStokBilgileri->setObjectName(QStringLiteral("tabStokBilgileri"));
    grdPSiparisView2 = new GridView(tabStokBilgileri);
    grdPSiparisView2->setObjectName(QStringLiteral("grdPSiparisView2"));
    grdPSiparisView2->setGridLayout(StokGridDuzeni());
    tabStokBilgileri->addTab(grdPSiparisView2, QStringLiteral("Stok Bilgileri"));
    // The orders' rows grow with their notes; the lines of one order are few.
    splPSiparis->setStretchFactor(0, 2);
    splPSiparis->setStretchFactor(1, 1);
    m_odak = grdPSiparisView1;

    ppPlsSiparisAnaliz = new QMenu(this);
    ppPlsSiparisAnaliz->setObjectName(QStringLiteral("ppPlsSiparisAnaliz"));
    mmPlsSiparisAnaliz = ppPlsSiparisAnaliz->addAction(QStringLiteral("Excel'e Aktar"), this,
                                                       [this] { guvenli([this] { mmPlsSiparisAnalizClick(); }); });
    mmPlsSiparisAnaliz->setObjectName(QStringLiteral("mmPlsSiparisAnaliz"));
    for (GridView *g : {grdPSiparisView1, grdPSiparisView2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->installEventFilter(this);
        g->viewport()->installEventFilter(this);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint &yer) {
            m_odak = g;
            ppPlsSiparisAnaliz->popup(g->viewport()->mapToGlobal(yer));
        });
    }

    connect(btnPAnalizGetir, &QPushButton::clicked, this, [this] { guvenli([this] { btnPAnalizGetirClick(); }); });
    connect(grdPSiparisView1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { guvenli([this, i] { HucreyiDuzenle(i); }); });
    connect(grdPSiparisView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { detayGoster(); });
    connect(grdPSiparisView1->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { static_cast<SiparisGridi *>(grdPSiparisView1)->gorunenSatirlariBoyla(); });
    // A column the user widens keeps its width; the rows follow it.
    connect(grdPSiparisView1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { duzenIste(false); });
    connect(grdPSiparisView1->model(), &QAbstractItemModel::layoutChanged, this, [this] { duzenIste(); });
    connect(grdPSiparisView1->model(), &QAbstractItemModel::modelReset, this, [this] { duzenIste(); });
    connect(grdPSiparisView1->model(), &QAbstractItemModel::dataChanged, this, [this] { duzenIste(); });

    panel::sayfaYerlesimi(this, ust, splPSiparis);
}

void TPlasiyerSiparisAnalizSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

bool TPlasiyerSiparisAnalizSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (olay->type() == QEvent::FocusIn && (nesne == grdPSiparisView1 || nesne == grdPSiparisView2))
        m_odak = static_cast<GridView *>(nesne);
    // The spare width is shared again when the width changes, not when a scroll bar below comes or goes.
    if (olay->type() == QEvent::Resize
        && (nesne == grdPSiparisView1->viewport() || nesne == grdPSiparisView2->viewport())) {
        const auto *e = static_cast<QResizeEvent *>(olay);
        duzenIste(e->size().width() != e->oldSize().width());
    }
    return QWidget::eventFilter(nesne, olay);
}

void TPlasiyerSiparisAnalizSayfasi::duzenIste(bool kolonlar)
{
    // Resizes come in bursts (scroll bars appearing, sections following each other): one pass
    // after them is enough.
    m_kolonlarBekliyor = m_kolonlarBekliyor || kolonlar;
    if (m_duzenBekliyor)
        return;
    m_duzenBekliyor = true;
    QTimer::singleShot(0, this, [this] {
        const bool kolonlar = std::exchange(m_kolonlarBekliyor, false);
        m_duzenBekliyor = false;
        duzenle(kolonlar);
    });
}

void TPlasiyerSiparisAnalizSayfasi::duzenle(bool kolonlar)
{
    if (kolonlar) {
        esnekKolonlar(grdPSiparisView1, {{"cari_isim", 30}, {"siparis_not", 35}, {"siparis_yanit", 35}});
        esnekKolonlar(grdPSiparisView2, {{"stok_adi", 1}});
    }
    static_cast<SiparisGridi *>(grdPSiparisView1)->gorunenSatirlariBoyla();
}

void TPlasiyerSiparisAnalizSayfasi::TarihleriVarsayilanaAl()
{
    const QDate bugun = core::clock().today();
    dtPAnalizBas->setDate(bugun);
    dtPAnalizBit->setDate(bugun);
}

void TPlasiyerSiparisAnalizSayfasi::StokDurumIkonlari(const QMap<QString, QString> &ikonlar)
{
    GridLayout l = StokGridDuzeni();
    for (GridColumn &c : l.columns)
        if (c.field == QLatin1String("STOK_DURUM"))
            c.iconMap = ikonlar;
    grdPSiparisView2->setGridLayout(l);
}

void TPlasiyerSiparisAnalizSayfasi::btnPAnalizGetirClick()
{
    const db::Params p = {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                          {QStringLiteral("BASLANGIC"), QDateTime(dtPAnalizBas->date(), QTime(0, 0))},
                          {QStringLiteral("BITIS"), QDateTime(dtPAnalizBit->date(), QTime(0, 0))}};
    const db::ResultSet gelen = m_db.query(QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"), p);
    // The shipment codes are shown by their names, so the filter row and the export see the names.
    const int sevk = gelen.columnIndex(kSevkTipi);
    db::ResultSet rs;
    rs.setColumns(gelen.columnNames());
    rs.reserveRows(gelen.rowCount());
    for (int r = 0; r < gelen.rowCount(); ++r) {
        rs.beginRow();
        for (int c = 0; c < gelen.columnCount(); ++c) {
            if (c == sevk)
                rs.setText(c, SevkTipiMetni(gelen.str(r, c)));
            else
                db::hucreyiKopyala(rs, c, gelen, r, c);
        }
    }
    if (!rs.isEmpty())
        detaylariAl(m_db.query(QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"), p));
    m_siparisler = std::move(rs);
    siparisleriGoster(-1);
}

void TPlasiyerSiparisAnalizSayfasi::detaylariAl(db::ResultSet detaylar)
{
    // The lines of an order are found by a range of one index: a month holds hundreds of
    // thousands of lines, and the focus moves through its orders one key press at a time.
    m_detaylar = std::move(detaylar);
    const int n = m_detaylar.rowCount();
    const int no = m_detaylar.columnIndex(kNo);
    m_detaySirasi.resize(size_t(no >= 0 ? n : 0));
    std::iota(m_detaySirasi.begin(), m_detaySirasi.end(), 0);
    m_detayAraligi.clear();
    if (m_detaySirasi.empty())
        return;
    std::vector<qlonglong> siparis(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        siparis[size_t(r)] = m_detaylar.toInt(r, no);
    // The procedure hands the lines over by order; any other order is put right here.
    if (!std::is_sorted(siparis.begin(), siparis.end()))
        std::stable_sort(m_detaySirasi.begin(), m_detaySirasi.end(),
                         [&](int a, int b) { return siparis[size_t(a)] < siparis[size_t(b)]; });
    for (int i = 0; i < n;) {
        const qlonglong anahtar = siparis[size_t(m_detaySirasi[size_t(i)])];
        int j = i + 1;
        while (j < n && siparis[size_t(m_detaySirasi[size_t(j)])] == anahtar)
            ++j;
        m_detayAraligi.insert(anahtar, {i, j - i});
        i = j;
    }
}

void TPlasiyerSiparisAnalizSayfasi::siparisleriGoster(qlonglong odak)
{
    grdPSiparisView1->setResultSet(m_siparisler);
    GridModel *model = grdPSiparisView1->gridModel();
    int satir = model->rowCount() > 0 ? 0 : -1;
    const int kaynak = odak < 0 ? -1 : siparisSatiri(odak);
    for (int r = 0; kaynak >= 0 && r < model->rowCount(); ++r)
        if (model->sourceRow(r) == kaynak)
            satir = r;
    if (satir >= 0)
        grdPSiparisView1->setCurrentIndex(model->index(satir, grdPSiparisView1->currentIndex().isValid()
                                                                  ? grdPSiparisView1->currentIndex().column()
                                                                  : 0));
    detayGoster();
    duzenle();
}

int TPlasiyerSiparisAnalizSayfasi::siparisSatiri(qlonglong siparisNo) const
{
    const int no = m_siparisler.columnIndex(kNo);
    for (int r = 0; no >= 0 && r < m_siparisler.rowCount(); ++r)
        if (m_siparisler.toInt(r, no) == siparisNo)
            return r;
    return -1;
}

qlonglong TPlasiyerSiparisAnalizSayfasi::OdakSiparisNo() const
{
    const QModelIndex odak = grdPSiparisView1->currentIndex();
    const int no = m_siparisler.columnIndex(kNo);
    if (!odak.isValid() || no < 0)
        return -1;
    return m_siparisler.toInt(grdPSiparisView1->gridModel()->sourceRow(odak.row()), no);
}

void TPlasiyerSiparisAnalizSayfasi::detayGoster()
{
    const qlonglong no = OdakSiparisNo();
    GridModel *model = grdPSiparisView2->gridModel();
    const int sirali = model->sortColumn();
    QList<int> satirlar;
    if (const auto aralik = m_detayAraligi.constFind(no); no >= 0 && aralik != m_detayAraligi.constEnd())
        satirlar = QList<int>(m_detaySirasi.begin() + aralik->first, m_detaySirasi.begin() + aralik->first + aralik->second);
    grdPSiparisView2->setResultSet(db::satirlarinKopyasi(m_detaylar, satirlar));
    if (sirali < 0) // the lines stand by product name until the user sorts otherwise
        model->sort(1, Qt::AscendingOrder);
    grdPSiparisView2->applyLayout();
    esnekKolonlar(grdPSiparisView2, {{"stok_adi", 1}});
}

GridView *TPlasiyerSiparisAnalizSayfasi::OdakGrid() const { return m_odak; }

void TPlasiyerSiparisAnalizSayfasi::mmPlsSiparisAnalizClick() { SaveToExcel(OdakGrid(), this); }

bool TPlasiyerSiparisAnalizSayfasi::Duzenlenebilir(const QString &alan) const
{
    // The rep answers; what the dealer wrote and whose customer the order counts for are the
    // support desk's to change.
    if (alan.compare(kYanit, Qt::CaseInsensitive) == 0)
        return m_user.KullaniciTipi == 1 || m_user.KullaniciTipi == 2;
    if (alan.compare(kPlsKodu, Qt::CaseInsensitive) == 0 || alan.compare(kMesaj, Qt::CaseInsensitive) == 0)
        return m_user.KullaniciTipi == 2;
    return false;
}

void TPlasiyerSiparisAnalizSayfasi::HucreyiDuzenle(const QModelIndex &hucre)
{
    if (!hucre.isValid())
        return;
    const GridLayout &l = grdPSiparisView1->gridModel()->gridLayout();
    if (hucre.column() < 0 || hucre.column() >= l.columns.size())
        return;
    const GridColumn &kolon = l.columns[hucre.column()];
    if (kolon.field != kPlsKodu && kolon.field != kMesaj && kolon.field != kYanit)
        return;
    if (!Duzenlenebilir(kolon.field)) {
        UyariGoster(QStringLiteral("\"%1\" alanını değiştirme yetkiniz yok.").arg(kolon.caption), Dikkat);
        return;
    }
    // The order is fixed before the editor opens, so the value goes to the order it was typed for.
    const int kaynak = grdPSiparisView1->gridModel()->sourceRow(hucre.row());
    const qlonglong no = m_siparisler.toInt(kaynak, kNo);
    const std::optional<QString> yeni = duzenleyici(kolon.caption, m_siparisler.str(kaynak, kolon.field), kolon.field != kPlsKodu);
    if (yeni)
        DegerYaz(no, kolon.field, *yeni);
}

bool TPlasiyerSiparisAnalizSayfasi::DegerYaz(qlonglong siparisNo, const QString &alan, const QString &deger)
{
    // The column name comes from this fixed list only, never from what was typed.
    QString sutun;
    if (alan.compare(kPlsKodu, Qt::CaseInsensitive) == 0)
        sutun = kPlsKodu;
    else if (alan.compare(kMesaj, Qt::CaseInsensitive) == 0)
        sutun = kMesaj;
    else if (alan.compare(kYanit, Qt::CaseInsensitive) == 0)
        sutun = kYanit;
    if (sutun.isEmpty())
        return false;
    if (!Duzenlenebilir(sutun)) {
        UyariGoster(QStringLiteral("Bu alanı değiştirme yetkiniz yok."), Dikkat);
        return false;
    }
    const int satir = siparisSatiri(siparisNo);
    // An empty rep code takes the order's own code away, so the customer's rep stands for it again.
    const QVariant yeni = sutun == kPlsKodu ? panel::plasiyerParametresi(deger) : QVariant(deger);
    db::Transaction islem(m_db);
    const bool var = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE siparis_no = :NO"),
                                 {{QStringLiteral("NO"), siparisNo}}).toInt() == 1;
    if (!var) {
        islem.rollback();
        UyariGoster(QStringLiteral("%1 numaralı sipariş bulunamadı.").arg(siparisNo), Dikkat);
        return false;
    }
    const db::Params p = {{QStringLiteral("DEGER"), yeni}, {QStringLiteral("NO"), siparisNo}};
    QVariant gosterilen = yeni;
    if (sutun != kPlsKodu) {
        m_db.exec(QStringLiteral("UPDATE tb_siparis SET %1 = :DEGER WHERE siparis_no = :NO").arg(sutun), p);
    } else if (!yeni.isNull()) {
        m_db.exec(QStringLiteral("INSERT INTO tb_siparis_plasiyer (siparis_no, PLSKODU) VALUES (:NO, :DEGER)"
                                 " ON CONFLICT (siparis_no) DO UPDATE SET PLSKODU = excluded.PLSKODU"), p);
    } else {
        m_db.exec(QStringLiteral("DELETE FROM tb_siparis_plasiyer WHERE siparis_no = :NO"), p);
        gosterilen = m_db.scalar(QStringLiteral("SELECT c.PLASIYER_KODU FROM tb_siparis s"
                                                " JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu WHERE s.siparis_no = :NO"),
                                 {{QStringLiteral("NO"), siparisNo}});
    }
    islem.commit();
    if (satir >= 0) {
        const qlonglong odak = OdakSiparisNo();
        m_siparisler = hucreDegistir(m_siparisler, satir, m_siparisler.columnIndex(sutun), gosterilen);
        siparisleriGoster(odak);
    }
    return true;
}
