/*
 * Embeds the web page of a second payment system for the current user and customer, with a button
 * that reloads it. DigerSanalPos looks up the system's base address in the database and
 * SanalPos2Adresi builds the page's address from a base; tabPos2Show opens it from the public
 * SanalPOsUrl2, which the caller sets.
 */
#include "SanalPos2Sayfasi.h"

#include "common/WebSayfasi.h"
#include "core/OdemeAdresi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSanalPos2Sayfasi::TSanalPos2Sayfasi(const TProgramUser &user, const TProperties &properties, QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("SanalPos2Sayfasi"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    auto *ust = new QHBoxLayout;
    btnPos2 = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnPos2->setObjectName(QStringLiteral("btnPos2"));
    ust->addWidget(btnPos2);
    ust->addStretch();
    dikey->addLayout(ust);
    WebBrowserPos2 = new WebSayfasi(QStringLiteral("WebBrowserPos2"), QStringLiteral("Sanal pos"), this);
    dikey->addWidget(WebBrowserPos2, 1);
    connect(btnPos2, &QPushButton::clicked, this, &TSanalPos2Sayfasi::tabPos2Show);
}

std::optional<QString> TSanalPos2Sayfasi::DigerSanalPos(const db::Database &db)
{
    const db::ResultSet rs = db.query(
        QStringLiteral("select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = 'PERNAKOLU'"));
    // No active row gives no address; with several rows only the first row's URL is used.
    if (rs.isEmpty())
        return std::nullopt;
    return rs.str(0, "URL");
}

QString TSanalPos2Sayfasi::SanalPos2Adresi(const QString &sanalPosUrl2, const TProgramUser &user)
{
    // The suffix is appended with no separator, so the base address has to end with one; amount
    // and order number are fixed at 0 and the amount is left open.
    return SorguluAdres(sanalPosUrl2 + QStringLiteral("sanalpos3"),
                        {{QStringLiteral("Tutar"), QStringLiteral("0")},
                         {QStringLiteral("SabitTutar"), QStringLiteral("false")},
                         {QStringLiteral("KullId"), user.gonderenId()},
                         {QStringLiteral("CariKod"), user.CariKodu},
                         {QStringLiteral("SiparisNo"), QStringLiteral("0")}});
}

void TSanalPos2Sayfasi::tabPos2Show()
{
    // The second system is an extra: a page that does not open leaves the rest of the area alone.
    try {
        WebBrowserPos2->ac(SanalPos2Adresi(SanalPOsUrl2, m_user), WebAdresKurali(m_properties));
    } catch (const std::exception &) {
    }
}
