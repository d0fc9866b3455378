// The small dialogs: message and question windows, picture viewer, shortcut help, about box,
// calculator, the copy-guarded information memo and the representative's chat link.

#include "common/BilgiMemo.h"
#include "common/QtMessageSeam.h"
#include "common/TemsilciSohbet.h"
#include "common/frmAbout.h"
#include "common/frmCalculator.h"
#include "common/frmResim.h"
#include "common/frmTransfer.h"
#include "common/frmTusBilgi.h"
#include "common/frmUyari.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/Properties.h"
#include "core/Utilities.h"

#include "WhenModal.h"
#include "YaziBirimleri.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// ----------------------------------------------------------------------------------------------
// Message and question windows

struct KindCase {
    // Expected visibility of the three pictures for one kind number passed to setMesaj.
    int kind;
    bool olumlu, dikkat, uyari;
};

// Names each generated case kind_<n> in the test output instead of a byte dump of the struct.
void PrintTo(const KindCase &c, std::ostream *os) { *os << "kind_" << c.kind; }

class MessageKind : public ::testing::TestWithParam<KindCase> {};

// The dialog is never shown, so isVisibleTo compares only the pictures' own visibility flags
// within it.
TEST_P(MessageKind, ShowsOnlyThePictureOfItsKind)
{
    const KindCase c = GetParam();
    TfrmUyari dialog;
    dialog.setMesaj(QStringLiteral("Sipariş kaydedildi"), c.kind);
    EXPECT_EQ(dialog.lblMesaj->text(), QStringLiteral("Sipariş kaydedildi"));
    EXPECT_EQ(dialog.imgOlumlu->isVisibleTo(&dialog), c.olumlu);
    EXPECT_EQ(dialog.imgDikkat->isVisibleTo(&dialog), c.dikkat);
    EXPECT_EQ(dialog.imgUyari->isVisibleTo(&dialog), c.uyari);
}

// Kinds 0, 1 and 2 each show exactly one picture; 5 and -1 lie outside that range and must leave
// all three hidden.
INSTANTIATE_TEST_SUITE_P(Kinds, MessageKind,
                         ::testing::Values(KindCase{0, true, false, false}, KindCase{1, false, true, false},
                                           KindCase{2, false, false, true}, KindCase{5, false, false, false},
                                           KindCase{-1, false, false, false}));

TEST(MessageWindow, EveryPictureIsDrawnAndTheyDiffer)
{
    TfrmUyari dialog;
    const QImage olumlu = dialog.imgOlumlu->pixmap().toImage();
    const QImage dikkat = dialog.imgDikkat->pixmap().toImage();
    const QImage uyari = dialog.imgUyari->pixmap().toImage();
    for (const QImage &img : {olumlu, dikkat, uyari}) {
        ASSERT_FALSE(img.isNull());
        // The centre pixel must not be fully transparent, so an empty transparent pixmap of the
        // right size does not pass.
        EXPECT_NE(img.pixelColor(img.width() / 2, img.height() / 2).alpha(), 0) << "the picture has a body";
    }
    EXPECT_NE(olumlu, dikkat);
    EXPECT_NE(dikkat, uyari);
    EXPECT_NE(olumlu, uyari);
}

TEST(MessageWindow, CopyButtonPutsTheMessageOnTheClipboard)
{
    // A different text goes on the clipboard first, so the check below proves the button replaced
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("eski"));
    TfrmUyari dialog;
    dialog.setMesaj(QStringLiteral("Hata : bağlantı koptu"), 1);
    QTest::mouseClick(dialog.btnCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hata : bağlantı koptu"));
    EXPECT_EQ(dialog.btnCopy->size(), QSize(25, 25));
}

