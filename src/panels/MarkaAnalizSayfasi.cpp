/*
 * Shows brand sales for a month range, optionally limited by a rep chosen in a combo box. The grid
 * sits on the left with its navigator, and a TAnalizGrafigi on the right follows that grid. Getir
 * checks yuklenebilir, shows the busy window for the length of the query, and puts
 * ap_PlsMarkaAnaliz's rows in the grid. The Adlar names set the object names, and the Excel export
 * adds the chart as a picture.
 */
#include "panels/MarkaAnalizSayfasi.h"

#include "common/frmPreloader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "db/Database.h"
#include "panels/AnalizGrafigi.h"
#include "panels/PanelAraclari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The busy window goes however the query ends: a failed query must not leave it over the window.
class Bekleme {
public:
    // A null window is allowed and does nothing, which is the case when no bekleme callback is
    // set.
    explicit Bekleme(TfrmPreloader *pencere)
        : m_pencere(pencere)
    {
        if (m_pencere)
            m_pencere->Goster();
    }
    ~Bekleme()
    {
        if (m_pencere)
            m_pencere->hide();
    }
    // Copying is deleted so that only one object hides the window.
    Bekleme(const Bekleme &) = delete;
    Bekleme &operator=(const Bekleme &) = delete;

private:
    TfrmPreloader *m_pencere;
};

} // namespace

GridLayout TMarkaAnalizSayfasi::MarkaGridDuzeni()
{
    GridLayout l;
    l.columns << panel::kolon("marka", "MARKA", 220) << panel::tutarKolonu("satis_tutari", "SATIŞ TUTARI", 160);
    // Sorting is off, so the rows, and the bars, keep the order the procedure returns.
    l.sortable = false;
    l.rowHeight = 30;
    return l;
}

TMarkaAnalizSayfasi::TMarkaAnalizSayfasi(const db::Database &db, const Adlar &adlar, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(adlar.sayfa);
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnGetir = panel::yukleDugmesi(this, ust, adlar.getir, QStringLiteral("Getir"));
    cmbBasAy = panel::ayKutusu(this, ust, adlar.basAy, QStringLiteral("Başlangıç"), 1);
    // Without a rep name the combo is not made and cmbPlasiyer stays null.
    if (!adlar.plasiyer.isEmpty())
        cmbPlasiyer = panel::plasiyerKutusu(this, ust, adlar.plasiyer);
    cmbBitAy = panel::ayKutusu(this, ust, adlar.bitAy, QStringLiteral("Bitiş"), 12);
    ust->addStretch(1);

    auto *solTaraf = new QWidget(this);
    grdMarka = panel::saltOkunurGrid(solTaraf, adlar.grid, MarkaGridDuzeni());
    grdMarka->horizontalHeader()->setSectionsMovable(false);
    grdMarka->horizontalHeader()->setStretchLastSection(true);
    navigator = new GridNavigator(grdMarka, QStringLiteral("marka"), solTaraf);
    auto *sol = new QVBoxLayout(solTaraf);
    sol->setContentsMargins(0, 0, 0, 0);
    sol->addWidget(grdMarka, 1);
    sol->addWidget(navigator);

    grfMarka = new TAnalizGrafigi(grdMarka, QStringLiteral("marka"), QStringLiteral("satis_tutari"),
                                  QStringLiteral("Markalara Göre Satış Tutarı"), this);
    grfMarka->setObjectName(adlar.grid + QStringLiteral("Grafik"));
    splMarka = new QSplitter(Qt::Horizontal, this);
    splMarka->setObjectName(QStringLiteral("spl") + adlar.grid);
    splMarka->addWidget(solTaraf);
    splMarka->addWidget(grfMarka);
    splMarka->setStretchFactor(0, 1);
    splMarka->setStretchFactor(1, 2);
    // The initial widths follow the 1:2 stretch between the grid and the chart.
    splMarka->setSizes({450, 900});

    // The workbook carries the chart too.
    mmExcel = panel::excelMenusu(this, grdMarka, ppMarka, adlar.menu, adlar.excel, &hataBildir, [this] { ExcelAktar(); });
    connect(btnGetir, &QPushButton::clicked, this, [this] { guvenli([this] { Getir(); }); });

    panel::sayfaYerlesimi(this, ust, splMarka);
}

void TMarkaAnalizSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TMarkaAnalizSayfasi::Getir()
{
    if (!yuklenebilir())
        return;
    // bekle lives until Getir returns. The window is hidden after the grid is filled, or, if the
    // query throws, before guvenli reports the error.
    const Bekleme bekle(bekleme ? bekleme() : nullptr);
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"),
                            {{QStringLiteral("PLASIYERKODU"), plasiyerKodu()},
                             {QStringLiteral("STARTMONTH"), panel::seciliAy(cmbBasAy)},
                             {QStringLiteral("ENDMONTH"), panel::seciliAy(cmbBitAy)}},
                            60);
    // The chart is not refreshed here. It follows the grid model's reset, layout and row signals.
    grdMarka->setResultSet(m_satirlar);
}

bool TMarkaAnalizSayfasi::ExcelAktar()
{
    ExcelExportOptions secenek;
    // The picture uses pngResmi's default size and the chart's last refreshed data.
    secenek.picturePng = grfMarka->pngResmi();
    secenek.pictureSheet = QStringLiteral("Grafik");
    // The result is SaveToExcel's, which the menu callback receives.
    return SaveToExcel(grdMarka, this, secenek);
}
