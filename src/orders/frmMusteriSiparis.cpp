/*
 * Provides a dialog base that shows a query's result in a non-sortable grid with given columns,
 * plus one dialog built on it for a stock's customer order balances. The first show calls
 * FormShow, which puts the result of the subclass's sorgula into the grid. A failing query goes to
 * the error handler. The subclass binds fStokKodu, so the caller must set it before showing the
 * dialog.
 */
#include "orders/frmMusteriSiparis.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TSiparisBakiyeGoruntusu::TSiparisBakiyeGoruntusu(const db::Database &db, const QString &baslik, const QString &ad,
                                                 const QList<GridColumn> &kolonlar, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    resize(1060, 420);
    auto *duzen = new QVBoxLayout(this);
    grdBakiye = new GridView(this);
    grdBakiye->setObjectName(QStringLiteral("grdBakiye"));
    GridLayout d;
    d.columns = kolonlar;
    d.sortable = false;
    grdBakiye->setGridLayout(d);
    grdBakiye->horizontalHeader()->setSectionsClickable(false);
    duzen->addWidget(grdBakiye);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnTamam);
    duzen->addLayout(alt);
}

void TSiparisBakiyeGoruntusu::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_gosterildi is set inside FormShow, so later shows, for example after the dialog is hidden
    // and reopened, do not query again. Calling FormShow directly also prevents the automatic
    // call.
    if (!m_gosterildi)
        FormShow();
}

void TSiparisBakiyeGoruntusu::FormShow()
{
    m_gosterildi = true;
    try {
        // setResultSet runs only if sorgula returns; on an exception the grid keeps the rows it
        // had.
        grdBakiye->setResultSet(sorgula());
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
}

// Quantity columns share a width of 135, the whole-number format and a summed footer; all three
// balance columns below use it.
GridColumn BakiyeMiktarKolonu(const char *alan, const QString &baslik)
{
    GridColumn k = GridColumn::of(QLatin1String(alan), baslik, 135, true, QStringLiteral(",0.;-,0."));
    k.summary = GridColumn::Sum;
    return k;
}

TfrmMusteriSiparis::TfrmMusteriSiparis(const db::Database &db, QWidget *parent)
    : TSiparisBakiyeGoruntusu(db, QStringLiteral("Müşteri Sipariş Bakiyeleri"), QStringLiteral("frmMusteriSiparis"),
                              {GridColumn::of(QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), 80, true,
                                              QStringLiteral("dd.MM.yyyy")),
                               GridColumn::of(QStringLiteral("FISNO"), QStringLiteral("Fiş No"), 110),
                               GridColumn::of(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110),
                               GridColumn::of(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 80),
                               GridColumn::of(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220),
                               BakiyeMiktarKolonu("STHAR_GCMIK", QStringLiteral("Sipariş Miktarı")),
                               BakiyeMiktarKolonu("TESLIMMIK", QStringLiteral("Teslim Miktarı")),
                               BakiyeMiktarKolonu("KALANMIK", QStringLiteral("Kalan Miktar"))},
                              parent)
{
}

db::ResultSet TfrmMusteriSiparis::sorgula() const
{
    // The branch is always bound as 0. fStokKodu is read at the first show, so setting it after
    // the dialog appears has no effect unless FormShow is called again.
    return m_db.query(QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"),
                      {{QStringLiteral("STOKKODU"), fStokKodu}, {QStringLiteral("SUBEKODU"), 0}});
}