TEST(MessageWindow, UyariGosterShowsTheProgramsWindowThroughTheSeam)
{
    QtMessageSeam seam;
    // Installs seam for this scope; through it UyariGoster is expected to open the program's
    // TfrmUyari.
    ScopedMessageSeam scope(&seam);
    QString shownText;
    bool attentionShown = false;
    // UyariGoster blocks in a modal loop, so the checks are registered beforehand and run on the
    // open dialog; clicking Tamam ends the loop and lets the call return.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmUyari *>(modal);
        ASSERT_NE(dialog, nullptr);
        shownText = dialog->lblMesaj->text();
        // isVisible works here because the dialog is really shown, unlike the unshown dialogs
        // above.
        attentionShown = dialog->imgDikkat->isVisible() && !dialog->imgOlumlu->isVisible();
        QTest::mouseClick(dialog->btnTamam, Qt::LeftButton);
    });
    UyariGoster(QStringLiteral("Stok yetersiz"), Dikkat);
    EXPECT_EQ(shownText, QStringLiteral("Stok yetersiz"));
    EXPECT_TRUE(attentionShown);
}

struct AnswerCase {
    const char *how;
    bool expected;
};

void PrintTo(const AnswerCase &c, std::ostream *os) { *os << c.how; }

class QuestionAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Every way of leaving the question window except Evet and Enter must make SorguGoster return
// false.
TEST_P(QuestionAnswer, OnlyEvetAnswersYes)
{
    const AnswerCase c = GetParam();
    QtMessageSeam seam;
    ScopedMessageSeam scope(&seam);
    // Captured inside the callback while the dialog still exists, and checked after SorguGoster
    // returns.
    QString caption;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmSorgu *>(modal);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        // Any name other than the four listed falls through to close(), which is how the Close
        // case shuts the window with no button pressed.
        const QString how = QString::fromLatin1(c.how);
        if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (how == QLatin1String("Evet"))
            QTest::mouseClick(dialog->btnEvet, Qt::LeftButton);
        else if (how == QLatin1String("Hayir"))
            QTest::mouseClick(dialog->btnHayir, Qt::LeftButton);
        else
            dialog->close();
    });
    EXPECT_EQ(SorguGoster(QStringLiteral("Sepet silinecektir,Eminmisiniz?")), c.expected);
    EXPECT_EQ(caption, QStringLiteral("Onay"));
}

INSTANTIATE_TEST_SUITE_P(Ways, QuestionAnswer,
                         ::testing::Values(AnswerCase{"Escape", false}, AnswerCase{"Hayir", false},
                                           AnswerCase{"Close", false}, AnswerCase{"Evet", true},
                                           AnswerCase{"Enter", true}));

// ----------------------------------------------------------------------------------------------
// Picture viewer

QByteArray encoded(const QColor &colour, const char *format)
{
    // A 40 by 30 one-colour picture in the given format; that size is what the viewer must show at
    // natural size.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class PictureViewer : public ::testing::Test {
protected:
    // The table may already exist in the company database, so it is created only when missing and
    // emptied before each test.
    void SetUp() override
    {
        // The ERP's document store: one row per stored file of a product.
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TBLEVRAK (KOD TEXT, DOSYAADI TEXT, BILGI BLOB)"));
        db().exec(QStringLiteral("DELETE FROM TBLEVRAK"));
        // A-1 has three readable pictures in three formats, one with an upper-case extension; B-2
        // has one; C-3 holds unreadable bytes, a good picture and a text file, in that insertion
        // order.
        add(QStringLiteral("A-1"), QStringLiteral("on.png"), encoded(Qt::red, "PNG"));
        add(QStringLiteral("A-1"), QStringLiteral("yan.JPG"), encoded(Qt::green, "JPG"));
        add(QStringLiteral("A-1"), QStringLiteral("arka.bmp"), encoded(Qt::blue, "BMP"));
        add(QStringLiteral("B-2"), QStringLiteral("tek.png"), encoded(Qt::yellow, "PNG"));
        add(QStringLiteral("C-3"), QStringLiteral("bozuk.png"), QByteArrayLiteral("bu bir resim değil"));
        add(QStringLiteral("C-3"), QStringLiteral("iyi.png"), encoded(Qt::gray, "PNG"));
        add(QStringLiteral("C-3"), QStringLiteral("not.txt"), QByteArrayLiteral("metin"));
    }

    const db::Database &db() const { return m_company.db(); }

    void add(const QString &kod, const QString &dosya, const QByteArray &bilgi)
    {
        db().exec(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:K, :D, :B)"),
                  {{QStringLiteral("K"), kod}, {QStringLiteral("D"), dosya}, {QStringLiteral("B"), bilgi}});
    }

    // Lists each tab as objectName=tabText, e.g. Page1=Resim 1, so names and captions are checked
    // together.
    static QStringList tabs(const TfrmResim &form)
    {
        QStringList out;
        for (int i = 0; i < form.pageResim->count(); ++i)
            out << form.pageResim->widget(i)->objectName() + QLatin1Char('=') + form.pageResim->tabText(i);
        return out;
    }

    // Each picture is a QLabel set as the widget of a QScrollArea named Image<n>; nullptr when tab
    // n has none.
    static QLabel *picture(const TfrmResim &form, int n)
    {
        auto *area = form.pageResim->findChild<QScrollArea *>(QStringLiteral("Image%1").arg(n));
        return area ? qobject_cast<QLabel *>(area->widget()) : nullptr;
    }

    companydb::TemporaryCompanyDatabase m_company;
};

