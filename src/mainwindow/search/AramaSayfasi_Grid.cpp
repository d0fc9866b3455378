// The product grid's rows and events: opening and closing the result, the current row with the
// price panel and the information memo, the keyboard and mouse rules and the menu commands.
#include "AramaSayfasi.h"

#include "ResimHucresi.h"
#include "common/BilgiMemo.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "common/grid/TurkishNumberFormat.h"
#include "core/Properties.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

const db::ResultSet &TAramaSayfasi::qryListe() const
{
    // The result is owned by the grid model; the page keeps no copy of its own.
    return grdArama->gridModel()->resultSet();
}

void TAramaSayfasi::qryListeAc(db::ResultSet rs)
{
    // Loading a result moves the current row many times; the memo is looked up once, after it.
    m_satirOlayiBagli = false;
    m_resimHucresi->temizle();
    // The result is taken by value and moved into the view.
    grdArama->setResultSet(std::move(rs));
    // ackResimExecute checks this flag before it shows a picture.
    m_qryListeAcik = true;
    // Styles are looked up after the new result is in place, so they match its fields.
    satirStilleriniHazirla();
    GridModel *model = grdArama->gridModel();
    if (model->rowCount() > 0) {
        // The first visible column in view order becomes current, so the current cell is one the
        // user can see. With no visible column, column 0 is used.
        const QList<int> gorunen = grdArama->visibleColumnsInViewOrder();
        grdArama->setCurrentIndex(model->index(0, gorunen.isEmpty() ? 0 : gorunen.first()));
    }
    // The panel and the memo are filled here once, because satirDegisti ignored every row change
    // while m_satirOlayiBagli was false.
    fiyatPaneliniDoldur();
    bilgiyiYukle();
    m_satirOlayiBagli = true;
}

void TAramaSayfasi::qryListeKapat()
{
    m_satirOlayiBagli = false;
    grdArama->setResultSet(db::ResultSet());
    m_qryListeAcik = false;
    satirStilleriniHazirla();
    // With an empty result gecerliSatir gives -1, so every price box is blanked.
    fiyatPaneliniDoldur();
    mmBilgi->clear();
    m_satirOlayiBagli = true;
}

int TAramaSayfasi::gecerliSatir() const
{
    const QModelIndex i = grdArama->currentIndex();
    if (!i.isValid() || i.row() >= grdArama->gridModel()->rowCount())
        return -1;
    // This is the result's row index, not the view's. It is -1 when there is no current cell or
    // the index is past the last row.
    return grdArama->gridModel()->sourceRow(i.row());
}

QString TAramaSayfasi::hucreDegeri(int satir, const QString &alan) const
{
    const db::ResultSet &rs = qryListe();
    // Rows that are -1 or out of range, and missing fields, give an empty text, so callers can
    // pass gecerliSatir() straight in.
    if (satir < 0 || satir >= rs.rowCount() || !rs.hasColumn(alan))
        return QString();
    return rs.str(satir, alan);
}

bool TAramaSayfasi::resmiVar(int satir) const
{
    // Surrounding spaces are trimmed and the text is compared as a number, so "1" and " 1.0 "
    // count. An empty or non-numeric text gives 0, which means no picture.
    return hucreDegeri(satir, QStringLiteral("IMG")).trimmed().toDouble() == 1;
}

QString TAramaSayfasi::gecerliStokKodu() const
{
    return hucreDegeri(gecerliSatir(), QStringLiteral("stok_kodu"));
}

void TAramaSayfasi::satirDegisti()
{
    if (!m_satirOlayiBagli)
        return;
    fiyatPaneliniDoldur();
    bilgiyiYukle();
}

void TAramaSayfasi::fiyatPaneliniDoldur()
{
    const db::ResultSet &rs = qryListe();
    const int satir = gecerliSatir();
    // One shared static format: two decimals with grouping, and the same pattern for negatives.
    static const TurkishNumberFormat bicim(QStringLiteral(",0.00;-,0.00"));
    auto yaz = [&](QLineEdit *kutu, const QString &alan) {
        // With no current row, or a field missing from the result, the box is blanked.
        kutu->setText(satir >= 0 && rs.hasColumn(alan) ? bicim.toString(rs.toDouble(satir, alan)) : QString());
    };
    yaz(edtListeFiat, QStringLiteral("liste_fiat"));
    for (int i = 0; i < 7; ++i)
        yaz(edtOran[i], QStringLiteral("ORAN%1").arg(i + 1));
    yaz(edtNetMaliyet, QStringLiteral("netmaliyet"));
    yaz(edtKdvNetMaliyet, QStringLiteral("KDVNETMALIYET"));
}

void TAramaSayfasi::bilgiyiYukle()
{
    // The memo loads only while the price panel is shown and rows exist. The Show event in
    // eventFilter covers the moment the panel appears.
    if (pnlIskonto->isHidden() || qryListe().rowCount() == 0 || !kancalar.bilgiYukle)
        return;
    try {
        kancalar.bilgiYukle(gecerliStokKodu());
    } catch (const std::exception &e) {
        // A failed lookup is reported here, so it does not escape the row-change slot.
        hataBildir(e);
    }
}

