#include "panels/MusteriSiparisBakiyeSayfasi.h"

#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using panel::kolon;

GridLayout TMusteriSiparisBakiyeSayfasi::BakiyeGridDuzeni()
{
    const auto adet = [](const char *alan, const char *baslik) {
        GridColumn c = kolon(alan, baslik, 100, QStringLiteral(",0"));
        c.summary = GridColumn::Sum;
        return c;
    };
    GridLayout l;
    l.columns << kolon("PLASIYER_KODU", "Plasiyer Kodu", 100) << kolon("cari_isim", "Cari İsim", 270)
              << kolon("IL", "İl", 85) << kolon("ILCE", "İlçe", 110) << kolon("fisno", "Siparis No", 130)
              << kolon("tarih", "Tarih", 85, QStringLiteral("dd.MM.yyyy")) << kolon("STOK_KODU", "Stok Kodu", 110)
              << kolon("stok_adi", "Stok Adı", 270) << kolon("URETICI_KODU", "Üretici Kodu", 110)
              << kolon("MARKA", "Marka", 100) << kolon("STOK_BAKIYE", "Stok Bakiye", 90, QStringLiteral(",0"))
              << adet("miktar", "Sipariş Miktarı") << adet("TESLIMMIK", "Sevk Edilen") << adet("KALANMIK", "Kalan Miktar")
              << panel::tutarKolonu("kalantutar", "Kalan Tutar", 130);
    return l;
}

TMusteriSiparisBakiyeSayfasi::TMusteriSiparisBakiyeSayfasi(const db::Database &db, const TProgramUser &user,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("MusteriSiparisBakiyeSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnSiparisBakiye = new QPushButton(QStringLiteral("Yenile"), this);
    btnSiparisBakiye->setObjectName(QStringLiteral("btnSiparisBakiye"));
    btnSiparisBakiye->setMinimumSize(100, 30);
    ust->addWidget(btnSiparisBakiye);
    ust->addStretch(1);

    grdSiparisBakiyeView = new GridView(this);
    grdSiparisBakiyeView->setObjectName(QStringLiteral("grdSiparisBakiyeView"));
    grdSiparisBakiyeView->setGridLayout(BakiyeGridDuzeni());
    grdSiparisBakiyeView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ppSiparisBakiye = new QMenu(this);
    ppSiparisBakiye->setObjectName(QStringLiteral("ppSiparisBakiye"));
    mmSiparisBakiyeExcel = ppSiparisBakiye->addAction(QStringLiteral("Excel'e Aktar"), this, [this] {
        guvenli([this] { SaveToExcel(grdSiparisBakiyeView, this); });
    });
    mmSiparisBakiyeExcel->setObjectName(QStringLiteral("mmSiparisBakiyeExcel"));
    grdSiparisBakiyeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdSiparisBakiyeView, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        ppSiparisBakiye->popup(grdSiparisBakiyeView->viewport()->mapToGlobal(yer));
    });
    connect(btnSiparisBakiye, &QPushButton::clicked, this, [this] { guvenli([this] { btnSiparisBakiyeClick(); }); });

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addLayout(ust);
    ana->addWidget(grdSiparisBakiyeView, 1);
}

void TMusteriSiparisBakiyeSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TMusteriSiparisBakiyeSayfasi::btnSiparisBakiyeClick()
{
    if (!ProgramDurumu::GirisYapildi)
        return;
    grdSiparisBakiyeView->setResultSet(
        m_db.query(QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"),
                   {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                    {QStringLiteral("SUBEKODU"), QVariant()}}));
}
