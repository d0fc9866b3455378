// The ERP's print facility: the printed sales order and dispatch note as a PDF beside the ERP's
// data, read back as a person reads it, with the print logged and the preview opened.
#include "ErpFixture.h"

#include "report/ReportPainter.h"
#include "report/ReportSeam.h"
#include "tests/report/PdfMetni.h"

#include <QDir>
#include <QFile>

using namespace erp_test;

namespace {

// Fixture that prints through the link while a recording report seam is installed, so each preview
// is captured rather than opened.
class ErpBelgeBasimi : public ErpFixture {
protected:
    ErpBelgeBasimi()
        : link(erp.kernelFactory(), login, sink())
        , scoped(&seam)
    {
        // A customer name a statement text would break on, and the letters the ERP's fonts must carry.
        fx.db().exec(QStringLiteral("UPDATE TBLCASABIT SET CARI_ISIM=:ISIM, CARI_ILCE='Çankaya', CARI_IL='Ankara'"
                                    " WHERE CARI_KOD=:CARI"),
                     {{QStringLiteral("ISIM"), QStringLiteral("Öz'Işık Otomotiv İnşaat Ğ ğ Ş ş")}, {QStringLiteral("CARI"), dealer}});
    }

    QString pdfPath(const QString &stem, const QString &number) const
    {
        // PDFs are expected in the database folder's Belgeler directory, named
        // stem_number_dealer.pdf.
        return QDir(fx.dir()).filePath(QStringLiteral("Belgeler/%1_%2_%3.pdf").arg(stem, number, dealer));
    }

    qlonglong logRows(int type, const QString &number) const
    {
        // Counts the print-log rows for one document type, number and the dealer; each successful
        // print should add exactly one.
        return count(QStringLiteral("SELECT COUNT(*) FROM TBLBASIMLOG WHERE BELGE_TIPI=:T AND BELGE_NO=:N AND CARI_KODU=:C"),
                     {{QStringLiteral("T"), type}, {QStringLiteral("N"), number}, {QStringLiteral("C"), dealer}});
    }

    erp::ErpLink link;
    report::RecordingReportSeam seam;
    // Declared after seam because it takes seam's address at construction; the recording seam
    // stays in place for the whole test.
    report::ScopedReportSeam scoped;
};

TEST_F(ErpBelgeBasimi, SatisSiparisiPdfOlarakBasilirOnizlenirVeKaydaGecer)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-41"));
    link.printFacility()->print(erp::DocumentType::SalesOrder, order, dealer);

