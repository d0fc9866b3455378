// How the product grid looks: column visibility from the profile and the permissions, the
// deployment's layout, captions from the settings, hints, cell colours and the list / catalogue
// view switch.
#include "AramaSayfasi.h"

#include "AramaGorunurluk.h"
#include "AramaIpuclari.h"
#include "ResimHucresi.h"
#include "common/grid/GridView.h"
#include "common/grid/UrunSatirStili.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "stock/StokBilgi.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// --- columns ---------------------------------------------------------------------------------

int TAramaSayfasi::kolonIndex(const QString &ad) const
{
    // Looks the name up in m_kolonAdlari, which holds the grid layout's columns in the same order.
    // gridOlustur fills both lists in one loop and a KolonTasi move shifts both, so the position
    // doubles as the layout index. An unknown name gives -1.
    return int(m_kolonAdlari.indexOf(ad));
}

QString TAramaSayfasi::kolonAdi(int kolon) const
{
    // This is the reverse of kolonIndex. Any index outside the list, such as -1 from a header
    // position past the last section, gives an empty name, which equals no column name in the
    // comparisons made by callers.
    return kolon >= 0 && kolon < m_kolonAdlari.size() ? m_kolonAdlari.at(kolon) : QString();
}

bool TAramaSayfasi::kolonGorunur(const QString &ad) const
{
    const int i = kolonIndex(ad);
    // An unknown name counts as hidden, so columns.at is never reached with -1.
    return i >= 0 && grdArama->gridModel()->gridLayout().columns.at(i).visible;
}

QString TAramaSayfasi::kolonBasligi(const QString &ad) const
{
    const int i = kolonIndex(ad);
    // An unknown name gives an empty caption instead of indexing the layout.
    return i < 0 ? QString() : grdArama->gridModel()->gridLayout().columns.at(i).caption;
}

int TAramaSayfasi::kolonGenisligi(const QString &ad) const
{
    const int i = kolonIndex(ad);
    // An unknown name gives -1, so a caller can tell a missing column from a zero width.
    return i < 0 ? -1 : grdArama->gridModel()->gridLayout().columns.at(i).width;
}

QStringList TAramaSayfasi::kolonSirasi() const
{
    // The order reflects any KolonTasi moves applied so far, not only the initial column
    // definition.
    return m_kolonAdlari;
}

bool TAramaSayfasi::katalogGorunumu() const
{
    // The view mode lives in the button's dynamic "tag" property, which btnGorunumClick sets. The
    // value 1 means the catalogue view; 0 or an unset property (toInt gives 0) means the list
    // view.
    return btnGorunum->property("tag").toInt() == 1;
}

void TAramaSayfasi::kolonGorunurlugunuAyarla(const QString &ad, bool gorunur)
{
    // The name is turned into a layout index through kolonIndex, so this only works while
    // m_kolonAdlari matches the layout order.
    grdArama->gridModel()->setColumnVisible(kolonIndex(ad), gorunur);
}

void TAramaSayfasi::duzeniDegistir(const std::function<void(GridLayout &)> &degisiklik)
{
    // The layout is edited as a copy and handed back whole through setGridLayout. Width and order
    // changes reach the view only this way. Callers capture indices from kolonIndex before the
    // callback runs.
    GridLayout duzen = grdArama->gridModel()->gridLayout();
    degisiklik(duzen);
    grdArama->setGridLayout(duzen);
}

// --- profile and permissions -------------------------------------------------------------

void TAramaSayfasi::GetGridValues()
{
    // Reads the profile row for the company database and the user, then combines it with the stock
    // status setting and the point settings. The result is the caption of the price column plus a
    // list of column name and visibility pairs.
    const ProfilSonucu sonuc = profilUygula(profilSatiri(m_data.dbSirket, m_user), m_properties.StokDurum(),
                                            m_properties.PuanUygulamasi, m_properties.PuanDeger);
    grdArama->gridModel()->setColumnCaption(kolonIndex(QStringLiteral("grdAramaViewSizinFiat")), sonuc.sizinFiatBasligi);
    for (const auto &[ad, gorunur] : sonuc.kolonlar) {
        // A column is shown only when the profile wants it and the permissions last stored by
        // YetkileriUygula allow it.
        const bool goster = gorunur && yetkiIzinVerir(m_yetki, ad);
        // Names that are not grid columns go to the optional disKolonGorunurlugu hook. When the
        // hook is unset they are dropped.
        if (kolonIndex(ad) >= 0)
            kolonGorunurlugunuAyarla(ad, goster);
        else if (kancalar.disKolonGorunurlugu)
            kancalar.disKolonGorunurlugu(ad, goster);
    }
}

