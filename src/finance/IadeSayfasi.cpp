/*
 * Registers a return request for the current customer through a stored procedure and opens the
 * returns page for its number in the embedded WebSayfasi, with a label below saying the page is on
 * its way or why it did not open. TabIadeShow runs IadeIstekKaydet and then IadeSayfasiniAc, and
 * routes any exception to hataBildir.
 */
#include "IadeSayfasi.h"

#include "common/WebSayfasi.h"
#include "core/Messages.h"
#include "core/OdemeAdresi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kBekleyiniz = QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");
const QString kAcilmadi = QStringLiteral("İade isteği kaydedilemediği için iade sayfası açılmadı.");

} // namespace

TIadeSayfasi::TIadeSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                           QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("IadeSayfasi"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    pnlIade = new QLabel(kBekleyiniz, this);
    pnlIade->setObjectName(QStringLiteral("pnlIade"));
    pnlIade->setAlignment(Qt::AlignCenter);
    pnlIade->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold; color: #2B3A55;"));
    pnlIade->setMinimumHeight(40);
    WebBrowserIade = new WebSayfasi(QStringLiteral("WebBrowserIade"), QStringLiteral("İade"), this);
    dikey->addWidget(WebBrowserIade, 1);
    dikey->addWidget(pnlIade);
}

QString TIadeSayfasi::IadeAdresi(const QString &iadeUrl, qlonglong iadeNo)
{
    // For iadeNo 42 the address gets the parameter iadegirisid with the value "42", added to
    // iadeUrl by SorguluAdres.
    return SorguluAdres(iadeUrl, {{QStringLiteral("iadegirisid"), QString::number(iadeNo)}});
}

void TIadeSayfasi::TabIadeShow()
{
    try {
        IadeSayfasiniAc(IadeIstekKaydet());
    } catch (const std::exception &hata) {
        // Without a handler the exception is rethrown to whoever raised the show event.
        if (!hataBildir)
            throw;
        hataBildir(hata);
    }
}

qlonglong TIadeSayfasi::IadeIstekKaydet()
{
    // A sales rep is identified by the rep code and no name; anyone else by the terminal number as
    // text and the customer's name.
    const bool plasiyer = m_user.isSalesRep();
    db::StoredProc istek(m_db, QStringLiteral("ap_IadeIstekKaydet"));
    istek.clearParams();
    istek.in(QStringLiteral("@CARIKOD"), m_user.CariKodu)
        .in(QStringLiteral("@ROLE"), m_user.IadeYetki)
        .in(QStringLiteral("@KULLID"), plasiyer ? m_user.PlasiyerKodu : QString::number(m_user.TerninalNo))
        .in(QStringLiteral("@KULLISIM"), plasiyer ? QString() : m_user.Cariisim)
        .in(QStringLiteral("@PLASIYERMI"), plasiyer, db::DbType::Boolean)
        .out(QStringLiteral("@IADENO"), db::DbType::Integer);
    istek.execute();
    return istek.output(QStringLiteral("@IADENO")).toLongLong();
}

void TIadeSayfasi::IadeSayfasiniAc(qlonglong iadeNo)
{
    // Zero or a negative number means no request: the browser is emptied so an earlier request's
    // page does not stay, and the label gives the reason.
    if (iadeNo <= 0) {
        WebBrowserIade->temizle();
        pnlIade->setText(kAcilmadi);
        UyariGoster(QStringLiteral("İade isteği kaydedilemedi. İade sayfası açılmadı; lütfen tekrar deneyiniz."), Dikkat);
        return;
    }
    pnlIade->setText(kBekleyiniz);
    WebBrowserIade->ac(IadeAdresi(m_properties.IadeUrl, iadeNo), WebAdresKurali(m_properties));
}
