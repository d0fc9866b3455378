/*
 * Builds the BA/BS grid page. It sets the column layout and an Excel action under a menu named by
 * the scope, and for the all-customers scope it adds a "Yenile" button. Both loads run ap_BABS
 * with a single CARIKOD parameter: the user's customer code, or a null value.
 */
#include "finance/BABSSayfasi.h"

#include "core/ProgramUser.h"

#include <QPushButton>

GridLayout TBABSSayfasi::BABSGridDuzeni()
{
    GridLayout l;
    l.columns << finansKolonu("CARI_KODU", "Cari Kodu", 90) << finansKolonu("CARI_ISIM", "Cari İsim", 230)
              << finansKolonu("vergi_dairesi", "Veri Dairesi", 120) << finansKolonu("vergi_no", "Vergi No", 100)
              << finansKolonu("AY", "Ay", 70) << finansKolonu("BELGE_ADEDI", "Belge Adedi", 80)
              << finansKolonu("TIP", "Tip", 50) << finansKolonu("NETTOPLAM", "Toplam", 110, QStringLiteral(",0.00;-,0.00"));
    return l;
}

// The scope picks the object names of the page, the grid, the menu and the Excel action.
TBABSSayfasi::TBABSSayfasi(const db::Database &db, const TProgramUser &user, Kapsam kapsam, QWidget *parent)
    : TFinansGridSayfasi(db, kapsam == TumCariler ? QStringLiteral("BABSFullSayfasi") : QStringLiteral("BABSSayfasi"),
                         kapsam == TumCariler ? QStringLiteral("grdBABSFullView") : QStringLiteral("grdBABSView"),
                         BABSGridDuzeni(), parent)
    , m_user(user)
{
    const QString menuAdi = kapsam == TumCariler ? QStringLiteral("ppBABS") : QStringLiteral("ppBABSCari");
    mmBABS = excelEylemi(menuAdi, kapsam == TumCariler ? QStringLiteral("mmBABS") : QStringLiteral("mmBABSCari"));
    if (kapsam == TumCariler) {
        btnBABS = dugme(QStringLiteral("btnBABS"), QStringLiteral("Yenile"));
        connect(btnBABS, &QPushButton::clicked, this, [this] { guvenli([this] { btnBABSClick(); }); });
    }
}

void TBABSSayfasi::yukleCari(const QVariant &cariKodu)
{
    yukle(QStringLiteral("EXEC ap_BABS :CARIKOD"), {{QStringLiteral("CARIKOD"), cariKodu}});
}

// m_user.CariKodu is read on every show, so a changed customer code is used the next time the page
// shows.
void TBABSSayfasi::tabBABSShow() { yukleCari(m_user.CariKodu); }

// A default QVariant binds a null CARIKOD, which is the all-customers case.
void TBABSSayfasi::btnBABSClick() { yukleCari(QVariant()); }