void TAramaSayfasi::YetkileriUygula(const CariYetkileri &yetki)
{
    // The permissions are stored even when the record was not found, because later GetGridValues
    // calls check against m_yetki.
    m_yetki = yetki;
    // With no permission record, nothing is hidden here and the equivalents menu item keeps its
    // current state.
    if (!yetki.bulundu)
        return;
    // This loop only hides columns and never shows one again. Showing columns is left to
    // GetGridValues, which also checks the permissions.
    for (const QString &ad : m_kolonAdlari)
        if (!yetkiIzinVerir(yetki, ad))
            kolonGorunurlugunuAyarla(ad, false);
    // The action is both hidden and disabled, so its Ctrl+D shortcut (added to the grid by
    // menuOlustur) follows the permission as well as the menu entry.
    mmMuadilleriniGoster->setVisible(yetki.MUADIL_GOSTER);
    mmMuadilleriniGoster->setEnabled(yetki.MUADIL_GOSTER);
}

// --- deployment layout -----------------------------------------------------------------------

QList<DagitimAyari> TAramaSayfasi::FirmaGorunumUygula()
{
    // Collects the settings whose target this page could not find, so the caller can apply them
    // elsewhere.
    QList<DagitimAyari> disarida;
    // The profile is chosen by the company branch value. Without a profile the list comes back
    // empty.
    const DagitimProfili *profil = dagitimProfili(m_properties.CompanyBr());
    if (!profil)
        return disarida;
    for (const DagitimAyari &ayar : profil->ayarlar) {
        // A negative kullaniciTipi applies to every user. Otherwise the setting applies only to a
        // matching user type, e.g. 2 applies only when m_user.KullaniciTipi is 2.
        if (ayar.kullaniciTipi >= 0 && ayar.kullaniciTipi != m_user.KullaniciTipi)
            continue;
        // Settings are applied in list order. A later setting on the same target overrides an
        // earlier one, and each move starts from the positions left by earlier moves.
        if (!dagitimAyariUygula(ayar))
            disarida << ayar;
    }
    return disarida;
}

