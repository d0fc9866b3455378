#pragma once

#include <QList>
#include <QString>

namespace db { class Database; }

// One item of the sales rep drop-downs cmbPlsPrim and cmbPlasiyer.
struct PlasiyerOgesi {
    QString Deger;     // the sales rep code
    QString Aciklama;  // the text shown: the code as well
};

// Every sales rep code that some customer carries, once each, in code order; both drop-downs
// get this list (an empty answer leaves them as they are). Throws db::DbError.
QList<PlasiyerOgesi> PlasiyerListeleriYukle(const db::Database &db);
