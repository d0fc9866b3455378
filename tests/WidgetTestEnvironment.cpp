// Process-wide set-up of the widget test executables: the program's application object
// (offscreen under CTest), so that an error escaping a handler takes the program's path, and the
// C numeric locale that the program's main() sets for libxlsxwriter and others.

#include <gtest/gtest.h>

#include "common/ListeApplication.h"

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
            m_app = std::make_unique<TListeApplication>(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
    }

    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<TListeApplication> m_app;
};

[[maybe_unused]] ::testing::Environment *const g_environment =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);

} // namespace