bool TAramaSayfasi::dagitimAyariUygula(const DagitimAyari &ayar)
{
    using Tur = DagitimAyari::Tur;
    // The target is looked up first as a grid column name, then as a QAction child, then as any
    // widget child. The method returns true whenever a target is found, even when the kind of
    // setting does nothing to it.
    const int kolon = kolonIndex(ayar.hedef);
    if (kolon >= 0) {
        switch (ayar.tur) {
        case Tur::Gorunur:
            kolonGorunurlugunuAyarla(ayar.hedef, ayar.deger.toBool());
            break;
        case Tur::Baslik:
            grdArama->gridModel()->setColumnCaption(kolon, ayar.deger.toString());
            break;
        case Tur::Genislik:
            duzeniDegistir([&](GridLayout &d) { d.columns[kolon].width = ayar.deger.toInt(); });
            break;
        case Tur::KolonTasi: {
            // The name is taken out first, so the destination is looked up in the shortened list
            // and the column lands before the named column. Example: with [A,B,C,D], moving A
            // before C leaves [B,C,D], C is at 1, and the result is [B,A,C,D]. An unknown
            // destination puts the column back where it was.
            const QString ad = m_kolonAdlari.takeAt(kolon);
            const int hedef = kolonIndex(ayar.deger.toString());
            const int yer = hedef < 0 ? kolon : hedef;
            m_kolonAdlari.insert(yer, ad);
            // The argument takeAt runs before insert, so the layout columns make the same move
            // with the same indices and stay in step with m_kolonAdlari.
            duzeniDegistir([&](GridLayout &d) { d.columns.insert(yer, d.columns.takeAt(kolon)); });
            break;
        }
        // These kinds have no meaning for grid columns, but they still count as applied, so they
        // are not returned as left over.
        case Tur::GenislikAzalt:
        case Tur::Sol:
            break;
        }
        return true;
    }

    // Actions are searched before widgets because a QAction is not a QWidget. Only visibility and
    // text apply to an action; other kinds are accepted and ignored.
    if (auto *eylem = findChild<QAction *>(ayar.hedef)) {
        if (ayar.tur == Tur::Gorunur)
            eylem->setVisible(ayar.deger.toBool());
        else if (ayar.tur == Tur::Baslik)
            eylem->setText(ayar.deger.toString());
        return true;
    }
    // findChild searches all descendants and takes the first object with that name.
    auto *w = findChild<QWidget *>(ayar.hedef);
    if (!w)
        return false;
    switch (ayar.tur) {
    case Tur::Gorunur:
        w->setVisible(ayar.deger.toBool());
        break;
    case Tur::Baslik:
        // A caption applies only to labels and buttons. Other widgets ignore it but the setting
        // still counts as applied.
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(ayar.deger.toString());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(ayar.deger.toString());
        break;
    case Tur::Genislik:
        w->setFixedWidth(ayar.deger.toInt());
        break;
    case Tur::GenislikAzalt:
        // The width shrinks from the current minimum width and cannot go below 0. Example: a
        // minimum of 120 with value 30 fixes the width at 90; value 200 gives 0.
        w->setFixedWidth(std::max(0, w->minimumWidth() - ayar.deger.toInt()));
        break;
    case Tur::Sol: {
        // The strip is laid out in a grid: the left edges name its label and field columns.
        const int i = filtreDuzeni->indexOf(w);
        // A widget outside the filter strip's grid is accepted but not moved.
        if (i < 0)
            break;
        int satir = 0, sutun = 0, satirlar = 0, sutunlar = 0;
        filtreDuzeni->getItemPosition(i, &satir, &sutun, &satirlar, &sutunlar);
        // Values up to kEtiketSolu put the widget in the label column 0 with default alignment.
        // Larger values put it in field column 1, left-aligned. The row stays the same.
        const bool etiket = ayar.deger.toInt() <= kEtiketSolu;
        // The widget is removed before it is re-added, so it never holds two cells of the grid.
        filtreDuzeni->removeWidget(w);
        filtreDuzeni->addWidget(w, satir, etiket ? 0 : 1, etiket ? Qt::Alignment() : Qt::AlignLeft);
        break;
    }
    case Tur::KolonTasi:
        break;
    }
    return true;
}

// --- captions and colours from the settings --------------------------------------------------

void TAramaSayfasi::AyarBasliklariniUygula()
{
    GridModel *model = grdArama->gridModel();
    const QString depolar[] = {m_properties.StokDurumCaption(), m_properties.StokDurumCaption1(),
                               m_properties.StokDurumCaption2(), m_properties.StokDurumCaption3()};
    // The four warehouse captions go with the suffixes "", "1", "2" and "3". For example, caption
    // index 2 renames both grdAramaViewStokDurumu2 and grdAramaViewBakiye2. An empty setting keeps
    // the default caption.
    const QString sonekler[] = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < 4; ++i) {
        if (depolar[i].isEmpty())
            continue;
        model->setColumnCaption(kolonIndex(QStringLiteral("grdAramaViewStokDurumu") + sonekler[i]), depolar[i]);
        model->setColumnCaption(kolonIndex(QStringLiteral("grdAramaViewBakiye") + sonekler[i]), depolar[i]);
    }
    // Discount caption i renames grdAramaViewIsk{i+1} and the price panel label lblIskKolon[i].
    // For example, IskKolon5 replaces the fifth label's default "KMP %".
    const QString iskontolar[] = {m_properties.IskKolon1, m_properties.IskKolon2, m_properties.IskKolon3,
                                  m_properties.IskKolon4, m_properties.IskKolon5, m_properties.IskKolon6,
                                  m_properties.IskKolon7};
    for (int i = 0; i < 7; ++i) {
        if (iskontolar[i].isEmpty())
            continue;
        model->setColumnCaption(kolonIndex(QStringLiteral("grdAramaViewIsk%1").arg(i + 1)), iskontolar[i]);
        lblIskKolon[i]->setText(iskontolar[i]);
    }
}

