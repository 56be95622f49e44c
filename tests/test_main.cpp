#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests run without a display and must not depend on the machine's locale.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    int qargc = 1;
    char name[] = "velmora-tests";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    return RUN_ALL_TESTS();
}
