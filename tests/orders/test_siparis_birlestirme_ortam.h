#pragma once

// What the dispatch note tests share: a demo company database with the embedded ERP over the same
// connection, a support user, and helpers that list, select and count.

#include "../SirketTestOrtami.h"

#include "common/grid/GridView.h"
#include "core/Para.h"
#include "erp/EmbeddedErp.h"
#include "orders/frmSiparisBirlestirme.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>
#include <set>

namespace birlestirme_test {

using namespace orders;

const QString kBayi = QStringLiteral("1203");

class SiparisBirlestirmeTest : public SirketTestOrtami {
protected:
    SiparisBirlestirmeTest()
        : erp(db(), QStringLiteral("DEMO"))
    {
        properties.AktarimSirketi = QStringLiteral("DEMO");
        properties.SeriOtomatik = true;
        properties.SeriNo = QStringLiteral("R");
        user.KullaniciTipi = 2;
        user.KullaniciKodu = QStringLiteral("destek");
        user.PlasiyerKodu = QStringLiteral("DST");
        user.TicarisetUser = QStringLiteral("TICARI");
        // The company's shipment list; the company schema brings it in its next version.
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tb_siparis_temp (siparis_no INTEGER, stok_kodu TEXT)"));
    }

    std::unique_ptr<TfrmSiparisBirlestirme> diyalog()
    {
        auto d = std::make_unique<TfrmSiparisBirlestirme>(db(), user, properties, erp.kernelFactory());
        d->rehber = [](TRehberListType) { return QString(); };
        return d;
    }

    // Lists the customer's open lines as the callers do.
    std::unique_ptr<TfrmSiparisBirlestirme> listele(const QString &cari, bool bakiyeIslem = false)
    {
        auto d = diyalog();
        d->edtCariKodu->setText(cari);
        d->chkSiparisBakiyeIslem->setChecked(bakiyeIslem);
        EXPECT_TRUE(d->edtCariKoduExit());
        d->btnStokGetirClick();
        return d;
    }

    // Selects the grid rows whose INCKEYNO is among the keys.
    static void sec(TfrmSiparisBirlestirme &d, const std::set<qlonglong> &anahtarlar)
    {
        QAbstractItemModel *m = d.grdStok->model();
        d.grdStok->clearSelection();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (anahtarlar.count(m->index(r, kIrsSira).data(Qt::EditRole).toLongLong()))
                d.grdStok->selectionModel()->select(m->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    qlonglong sayi(const QString &sql, const db::Params &p = {}) const { return db().scalar(sql, p).toLongLong(); }
    double miktar(const QString &sql, const db::Params &p = {}) const { return db().scalar(sql, p).toDouble(); }
    qlonglong irsaliyeSayisi() const { return sayi(QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP='3'")); }
    double teslim(qlonglong inckey) const
    {
        return miktar(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE INCKEYNO=:K"), {{"K", inckey}});
    }

    // Open lines of the demo dealer (key, order, product, open quantity, stock on hand).
    struct Acik {
        qlonglong key;
        QString fisno;
        QString stok;
        double kalan;
        double bakiye;
    };
    // The customer's open lines of branch 0, the branch the dialog starts on; the demo also has
    // orders of other branches.
    std::vector<Acik> acikSatirlar(const QString &ekKosul = {}) const
    {
        const db::ResultSet rs = db().query(
            QStringLiteral("SELECT p.INCKEYNO, p.FISNO, p.STOK_KODU, p.STHAR_GCMIK - p.FIRMA_DOVTUT AS KALAN, v.STOK_BAKIYE"
                           " FROM TBLSIPATRA p JOIN QIV_VW_STOKSABIT v ON v.STOK_KODU = p.STOK_KODU"
                           " WHERE p.STHAR_FTIRSIP='6' AND p.STHAR_CARIKOD=:C AND p.STHAR_HTUR='H'"
                           " AND p.STHAR_GCMIK > p.FIRMA_DOVTUT AND IFNULL(p.C_YEDEK6,'') <> 'P' AND p.SUBE_KODU = 0 ")
                + ekKosul + QStringLiteral(" ORDER BY p.INCKEYNO"),
            {{"C", kBayi}});
        std::vector<Acik> v;
        for (int r = 0; r < rs.rowCount(); ++r)
            v.push_back({rs.toInt(r, 0), rs.str(r, 1), rs.str(r, 2), rs.toDouble(r, 3), rs.toDouble(r, 4)});
        return v;
    }

    erp::EmbeddedErp erp;
};

} // namespace birlestirme_test