bool TAramaSayfasi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tur = event->type();
    // Besides the grid and its header, this filter also serves the filter strip, the quick search
    // box, the supplier label and the price panel.
    if (watched == pnlSearchNew && tur == QEvent::KeyPress) {
        // Enter anywhere in the filter strip presses the default button.
        const int tus = static_cast<QKeyEvent *>(event)->key();
        // btnBul is the default button only while the grid is unfocused (see grdAramaEnter and
        // grdAramaExit), so Enter inside the grid never starts a search.
        if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && btnBul->isDefault() && btnBul->isEnabled()) {
            btnBul->click();
            return true;
        }
    } else if (watched == edtHizliArama && tur == QEvent::MouseButtonDblClick) {
        edtHizliArama->selectAll();
        return true;
    } else if (watched == lblTedarikci && tur == QEvent::MouseButtonRelease) {
        lblTedarikciClick();
        return true;
    } else if (!grdArama) {
        // still being built
    } else if (watched == grdArama) {
        // Enter on a row is consumed for the quantity dialog. Other keys go on to the grid.
        if (tur == QEvent::KeyPress && grdAramaViewKeyDown(static_cast<QKeyEvent *>(event)->key()))
            return true;
        if (tur == QEvent::FocusIn)
            grdAramaEnter();
        else if (tur == QEvent::FocusOut)
            grdAramaExit();
    } else if (watched == grdArama->horizontalHeader()->viewport() && tur == QEvent::ToolTip) {
        // Over a header the hint is the column's alternate caption.
        auto *yardim = static_cast<QHelpEvent *>(event);
        const int kolon = grdArama->horizontalHeader()->logicalIndexAt(yardim->pos());
        // A position outside every section gives an empty name and so no hint. The event is
        // consumed either way, so the header shows no tooltip of its own.
        const QString ipucu = m_altBasliklar.value(kolonAdi(kolon));
        if (ipucu.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(yardim->globalPos(), ipucu, grdArama->horizontalHeader());
        return true;
    } else if (watched == pnlIskonto && tur == QEvent::Show && m_satirOlayiBagli) {
        bilgiyiYukle();
    }
    return QWidget::eventFilter(watched, event);
}

bool TAramaSayfasi::grdAramaViewKeyDown(int key)
{
    // Returns false for other keys or an empty result, so the grid handles the key as usual.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || qryListe().rowCount() == 0)
        return false;
    emit miktarDialoguIstendi(gecerliStokKodu());
    return true;
}

void TAramaSayfasi::grdAramaEnter()
{
    // In the grid Enter adds the product; in the filter strip it searches.
    btnBul->setDefault(false);
}

void TAramaSayfasi::grdAramaExit()
{
    btnBul->setDefault(true);
}

void TAramaSayfasi::grdAramaViewCellDblClick(const QModelIndex &index)
{
    // A double-click below the last row is ignored.
    if (!index.isValid() || index.row() >= grdArama->gridModel()->rowCount())
        return;
    const int satir = grdArama->gridModel()->sourceRow(index.row());
    const QString ad = kolonAdi(index.column());
    const QString stokKodu = hucreDegeri(satir, QStringLiteral("stok_kodu"));
    if (ad == QLatin1String("grdAramaViewResim")) {
        if (resmiVar(satir) && kancalar.resimGoster)
            kancalar.resimGoster(stokKodu, hucreDegeri(satir, QStringLiteral("stok_adi")));
        return;
    }
    if (ad == QLatin1String("grdAramaViewmuadil") && hucreDegeri(satir, QStringLiteral("muadil")).toDouble() > 0) {
        const QString muadilKod = hucreDegeri(satir, QStringLiteral("muadil_kod"));
        // With MuadilUygulama set, the equivalent is passed on to be ordered; otherwise this page
        // searches for it.
        if (m_properties.MuadilUygulama)
            emit muadilSiparisIstendi(muadilKod);
        else
            muadilAramasi(muadilKod);
        return;
    }
    if (ad == QLatin1String("grdAramaViewtamamlayici") && hucreDegeri(satir, QStringLiteral("tamamlayici")).toDouble() == 1) {
        emit tamamlayiciUrunIstendi(stokKodu);
        return;
    }
    // Any other column, including the equivalents and complementary columns when their flag does
    // not apply, opens the quantity dialog.
    emit miktarDialoguIstendi(stokKodu);
}

void TAramaSayfasi::ackResimExecute()
{
    // When the sayfaAktifMi hook is unset, the page counts as active.
    const bool sayfaAktif = !kancalar.sayfaAktifMi || kancalar.sayfaAktifMi();
    const int satir = gecerliSatir();
    if (!m_qryListeAcik || qryListe().rowCount() == 0 || !sayfaAktif || satir < 0)
        return;
    if (resmiVar(satir) && kancalar.resimGoster)
        kancalar.resimGoster(hucreDegeri(satir, QStringLiteral("stok_kodu")), hucreDegeri(satir, QStringLiteral("stok_adi")));
}

void TAramaSayfasi::ackIskontoExecute()
{
    // Showing the panel also loads the memo through its Show event.
    pnlIskonto->setVisible(pnlIskonto->isHidden());
}

void TAramaSayfasi::lblTedarikciClick()
{
    if (!kancalar.tedarikciSec)
        return;
    const QString secilen = kancalar.tedarikciSec();
    // An empty choice, such as a cancelled selection, keeps the brand text. The search still runs
    // if the box already had text.
    if (!secilen.isEmpty())
        cmbMarka->setEditText(secilen);
    if (!cmbMarka->currentText().isEmpty())
        actBulExecute();
}

void TAramaSayfasi::mmStokKoduKopyalaClick()
{
    const QModelIndex i = grdArama->currentIndex();
    if (!i.isValid())
        return;
    // This copies the current cell's text, whichever column it is in.
    QString metin = i.data(Qt::DisplayRole).toString();
    if (metin.isEmpty())
        metin = i.data(Qt::EditRole).toString(); // a picture column: its code
    QGuiApplication::clipboard()->setText(metin);
}

void TAramaSayfasi::mnItemArama_ExcelClick()
{
    SaveToExcel(grdArama, this);
}
