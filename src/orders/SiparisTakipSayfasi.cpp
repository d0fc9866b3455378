/*
 * Shows a customer's orders, either approved or waiting depending on Tur, in an upper grid with
 * the lines of the focused order below. Yukle loads orders and lines through two procedures with
 * the same CARIKOD and ONAY parameters and indexes the line rows by siparis_no in
 * m_detaySatirlari. detayGoster copies the focused order's lines into the lower grid whenever the
 * current row changes or the order model resets. m_siparisler keeps the listed result so view rows
 * can be mapped back to order numbers, and the context menu sends the focused order's lines to the
 * basket.
 */
#include "orders/SiparisTakipSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridFilterRow.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/SonucKopyasi.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kTarih = QStringLiteral("dd.MM.yyyy HH:mm");
const QString kFiltreIstemi = QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız");

GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

GridColumn memo(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = kolon(alan, baslik, genislik);
    c.memo = true;
    return c;
}

GridColumn tutar(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = kolon(alan, baslik, genislik, kTutar);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

// The approved list adds the transfer columns and the reply memo, and narrows the message column
// from 320 to 240 to make room.
GridLayout TSiparisTakipSayfasi::SiparisGridDuzeni(Tur tur)
{
    GridLayout l;
    l.columns << kolon("siparis_no", "Siparis No", 90) << kolon("tarih", "Tarih", 115, kTarih);
    if (tur == Tur::Onaylanmis)
        l.columns << kolon("entegre_no", "Entegre No", 130) << kolon("onaylayan", "Onaylayan", 90)
                  << kolon("AKTARAN", "Aktaran", 90) << kolon("onay_tarih", "Aktarım Tarihi", 115, kTarih);
    l.columns << tutar("genel_toplam", "Genel Toplam", 110) << memo("siparis_not", "Mesaj", tur == Tur::Onaylanmis ? 240 : 320);
    if (tur == Tur::Onaylanmis)
        l.columns << memo("siparis_yanit", "Yanıt", 240);
    return l;
}

// Only the approved list shows who recorded and who sent each line.
GridLayout TSiparisTakipSayfasi::DetayGridDuzeni(Tur tur)
{
    GridLayout l;
    l.columns << kolon("stok_kodu", "Stok Kodu", 130) << kolon("stok_adi", "Stok Adı", 330)
              << kolon("URETICI_KODU", "Üretici Kodu", 130);
    if (tur == Tur::Onaylanmis)
        l.columns << kolon("KAYIT_ID", "Kaydeden", 90) << kolon("GONDEREN_ID", "Gönderen", 90);
    l.columns << kolon("miktar", "Miktar", 70, QStringLiteral(",0.;-,0.")) << tutar("net_fiat", "Net Fiyat", 100)
              << tutar("nettutar", "Net Tutar", 110) << tutar("kdvnettutar", "Kdv Dahil Net Tutar ", 130);
    return l;
}

TSiparisTakipSayfasi::TSiparisTakipSayfasi(Tur tur, const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_tur(tur)
    , m_db(db)
    , m_user(user)
{
    const bool onayli = tur == Tur::Onaylanmis;
    setObjectName(onayli ? QStringLiteral("OnaylanmisSiparisSayfasi") : QStringLiteral("OnaylanmamisSiparisSayfasi"));
    // The default handler reports the error program-wide; it can be replaced like the other hooks.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    grdSiparis = new QSplitter(Qt::Vertical, this);
    grdSiparis->setObjectName(onayli ? QStringLiteral("Grid") : QStringLiteral("grdOnaylanmamisSiparis"));
    grdSiparis->setChildrenCollapsible(false);
    duzen->addWidget(grdSiparis);

    grdvSiparis = new GridView(grdSiparis);
    grdvSiparis->setObjectName(onayli ? QStringLiteral("view_onaylanmis_siparisler") : QStringLiteral("view_bekleyen_siparisler"));
    grdvSiparis->setGridLayout(SiparisGridDuzeni(tur));
    grdvSiparis->setFilterRowVisible(true, kFiltreIstemi);
    grdvSiparis->horizontalHeader()->setStretchLastSection(true); // the last memo takes the rest
    grdvSiparis->setContextMenuPolicy(Qt::CustomContextMenu);

    tabDetay = new QTabWidget(grdSiparis);
    tabDetay->setObjectName(QStringLiteral("tabStokBilgileri"));
    grdvDetay = new GridView(tabDetay);
    grdvDetay->setObjectName(onayli ? QStringLiteral("view_onaylanmis_siparisler_stok_bilgileri")
                                    : QStringLiteral("view_bekleyen_siparisler_detay"));
    grdvDetay->setGridLayout(DetayGridDuzeni(tur));
    tabDetay->addTab(grdvDetay, QStringLiteral("Stok Bilgileri"));
    // Extra height is shared 3:2 between the orders and the line tabs.
    grdSiparis->setStretchFactor(0, 3);
    grdSiparis->setStretchFactor(1, 2);

    ppSiparisler = new QMenu(this);
    ppSiparisler->setObjectName(QStringLiteral("ppSiparisler"));
    mmOncekiSiparis = ppSiparisler->addAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this,
                                              &TSiparisTakipSayfasi::mmOncekiSiparisClick);
    mmOncekiSiparis->setObjectName(QStringLiteral("mmOncekiSiparis"));
    connect(grdvSiparis, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppSiparisler->popup(grdvSiparis->viewport()->mapToGlobal(pos)); });

    // The lines follow the order in focus, also after sorting or filtering the orders.
    connect(grdvSiparis->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { detayGoster(); });
    // After each reset the first row gets the focus and the lines follow; siparisleriGoster may
    // then move the focus back to the earlier order.
    connect(grdvSiparis->gridModel(), &QAbstractItemModel::modelReset, this, [this] {
        if (grdvSiparis->gridModel()->rowCount() > 0)
            grdvSiparis->setCurrentIndex(grdvSiparis->gridModel()->index(0, 0));
        detayGoster();
    });
}

