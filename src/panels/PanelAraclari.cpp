/*
 * Helpers the panel pages build themselves with. Each top-bar box sits in its own group box added
 * to the caller's bar, the grid is made read-only from a layout, and the export menu is tied to
 * the grid's context-menu request. guvenli is where handler exceptions are caught; pages wrap
 * their slots in it and pass their hataBildir. The rep picker keeps each code as its item's data,
 * trimmed when read, and plasiyerParametresi turns a blank code into null for the queries.
 */
#include "panels/PanelAraclari.h"

#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace panel {

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kToplam = QStringLiteral("###,###,##0.00");

// Every top-bar box sits in a captioned group box with a tight horizontal layout; the group joins
// the bar when made, so the boxes appear in call order.
QGroupBox *grup(QWidget *ebeveyn, QHBoxLayout *bar, const QString &baslik)
{
    auto *g = new QGroupBox(baslik, ebeveyn);
    auto *l = new QHBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 4);
    l->setSpacing(4);
    bar->addWidget(g);
    return g;
}

} // namespace

QVariant plasiyerParametresi(const QString &kod)
{
    // Trimmed first, so "  " becomes null just like "", and a code is sent without its surrounding
    // spaces.
    const QString k = kod.trimmed();
    return k.isEmpty() ? QVariant() : QVariant(k);
}

QDateEdit *tarihKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad, const QString &baslik, const QDate &tarih)
{
    QGroupBox *g = grup(ebeveyn, bar, baslik);
    auto *d = new QDateEdit(tarih, g);
    d->setObjectName(ad);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumWidth(110);
    auto *bugun = new QToolButton(g);
    bugun->setObjectName(ad + QStringLiteral("Bugun"));
    bugun->setText(QStringLiteral("Bugün"));
    bugun->setToolTip(QStringLiteral("Bugünün tarihi"));
    // The button uses core::clock().today(), the same source the pages use for their default
    // dates.
    QObject::connect(bugun, &QToolButton::clicked, d, [d] { d->setDate(core::clock().today()); });
    g->layout()->addWidget(d);
    g->layout()->addWidget(bugun);
    return d;
}

QComboBox *ayKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad, const QString &baslik, int ay)
{
    static const char *const aylar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                                        "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
    QGroupBox *g = grup(ebeveyn, bar, baslik);
    auto *c = new QComboBox(g);
    c->setObjectName(ad);
    // Item i carries month i+1 as its data: "Mart" is at index 2 with data 3.
    for (int i = 0; i < 12; ++i)
        c->addItem(QString::fromUtf8(aylar[i]), i + 1);
    // A month outside 1..12 finds no item; findData gives -1 and nothing is selected.
    c->setCurrentIndex(c->findData(ay));
    c->setMinimumWidth(110);
    g->layout()->addWidget(c);
    return c;
}

int seciliAy(const QComboBox *kutu) { return kutu->currentData().toInt(); }

QComboBox *plasiyerKutusu(QWidget *ebeveyn, QHBoxLayout *bar, const QString &ad)
{
    QGroupBox *g = grup(ebeveyn, bar, QStringLiteral("Plasiyer Kodu"));
    auto *c = new QComboBox(g);
    c->setObjectName(ad);
    c->setMinimumWidth(120);
    g->layout()->addWidget(c);
    return c;
}

void plasiyerleriDoldur(QComboBox *kutu, const QStringList &kodlar)
{
    if (kodlar.isEmpty())
        return;
    // The choice is read before clear and found again by value after the refill; a code missing
    // from the new list leaves no selection (-1).
    const QString secili = seciliPlasiyer(kutu);
    kutu->clear();
    for (const QString &kod : kodlar)
        kutu->addItem(kod, kod);
    kutu->setCurrentIndex(secili.isEmpty() ? -1 : kutu->findData(secili));
}

QString seciliPlasiyer(const QComboBox *kutu)
{
    return kutu->currentIndex() < 0 ? QString() : kutu->currentData().toString().trimmed();
}

GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim)
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

GridColumn tutarKolonu(const char *alan, const char *baslik, int genislik)
{
    GridColumn c = kolon(alan, baslik, genislik, kTutar);
    c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.summary = GridColumn::Sum;
    c.summaryFormat = kToplam;
    c.summaryText = QStringLiteral("Toplam ");
    return c;
}

QPushButton *yukleDugmesi(QWidget *sayfa, QHBoxLayout *bar, const QString &ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, sayfa);
    d->setObjectName(ad);
    d->setMinimumSize(100, 30);
    bar->addWidget(d);
    return d;
}

GridView *saltOkunurGrid(QWidget *ebeveyn, const QString &ad, const GridLayout &duzen)
{
    auto *g = new GridView(ebeveyn);
    g->setObjectName(ad);
    g->setGridLayout(duzen);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

QAction *excelMenusu(QWidget *sayfa, GridView *grid, QMenu *&menu, const QString &menuAdi, const QString &eylemAdi,
                     const std::function<void(const std::exception &)> *hata, std::function<void()> aktar)
{
    if (!aktar)
        aktar = [grid, sayfa] { SaveToExcel(grid, sayfa); };
    QMenu *m = menu = new QMenu(sayfa);
    m->setObjectName(menuAdi);
    QAction *eylem = m->addAction(QStringLiteral("Excel'e Aktar"), sayfa,
                                  [hata, aktar = std::move(aktar)] { guvenli(aktar, *hata); });
    eylem->setObjectName(eylemAdi);
    // The grid's context menu becomes this menu, popped up at the click point mapped from the
    // viewport to the screen.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, sayfa,
                     [m, grid](const QPoint &yer) { m->popup(grid->viewport()->mapToGlobal(yer)); });
    return eylem;
}

void sayfaYerlesimi(QWidget *sayfa, QHBoxLayout *bar, QWidget *govde)
{
    auto *ana = new QVBoxLayout(sayfa);
    ana->setContentsMargins(0, 0, 0, 0);
    // A null bar gives a page with the body alone, as on the notice page.
    if (bar)
        ana->addLayout(bar);
    ana->addWidget(govde, 1);
}

void guvenli(const std::function<void()> &is, const std::function<void(const std::exception &)> &hata)
{
    try {
        is();
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception stop here; with no handler set they are
        // dropped.
        if (hata)
            hata(e);
    }
}

} // namespace panel
