/*
 * Implements what happens on the basket page: loading the basket, totals, ticks, deletions,
 * hand-overs to the quantity, equivalents and picture dialogs, cell hints, the choice of shipping
 * place, order submission and the quick customer list. Nearly every change writes through a sepet
 * function and then calls actSepetOpenExecute, which re-reads the basket into m_sonuc, refreshes
 * the grid, puts the focus back on the same line by INCKEYNO and shows the totals again. Row
 * numbers given to the handlers are source rows of m_sonuc.satirlar; grid rows are mapped through
 * sourceRow first.
 */
#include "SepetSayfasi.h"

#include "SepetKolonlari.h"

#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

QString tutar(double v)
{
    // Turkish grouping and decimal comma with two decimals: 1234.5 becomes "1.234,50".
    static const QLocale l(QLocale::Turkish);
    return l.toString(v, 'f', 2);
}

} // namespace

bool TSepetSayfasi::tumSepet() const
{
    return rdoTumSepet->isChecked();
}

int TSepetSayfasi::odakSatiri() const
{
    const QModelIndex i = grdSepetView->currentIndex();
    // Gives -1 when no cell has focus or the basket is empty; otherwise it maps the focused view
    // row to its row in m_sonuc.satirlar.
    if (!i.isValid() || m_sonuc.satirlar.isEmpty())
        return -1;
    return grdSepetView->gridModel()->sourceRow(i.row());
}

void TSepetSayfasi::actSepetOpenExecute()
{
    const QModelIndex odak = grdSepetView->currentIndex();
    const int sutun = odak.isValid() ? odak.column() : 0;
    qlonglong odakAnahtar = -1;
    // The focused line's INCKEYNO is saved before the reload, because the line's position may
    // differ in the new result.
    if (const int r = odakSatiri(); r >= 0)
        odakAnahtar = m_sonuc.satirlar.toInt(r, QStringLiteral("INCKEYNO"));

    m_sonuc = sepet::SepetAc(m_db, m_user, tumSepet());
    grdSepetView->setResultSet(m_sonuc.satirlar);
    // An empty basket zeroes the totals and skips the focus restore.
    if (m_sonuc.satirlar.isEmpty()) {
        actSepetAltBosaltExecute();
        return;
    }
    // back to the line that had the focus, when it is still there
    const int anahtar = m_sonuc.satirlar.columnIndex(QStringLiteral("INCKEYNO"));
    GridModel *model = grdSepetView->gridModel();
    // Runs only when the new result has INCKEYNO and a key was saved. For example, if the focused
    // line with key 42 was on view row 3 and another line was deleted, key 42 is found on view row
    // 2 and the focus returns there in the same column.
    for (int row = 0; anahtar >= 0 && odakAnahtar >= 0 && row < model->rowCount(); ++row) {
        if (m_sonuc.satirlar.toInt(model->sourceRow(row), anahtar) == odakAnahtar) {
            grdSepetView->setCurrentIndex(model->index(row, sutun));
            break;
        }
    }
    toplamlariGoster();
}

void TSepetSayfasi::actSepetAltBosaltExecute()
{
    // Resets the totals to their defaults, then shows them, so the boxes read zero instead of the
    // last basket's figures.
    m_sonuc.toplamlar = {};
    toplamlariGoster();
}

void TSepetSayfasi::toplamlariGoster()
{
    const sepet::Toplamlar &t = m_sonuc.toplamlar;
    numBrutTutar->setText(tutar(t.brutTutar));
    numIskonto->setText(tutar(t.iskonto));
    numSatirIskTutar->setText(tutar(t.satirIskonto));
    // The subtotal and the grand total are computed by Toplamlar from the stored parts, not stored
    // themselves.
    numAraToplam->setText(tutar(t.araToplam()));
    numKDV->setText(tutar(t.kdv));
    numGenelToplam->setText(tutar(t.genelToplam()));
}

void TSepetSayfasi::rdoSepetClick()
{
    actSepetOpenExecute();
}

void TSepetSayfasi::OnayDegistir(int row)
{
    // Out-of-range rows are ignored; otherwise the inverse of the line's sp_onay is written by
    // INCKEYNO and the basket reloads, so the grid shows the value saved in the database.
    if (row < 0 || row >= m_sonuc.satirlar.rowCount())
        return;
    const bool onay = m_sonuc.satirlar.toBool(row, QStringLiteral("sp_onay"));
    sepet::OnayYaz(m_db, m_sonuc.satirlar.toInt(row, QStringLiteral("INCKEYNO")), !onay);
    actSepetOpenExecute();
}

