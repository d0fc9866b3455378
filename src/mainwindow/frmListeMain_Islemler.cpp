// "İşlemler" of sales support: the six buttons to the maintenance and order dialogs, built here in
// one place so that their order on screen is the design's and not the order in which the work
// areas happen to be set up.
#include "frmListeMain.h"

#include "SiparisBirlestirmeAc.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

#include <functional>

namespace {

constexpr int kSutun = 3; // the product definitions fill the first row, the order dialogs the second

const QString kHazirDegil = QStringLiteral("Bu işlem henüz kullanılamıyor.");

// Runs its work whenever the watched widget is shown, however it came to be shown.
class GosterilinceCalistir : public QObject {
public:
    GosterilinceCalistir(QWidget *izlenen, std::function<void()> is)
        : QObject(izlenen)
        , m_is(std::move(is))
    {
        izlenen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_is();
        return false;
    }

private:
    std::function<void()> m_is;
};

} // namespace

void TfrmListeMain::IslemDugmeleriniKur()
{
    if (btnSiparisKapatma || !m_data)
        return;
    auto *panel = new QWidget(tabIslemler);
    panel->setObjectName(QStringLiteral("pnlIslemler"));
    auto *izgara = new QGridLayout(panel);
    izgara->setContentsMargins(16, 16, 16, 16);
    izgara->setHorizontalSpacing(12);
    izgara->setVerticalSpacing(12);

    struct Tanim {
        QPushButton *&uye;
        const char *ad;
        const char *baslik;
        std::function<void()> tikla;
    };
    const Tanim tanimlar[] = {
        {btnTamamlayici, "btnTamamlayici", "Tamamlayıcı Ürün Tanımlama", [this] { btnTamamlayiciClick(); }},
        {btnMuadil, "btnMuadil", "Muadil Ürün Tanımlama", [this] { btnMuadilClick(); }},
        {btnRobot, "btnRobot", "Robot Kelime Kayıtları", [this] { btnRobotClick(); }},
        {btnSiparisKapatma, "btnSiparisKapatma", "Sipariş Kapatma", [this] { btnSiparisKapatmaClick(); }},
        {btnMarkaSiparisKapatma, "btnMarkaSiparisKapatma", "Marka Bazında Sipariş Kapatma",
         [this] { btnMarkaSiparisKapatmaClick(); }},
        {btnSiparisIrsaliyelestirme, "btnSiparisIrsaliyelestirme", "Sipariş İrsaliyeleştirme",
         [this] { SiparisBirlestirmeAc(*this, QString(), false); }},
    };
    QSize boyut(240, 56);
    int sira = 0;
    for (const Tanim &t : tanimlar) {
        auto *dugme = new QPushButton(QString::fromUtf8(t.baslik), panel);
        dugme->setObjectName(QString::fromLatin1(t.ad));
        connect(dugme, &QPushButton::clicked, this, t.tikla);
        izgara->addWidget(dugme, sira / kSutun, sira % kSutun);
        boyut = boyut.expandedTo(dugme->sizeHint() + QSize(32, 0));
        t.uye = dugme;
        ++sira;
    }
    // One size for all, the widest caption's, so that the grid reads as one block.
    for (const Tanim &t : tanimlar)
        t.uye->setFixedSize(boyut);
    izgara->setColumnStretch(kSutun, 1);
    izgara->setRowStretch((sira + kSutun - 1) / kSutun, 1);
    SayfaIcerigiYerlestir(tabIslemler, panel);

    // The dialogs behind the hooks come with later work areas, which may fill them after this;
    // the buttons follow whenever the page shows.
    new GosterilinceCalistir(panel, [this] { IslemDugmeleriniGuncelle(); });
    IslemDugmeleriniGuncelle();
}

void TfrmListeMain::IslemDugmeleriniGuncelle()
{
    const std::pair<QPushButton *, bool> durumlar[] = {
        {btnTamamlayici, bool(kancalar.tamamlayiciUrunTanimlama)},
        {btnMuadil, bool(kancalar.muadilUrunTanimlama)},
        {btnRobot, bool(kancalar.robotKelimeKayitlari)},
    };
    for (const auto &[dugme, var] : durumlar) {
        if (!dugme)
            continue;
        dugme->setEnabled(var);
        dugme->setToolTip(var ? QString() : kHazirDegil);
    }
}

void TfrmListeMain::btnTamamlayiciClick()
{
    if (kancalar.tamamlayiciUrunTanimlama)
        hata::Guvenli(kancalar.tamamlayiciUrunTanimlama);
}

void TfrmListeMain::btnMuadilClick()
{
    if (kancalar.muadilUrunTanimlama)
        hata::Guvenli(kancalar.muadilUrunTanimlama);
}

void TfrmListeMain::btnRobotClick()
{
    if (kancalar.robotKelimeKayitlari)
        hata::Guvenli(kancalar.robotKelimeKayitlari);
}
