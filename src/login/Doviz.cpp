/*
 * Reads the euro and dollar rates from TB_DOVIZ by their configured ids and formats a rate with
 * four decimals in Turkish style.
 */
#include "Doviz.h"

#include "core/Properties.h"
#include "db/Database.h"

#include <QLocale>

namespace {

double kur(const db::Database &db, int dovizId)
{
    return db.scalar(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
                     {{QStringLiteral("DOVIZ_ID"), dovizId}})
        .toDouble();
}

} // namespace

DovizKurlari DovizYukle(const db::Database &db, const TProperties &props)
{
    // Two separate queries are run, the euro first and then the dollar.
    return {kur(db, props.EuroID()), kur(db, props.DolarID())};
}

QString DovizKuruMetni(double kur)
{
    QLocale turkce(QLocale::Turkish);
    turkce.setNumberOptions(QLocale::OmitGroupSeparator);
    return turkce.toString(kur, 'f', 4);
}
