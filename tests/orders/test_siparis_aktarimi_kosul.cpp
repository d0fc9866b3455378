// Condition pricing in the transfer: it applies when the branch's switch in the ERP is "E" and the
// order asks for it; then the document's condition operations run and each line takes the payment
// days and due date of the ERP's own view of it; otherwise the document's switch is set.

#include "test_siparis_aktarimi_ortam.h"

#include "core/Messages.h"

using namespace aktarim_test;

namespace {

// Runs the order transfer four times, each over a fresh demo company database, with the waiting
// order's branch code and condition flag set first. The embedded ERP's kernel is wrapped so that
// each document it makes records its calls into one Kayit. Kayit counts the condition-operation
// calls and keeps the last value given to the boolean switch. KayitliBelge passes every call to
// the inner document, but line() returns a copy with 45 payment days and a due date of 2027-01-25.
// The saved lines are expected to carry those values exactly when condition pricing applies.
struct Kayit {
    int kosulIslemleri = 0;
    bool anahtar = false;
};

// The embedded document, recording the two condition calls and offering a view of each line with
// the ERP's payment terms.
class KayitliBelge : public erp::Document {
public:
    KayitliBelge(std::unique_ptr<erp::Document> ic, Kayit &kayit)
        : m_ic(std::move(ic))
        , m_kayit(kayit)
    {
    }
    erp::DocumentType type() const override { return m_ic->type(); }
    QString nextNumber(const QString &series) override { return m_ic->nextNumber(series); }
    void prepare(int mode) override { m_ic->prepare(mode); }
    erp::DocumentHeader &header() override { return m_ic->header(); }
    void conditionOperations() override
    {
        // Counts every call, so a transfer that ran the operations twice would fail the check for
        // exactly one.
        ++m_kayit.kosulIslemleri;
        m_ic->conditionOperations();
    }
    void setBooleanSwitch(bool on) override
    {
        // Keeps only the last value. It starts false, so a run that never calls the switch reads
        // the same as one that turned it off.
        m_kayit.anahtar = on;
        m_ic->setBooleanSwitch(on);
    }
    erp::DocumentLine &newLine(const QString &code) override { return m_ic->newLine(code); }
    int lineCount() const override { return m_ic->lineCount(); }
    const erp::DocumentLine &line(int index) const override
    {
        // The view is copied into a mutable member so that a const method can return a reference
        // to it. Each call overwrites the copy, so a reference kept from an earlier call then
        // shows the latest line.
        m_gorunum = m_ic->line(index);
        m_gorunum.paymentDays = 45;
        m_gorunum.dueDate = QDate(2027, 1, 25);
        return m_gorunum;
    }
    void save() override { m_ic->save(); }

private:
    std::unique_ptr<erp::Document> m_ic;
    Kayit &m_kayit;
    mutable erp::DocumentLine m_gorunum;
};

class KayitliCekirdek : public erp::Kernel {
public:
    KayitliCekirdek(std::unique_ptr<erp::Kernel> ic, Kayit &kayit)
        : m_ic(std::move(ic))
        , m_kayit(kayit)
    {
    }
    std::unique_ptr<erp::Company> openCompany(const erp::CompanyLogin &l) override { return m_ic->openCompany(l); }
    std::unique_ptr<erp::Document> newDocument(erp::Company *c, erp::DocumentType t) override
    {
        // Every document of one transfer is wrapped with the same Kayit, so calls on all of them
        // add into one count.
        return std::make_unique<KayitliBelge>(m_ic->newDocument(c, t), m_kayit);
    }
    std::unique_ptr<erp::QueryFacility> queryFacility(erp::Company *c) override { return m_ic->queryFacility(c); }
    std::unique_ptr<erp::PrintFacility> printFacility(erp::Company *c) override { return m_ic->printFacility(c); }

private:
    std::unique_ptr<erp::Kernel> m_ic;
    Kayit &m_kayit;
};

TEST(SiparisAktarimiKosul, ConditionPricingByTheBranchSwitchAndTheOrder)
{
    struct Case {
        int branch;      // the demo ERP: 1 'E', 0 'H', 3 no value
        bool iskosul;
        bool applies;
    };
    RecordingMessageSeam seam;
    ScopedMessageSeam scoped{&seam};
    // Only branch 1 ('E') with the order's request applies. The request alone, branch 1 without
    // the request, and branch 3 with no value all leave pricing off.
    for (const Case &c : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}, Case{3, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.branch << " " << c.iskosul);
        // A new database per case keeps the previous case's transfer from changing which order
        // ilkBekleyen picks.
        companydb::TemporaryCompanyDatabase fx;
        erp::EmbeddedErp erp(fx.db(), QStringLiteral("DEMO"));
        const qlonglong no = ilkBekleyen(fx.db());
        fx.db().exec("UPDATE tb_siparis SET SUBE_KODU = :S, ISKOSUL = :K WHERE siparis_no = :N",
                     {{"S", c.branch}, {"K", c.iskosul ? 1 : 0}, {"N", no}});
        Kayit kayit;
        const erp::KernelFactory gomulu = erp.kernelFactory();
        const orders::SiparisAktarimi t(fx.db(), kAktaran, ayarlar(),
                                        [&] { return std::make_unique<KayitliCekirdek>(gomulu(), kayit); });
        const orders::AktarimSonucu r = t.aktar(girdi(no));
        ASSERT_EQ(r.durum, orders::AktarimDurumu::Aktarildi);
        EXPECT_EQ(kayit.kosulIslemleri, c.applies ? 1 : 0);
        // The switch is expected to be set exactly in the cases where the condition operations did
        // not run.
        EXPECT_EQ(kayit.anahtar, !c.applies);

        // The branch code reaches the ERP header unchanged, including 3, which has no value in the
        // demo ERP.
        EXPECT_EQ(sayi(fx.db(), "SELECT SUBE_KODU FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :B", {{"B", r.erpNo}}),
                  c.branch);
        const db::ResultSet lines = fx.db().query(
            "SELECT STHAR_ODEGUN, STHAR_TESTAR FROM TBLSIPATRA WHERE STHAR_FTIRSIP = '6' AND FISNO = :B", {{"B", r.erpNo}});
        ASSERT_GT(lines.rowCount(), 0);
        for (int i = 0; i < lines.rowCount(); ++i) {
            EXPECT_EQ(lines.toInt(i, 0), c.applies ? 45 : 0);
            // Without pricing, the due date is girdi's document date 2026-12-10 and the payment
            // days are 0.
            EXPECT_EQ(lines.str(i, 1), c.applies ? QStringLiteral("2027-01-25") : QStringLiteral("2026-12-10"));
        }
    }
    // Across all four cases no message may have been shown.
    EXPECT_TRUE(seam.shown.isEmpty());
}

} // namespace
