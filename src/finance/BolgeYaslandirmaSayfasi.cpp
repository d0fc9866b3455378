/*
 * Builds the region ageing page: a "Yenile" button, a sixteen-column grid with a navigator keyed
 * on CARI_KOD, and a context menu for the focused customer. Pressing "Yenile" runs
 * ap_BolgeYaslandirmaListesi for the logged-in user's rep code and keeps the rows in m_satirlar.
 * odaktakiCari reads those rows through the grid's row mapping, and the menu actions pass the code
 * it returns to the callbacks the owner assigns. Each button and menu handler runs inside guvenli,
 * so an exception reaches hataBildir instead of leaving the event loop.
 */
#include "finance/BolgeYaslandirmaSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kToplam = QStringLiteral("###,###,##0.00");

GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

// An amount column: right-aligned, shown with kTutar, and summed in the footer with the kToplam
// pattern.
GridColumn toplamli(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = kolon(alan, baslik, genislik, kTutar);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.summary = GridColumn::Sum;
    c.summaryFormat = kToplam;
    return c;
}

} // namespace

GridLayout TBolgeYaslandirmaSayfasi::YaslandirmaGridDuzeni()
{
    // All sixteen columns fit a 1400-pixel window beside the vertical scroll bar: the short codes
    // take two-line captions, the names and places get the room of the longer ones of their kind
    // ("AFYONKARAHİSAR", "MERKEZEFENDİ", a four-word firm with its legal form), and the amounts
    // the room of their footer sums.
    GridLayout l;
    l.wrapCaptions = true;
    // The "S1".."S6" captions name the age ranges of the six buckets; the procedure decides which
    // amounts fall in each one.
    l.columns << kolon("KOD_ACIKLAMA", "Bölge", 91) << kolon("PLASIYER_KODU", "Plasiyer Kodu", 62)
              << kolon("IL", "İl", 117) << kolon("ILCE", "İlçe", 102) << kolon("CARI_KOD", "Cari Kod", 48)
              << kolon("CARI_ISIM", "Cari İsim", 270) << kolon("KOSUL_KODU", "Koşul Kodu", 48)
              << kolon("VADE", "Vade", 42, QStringLiteral(",0.;-,0.")) << toplamli("BAKIYE", "Bakiye", 80)
              << kolon("KILIT", "Kilit", 36) << toplamli("S1", "[-60..0]", 76) << toplamli("S2", "[1..15]", 76)
              << toplamli("S3", "[16..30]", 76) << toplamli("S4", "[31..45]", 76) << toplamli("S5", "[46..90]", 76)
              << toplamli("S6", "[91..360]", 78);
    return l;
}

TBolgeYaslandirmaSayfasi::TBolgeYaslandirmaSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("BolgeYaslandirmaSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnYaslandirmaYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYaslandirmaYenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    btnYaslandirmaYenile->setMinimumSize(100, 30);
    ust->addWidget(btnYaslandirmaYenile);
    ust->addStretch(1);

    grdYaslandirma = new GridView(this);
    grdYaslandirma->setObjectName(QStringLiteral("grdYaslandirmaView"));
    grdYaslandirma->setGridLayout(YaslandirmaGridDuzeni());
    // The few names longer than their column are read whole in the hint.
    const int isimKolonu = YaslandirmaGridDuzeni().indexOf(QStringLiteral("CARI_ISIM"));
    grdYaslandirma->gridModel()->setHintProvider([isimKolonu](const db::ResultSet &rs, int satir, int kolon) {
        // Every other column gets an empty hint; the name is trimmed so padded database text does
        // not widen the tooltip.
        return kolon == isimKolonu ? rs.str(satir, QStringLiteral("CARI_ISIM")).trimmed() : QString();
    });
    grdYaslandirma->setEditTriggers(QAbstractItemView::NoEditTriggers);
    navigator = new GridNavigator(grdYaslandirma, QStringLiteral("CARI_KOD"), this);

    ppYaslandirma = new QMenu(this);
    ppYaslandirma->setObjectName(QStringLiteral("ppYaslandirma"));
    // The action captures a pointer to the member std::function and dereferences it only when
    // triggered, so a callback assigned after construction is still the one called; nothing
    // happens when no row is focused or the callback is empty.
    const auto cariIle = [this](const std::function<void(const QString &)> *hedef) {
        return [this, hedef] {
            guvenli([this, hedef] {
                const QString cari = odaktakiCari();
                if (!cari.isEmpty() && *hedef)
                    (*hedef)(cari);
            });
        };
    };
    mmCariHareketGster = ppYaslandirma->addAction(QStringLiteral("Cari Hareket Göster"), this, cariIle(&cariHesapYazdir));
    mmCariHareketGster->setObjectName(QStringLiteral("mmCariHareketGster"));
    mmYalandrmaGster = ppYaslandirma->addAction(QStringLiteral("Yaşlandırma Göster"), this, cariIle(&yaslandirmaRaporu));
    mmYalandrmaGster->setObjectName(QStringLiteral("mmYalandrmaGster"));
    mmExcel = ppYaslandirma->addAction(QStringLiteral("Excel'e Aktar"), this,
                                       [this] { guvenli([this] { SaveToExcel(grdYaslandirma, this); }); });
    mmExcel->setObjectName(QStringLiteral("mmExcel"));
    grdYaslandirma->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdYaslandirma, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppYaslandirma->popup(grdYaslandirma->viewport()->mapToGlobal(yer)); });
    connect(btnYaslandirmaYenile, &QPushButton::clicked, this, [this] { guvenli([this] { btnYaslandirmaYenileClick(); }); });

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addLayout(ust);
    ana->addWidget(grdYaslandirma, 1);
    ana->addWidget(navigator);
}

// Runs one handler and hands any std::exception to hataBildir; with hataBildir emptied the error
// is swallowed.
void TBolgeYaslandirmaSayfasi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (hataBildir)
            hataBildir(e);
    }
}

void TBolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick()
{
    // Before login there is no user to ask for, so the grid keeps whatever it showed.
    if (!ProgramDurumu::GirisYapildi)
        return;
    const QString kod = m_user.CariPlasiyerKodu.trimmed();
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"),
                            {{QStringLiteral("PLASIYERKODU"), kod.isEmpty() ? QVariant() : QVariant(kod)}}, 90);
    // m_satirlar must be the same result the grid shows, because odaktakiCari indexes it with the
    // grid's source rows.
    grdYaslandirma->setResultSet(m_satirlar);
}

QString TBolgeYaslandirmaSayfasi::odaktakiCari() const
{
    const QModelIndex odak = grdYaslandirma->currentIndex();
    if (!odak.isValid() || m_satirlar.isEmpty())
        return {};
    // The view row is mapped through sourceRow because the grid's display order can differ from
    // the order of m_satirlar.
    return m_satirlar.str(grdYaslandirma->gridModel()->sourceRow(odak.row()), QStringLiteral("CARI_KOD")).trimmed();
}