void TAramaSayfasi::setSatirRenkleri(const QColor &renk1, const QColor &renk2)
{
    m_renk1 = renk1;
    m_renk2 = renk2;
    // hucreRengi reads these colours while painting, so repainting the viewport is enough and no
    // data is reloaded.
    grdArama->viewport()->update();
}

void TAramaSayfasi::setMuadilTekResim(bool tek)
{
    const int kolon = kolonIndex(QStringLiteral("grdAramaViewmuadil"));
    // The equivalents column's icon map and the legend are switched together. With tek only the
    // single-picture item shows; otherwise the two items with the in-stock and not-in-stock hints
    // show.
    duzeniDegistir([&](GridLayout &d) { d.columns[kolon].iconMap = aramaikon::muadiller(!tek); });
    pnlMuadilT->setVisible(tek);
    pnlMuadilK->setVisible(!tek);
    pnlMuadilY->setVisible(!tek);
}

void TAramaSayfasi::satirStilleriniHazirla()
{
    const db::ResultSet &rs = qryListe();
    // Finds the style-related fields of the current result once. hucreRengi reuses m_stil for
    // every cell, so this must run again after each result change, as qryListeAc and qryListeKapat
    // do.
    m_stil = urunstili::StilKolonlari::bul(rs);
}

bool TAramaSayfasi::hucreRengi(int satir, int kolon, HucreRengi &renk) const
{
    const db::ResultSet &rs = qryListe();
    // Returning false leaves rows outside the result with the grid's default colours.
    if (satir < 0 || satir >= rs.rowCount())
        return false;
    const QString ad = kolonAdi(kolon);
    // The prefix also covers the numbered warehouse columns grdAramaViewBakiye1 to
    // grdAramaViewBakiye3.
    if (ad.startsWith(QLatin1String("grdAramaViewBakiye"))) {
        // Stock on hand: green when there is some, red otherwise (also when empty).
        const int kaynak = grdArama->gridModel()->sourceColumn(kolon);
        if (kaynak < 0)
            return false;
        const GridModel::CellStyle stil = urunstili::BakiyeStili(rs, satir, kaynak);
        renk.zemin = stil.background;
        renk.yazi = stil.foreground;
        return true;
    }
    // The picture column keeps a white background whatever the row style is.
    if (ad == QLatin1String("grdAramaViewResim")) {
        renk.zemin = Qt::white;
        return true;
    }
    if (ad == QLatin1String("grdAramaViewKDVDahilMaliyet"))
        return false; // the cost line keeps its own style

    // Row styles, a later one overriding an earlier one: campaign, colour 1, colour 2.
    QColor zemin;
    // Only the background comes from the row style. When no style applies, false leaves the cell
    // to the grid's defaults.
    if (!urunstili::SatirStili(rs, satir, m_stil, {m_properties.P_GridKmpColor(), m_renk1, m_renk2}, zemin))
        return false;
    renk.zemin = zemin;
    return true;
}

// --- hints -----------------------------------------------------------------------------------

