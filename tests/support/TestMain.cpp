#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs this binary at build time, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TABRIX_BINARY_DIR
    // The program's helpers (tabrix-mdb-reader) sit beside tabrix, not beside the tests.
    qputenv("PATH", QByteArray(TABRIX_BINARY_DIR ":") + qgetenv("PATH"));
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
