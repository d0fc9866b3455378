#include "CanliBaglanti.h"

#include "DataListeModul.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QTimer>

namespace canli {

namespace {

db::Params anahtar(const QString &programAdi, const QString &veritabani)
{
    return {{QStringLiteral("PROGRAM_ADI"), programAdi}, {QStringLiteral("VERITABANI"), veritabani}};
}

} // namespace

void BaglantiKaydet(const db::Database &db, const QString &programAdi, const QString &veritabani)
{
    const db::Params p = anahtar(programAdi, veritabani);
    if (db.exec(QStringLiteral("UPDATE tb_baglanti SET SON_GORULME = GETDATE()"
                               " WHERE PROGRAM_ADI = :PROGRAM_ADI AND VERITABANI = :VERITABANI"),
                p) > 0)
        return;
    db.exec(QStringLiteral("INSERT INTO tb_baglanti (PROGRAM_ADI, VERITABANI, SON_GORULME)"
                           " VALUES (:PROGRAM_ADI, :VERITABANI, GETDATE())"),
            p);
}

void BaglantiSil(const db::Database &db, const QString &programAdi, const QString &veritabani)
{
    db.exec(QStringLiteral("DELETE FROM tb_baglanti WHERE PROGRAM_ADI = :PROGRAM_ADI AND VERITABANI = :VERITABANI"),
            anahtar(programAdi, veritabani));
}

} // namespace canli

TCanliBaglanti::TCanliBaglanti(std::function<db::Database()> baglanti, QString programAdi, QString veritabani,
                               QObject *parent)
    : QObject(parent), m_baglanti(std::move(baglanti)), m_programAdi(std::move(programAdi)),
      m_veritabani(std::move(veritabani))
{
    setObjectName(QStringLiteral("CanliBaglanti"));
    tmrCanli = new QTimer(this);
    tmrCanli->setObjectName(QStringLiteral("tmrCanli"));
    tmrCanli->setInterval(kYenilemeMs);
    connect(tmrCanli, &QTimer::timeout, this, &TCanliBaglanti::Yenile);
}

TCanliBaglanti *TCanliBaglanti::olustur(TDataListeModul &data, QObject *parent)
{
    // The name the login connected with (the login accepts only the installation's code), from
    // which the online list reads the customer code. A sales rep's terminal becomes 1 after the
    // login, so his row may name another terminal than his connection; a rep is never listed as
    // a customer either way.
    const QString programAdi = data.uygulamaAdi(data.user().KullaniciKodu);
    QPointer<TDataListeModul> canli(&data);
    return new TCanliBaglanti([canli] { return canli ? canli->dbSirket : db::Database(); }, programAdi,
                              data.properties().KDatabase(), parent);
}

TCanliBaglanti::~TCanliBaglanti()
{
    Kapat();
}

bool TCanliBaglanti::yaz()
{
    const db::Database db = m_baglanti ? m_baglanti() : db::Database();
    if (!db.isOpen() || db.kind() != QLatin1String("embedded"))
        return false;
    try {
        canli::BaglantiKaydet(db, m_programAdi, m_veritabani);
        return true;
    } catch (const std::exception &) {
        return false; // busy or gone: the next tick tries again
    }
}

bool TCanliBaglanti::Kaydet()
{
    if (!yaz())
        return false;
    m_kayitli = true;
    tmrCanli->start();
    return true;
}

void TCanliBaglanti::Yenile()
{
    if (m_kayitli)
        yaz();
}

void TCanliBaglanti::Kapat()
{
    tmrCanli->stop();
    if (!m_kayitli)
        return;
    m_kayitli = false;
    const db::Database db = m_baglanti ? m_baglanti() : db::Database();
    if (!db.isOpen() || db.kind() != QLatin1String("embedded"))
        return;
    try {
        canli::BaglantiSil(db, m_programAdi, m_veritabani);
    } catch (const std::exception &) {
        // the row goes stale and stops counting after a few minutes
    }
}
