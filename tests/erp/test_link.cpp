// The link pattern: every command opens its own kernel and company and closes both on leaving,
// also when opening the company or the work failed.

#include "ErpFixture.h"

using namespace erp_test;

namespace {

// Adds nothing to ErpFixture; each test gets the fixture's embedded ERP, the login, the sink and
// the recorded `shown` list.
class ErpLinkTest : public ErpFixture {};

TEST_F(ErpLinkTest, SirketAcilamazsaCekirdekYineKapanirVeSonrakiCagriErpMetniyleHataVerir)
{
    // A company code the embedded ERP does not hold, so the link gets a kernel but no company.
    login.company = QStringLiteral("YOKSIRKET");
    {
        // The braces bound the link's life, so the counts checked after them show what its
        // destructor closed.
        erp::ErpLink link(erp.kernelFactory(), login, sink());
        ASSERT_TRUE(link.usable());
        // usable() stays true with a null company. A working kernel is enough, and the missing
        // company only shows when a document is asked for.
        EXPECT_EQ(link.company(), nullptr);
        EXPECT_EQ(erp.kernelsOpen(), 1);
        try {
            link.newDocument(erp::DocumentType::SalesOrder);
            FAIL() << "şirketsiz belge açıldı";
        } catch (const erp::ErpError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Şirket açılmamış"));
        }
    }
    // A single recorded entry means the missing company was shown once, while the link was being
    // built. The later newDocument failure was thrown, not shown.
    EXPECT_EQ(shown, QStringList{QStringLiteral("1|Netsis Hata : Şirket bulunamadı: YOKSIRKET")});
    EXPECT_EQ(erp.kernelsOpen(), 0);
    EXPECT_EQ(erp.companiesOpen(), 0);
}

TEST_F(ErpLinkTest, SubesiOlmayanSirketAcilmaz)
{
    // A branch number absent from the demo data keeps the company closed in the same way.
    login.branch = 99;
    {
        erp::ErpLink link(erp.kernelFactory(), login, sink());
        EXPECT_EQ(link.company(), nullptr);
    }
    EXPECT_EQ(shown, QStringList{QStringLiteral("1|Netsis Hata : Şube bulunamadı: 99")});
    EXPECT_EQ(erp.kernelsOpen(), 0);
}

TEST_F(ErpLinkTest, CekirdekOlusmazsaKomutSessizceDurur)
{
    // A factory that throws, as when the kernel class cannot be created.
    const erp::KernelFactory failing = []() -> std::unique_ptr<erp::Kernel> {
        throw erp::ErpError(QStringLiteral("Sınıf kayıtlı değil"));
    };
    bool run = false;
    // KernelCreate sets `run` to show it tried the factory. It returns null instead of throwing
    // and shows the error once.
    auto kernel = erp::KernelCreate(failing, run, sink());
    EXPECT_TRUE(run);
    EXPECT_EQ(kernel, nullptr);
    // The link tries the factory again by itself, so the same message is shown a second time (two
    // entries below).
    erp::ErpLink link(failing, login, sink());
    EXPECT_FALSE(link.usable());
    EXPECT_THROW(link.newDocument(erp::DocumentType::SalesOrder), erp::ErpError);
    EXPECT_EQ(shown, QStringList({QStringLiteral("1|NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil"),
                                  QStringLiteral("1|NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil")}));
}

TEST_F(ErpLinkTest, IkiKomutIkiAyriBaglantiAcarVeHicbiriKomutundanUzunYasamaz)
{
    // kernelsCreated reads 1, then 2, while kernelsOpen stays 1. Each pass builds a fresh kernel
    // and closes the last one before the next pass.
    for (int command = 1; command <= 2; ++command) {
        erp::ErpLink link(erp.kernelFactory(), login, sink());
        ASSERT_NE(link.company(), nullptr);
        EXPECT_EQ(erp.kernelsCreated(), command);
        EXPECT_EQ(erp.kernelsOpen(), 1);
        EXPECT_EQ(erp.companiesOpen(), 1);
        saveOrder(link, QStringLiteral("B2B-%1").arg(command));
    }
    EXPECT_EQ(erp.kernelsOpen(), 0);
    EXPECT_EQ(erp.companiesOpen(), 0);
    // The join puts any unexpected messages into the failure output.
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

TEST_F(ErpLinkTest, IsHataVerinceSirketVeCekirdekKapanir)
{
    // The link lives inside the throwing block, so its destructor runs during unwinding, before
    // the counts are checked.
    EXPECT_THROW(
        {
            erp::ErpLink link(erp.kernelFactory(), login, sink());
            auto doc = link.newDocument(erp::DocumentType::SalesOrder);
            doc->save(); // no number, no lines
        },
        erp::ErpError);
    EXPECT_EQ(erp.kernelsOpen(), 0);
    EXPECT_EQ(erp.companiesOpen(), 0);
}

} // namespace