TEST_F(PictureViewer, ThreeDocumentsGiveThreeNumberedTabsWithTheirPictures)
{
    TfrmResim form(db());
    form.sStok = QStringLiteral("A-1");
    form.sIsim = QStringLiteral("FREN BALATASI");
    form.FormShow();
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("A-1"));
    EXPECT_EQ(form.edtIsim->toPlainText(), QStringLiteral("FREN BALATASI"));
    EXPECT_EQ(tabs(form), (QStringList{QStringLiteral("Page1=Resim 1"), QStringLiteral("Page2=Resim 2"),
                                      QStringLiteral("Page3=Resim 3")}));
    EXPECT_EQ(form.pageResim->currentIndex(), 0);
    // Expected centre colours follow insertion order; a tolerance of 8 per channel absorbs the
    // lossy JPG encoding of the green picture.
    const QColor expected[] = {Qt::red, Qt::green, Qt::blue};
    for (int n = 1; n <= 3; ++n) {
        QLabel *label = picture(form, n);
        ASSERT_NE(label, nullptr) << n;
        const QImage image = label->pixmap().toImage();
        ASSERT_FALSE(image.isNull()) << n;
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_NEAR(centre.red(), expected[n - 1].red(), 8) << n;
        EXPECT_NEAR(centre.green(), expected[n - 1].green(), 8) << n;
        EXPECT_NEAR(centre.blue(), expected[n - 1].blue(), 8) << n;
    }
}

TEST_F(PictureViewer, ABrokenPictureLeavesANoteAndTheOthersStillShow)
{
    TfrmResim form(db());
    form.sStok = QStringLiteral("C-3");
    form.FormShow();
    ASSERT_EQ(form.pageResim->count(), 3);
    // The unreadable PNG gets a text note instead of a pixmap, while the next tab's picture still
    // loads.
    EXPECT_TRUE(picture(form, 1)->pixmap().isNull());
    EXPECT_EQ(picture(form, 1)->text(), QStringLiteral("Resim okunamadı"));
    EXPECT_FALSE(picture(form, 2)->pixmap().isNull());
    // Another kind of file keeps its tab, empty
    EXPECT_TRUE(picture(form, 3)->pixmap().isNull());
    EXPECT_TRUE(picture(form, 3)->text().isEmpty());
}

TEST_F(PictureViewer, AClickSwitchesBetweenNaturalSizeAndFittedToTheTab)
{
    TfrmResim form(db());
    form.sStok = QStringLiteral("B-2");
    // show() without FormShow is enough: the tab count is checked straight after, so showing the
    // form must load the pictures.
    form.show();
    ASSERT_EQ(form.pageResim->count(), 1);
    QLabel *label = picture(form, 1);
    EXPECT_EQ(label->size(), QSize(40, 30));
    // The first click stretches the label past its 40 pixel width to fit the tab; the second
    // returns it to 40 by 30.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_GT(label->width(), 40);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(label->size(), QSize(40, 30));
}

TEST_F(PictureViewer, WithoutAListBothButtonsKeepTheProductAndReloadIt)
{
    TfrmResim form(db());
    form.sStok = QStringLiteral("A-1");
    form.FormShow();
    // Removing a row after loading makes a reload visible: with no fquery set, both buttons keep
    // A-1 and its tab count drops from 3 to 2.
    db().exec(QStringLiteral("DELETE FROM TBLEVRAK WHERE DOSYAADI = 'arka.bmp'"));
    QTest::mouseClick(form.btnIleri, Qt::LeftButton);
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("A-1"));
    EXPECT_EQ(form.pageResim->count(), 2) << "reloaded";
    QTest::mouseClick(form.btnGeri, Qt::LeftButton);
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("A-1"));
    EXPECT_EQ(form.pageResim->count(), 2);
}

