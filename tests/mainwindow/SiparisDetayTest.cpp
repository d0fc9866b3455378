// "Sipariş Aç" of the approval queue in the assembled support window: the order detail opens for
// the focused order, and a transfer through the embedded ERP takes the order out of the queue.

#include "AnaPencereFixture.h"

#include "common/grid/GridView.h"
#include "common/grid/TurkishNumberFormat.h"
#include "mainwindow/SayfaKontrol.h"
#include "login/DataListeModul.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmSiparisDetay.h"
#include "orders/test_siparis_onay_gridi.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Joins the fixture with KuyrukGridi on the order approval page. alan reads one tb_siparis column
// as text; the column name is spliced into the SQL, and only fixed names are passed.
class DetayPenceresi : public AnaPencereFixture, public KuyrukGridi {
public:
    TSiparisOnaySayfasi &sayfa() override { return *frm->siparisOnaySayfasi(); }
    QString alan(const char *kolon, qlonglong no)
    {
        return companyDb.db()
            .scalar(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = :N").arg(QLatin1String(kolon)),
                    {{QStringLiteral("N"), no}})
            .toString();
    }
};

TEST(SiparisDetay, OpenedFromTheQueueTransfersTheFocusedOrderAndTheQueueLetsItGo)
{
    DetayPenceresi fx;
    // A support login for customer 1203.
    fx.kurDestek(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    frm.resize(1540, 845);
    frm.show();
    frm.btnSatisDestek->click();
    frm.pgcSatisDestek->setCurrentWidget(frm.tabSiparisOnay);
    fx.sayfa().chkKilit->setChecked(false);
    fx.sayfa().btnYenile->click();

    // The same order the queue is expected to list: the lowest unapproved, unlocked order of 1203.
    const qlonglong no = fx.companyDb.db()
                             .scalar(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = '1203'"
                                                    " AND onaylanmis = 'H' AND kilitli = 'H'"))
                             .toLongLong();
    ASSERT_GE(fx.satirOf(no), 0);
    fx.odakla(no);

    // What "Finans" must show: the account's movements added up here, one by one in whole kuruş.
    qlonglong borc = 0, alacak = 0;
    const db::ResultSet hareketler = fx.companyDb.db().query(
        QStringLiteral("SELECT borc, alacak FROM tblcahar WHERE cari_kod = '1203'"));
    // Each amount is rounded to whole kuruş before it is summed, so floating-point error does not
    // pile up over many rows. For example, 12.34 becomes 1234.
    for (int r = 0; r < hareketler.rowCount(); ++r) {
        borc += qRound64(hareketler.toDouble(r, QStringLiteral("borc")) * 100);
        alacak += qRound64(hareketler.toDouble(r, QStringLiteral("alacak")) * 100);
    }
    // Both sides must be non-zero so that the three fields are checked against real totals.
    ASSERT_GT(borc, 0);
    ASSERT_GT(alacak, 0);
    // Converts kuruş back to lira and formats with grouping and two decimals. Example: 123456 is
    // formatted as 1234.56 with thousands grouping. The second pattern section covers negatives.
    const auto tl = [](qlonglong kurus) { return TurkishNumberFormat::format(QStringLiteral(",0.00;-,0.00"), kurus / 100.0); };
    QStringList yaslandirma;
    // The ageing report is replaced by a recorder of the customer codes it is asked for.
    frm.kancalar.yaslandirmaRaporu = [&](const QString &cari) { yaslandirma << cari; };

    int acilan = 0;
    // The hook runs on each "Sipariş Aç", and acilan counts the openings.
    frm.siparisDetayGoster = [&](TFrmSiparisDetay &d) {
        ++acilan;
        EXPECT_EQ(d.parentWidget(), &frm);
        EXPECT_EQ(d.SiparisNo, no);
        d.resize(1400, 800);
        d.show();
        EXPECT_EQ(d.edtSipNo->text(), QString::number(no));
        EXPECT_EQ(d.edtCariKodu->text(), QStringLiteral("1203"));
        EXPECT_GT(d.cxGrid1DBTableView1->model()->rowCount(), 0);
        EXPECT_EQ(d.edtBorc->text(), tl(borc));
        EXPECT_EQ(d.edtAlacak->text(), tl(alacak));
        // The balance field shows the size of the difference without a sign, whichever side is
        // larger.
        EXPECT_EQ(d.edtBakiye->text(), tl(std::abs(borc - alacak)));
        EXPECT_FALSE(d.edtPuan->text().isEmpty());
        // Cleared so that only the request made by btnRehber is counted.
        yaslandirma.clear();
        d.btnRehber->click();
        EXPECT_EQ(yaslandirma, QStringList{QStringLiteral("1203")});
        d.edtCevap->setPlainText(QStringLiteral("Yarın sevk edilecek"));
        d.grab().save(QDir::temp().filePath(QStringLiteral("siparis_detay_pencereden.png")));
        fx.messages.clear();
        // One yes is queued for whichever question this opening asks.
        fx.messages.answers = {true};
        // The demo company wants the accounting approval first: the first opening gives it, the
        // second transfers.
        if (acilan == 1) {
            ASSERT_TRUE(d.btnMuhasebeOnay->isVisible());
            yaslandirma.clear();
            d.btnMuhasebeOnay->click();
            // The company shows the ageing report before the approval question.
            EXPECT_EQ(yaslandirma, QStringList{QStringLiteral("1203")});
        } else {
            d.btnNetsisAktarim->click();
        }
        // Either action closes the detail.
        EXPECT_FALSE(d.isVisible());
    };
    fx.sayfa().btnSiparisAc->click();
    // The first opening asked only the approval question. The order is now approved by accounting
    // but still unapproved.
    EXPECT_EQ(fx.gosterilenMesajlar(),
              (QStringList{QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")}));
    EXPECT_EQ(fx.alan("muhasebe_onay", no), QStringLiteral("E"));
    EXPECT_EQ(fx.alan("onaylanmis", no), QStringLiteral("H"));
    // The order is still in the queue, so it is focused again for the second opening.
    fx.odakla(no);
    fx.sayfa().btnSiparisAc->click();

    EXPECT_EQ(acilan, 2);
    // The second opening asks about the transfer, reports success, and then asks about converting
    // to a dispatch note.
    EXPECT_EQ(fx.gosterilenMesajlar(), (QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"),
                                                    QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."),
                                                    QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")}))
        << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fx.alan("onaylanmis", no), QStringLiteral("E"));
    const QString erpNo = fx.alan("entegre_no", no);
    // The ERP number is expected to be 15 characters long.
    EXPECT_EQ(erpNo.size(), 15);
    // One sales order in the ERP file.
    EXPECT_EQ(fx.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :A"),
                                    {{QStringLiteral("A"), QString::number(no)}})
                  .toLongLong(),
              1);
    // A negative satirOf means the queue no longer holds the order.
    EXPECT_LT(fx.satirOf(no), 0); // the queue reloaded without it
}

} // namespace
