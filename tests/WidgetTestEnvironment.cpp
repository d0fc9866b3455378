// Process-wide set-up of the widget test executables: a widget application (offscreen under
// CTest) and the C numeric locale that the program's main() sets for libxlsxwriter and others.

#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <memory>

namespace {

class WidgetTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "lurda-test";
        static char *argv[] = {name, nullptr};
        if (!QApplication::instance())
            m_app = std::make_unique<QApplication>(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
    }

    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] ::testing::Environment *const g_environment =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);

} // namespace