TEST_F(PictureViewer, StepsThroughTheGridItWasOpenedFromAndStaysAtTheEnds)
{
    QStandardItemModel model;
    for (const auto &[kod, ad] : {std::pair{"A-1", "FREN BALATASI"}, {"B-2", "YAĞ FİLTRESİ"}, {"C-3", "RULMAN"}})
        model.appendRow({new QStandardItem(QString::fromUtf8(kod)), new QStandardItem(QString::fromUtf8(ad))});
    QTableView grid;
    grid.setModel(&model);
    grid.setCurrentIndex(model.index(0, 0));
    // Columns 0 and 1 of the grid supply the code and the name the form shows at each step.
    TGridStokListesi list(&grid, 0, 1);

    TfrmResim form(db());
    form.fquery = &list;
    form.sStok = QStringLiteral("A-1");
    form.FormShow();
    QTest::mouseClick(form.btnIleri, Qt::LeftButton);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("B-2"));
    EXPECT_EQ(form.edtIsim->toPlainText(), QStringLiteral("YAĞ FİLTRESİ"));
    EXPECT_EQ(form.pageResim->count(), 1);
    // From row 1, one more click reaches row 2 and the next stays there at the last row; the three
    // Geri clicks likewise stop at row 0.
    QTest::mouseClick(form.btnIleri, Qt::LeftButton);
    QTest::mouseClick(form.btnIleri, Qt::LeftButton);
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("C-3"));
    EXPECT_EQ(form.pageResim->count(), 3);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.btnGeri, Qt::LeftButton);
    EXPECT_EQ(form.edtKod->text(), QStringLiteral("A-1"));
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

// ----------------------------------------------------------------------------------------------
// Shortcut help and about box

TEST(ShortcutHelp, SalesRepsSeeTheirOwnListBesideTheCustomerList)
{
    // Plasiyermi E widens the window to 541 and shows the representative list; H keeps it at 235
    // with only the customer list.
    for (const auto &[plasiyermi, width, repList] : {std::tuple{"E", 541, true}, {"H", 235, false}}) {
        TfrmTusBilgi form;
        form.Plasiyermi = QString::fromLatin1(plasiyermi);
        form.show();
        EXPECT_EQ(form.width(), width) << plasiyermi;
        EXPECT_TRUE(form.lstCari->isVisible()) << plasiyermi;
        EXPECT_EQ(form.lstPlasiyer->isVisible(), repList) << plasiyermi;
    }
}

TEST(ShortcutHelp, ListsPairKeysWithTheirCommands)
{
    TfrmTusBilgi form;
    // Returns column 1 of the first top-level item whose column 0 equals key, or an empty string
    // when no item matches.
    auto find = [](QTreeWidget *list, const QString &key) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == key)
                return list->topLevelItem(i)->text(1);
        return QString();
    };
    EXPECT_EQ(find(form.lstCari, QStringLiteral("Ctrl + H")), QStringLiteral("Hesap Makinası"));
    EXPECT_EQ(find(form.lstCari, QStringLiteral("F11")), QStringLiteral("Banner Ekranı"));
    EXPECT_EQ(find(form.lstPlasiyer, QStringLiteral("Ctrl + 1")), QStringLiteral("Müşteri Değiştirme Rehberi"));
    EXPECT_TRUE(find(form.lstCari, QStringLiteral("Ctrl + M")).isEmpty()) << "rep keys are not on the customer list";
}

TEST(AboutBox, OnePictureFillsTheWindow)
{
    TfrmAbout form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Qiv Yazılım"));
    EXPECT_EQ(form.size(), QSize(574, 532));
    EXPECT_EQ(form.imgAbout->geometry(), form.rect());
    EXPECT_FALSE(form.imgAbout->pixmap().isNull());
    EXPECT_EQ(form.btnTamam->text(), QStringLiteral("Tamam"));
}

// ----------------------------------------------------------------------------------------------
// Calculator