QString TSiparisTakipSayfasi::onayDurumu() const
{
    // The ONAY parameter of both procedures: "E" for approved, "H" for waiting.
    return m_tur == Tur::Onaylanmis ? QStringLiteral("E") : QStringLiteral("H");
}

void TSiparisTakipSayfasi::Yukle()
{
    // Before login nothing is loaded and the grids keep their content.
    if (!ProgramDurumu::GirisYapildi)
        return;
    const db::Params params = {{QStringLiteral("CARIKOD"), m_user.CariKodu}, {QStringLiteral("ONAY"), onayDurumu()}};
    try {
        db::ResultSet siparisler = m_db.query(QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"), params);
        // Lines are queried only when orders exist. After an empty order list the old lines stay,
        // but no row has focus, so detayGoster shows none.
        if (!siparisler.isEmpty()) {
            m_detaylar = m_db.query(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"), params);
            m_detaySatirlari.clear();
            const int no = m_detaylar.columnIndex(QStringLiteral("siparis_no"));
            // For example, lines at rows 0, 3 and 4 with siparis_no 17 give 17 → [0, 3, 4];
            // without a siparis_no column the index stays empty.
            for (int r = 0; no >= 0 && r < m_detaylar.rowCount(); ++r)
                m_detaySatirlari[m_detaylar.toInt(r, no)].append(r);
        }
        siparisleriGoster(std::move(siparisler));
    } catch (const std::exception &e) {
        // On failure the grids keep what they showed before.
        hataBildir(e);
    }
}

void TSiparisTakipSayfasi::siparisleriGoster(db::ResultSet siparisler)
{
    // Read before m_siparisler is replaced, because it maps the current view row through the old
    // result.
    const qlonglong onceki = odakSiparisNo();
    // Stored before setResultSet, since the modelReset handler calls detayGoster, which reads
    // order numbers from m_siparisler for the new rows.
    m_siparisler = siparisler;
    grdvSiparis->setResultSet(std::move(siparisler));
    // the order that had the focus keeps it when it is still listed
    if (onceki >= 0)
        siparisSec(onceki);
}

bool TSiparisTakipSayfasi::siparisSec(qlonglong siparisNo)
{
    const GridModel *model = grdvSiparis->gridModel();
    const int no = m_siparisler.columnIndex(QStringLiteral("siparis_no"));
    // Searches view rows in the displayed order and returns false when the order is not listed;
    // the focus then stays where modelReset put it.
    for (int r = 0; no >= 0 && r < model->rowCount(); ++r) {
        if (m_siparisler.toInt(model->sourceRow(r), no) == siparisNo) {
            grdvSiparis->setCurrentIndex(model->index(r, 0));
            return true;
        }
    }
    return false;
}

qlonglong TSiparisTakipSayfasi::odakSiparisNo() const
{
    const QModelIndex odak = grdvSiparis->currentIndex();
    const int no = m_siparisler.columnIndex(QStringLiteral("siparis_no"));
    // -1 when no row has focus or the result lacks siparis_no.
    if (!odak.isValid() || no < 0)
        return -1;
    return m_siparisler.toInt(grdvSiparis->gridModel()->sourceRow(odak.row()), no);
}

void TSiparisTakipSayfasi::detayGoster()
{
    const qlonglong no = odakSiparisNo();
    GridModel *model = grdvDetay->gridModel();
    // The sort column is read before the reset so that a user's sort survives; only with none (<
    // 0) are the lines sorted by stok_adi ascending.
    const int sirali = model->sortColumn();
    // An unfocused or unknown order gives an empty row list and so an empty line grid.
    grdvDetay->setResultSet(db::satirlarinKopyasi(m_detaylar, no < 0 ? QList<int>() : m_detaySatirlari.value(no)));
    if (sirali < 0) // the lines stand by product name until the user sorts otherwise
        model->sort(DetayGridDuzeni(m_tur).indexOf(QStringLiteral("stok_adi")), Qt::AscendingOrder);
    grdvDetay->applyLayout();
}

void TSiparisTakipSayfasi::mmOncekiSiparisClick()
{
    // Asks first; only after a yes is the focused order checked.
    if (!SorguGoster(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    const qlonglong no = odakSiparisNo();
    if (no < 0) {
        UyariGoster(QStringLiteral("Sepete eklenecek sipariş bulunamadı."), Dikkat);
        return;
    }
    try {
        const db::ResultSet sonuc = m_db.query(
            QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"),
            {{QStringLiteral("SIPNO"), no},
             {QStringLiteral("PLASIYERMI"), m_user.Plasiyermi},
             {QStringLiteral("PLASIYERKODU"), m_user.PlasiyerKodu},
             {QStringLiteral("TERMINALNO"), m_user.TerninalNo},
             {QStringLiteral("KAYITID"), m_user.gonderenId()}});
        // TOPLAM of the first row decides; an empty answer counts as 0 and gives the "nothing
        // could be added" warning.
        const qlonglong toplam = sonuc.isEmpty() ? 0 : sonuc.toInt(0, QStringLiteral("TOPLAM"));
        if (toplam > 0)
            UyariGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), Olumlu);
        else
            UyariGoster(QStringLiteral("Siparişin sepete eklenebilecek kalemi bulunamadı."), Dikkat);
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}
