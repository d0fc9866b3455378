// The filter strip pnlSearchNew: the criteria controls, the hidden criteria, the buttons and
// their actions, laid out in the design's two columns of label and field.
#include "AramaSayfasi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fixed width keeps every label column the same width, so the fields line up.
QLabel *etiket(const QString &ad, const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(ad);
    l->setFixedWidth(110);
    return l;
}

// Each list shows up to 20 items before it scrolls; only the supplier list is made editable.
QComboBox *acilirListe(const QString &ad, int genislik, QWidget *parent, bool duzenlenebilir = false)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(ad);
    c->setFixedWidth(genislik);
    c->setEditable(duzenlenebilir);
    c->setMaxVisibleItems(20);
    return c;
}

// Hidden inputs: the code sets them (muadilAramasi sets edtMuadil), and kriterler reads them like
// the visible ones.
QLineEdit *gizliKutu(const QString &ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(ad);
    e->setVisible(false);
    return e;
}

// autoDefault is off for every button, and btnBul alone is made default below.
QPushButton *dugme(const QString &ad, const QString &metin, QWidget *parent)
{
    auto *b = new QPushButton(metin, parent);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    return b;
}

} // namespace

void TAramaSayfasi::filtreSeridiOlustur()
{
    pnlSearchNew = new QFrame(this);
    pnlSearchNew->setObjectName(QStringLiteral("pnlSearchNew"));
    pnlSearchNew->setFrameShape(QFrame::StyledPanel);
    // The object-name selectors keep the gradient and border on the panel itself and the blue
    // style on btnBul, including its disabled look while a search runs.
    pnlSearchNew->setStyleSheet(QStringLiteral(
        "#pnlSearchNew { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7F8FB, stop:1 #E4E7EF);"
        " border: 1px solid #B9BFCD; border-radius: 4px; }"
        "#pnlSearchNew QLabel { color: #26324A; }"
        "#btnBul { background: #2F5FB3; color: white; font-weight: bold; border: 1px solid #1F4690;"
        " border-radius: 3px; padding: 3px 14px; }"
        "#btnBul:hover { background: #3A6FCB; } #btnBul:disabled { background: #8FA4C8; }"));
    // The panel's events go through this page's eventFilter, as do those of lblTedarikci and
    // edtHizliArama below.
    pnlSearchNew->installEventFilter(this);
    auto *p = pnlSearchNew;

    lblAracMarka = etiket(QStringLiteral("lblAracMarka"), QStringLiteral("Araç Marka"), p);
    lblAracModel = etiket(QStringLiteral("lblAracModel"), QStringLiteral("Araç Model"), p);
    lblStokDurumu = etiket(QStringLiteral("lblStokDurumu"), QStringLiteral("Stok Durumu"), p);
    lblHizliArama = etiket(QStringLiteral("lblHizliArama"), QStringLiteral("Hızlı Arama"), p);
    lblTedarikci = etiket(QStringLiteral("lblTedarikci"), QStringLiteral("Tedarikçi"), p);
    // The label acts as a link: it has a pointing cursor, a tooltip, and an event filter that
    // passes its events to this page.
    lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    lblTedarikci->setCursor(Qt::PointingHandCursor);
    lblTedarikci->installEventFilter(this);
    lblAnaUrun = etiket(QStringLiteral("lblAnaUrun"), QStringLiteral("Ürün Ana Kategori"), p);
    lblAltUrun1 = etiket(QStringLiteral("lblAltUrun1"), QStringLiteral("Ürün Alt Kategori"), p);
    lblAltUrun2 = etiket(QStringLiteral("lblAltUrun2"), QStringLiteral("Alt Ürün Grubu 2"), p);

    cmbAracMarka = acilirListe(QStringLiteral("cmbAracMarka"), 190, p);
    cmbModel = acilirListe(QStringLiteral("cmbModel"), 190, p);
    cmbDurum = acilirListe(QStringLiteral("cmbDurum"), 160, p);
    cmbMarka = acilirListe(QStringLiteral("cmbMarka"), 250, p, true);
    cmbMarka->setInsertPolicy(QComboBox::NoInsert); // Enter searches; it must not add to the list
    cmbAna = acilirListe(QStringLiteral("cmbAna"), 250, p);
    cmbAlt1 = acilirListe(QStringLiteral("cmbAlt1"), 250, p);
    cmbAlt2 = acilirListe(QStringLiteral("cmbAlt2"), 250, p);

    // Stock states: a blank item first, then the states with their pictures.
    cmbDurum->addItem(QStringLiteral(" "), QStringLiteral(" "));
    // deger is the item data sent as the stock-state value, kod picks the icon, and aciklama is
    // the shown text. The blank item added before these stays at index 0.
    const struct { const char *deger, *kod, *aciklama; } durumlar[] = {
        {"S1", "1VAR", "Var"}, {"S2", "2KRT", "Kritik"}, {"S3", "3YOL", "Tedarik Sürecinde"}, {"S4", "4SU", "Sipariş İle"},
        {"S5", "5YOK", "Yok"}, {"S6", "3ARA", "Arayınız"}, {"S7", "3MAL", "Mal Kabul Aşamasında"},
    };
    for (const auto &d : durumlar)
        cmbDurum->addItem(QIcon(aramaikon::durum(QLatin1String(d.kod))), QString::fromUtf8(d.aciklama), QLatin1String(d.deger));
    // Starts with no state chosen (-1), which is different from the blank item at index 0.
    cmbDurum->setCurrentIndex(-1);

    // The main category list keeps its first item, which stands for every category.
    cmbAna->addItem(QStringLiteral("Tüm Kategoriler"), QString());
    // With -1 there is no category. Choosing index 0, "Tüm Kategoriler" with empty data, asks for
    // the whole list.
    cmbAna->setCurrentIndex(-1);

    edtHizliArama = new QLineEdit(p);
    edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
    edtHizliArama->setFixedWidth(300);
    edtHizliArama->setClearButtonEnabled(true);
    edtHizliArama->setPlaceholderText(QStringLiteral("Stok kodu, orijinal kod veya ürün adı"));
    edtHizliArama->installEventFilter(this);
    // textEdited fires only for user edits, not for setText, so the setText below does not call
    // the lambda again. The Turkish locale turns "i" into "İ" and "ı" into "I".
    connect(edtHizliArama, &QLineEdit::textEdited, this, [this](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish).toUpper(metin);
        if (buyuk != metin) {
            // The cursor position is kept because setText moves the cursor to the end, which would
            // break typing in the middle of the text.
            const int imlec = edtHizliArama->cursorPosition();
            edtHizliArama->setText(buyuk);
            edtHizliArama->setCursorPosition(imlec);
        }
    });

    edtMuadil = gizliKutu(QStringLiteral("edtMuadil"), p);
    edtTamamlayici = gizliKutu(QStringLiteral("edtTamamlayici"), p);
    edtOrjinalKodu = gizliKutu(QStringLiteral("edtOrjinalKodu"), p);
    edtGrupKodu = gizliKutu(QStringLiteral("edtGrupKodu"), p);
    // The hidden checkbox is still read into ldYedek.
    chkLDYedek = new QCheckBox(QStringLiteral("Yedek"), p);
    chkLDYedek->setObjectName(QStringLiteral("chkLDYedek"));
    chkLDYedek->setVisible(false);

    chkKmp = new QCheckBox(QStringLiteral("Kampanya"), p);
    chkKmp->setObjectName(QStringLiteral("chkKmp"));
    chkYeni = new QCheckBox(QStringLiteral("Yeni Ürün"), p);
    chkYeni->setObjectName(QStringLiteral("chkYeni"));

    btnOnceki = dugme(QStringLiteral("btnOnceki"), QStringLiteral("<"), p);
    btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    btnOnceki->setFixedWidth(28);
    btnBul = dugme(QStringLiteral("btnBul"), QStringLiteral("Bul"), p);
    // Enter in the strip presses Bul.
    btnBul->setDefault(true);
    btnBul->setMinimumWidth(80);
    btnTemizle = dugme(QStringLiteral("btnTemizle"), QStringLiteral("Temizle"), p);
    btnTemizle->setToolTip(QStringLiteral("Temizle (F3)"));
    btnTemizle->setMinimumWidth(80);
    btnGorunum = dugme(QStringLiteral("btnGorunum"), QStringLiteral("Katalog Görünüm"), p);
    btnGorunum->setProperty("tag", 0);
    // Starts hidden, with its tag at 0.
    btnGorunum->setVisible(false);

    actBul = new QAction(QStringLiteral("Bul"), this);
    actBul->setObjectName(QStringLiteral("actBul"));
    actTemizle = new QAction(QStringLiteral("Temizle"), this);
    actTemizle->setObjectName(QStringLiteral("actTemizle"));
    connect(actBul, &QAction::triggered, this, [this] { actBulExecute(); });
    connect(actTemizle, &QAction::triggered, this, [this] { actTemizleExecute(); });
    // The buttons go through the actions, so anything that triggers actBul or actTemizle runs the
    // same code.
    connect(btnBul, &QPushButton::clicked, actBul, &QAction::trigger);
    connect(btnTemizle, &QPushButton::clicked, actTemizle, &QAction::trigger);
    connect(btnOnceki, &QPushButton::clicked, this, [this] { btnOncekiClick(); });
    connect(btnGorunum, &QPushButton::clicked, this, [this] { btnGorunumClick(); });
    // currentTextChanged also fires on changes made by code; FillCombo blocks it while refilling.
    connect(cmbAna, &QComboBox::currentTextChanged, this, [this] { cmbAnaPropertiesChange(); });
    connect(cmbAracMarka, &QComboBox::currentTextChanged, this, [this] { cmbAracMarkaPropertiesChange(); });

    // Two columns of filters: the first has the vehicle, stock state, quick search and supplier,
    // the second the categories. A deployment may move filters into the first column.
    filtreDuzeni = new QGridLayout;
    filtreDuzeni->setHorizontalSpacing(6);
    filtreDuzeni->setVerticalSpacing(3);
    // The left pairs take rows 0 to 4 in columns 0 and 1. The category pairs take rows 0 to 2 in
    // columns 3 and 4. Column 2 is a 12-pixel gap, and the stretch on column 5 pushes everything
    // to the left.
    const std::pair<QLabel *, QWidget *> sol[] = {{lblAracMarka, cmbAracMarka}, {lblAracModel, cmbModel},
                                                  {lblStokDurumu, cmbDurum},     {lblHizliArama, edtHizliArama},
                                                  {lblTedarikci, cmbMarka}};
    for (int r = 0; r < 5; ++r) {
        filtreDuzeni->addWidget(sol[r].first, r, 0);
        filtreDuzeni->addWidget(sol[r].second, r, 1, Qt::AlignLeft);
    }
    const std::pair<QLabel *, QWidget *> sag[] = {{lblAnaUrun, cmbAna}, {lblAltUrun1, cmbAlt1}, {lblAltUrun2, cmbAlt2}};
    for (int r = 0; r < 3; ++r) {
        filtreDuzeni->addWidget(sag[r].first, r, 3);
        filtreDuzeni->addWidget(sag[r].second, r, 4, Qt::AlignLeft);
    }
    filtreDuzeni->setColumnMinimumWidth(2, 12);

    auto *secenekler = new QHBoxLayout;
    secenekler->setSpacing(12);
    secenekler->addWidget(chkKmp);
    secenekler->addWidget(chkYeni);
    secenekler->addStretch();
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(4);
    dugmeler->addWidget(btnOnceki);
    dugmeler->addWidget(btnBul);
    dugmeler->addWidget(btnTemizle);
    dugmeler->addSpacing(8);
    dugmeler->addWidget(btnGorunum);
    dugmeler->addStretch();
    auto *sagBlok = new QVBoxLayout;
    sagBlok->setSpacing(6);
    sagBlok->addStretch();
    sagBlok->addLayout(secenekler);
    sagBlok->addLayout(dugmeler);
    // Starts at row 3, column 3 and spans 2 rows and 2 columns: the space under the three category
    // rows, beside the quick search and supplier rows.
    filtreDuzeni->addLayout(sagBlok, 3, 3, 2, 2);
    filtreDuzeni->setColumnStretch(5, 1);

    auto *kenar = new QVBoxLayout(p);
    kenar->setContentsMargins(8, 6, 8, 6);
    kenar->addLayout(filtreDuzeni);

    // tab order of the design
    QWidget *sira[] = {cmbAracMarka, cmbModel, cmbDurum, edtHizliArama, cmbMarka, cmbAna,
                       cmbAlt1,      cmbAlt2,  chkKmp,   chkYeni,       btnBul,   btnTemizle};
    // Chains the twelve widgets pairwise with eleven calls. The hidden boxes are left out of the
    // tab order.
    for (size_t i = 1; i < std::size(sira); ++i)
        setTabOrder(sira[i - 1], sira[i]);
}