// Keys as typed; B backspace, E CE, N ±, Q square root, I 1/x, S MS, R MR, P M+, M M−, Z MC.
QString press(THesapMakinesi &m, const QString &keys)
{
    // The letters listed above call their operation; every other character, digits, operators,
    // '=', '%', ',' and 'C' included, goes to tus, which must accept it.
    for (QChar k : keys) {
        switch (k.unicode()) {
        case u'B': m.geriSil(); break;
        case u'E': m.girisiSil(); break;
        case u'N': m.isaretDegistir(); break;
        case u'Q': m.karekok(); break;
        case u'I': m.birBolu(); break;
        case u'S': m.bellekKaydet(); break;
        case u'R': m.bellekOku(); break;
        case u'P': m.bellegeEkle(); break;
        case u'M': m.bellektenCikar(); break;
        case u'Z': m.bellekTemizle(); break;
        default: EXPECT_TRUE(m.tus(k)) << int(k.unicode());
        }
    }
    return m.ekran();
}

struct CalcCase {
    const char *keys;
    const char *display;
};

void PrintTo(const CalcCase &c, std::ostream *os) { *os << c.keys; }

class Calculator : public ::testing::TestWithParam<CalcCase> {};

// Each case starts from a new calculator, so no state carries over between sequences.
TEST_P(Calculator, Arithmetic)
{
    THesapMakinesi m;
    EXPECT_EQ(press(m, QString::fromUtf8(GetParam().keys)), QString::fromUtf8(GetParam().display))
        << GetParam().keys;
}

// Examples: 2+3*4= gives 20 because 2+3 is applied when * arrives; 2+3== repeats +3 to reach 8;
// 200+10% shows 20, ten per cent of 200, and = adds it for 220; after Sıfıra bölünemez a digit
// starts afresh; E clears only the entry (5+3E4= is 9) while C clears the sum but not memory
// (5SC2+R= is 7); a sixteenth digit is dropped.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Calculator,
    ::testing::Values(CalcCase{"12+7=", "19"}, CalcCase{"7-10=", "-3"}, CalcCase{"6*7=", "42"},
                      CalcCase{"1/4=", "0,25"}, CalcCase{"1,5+2,25=", "3,75"}, CalcCase{"0,1+0,2=", "0,3"},
                      CalcCase{"1.5*2=", "3"},                      // a point types the decimal comma too
                      CalcCase{"2+3*4=", "20"},                     // one operation pending at a time
                      CalcCase{"5+=", "10"},                        // no second operand: the first again
                      CalcCase{"2+3==", "8"},                       // "=" again repeats "+ 3"
                      CalcCase{"9+-3=", "6"},                       // a second operation replaces the first
                      CalcCase{"200+10%", "20"}, CalcCase{"200+10%=", "220"}, CalcCase{"200-10%=", "180"},
                      CalcCase{"200*10%=", "20"}, CalcCase{"50%", "0,5"},
                      CalcCase{"1/0=", "Sıfıra bölünemez"}, CalcCase{"1/0=5", "5"}, CalcCase{"1/0=+2=", "2"},
                      CalcCase{"0I", "Sıfıra bölünemez"}, CalcCase{"4NQ", "Geçersiz giriş"},
                      CalcCase{"1,2,3", "1,23"}, CalcCase{"0,0", "0,0"}, CalcCase{"007", "7"},
                      CalcCase{"123B", "12"}, CalcCase{"5BB", "0"}, CalcCase{"12+3=B", "15"},
                      CalcCase{"5+3E4=", "9"}, CalcCase{"5+3C4=", "4"},
                      CalcCase{"5N+2=", "-3"}, CalcCase{"0N", "0"}, CalcCase{"9Q", "3"}, CalcCase{"4I", "0,25"},
                      CalcCase{"5SC2+R=", "7"}, CalcCase{"5P3PR", "8"}, CalcCase{"5S2MR", "3"},
                      CalcCase{"5SZR", "0"}, CalcCase{"1234567890123456", "123456789012345"}));

