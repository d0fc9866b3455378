/*
 * An invoice detail dialog. It shows one invoice's header, extra descriptions, lines and totals on
 * two read-only tabs, with buttons to print it, open its e-document and track its cargo. The
 * caller sets FaturaNo, CariKodu and fTarih, and optionally the callbacks and flags, and then
 * calls FormShow. FormShow reads the header row into m_baslik, the lines into m_satirlar through
 * ap_FaturaDetay, and the extra descriptions from TBLFATUEK. Printing and the e-document button
 * then work from those stored values. Handlers that reach the database run inside wrappers that
 * hand any exception to hata::HataBildir.
 */
#include "finance/frmFaturaDetay.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/Utilities.h"
#include "db/Database.h"
#include "finance/CariHareketSayfasi.h"
#include "report/ReportSeam.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Money format of the line grid's amount columns.
const QString kTutar = QStringLiteral(",0.00;-,0.00");

// A missing field gives empty text. Values are trimmed, so comparisons such as FTIRSIP against "1"
// ignore padding spaces.
QString metin(const QVariantMap &m, const char *alan) { return m.value(QLatin1String(alan)).toString().trimmed(); }
// A missing or non-numeric field gives 0.
double sayi(const QVariantMap &m, const char *alan) { return m.value(QLatin1String(alan)).toDouble(); }
// Formats from whole kuruş, so every amount on the dialog is rounded the same way.
QString tutar(double deger) { return para::tutarYaz(para::kurus(deger)); }

// Turns ISO text into dd.MM.yyyy, with hh:mm added when saatli is set. Only the first 19
// characters are parsed, so fractional seconds such as yyyy-MM-ddThh:mm:ss.zzz are cut off first.
// Text that is neither a datetime nor a date comes back unchanged.
QString tarihYaz(const QString &iso, bool saatli = false)
{
    if (iso.isEmpty())
        return {};
    const QDateTime t = QDateTime::fromString(iso.left(19), Qt::ISODate);
    if (t.isValid())
        return t.toString(saatli ? QStringLiteral("dd.MM.yyyy hh:mm") : QStringLiteral("dd.MM.yyyy"));
    // A bare date fails the datetime parse and is read from its first 10 characters; it never gets
    // a time, even when saatli is set.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : iso;
}

