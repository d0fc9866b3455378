/*
 * Implements the customer statement page: a grid of the current customer's movements, three total
 * boxes under it, and printed statements. "Cari Hesap Getir" runs ap_CariHareket, keeps the rows
 * in m_hareketler and fills the boxes from the procedure's outputs. The two print paths build an
 * EkstreBasligi, from ap_CariHareketDokumu's outputs or from the user record plus a totals query,
 * and pass it to EkstreRaporu for a preview. A double-click reads m_hareketler through the grid's
 * row mapping and, depending on the column, opens an e-document link, a tracking page or the
 * invoice-detail callback. Every handler runs inside hataIle, so exceptions end at hataBildir.
 */
#include "finance/CariHareketSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/frmPreloader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "report/ReportSeam.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kTarih = QStringLiteral("dd.MM.yyyy");
constexpr int kZamanAsimi = 90; // seconds, as the statement's procedures are given

// These values must match the order of the first ten columns in CariHareketGridDuzeni (Tarih is 0,
// Kargo is 9), because the double-click compares view column numbers against them.
enum Kolon { Tarih, BelgeNo, Aciklama, PlasiyerKodu, VadeTarihi, Borc, Alacak, Bakiye, EBelge, Kargo };

GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

GridColumn tutar(const char *alan, const char *baslik)
{
    GridColumn c = kolon(alan, baslik, 110, kTutar);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

// A centred text column whose visibility is set per column; the "Kargo Nerede" column starts
// hidden and is shown through setKargoGorunur.
GridColumn etiket(const char *alan, const char *baslik, bool gorunur)
{
    GridColumn c = kolon(alan, baslik, 90);
    c.visible = gorunur;
    c.alignment = Qt::AlignCenter;
    return c;
}

// Hidden columns keep UUID, TIP and KARGOHTML in the layout; the double-click reads these fields
// from m_hareketler.
GridColumn gizli(const char *alan)
{
    GridColumn c = kolon(alan, "", 60);
    c.visible = false;
    return c;
}

// The busy window while a statement loads, hidden again however the loading ends.
class Mesgul {
public:
    explicit Mesgul(TfrmPreloader *pencere) : m_pencere(pencere)
    {
        if (m_pencere)
            m_pencere->Goster();
    }
    // The destructor also runs while an exception unwinds out of the handler, before hataIle
    // catches it, so the busy window never stays open after a failure.
    ~Mesgul()
    {
        if (m_pencere)
            m_pencere->hide();
    }
    Mesgul(const Mesgul &) = delete;
    Mesgul &operator=(const Mesgul &) = delete;

private:
    TfrmPreloader *m_pencere;
};

// Gives the group box a layout holding one read-only, right-aligned box, so it must be called only
// once per group; the "0,00" text is just the starting display.
QLineEdit *tutarKutusu(const QString &ad, QGroupBox *grup)
{
    auto *kutu = new QLineEdit(grup);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kutu->setText(QStringLiteral("0,00"));
    auto *duzen = new QVBoxLayout(grup);
    duzen->setContentsMargins(6, 2, 6, 6);
    duzen->addWidget(kutu);
    return kutu;
}

// An output total; a value that cannot be read is an error, never a silent 0.
double toplamOku(const db::StoredProc &sp, const QString &ad)
{
    const QVariant deger = sp.output(ad);
    bool ok = false;
    const double sayi = deger.toDouble(&ok);
    if (deger.isNull() || !ok)
        throw db::DbError(QStringLiteral("%1 değeri okunamadı.").arg(ad));
    return sayi;
}

// A null output becomes an empty string, so a missing address or phone prints as a blank field.
QString metin(const QVariant &deger) { return deger.isNull() ? QString() : deger.toString(); }

} // namespace

