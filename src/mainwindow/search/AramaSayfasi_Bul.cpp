// The search itself: filter lists, the criteria, running the search procedure, the search log,
// clearing and the history of the last searches.
#include "AramaSayfasi.h"

#include "common/BilgiMemo.h"
#include "common/frmPreloader.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// "Bul" stays disabled while a search runs and comes back however the search ends; the wait
// overlay goes with it.
class AramaSuruyor {
public:
    // Disables Bul for as long as the guard lives; the destructor turns it back on at every exit
    // of actBulExecute: a refusal, a caught error or the normal end. bul must not be null, because
    // both the constructor and the destructor use it without a check.
    AramaSuruyor(QPushButton *bul, TfrmPreloader *bekle)
        : m_bul(bul)
        , m_bekle(bekle)
    {
        m_bul->setEnabled(false);
    }
    ~AramaSuruyor()
    {
        // The overlay is optional. It is hidden even when it was never shown, as happens when a
        // search is refused before Goster.
        if (m_bekle)
            m_bekle->hide();
        m_bul->setEnabled(true);
    }
    // A copy would turn Bul back on when the first of the two copies is destroyed, while the
    // search is still running.
    AramaSuruyor(const AramaSuruyor &) = delete;
    AramaSuruyor &operator=(const AramaSuruyor &) = delete;

private:
    QPushButton *m_bul;
    TfrmPreloader *m_bekle;
};

// Returns one column of every row as strings: column 0 when no name is given, otherwise the column
// that requireColumn finds for that name.
QStringList ilkSutun(const db::ResultSet &rs, const QString &sutun = QString())
{
    QStringList liste;
    const int c = sutun.isEmpty() ? 0 : rs.requireColumn(sutun);
    for (int r = 0; r < rs.rowCount(); ++r)
        liste << rs.str(r, c);
    return liste;
}

} // namespace

// --- filter lists ----------------------------------------------------------------------------

void TAramaSayfasi::FillCombo(QComboBox *combo, const QStringList &items)
{
    // Clearing and refilling would otherwise emit currentTextChanged. For cmbAracMarka that signal
    // clears the models and queries them again.
    const QSignalBlocker sessiz(combo);
    combo->clear();
    combo->addItems(items);
    // Nothing is left selected, so a fresh list does not set a criterion by itself.
    combo->setCurrentIndex(-1);
}

// Column 0 of each row becomes the item data (the code that is sent) and column 1 becomes the
// shown text.
void TAramaSayfasi::FillImageCombo(QComboBox *combo, const db::ResultSet &rs)
{
    const QSignalBlocker sessiz(combo);
    combo->clear();
    for (int r = 0; r < rs.rowCount(); ++r)
        combo->addItem(rs.str(r, 1), rs.str(r, 0));
    combo->setCurrentIndex(-1);
}

void TAramaSayfasi::FiltreleriYukle()
{
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    actAnaKategoriLoadExecute();
}

void TAramaSayfasi::actTedarikciLoadExecute()
{
    // The blank first item lets the supplier go back to none. The supplier names are read from the
    // MARKA column by name.
    FillCombo(cmbMarka, QStringList{QString()} + ilkSutun(m_data.dbSirket.query(QStringLiteral("EXEC ap_Marka")),
                                                          QStringLiteral("MARKA")));
}

void TAramaSayfasi::actMarkaLoadExecute()
{
    FillCombo(cmbAracMarka, QStringList{QString()} + ilkSutun(m_data.dbSirket.query(QStringLiteral("EXEC ap_AracMarka"))));
}

void TAramaSayfasi::actModelLoadExecute()
{
    // Models are listed for the brand text chosen now, with no blank item.
    FillCombo(cmbModel, ilkSutun(m_data.dbSirket.query(QStringLiteral("EXEC ap_AracModel :MARKA"),
                                                       {{QStringLiteral("MARKA"), cmbAracMarka->currentText()}})));
}

