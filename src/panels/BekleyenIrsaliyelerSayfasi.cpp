/*
 * Lists the dispatch notes of the logged-in user's rep code that wait for an invoice. "Yenile"
 * runs the procedure, keeps its rows in m_satirlar and shows them in a read-only grid with an
 * Excel menu. A double click reads the focused note's fields from m_satirlar and passes them to
 * the faturaDetay callback. Both actions run through guvenli, so errors reach hataBildir.
 */
#include "panels/BekleyenIrsaliyelerSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;

GridLayout TBekleyenIrsaliyelerSayfasi::IrsaliyeGridDuzeni()
{
    GridColumn tarih = kolon("TARIH", "Tarih", 100, QStringLiteral("dd.MM.yyyy"));
    // The footer counts the rows, shown after the text "Adet ".
    tarih.summary = GridColumn::Count;
    tarih.summaryText = QStringLiteral("Adet ");
    GridColumn kalem = kolon("FATKALEM_ADEDI", "Kalem Adedi", 85, QStringLiteral(",0"));
    kalem.alignment = Qt::AlignCenter;
    GridLayout l;
    l.columns << tarih << kolon("FATIRS_NO", "Belge No", 100) << kolon("ACIK4", "Sevk Tipi", 200)
              << kolon("CARI_KODU", "Cari Kod", 140) << kolon("CARI_ISIM", "Cari İsim", 300)
              << kolon("ACIKLAMA", "Sevk No", 60) << kalem << panel::tutarKolonu("GENELTOPLAM", "Genel toplam", 140);
    return l;
}

TBekleyenIrsaliyelerSayfasi::TBekleyenIrsaliyelerSayfasi(const db::Database &db, const TProgramUser &user,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("BekleyenIrsaliyelerSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnPlasiyerIrsaliye = panel::yukleDugmesi(this, ust, QStringLiteral("btnPlasiyerIrsaliye"), QStringLiteral("Yenile"));
    ust->addStretch(1);

    grdIrsaliyeView = panel::saltOkunurGrid(this, QStringLiteral("grdIrsaliyeView"), IrsaliyeGridDuzeni());
    mmIrsaliyeExcel = panel::excelMenusu(this, grdIrsaliyeView, ppIrsaliye, QStringLiteral("ppIrsaliye"),
                                         QStringLiteral("mmIrsaliyeExcel"), &hataBildir);
    connect(btnPlasiyerIrsaliye, &QPushButton::clicked, this, [this] { guvenli([this] { btnPlasiyerIrsaliyeClick(); }); });
    connect(grdIrsaliyeView, &QAbstractItemView::doubleClicked, this,
            [this] { guvenli([this] { grdIrsaliyeViewDblClick(); }); });

    panel::sayfaYerlesimi(this, ust, grdIrsaliyeView);
}

void TBekleyenIrsaliyelerSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TBekleyenIrsaliyelerSayfasi::btnPlasiyerIrsaliyeClick()
{
    // Before login nothing is queried, and the grid and m_satirlar keep what they held.
    if (!ProgramDurumu::GirisYapildi)
        return;
    // The result is kept because the double click reads its fields from these rows, not from the
    // grid.
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_PlsIrsaliye :PLASIYERKODU"),
                            {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)}});
    grdIrsaliyeView->setResultSet(m_satirlar);
}

void TBekleyenIrsaliyelerSayfasi::grdIrsaliyeViewDblClick()
{
    const QModelIndex odak = grdIrsaliyeView->currentIndex();
    if (!odak.isValid() || m_satirlar.isEmpty() || !faturaDetay)
        return;
    // The view may be sorted or filtered, so its row is mapped back to the result set's row. For
    // example, view row 0 after a sort may be source row 5.
    const int r = grdIrsaliyeView->gridModel()->sourceRow(odak.row());
    faturaDetay(m_satirlar.str(r, QStringLiteral("FATIRS_NO")), m_satirlar.str(r, QStringLiteral("CARI_KODU")),
                m_satirlar.toDate(r, QStringLiteral("TARIH")), m_satirlar.str(r, QStringLiteral("CARI_ISIM")));
}
