#pragma once

#include "AnaPencereFixture.h"

#include "finance/CariHareketSayfasi.h"
#include "finance/frmFaturaDetay.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

// The demo dealer on the statement page, past the account password, with the statement loaded;
// dagitim, when given, is the installation's Dagitim.ini.
struct FaturaOrtami : AnaPencereFixture {
    explicit FaturaOrtami(const QByteArray &dagitim = {})
    {
        if (!dagitim.isEmpty()) {
            QFile dosya(program.filePath(QStringLiteral("Dagitim.ini")));
            if (dosya.open(QIODevice::WriteOnly))
                dosya.write(dagitim);
        }
        kurBayi();
        frm->diyaloglar.girisEkrani();
        frm->diyaloglar.netsisSifre = [] { return int(QDialog::Accepted); };
        frm->resize(1280, 760);
        frm->show();
        frm->btnFinansClick();
        sayfa = frm->cariHareketSayfasi();
        sayfa->btnCariHesap->click();
    }
    // The statement row of a document number.
    int satir(const QString &belge) const
    {
        const db::ResultSet &h = sayfa->hareketler();
        for (int r = 0; r < h.rowCount(); ++r)
            if (h.str(r, QStringLiteral("BELGE_NO")) == belge)
                return r;
        return -1;
    }
    // Double-clicks the row's description cell; the dialog, if one opened, goes to adim.
    bool ac(const QString &belge, const std::function<void(TFrmFaturaDetay &)> &adim)
    {
        const int r = satir(belge);
        EXPECT_GE(r, 0) << belge.toStdString();
        return modalPencereIle<TFrmFaturaDetay>([&] { sayfa->grdCarihareketViewCellDblClick(r, 2); }, adim);
    }
    QString ilkFatura() const
    {
        return companyDb.db().query(QStringLiteral(
            "SELECT belge_no FROM tblcahar WHERE cari_kod = '1203' AND hareket_turu = 'FATURA' ORDER BY inckeyno LIMIT 1")).str(0, 0);
    }
    TCariHareketSayfasi *sayfa = nullptr;
};
