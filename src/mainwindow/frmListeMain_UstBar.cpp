// The top bar: the main tool bar with the navigation buttons, the small tool bars to its right and
// the sales rep's contact card.
#include "frmListeMain.h"

#include "Ikonlar.h"
#include "common/TemsilciSohbet.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "login/DataListeModul.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Adds one large page button to the end of tbrMain's layout. The icon is drawn at 30 pixels to
// match the icon size, the text sits under it, and focus is refused so clicking does not move
// keyboard focus.
QToolButton *TfrmListeMain::anaDugme(const QString &ad, const QString &baslik, Ikon ikon, bool gorunur)
{
    auto *dugme = new QToolButton(tbrMain);
    dugme->setObjectName(ad);
    dugme->setText(baslik);
    // The tooltip is built on a copy because replace works in place; a two-line caption such as
    // "Satış\nDestek" becomes "Satış Destek".
    dugme->setToolTip(QString(baslik).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    dugme->setIcon(IkonCiz(ikon, 30));
    dugme->setIconSize(QSize(30, 30));
    dugme->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    dugme->setMinimumSize(60, 60);
    // The fixed vertical policy keeps every main button at one height, while the width follows the
    // caption.
    dugme->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    dugme->setFocusPolicy(Qt::NoFocus);
    dugme->setVisible(gorunur);
    // tbrMain's layout must exist before the first call; UstBarOlustur creates it right after
    // tbrMain.
    tbrMain->layout()->addWidget(dugme);
    return dugme;
}

// Follows the same pattern for the small bars, with 18-pixel icons, text beside the icon and a
// 26-pixel height; Expanding lets the buttons of a bar fill its width.
QToolButton *TfrmListeMain::kucukDugme(QFrame *bar, const QString &ad, const QString &baslik, Ikon ikon)
{
    auto *dugme = new QToolButton(bar);
    dugme->setObjectName(ad);
    dugme->setText(baslik);
    dugme->setToolTip(baslik);
    dugme->setIcon(IkonCiz(ikon, 18));
    dugme->setIconSize(QSize(18, 18));
    dugme->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    dugme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dugme->setFixedHeight(26);
    dugme->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(dugme);
    return dugme;
}

void TfrmListeMain::UstBarOlustur()
{
    // RzPanel1 and every bar below are parented to the window or the panel, so Qt deletes them
    // with it.
    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    // 65 pixels leaves room for the 60-pixel main buttons inside the layout margins.
    RzPanel1->setMinimumHeight(65);
    // The bar never widens the window beyond the screen: UstBariSigdir() drops the small
    // buttons' captions when they do not fit.
    RzPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *ust = new QHBoxLayout(RzPanel1);
    ust->setContentsMargins(4, 3, 4, 3);
    ust->setSpacing(4);

    tbrMain = new QFrame(RzPanel1);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    auto *anaBar = new QHBoxLayout(tbrMain);
    anaBar->setContentsMargins(2, 1, 2, 1);
    anaBar->setSpacing(1);
    btnArama = anaDugme(QStringLiteral("btnArama"), QStringLiteral("Arama"), Ikon::Arama);
    btnSepet = anaDugme(QStringLiteral("btnSepet"), QStringLiteral("Sepet"), Ikon::Sepet);
    btnSiparis = anaDugme(QStringLiteral("btnSiparis"), QStringLiteral("Sipariş"), Ikon::Siparis);
    btnStok = anaDugme(QStringLiteral("btnStok"), QStringLiteral("Stok"), Ikon::Stok);
    // Buttons passed false start hidden but stay in the layout, so showing one later needs no
    // rebuild.
    btnKampanya = anaDugme(QStringLiteral("btnKampanya"), QStringLiteral("Kampanya"), Ikon::Kampanya, false);
    btnFinans = anaDugme(QStringLiteral("btnFinans"), QStringLiteral("Finans"), Ikon::Finans);
    btnTaccat = anaDugme(QStringLiteral("btnTaccat"), QStringLiteral("Katalog"), Ikon::Taccat, false);
    btnKatalog = anaDugme(QStringLiteral("btnKatalog"), QStringLiteral("Kataloglar"), Ikon::Katalog);
    btnPlasiyer = anaDugme(QStringLiteral("btnPlasiyer"), QStringLiteral("Plasiyer"), Ikon::Plasiyer, false);
    btnSatisDestek = anaDugme(QStringLiteral("btnSatisDestek"), QStringLiteral("Satış\nDestek"), Ikon::SatisDestek, false);
    btnOemFiyatlar = anaDugme(QStringLiteral("btnOemFiyatlar"), QStringLiteral("Oem Fiyatlar"), Ikon::OemFiyat, false);
    btnSanalPos = anaDugme(QStringLiteral("btnSanalPos"), QStringLiteral("Sanal Pos"), Ikon::SanalPos, false);
    btnIade = anaDugme(QStringLiteral("btnIade"), QStringLiteral("İade"), Ikon::Iade, false);
    btnIstekSikayet = anaDugme(QStringLiteral("btnIstekSikayet"), QStringLiteral("İstek Öneri"), Ikon::IstekSikayet);

    // The page buttons form one group: pressing one releases the others. "İstek Öneri" opens a
    // dialog and stays out of the group.
    grpAnaDugmeler = new QButtonGroup(this);
    // With exclusive checkable buttons at most one is pressed, and clicking the pressed one leaves
    // it pressed.
    grpAnaDugmeler->setExclusive(true);
    for (QToolButton *dugme : {btnArama, btnSepet, btnSiparis, btnStok, btnKampanya, btnFinans, btnTaccat,
                               btnKatalog, btnPlasiyer, btnSatisDestek, btnOemFiyatlar, btnSanalPos, btnIade}) {
        dugme->setCheckable(true);
        grpAnaDugmeler->addButton(dugme);
    }
    // Left alignment keeps tbrMain at its own width; the stretch after it pushes the small bars
    // and the card to the right edge.
    ust->addWidget(tbrMain, 0, Qt::AlignLeft | Qt::AlignVCenter);
    ust->addStretch(1);

    // Each small bar stacks its buttons vertically, two per bar, with 3-pixel margins.
    auto kucukBar = [this](const QString &ad) {
        auto *bar = new QFrame(RzPanel1);
        bar->setObjectName(ad);
        auto *layout = new QVBoxLayout(bar);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->setSpacing(2);
        return bar;
    };
    RzToolbar1 = kucukBar(QStringLiteral("RzToolbar1"));
    btnHelp = kucukDugme(RzToolbar1, QStringLiteral("btnHelp"), QStringLiteral("Hakkında"), Ikon::Yardim);
    btnRemoteDesktop = kucukDugme(RzToolbar1, QStringLiteral("btnRemoteDesktop"), QStringLiteral("Uzaktan Yardım"), Ikon::UzakYardim);
    RzToolbar2 = kucukBar(QStringLiteral("RzToolbar2"));
    btnPasswordChange = kucukDugme(RzToolbar2, QStringLiteral("btnPasswordChange"), QStringLiteral("Şifre Değiştir"), Ikon::Sifre);
    btnTakipDenetle = kucukDugme(RzToolbar2, QStringLiteral("btnTakipDenetle"), QStringLiteral("Takip Listesi Denetle"), Ikon::TakipDenetle);
    RzToolbar3 = kucukBar(QStringLiteral("RzToolbar3"));
    RzToolButton1 = kucukDugme(RzToolbar3, QStringLiteral("RzToolButton1"), QStringLiteral("Kısayol Tuşları"), Ikon::Kisayol);
    btnCariRehber = kucukDugme(RzToolbar3, QStringLiteral("btnCariRehber"), QStringLiteral("Cari Rehber"), Ikon::CariRehber);
    RzToolbar4 = kucukBar(QStringLiteral("RzToolbar4"));
    btnVade = kucukDugme(RzToolbar4, QStringLiteral("btnVade"), QStringLiteral("Ortalama Vade Hesabı"), Ikon::Vade);
    btnMusteriBilgi = kucukDugme(RzToolbar4, QStringLiteral("btnMusteriBilgi"), QStringLiteral("Müşteri Bilgileri"), Ikon::MusteriBilgi);
    btnMusteriBilgi->setVisible(false); // sales reps only
    for (QFrame *bar : {RzToolbar1, RzToolbar2, RzToolbar3, RzToolbar4})
        ust->addWidget(bar, 0, Qt::AlignVCenter);

    // The representative card: hidden until a contact row is found for the user's sales rep.
    RzToolbar8 = new QFrame(RzPanel1);
    RzToolbar8->setObjectName(QStringLiteral("RzToolbar8"));
    auto *kartBar = new QHBoxLayout(RzToolbar8);
    kartBar->setContentsMargins(3, 3, 3, 3);
    grpTemsilci = new QGroupBox(RzToolbar8);
    grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto *kart = new QVBoxLayout(grpTemsilci);
    kart->setContentsMargins(8, 3, 8, 3);
    kart->setSpacing(0);
    lblTemsilciAdi = new QLabel(grpTemsilci);
    lblTemsilciAdi->setObjectName(QStringLiteral("lblTemsilciAdi"));
    lblTemsilciCep = new QLabel(grpTemsilci);
    lblTemsilciCep->setObjectName(QStringLiteral("lblTemsilciCep"));
    lblTemsilciMail = new QLabel(grpTemsilci);
    lblTemsilciMail->setObjectName(QStringLiteral("lblTemsilciMail"));
    // The labels are selectable so the number and address can be copied.
    for (QLabel *label : {lblTemsilciAdi, lblTemsilciCep, lblTemsilciMail}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText); // the rep's name and contacts from the database
    }
    // The chat picture beside the mobile number opens a chat with the representative.
    cxImage2 = new TTemsilciSohbetResmi(grpTemsilci);
    cxImage2->setObjectName(QStringLiteral("cxImage2"));
    // The chat picture takes its service address from the properties and is given the mobile label
    // it sits beside.
    cxImage2->servisAdresi = m_properties->TemsilciSohbetServisi();
    cxImage2->lblTemsilciCep = lblTemsilciCep;
    auto *cepSatiri = new QHBoxLayout;
    cepSatiri->setSpacing(4);
    cepSatiri->addWidget(lblTemsilciCep);
    cepSatiri->addWidget(cxImage2);
    cepSatiri->addStretch();
    kart->addWidget(lblTemsilciAdi);
    kart->addLayout(cepSatiri);
    kart->addWidget(lblTemsilciMail);
    kartBar->addWidget(grpTemsilci);
    RzToolbar8->setVisible(false);
    ust->addWidget(RzToolbar8, 0, Qt::AlignVCenter);

    // All bars stand as high as the main tool bar; a small bar whose second button is hidden
    // keeps its first button in the middle.
    const int yukseklik = tbrMain->sizeHint().height();
    for (QFrame *bar : {RzToolbar1, RzToolbar2, RzToolbar3, RzToolbar4, RzToolbar8}) {
        bar->setFixedHeight(yukseklik);
        // Only the vertical small bars get the two stretches; RzToolbar8 has a horizontal layout,
        // so the cast fails and that bar is left as it is.
        if (auto *dikey = qobject_cast<QVBoxLayout *>(bar->layout())) {
            dikey->insertStretch(0, 1);
            dikey->addStretch(1);
        }
    }
}

