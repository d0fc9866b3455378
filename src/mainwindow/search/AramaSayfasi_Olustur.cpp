// Building the search page: the hooks, the legend, the grid with its menu and the price panel.
#include "AramaSayfasi.h"

#include "common/BilgiMemo.h"
#include "common/frmResim.h"
#include "common/grid/GridView.h"
#include "common/grid/frmKolonAyar.h"
#include "core/Messages.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "login/DataListeModul.h"
#include "login/Watchdog.h"
#include "ResimHucresi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

namespace {

// Header captions wrap onto the header's second line instead of being cut: many columns are
// narrower than their caption ("KDV DAHİL NET MALİYET" in 85 pixels).
class SarmaliBaslik : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only header labels are changed; every other element is drawn by the base style unchanged.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_HeaderLabel) {
            if (const auto *baslik = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
                QStyleOptionHeader sarmali = *baslik;
                // The section's own alignment is kept and word wrap is added to it.
                sarmali.textAlignment = Qt::Alignment::fromInt(sarmali.textAlignment.toInt() | Qt::TextWordWrap);
                QProxyStyle::drawControl(element, &sarmali, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QWidget *lejantOgesi(const QString &resim, QLabel *yazi, QWidget *parent)
{
    // Builds one legend entry: the picture from the given path and the given label, side by side
    // with no margins.
    auto *oge = new QWidget(parent);
    auto *d = new QHBoxLayout(oge);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(4);
    auto *ikon = new QLabel(oge);
    ikon->setPixmap(QPixmap(resim));
    d->addWidget(ikon);
    // The label is reparented so it is destroyed together with the entry.
    yazi->setParent(oge);
    d->addWidget(yazi);
    return oge;
}

} // namespace

TAramaSayfasi::TAramaSayfasi(TDataListeModul &data, TProperties &properties, TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_data(data)
    , m_properties(properties)
    , m_user(user)
{
    setObjectName(QStringLiteral("tabAramaIcerik"));
    // The icons are loaded first because lejantOlustur and the icon maps of the search columns use
    // them.
    aramaikon::yukle();
    // The hooks get their defaults before any widget exists. A caller can replace any of them by
    // assigning to kancalar.
    varsayilanKancalar();

    filtreSeridiOlustur();
    lejantOlustur();
    // The grid is built before the menu because menuOlustur adds shortcut actions to grdArama.
    // Both grdArama and pnlIskonto must exist before the lower layout is made.
    gridOlustur();
    menuOlustur();
    fiyatPaneliOlustur();

    auto *alt = new QHBoxLayout;
    alt->setContentsMargins(0, 0, 0, 0);
    alt->setSpacing(4);
    alt->addWidget(grdArama, 1);
    alt->addWidget(pnlIskonto);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(4);
    dikey->addWidget(pnlSearchNew);
    dikey->addWidget(pnlLejant);
    dikey->addLayout(alt, 1);
}

// The child widgets, menu and delegate are parented QObjects and are deleted through their
// parents.
TAramaSayfasi::~TAramaSayfasi() = default;

void TAramaSayfasi::varsayilanKancalar()
{
    kancalar.sorgu = [this](const QString &sql, const db::Params &params) { return m_data.dbSirket.query(sql, params); };
    kancalar.aktifSure = [this] {
        TBaglantiBekcisi *bekci = m_data.bekci();
        // Without a connection watchdog the active time is 0.
        return bekci ? TimeToMinute(bekci->tmrAktif.zaman()) : 0;
    };
    kancalar.hataRaporla = [](const std::exception &e) {
        // Database errors show their own message. Other exceptions show what() decoded as local
        // 8-bit text.
        const auto *dbHata = dynamic_cast<const db::DbError *>(&e);
        UyariGoster(QStringLiteral("Hata : ") + (dbHata ? dbHata->message() : QString::fromLocal8Bit(e.what())), Dikkat);
    };
    kancalar.resimGoster = [this](const QString &stokKodu, const QString &stokAdi) {
        TfrmResim pencere(m_data.dbSirket, this);
        // The list is built over the grid with the positions of its stock code and name columns.
        // It lives on the stack, so pencere.fquery points to it only while exec runs.
        TGridStokListesi liste(grdArama, kolonIndex(QStringLiteral("grdAramaViewstokkodu")),
                               kolonIndex(QStringLiteral("grdAramaViewStokAdi")));
        pencere.sStok = stokKodu;
        pencere.sIsim = stokAdi;
        pencere.fquery = &liste;
        pencere.exec();
    };
    kancalar.alanAyarlari = [this] {
        TfrmKolonAyar pencere(this);
        pencere.db = m_data.dbSirket;
        pencere.user = &m_user;
        pencere.properties = &m_properties;
        // The column settings window calls back to apply the profile again. Errors from that are
        // reported instead of thrown out of the window.
        pencere.GetGridValues = [this] {
            try {
                GetGridValues();
            } catch (const std::exception &e) {
                hataBildir(e);
            }
        };
        pencere.exec();
    };
    kancalar.bilgiYukle = [this](const QString &stokKodu) { mmBilgi->BilgiYukle(m_data.dbSirket, stokKodu); };
}

void TAramaSayfasi::lejantOlustur()
{
    pnlLejant = new QFrame(this);
    pnlLejant->setObjectName(QStringLiteral("pnlLejant"));
    auto *d = new QHBoxLayout(pnlLejant);
    d->setContentsMargins(2, 0, 2, 0);
    d->setSpacing(14);

    pnlDoviz = new QFrame(pnlLejant);
    pnlDoviz->setObjectName(QStringLiteral("pnlDoviz"));
    auto *doviz = new QHBoxLayout(pnlDoviz);
    doviz->setContentsMargins(0, 0, 0, 0);
    doviz->setSpacing(4);
    doviz->addWidget(new QLabel(QStringLiteral("Döviz Kurları"), pnlDoviz));
    // The two rate labels are built in one loop through pointers to their member pointers. They
    // start at "0,0000", and their panel starts hidden.
    for (QLabel **kur : {&pnlDolar, &pnlEuro}) {
        *kur = new QLabel(QStringLiteral("0,0000"), pnlDoviz);
        (*kur)->setAlignment(Qt::AlignCenter);
        (*kur)->setMinimumWidth(64);
        (*kur)->setStyleSheet(QStringLiteral("background: black; color: lime; font-weight: bold; padding: 1px 6px;"));
        doviz->addWidget(*kur);
    }
    pnlDolar->setObjectName(QStringLiteral("pnlDolar"));
    pnlDolar->setToolTip(QStringLiteral("Dolar"));
    pnlEuro->setObjectName(QStringLiteral("pnlEuro"));
    pnlEuro->setToolTip(QStringLiteral("Euro"));
    pnlDoviz->setVisible(false);
    d->addWidget(pnlDoviz);

    auto yazi = [this](const QString &ad, const QString &metin) {
        auto *l = new QLabel(metin, pnlLejant);
        l->setObjectName(ad);
        return l;
    };
    // Each legend state lists its icon code, the label's object name and its caption.
    const struct { const char *kod, *ad, *metin; } durumlar[] = {
        {"1VAR", "lblStokDurumInfoVar", "Stok Var"},        {"5YOK", "lblStokDurumInfoYok", "Stok Yok"},
        {"2KRT", "lblStokDurumInfoKritik", "Kritik Miktar"}, {"3ARA", "lblStokDurumInfoArayiniz", "Arayınız.."},
        {"3YOL", "lblStokDurumInfoTedarik", "Tedarik Sürecinde"}, {"4SU", "lblStokDurumInfoSiparis", "Sipariş İle"},
    };
    for (const auto &durum : durumlar) {
        QLabel *l = yazi(QLatin1String(durum.ad), QString::fromUtf8(durum.metin));
        // The loop keeps no pointers, so the "3ARA" label is fetched afterwards by its object
        // name.
        d->addWidget(lejantOgesi(aramaikon::durum(QLatin1String(durum.kod)), l, pnlLejant));
    }
    // its caption is also the hint of the state "3ARA"
    lblStokDurumInfoArayiniz = pnlLejant->findChild<QLabel *>(QStringLiteral("lblStokDurumInfoArayiniz"));
    // The three equivalents entries share one caption. The single-picture entry starts hidden and
    // the other two show until setMuadilTekResim switches them.
    pnlMuadilT = lejantOgesi(aramaikon::muadilTek(), yazi(QString(), QStringLiteral("Muadili var")), pnlLejant);
    pnlMuadilT->setObjectName(QStringLiteral("pnlMuadilT"));
    pnlMuadilT->setVisible(false);
    pnlMuadilK = lejantOgesi(aramaikon::muadilVar(), yazi(QString(), QStringLiteral("Muadili var")), pnlLejant);
    pnlMuadilK->setObjectName(QStringLiteral("pnlMuadilK"));
    pnlMuadilK->setToolTip(QStringLiteral("Muadili var Stokta mevcut"));
    pnlMuadilY = lejantOgesi(aramaikon::muadilYok(), yazi(QString(), QStringLiteral("Muadili var")), pnlLejant);
    pnlMuadilY->setObjectName(QStringLiteral("pnlMuadilY"));
    pnlMuadilY->setToolTip(QStringLiteral("Muadili var Stokta mevcut değil"));
    for (QWidget *w : {pnlMuadilT, pnlMuadilK, pnlMuadilY})
        d->addWidget(w);
    d->addWidget(lejantOgesi(aramaikon::tamamlayici(),
                             yazi(QStringLiteral("lblTamamlayiciInfo"), QStringLiteral("Tamamlayıcısı var")), pnlLejant));

    pnlKampanya = new QLabel(QStringLiteral("Kampanyalı ürünler"), pnlLejant);
    pnlKampanya->setObjectName(QStringLiteral("pnlKampanya"));
    pnlKampanya->setAlignment(Qt::AlignCenter);
    pnlKampanya->setAutoFillBackground(true);
    pnlKampanya->setContentsMargins(8, 1, 8, 1);
    pnlKampanya->setFrameShape(QFrame::Box);
    QPalette palet = pnlKampanya->palette();
    // The background uses the same campaign colour that hucreRengi gives campaign rows, so the
    // legend matches the grid.
    palet.setColor(QPalette::Window, m_properties.P_GridKmpColor());
    palet.setColor(QPalette::WindowText, QColor(0x6B, 0x75, 0x8A));
    pnlKampanya->setPalette(palet);
    d->addWidget(pnlKampanya);
    d->addStretch();
}

void TAramaSayfasi::gridOlustur()
{
    grdArama = new GridView(this);
    grdArama->setObjectName(QStringLiteral("grdArama"));
    GridLayout duzen;
    // The column definitions set both the name list and the layout in one loop, which keeps their
    // indices equal.
    for (const AramaKolonu &k : aramaKolonlari()) {
        m_kolonAdlari << k.ad;
        if (!k.altBaslik.isEmpty())
            m_altBasliklar.insert(k.ad, k.altBaslik);
        duzen.columns << k.kolon;
    }
    // Three-line captions ("KDV DAHİL NET MALİYET") need a little more than the design's 35.
    duzen.headerHeight = 44;
    duzen.gridLineColor = QColor(0xEB, 0xEB, 0xEB);
    grdArama->setGridLayout(duzen);
    grdArama->setColors(GridColors::fromProperties(m_properties));
    // The design widths are made for Tahoma; where it is missing a condensed face keeps the
    // prices inside their columns.
    for (QWidget *w : {static_cast<QWidget *>(grdArama), static_cast<QWidget *>(grdArama->horizontalHeader())}) {
        QFont yazi = w->font();
        // QFontInfo reports the family actually resolved, not the one requested, so a missing
        // Tahoma is detected here.
        if (QFontInfo(yazi).family() != QLatin1String("Tahoma")) {
            yazi.setFamily(QStringLiteral("DejaVu Sans"));
            yazi.setStretch(QFont::Condensed);
            w->setFont(yazi);
        }
    }
    // room for the widest marker (bought and in basket, three pictures side by side)
    grdArama->setIconSize(QSize(48, 16));
    // The proxy wraps a fresh instance of the grid's current style and is parented to the header,
    // so it is deleted together with the header.
    auto *baslikStili = new SarmaliBaslik(QStyleFactory::create(grdArama->style()->name()));
    baslikStili->setParent(grdArama->horizontalHeader());
    grdArama->horizontalHeader()->setStyle(baslikStili);
    // Without ElideNone the header would shorten the wrapped caption with an ellipsis instead of
    // showing its second line.
    grdArama->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // This filter feeds the header tooltip branch of eventFilter, which shows each column's
    // alternate caption.
    grdArama->horizontalHeader()->viewport()->installEventFilter(this);
    grdArama->installEventFilter(this);
    // The delegate is parented to the grid but is only set on the picture column while the
    // catalogue view is on.
    m_resimHucresi = new ResimHucresi(grdArama);

    GridModel *model = grdArama->gridModel();
    model->setHintProvider([this](const db::ResultSet &, int satir, int kolon) {
        try {
            // '\r' separators become line breaks and surrounding blank space is removed before the
            // hint shows.
            return hucreIpucu(satir, kolon).replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed();
        } catch (const std::exception &e) {
            // The hint is asked for while Qt delivers a tool-tip event: report afterwards.
            const QString mesaj = QString::fromLocal8Bit(e.what());
            // A queued call runs after the tooltip event has been handled, so the error dialog
            // does not open inside Qt's event delivery.
            QMetaObject::invokeMethod(this, [this, mesaj] { hataBildir(std::runtime_error(mesaj.toStdString())); },
                                      Qt::QueuedConnection);
            return QString();
        }
    });
    // Adapts hucreRengi to the model. When it returns false, the model keeps its own colours.
    model->setStyleProvider([this](const db::ResultSet &, int satir, int kolon, GridModel::CellStyle &stil) {
        HucreRengi renk;
        if (!hucreRengi(satir, kolon, renk))
            return false;
        stil.background = renk.zemin;
        stil.foreground = renk.yazi;
        return true;
    });

    connect(grdArama, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { grdAramaViewCellDblClick(i); });
    // Each current-row change drives satirDegisti, which in turn respects m_satirOlayiBagli.
    connect(grdArama->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirDegisti(); });
    grdArama->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdArama, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmArama->popup(grdArama->viewport()->mapToGlobal(p)); });
}