GridLayout TCariHareketSayfasi::CariHareketGridDuzeni()
{
    GridLayout l;
    l.columns << kolon("TARIH", "Tarih", 85, kTarih) << kolon("BELGE_NO", "Belge No", 130)
              << kolon("ACIKLAMA", "Açıklama", 240) << kolon("PLASIYER_KODU", "Plasiyer Kodu", 95)
              << kolon("VADE_TARIHI", "Vade Tarihi", 85, kTarih) << tutar("BORC", "Borç") << tutar("ALACAK", "Alacak")
              << tutar("BAKIYE", "Bakiye") << etiket("EBELGE", "E-Belge", true) << etiket("KARGO", "Kargo Nerede", false)
              << gizli("UUID") << gizli("TIP") << gizli("KARGOHTML");
    l.headerHeight = 40;
    // Sorting is turned off, so the rows stay in the order the procedure returns them, which keeps
    // the running balance readable top to bottom.
    l.sortable = false;
    return l;
}

TCariHareketSayfasi::TCariHareketSayfasi(const db::Database &db, const TProgramUser &user,
                                         const TProperties &properties, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("CariHareketSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };
    // The address is already fully encoded by KargoAdresi or EBelgeAdresi, so it is parsed
    // strictly instead of being encoded a second time.
    adresAc = [](const QString &adres) { QDesktopServices::openUrl(QUrl::fromEncoded(adres.toUtf8(), QUrl::StrictMode)); };

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);

    auto *ustBar = new QHBoxLayout;
    auto dugme = [this, ustBar](const char *ad, const char *baslik) {
        auto *b = new QPushButton(QString::fromUtf8(baslik), this);
        b->setObjectName(QLatin1String(ad));
        b->setMinimumHeight(32);
        ustBar->addWidget(b);
        return b;
    };
    btnCariHesap = dugme("btnCariHesap", "Cari Hesap Getir");
    btnYaslandirma = dugme("btnYaslandirma", "Yaşlandırma Hesapla");
    btnOncekiSene = dugme("btnOncekiSene", "Önceki Sene ");
    btnCariPrint = dugme("btnCariPrint", "Cari Hesap Yazdır");
    ustBar->addStretch();
    duzen->addLayout(ustBar);

    grdCarihareket = new GridView(this);
    grdCarihareket->setObjectName(QStringLiteral("grdCarihareketView"));
    grdCarihareket->setGridLayout(CariHareketGridDuzeni());
    grdCarihareket->horizontalHeader()->setSectionsMovable(false);
    grdCarihareket->viewport()->setCursor(Qt::PointingHandCursor);
    grdCarihareket->setContextMenuPolicy(Qt::CustomContextMenu);
    duzen->addWidget(grdCarihareket, 1);

    ppCariHareket = new QMenu(this);
    ppCariHareket->setObjectName(QStringLiteral("ppCariHareket"));
    mmCariHareket = ppCariHareket->addAction(QStringLiteral("Excel'e Aktar"), this, &TCariHareketSayfasi::mmCariHareketClick);
    mmCariHareket->setObjectName(QStringLiteral("mmCariHareket"));
    connect(grdCarihareket, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppCariHareket->popup(grdCarihareket->viewport()->mapToGlobal(pos)); });

    auto *altPanel = new QWidget(this);
    altPanel->setObjectName(QStringLiteral("pnlCariHareketToplam"));
    auto *alt = new QHBoxLayout(altPanel);
    alt->setContentsMargins(0, 0, 0, 0);
    alt->addStretch();
    auto grup = [this, alt](const char *ad, const QString &baslik) {
        auto *g = new QGroupBox(baslik, this);
        g->setObjectName(QLatin1String(ad));
        g->setMinimumWidth(170);
        alt->addWidget(g);
        return g;
    };
    grpBorcToplami = grup("grpBorcToplami", QStringLiteral("Borç Toplamı"));
    grpAlacakToplami = grup("grpAlacakToplami", QStringLiteral("Alacak Toplamı"));
    grpBakiye = grup("grpBakiye", QStringLiteral("Bakiye"));
    numBorcToplami = tutarKutusu(QStringLiteral("numBorcToplami"), grpBorcToplami);
    numAlacakToplami = tutarKutusu(QStringLiteral("numAlacakToplami"), grpAlacakToplami);
    numBakiye = tutarKutusu(QStringLiteral("numBakiye"), grpBakiye);
    duzen->addWidget(altPanel);

    connect(btnCariHesap, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariHesapClick);
    connect(btnCariPrint, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariPrintClick);
    connect(btnOncekiSene, &QPushButton::clicked, this, &TCariHareketSayfasi::btnOncekiSeneClick);
    // The button does nothing until the owner assigns yaslandirmaHesapla.
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] {
        if (yaslandirmaHesapla)
            hataIle(yaslandirmaHesapla);
    });
    connect(grdCarihareket, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { grdCarihareketViewCellDblClick(index.row(), index.column()); });
}

