/*
 * Opens the virtual-pos payment page of the current customer, inside the embedded WebSayfasi or
 * outside it when PosExternal is set. Each show of the tab registers a payment request through a
 * stored procedure and opens the page for its number, and the refresh button repeats the same
 * path. The parent tab's "tag" property, shared with the order submission, makes one show skip
 * this, and errors go to hataBildir or are rethrown when none is set.
 */
#include "SanalPosIslemSayfasi.h"

#include "common/WebSayfasi.h"
#include "core/Messages.h"
#include "core/OdemeAdresi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kBekleyiniz = QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");
const QString kAcilmadi = QStringLiteral("Ödeme isteği kaydedilemediği için sanal pos sayfası açılmadı.");
// The request component's command time-out.
constexpr int kIstekZamanAsimi = 90;

} // namespace

// The parent widget is kept as m_sekme because tabPosShow reads and resets its "tag" property.
TSanalPosIslemSayfasi::TSanalPosIslemSayfasi(const db::Database &db, const TProgramUser &user,
                                             const TProperties &properties, QWidget *sekme)
    : QWidget(sekme)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_sekme(sekme)
{
    setObjectName(QStringLiteral("SanalPosIslemSayfasi"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);

    auto *ust = new QHBoxLayout;
    btnPos = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnPos->setObjectName(QStringLiteral("btnPos"));
    ust->addWidget(btnPos);
    ust->addStretch();
    dikey->addLayout(ust);

    WebBrowserPos = new WebSayfasi(QStringLiteral("WebBrowserPos"), QStringLiteral("Sanal pos"), this);
    dikey->addWidget(WebBrowserPos, 1);

    lblPosBekleyiniz = new QLabel(kBekleyiniz, this);
    lblPosBekleyiniz->setObjectName(QStringLiteral("lblPosBekleyiniz"));
    lblPosBekleyiniz->setAlignment(Qt::AlignCenter);
    lblPosBekleyiniz->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: #2B3A55;"));
    lblPosBekleyiniz->setMinimumHeight(40);
    dikey->addWidget(lblPosBekleyiniz);

    connect(btnPos, &QPushButton::clicked, this, &TSanalPosIslemSayfasi::tabPosShow);
}

void TSanalPosIslemSayfasi::tabPosShow()
{
    // The order submission registered its own request and opened its page already.
    if (m_sekme->property("tag").toInt() == 1) {
        m_sekme->setProperty("tag", 0);
        return;
    }
    try {
        OdemeSayfasiniAc(OdemeIstekKaydet());
    } catch (const std::exception &hata) {
        // Without a handler the exception is rethrown to the caller of the show event or the
        // button click.
        if (!hataBildir)
            throw;
        hataBildir(hata);
    }
}

qlonglong TSanalPosIslemSayfasi::OdemeIstekKaydet()
{
    db::StoredProc istek(m_db, QStringLiteral("ap_OdemeIstekKaydet"), kIstekZamanAsimi);
    istek.clearParams();
    // A direct payment with no order: amount, freight and the branch, depot and shipping fields
    // are empty or zero, and the note marks it as DIREK POS.
    istek.in(QStringLiteral("@CARIKOD"), m_user.CariKodu)
        .in(QStringLiteral("@PLASIYERMI"), m_user.Plasiyermi)
        .in(QStringLiteral("@PLASIYERKODU"), QString())
        .in(QStringLiteral("@TERMINALNO"), m_user.TerninalNo, db::DbType::Integer)
        .in(QStringLiteral("@TUMU"), false, db::DbType::Boolean)
        .in(QStringLiteral("@SIPARISNOT"), QStringLiteral("DIREK POS"))
        .in(QStringLiteral("@SEVKTIPI"), QString())
        .in(QStringLiteral("@SEVKFIRMA"), QString())
        .in(QStringLiteral("@GONDERENID"), m_user.gonderenId())
        .in(QStringLiteral("@NAKLIYE"), 0.0, db::DbType::Float)
        .in(QStringLiteral("@SUBEKODU"), QString())
        .in(QStringLiteral("@DEPOKODU"), QString())
        .in(QStringLiteral("@TUTAR"), 0.0, db::DbType::Float)
        .out(QStringLiteral("@ODEMENO"), db::DbType::Integer);
    istek.execute();
    // The output parameter as a number; OdemeSayfasiniAc treats 0 or less as no request recorded.
    return istek.output(QStringLiteral("@ODEMENO")).toLongLong();
}

void TSanalPosIslemSayfasi::OdemeSayfasiniAc(qlonglong odemeNo)
{
    if (odemeNo <= 0) {
        // No request, no page: a page for request 0 would take a payment that belongs to nothing,
        // and an earlier request's page must not stay in its place.
        WebBrowserPos->temizle();
        lblPosBekleyiniz->setText(kAcilmadi);
        UyariGoster(OdemeIstegiKaydedilemediMesaji(), Dikkat);
        return;
    }
    // The address comes from SanalPosUrl and the request number.
    AdresAc(OdemeSayfasiAdresi(m_properties.SanalPosUrl, odemeNo));
}

void TSanalPosIslemSayfasi::AdresAc(const QString &adres)
{
    lblPosBekleyiniz->setText(kBekleyiniz);
    // The leading :: picks the free function; inside the class the name would find the member
    // OdemeSayfasiniAc.
    if (m_properties.PosExternal)
        ::OdemeSayfasiniAc(adres, WebAdresKurali(m_properties));
    else
        WebBrowserPos->ac(adres, WebAdresKurali(m_properties));
}