void TSepetSayfasi::chkSepetOnayClick()
{
    const bool onay = chkSepetOnay->isChecked();
    // The caption changes even on an empty basket, where nothing is written; when checked it
    // offers the opposite action.
    chkSepetOnay->setText(onay ? QStringLiteral("Tümünü Boşalt") : QStringLiteral("Tümünü Seç"));
    if (m_sonuc.satirlar.isEmpty())
        return;
    // Marks or clears the ticks of the user's lines or the whole basket, following the radio
    // choice.
    sepet::TumunuIsaretle(m_db, m_user, tumSepet(), onay);
    actSepetOpenExecute();
}

void TSepetSayfasi::actSepetSilExecute()
{
    if (m_sonuc.satirlar.isEmpty())
        return;
    // Deletes only after the user confirms, but the basket reloads either way.
    if (SorguGoster(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        sepet::SepetSil(m_db, m_user, tumSepet());
    actSepetOpenExecute();
}

void TSepetSayfasi::SattrSil1Click()
{
    const int r = odakSatiri();
    if (r < 0)
        return;
    // Deletes the focused line by its INCKEYNO only after confirmation; the reload runs either
    // way.
    if (SorguGoster(QStringLiteral("Satır silinecek eminmisiniz...")))
        sepet::SatirSil(m_db, m_sonuc.satirlar.toInt(r, QStringLiteral("INCKEYNO")));
    actSepetOpenExecute();
}

void TSepetSayfasi::MiktarDeitir1Click()
{
    const int r = odakSatiri();
    if (r < 0)
        return;
    // When no quantity callback is set, only the reload happens.
    if (miktarDegistir)
        miktarDegistir(m_sonuc.satirlar.str(r, QStringLiteral("stok_kodu")));
    actSepetOpenExecute();
}

void TSepetSayfasi::grdSepetViewCellDblClick(int row, int column)
{
    const db::ResultSet &rs = m_sonuc.satirlar;
    if (row < 0 || row >= rs.rowCount())
        return;
    if (column == sepet::SepetKolonu(QStringLiteral("grdv_spt_onay")))
        return; // the click already flipped the tick
    // The equivalent column reacts only when muadil is above zero, handing muadil_kod to the
    // equivalents window and reloading afterwards.
    if (column == sepet::SepetKolonu(QStringLiteral("grdv_spt_Muadil")) && rs.toInt(row, QStringLiteral("muadil")) > 0) {
        if (muadilSiparis)
            muadilSiparis(rs.str(row, QStringLiteral("muadil_kod")));
        actSepetOpenExecute();
        return;
    }
    // The picture opens only when IMG is "1"; there is no reload, because viewing a picture
    // changes nothing.
    if (column == sepet::SepetKolonu(QStringLiteral("grdSepetViewResim")) && rs.str(row, QStringLiteral("IMG")) == QLatin1String("1")) {
        if (resimGoster)
            resimGoster(rs.str(row, QStringLiteral("stok_kodu")), rs.str(row, QStringLiteral("STOK_ADI")));
        return;
    }
    grdSepetView->setCurrentIndex(grdSepetView->gridModel()->index(row, qMax(column, 0)));
    // Any other cell opens the quantity dialog for the line's stock code and then reloads.
    if (miktarDegistir)
        miktarDegistir(rs.str(row, QStringLiteral("stok_kodu")));
    actSepetOpenExecute();
}

QString TSepetSayfasi::hucreIpucu(const db::ResultSet &rs, int row, int column) const
{
    // Hint text per cell. The equivalent and stock-state columns have their own texts, the
    // supplier stock column gets the supplier description, and every other column returns an empty
    // string.
    if (column == sepet::SepetKolonu(QStringLiteral("grdv_spt_Muadil")))
        return sepet::MuadilIpucu(int(rs.toInt(row, QStringLiteral("muadil"))));
    if (column == sepet::SepetKolonu(QStringLiteral("grdv_Spt_stokdurum"))) {
        const QString kod = rs.str(row, QStringLiteral("stok_kodu"));
        if (m_user.isSalesRep()) {
            QStringList metinler{BekleyenAlimGetir(m_db, kod), BekleyenMusteriSiparisGetir(m_db, m_user, kod)};
            // The two texts are joined with a newline and trimmed, so when one of them is empty no
            // stray newline is left at either end.
            return metinler.join(QLatin1Char('\n')).trimmed();
        }
        return sepet::StokDurumIpucu(rs.str(row, QStringLiteral("stok_durum")),
                                     arayinizMetni ? arayinizMetni() : QStringLiteral("Lütfen Arayınız"));
    }
    if (column == sepet::SepetKolonu(QStringLiteral("grdSepetViewFabrikaStok")))
        return TedarikciStokAciklamaGetir(m_db, m_user, rs.str(row, QStringLiteral("stok_kodu")));
    return {};
}

// --- order ------------------------------------------------------------------------------------

void TSepetSayfasi::SevkiyatYerleriniGoster(const QList<SevkiyatYeri> &yerler)
{
    // The old radio buttons are removed from the group and deleted before new ones are made.
    // Button ids are list positions, so checkedId indexes m_sevkiyatYerleri directly; the first
    // place starts checked.
    m_sevkiyatYerleri = yerler;
    for (QAbstractButton *b : grpSevkiyatYeri->buttons()) {
        grpSevkiyatYeri->removeButton(b);
        delete b;
    }
    for (int i = 0; i < yerler.size(); ++i) {
        auto *r = new QRadioButton(yerler[i].Baslik, rdoSevkiyatYeri);
        r->setObjectName(QStringLiteral("rdoSevkiyatYeri_%1").arg(i));
        grpSevkiyatYeri->addButton(r, i);
        rdoSevkiyatYeri->layout()->addWidget(r);
        r->setChecked(i == 0);
    }
}

std::optional<SevkiyatYeri> TSepetSayfasi::seciliSevkiyatYeri() const
{
    // checkedId is -1 when no button is checked, for example after an empty list, so the method
    // then gives nullopt.
    const int i = grpSevkiyatYeri->checkedId();
    if (i < 0 || i >= m_sevkiyatYerleri.size())
        return std::nullopt;
    return m_sevkiyatYerleri[i];
}

void TSepetSayfasi::actHemenSiparisExecute()
{
    // A submission already in progress makes a second trigger a no-op.
    if (gonderici.suruyor())
        return;
    // the action stays off until the submission, including the reload of the basket, has ended
    actHemenSiparis->setEnabled(false);
    // Ac re-enables the action when this method leaves by any path, including an exception, so the
    // send button cannot stay grey.
    struct Ac {
        QAction *a;
        ~Ac() { a->setEnabled(true); }
    } ac{actHemenSiparis};
    SiparisGirdisi girdi;
    // The grand total and the basket state come from the last loaded result, not from a fresh
    // query.
    girdi.genelToplam = m_sonuc.toplamlar.genelToplam();
    girdi.tumu = tumSepet();
    girdi.sepetDolu = !m_sonuc.satirlar.isEmpty();
    girdi.siparisNot = edtNot->toPlainText();
    girdi.sevkiyatYeri = seciliSevkiyatYeri();
    try {
        // Exceptions are reported through HataRaporla instead of leaving the slot, and the guard
        // above then re-enables the action.
        gonderici.actHemenSiparisExecute(girdi);
    } catch (const std::exception &e) {
        // the routing question and the reload after an order are not the order's own failures
        gonderici.HataRaporla(e);
    }
}

// --- quick customer panel -----------------------------------------------------------------------

void TSepetSayfasi::HizliCariListele()
{
    // Does nothing when the quick customer setting is off, as the panel is then hidden.
    if (!m_properties.SepetRehber_HizliCari)
        return;
    const sepet::HizliCariSorgusu s = sepet::HizliCariSorgusuOlustur(
        m_hizliMod, edtSepetCari->text(), m_user.PlasiyerCariKisit, m_properties.Vade_GecmisGun, m_properties.KDatabase(),
        sepet::ArkaUc(m_db));
    // The query text is kept so hizliCariSorgusu can return the last query that was run.
    m_sonHizliSorgu = s.metin;
    grdCariler->setResultSet(m_db.query(s.metin, s.parametreler));
}

void TSepetSayfasi::btnTumCariClick()
{
    m_hizliMod = sepet::HizliCariModu::Tumu;
    HizliCariListele();
}

void TSepetSayfasi::btnSepetCariClick()
{
    m_hizliMod = sepet::HizliCariModu::Sepet;
    HizliCariListele();
}

void TSepetSayfasi::btnOnlineCariClick()
{
    m_hizliMod = sepet::HizliCariModu::Online;
    HizliCariListele();
}

void TSepetSayfasi::btnAraCariClick()
{
    // Text that is empty after trimming changes neither the mode nor the list.
    if (edtSepetCari->text().trimmed().isEmpty())
        return;
    m_hizliMod = sepet::HizliCariModu::Ara;
    HizliCariListele();
}

void TSepetSayfasi::cvPersonsDblClick(int row)
{
    const db::ResultSet &rs = grdCariler->gridModel()->resultSet();
    // row is a source row of grdCariler's result set; rows out of range are ignored.
    if (row < 0 || row >= rs.rowCount())
        return;
    if (musteriYukle)
        musteriYukle(rs.str(row, QStringLiteral("CARI_KOD")));
    // Durumu is read after musteriYukle has run; "B" and "C" each give their own lock warning, and
    // any other value gives none.
    if (m_user.Durumu == QLatin1String("B"))
        UyariGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), Dikkat);
    else if (m_user.Durumu == QLatin1String("C"))
        UyariGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), Dikkat);
}
