/*
 * Records one customer's visit and the collections taken on one day (fCariKod and fdate, set by
 * the caller). On first show FormShow opens the visit through qryZiyaret, inserting a row when
 * none exists. It then resets the entry line and loads the day's collections into the grid, with
 * totals in the status bar. Each collection is saved in one transaction with any pending visit
 * edit. Every way of closing passes done, which saves or drops the visit, and guvenli reports
 * errors from user actions.
 */
#include "finance/frmTahsilat.h"

#include "common/BaseForm.h"
#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "db/DbError.h"
#include "db/SqlValues.h"
#include "finance/TahsilatOzeti.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kTarih = QStringLiteral("dd.MM.yyyy");
const QString kTarihSaat = QStringLiteral("dd.MM.yyyy HH:mm");

// Visit and collections are both selected by customer and the form's date, so they are found again
// under the same day.
const QString kZiyaretSql = QStringLiteral("SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih");
const QString kTahsilatSql =
    QStringLiteral("SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH");
const QString kTahsilatEkle =
    QStringLiteral("INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN)"
                   "VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN)");
// Deletes by the row key that the grid carries in its TL_INCKEYNO column.
const QString kTahsilatSil = QStringLiteral("delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno");

// The visit's columns that the panel shows and the user may change.
const QStringList kZiyaretAlanlari = {QStringLiteral("giristarih"), QStringLiteral("cikistarih"), QStringLiteral("notlar")};

// Now to the second: the stored text carries no milliseconds.
QDateTime simdi()
{
    const QDateTime n = core::clock().now();
    // Rebuilt from hour, minute and second, so 14:05:09.731 becomes 14:05:09.000.
    return QDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second()));
}

// A date-time column as the back end gives it: a QDateTime over ODBC, text from the embedded file.
QDateTime tarihSaat(const QVariant &deger)
{
    // A QDate is widened to the start of that day.
    if (deger.typeId() == QMetaType::QDateTime || deger.typeId() == QMetaType::QDate)
        return deger.toDateTime();
    const QByteArray metin = deger.toString().toUtf8();
    db::sqlvalues::ParsedDateTime okunan;
    if (db::sqlvalues::parseDateTimeText(std::string_view(metin.constData(), size_t(metin.size())), okunan))
        return okunan.value;
    // Text that does not parse, an empty column included, gives an invalid QDateTime.
    return {};
}

QLabel *etiket(const QString &metin, QWidget *ebeveyn)
{
    auto *l = new QLabel(metin, ebeveyn);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// Names the widget and returns the same pointer, so a widget is created, named and assigned in one
// expression.
template <typename T>
T *adli(T *w, const char *ad)
{
    w->setObjectName(QLatin1String(ad));
    return w;
}

} // namespace

const QStringList &TfrmTahsilat::TahsilatSekilleri()
{
    // This order is the combo's order; index 0, Nakit, is what GirisiSifirla selects.
    static const QStringList sekiller = {QStringLiteral("Nakit"),   QStringLiteral("Çek"),
                                         QStringLiteral("Senet"),   QStringLiteral("Havale"),
                                         QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"),
                                         QStringLiteral("Virman")};
    return sekiller;
}

TfrmTahsilat::TfrmTahsilat(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
    resize(760, 620);
    setMinimumSize(640, 520);

    // Created before the sections are built, since their handlers dereference qryZiyaret.
    qryZiyaret = new TKayitSorgusu(this);
    qryZiyaret->setObjectName(QStringLiteral("qryZiyaret"));
    qryZiyaret->tabloAdi = QStringLiteral("TB_ZIYARET");
    qryZiyaret->anahtarAlan = QStringLiteral("inckeyno");
    // Whenever the current visit row changes, its values are copied into the editors.
    connect(qryZiyaret, &TKayitSorgusu::satirDegisti, this, [this] { ziyaretiGoster(); });

    // This becomes the dialog's layout; each ...Kur method appends to it through layout(), so they
    // must run after it, in this top-to-bottom order.
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(8, 8, 8, 0);
    ustBolumKur();
    ziyaretBolumuKur();
    girisSatiriKur();
    gridKur();

    btnTamam = adli(new QPushButton(QStringLiteral("Tamam"), this), "btnTamam");
    // Not auto-default, so Enter does not press it; keyPressEvent turns Enter into a focus move
    // instead.
    btnTamam->setAutoDefault(false);
    btnTamam->setMinimumSize(100, 30);
    connect(btnTamam, &QPushButton::clicked, this, [this] { btnTamamClick(); });
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(btnTamam);
    duzen->addLayout(alt);
    durumCubuguKur();
}