void TAramaSayfasi::menuOlustur()
{
    pmArama = new QMenu(this);
    pmArama->setObjectName(QStringLiteral("pmArama"));
    auto oge = [this](const QString &ad, const QString &metin, const QKeySequence &kisayol, bool gorunur,
                      const std::function<void()> &is) {
        // Every command goes into the context menu. Only those with a shortcut are also added to
        // the grid.
        QAction *a = pmArama->addAction(metin);
        a->setObjectName(ad);
        a->setVisible(gorunur);
        if (!kisayol.isEmpty()) {
            a->setShortcut(kisayol);
            // active while the grid has the focus, so the frame's own shortcuts stay unambiguous
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Adding the action to the grid is what makes the shortcut work under the
            // WidgetWithChildrenShortcut context.
            grdArama->addAction(a);
        }
        connect(a, &QAction::triggered, this, is);
        return a;
    };
    // Most commands do nothing when there is no current stock code, so no request goes out without
    // a row.
    mmTakipListesineEkle = oge(QStringLiteral("mmTakipListesineEkle"), QStringLiteral("Takip Listesine Ekle"), {}, true,
                               [this] { if (!gecerliStokKodu().isEmpty()) emit takipListesineEkleIstendi(gecerliStokKodu()); });
    mmAlanAyarlari = oge(QStringLiteral("mmAlanAyarlari"), QStringLiteral("Alan Ayarları"), {}, true,
                         [this] { if (kancalar.alanAyarlari) kancalar.alanAyarlari(); });
    ackResim = oge(QStringLiteral("ackResim"), QStringLiteral("Resim Göster"), QKeySequence(QStringLiteral("Ctrl+R")), true,
                   [this] { ackResimExecute(); });
    mmMuadilleriniGoster = oge(QStringLiteral("mmMuadilleriniGoster"), QStringLiteral("Muadillerini Göster"),
                               QKeySequence(QStringLiteral("Ctrl+D")), true,
                               [this] { if (!gecerliStokKodu().isEmpty()) emit muadilleriGosterIstendi(gecerliStokKodu()); });
    // Entries created hidden can be shown later by a deployment setting that names their object
    // name.
    mmTamamlayiciGoster = oge(QStringLiteral("mmTamamlayiciGoster"), QStringLiteral("Tamamlayıcı Ürünleri Göster"), {}, false,
                              [this] { if (!gecerliStokKodu().isEmpty()) emit tamamlayiciUrunIstendi(gecerliStokKodu()); });
    mnItemArama_Excel = oge(QStringLiteral("mnItemArama_Excel"), QStringLiteral("Excel'e Aktar"), {}, false,
                            [this] { mnItemArama_ExcelClick(); });
    mnItemArama_StokHareket = oge(QStringLiteral("mnItemArama_StokHareket"), QStringLiteral("Cari Bazda Stok Hareket"),
                                  QKeySequence(QStringLiteral("Ctrl+W")), true,
                                  [this] { if (!gecerliStokKodu().isEmpty()) emit cariStokHareketIstendi(gecerliStokKodu()); });
    mmStokHareket = oge(QStringLiteral("mmStokHareket"), QStringLiteral("Stok Hareket"), QKeySequence(QStringLiteral("Ctrl+Q")), false,
                        [this] { if (!gecerliStokKodu().isEmpty()) emit stokHareketIstendi(gecerliStokKodu()); });
    // On the grid, Ctrl+C runs this command, which copies the current cell's text.
    mmStokKoduKopyala = oge(QStringLiteral("mmStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"),
                            QKeySequence(QStringLiteral("Ctrl+C")), true, [this] { mmStokKoduKopyalaClick(); });
    mmSiparisBakiye = oge(QStringLiteral("mmSiparisBakiye"), QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), {}, false,
                          [this] { if (!gecerliStokKodu().isEmpty()) emit siparisBakiyeIstendi(gecerliStokKodu(), false); });
    mmSiparisBakiyeCari = oge(QStringLiteral("mmSiparisBakiyeCari"), QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), {},
                              false, [this] { emit siparisBakiyeIstendi(gecerliStokKodu(), true); }); // needs no list
}

