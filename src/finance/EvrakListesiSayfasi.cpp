/*
 * Builds the pending-documents page on the shared finance grid page and fills it in two ways.
 * CekSenetUyari loads the current customer's documents due today, shows the caption above the grid
 * when there are any and warns, while btnEvrakGetirClick replaces those rows with every pending
 * document and hides the caption. Both queries pass the customer code from m_user as their one
 * parameter, Temizle empties the grid and hides the caption, and setCiroKolonlari toggles the two
 * endorsement columns that the layout hides at first.
 */
#include "finance/EvrakListesiSayfasi.h"

#include "common/frmPreloader.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "db/ResultSet.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kTarih = QStringLiteral("dd.MM.yyyy");

} // namespace

GridLayout TEvrakListesiSayfasi::EvrakGridDuzeni()
{
    // Tutar is the only column with a footer: the grid sums it and shows the total in
    // summaryFormat.
    GridColumn tutar = finansKolonu("TUTAR", "Tutar", 110, kTutar);
    tutar.summary = GridColumn::Sum;
    tutar.summaryFormat = QStringLiteral("###,##0.00");
    // The endorsement date and name start hidden; setCiroKolonlari shows them later by these field
    // names, so the names here and there must match.
    GridColumn ciroTarih = finansKolonu("CIRO_TARIH", "Ciro Tarihi", 85, kTarih);
    ciroTarih.visible = false;
    GridColumn ciroIsim = finansKolonu("CIRO_ISIM", "Ciro Edilen", 170);
    ciroIsim.visible = false;
    GridLayout l;
    l.columns << finansKolonu("EVRAK_TIPI", "Evrak Tipi", 80) << finansKolonu("EVRAKNO", "Evrak No", 100)
              << finansKolonu("VADETARIH", "Vade Tarihi", 85, kTarih) << finansKolonu("ASIL_BORCLU", "Asıl Borçlu", 180)
              << tutar << finansKolonu("EVRAK_BILGI", "Bankası / Düzenlendiği Yer", 200) << ciroTarih << ciroIsim
              << finansKolonu("SERINO", "Seri No", 85);
    l.headerHeight = 20;
    return l;
}

TEvrakListesiSayfasi::TEvrakListesiSayfasi(const db::Database &db, const TProgramUser &user,
                                           const TProperties &properties, QWidget *parent)
    : TFinansGridSayfasi(db, QStringLiteral("EvrakListesiSayfasi"), QStringLiteral("grdEvrakView"), EvrakGridDuzeni(),
                         parent)
    , m_user(user)
    , m_properties(properties)
{
    btnEvrakGetir = dugme(QStringLiteral("btnEvrakGetir"), QStringLiteral("Getir"));
    lblEvrakBaslik = new QLabel(QStringLiteral("Bugün vadesi gelen evraklar listelenmektedir. Bekleyen tüm evraklar "
                                               "için \"Getir\" butonuna basınız."),
                                this);
    lblEvrakBaslik->setObjectName(QStringLiteral("lblEvrakBaslik"));
    lblEvrakBaslik->setStyleSheet(QStringLiteral("font-weight: bold; color: #B00020; padding: 2px 6px;"));
    lblEvrakBaslik->setVisible(false);
    // Index 0 is the button bar that dugme created just above, so the caption lands between the
    // bar and the grid; placing this before the dugme call would put it above the bar.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, lblEvrakBaslik);
    menu(QStringLiteral("ppEvrak"));
    mmEvrakExcel = excelEylemi(QStringLiteral("ppEvrak"), QStringLiteral("mmEvrakExcel"));
    connect(btnEvrakGetir, &QPushButton::clicked, this, [this] { guvenli([this] { btnEvrakGetirClick(); }); });
}

void TEvrakListesiSayfasi::btnEvrakGetirClick()
{
    // If the query throws, the lines below are skipped, so the grid keeps its rows and the caption
    // stays as it was; the click handler's guvenli reports the error.
    yukle(QStringLiteral("EXEC ap_CekSenet :CARIKOD"), {{QStringLiteral("CARIKOD"), m_user.CariKodu}});
    lblEvrakBaslik->setVisible(false);
    if (frmPreloader && frmPreloader->isVisible())
        frmPreloader->hide();
}

bool TEvrakListesiSayfasi::CekSenetUyari()
{
    if (!m_properties.CekSenetBugunUyari)
        return false;
    const db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_CekSenet_BuGun :CARIKOD"),
                                        {{QStringLiteral("CARIKOD"), m_user.CariKodu}});
    m_grid->setResultSet(rs);
    lblEvrakBaslik->setVisible(!rs.isEmpty());
    if (rs.isEmpty())
        return false;
    // Only the first row's EVRAK_TIPI goes into the text, so rows of two different types still
    // give one message naming the first row's type.
    UyariGoster(QStringLiteral("Ödemesi gelen ") + rs.str(0, QStringLiteral("EVRAK_TIPI")) + QStringLiteral(" Bulunmaktadır.")
                    + QStringLiteral(" Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz "),
                Dikkat);
    return true;
}

void TEvrakListesiSayfasi::Temizle()
{
    temizle();
    lblEvrakBaslik->setVisible(false);
}

void TEvrakListesiSayfasi::setCiroKolonlari(bool tarih, bool isim)
{
    m_grid->setColumnVisible(QStringLiteral("CIRO_TARIH"), tarih);
    m_grid->setColumnVisible(QStringLiteral("CIRO_ISIM"), isim);
}
