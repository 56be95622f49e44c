// Pictures of the main window for people to look at (not compared pixel by pixel).

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "tests/support/main_window_test.h"

namespace {

using MainWindowScreenshot = MainWindowTest;

TEST_F(MainWindowScreenshot, SavesTheWindowAsOpened)
{
    const QString dir = QStringLiteral(VELMORA_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QPixmap shot = w->Widget()->grab();
    EXPECT_GE(shot.width(), 902);
    EXPECT_GE(shot.height(), 646);
    EXPECT_TRUE(shot.save(dir + "/main_window.png"));

    // And once more after a calculation, with the points on the chart.
    Click("PushButtonCalculate");
    EXPECT_TRUE(w->Widget()->grab().save(dir + "/main_window_calculated.png"));
}

}  // namespace