void TAramaSayfasi::actAnaKategoriLoadExecute()
{
    // Appended after the list's first item, which stands for every category.
    const db::ResultSet rs = m_data.dbSirket.query(QStringLiteral("EXEC ap_AnaKategori"));
    const QSignalBlocker sessiz(cmbAna);
    // The list is not cleared, so "Tüm Kategoriler" stays at index 0. The current choice, -1 or 0,
    // is restored after the append, and the blocked signals keep cmbAnaPropertiesChange from
    // loading sub-categories meanwhile.
    const int secili = cmbAna->currentIndex();
    for (int r = 0; r < rs.rowCount(); ++r)
        cmbAna->addItem(rs.str(r, 1), rs.str(r, 0));
    cmbAna->setCurrentIndex(secili);
}

void TAramaSayfasi::actAltKategoriLoadExecute()
{
    // The chosen code gets '%' appended. For example, code "01" is sent as "01%", and "Tüm
    // Kategoriler", whose data is empty, is sent as "%".
    FillImageCombo(cmbAlt1, m_data.dbSirket.query(QStringLiteral("EXEC ap_AltKategori :KOD"),
                                                  {{QStringLiteral("KOD"), cmbAna->currentData().toString() + QLatin1Char('%')}}));
}

void TAramaSayfasi::actAltKategori2LoadExecute()
{
    FillImageCombo(cmbAlt2, m_data.dbSirket.query(QStringLiteral("EXEC ap_AltKategori2")));
}

void TAramaSayfasi::cmbAnaPropertiesChange()
{
    // The text is empty after a clear or after setCurrentIndex(-1) in actTemizleExecute, and then
    // nothing is queried.
    if (cmbAna->currentText().isEmpty())
        return;
    try {
        // Emptied before the query, so a failing query leaves no sub-categories of the previous
        // main category behind.
        cmbAlt1->clear();
        cmbAlt1->setCurrentIndex(-1);
        actAltKategoriLoadExecute();
    } catch (const std::exception &e) {
        // Errors go to the hook and do not travel back into the combo's signal.
        hataBildir(e);
    }
}