// A read-only box named for lookup by object name. sagaYasli right-aligns amounts.
QLineEdit *kutu(QWidget *ebeveyn, const char *ad, bool sagaYasli = false)
{
    auto *k = new QLineEdit(ebeveyn);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    if (sagaYasli)
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

// How kolon formats a column: Metin is left-aligned and plain, Miktar is right-aligned and plain,
// and Tutar is right-aligned with kTutar.
enum class Tur { Metin, Miktar, Tutar };

GridColumn kolon(const char *alan, const char *baslik, int genislik, Tur tur = Tur::Tutar)
{
    GridColumn c = GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true,
                                  tur == Tur::Tutar ? kTutar : QString());
    if (tur != Tur::Metin)
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

// Builds both tabs, the buttons and the line grid's menu. Nothing is read from the database until
// FormShow.
TFrmFaturaDetay::TFrmFaturaDetay(const db::Database &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("FrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(1180, 680);
    auto *duzen = new QVBoxLayout(this);

    pgcFatura = new QTabWidget(this);
    pgcFatura->setObjectName(QStringLiteral("pgcFatura"));
    duzen->addWidget(pgcFatura, 1);

    // Page 1: the fixed header, the extra descriptions, the lines and the bottom strip.
    auto *tabUst = new QWidget(pgcFatura);
    tabUst->setObjectName(QStringLiteral("tabUstBilgiler"));
    pgcFatura->addTab(tabUst, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));
    auto *ust = new QVBoxLayout(tabUst);
    auto *gruplar = new QHBoxLayout;
    ust->addLayout(gruplar);

    grpSabitBilgiler = new QGroupBox(QStringLiteral("Sabit Bilgiler"), tabUst);
    grpSabitBilgiler->setObjectName(QStringLiteral("grpSabitBilgiler"));
    auto *sabit = new QGridLayout(grpSabitBilgiler);
    edtNumara = kutu(grpSabitBilgiler, "edtNumara");
    edtTarih = kutu(grpSabitBilgiler, "edtTarih");
    edtCariKod = kutu(grpSabitBilgiler, "edtCariKod");
    cxDBTextEdit4 = kutu(grpSabitBilgiler, "cxDBTextEdit4");
    chkKdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"), grpSabitBilgiler);
    chkKdvDahil->setObjectName(QStringLiteral("chkKdvDahil"));
    // The box only mirrors KDV_DAHILMI: mouse events and focus are turned off, so the user cannot
    // toggle it.
    chkKdvDahil->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkKdvDahil->setFocusPolicy(Qt::NoFocus);
    edtOzelKod1 = kutu(grpSabitBilgiler, "edtOzelKod1");
    edtOzelKod2 = kutu(grpSabitBilgiler, "edtOzelKod2");
    edtAciklama = kutu(grpSabitBilgiler, "edtAciklama");
    edtExpRefNo = kutu(grpSabitBilgiler, "edtExpRefNo");
    edtKTarihi = kutu(grpSabitBilgiler, "edtKTarihi");
    edtKosulKodu = kutu(grpSabitBilgiler, "edtKosulKodu");
    edtTipi = kutu(grpSabitBilgiler, "edtTipi");
    // Puts a label at grid column sutun*2 and its box at sutun*2+1, so logical column 2 uses grid
    // columns 4 and 5.
    const auto alan = [this, sabit](int satir, int sutun, const char *baslik, QWidget *w) {
        sabit->addWidget(new QLabel(QString::fromUtf8(baslik), grpSabitBilgiler), satir, sutun * 2);
        sabit->addWidget(w, satir, sutun * 2 + 1);
    };
    alan(0, 0, "Numara", edtNumara);
    alan(0, 1, "Tarih", edtTarih);
    alan(0, 2, "Tipi", edtTipi);
    alan(1, 0, "Cari Kod", edtCariKod);
    // Cari İsim has its label in grid column 2 and a box spanning columns 3 to 5, the width of two
    // fields.
    sabit->addWidget(new QLabel(QStringLiteral("Cari İsim"), grpSabitBilgiler), 1, 2);
    sabit->addWidget(cxDBTextEdit4, 1, 3, 1, 3);
    alan(2, 0, "Özel Kod1", edtOzelKod1);
    alan(2, 1, "Özel Kod2", edtOzelKod2);
    // Placed in grid column 5 of row 2, where a third field's box would go; row 2 has no third
    // label.
    sabit->addWidget(chkKdvDahil, 2, 5);
    sabit->addWidget(new QLabel(QStringLiteral("Açıklama"), grpSabitBilgiler), 3, 0);
    sabit->addWidget(edtAciklama, 3, 1, 1, 5);
    alan(4, 0, "Exp.Ref.No", edtExpRefNo);
    alan(4, 1, "K Tarihi", edtKTarihi);
    alan(4, 2, "Koşul Kodu", edtKosulKodu);
    gruplar->addWidget(grpSabitBilgiler, 3);

    grpEkBilgiler = new QGroupBox(QStringLiteral("Ek Bilgiler"), tabUst);
    grpEkBilgiler->setObjectName(QStringLiteral("grpEkBilgiler"));
    auto *ek = new QFormLayout(grpEkBilgiler);
    edtKoliAdedi = kutu(grpEkBilgiler, "edtKoliAdedi");
    edtKargo = kutu(grpEkBilgiler, "edtKargo");
    edtIstenenSevk = kutu(grpEkBilgiler, "edtIstenenSevk");
    edtBakiyeTakip = kutu(grpEkBilgiler, "edtBakiyeTakip");
    ek->addRow(QStringLiteral("Koli Adedi"), edtKoliAdedi);
    ek->addRow(QStringLiteral("Kargo"), edtKargo);
    ek->addRow(QStringLiteral("İstenen Sevk"), edtIstenenSevk);
    ek->addRow(QStringLiteral("Bakiye Takip"), edtBakiyeTakip);
    gruplar->addWidget(grpEkBilgiler, 1);

    grdFaturaSatir = new GridView(tabUst);
    grdFaturaSatir->setObjectName(QStringLiteral("grdFaturaSatir"));
    GridLayout l;
    // The first discount is a percentage as the ERP keeps it, like the other five.
    l.columns << kolon("STOK_KODU", "Stok Kodu", 140, Tur::Metin) << kolon("STOK_ADI", "Stok Adı", 250, Tur::Metin)
              << kolon("URETICI_KODU", "Üretici Kodu", 120, Tur::Metin) << kolon("STHAR_GCMIK", "Miktar", 60, Tur::Miktar)
              << kolon("STHAR_BF", "Brüt Fiyat", 85) << kolon("STHAR_NF", "Net Fiyat", 85)
              << kolon("STHAR_SATISK", "1.İsk.", 50) << kolon("STHAR_SATISK2", "2.İsk.", 50)
              << kolon("STRA_SATISK3", "3.İsk.", 50) << kolon("STRA_SATISK4", "İsk 4", 50)
              << kolon("STRA_SATISK5", "İsk 5", 50) << kolon("STRA_SATISK6", "İsk 6", 50)
              << kolon("NETTUTAR", "Net Tutar", 95);
    // Sorting is off, so the lines stay in the procedure's order.
    l.sortable = false;
    grdFaturaSatir->setGridLayout(l);
    grdFaturaSatir->horizontalHeader()->setSectionsMovable(false);
    grdFaturaSatir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A custom menu policy, so that a right click emits customContextMenuRequested and opens
    // ppFaturaSatir.
    grdFaturaSatir->setContextMenuPolicy(Qt::CustomContextMenu);
    ust->addWidget(grdFaturaSatir, 1);

    auto *serit = new QHBoxLayout;
    // Adds a caption and a bold, right-aligned value label to the bottom strip. The value shows
    // 0,00 until baslikGoster sets it.
    const auto seritDeger = [this, tabUst, serit](const char *baslik, const char *ad) {
        auto *b = new QLabel(QString::fromUtf8(baslik), tabUst);
        auto *d = new QLabel(QStringLiteral("0,00"), tabUst);
        d->setObjectName(QLatin1String(ad));
        d->setMinimumWidth(110);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->setStyleSheet(QStringLiteral("font-weight: bold"));
        serit->addWidget(b);
        serit->addWidget(d);
        serit->addSpacing(24);
        return d;
    };
    // The leading stretch pushes the three values to the right edge.
    serit->addStretch();
    lblTopMik = seritDeger("Top.Mik.", "lblTopMik");
    lblToplamTutar = seritDeger("Toplam Tutar", "lblToplamTutar");
    lblGenelToplam = seritDeger("Genel Toplam", "lblGenelToplam");
    ust->addLayout(serit);

    // Page 2: discount, cost and VAT totals.
    auto *tabToplam = new QWidget(pgcFatura);
    tabToplam->setObjectName(QStringLiteral("tabToplamBilgileri"));
    pgcFatura->addTab(tabToplam, QStringLiteral("Toplam Bilgileri"));
    auto *toplam = new QHBoxLayout(tabToplam);
    grpIskonto = new QGroupBox(QStringLiteral("İskonto ve Maliyet Toplamları"), tabToplam);
    grpIskonto->setObjectName(QStringLiteral("grpIskonto"));
    auto *isk = new QGridLayout(grpIskonto);
    int satir = 0;
    // satir is captured by reference: each call fills one grid row and moves satir on, so rows
    // appear in call order, and the stretch row after the loop lands below the last one.
    const auto iskSatir = [&](const char *baslik, QLineEdit *k, QLineEdit *oran = nullptr) {
        isk->addWidget(new QLabel(QString::fromUtf8(baslik), grpIskonto), satir, 0);
        if (oran)
            isk->addWidget(oran, satir, 1);
        isk->addWidget(k, satir++, 2);
    };
    edtBrutToplam = kutu(grpIskonto, "edtBrutToplam", true);
    edtSatIsk = kutu(grpIskonto, "edtSatIsk", true);
    iskSatir("Brüt Toplam", edtBrutToplam);
    iskSatir("İsk. %", edtSatIsk);
    // Three general discounts, each with its rate box in column 1 and its amount in column 2. They
    // are named edtGenIsk1 to edtGenIsk3 and edtGenIsk1Oran to edtGenIsk3Oran.
    for (int i = 0; i < 3; ++i) {
        edtGenIsk[i] = kutu(grpIskonto, "", true);
        edtGenIsk[i]->setObjectName(QStringLiteral("edtGenIsk%1").arg(i + 1));
        edtGenIskOran[i] = kutu(grpIskonto, "", true);
        edtGenIskOran[i]->setObjectName(QStringLiteral("edtGenIsk%1Oran").arg(i + 1));
        edtGenIskOran[i]->setMaximumWidth(70);
        // The caption goes through UTF-8 bytes because iskSatir takes a char pointer. The
        // temporary byte array lives until the call returns.
        iskSatir(QStringLiteral("Genel İsk %1").arg(i + 1).toUtf8().constData(), edtGenIsk[i], edtGenIskOran[i]);
    }
    edtAltMaliyet1 = kutu(grpIskonto, "edtAltMaliyet1", true);
    edtAltMaliyet2 = kutu(grpIskonto, "edtAltMaliyet2", true);
    edtVadeGun = kutu(grpIskonto, "edtVadeGun", true);
    edtVadeTarih = kutu(grpIskonto, "edtVadeTarih", true);
    iskSatir("Alt Maliyet 1", edtAltMaliyet1);
    iskSatir("Alt Maliyet 2", edtAltMaliyet2);
    iskSatir("Vade Gün", edtVadeGun);
    iskSatir("Vade Tarih", edtVadeTarih);
    // A stretch row below the last line keeps the rows packed at the top.
    isk->setRowStretch(satir, 1);
    toplam->addWidget(grpIskonto, 0, Qt::AlignTop);

    grpKdv = new QGroupBox(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"), tabToplam);
    grpKdv->setObjectName(QStringLiteral("grpKdv"));
    auto *kdv = new QFormLayout(grpKdv);
    edtAraToplam = kutu(grpKdv, "edtAraToplam", true);
    edtToplamKdv = kutu(grpKdv, "edtToplamKdv", true);
    edtGenelToplam = kutu(grpKdv, "edtGenelToplam", true);
    kdv->addRow(QStringLiteral("Ara Toplam"), edtAraToplam);
    kdv->addRow(QStringLiteral("Toplam KDV"), edtToplamKdv);
    kdv->addRow(QStringLiteral("Genel Toplam"), edtGenelToplam);
    toplam->addWidget(grpKdv, 0, Qt::AlignTop);
    toplam->addStretch();

    auto *dugmeler = new QHBoxLayout;
    const auto dugme = [this, dugmeler](const char *ad, const char *baslik) {
        auto *b = new QPushButton(QString::fromUtf8(baslik), this);
        b->setObjectName(QLatin1String(ad));
        b->setMinimumHeight(30);
        dugmeler->addWidget(b);
        return b;
    };
    btnKargoNerede = dugme("btnKargoNerede", "Kargom Nerede");
    btnEBelgeGetir = dugme("btnEBelgeGetir", "E-Belge Getir");
    dugmeler->addStretch();
    btnBasimYap = dugme("btnBasimYap", "Basım Yap");
    btnTamam = dugme("btnTamam", "Tamam");
    // Both buttons start hidden; FormShow shows them according to kargoNeredeGorunur and EBELGEMI.
    btnKargoNerede->hide();
    btnEBelgeGetir->hide();
    duzen->addLayout(dugmeler);

    ppFaturaSatir = new QMenu(this);
    // Copy acts on the grid's current cell. The action is also added to the grid with
    // WidgetWithChildrenShortcut, so Ctrl+C works only while the grid or one of its children has
    // focus.
    mmKopyala = ppFaturaSatir->addAction(QStringLiteral("Kopyala"), this, &TFrmFaturaDetay::mmKopyalaClick);
    mmKopyala->setObjectName(QStringLiteral("mmKopyala"));
    mmKopyala->setShortcut(QKeySequence::Copy);
    mmKopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdFaturaSatir->addAction(mmKopyala);
    // Export errors go to the error handler instead of escaping the slot.
    mmExcel = ppFaturaSatir->addAction(QStringLiteral("Excel'e Aktar"), this, [this] {
        try {
            mmExcelClick();
        } catch (const std::exception &e) {
            hata::HataBildir(e);
        }
    });
    mmExcel->setObjectName(QStringLiteral("mmExcel"));
    // The position arrives in viewport coordinates, so it is mapped from the viewport to place the
    // menu under the cursor.
    connect(grdFaturaSatir, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppFaturaSatir->popup(grdFaturaSatir->viewport()->mapToGlobal(pos)); });

    // Tamam only accepts the dialog and needs no database.
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // Database errors go to the program's error handler, never out of a Qt handler.
    const auto guvenli = [this](void (TFrmFaturaDetay::*is)()) {
        // Returns a slot that calls the member handler and passes any std::exception to
        // hata::HataBildir.
        return [this, is] {
            try {
                (this->*is)();
            } catch (const std::exception &e) {
                hata::HataBildir(e);
            }
        };
    };
    connect(btnBasimYap, &QPushButton::clicked, this, guvenli(&TFrmFaturaDetay::btnBasimYapClick));
    connect(btnEBelgeGetir, &QPushButton::clicked, this, guvenli(&TFrmFaturaDetay::btnEBelgeGetirClick));
    connect(btnKargoNerede, &QPushButton::clicked, this, guvenli(&TFrmFaturaDetay::btnKargoNeredeClick));
}

// Maps FTIRSIP to the pair sent as GCKOD and BGTIP to ap_FaturaDetay. For example, "1" gives (C,
// F) and "4" gives (G, I). Anything else, including empty text, gives two empty strings.
std::pair<QString, QString> TFrmFaturaDetay::HareketYonu(const QString &ftirsip)
{
    const QString t = ftirsip.trimmed();
    if (t == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F")};
    if (t == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F")};
    if (t == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I")};
    if (t == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I")};
    return {};
}

// The type name of TIPI values 1 to 5; any other number shows blank.
QString TFrmFaturaDetay::TipAdi(int tipi)
{
    switch (tipi) {
    case 1: return QStringLiteral("Kapalı");
    case 2: return QStringLiteral("Açık");
    case 3: return QStringLiteral("Muhtelif");
    case 4: return QStringLiteral("İade");
    case 5: return QStringLiteral("Zayi İade");
    default: return {};
    }
}

// The last 6 characters of the trimmed document number. For example, "ABC0001234" gives "001234",
// and a number of 6 characters or fewer is passed whole.
QString TFrmFaturaDetay::KargoNo(const QString &belgeNo)
{
    const QString no = belgeNo.trimmed();
    return no.size() <= 6 ? no : no.right(6);
}

// Loads the invoice given by FaturaNo, CariKodu and fTarih. It returns false with a warning when
// no header matches. The header must come first, because its FTIRSIP and SUBE_KODU select the
// lines and the extra descriptions.
bool TFrmFaturaDetay::FormShow()
{
    // Takes the owning window's palette, so the dialog matches it.
    if (parentWidget())
        setPalette(parentWidget()->window()->palette());
    // kargoNeredeGorunur must be set before this call; a later change takes effect only at the
    // next FormShow.
    btnKargoNerede->setVisible(kargoNeredeGorunur);
    // One header row: the invoice's columns plus the customer's name and address, ARATOPLAM, and
    // EBELGEMI. EBELGEMI is the number of the invoice's account movements with a non-empty
    // e-document UUID. The date is compared by day only, as ISO yyyy-MM-dd text.
    const db::ResultSet bas = m_db.query(QStringLiteral(
        "SELECT c.CARI_KOD AS CARI_KOD, c.CARI_ISIM AS CARI_ISIM, c.ADRES1 AS ADRES1, c.IL AS IL,"
        " (SELECT COUNT(*) FROM tblcahar h JOIN tblcahar_belge b ON b.inckeyno = h.inckeyno"
        "   WHERE h.belge_no = f.FATIRS_NO AND h.cari_kod = f.CARI_KODU AND b.ebelge_uuid <> '') AS EBELGEMI,"
        " c.ILCE AS ILCE, f.GENELTOPLAM - f.KDV AS ARATOPLAM, f.*"
        " FROM TBLFATUIRS f LEFT JOIN TB_CARISABIT c ON c.CARI_KOD = f.CARI_KODU"
        " WHERE f.FATIRS_NO = :NO AND f.CARI_KODU = :KOD AND date(f.TARIH) = :TARIH"),
        {{QStringLiteral("NO"), FaturaNo.trimmed()}, {QStringLiteral("KOD"), CariKodu.trimmed()},
         {QStringLiteral("TARIH"), fTarih.date().toString(Qt::ISODate)}});
    if (bas.isEmpty()) {
        UyariGoster(QStringLiteral("%1 numaralı belge bulunamadı.").arg(FaturaNo.trimmed()), Dikkat);
        return false;
    }
    // Only the first row is kept if several match.
    m_baslik = report::rowsOf(bas).value(0);
    baslikGoster();

    const QString ftirsip = metin(m_baslik, "FTIRSIP");
    const auto [gcKod, bgTip] = HareketYonu(ftirsip);
    // The e-document button appears only when EBELGEMI counts at least one movement.
    btnEBelgeGetir->setVisible(sayi(m_baslik, "EBELGEMI") > 0);
    // Lines are read with the direction pair from HareketYonu and the header's branch code, and
    // kept in m_satirlar for printing.
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_FaturaDetay :CARIKOD,:FTIRSIP,:GCKOD,:BGTIP,:FATIRSNO,:SUBEKODU"),
                            {{QStringLiteral("CARIKOD"), CariKodu.trimmed()}, {QStringLiteral("FTIRSIP"), ftirsip},
                             {QStringLiteral("GCKOD"), gcKod}, {QStringLiteral("BGTIP"), bgTip},
                             {QStringLiteral("FATIRSNO"), FaturaNo.trimmed()},
                             {QStringLiteral("SUBEKODU"), m_baslik.value(QStringLiteral("SUBE_KODU"))}});
    grdFaturaSatir->setResultSet(m_satirlar);

    const db::ResultSet ek = m_db.query(QStringLiteral(
        "SELECT ACIK1, ACIK2, ACIK3, ACIK4 FROM TBLFATUEK"
        " WHERE SUBE_KODU = :SUBE_KODU AND FKOD = :FKOD AND FATIRSNO = :FATIRSNO AND CKOD = :CKOD"),
        {{QStringLiteral("SUBE_KODU"), m_baslik.value(QStringLiteral("SUBE_KODU"))}, {QStringLiteral("FKOD"), ftirsip},
         {QStringLiteral("FATIRSNO"), FaturaNo.trimmed()}, {QStringLiteral("CKOD"), CariKodu.trimmed()}});
    // Without a TBLFATUEK row, all four boxes are set to empty text, so a previous invoice's
    // values cannot remain.
    const bool ekVar = !ek.isEmpty();
    edtKoliAdedi->setText(ekVar ? ek.str(0, 0) : QString());
    edtKargo->setText(ekVar ? ek.str(0, 1) : QString());
    edtIstenenSevk->setText(ekVar ? ek.str(0, 2) : QString());
    edtBakiyeTakip->setText(ekVar ? ek.str(0, 3) : QString());
    grdFaturaSatir->setFocus();
    return true;
}

// Fills both tabs from m_baslik. A missing field shows as empty text or as a zero amount.
void TFrmFaturaDetay::baslikGoster()
{
    const QVariantMap &b = m_baslik;
    edtNumara->setText(metin(b, "FATIRS_NO"));
    edtTarih->setText(tarihYaz(metin(b, "TARIH")));
    edtCariKod->setText(metin(b, "CARI_KODU"));
    chkKdvDahil->setChecked(metin(b, "KDV_DAHILMI") == QLatin1String("E"));
    edtOzelKod1->setText(metin(b, "KOD1"));
    edtOzelKod2->setText(metin(b, "KOD2"));
    edtAciklama->setText(metin(b, "ACIKLAMA"));
    edtKTarihi->setText(tarihYaz(metin(b, "KAYITTARIHI"), true));
    edtKosulKodu->setText(metin(b, "KOSULKODU"));
    edtTipi->setText(TipAdi(int(sayi(b, "TIPI"))));

    // The quantity goes to sayiYaz in hundredths, rounded: 12.5 becomes 1250.
    lblTopMik->setText(para::sayiYaz(std::llround(sayi(b, "FATKALEM_ADEDI") * 100), 2, 0));
    lblToplamTutar->setText(tutar(sayi(b, "BRUTTUTAR")));
    lblGenelToplam->setText(tutar(sayi(b, "GENELTOPLAM")));

    edtBrutToplam->setText(tutar(sayi(b, "BRUTTUTAR")));
    edtSatIsk->setText(tutar(sayi(b, "SAT_ISKT")));
    for (int i = 0; i < 3; ++i) {
        // The amounts come from GEN_ISK1T to GEN_ISK3T and the rates from GEN_ISK1O to GEN_ISK3O.
        // The rates are also formatted through kuruş as amounts.
        edtGenIsk[i]->setText(tutar(b.value(QStringLiteral("GEN_ISK%1T").arg(i + 1)).toDouble()));
        edtGenIskOran[i]->setText(tutar(b.value(QStringLiteral("GEN_ISK%1O").arg(i + 1)).toDouble()));
    }
    edtAltMaliyet1->setText(tutar(sayi(b, "FAT_ALTM1")));
    edtAltMaliyet2->setText(tutar(sayi(b, "FAT_ALTM2")));
    // Whole days: the fraction is cut towards zero, so 30.9 shows as 30.
    edtVadeGun->setText(QString::number(qlonglong(sayi(b, "ODEMEGUNU"))));
    edtVadeTarih->setText(tarihYaz(metin(b, "ODEMETARIHI")));
    // In kuruş, so that the sub-total and the VAT add up to the grand total exactly.
    edtAraToplam->setText(para::tutarYaz(para::kurus(sayi(b, "GENELTOPLAM")) - para::kurus(sayi(b, "KDV"))));
    edtToplamKdv->setText(tutar(sayi(b, "KDV")));
    edtGenelToplam->setText(tutar(sayi(b, "GENELTOPLAM")));
}

// The printable invoice: header fields from b, one line per row of satirlar, then a totals block
// and the amount in words. All of b goes into the variables, so any header column name can be
// printed. ILCE_IL, TARIH, ARATOPLAM and YaziIle are then added or overwritten.
report::Report TFrmFaturaDetay::FaturaRaporu(const QVariantMap &b, const db::ResultSet &satirlar, const QString &yaziIle)
{
    using report::Align;
    using report::Format;
    report::Report r;
    r.name = QStringLiteral("Fatura %1").arg(metin(b, "FATIRS_NO"));
    r.headerLabelWidthMm = 22;
    // Unlabelled customer fields sit in header column 0; the document number and the date are in
    // column 1.
    r.header = {
        report::Field{QString(), QStringLiteral("CARI_KOD"), {}, Format::Text, 0, true},
        report::Field{QString(), QStringLiteral("CARI_ISIM"), {}, Format::Text, 0, false},
        report::Field{QString(), QStringLiteral("ADRES1"), {}, Format::Text, 0, false},
        report::Field{QString(), QStringLiteral("ILCE_IL"), {}, Format::Text, 0, false},
        report::Field{QStringLiteral("Belge No :"), QStringLiteral("FATIRS_NO"), {}, Format::Text, 1, true},
        report::Field{QStringLiteral("Tarih :"), QStringLiteral("TARIH"), {}, Format::Date, 1, false},
    };
    r.columns = {
        report::Column{QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 56, Align::Left, Format::Text},
        report::Column{QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 36, Align::Left, Format::Text},
        report::Column{QStringLiteral("Mik."), QStringLiteral("STHAR_GCMIK"), 12, Align::Right, Format::Quantity},
        report::Column{QStringLiteral("İsk1"), QStringLiteral("STHAR_SATISK"), 11, Align::Right, Format::Money},
        report::Column{QStringLiteral("İsk2"), QStringLiteral("STHAR_SATISK2"), 11, Align::Right, Format::Money},
        report::Column{QStringLiteral("İsk3"), QStringLiteral("STRA_SATISK3"), 11, Align::Right, Format::Money},
        report::Column{QStringLiteral("İsk4"), QStringLiteral("STRA_SATISK4"), 11, Align::Right, Format::Money},
        report::Column{QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 20, Align::Right, Format::Money},
        report::Column{QStringLiteral("Tutar"), QStringLiteral("BRUT_TUTAR"), 22, Align::Right, Format::Money},
    };
    r.rows = report::rowsOf(satirlar);
    // Fixed font for the lines, independent of the screen's style.
    r.underlineLines = true;
    // 8 points so that a product code of the ERP's full length prints whole.
    r.lineStyle = report::TextStyle{QStringLiteral("Arial"), 8};

    report::Block yazi;
    yazi.labelWidthMm = 0;
    yazi.fields = {report::Field{QString(), QStringLiteral("YaziIle"), {}, Format::Text, 0, true}};
    report::Block toplamlar;
    toplamlar.rightAligned = true;
    toplamlar.labelWidthMm = 42;
    toplamlar.fields = {
        report::Field{QStringLiteral("BRÜT TOPLAM"), QStringLiteral("BRUTTUTAR"), {}, Format::Money, 0, false},
        report::Field{QStringLiteral("SATIR İSKONTO"), QStringLiteral("SAT_ISKT"), {}, Format::Money, 0, false},
    };
    // One line per general discount. Its caption carries the rate, formatted through kuruş, and
    // its value reads GEN_ISK1T to GEN_ISK3T. "%%1" keeps a literal % in front of the substituted
    // rate.
    for (int i = 1; i <= 3; ++i)
        toplamlar.fields << report::Field{QStringLiteral("İSKONTO %%1").arg(para::tutarYaz(para::kurus(
                                              b.value(QStringLiteral("GEN_ISK%1O").arg(i)).toDouble()))),
                                          QStringLiteral("GEN_ISK%1T").arg(i), {}, Format::Money, 0, false};
    toplamlar.fields << report::Field{QStringLiteral("ARA TOPLAM"), QStringLiteral("ARATOPLAM"), {}, Format::Money, 0, false}
                     << report::Field{QStringLiteral("K.D.V.   "), QStringLiteral("KDV"), {}, Format::Money, 0, false}
                     << report::Field{QStringLiteral("GENEL TOPLAM"), QStringLiteral("GENELTOPLAM"), {}, Format::Money, 0, true};
    // The totals block is listed first, then the amount in words.
    r.blocks = {toplamlar, yazi};
    r.pageFooterLeft = QStringLiteral("P09-FROI");

    // "ILCE / IL", or ILCE alone when IL is empty. An empty ILCE with an IL gives " / IL".
    QString ilceIl = metin(b, "ILCE");
    if (!metin(b, "IL").isEmpty())
        ilceIl += QStringLiteral(" / ") + metin(b, "IL");
    r.variables = b;
    r.variables.insert(QStringLiteral("ILCE_IL"), ilceIl);
    // TARIH becomes a QDate from its first 10 characters, so Format::Date can print it. Unreadable
    // text gives an invalid date.
    r.variables.insert(QStringLiteral("TARIH"), QDate::fromString(metin(b, "TARIH").left(10), Qt::ISODate));
    // Totals from kuruş, so that the sub-total is exactly the grand total less the VAT.
    r.variables.insert(QStringLiteral("ARATOPLAM"),
                       para::tl(para::kurus(sayi(b, "GENELTOPLAM")) - para::kurus(sayi(b, "KDV"))));
    r.variables.insert(QStringLiteral("YaziIle"), yaziIle);
    return r;
}

void TFrmFaturaDetay::btnBasimYapClick()
{
    // Nothing to print before a successful FormShow.
    if (m_baslik.isEmpty())
        return;
    // The grand total in words follows "YALNIZ : " and is printed under the totals.
    const QString yazi = QStringLiteral("YALNIZ : ") + RakamYaziya(0, sayi(m_baslik, "GENELTOPLAM"));
    report::previewReport(FaturaRaporu(m_baslik, m_satirlar, yazi));
}

void TFrmFaturaDetay::btnEBelgeGetirClick()
{
    // Only a sales invoice has a document at the provider.
    if (metin(m_baslik, "FTIRSIP") != QLatin1String("1"))
        return;
    // Looks up the document's UUID and TIP by the number shown in edtNumara, not by FaturaNo.
    const db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO"),
                                        {{QStringLiteral("BELGENO"), edtNumara->text().trimmed()}});
    // No row: nothing happens and no message is shown.
    if (rs.isEmpty())
        return;
    // EBelgeAdresi builds the address from ebelgeTabanAdresi, musteriId, UUID and TIP. It is
    // opened only when it is non-empty and adresAc is set.
    const QString adres = TCariHareketSayfasi::EBelgeAdresi(ebelgeTabanAdresi, musteriId, rs.str(0, QStringLiteral("UUID")),
                                                           rs.str(0, QStringLiteral("TIP")));
    if (!adres.isEmpty() && adresAc)
        adresAc(adres);
}

void TFrmFaturaDetay::btnKargoNeredeClick()
{
    // Without a kargoNerede callback, the button does nothing.
    if (kargoNerede)
        kargoNerede(KargoNo(edtNumara->text()));
}

void TFrmFaturaDetay::mmKopyalaClick()
{
    // Copies only the current cell's display text; nothing is copied when no cell is current.
    const QModelIndex i = grdFaturaSatir->currentIndex();
    if (i.isValid())
        QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
}

// Exports the line grid as shown. Errors reach the caller, which here is the menu action's
// wrapper.
void TFrmFaturaDetay::mmExcelClick() { SaveToExcel(grdFaturaSatir, this); }
