// The ERP prints its documents through the report layer, which lays text out with fonts: the
// test process needs a GUI application object (offscreen under CTest), as the program has.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace {

class GuiTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "lurda-erp-test";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

[[maybe_unused]] ::testing::Environment *const g_environment =
    ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment);

} // namespace
