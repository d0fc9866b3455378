#pragma once

// What the order closing tests share: the demo company database with the embedded ERP on the same
// connection, a support user with a sales rep code and ERP login, and small readers of the ERP's
// order lines.

#include "orders/frmMarkaSiparisKapatma.h"
#include "orders/frmSiparisKapatma.h"

#include "SirketTestOrtami.h"
#include "common/HataYakalayici.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"
#include "erp/EmbeddedErp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QItemSelectionModel>

class SiparisKapatmaOrtami : public SirketTestOrtami {
protected:
    SiparisKapatmaOrtami()
        : erp(db(), QStringLiteral("DEMO"))
    {
        destekGirisi(QStringLiteral("destek"));
        user.PlasiyerKodu = QStringLiteral("DST07");
        user.TicarisetUser = QStringLiteral("TICARI");
        properties.AktarimSirketi = QStringLiteral("DEMO");
        properties.IsCokluSube = true;
    }

    std::unique_ptr<TfrmSiparisKapatma> cariDialogu()
    {
        return std::make_unique<TfrmSiparisKapatma>(db(), user, properties, erp.kernelFactory());
    }
    std::unique_ptr<TfrmMarkaSiparisKapatma> markaDialogu()
    {
        return std::make_unique<TfrmMarkaSiparisKapatma>(db(), user, properties, erp.kernelFactory());
    }

    // The open lines of a customer in branch 0 as the dialog lists them; shown at a size that fits
    // the grid when asked.
    std::unique_ptr<TfrmSiparisKapatma> cariListesi(const QString &cari, bool bakiyeIslem = false, bool goster = false)
    {
        auto d = cariDialogu();
        if (goster) {
            d->resize(1100, 600);
            d->show();
        }
        d->edtCariKodu->setText(cari);
        d->chkSiparisBakiyeIslem->setChecked(bakiyeIslem);
        d->btnStokGetirClick();
        EXPECT_TRUE(d->listeAcik());
        return d;
    }

    static void subeSec(TSiparisKapatmaTemel &d, int sube)
    {
        const int i = d.cmbSubeKodu->findText(QString::number(sube));
        ASSERT_GE(i, 0) << sube;
        d.cmbSubeKodu->setCurrentIndex(i);
    }

    // Selects the listed rows whose order line key (INCKEYNO) is given, in this order.
    static void sec(TSiparisKapatmaTemel &d, const QList<qlonglong> &anahtarlar)
    {
        GridModel *m = d.grdStokView->gridModel();
        QItemSelectionModel *s = d.grdStokView->selectionModel();
        s->clearSelection();
        for (qlonglong k : anahtarlar) {
            bool bulundu = false;
            for (int r = 0; r < m->rowCount(); ++r) {
                if (d.qryMusteriSiparis().toInt(m->sourceRow(r), QStringLiteral("INCKEYNO")) == k) {
                    s->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    bulundu = true;
                }
            }
            EXPECT_TRUE(bulundu) << "listelenmeyen satır " << k;
        }
    }

    static QList<qlonglong> listelenen(const TSiparisKapatmaTemel &d)
    {
        QList<qlonglong> out;
        for (int r = 0; r < d.qryMusteriSiparis().rowCount(); ++r)
            out << d.qryMusteriSiparis().toInt(r, QStringLiteral("INCKEYNO"));
        return out;
    }

    // Every customer order line's state and closing stamp, by key.
    QMap<qlonglong, QString> satirDurumlari() const
    {
        QMap<qlonglong, QString> out;
        const db::ResultSet rs = db().query(QStringLiteral(
            "SELECT INCKEYNO, STHAR_HTUR || '|' || IFNULL(YEDEK17, '') AS D FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C'"));
        for (int r = 0; r < rs.rowCount(); ++r)
            out.insert(rs.toInt(r, QStringLiteral("INCKEYNO")), rs.str(r, QStringLiteral("D")));
        return out;
    }
    QString htur(qlonglong anahtar) const
    {
        return db().scalar(QStringLiteral("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE INCKEYNO = :K"), {{QStringLiteral("K"), anahtar}})
            .toString();
    }
    // The closing marks of the stock movements delivered against an order line.
    QStringList hareketTurleri(qlonglong anahtar) const
    {
        const db::ResultSet rs = db().query(
            QStringLiteral("SELECT IFNULL(h.STHAR_SIP_TURU, '') AS T FROM TBLSTHAR h JOIN TBLSIPATRA p"
                           " ON p.FISNO = h.STHAR_SIPNUM AND p.STRA_SIPKONT = h.STRA_SIPKONT AND p.STOK_KODU = h.STOK_KODU"
                           " WHERE p.INCKEYNO = :K ORDER BY h.INCKEYNO"),
            {{QStringLiteral("K"), anahtar}});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.str(r, QStringLiteral("T"));
        return out;
    }
    QStringList gosterilen() const
    {
        QStringList out;
        for (const auto &s : seam.shown)
            out << (s.question ? QStringLiteral("?") : QString::number(s.kind)) + QLatin1Char('|') + s.text;
        return out;
    }

    erp::EmbeddedErp erp;
};
