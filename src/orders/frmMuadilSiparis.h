#pragma once

#include "common/grid/UrunSatirStili.h"
#include "db/Database.h"

#include <QDialog>
#include <functional>

class GridView;
class QAction;
class QMenu;
class QModelIndex;
class QPushButton;
class TMuadilGridModel;
class TMiktarEditoru;
struct TProgramUser;

// The equivalents order window "Muadil": the members of one equivalence group with their stock
// and prices, as the product grid shows them; a quantity typed into a row and its plus button put
// that product into the customer's basket and close the window. The caller sets the public fields
// from the grid it was opened from before showing it.
class TfrmMuadilSiparis : public QDialog {
    Q_OBJECT
public:
    TfrmMuadilSiparis(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);
    ~TfrmMuadilSiparis() override;

    // Grid columns, in their order.
    enum Kolon {
        kResim, kStokKodu, kStokAdi, kMarka, kOrjinalKodu, kMinSip, kKoliAdet, kAlimSepet, kStokDurum,
        kDurum1, kDurum2, kBakiye, kBakiye1, kBakiye2, kNetMaliyet, kKdvNetMaliyet, kMiktar, kSepeteEkle,
        kKolonSayisi
    };

    QString fMuadilID; // the equivalence group
    bool fStokDurumVisible = true, fStokDurum1Visible = false, fStokDurum2Visible = false;
    bool fstokDurumFVisible = false; // the factory stock has no column here; kept for the callers
    bool fStokBakiyeVisible = false, fStokBakiye1Visible = false, fStokBakiye2Visible = false;
    QString fStokBakiyeCaption, fStokBakiye1Caption, fStokBakiye2Caption; // empty keeps the design caption
    bool fKoliAdetVisible = true;     // as the product grid's carton column
    bool fStokHareketVisible = false; // as the main window's own "Stok Hareket" entry
    urunstili::SatirRenkleri fSatirRenkleri; // the product grid's row highlights

    // The picture window and the two stock movement dialogs for a row's product; the picture
    // defaults to TfrmResim, the movements do nothing until their dialogs are given.
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;
    std::function<void(const QString &stokKodu, const QString &stokAdi)> stokHareket;
    std::function<void(const QString &stokKodu, const QString &stokAdi)> cariStokHareket;

    GridView *grdMuadilView = nullptr;
    QMenu *pmMuadil = nullptr;
    QAction *mmStokHareket = nullptr, *CariBazdaStokHareket1 = nullptr;
    QPushButton *btnKapat = nullptr;

    // Loads the group and applies the caller's fields; showing the window runs it once.
    void FormShow();
    // "Sepete Ekle" of a row (model row): checks the row's quantity and writes the basket line.
    // True when the line was written and the window closed.
    bool grdMuadilViewColumnEklePropertiesButtonClick(int satir);
    void grdMuadilViewCellDblClick(const QModelIndex &index);
    void mmStokHareketClick();
    void CariBazdaStokHareket1Click();

    int satirSayisi() const;
    int miktar(int satir) const;
    void setMiktar(int satir, int miktar);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void gridiKur();
    void duzeniUygula();
    void dugmeleriKur();
    void odagiSinirla(const QModelIndex &yeni);
    void miktaraOdaklan(int satir);
    bool sepeteYaz(const QString &stokKodu, int miktar);
    void odakliSatirIcin(const std::function<void(const QString &, const QString &)> &islem);

    const db::Database &m_db;
    const TProgramUser &m_user;
    TMuadilGridModel *m_model = nullptr;
    TMiktarEditoru *m_editor = nullptr;
    urunstili::StilKolonlari m_stil;
    bool m_gosterildi = false;
};
