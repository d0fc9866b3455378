#pragma once

#include "companydb/CompanyDatabase.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"
#include "db/ProcedureRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

// A small demo company database opened with a procedure registry in which every basket and
// order procedure is recorded (name and inputs) before it runs. Procedures the company database
// does not have yet are stood in for by simple ones; those that decide the order path (payment
// routing, missing items, recording) are always scripted by the test.
class SepetFixture : public ::testing::Test {
protected:
    struct Cagri {
        QString ad;
        std::map<QString, QVariant> girdiler; // "@NAME" -> value
    };

    // What the scripted procedures answer.
    bool odemeyeYonlendir = false;
    double odemeTutari = 0;
    int odemeNo = 0;
    bool odemeHata = false; // the payment request is refused
    QList<QVariantList> eksikSatirlar;  // STOK_KODU, STOK_ADI, MARKA, EKSIKMIKTAR
    QString eksikListeHataDurumu; // when set, the missing-items list fails with this SQLSTATE
    bool eksikSilHata = false;
    std::function<void(const db::Database &)> eksikSilEtki; // what the scripted cancelling changes
    bool kaydetHata = false;
    QString kaydetHataDurumu; // SQLSTATE of the recording's error ("08S01": the connection dropped)
    QString kaydetMesaj = QStringLiteral(" No: 42");
    QList<QStringList> sevkTipleri{{QStringLiteral("SEÇİNİZ"), QString(), QString()},
                                   {QStringLiteral("KARGO"), QStringLiteral("Anlaşmalı kargo"), QStringLiteral("12.12.2026")}};
    // ap_Sepet answers fixed totals when set
    bool sabitToplamlar = false;
    double brut = 0, satirIsk = 0, toplamIsk = 0, kdv = 0;

    companydb::TemporaryCompanyDatabase temp;
    QTemporaryDir programDir;
    db::Database db;
    TProperties properties{programDir.path()};
    TProgramUser user;
    RecordingMessageSeam seam;
    ScopedMessageSeam scopedSeam{&seam};
    std::vector<Cagri> cagrilar;
    QStringList urunler; // product codes of the demo data with a price

    void SetUp() override;

    std::vector<Cagri> cagrilarinAdi(const QString &ad) const;
    bool cagrildi(const QString &ad) const { return !cagrilarinAdi(ad).empty(); }

    void bayiOl();
    void plasiyerOl();
    qlonglong satirEkle(const QString &stokKodu, double miktar, const QString &plasiyermi,
                        const QString &plasiyerKodu, int terminal, bool onay = false);
    int satirSayisi() const;
    QStringList mesajlar() const;

private:
    void kaydet(db::ProcedureRegistry &r, const QString &ad, const QStringList &parametreler,
                db::ProcedureFn yedek, bool herZamanYedek);
};