TfrmTahsilat::~TfrmTahsilat() = default;

void TfrmTahsilat::ustBolumKur()
{
    auto *ust = new QGridLayout;
    edtCariKod = adli(new QLineEdit(this), "edtCariKod");
    edtCariIsim = adli(new QLineEdit(this), "edtCariIsim");
    for (QLineEdit *e : {edtCariKod, edtCariIsim})
        e->setReadOnly(true);
    edtCariKod->setMaximumWidth(160);
    btnYaslandirma = adli(new QPushButton(QStringLiteral("Yaşlandirma"), this), "btnYaslandirma");
    btnYaslandirma->setAutoDefault(false);
    btnYaslandirma->setMinimumHeight(28);
    // Wrapped in guvenli, so an exception from the report callback is shown rather than escaping
    // the slot.
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] { guvenli([this] { btnYaslandirmaClick(); }); });
    ust->addWidget(etiket(QStringLiteral("Cari Kodu"), this), 0, 0);
    ust->addWidget(edtCariKod, 0, 1);
    ust->addWidget(btnYaslandirma, 0, 3, 2, 1);
    ust->addWidget(etiket(QStringLiteral("Cari Adı"), this), 1, 0);
    ust->addWidget(edtCariIsim, 1, 1, 1, 2);
    ust->setColumnStretch(2, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(ust);
}

void TfrmTahsilat::ziyaretBolumuKur()
{
    auto *grup = adli(new QGroupBox(QStringLiteral("Ziyaret"), this), "grpZiyaret");
    auto *g = new QGridLayout(grup);
    edtGirisTarih = adli(new QDateTimeEdit(grup), "edtGirisTarih");
    // The entry time is only shown; it is filled when a new visit row is made.
    edtGirisTarih->setReadOnly(true);
    edtGirisTarih->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtCikisTarih = adli(new QDateTimeEdit(grup), "edtCikisTarih");
    edtCikisTarih->setCalendarPopup(true);
    for (QDateTimeEdit *e : {edtGirisTarih, edtCikisTarih}) {
        e->setDisplayFormat(kTarihSaat);
        e->setMinimumWidth(150);
    }
    edtNotlar = adli(new QPlainTextEdit(grup), "edtNotlar");
    edtNotlar->setFixedHeight(64);
    edtNotlar->setTabChangesFocus(true);
    g->addWidget(etiket(QStringLiteral("Giriş Tarih"), grup), 0, 0);
    g->addWidget(edtGirisTarih, 0, 1);
    g->addWidget(etiket(QStringLiteral("Çıkış Tarih"), grup), 0, 2);
    g->addWidget(edtCikisTarih, 0, 3);
    g->setColumnStretch(4, 1);
    g->addWidget(etiket(QStringLiteral("Notlar"), grup), 1, 0, Qt::AlignTop);
    g->addWidget(edtNotlar, 1, 1, 1, 4);
    static_cast<QVBoxLayout *>(layout())->addWidget(grup);

    // What is typed goes into the visit row; an existing visit is then in edit.
    connect(edtCikisTarih, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &dt) {
        // m_ziyaretYaziliyor is set while ziyaretiGoster fills the editors, so loading a row does
        // not write its own values back and put it into edit.
        if (!m_ziyaretYaziliyor && qryZiyaret->Active())
            guvenli([&] { qryZiyaret->setFieldByName(QStringLiteral("cikistarih"), dt); });
    });
    connect(edtNotlar, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_ziyaretYaziliyor && qryZiyaret->Active())
            guvenli([this] { qryZiyaret->setFieldByName(QStringLiteral("notlar"), edtNotlar->toPlainText()); });
    });
}

