/*
 * Shows a customer's ageing on screen: a read-only panel of customer and delay fields above a grid
 * of open invoices. YaslandirmaRaporu2 runs ap_GetYaslandirmaRNK, puts its rows in the grid and
 * its output parameters in the panel, and reports whether the first row is flagged Kirmizimi. The
 * grid's style provider paints each flagged row with kStyleVade. The loader and the painter share
 * m_boyamaHatasiYazildi, which YaslandirmaRaporu2 resets on each load, so an unreadable flag
 * reaches gunlugeYaz only once per load. The page loads nothing until tabYaslandirmaShow or
 * YaslandirmaRaporu2 is called.
 */
#include "finance/YaslandirmaSayfasi.h"

#include "common/HataYakalayici.h"
#include "finance/YaslandirmaRaporu.h"
#include "common/grid/GridView.h"
#include "common/grid/TurkishNumberFormat.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
// The background of overdue rows.
const QColor kStyleVade(0xFF, 0x77, 0x77);
constexpr int kZamanAsimi = 90; // seconds

// Field names are read as Latin-1 and headers as UTF-8, so Turkish captions such as "Açıklama"
// keep their letters. An empty bicim leaves the column unformatted.
GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    GridColumn c = GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
    return c;
}

// Money columns use the kTutar format and are right-aligned.
GridColumn tutarKolonu(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = kolon(alan, baslik, genislik, kTutar);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

QString metin(const QVariant &deger) { return deger.isNull() ? QString() : deger.toString(); }

// A value of "Kirmizimi": a bit, a number or true/false; anything else cannot be painted.
bool kirmizimi(const QVariant &deger)
{
    // Null reads as not overdue.
    if (deger.isNull())
        return false;
    // Trimmed and lower-cased before comparing, so " TRUE " is true and an empty or blank value is
    // false.
    const QString s = deger.toString().trimmed().toLower();
    if (s == QLatin1String("1") || s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("0") || s == QLatin1String("false") || s.isEmpty())
        return false;
    // Any other value, for example "2" or "yes", throws. The style provider and YaslandirmaRaporu2
    // catch it and log it instead of painting.
    throw db::DbError(QStringLiteral("Kirmizimi değeri okunamadı: %1").arg(deger.toString()));
}

} // namespace

// The column set shared by the page's grid; sorting is turned off, so rows stay in the procedure's
// order.
GridLayout TYaslandirmaSayfasi::YaslandirmaGridDuzeni()
{
    GridLayout l;
    GridColumn kirmizi = kolon("Kirmizimi", "Kirmizimi", 40);
    kirmizi.visible = false;
    GridColumn tutar = tutarKolonu("tutar", "Tutar", 120);
    tutar.summary = GridColumn::Sum;
    tutar.summaryText = QStringLiteral("Tutar ");
    tutar.summaryFormat = QStringLiteral("#,###.##");
    // Day counts are shown as whole numbers.
    GridColumn gun = kolon("gun", "Gün", 60, QStringLiteral(",0;-,0"));
    // The footer under Gün shows the largest value of the field telafi, not of gun.
    gun.summary = GridColumn::Max;
    gun.summaryField = QStringLiteral("telafi");
    gun.summaryText = QStringLiteral("Gün ");
    gun.summaryFormat = QStringLiteral("#,###.##");
    l.columns << kirmizi << kolon("tarih", "Tarih", 80, QStringLiteral("dd.MM.yyyy")) << kolon("fisno", "Fiş No", 120)
              << kolon("aciklama", "Açıklama", 400) << kolon("vade", "Vade Tarihi", 80, QStringLiteral("dd.MM.yyyy"))
              << tutar << gun << tutarKolonu("TOPLAM", "Bakiye", 120) << tutarKolonu("ORTALAMA", "Ortalama", 60);
    l.sortable = false;
    return l;
}