void TCariHareketSayfasi::hataIle(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (hataBildir)
            hataBildir(e);
    }
}

void TCariHareketSayfasi::toplamlariGoster(double borc, double alacak)
{
    // Both totals are converted by para::kurus first, and the sign test and the display use those
    // integers, not the doubles.
    const std::int64_t b = para::kurus(borc), a = para::kurus(alacak);
    numBorcToplami->setText(para::tutarYaz(b));
    numAlacakToplami->setText(para::tutarYaz(a));
    // A balance of exactly 0 counts as a credit balance.
    const std::int64_t fark = b - a;
    // Only the size of the difference is shown; the group title carries the side. For example,
    // debit 100 and credit 250 give a negative difference, so the box shows the 150 difference
    // under "Alacak Bakiye", while equal totals show zero under that same title.
    numBakiye->setText(para::tutarYaz(fark > 0 ? fark : -fark));
    grpBakiye->setTitle(fark > 0 ? QStringLiteral("Borç Bakiye") : QStringLiteral("Alacak Bakiye"));
}

void TCariHareketSayfasi::CariHareketTemizle()
{
    // The stored rows are reset together with the grid, so a later double-click finds no rows and
    // returns early.
    m_hareketler = db::ResultSet();
    grdCarihareket->setResultSet(db::ResultSet());
    toplamlariGoster(0, 0);
}

void TCariHareketSayfasi::btnCariHesapClick()
{
    hataIle([this] {
        Mesgul mesgul(frmPreloader);
        // The Mesgul guard is created before the procedure and destroyed at the end of the lambda,
        // so the busy window covers the whole load.
        db::StoredProc sp(m_db, QStringLiteral("ap_CariHareket"), kZamanAsimi);
        sp.in(QStringLiteral("@CARIKOD"), m_user.CariKodu)
            .out(QStringLiteral("@TBORC"), db::DbType::Float)
            .out(QStringLiteral("@TALACAK"), db::DbType::Float);
        db::ResultSet rs = sp.open();
        if (rs.isEmpty()) {
            // A customer with no movements gets an empty grid and zero totals instead of the
            // previous customer's rows.
            CariHareketTemizle();
            return;
        }
        // The copy is kept before the result is moved into the grid, because the double-click and
        // hareketler() read m_hareketler.
        m_hareketler = rs;
        grdCarihareket->setResultSet(std::move(rs));
        // The outputs are read after the whole result has been fetched: the last row first.
        const int son = grdCarihareket->gridModel()->rowCount() - 1;
        // rs is non-empty here, so son is at least 0 and the focus lands on the latest movement.
        grdCarihareket->setCurrentIndex(grdCarihareket->gridModel()->index(son, 0));
        // Only a failure to read the totals is handled here, where the rows stay on screen; an
        // error from the procedure itself ends in hataIle with the grid unchanged.
        try {
            toplamlariGoster(toplamOku(sp, QStringLiteral("@TBORC")), toplamOku(sp, QStringLiteral("@TALACAK")));
        } catch (const std::exception &e) {
            // Never the previous customer's totals under this customer's rows.
            toplamlariGoster(0, 0);
            UyariGoster(QStringLiteral("Hata : ") + hata::HataMetni(e), Dikkat);
        }
    });
}

