#pragma once

#include "common/grid/GridView.h"
#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

// The search page of the demo dealer 1203 (terminal 2) on its own copy of a small demo company
// database, with a recording message seam. Every statement the page sends for a search is
// recorded and then run on the database, unless a test answers it with rows of its own.
class AramaFixture {
public:
    struct Gonderilen {
        QString sql;
        db::Params params;
    };

    AramaFixture()
    {
        user.KullaniciKodu = user.CariKodu = companydb::kDemoDealerCode;
        user.TerninalNo = companydb::kDemoDealerTerminal;
        user.Aramayapsin = true;
        data.dbSirket = companyDb.db();
        sayfa = std::make_unique<TAramaSayfasi>(data, properties, user);
        sayfa->kancalar.sorgu = [this](const QString &sql, const db::Params &params) {
            gonderilen.push_back({sql, params});
            if (cevap)
                return *cevap;
            return companyDb.db().query(sql, params);
        };
        sayfa->kancalar.aktifSure = [] { return 7; };
        sayfa->kancalar.hataRaporla = [this](const std::exception &e) { hatalar << QString::fromLocal8Bit(e.what()); };
        sayfa->FiltreleriYukle();
    }

    // A sales rep working for the demo dealer.
    void plasiyerOl()
    {
        const companydb::DemoLogin rep = companyDb.login(QStringLiteral("plasiyer"));
        user.KullaniciKodu = rep.code;
        user.PlasiyerKodu = companyDb.db().scalar(QStringLiteral("SELECT plasiyer_kodu FROM tb_plasiyer WHERE plasiyer_giris_kodu = :K"),
                                                  {{QStringLiteral("K"), rep.code}}).toString();
        user.Plasiyermi = QStringLiteral("E");
        user.KullaniciTipi = 1;
        user.Aramayapsin = false;
    }

    // The value a parameter had in the last statement sent; throws when it was not sent.
    QVariant sonParametre(const QString &ad) const
    {
        if (gonderilen.empty())
            throw std::runtime_error("no statement was sent");
        for (const db::Param &p : gonderilen.back().params)
            if (p.name.compare(ad, Qt::CaseInsensitive) == 0)
                return p.value;
        throw std::runtime_error(("parameter not sent: " + ad).toStdString());
    }

    // Searches for a quick-search text.
    void ara(const QString &metin)
    {
        sayfa->edtHizliArama->setText(metin);
        sayfa->actBulExecute();
    }

    static int bulIndex(const QComboBox *combo, const QString &deger)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toString() == deger)
                return i;
        return -1;
    }

    QStringList mesajlar() const
    {
        QStringList out;
        for (const auto &m : messages.shown)
            out << m.text;
        return out;
    }

    // The model row of the first result row for which the predicate holds; -1 when none does.
    template <typename F>
    int satirBul(F &&kosul) const
    {
        const db::ResultSet &rs = sayfa->qryListe();
        for (int r = 0; r < rs.rowCount(); ++r)
            if (kosul(rs, r))
                return r;
        return -1;
    }

    void satiraGit(int satir)
    {
        GridView *grid = sayfa->grdArama;
        grid->setCurrentIndex(grid->gridModel()->index(satir, sayfa->kolonIndex(QStringLiteral("grdAramaViewstokkodu"))));
    }

    companydb::TemporaryCompanyDatabase companyDb;
    RecordingMessageSeam messages;
    ScopedMessageSeam messageScope{&messages};
    QTemporaryDir programDir;
    TProperties properties{programDir.path()};
    TProgramUser user;
    TDataListeModul data{properties, user};
    std::unique_ptr<TAramaSayfasi> sayfa;
    std::vector<Gonderilen> gonderilen;
    std::optional<db::ResultSet> cevap;
    QStringList hatalar;
};

// Texts in failure messages as text, not as an array of characters.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A result set with the given columns and rows, for tests that need exact cell values.
inline db::ResultSet sonucKumesi(const QStringList &sutunlar, const QList<QVariantList> &satirlar)
{
    db::ResultSet rs;
    rs.setColumns(sutunlar);
    for (const QVariantList &satir : satirlar)
        rs.appendRow(satir);
    return rs;
}