QString TAramaSayfasi::hucreIpucu(int satir, int kolon) const
{
    const db::ResultSet &rs = qryListe();
    if (satir < 0 || satir >= rs.rowCount())
        return QString();
    const QString ad = kolonAdi(kolon);
    const int kaynak = grdArama->gridModel()->sourceColumn(kolon);
    // The value is read from the hovered cell's own result field. An unbound column gives an empty
    // text and 0.
    const QString deger = kaynak >= 0 ? rs.str(satir, kaynak) : QString();
    const double sayi = kaynak >= 0 ? rs.toDouble(satir, kaynak) : 0.0;
    // The stock code is read by field name, so it is the same whichever column is hovered.
    const QString stokKodu = hucreDegeri(satir, QStringLiteral("stok_kodu"));
    const db::Database &db = m_data.dbSirket;
    // The legend caption for the "3ARA" state, made in lejantOlustur, is passed on as part of the
    // status text.
    const QString arayiniz = lblStokDurumInfoArayiniz->text();

    if (ad == QLatin1String("grdAramaViewStokDurumu")) {
        // Users whose Plasiyermi is anything but "H" get pending purchases and pending customer
        // orders joined by '\r'. The hint provider turns '\r' into a line break. Users with "H"
        // get the status text.
        if (m_user.Plasiyermi != QLatin1String("H"))
            return BekleyenAlimGetir(db, stokKodu) + QLatin1Char('\r') + BekleyenMusteriSiparisGetir(db, m_user, stokKodu);
        return stokDurumMetni(deger, arayiniz);
    }
    if (ad.startsWith(QLatin1String("grdAramaViewStokDurumu")))
        return stokDurumMetni(deger, arayiniz);
    if (ad == QLatin1String("grdAramaViewFabrikaStok"))
        return sayi == 1 ? TedarikciStokAciklamaGetir(db, m_user, stokKodu) : QString();
    if (ad == QLatin1String("grdAramaViewKampanya"))
        return kampanyaIpucu(int(sayi));
    if (ad == QLatin1String("grdAramaViewListeFiyati")) {
        IskontoOzeti ozet;
        // The field names are looked up by name exactly as written, including the case difference
        // between the first four and the last three.
        const char *oranlar[] = {"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7"};
        for (int i = 0; i < 7; ++i)
            ozet.oran[i] = rs.toDouble(satir, QLatin1String(oranlar[i]));
        ozet.netMaliyet = rs.toDouble(satir, QStringLiteral("netmaliyet"));
        ozet.kdvNetMaliyet = rs.toDouble(satir, QStringLiteral("KDVNETMALIYET"));
        return listeFiyatiIpucu(ozet);
    }
    if (ad == QLatin1String("grdAramaViewSizinFiat")) {
        // the column just before it in the grid
        const int onceki = grdArama->gridModel()->sourceColumn(kolon - 1);
        return onceki < 0 ? QString() : ipucuTutari(rs.toDouble(satir, onceki));
    }
    if (ad == QLatin1String("grdAramaViewmuadil"))
        return muadilIpucu(int(sayi), m_properties.MuadilVarYok);
    if (ad == QLatin1String("grdAramaViewtamamlayici"))
        return tamamlayiciIpucu(sayi);
    if (ad == QLatin1String("grdAramaViewStokIcon"))
        return alimSepetIpucu(deger);
    if (ad == QLatin1String("grdAramaViewStokNot")) {
        if (sayi != 1)
            return QString();
        try {
            return StokNotGetir(db, stokKodu);
        } catch (const std::exception &) {
            return QString(); // a note that cannot be read is simply not shown
        }
    }
    return QString();
}

// --- list / catalogue view -------------------------------------------------------------------

void TAramaSayfasi::btnGorunumClick()
{
    // A search that would be refused leaves the view as it is: the rows on show keep the
    // columns they were read with.
    const QString red = aramaReddi(kriterler());
    if (!red.isEmpty()) {
        UyariGoster(red, Dikkat);
        return;
    }
    // katalogdan is true while the catalogue view is on, so this click switches back to the list
    // view.
    const bool katalogdan = katalogGorunumu();
    const int kolon = kolonIndex(QStringLiteral("grdAramaViewResim"));
    duzeniDegistir([&](GridLayout &d) {
        GridColumn yeni = katalogdan ? resimKolonuListe() : resimKolonuKatalog();
        // The picture column is rebuilt for the new mode, but it keeps its visibility and caption
        // from the profile and deployment settings.
        yeni.visible = d.columns[kolon].visible;
        yeni.caption = d.columns[kolon].caption;
        d.columns[kolon] = yeni;
        d.rowHeight = katalogdan ? 0 : 124;
    });
    // The picture delegate draws only in the catalogue view. Passing nullptr gives the column back
    // to the view's default drawing.
    grdArama->setItemDelegateForColumn(kolon, katalogdan ? nullptr : m_resimHucresi);
    btnGorunum->setText(katalogdan ? QStringLiteral("Katalog Görünüm") : QStringLiteral("Liste Görünüm"));
    // The tag changes before the new search, so katalogGorunumu already reports the new mode while
    // the rows load.
    btnGorunum->setProperty("tag", katalogdan ? 0 : 1);
    // Each mode reads with its own procedure. btnBul then searches again, so the rows bring the
    // fields the new layout expects.
    setAramaProseduru(katalogdan ? QStringLiteral("ap_Liste") : QStringLiteral("ap_ListeNew"));
    btnBul->click();
}