void TCariHareketSayfasi::btnCariPrintClick() { CariHesapYazdir(m_user.CariKodu); }

void TCariHareketSayfasi::CariHesapYazdir(const QString &cariKodu)
{
    hataIle([this, cariKodu] {
        db::StoredProc sp(m_db, QStringLiteral("ap_CariHareketDokumu"), kZamanAsimi);
        sp.in(QStringLiteral("@CARIKOD"), cariKodu)
            .out(QStringLiteral("@TBORC"), db::DbType::Float)
            .out(QStringLiteral("@TALACAK"), db::DbType::Float);
        // The heading fields are registered as string outputs after the totals, and they are read
        // only after open() has returned the rows.
        for (const char *ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL"})
            sp.out(QLatin1String(ad), db::DbType::String);
        const db::ResultSet rs = sp.open();
        // No movements means no preview and no message.
        if (rs.isEmpty())
            return;
        EkstreBasligi b;
        b.firmaUnvan = m_properties.FirmaUnvan();
        b.cariKod = cariKodu;
        b.cariIsim = metin(sp.output(QStringLiteral("@CARIISIM")));
        b.cariAdres = metin(sp.output(QStringLiteral("@CARIADRES")));
        b.cariIl = metin(sp.output(QStringLiteral("@CARIL")));
        b.cariIlce = metin(sp.output(QStringLiteral("@CARIILCE")));
        b.cariTel = metin(sp.output(QStringLiteral("@CARITEL")));
        // A total that cannot be read throws here, so the preview is not shown with a made-up
        // total.
        b.toplamBorc = toplamOku(sp, QStringLiteral("@TBORC"));
        b.toplamAlacak = toplamOku(sp, QStringLiteral("@TALACAK"));
        report::previewReport(EkstreRaporu(rs, b));
    });
}

void TCariHareketSayfasi::btnOncekiSeneClick()
{
    hataIle([this] {
        // One parameter set serves both queries, so the movements and the totals are asked for the
        // same customer.
        const db::Params cari{{QStringLiteral("CARIKOD"), m_user.CariKodu}};
        const db::ResultSet rs = m_db.query(QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"), cari, kZamanAsimi);
        if (rs.isEmpty()) {
            UyariGoster(QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."), Olumlu);
            return;
        }
        // Read by position; an empty total is 0.
        const db::ResultSet toplam = m_db.query(QStringLiteral("EXEC ap_OncekiSeneCariToplam :CARIKOD"), cari, kZamanAsimi);
        const auto deger = [&toplam](int kolon) {
            return toplam.rowCount() > 0 && toplam.columnCount() > kolon && !toplam.isNull(0, kolon)
                       ? toplam.toDouble(0, kolon) : 0.0;
        };
        EkstreBasligi b;
        b.firmaUnvan = m_properties.FirmaUnvan();
        b.cariKod = m_user.CariKodu;
        // The previous-year procedures return no heading, so the heading comes from the logged-in
        // user's record.
        b.cariIsim = m_user.Cariisim;
        b.cariAdres = m_user.CariAdres;
        b.cariIl = m_user.CariIl;
        b.cariIlce = m_user.CariIlce;
        b.cariTel = m_user.CariTel;
        // Column 0 of the first totals row is the debit and column 1 the credit; a missing row or
        // column, or a null value, gives 0.
        b.toplamBorc = deger(0);
        b.toplamAlacak = deger(1);
        report::previewReport(EkstreRaporu(rs, b));
    });
}

report::Report TCariHareketSayfasi::EkstreRaporu(const db::ResultSet &hareketler, const EkstreBasligi &b)
{
    using report::Align;
    using report::Format;
    report::Report r;
    r.name = QStringLiteral("Cari Hesap Ekstresi %1").arg(b.cariKod);
    r.title = b.firmaUnvan;
    r.titleStyle = report::TextStyle{QStringLiteral("Arial"), 12, true, false};
    r.headerLabelWidthMm = 20;
    // Each header field names a variable filled in at the end of this function; the empty-labelled
    // CariIlceIl line sits under the address.
    r.header = {
        report::Field{QStringLiteral("Kod        :"), QStringLiteral("CariKod"), {}, Format::Text, 0, true},
        report::Field{QStringLiteral("Sayın     :"), QStringLiteral("CariIsim"), {}, Format::Text, 0, true},
        report::Field{QStringLiteral("Adres    :"), QStringLiteral("CariAdres"), {}, Format::Text, 0, true},
        report::Field{QString(), QStringLiteral("CariIlceIl"), {}, Format::Text, 0, false},
        report::Field{QStringLiteral("Tel  :"), QStringLiteral("CariTEL"), {}, Format::Text, 1, true},
    };
    r.columns = {
        report::Column{QStringLiteral("Tarih"), QStringLiteral("TARIH"), 22, Align::Left, Format::Date},
        report::Column{QStringLiteral("Fiş No"), QStringLiteral("BELGE_NO"), 36, Align::Left, Format::Text},
        report::Column{QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 42, Align::Left, Format::Text},
        report::Column{QStringLiteral("Vade Tarihi"), QStringLiteral("VADE_TARIHI"), 24, Align::Left, Format::Date},
        report::Column{QStringLiteral("Borç"), QStringLiteral("BORC"), 22, Align::Right, Format::Money},
        report::Column{QStringLiteral("Alacak"), QStringLiteral("ALACAK"), 22, Align::Right, Format::Money},
        report::Column{QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), 22, Align::Right, Format::Money},
    };
    r.rows = report::rowsOf(hareketler);
    r.underlineLines = true;

    report::Block toplamlar;
    toplamlar.rightAligned = true;
    toplamlar.labelWidthMm = 30;
    toplamlar.fields = {
        report::Field{QStringLiteral("Toplam Borç :"), QStringLiteral("ToplamBorc"), {}, Format::Money, 0, true},
        report::Field{QStringLiteral("Toplam Alacak :"), QStringLiteral("ToplamAlacak"), {}, Format::Money, 0, true},
        report::Field{QStringLiteral("Bakiye :"), QStringLiteral("Bakiye"), {}, Format::Money, 0, true},
    };
    r.blocks = {toplamlar};

    // The three printed totals come from the para::kurus values, so the balance is the difference
    // of the same figures printed above it.
    const std::int64_t borc = para::kurus(b.toplamBorc), alacak = para::kurus(b.toplamAlacak);
    QString ilceIl = b.cariIlce;
    // Joins district and province, each only when present: "Merkez" and "Afyon" give "Merkez /
    // Afyon", an empty district gives "Afyon", and an empty province leaves the district alone.
    if (!b.cariIl.isEmpty())
        ilceIl += (ilceIl.isEmpty() ? QString() : QStringLiteral(" / ")) + b.cariIl;
    // Values, printed as they are: a name with an apostrophe stays whole.
    r.variables = {
        {QStringLiteral("FirmaUnvan"), b.firmaUnvan},
        {QStringLiteral("CariKod"), b.cariKod},
        {QStringLiteral("CariIsim"), b.cariIsim},
        {QStringLiteral("CariAdres"), b.cariAdres},
        {QStringLiteral("CariIL"), b.cariIl},
        {QStringLiteral("CariILCE"), b.cariIlce},
        {QStringLiteral("CariIlceIl"), ilceIl},
        {QStringLiteral("CariTEL"), b.cariTel},
        {QStringLiteral("ToplamBorc"), para::tl(borc)},
        {QStringLiteral("ToplamAlacak"), para::tl(alacak)},
        // "0,00" rather than nothing when the account is settled.
        {QStringLiteral("Bakiye"), para::tl(borc - alacak)},
    };
    return r;
}

QString TCariHareketSayfasi::KargoAdresi(const QString &adres)
{
    // The text is trimmed and parsed tolerantly, so stray spaces or unencoded characters in the
    // stored tracking link do not reject it.
    const QUrl url(adres.trimmed(), QUrl::TolerantMode);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")) || url.host().isEmpty())
        return {};
    // The fully encoded form is returned, which is why adresAc parses it in strict mode.
    return QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded));
}