    const QString path = pdfPath(QStringLiteral("Siparis"), order);
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // A two-line order fits on one page.
    EXPECT_EQ(pdf_test::pageCount(path), 1);
    const QString text = pdf_test::text(path);
    const QStringList lines = pdf_test::lines(text);
    EXPECT_TRUE(pdf_test::compact(text).contains(QStringLiteral("SATIŞSİPARİŞİ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(order));
    EXPECT_TRUE(text.contains(QStringLiteral("01.12.2026")));
    EXPECT_TRUE(text.contains(dealer));
    EXPECT_TRUE(text.contains(QStringLiteral("Öz'Işık Otomotiv İnşaat Ğ ğ Ş ş")));
    EXPECT_TRUE(text.contains(QStringLiteral("Çankaya / Ankara")));
    EXPECT_TRUE(text.contains(QStringLiteral("0 Merkez")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stok Kodu Stok Adı Miktar Brüt Fiyat İsk. % Net Fiyat Tutar"))) << text.toStdString();
    // 5 at 100 less 10 % = 90; 2 at 50 net 50; VAT 20 % on 550. A long product name is cut to its column.
    const auto line = [&](const QString &code, const QString &figures) {
        for (const QString &l : lines)
            if (l.startsWith(code + QLatin1Char(' ')) && l.endsWith(QLatin1Char(' ') + figures))
                return true;
        return false;
    };
    // Figures use a comma as the decimal mark: quantity 5, gross 100,00, discount 10, net 90,00
    // and amount 5 × 90 = 450,00.
    EXPECT_TRUE(line(productCodes.at(0), QStringLiteral("5 100,00 10 90,00 450,00"))) << text.toStdString();
    EXPECT_TRUE(line(productCodes.at(1), QStringLiteral("2 50,00 0 50,00 100,00")));
    // Totals: gross 5×100 + 2×50 = 600, net 450 + 100 = 550, so discount 600 − 550 = 50, VAT 20 %
    // of 550 = 110, and grand total 550 + 110 = 660.
    EXPECT_TRUE(lines.contains(QStringLiteral("Brüt Toplam 600,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("İskonto 50,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Net Toplam 550,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("KDV 110,00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Genel Toplam 660,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa 1 / 1")));

    EXPECT_EQ(logRows(7, order), 1);
    ASSERT_EQ(seam.previewed.size(), 1);
    // The preview receives the document number in its BelgeNo variable.
    EXPECT_EQ(seam.previewed[0].variables.value(QStringLiteral("BelgeNo")).toString(), order);
    // Renders the recorded preview's first page to a PNG file; no assertion depends on the image.
    report::renderPage(seam.previewed[0], 0, 110).save(QStringLiteral("/tmp/rapor_siparis_belgesi.png"));
}

TEST_F(ErpBelgeBasimi, IrsaliyeSatirlariylaBasilir)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-42"));
    auto note = link.newDocument(erp::DocumentType::DispatchNote);
    note->prepare(0);
    note->header().number = note->nextNumber(QStringLiteral("I"));
    note->header().customerCode = dealer;
    note->header().date = QDate(2026, 12, 5);
    erp::DocumentLine &l = note->newLine(productCodes.at(0));
    l.quantity = 3;
    l.grossPrice = 100;
    l.netPrice = 90;
    l.vatRate = 20;
    l.orderNumber = order;
    l.orderLineKey = 1;
    note->save();
    const QString number = note->header().number;

    link.printFacility()->print(erp::DocumentType::DispatchNote, number, dealer);
    const QString text = pdf_test::text(pdfPath(QStringLiteral("Irsaliye"), number));
    EXPECT_TRUE(pdf_test::compact(text).contains(QStringLiteral("SEVKİRSALİYESİ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(number));
    EXPECT_TRUE(text.contains(QStringLiteral("05.12.2026")));
    // 3 delivered at net 90 gives 270,00. With 20 % VAT that is 270 + 54 = 324,00.
    EXPECT_TRUE(text.contains(QStringLiteral("3 100,00 10 90,00 270,00"))) << text.toStdString();
    EXPECT_TRUE(pdf_test::lines(text).contains(QStringLiteral("Genel Toplam 324,00")));
    // A dispatch note's print is expected to log type 2, and a sales order's type 7.
    EXPECT_EQ(logRows(2, number), 1);
    EXPECT_EQ(seam.previewed.size(), 1);
}

TEST_F(ErpBelgeBasimi, YazilamayanKlasordeErpHatasiVerirVeOnizlemeAcmaz)
{
    const QString order = saveOrder(link, QStringLiteral("B2B-43"));
    // A plain file named engel makes engel/Belgeler impossible to create as a folder, so writing
    // the PDF must fail.
    QFile blocker(QDir(fx.dir()).filePath(QStringLiteral("engel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    erp.setPrintFolder(QDir(fx.dir()).filePath(QStringLiteral("engel/Belgeler")));
    try {
        link.printFacility()->print(erp::DocumentType::SalesOrder, order, dealer);
        FAIL() << "yazılamayan klasöre basıldı";
    } catch (const erp::ErpError &e) {
        // The message must start with this prefix; the cause follows it.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Belge basılamadı: "))) << e.message().toStdString();
    }
    // A failed print leaves no log row and opens no preview.
    EXPECT_EQ(logRows(7, order), 0);
    EXPECT_TRUE(seam.previewed.isEmpty());
}

} // namespace