// Builds the panel and the grid only; no data is read until YaslandirmaRaporu2 runs.
TYaslandirmaSayfasi::TYaslandirmaSayfasi(const db::Database &db, const TProgramUser &user,
                                         const TProperties &properties, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("YaslandirmaSayfasi"));
    // By default, an unreadable paint flag goes to the program log.
    gunlugeYaz = [](const std::exception &e) { hata::GunlugeYaz(e); };

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlYaslandirma"));
    auto *izgara = new QGridLayout(panel);
    lblUyari = new QLabel(QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."), panel);
    lblUyari->setObjectName(QStringLiteral("lblUyari"));
    lblUyari->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    izgara->addWidget(lblUyari, 0, 0, 1, 8);
    // Adds a label at (satir, sutun) and its read-only box from sutun + 1, spanning genislik
    // columns. For example, "Ünvanı :" at column 2 with width 5 puts its box in columns 3 to 7.
    const auto kutu = [this, panel, izgara](const char *ad, const char *etiket, int satir, int sutun, int genislik = 1) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        auto *l = new QLabel(QString::fromUtf8(etiket), panel);
        l->setBuddy(e);
        izgara->addWidget(l, satir, sutun);
        izgara->addWidget(e, satir, sutun + 1, 1, genislik);
        return e;
    };
    edtYCariKod = kutu("edtYCariKod", "Kod:", 1, 0);
    edtYCariisim = kutu("edtYCariisim", "Ünvanı :", 1, 2, 5);
    edtYAdres = kutu("edtYAdres", "Adres :", 2, 0, 3);
    edtYIL = kutu("edtYIL", "İl / İlçe", 2, 4);
    // İlçe shares the "İl / İlçe" label, so its box has no label of its own and fills columns 6
    // and 7 of row 2.
    edtYIlce = new QLineEdit(panel);
    edtYIlce->setObjectName(QStringLiteral("edtYIlce"));
    edtYIlce->setReadOnly(true);
    izgara->addWidget(edtYIlce, 2, 6, 1, 2);
    edtYTel = kutu("edtYTel", "Telefon :", 3, 0);
    edtYKull6s = kutu("edtYKull6s", "MKÖ:", 3, 2);
    edtYKull2S = kutu("edtYKull2S", "OPS:", 3, 4);
    edtYKull3S = kutu("edtYKull3S", "SCL:", 3, 6);
    edtYKull4S = kutu("edtYKull4S", "NOT:", 4, 0, 3);
    edtYGun = kutu("edtYGun", "Toplam Gecikme Günü", 4, 4);
    edtYOdemeGun = kutu("edtYOdemeGun", "Kabuledilebilir Gecikme Günü :", 4, 6);
    edtYKull8S = kutu("edtYKull8S", "Vade Kontrol  :", 5, 0);
    // The number of Vade Kontrol sits unlabelled beside its text box and is right-aligned as an
    // amount.
    edtYKull8N = new QLineEdit(panel);
    edtYKull8N->setObjectName(QStringLiteral("edtYKull8N"));
    edtYKull8N->setReadOnly(true);
    edtYKull8N->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    izgara->addWidget(edtYKull8N, 5, 2);
    duzen->addWidget(panel);

    grdYaslandirmaHesap = new GridView(this);
    grdYaslandirmaHesap->setObjectName(QStringLiteral("grdYaslandirmaHesapView"));
    grdYaslandirmaHesap->setGridLayout(YaslandirmaGridDuzeni());
    grdYaslandirmaHesap->horizontalHeader()->setSectionsMovable(false);
    grdYaslandirmaHesap->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Read only: nothing typed in the grid can change the result set.
    grdYaslandirmaHesap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Overdue rows in StyleVade. A value that cannot be read leaves the row in the grid colours and
    // is logged once per load: a message per painted cell would make the page unusable.
    grdYaslandirmaHesap->gridModel()->setStyleProvider(
        [this](const db::ResultSet &rs, int satir, int, GridModel::CellStyle &stil) {
            try {
                // Returning false keeps the grid's own colours for that cell.
                if (!kirmizimi(rs.value(satir, QStringLiteral("Kirmizimi"))))
                    return false;
                stil.background = kStyleVade;
                return true;
            } catch (const std::exception &e) {
                // The flag is reset at each load, so this logs at most once per load, however many
                // cells fail.
                if (!m_boyamaHatasiYazildi) {
                    m_boyamaHatasiYazildi = true;
                    // With no sink set, nothing is logged, but the row still stays unpainted.
                    if (gunlugeYaz)
                        gunlugeYaz(e);
                }
                return false;
            }
        });
    duzen->addWidget(grdYaslandirmaHesap, 1);
}