QString TCariHareketSayfasi::EBelgeAdresi(const QString &tabanAdres, const QString &musteriId, const QString &uuid,
                                          const QString &tip)
{
    // The base address passes the same http/https and host check as a tracking link; an invalid
    // base gives an empty address and the double-click then does nothing.
    QString taban = KargoAdresi(tabanAdres);
    if (taban.isEmpty())
        return {};
    while (taban.endsWith(QLatin1Char('/')))
        taban.chop(1);
    // Each value is percent-encoded on its own; for example "a&b" becomes "a%26b", so it cannot
    // start a new query parameter.
    const auto kodla = [](const QString &deger) { return QString::fromLatin1(QUrl::toPercentEncoding(deger)); };
    return taban + QStringLiteral("/home/index?MusteriId=") + kodla(musteriId) + QStringLiteral("&uuid=") + kodla(uuid)
           + QStringLiteral("&Tip=") + kodla(tip);
}

void TCariHareketSayfasi::grdCarihareketViewCellDblClick(int row, int column)
{
    hataIle([this, row, column] {
        const GridModel *model = grdCarihareket->gridModel();
        // The row is a view row; an out-of-range row, or a double-click after CariHareketTemizle,
        // does nothing.
        if (row < 0 || row >= model->rowCount() || m_hareketler.isEmpty())
            return;
        // The view row is mapped to the matching row of m_hareketler before any field is read.
        const int r = model->sourceRow(row);
        const auto deger = [this, r](const char *kolon) { return m_hareketler.str(r, QLatin1String(kolon)).trimmed(); };
        if (column == EBelge) {
            // Only cells whose text is "Getir" have a document to open; other cells in this column
            // are ignored.
            if (deger("EBELGE") != QLatin1String("Getir"))
                return;
            const QString adres = EBelgeAdresi(ebelgeTabanAdresi, m_properties.MusteriID(), deger("UUID"), deger("TIP"));
            if (!adres.isEmpty() && adresAc)
                adresAc(adres);
            return;
        }
        if (column == Kargo) {
            if (deger("KARGO") != QLatin1String("Getir"))
                return;
            const QString adres = KargoAdresi(deger("KARGOHTML"));
            // Unlike the e-document case, a bad tracking address is reported, because it comes
            // from the movement's own data.
            if (adres.isEmpty()) {
                UyariGoster(QStringLiteral("Kargo takip adresi geçerli bir web adresi değil."), Dikkat);
                return;
            }
            if (adresAc)
                adresAc(adres);
            return;
        }
        // Hidden columns past Kargo, and any out-of-range column, do nothing.
        if (column < Tarih || column > Bakiye)
            return;
        // The movement type is read from the stored row, not from a grid column; only types "B"
        // and "C" open the invoice detail, and only when that callback is set.
        const QString tur = deger("HAREKET_TURU");
        if ((tur != QLatin1String("B") && tur != QLatin1String("C")) || !faturaDetay)
            return;
        // The customer name comes from musteriAdi when it is assigned, otherwise an empty string.
        faturaDetay(FaturaDetayIstegi{deger("BELGE_NO"), m_user.CariKodu, m_hareketler.toDateTime(r, QStringLiteral("TARIH")),
                                      musteriAdi ? musteriAdi() : QString()});
    });
}

void TCariHareketSayfasi::mmCariHareketClick()
{
    hataIle([this] { SaveToExcel(grdCarihareket, this); });
}

void TCariHareketSayfasi::setKargoGorunur(bool gorunur)
{
    // Toggles the column by its field name, so the change does not depend on its position.
    grdCarihareket->setColumnVisible(QStringLiteral("KARGO"), gorunur);
}
