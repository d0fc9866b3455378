#pragma once

#include "mainwindow/AnaPencereFixture.h"

#include "common/frmPreloader.h"
#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "db/DbError.h"
#include "db/EmbeddedFunctions.h"
#include "db/ProcedureRegistry.h"
#include "mainwindow/SayfaKontrol.h"

#include <QDir>
#include <gtest/gtest.h>

// The captions of a grid's shown columns, in screen order.
inline QStringList basliklar(const GridView *g)
{
    QStringList out;
    for (const int c : g->visibleColumnsInViewOrder())
        out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// What a procedure of the analysis pages received.
struct ProsedurCagrisi {
    QString ad;
    QVariantMap girdiler; // by parameter name with "@"; a null value: sent as null
    bool varMi(const QString &p) const { return girdiler.contains(p); }
};

// The assembled window of a rep or of the support desk on the small demo database, with the
// company connection replaced by one whose procedures record their inputs (and one of them fails
// when asked to). The embedded "today" is the demo's.
class PanelOrtami {
public:
    PanelOrtami() { db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 30)); }); }
    ~PanelOrtami() { db::setEmbeddedNow({}); }

    void plasiyerKur()
    {
        fx.kurPlasiyer(QStringLiteral("1203"));
        basla();
    }
    void destekKur()
    {
        fx.kurDestek(QStringLiteral("1203"));
        basla();
    }

    // From now on the window's connection records every procedure call.
    void kaydet(const QString &bozukProsedur = {})
    {
        auto temel = companydb::procedureRegistry();
        auto kayitli = std::make_shared<db::ProcedureRegistry>();
        for (const QString &ad : temel->names()) {
            const db::ProcedureRegistry::Entry *e = temel->find(ad);
            kayitli->add(e->name, e->parameters, [this, e, bozukProsedur](db::ProcedureCall &c) {
                ProsedurCagrisi k{e->name, {}};
                for (const QString &p : e->parameters)
                    if (c.has(p))
                        k.girdiler.insert(p, c.arg(p));
                cagrilar.append(k);
                if (bekleme)
                    beklemeGorunurdu = bekleme->isVisible();
                if (e->name.compare(bozukProsedur, Qt::CaseInsensitive) == 0)
                    throw db::DbError(QStringLiteral("Sorgu zaman aşımına uğradı"));
                return e->fn(c);
            });
        }
        const QDir klasor(fx.companyDb.dir());
        db::ConnectionSettings ayar = companydb::connectionSettings(klasor.filePath(companydb::companyFileName()),
                                                                    klasor.filePath(companydb::erpFileName()));
        ayar.procedures = kayitli;
        fx.data->dbSirket = db::Database::open(ayar);
    }

    QList<ProsedurCagrisi> cagrilari(const QString &ad) const
    {
        QList<ProsedurCagrisi> out;
        for (const ProsedurCagrisi &c : cagrilar)
            if (c.ad.compare(ad, Qt::CaseInsensitive) == 0)
                out << c;
        return out;
    }

    template <typename T>
    T *sayfa(QWidget *tab) const
    {
        return tab->findChild<T *>();
    }

    // The page shown in the window, saved as a picture when LURDA_EKRAN_KLASORU names a folder.
    void resim(SayfaKontrol *alan, QWidget *tab, QWidget *ust, const QString &ad)
    {
        fx.frm->pgcWorkArea->setCurrentWidget(ust);
        alan->setCurrentWidget(tab);
        const QString klasor = qEnvironmentVariable("LURDA_EKRAN_KLASORU");
        if (klasor.isEmpty())
            return;
        QDir().mkpath(klasor);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(fx.frm->grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")))) << ad.toStdString();
    }

    AnaPencereFixture fx;
    QList<ProsedurCagrisi> cagrilar;
    TfrmPreloader *bekleme = nullptr;
    bool beklemeGorunurdu = false;

private:
    void basla()
    {
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        fx.frm->resize(1400, 800);
        fx.frm->show();
    }
};