void TfrmListeMain::TemsilciKartiYukle()
{
    // The card is hidden first, so a user without a rep code, or a code with no matching row,
    // leaves no earlier rep's details on screen.
    RzToolbar8->setVisible(false);
    if (!m_data || m_user.CariPlasiyerKodu.isEmpty())
        return;
    // The rep code is bound as a parameter; when several rows match, only the first is read.
    const db::ResultSet rs = m_data->dbSirket.query(QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"),
                                                    {{QStringLiteral("KOD"), m_user.CariPlasiyerKodu}});
    if (rs.isEmpty())
        return;
    // The group box shows no title; the three labels carry the card.
    grpTemsilci->setTitle(QString());
    lblTemsilciAdi->setText(rs.str(0, QStringLiteral("ACIKLAMA")));
    lblTemsilciCep->setText(rs.str(0, QStringLiteral("CEPTEL")));
    lblTemsilciMail->setText(rs.str(0, QStringLiteral("EMAIL")));
    RzToolbar8->setVisible(true);
}

// Chooses between captions and icons only for the small buttons; the main buttons always keep
// their text.
void TfrmListeMain::UstBariSigdir()
{
    // btnMusteriBilgi is in the list even while hidden: its style changes with the others, and a
    // hidden button adds nothing to its bar's width.
    const QList<QToolButton *> kucukler = {btnHelp, btnRemoteDesktop, btnPasswordChange, btnTakipDenetle,
                                           RzToolButton1, btnCariRehber, btnVade, btnMusteriBilgi};
    auto bicim = [&kucukler](Qt::ToolButtonStyle stil) {
        for (QToolButton *dugme : kucukler)
            dugme->setToolButtonStyle(stil);
    };
    // Captions are restored first so the measurement below is of the full width; otherwise a bar
    // squeezed earlier would never widen back.
    bicim(Qt::ToolButtonTextBesideIcon);
    // Summed from the bars themselves: buttons may have been shown or hidden since the last
    // layout pass, and the bar's own layout would still answer with the old widths.
    const QMargins kenar = RzPanel1->layout()->contentsMargins();
    int gereken = kenar.left() + kenar.right();
    int sayi = 0;
    for (QFrame *bar : {tbrMain, RzToolbar1, RzToolbar2, RzToolbar3, RzToolbar4, RzToolbar8}) {
        // Hidden bars, such as the card when no rep was found, take no space.
        if (bar->isHidden())
            continue;
        bar->layout()->invalidate();
        gereken += bar->sizeHint().width();
        ++sayi;
    }
    // Spacing counts only between shown bars; for example, four shown bars add 3 × 4 = 12 pixels.
    gereken += qMax(0, sayi - 1) * RzPanel1->layout()->spacing();
    // The stretch between the bars is not counted because it can shrink to nothing; if the sum
    // still exceeds the window's width, every small button drops its caption.
    if (gereken > width())
        bicim(Qt::ToolButtonIconOnly);
}