void TfrmTahsilat::girisSatiriKur()
{
    auto *grup = adli(new QGroupBox(QStringLiteral("Tahsilat"), this), "grpTahsilat");
    auto *g = new QGridLayout(grup);
    cmbYapilanTahsilatSekli = adli(new QComboBox(grup), "cmbYapilanTahsilatSekli");
    cmbYapilanTahsilatSekli->addItems(TahsilatSekilleri());
    cmbYapilanTahsilatSekli->setMinimumWidth(140);
    dtYapilanVade = adli(new QDateEdit(grup), "dtYapilanVade");
    dtYapilanVade->setDisplayFormat(kTarih);
    dtYapilanVade->setCalendarPopup(true);
    dtYapilanVade->setMinimumWidth(110);
    numYapilanTahsilatMiktari = adli(new QLineEdit(grup), "numYapilanTahsilatMiktari");
    numYapilanTahsilatMiktari->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numYapilanTahsilatMiktari->setMinimumWidth(120);
    edtYapilanNot = adli(new QLineEdit(grup), "edtYapilanNot");
    edtYapilanNot->setMaxLength(200); // TL_NOT
    btnKaydet = adli(new QPushButton(QStringLiteral("Kaydet"), grup), "btnKaydet");
    btnKaydet->setAutoDefault(false);
    btnKaydet->setMinimumWidth(90);
    g->addWidget(etiket(QStringLiteral("Tahsilat Şekli"), grup), 0, 0);
    g->addWidget(etiket(QStringLiteral("Vade"), grup), 0, 1);
    g->addWidget(etiket(QStringLiteral("Tahsilat Miktarı"), grup), 0, 2);
    g->addWidget(etiket(QStringLiteral("Notlar"), grup), 0, 3);
    g->addWidget(cmbYapilanTahsilatSekli, 1, 0);
    g->addWidget(dtYapilanVade, 1, 1);
    g->addWidget(numYapilanTahsilatMiktari, 1, 2);
    g->addWidget(edtYapilanNot, 1, 3);
    g->addWidget(btnKaydet, 1, 4);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(grup);

    // Changing the kind decides again whether the due date can be edited.
    connect(cmbYapilanTahsilatSekli, &QComboBox::currentIndexChanged, this,
            [this] { cmbYapilanTahsilatSekliPropertiesChange(); });
    connect(btnKaydet, &QPushButton::clicked, this, [this] { guvenli([this] { btnKaydetClick(); }); });
}

void TfrmTahsilat::gridKur()
{
    grdOdemeView = adli(new GridView(this), "grdOdemeView");
    GridLayout l;
    GridColumn miktar = GridColumn::of(QStringLiteral("TL_MIKTAR"), QStringLiteral("Tahsilat Miktari"), 130, true,
                                       QStringLiteral(",0.00;-,0.00"));
    miktar.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The key column, with no caption, stays in the grid so that mmKayitSilClick can read
    // TL_INCKEYNO of the chosen row.
    l.columns << GridColumn::of(QStringLiteral("TL_INCKEYNO"), QString(), 40, false)
              << GridColumn::of(QStringLiteral("TL_TAHSILATSEKLI"), QStringLiteral("Tahsilat Şekli"), 150)
              << GridColumn::of(QStringLiteral("TL_VADE"), QStringLiteral("Vadesi"), 100, true, kTarih) << miktar
              << GridColumn::of(QStringLiteral("TL_NOT"), QStringLiteral("Notlar"), 280);
    grdOdemeView->setGridLayout(l);
    grdOdemeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOdemeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOdemeView->setContextMenuPolicy(Qt::CustomContextMenu);
    grdOdemeView->setMinimumHeight(180);
    grdOdemeView->horizontalHeader()->setStretchLastSection(true); // the notes take what is left
    static_cast<QVBoxLayout *>(layout())->addWidget(grdOdemeView, 1);

    ppOdeme = new QMenu(this);
    mmKayitSil = ppOdeme->addAction(QStringLiteral("Kayıt Sil"), this, [this] { guvenli([this] { mmKayitSilClick(); }); });
    mmKayitSil->setObjectName(QStringLiteral("mmKayitSil"));
    // Mapped from the viewport, because a scroll area reports the menu position in viewport
    // coordinates.
    connect(grdOdemeView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppOdeme->popup(grdOdemeView->viewport()->mapToGlobal(pos)); });
}