TEST(CalculatorControl, TypingAndClickingReachTheDisplay)
{
    TCalculator calc;
    QTest::keyClicks(&calc, QStringLiteral("12+30"));
    QTest::keyClick(&calc, Qt::Key_Return);
    EXPECT_EQ(calc.lblEkran->text(), QStringLiteral("42"));
    QTest::keyClick(&calc, Qt::Key_Backspace); // a result is not edited
    EXPECT_EQ(calc.lblEkran->text(), QStringLiteral("42"));
    // Buttons are found by name through dugme; C first clears the earlier 42, then 7 times 6 gives
    // 42 again.
    for (const char *name : {"btnC", "btn7", "btnCarp", "btn6", "btnEsit"})
        QTest::mouseClick(calc.dugme(QString::fromLatin1(name)), Qt::LeftButton);
    EXPECT_EQ(calc.lblEkran->text(), QStringLiteral("42"));
    // Delete clears the display back to 0.
    QTest::keyClick(&calc, Qt::Key_Delete);
    EXPECT_EQ(calc.lblEkran->text(), QStringLiteral("0"));
}

TEST(CalculatorWindow, EscapeClosesAndFreesIt)
{
    // A QPointer turns null when the form is destroyed, which is how its freeing is observed.
    QPointer<TfrmCalculator> form = new TfrmCalculator;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Hesap Makinası"));
    form->show();
    QTest::keyClicks(form->Calculator, QStringLiteral("3*3"));
    QTest::keyClick(form->Calculator, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // Flushes pending deleteLater requests; the form is expected to have scheduled its own
    // deletion when Escape closed it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// ----------------------------------------------------------------------------------------------
// Product information memo

class InfoMemo : public ::testing::TestWithParam<const char *> {};

TEST_P(InfoMemo, NoWayOfCopyingPutsItsTextOnTheClipboard)
{
    TBilgiMemo memo;
    memo.setPlainText(QStringLiteral("Orijinal parça numarası 04465-0H010"));
    memo.show();
    memo.setFocus();
    memo.selectAll();
    // Foreign text goes on the clipboard first; the check only requires that the memo's text never
    // arrives there, whether the guard keeps the old text or empties it.
    QGuiApplication::clipboard()->setText(QStringLiteral("başka yerden kopyalanan"));
    const QString how = QString::fromLatin1(GetParam());
    if (how == QLatin1String("Ctrl+C"))
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    else if (how == QLatin1String("Ctrl+Shift+C"))
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    else if (how == QLatin1String("Ctrl+Insert"))
        QTest::keyClick(&memo, Qt::Key_Insert, Qt::ControlModifier);
    else if (how == QLatin1String("copy()"))
        memo.copy();
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QStringLiteral("04465")));
}

INSTANTIATE_TEST_SUITE_P(Ways, InfoMemo, ::testing::Values("Ctrl+C", "Ctrl+Shift+C", "Ctrl+Insert", "copy()"));