void TAramaSayfasi::cmbAracMarkaPropertiesChange()
{
    // The models are cleared whatever the brand is, so removing the brand leaves no stale models.
    cmbModel->clear();
    cmbModel->setCurrentIndex(-1);
    if (cmbAracMarka->currentText().isEmpty())
        return;
    try {
        actModelLoadExecute();
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}

// --- search ------------------------------------------------------------------------------------

AramaKriterleri TAramaSayfasi::kriterler() const
{
    AramaKriterleri k;
    k.metin = edtHizliArama->text();
    k.tedarikci = cmbMarka->currentText();
    k.anaKategoriIndex = cmbAna->currentIndex();
    k.anaKategoriMetni = cmbAna->currentText();
    // With no item chosen (-1) the data is invalid and gives an empty string.
    k.anaKategoriDegeri = cmbAna->currentData().toString();
    k.altKategori1Metni = cmbAlt1->currentText();
    k.altKategori1Degeri = cmbAlt1->currentIndex() >= 0 ? cmbAlt1->currentData().toString() : QString();
    k.altKategori2Metni = cmbAlt2->currentText();
    k.altKategori2Degeri = cmbAlt2->currentIndex() >= 0 ? cmbAlt2->currentData().toString() : QString();
    k.aracMarka = cmbAracMarka->currentText();
    k.aracModel = cmbModel->currentText();
    k.muadil = edtMuadil->text();
    k.tamamlayici = edtTamamlayici->text();
    k.stokDurumIndex = cmbDurum->currentIndex();
    // Index 0 is the blank item with value " ". It counts as chosen but sends nothing, and
    // aranabilir is meant to refuse that when it is the only criterion.
    if (k.stokDurumIndex >= 0) {
        k.stokDurumDegeri = cmbDurum->currentData().toString();
        k.stokDurumAciklama = cmbDurum->currentText();
    }
    k.kampanya = chkKmp->isChecked();
    k.yeni = chkYeni->isChecked();
    k.ldYedek = chkLDYedek->isChecked();
    k.orjinalKodu = edtOrjinalKodu->text();
    k.grupKodu = edtGrupKodu->text();
    return k;
}

QString TAramaSayfasi::aramaReddi(const AramaKriterleri &k) const
{
    // Sales reps may always search; other users need Aramayapsin. The permission is checked before
    // the criteria, so its message takes priority.
    if (!m_user.isSalesRep() && !m_user.Aramayapsin)
        return kAramaYetkisiYokMesaji;
    return k.aranabilir(m_user) ? QString() : kKriterYokMesaji;
}

void TAramaSayfasi::actBulExecute()
{
    // Checked before anything visible happens: no guard, no page switch and no history reset.
    if (!m_user.isSalesRep() && !m_user.Aramayapsin) {
        UyariGoster(kAramaYetkisiYokMesaji, Dikkat);
        return;
    }
    m_gecmis.sifirla();
    // From here on, every return turns Bul back on.
    const AramaSuruyor suruyor(btnBul, frmPreloader);
    // A missing hook counts as the page being shown.
    const auto sayfaAktif = [this] { return !kancalar.sayfaAktifMi || kancalar.sayfaAktifMi(); };
    if (!sayfaAktif())
        emit aramaSayfasiAcilsin();
    emit stokListesiSecilsin();

    const AramaKriterleri k = kriterler();
    const db::Params parametreler = k.parametreler(m_user);
    try {
        // The connection is checked only when QIVHost is false.
        if (!m_properties.QIVHost())
            m_data.BaglantiKontrol();
        // A criterion that sends nothing (the blank stock state, a quick search of blanks)
        // would list the whole catalogue: refused like no criterion.
        const QString red = aramaReddi(k);
        if (!red.isEmpty()) {
            UyariGoster(red, Dikkat);
            return;
        }
        // The previous result is closed first, so a failing query leaves an empty list and never
        // stale rows.
        qryListeKapat();
        if (frmPreloader)
            frmPreloader->Goster();
        // sorgu is called without a check, so it must be set.
        qryListeAc(kancalar.sorgu(aramaSorgusu(m_aramaProseduru), parametreler));
    } catch (const std::exception &e) {
        // A failed search is neither logged nor added to the history.
        hataBildir(e);
        return;
    }

    const int sonuc = qryListe().rowCount();
    // The message and the focus change happen only while the page is shown, so a search run from
    // elsewhere does not take the focus.
    if (sayfaAktif()) {
        if (sonuc == 0) {
            // The message is empty when only states or categories were set. Then no dialog appears
            // and only the focus moves.
            const QString mesaj = k.bulunamadiMesaji();
            if (!mesaj.isEmpty())
                UyariGoster(mesaj, Dikkat);
            edtHizliArama->setFocus();
        } else {
            grdArama->setFocus();
        }
    }
    // Logged for every search that ran, including searches with zero rows.
    AramaLoguYaz(k, sonuc);
    // Equivalents searches are kept out of the history. A history entry has no field for the
    // equivalence group or the categories.
    if (k.muadil.isEmpty()) {
        m_gecmis.ekle({k.metin, k.kampanya, k.yeni, k.stokDurumIndex, k.tedarikci, k.aracMarka, k.aracModel,
                       k.orjinalKodu, k.grupKodu});
    }
}

void TAramaSayfasi::AramaLoguYaz(const AramaKriterleri &k, int sonuc)
{
    try {
        // AKTIFSURE is 0 when there is no hook. A failing log write is only reported, so the shown
        // result stays.
        m_data.dbSirket.exec(aramaLogSorgusu(), {{QStringLiteral("KULLID"), m_user.gonderenId()},
                                                 {QStringLiteral("TERMINALNO"), m_user.TerninalNo},
                                                 {QStringLiteral("KISIT1"), k.logMetni()},
                                                 {QStringLiteral("SONUC"), sonuc},
                                                 {QStringLiteral("AKTIFSURE"), kancalar.aktifSure ? kancalar.aktifSure() : 0}});
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}

void TAramaSayfasi::actTemizleExecute()
{
    // The hidden boxes are cleared too; kriterler reads them as well.
    for (QLineEdit *e : {edtHizliArama, edtMuadil, edtTamamlayici, edtGrupKodu, edtOrjinalKodu})
        e->clear();
    cmbMarka->setCurrentIndex(-1);
    // cmbMarka is editable, and index -1 alone leaves its typed text in place.
    cmbMarka->setEditText(QString());
    cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox *c : {chkKmp, chkYeni, chkLDYedek})
        c->setChecked(false);
    // cmbAna at -1 makes cmbAnaPropertiesChange return on empty text, so cmbAlt1 is cleared
    // explicitly below.
    for (QComboBox *c : {cmbModel, cmbAna, cmbDurum, cmbAlt2})
        c->setCurrentIndex(-1);
    cmbAlt1->clear();
    cmbModel->clear();
    qryListeKapat();
    emit aramaSayfasiAcilsin();
    edtHizliArama->setFocus();
    m_gecmis.sifirla();
}

void TAramaSayfasi::btnOncekiClick()
{
    // Only the controls are filled; the search does not run until Bul is pressed.
    gecmisiDoldur(m_gecmis.geri());
}

void TAramaSayfasi::gecmisiDoldur(const AramaGecmisKaydi &kayit)
{
    edtHizliArama->setText(kayit.metin);
    chkKmp->setChecked(kayit.kampanya);
    chkYeni->setChecked(kayit.yeni);
    cmbDurum->setCurrentIndex(kayit.stokDurumIndex);
    // The supplier is put back as edit text, because it was saved as text and the box is editable.
    cmbMarka->setEditText(kayit.tedarikci);
    // the brand first: choosing it reloads the models
    cmbAracMarka->setCurrentIndex(cmbAracMarka->findText(kayit.aracMarka));
    // Setting the brand above reloads the model list at once through currentTextChanged, so the
    // model is looked up in the new list. findText gives -1 when the model is missing, which
    // leaves no model chosen.
    cmbModel->setCurrentIndex(cmbModel->findText(kayit.aracModel));
    edtOrjinalKodu->setText(kayit.orjinalKodu);
    edtGrupKodu->setText(kayit.grupKodu);
}

// Runs a search for one equivalence group only. The hidden code is cleared afterwards so the next
// manual search is not limited to that group; because muadil is set, the search is not recorded in
// the history.
void TAramaSayfasi::muadilAramasi(const QString &muadilKod)
{
    actTemizleExecute();
    edtMuadil->setText(muadilKod);
    actBulExecute();
    edtMuadil->clear();
}

void TAramaSayfasi::ackHizliAramaExecute()
{
    emit aramaSayfasiAcilsin();
    edtHizliArama->setFocus();
}

void TAramaSayfasi::MusteriDegisti()
{
    // The user did not ask for this search: criteria it would refuse clear the page quietly.
    const AramaKriterleri k = kriterler();
    // Searching only when a criterion exists and would not be refused keeps actBulExecute from
    // showing a refusal dialog the user never asked for.
    if (k.kriterVar() && aramaReddi(k).isEmpty())
        actBulExecute();
    else
        actTemizleExecute();
}

void TAramaSayfasi::setAramaProseduru(const QString &prosedur)
{
    // An unchanged procedure emits nothing.
    if (m_aramaProseduru == prosedur)
        return;
    m_aramaProseduru = prosedur;
    emit aramaProseduruDegisti(prosedur);
}

void TAramaSayfasi::hataBildir(const std::exception &e) const
{
    // Without the hook, the error is dropped and nothing is shown.
    if (kancalar.hataRaporla)
        kancalar.hataRaporla(e);
}