// Clears every panel box, so that a field the next load leaves unset cannot keep an old value.
void TYaslandirmaSayfasi::paneliTemizle()
{
    for (QLineEdit *e : {edtYCariKod, edtYCariisim, edtYAdres, edtYIL, edtYIlce, edtYTel, edtYKull6s, edtYKull2S,
                         edtYKull3S, edtYKull4S, edtYGun, edtYOdemeGun, edtYKull8S, edtYKull8N})
        e->clear();
}

// Always the logged-in user's own customer code.
void TYaslandirmaSayfasi::tabYaslandirmaShow() { YaslandirmaRaporu2(m_user.CariKodu); }

bool TYaslandirmaSayfasi::YaslandirmaRaporu2(const QString &cariKodu)
{
    db::StoredProc sp(m_db, QStringLiteral("ap_GetYaslandirmaRNK"), kZamanAsimi);
    sp.in(QStringLiteral("@CARIKOD"), cariKodu)
        .out(QStringLiteral("@GECIKMEGUN"), db::DbType::Integer)
        .out(QStringLiteral("@ODEMEVADE"), db::DbType::DateTime);
    for (const char *ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL", "@CARIKOSULKOD", "@KULL2S",
                           "@KULL3S", "@KULL4S", "@KULL6S", "@KULL8S"})
        sp.out(QLatin1String(ad), db::DbType::String);
    // The one numeric output; below, it is formatted with kTutar.
    sp.out(QStringLiteral("@KULL8N"), db::DbType::Float);
    db::ResultSet rs = sp.open();
    // Reset before any row of this load is painted, so this load can log once again.
    m_boyamaHatasiYazildi = false;
    // With no rows, the grid and panel are emptied and the outputs are not read.
    if (rs.isEmpty()) {
        grdYaslandirmaHesap->setResultSet(db::ResultSet());
        paneliTemizle();
        return false;
    }
    bool gecikmis = false;
    try {
        // Only the first row's flag decides the return value; the other rows only affect painting.
        gecikmis = kirmizimi(rs.value(0, QStringLiteral("Kirmizimi")));
    } catch (const std::exception &e) {
        // The same value cannot be painted either: one line in the log for both.
        m_boyamaHatasiYazildi = true;
        if (gunlugeYaz)
            gunlugeYaz(e);
    }
    // The result set is moved into the grid, so rs is not used after this. Its flag was read just
    // before.
    grdYaslandirmaHesap->setResultSet(std::move(rs));
    // Cleared after the grid is set and before filling. If a read below throws, the boxes not yet
    // reached stay empty instead of showing the previous customer.
    paneliTemizle();
    try {
        edtYCariKod->setText(cariKodu);
        edtYCariisim->setText(metin(sp.output(QStringLiteral("@CARIISIM"))));
        edtYAdres->setText(metin(sp.output(QStringLiteral("@CARIADRES"))));
        edtYIL->setText(metin(sp.output(QStringLiteral("@CARIL"))));
        edtYIlce->setText(metin(sp.output(QStringLiteral("@CARIILCE"))));
        edtYTel->setText(metin(sp.output(QStringLiteral("@CARITEL"))));
        edtYKull2S->setText(metin(sp.output(QStringLiteral("@KULL2S"))));
        edtYKull3S->setText(metin(sp.output(QStringLiteral("@KULL3S"))));
        edtYKull4S->setText(metin(sp.output(QStringLiteral("@KULL4S"))));
        edtYKull6s->setText(metin(sp.output(QStringLiteral("@KULL6S"))));
        edtYKull8S->setText(metin(sp.output(QStringLiteral("@KULL8S"))));
        const QVariant tutar = sp.output(QStringLiteral("@KULL8N"));
        // Null leaves the box empty instead of showing a zero amount.
        edtYKull8N->setText(tutar.isNull() ? QString() : TurkishNumberFormat::format(kTutar, tutar.toDouble()));
        edtYGun->setText(metin(sp.output(QStringLiteral("@GECIKMEGUN"))));
        // An unreadable date throws here. The boxes above are already filled, this box stays
        // empty, and one warning is shown.
        const QDate tarih = OdemeTarihiOku(sp.output(QStringLiteral("@ODEMEVADE")));
        edtYOdemeGun->setText(tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    } catch (const std::exception &e) {
        UyariGoster(QStringLiteral("Hata : ") + hata::HataMetni(e), Dikkat);
    }
    // Returned even when filling the panel failed, because the grid and the flag are already set.
    return gecikmis;
}