TEST(InfoMemoGuard, AnyKeyReleaseEmptiesAClipboardHoldingText)
{
    TBilgiMemo memo;
    memo.setPlainText(QStringLiteral("bilgi"));
    QGuiApplication::clipboard()->setText(QStringLiteral("başka yerden kopyalanan"));
    // Down is not a copy key, yet its release must still clear the clipboard's text.
    QTest::keyClick(&memo, Qt::Key_Down);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // Context menus are blocked and the memo is read-only, which closes the remaining routes to
    // its text.
    EXPECT_EQ(memo.contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_TRUE(memo.isReadOnly());
}

TEST(InfoMemoGuard, LoadsTheProductsTextByItsErpForm)
{
    companydb::TemporaryCompanyDatabase company;
    // The key is stored as HarfDuzelt writes it, while BilgiYukle gets the raw code, so loading
    // must apply the same conversion to find the row.
    company.db().exec(QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:K, :B)"),
                      {{QStringLiteral("K"), HarfDuzelt(QStringLiteral("ŞİŞ-01"))},
                       {QStringLiteral("B"), QStringLiteral("Montaj: 12 Nm")}});
    TBilgiMemo memo;
    memo.BilgiYukle(company.db(), QStringLiteral("ŞİŞ-01"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Montaj: 12 Nm"));
    // An unknown code replaces the earlier text with nothing instead of leaving it in place.
    memo.BilgiYukle(company.db(), QStringLiteral("YOK-99"));
    EXPECT_TRUE(memo.toPlainText().isEmpty());
}

// ----------------------------------------------------------------------------------------------
// Representative chat link

struct ChatCase {
    const char *name;
    const char *base;
    const char *number;
    const char *url;
};

void PrintTo(const ChatCase &c, std::ostream *os) { *os << c.name; }

class ChatLink : public ::testing::TestWithParam<ChatCase> {};

// Every digit is kept with blanks removed and 9 put in front: 0532 123 45 67 becomes 905321234567.
TEST_P(ChatLink, NumberWithoutBlanksPrecededByNine)
{
    const ChatCase c = GetParam();
    EXPECT_EQ(TemsilciSohbet::Adres(QString::fromUtf8(c.base), QString::fromUtf8(c.number)).toString(),
              QString::fromUtf8(c.url));
}

// A slash ending the base is not doubled, an empty number still yields phone=9, and & and = in the
// number are percent-encoded so they stay inside the phone value.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ChatLink,
    ::testing::Values(
        ChatCase{"blanks", "https://api.whatsapp.com", "0532 123 45 67", "https://api.whatsapp.com/send?phone=905321234567"},
        ChatCase{"trailing_slash", "https://api.whatsapp.com/", " 0 5 3 2 1234567 ", "https://api.whatsapp.com/send?phone=905321234567"},
        ChatCase{"empty", "https://api.whatsapp.com", "", "https://api.whatsapp.com/send?phone=9"},
        ChatCase{"query_characters", "https://chat.example", "0532&x=1", "https://chat.example/send?phone=90532%26x%3D1"}));

TEST(ChatLinkPicture, AClickOpensTheLinkForTheLabelsNumber)
{
    QList<QUrl> opened;
    // Replaces the opener with one that records the URL and reports success, so no browser is
    // started.
    TemsilciSohbet::setAdresAcici([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    QLabel lblTemsilciCep(QStringLiteral("0555 444 33 22"));
    TTemsilciSohbetResmi image;
    image.servisAdresi = QStringLiteral("https://api.whatsapp.com");
    image.lblTemsilciCep = &lblTemsilciCep;
    // Gives the widget a size so the default click at its centre lands inside it.
    image.resize(28, 28);
    QTest::mouseClick(&image, Qt::LeftButton);
    // The default opener is restored before the assertions, since a failing ASSERT would leave the
    // function early.
    TemsilciSohbet::setAdresAcici({});
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("https://api.whatsapp.com/send?phone=905554443322"));
}

TEST(ChatLinkSetting, ComesFromTheDeploymentFileWithThePublicServiceAsDefault)
{
    QTemporaryDir dir;
    {
        // Scoped so this instance is gone before the file is written; with no Dagitim.ini the
        // default service address is returned.
        TProperties properties(dir.path());
        EXPECT_EQ(properties.TemsilciSohbetServisi(), QStringLiteral("https://api.whatsapp.com"));
    }
    QFile file(dir.filePath(QStringLiteral("Dagitim.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sets the SohbetServisi key in the [Firma] section, with CRLF line ends.
    file.write("[Firma]\r\nSohbetServisi=https://sohbet.lurda.example\r\n");
    file.close();
    TProperties properties(dir.path());
    EXPECT_EQ(properties.TemsilciSohbetServisi(), QStringLiteral("https://sohbet.lurda.example"));
}

} // namespace

// The port check's caption is drawn larger than the text whether the font is given in points or
// in pixels (a pixel font reports its point size as -1).
TEST(PortCheckWindow, CaptionIsLargerWhateverTheFontsUnit)
{
    QTemporaryDir dir;
    TProperties properties(dir.path());
    // Runs once for each font unit the helper sets, building a new window each time so it picks up
    // that font.
    herYaziBirimiyle([&](const QFont &f) {
        TfrmTransfer transfer(properties);
        auto *baslik = transfer.findChild<QLabel *>(QStringLiteral("lblInternet"));
        ASSERT_NE(baslik, nullptr);
        // At least 2.5 points above the base font; QFontInfo reports a real point size even when
        // the font was set in pixels.
        EXPECT_GE(QFontInfo(baslik->font()).pointSizeF(), QFontInfo(f).pointSizeF() + 2.5);
        EXPECT_TRUE(QFontInfo(baslik->font()).bold());
    });
}