void TfrmTahsilat::durumCubuguKur()
{
    StatusBar = adli(new QStatusBar(this), "StatusBar");
    StatusBar->setSizeGripEnabled(false);
    // Seven panels: even indexes hold captions, odd ones the values qryTahsilatAfterOpen writes
    // into 1, 3 and 5, and the empty last one takes the spare width.
    const QStringList basliklar = {QStringLiteral("Ortalama Vade"), QString(), QStringLiteral("Toplam"), QString(),
                                   QStringLiteral("Belge Adedi"), QString(), QString()};
    for (int i = 0; i < basliklar.size(); ++i) {
        auto *panel = new QLabel(basliklar[i], StatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        // Captions are 90 wide and left aligned, values 110 wide and right aligned.
        panel->setMinimumWidth(i % 2 == 0 ? 90 : 110);
        panel->setAlignment(i % 2 == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        // Captions 0, 2 and 4 are bold; panel 6 stays plain.
        if (i % 2 == 0 && i < 6) {
            QFont f = panel->font();
            f.setBold(true);
            panel->setFont(f);
        }
        StatusBar->addWidget(panel, i == 6 ? 1 : 0);
        StatusPanels << panel;
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(StatusBar);
}

// Runs an action and returns whether it finished without an exception. A DbError is shown by
// HataGoster unless BaglantiKopmasiniBildir takes it, and anything else goes to HataBildir, so no
// exception leaves a slot that uses it.
bool TfrmTahsilat::guvenli(const std::function<void()> &is)
{
    try {
        is();
        return true;
    } catch (const db::DbError &e) {
        if (!hata::BaglantiKopmasiniBildir(e)) // a lost connection is the program-wide handler's
            hata::HataGoster(e);
    } catch (...) {
        hata::HataBildir(std::current_exception());
    }
    return false;
}

void TfrmTahsilat::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_gosterildi, set in FormShow, keeps a later show, for example after minimizing, from
    // reopening the visit and reloading the form.
    if (!m_gosterildi)
        guvenli([this] { FormShow(); });
}

void TfrmTahsilat::keyPressEvent(QKeyEvent *event)
{
    // Enter moves on like Tab, so a collection is entered without the mouse and never closes the form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmTahsilat::FormShow()
{
    // Set first, so that even when a later step throws, the form is not loaded again on the next
    // show.
    m_gosterildi = true;
    edtCariKod->setText(fCariKod);
    edtCariIsim->setText(fCariIsim);
    // Shows the start of a long name rather than its end.
    edtCariIsim->setCursorPosition(0);
    ZiyaretAc();
    GirisiSifirla();
    TahsilatYukle();
}

// --- the visit ------------------------------------------------------------------------------------

void TfrmTahsilat::ZiyaretAc()
{
    // Closed first, so the query can be reopened for the same customer and day, as btnKaydetClick
    // does after a failed save.
    qryZiyaret->Close();
    qryZiyaret->veritabani = m_db;
    qryZiyaret->sql = kZiyaretSql;
    qryZiyaret->parametreler = {{QStringLiteral("cari_kod"), fCariKod}, {QStringLiteral("tarih"), fdate}};
    qryZiyaret->Open();
    qryZiyaretAfterOpen();
}

void TfrmTahsilat::qryZiyaretAfterOpen()
{
    // With no visit yet for this customer and day, a new row is begun in insert state; it stays
    // unsaved until a collection is saved or the form closes.
    if (qryZiyaret->RecordCount() == 0) {
        qryZiyaret->Insert();
        qryZiyaretNewRecord();
    }
    ziyaretiGoster();
}

void TfrmTahsilat::qryZiyaretNewRecord()
{
    // The visit belongs to the day the form was opened for, so that it is found again under that
    // day together with its collections.
    const QDateTime n = simdi();
    qryZiyaret->setFieldByName(QStringLiteral("cari_kod"), fCariKod);
    qryZiyaret->setFieldByName(QStringLiteral("tarih"), fdate);
    // Entry and exit start equal; the user then moves the exit time.
    qryZiyaret->setFieldByName(QStringLiteral("giristarih"), n);
    qryZiyaret->setFieldByName(QStringLiteral("cikistarih"), n);
}

void TfrmTahsilat::ziyaretiGoster()
{
    // Nothing is shown without an open query and a current row.
    if (!qryZiyaret->Active() || qryZiyaret->RecNo() < 0)
        return;
    m_ziyaretYaziliyor = true;
    edtGirisTarih->setDateTime(tarihSaat(qryZiyaret->FieldByName(QStringLiteral("giristarih"))));
    edtCikisTarih->setDateTime(tarihSaat(qryZiyaret->FieldByName(QStringLiteral("cikistarih"))));
    const QString notlar = qryZiyaret->FieldByName(QStringLiteral("notlar")).toString();
    // Set only when the text differs, since setPlainText replaces the document and resets the
    // cursor and undo history.
    if (edtNotlar->toPlainText() != notlar)
        edtNotlar->setPlainText(notlar);
    m_ziyaretYaziliyor = false;
}

void TfrmTahsilat::ziyaretKaydet()
{
    // commit is reached only when Post did not throw.
    db::Transaction t(m_db);
    qryZiyaret->Post();
    t.commit();
}

// --- the collections ----------------------------------------------------------------------------

void TfrmTahsilat::GirisiSifirla()
{
    // setCurrentIndex(0) emits no currentIndexChanged when index 0 is already current, so the
    // due-date rule is applied explicitly on the next line.
    cmbYapilanTahsilatSekli->setCurrentIndex(0);
    cmbYapilanTahsilatSekliPropertiesChange();
    numYapilanTahsilatMiktari->setText(QStringLiteral("0,00"));
    edtYapilanNot->clear();
    cmbYapilanTahsilatSekli->setFocus();
}

void TfrmTahsilat::cmbYapilanTahsilatSekliPropertiesChange()
{
    const QString sekil = cmbYapilanTahsilatSekli->currentText();
    // Only cheques and bills fall due later; every other kind is paid on the day.
    const bool vadeli = sekil.isEmpty() || sekil == QStringLiteral("Çek") || sekil == QStringLiteral("Senet");
    if (!vadeli)
        dtYapilanVade->setDate(core::clock().today());
    dtYapilanVade->setEnabled(vadeli);
}

void TfrmTahsilat::btnKaydetClick()
{
    const para::OkunanSayi tutar = para::sayiOku(numYapilanTahsilatMiktari->text().trimmed(), 2, true);
    auto miktaraDon = [this] {
        numYapilanTahsilatMiktari->setFocus();
        numYapilanTahsilatMiktari->selectAll();
    };
    // An entry that could not be read is warned about; an empty one (tutar.bos) is not, and falls
    // through to the check below.
    if (!tutar && !tutar.bos) {
        UyariGoster(tutar.hata, Dikkat);
        miktaraDon();
        return;
    }
    // Nothing, zero and a negative amount are no collection.
    if (!tutar.birim || *tutar.birim <= 0) {
        miktaraDon();
        return;
    }

    // The visit is written with its collection, so that no collection exists without its visit.
    // When either fails both are undone, and the panel gets back what was typed into it.
    const bool ziyaretYazilacak = qryZiyaret->duzenleniyor();
    QVariantList girilen;
    if (ziyaretYazilacak) {
        for (const QString &alan : kZiyaretAlanlari)
            girilen << qryZiyaret->FieldByName(alan);
    }
    try {
        db::Transaction t(m_db);
        if (ziyaretYazilacak)
            qryZiyaret->Post();
        // The collection is stored under the form's day (fdate), with the amount passed through
        // para::tl and the salesperson's code as the recorder.
        m_db.exec(kTahsilatEkle, {{QStringLiteral("CARIKOD"), fCariKod},
                                  {QStringLiteral("TARIH"), fdate},
                                  {QStringLiteral("TAHSILATSEKLI"), cmbYapilanTahsilatSekli->currentText()},
                                  {QStringLiteral("VADE"), dtYapilanVade->date()},
                                  {QStringLiteral("MIKTAR"), para::tl(*tutar.birim)},
                                  {QStringLiteral("NOT"), edtYapilanNot->text()},
                                  {QStringLiteral("KAYDEDEN"), m_user.PlasiyerKodu}});
        t.commit();
    } catch (...) {
        if (ziyaretYazilacak) {
            try {
                // ZiyaretAc reads the row again from the database, and the kept values are written
                // back into it, so the exit time and notes typed by the user survive the failed
                // save.
                ZiyaretAc();
                for (int i = 0; i < kZiyaretAlanlari.size(); ++i)
                    qryZiyaret->setFieldByName(kZiyaretAlanlari[i], girilen[i]);
                ziyaretiGoster();
            } catch (...) {
                // The first error is the one to report.
            }
        }
        // Rethrown, so guvenli reports the error; the entry line keeps what was typed.
        throw;
    }
    // Cleared only after a commit, so a failed save leaves the amount for another try.
    GirisiSifirla();
    TahsilatYukle();
}

void TfrmTahsilat::TahsilatYukle()
{
    m_tahsilatlar = m_db.query(kTahsilatSql, {{QStringLiteral("CARIKOD"), fCariKod}, {QStringLiteral("TARIH"), fdate}});
    // Tells FormCloseQuery that m_tahsilatlar holds the day's collections.
    m_tahsilatAcik = true;
    grdOdemeView->setResultSet(m_tahsilatlar);
    qryTahsilatAfterOpen();
}

void TfrmTahsilat::qryTahsilatAfterOpen()
{
    // Without rows the figures are zero: those of deleted collections must not stay on show.
    const TahsilatOzeti o = TahsilatOzeti::Hesapla(m_tahsilatlar, core::clock().today());
    // Empty when the summary has no average due date.
    StatusPanels[1]->setText(o.ortalamaVade ? o.ortalamaVade->toString(kTarih) : QString());
    StatusPanels[3]->setText(para::tutarYaz(o.toplamKurus));
    StatusPanels[5]->setText(QString::number(o.adet));
}

void TfrmTahsilat::mmKayitSilClick()
{
    // The grid's own result set is read, and sourceRow maps the visible row back to it before the
    // key is taken, so a sorted grid deletes the row that was selected.
    const db::ResultSet &gosterilen = grdOdemeView->gridModel()->resultSet();
    if (gosterilen.isEmpty())
        return;
    if (!SorguGoster(QStringLiteral("Kayıt silinecek eminmisiniz..")))
        return;
    const QModelIndex i = grdOdemeView->currentIndex();
    const int satir = i.isValid() ? grdOdemeView->gridModel()->sourceRow(i.row()) : 0;
    m_db.exec(kTahsilatSil, {{QStringLiteral("inckeyno"), gosterilen.value(satir, QStringLiteral("TL_INCKEYNO"))}});
    // Reloaded, so the grid and the totals drop the deleted row.
    TahsilatYukle();
}

// --- buttons and closing ----------------------------------------------------------------------------

void TfrmTahsilat::btnYaslandirmaClick()
{
    // yaslandirmaRaporu is optional; with none set, the button does nothing.
    if (yaslandirmaRaporu)
        yaslandirmaRaporu(fCariKod);
}

// close() reaches done through QDialog's reject, so Tamam takes the same save path as Escape.
void TfrmTahsilat::btnTamamClick() { close(); }

bool TfrmTahsilat::FormCloseQuery()
{
    return guvenli([this] {
        // A new visit is saved without asking when the day has collections; with none the user
        // decides, and on No the row is dropped. Without loaded collections this branch is
        // skipped.
        if (qryZiyaret->State() == TKayitSorgusu::Durum::Ekle && m_tahsilatAcik) {
            if (!m_tahsilatlar.isEmpty() || SorguGoster(QStringLiteral("Ziyaret kaydı oluşturulsun mu?")))
                ziyaretKaydet();
            else
                qryZiyaret->Cancel();
        } else if (qryZiyaret->State() == TKayitSorgusu::Durum::Duzenle) {
            // An existing visit that was edited is saved without asking.
            ziyaretKaydet();
        }
    });
}

void TfrmTahsilat::done(int result)
{
    // Every way out (Tamam, Escape, the title bar) passes here; a visit that could not be saved
    // keeps the form open.
    if (!FormCloseQuery())
        return;
    // Reached only after the visit was saved, dropped or left untouched without error.
    QDialog::done(result);
}