void TAramaSayfasi::fiyatPaneliOlustur()
{
    pnlIskonto = new QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), this);
    pnlIskonto->setObjectName(QStringLiteral("pnlIskonto"));
    pnlIskonto->setFixedWidth(250);
    // The filter catches the panel's Show event to load the memo.
    pnlIskonto->installEventFilter(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(3);
    auto kutu = [this](const QString &ad) {
        auto *e = new QLineEdit(pnlIskonto);
        e->setObjectName(ad);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        // NoFocus keeps the read-only boxes out of the tab order.
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    edtListeFiat = kutu(QStringLiteral("edtListeFiat"));
    form->addRow(QStringLiteral("Liste Fiyatı"), edtListeFiat);
    // The fifth caption differs from the others; AyarBasliklariniUygula replaces any of these
    // captions that has a setting.
    const char *basliklar[] = {"İSK1 %", "İSK2 %", "İSK3 %", "İSK4 %", "KMP %", "İSK6 %", "İSK7 %"};
    for (int i = 0; i < 7; ++i) {
        lblIskKolon[i] = new QLabel(QString::fromUtf8(basliklar[i]), pnlIskonto);
        lblIskKolon[i]->setObjectName(QStringLiteral("lblIskKolon%1").arg(i + 1));
        edtOran[i] = kutu(QStringLiteral("edtOran%1").arg(i + 1));
        form->addRow(lblIskKolon[i], edtOran[i]);
    }
    edtNetMaliyet = kutu(QStringLiteral("edtNetMaliyet"));
    form->addRow(QStringLiteral("Net Maliyet"), edtNetMaliyet);
    edtKdvNetMaliyet = kutu(QStringLiteral("edtKdvNetMaliyet"));
    edtKdvNetMaliyet->setStyleSheet(QStringLiteral("font-weight: bold;"));
    form->addRow(QStringLiteral("KDV'li Net Maliyet"), edtKdvNetMaliyet);

    mmBilgi = new TBilgiMemo(pnlIskonto);
    auto *dikey = new QVBoxLayout(pnlIskonto);
    dikey->setContentsMargins(6, 6, 6, 6);
    dikey->addLayout(form);
    dikey->addWidget(new QLabel(QStringLiteral("Ürün Bilgisi"), pnlIskonto));
    dikey->addWidget(mmBilgi, 1);
    // The panel starts hidden; ackIskontoExecute toggles it.
    pnlIskonto->setVisible(false);
}
