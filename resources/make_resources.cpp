// make_resources <output-dir>: draws the program's pictures and writes its closing tune.
//
// Everything is drawn with QPainter from fixed numbers, so every run gives the same files.

#include "resources/make_resources.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdio>

using namespace res;

namespace {

// Picks the format from the name: a name ending in ".png" is saved as PNG with Qt's default
// compression (-1), and any other name, such as ".jpg" or ".jpeg", is saved as JPEG at quality 92.
// A failed save is reported on stderr and gives false, and main goes on with the next picture.
bool writeImage(const QImage& img, const QDir& dir, const QString& name)
{
    const bool png = name.endsWith(QLatin1String(".png"));
    const QString path = dir.filePath(name);
    if (!img.save(path, png ? "PNG" : "JPEG", png ? -1 : 92)) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes the bytes as they are, truncating any older file of that name. A write that stores fewer
// bytes than given fails just as an open that fails does.
bool writeFile(const QByteArray& bytes, const QDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QGuiApplication is built, so the offscreen platform is the one it loads and
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application is built, because QGuiApplication takes its own options out of
    // argc and argv first.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources <output-dir>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the output directory with any missing parents, and it also succeeds when
    // the directory already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_resources: cannot create %s\n", argv[1]);
        return 1;
    }

    // Every write is attempted, and `&=` keeps any failure. One missing file does not stop the
    // others, but the exit code becomes 1.
    bool ok = true;
    ok &= writeImage(drawTailRotor(), dir, QStringLiteral("ohtail3.jpg"));
    ok &= writeImage(drawCoaxial(), dir, QStringLiteral("ohcoax3.jpg"));
    ok &= writeImage(drawTeeteringRotor(), dir, QStringLiteral("RobinsonR22.jpg"));
    ok &= writeImage(drawRotorcycle(), dir, QStringLiteral("XRONlow.jpeg"));
    ok &= writeImage(drawCoaxPodBoom(), dir, QStringLiteral("Coax2D.png"));
    ok &= writeImage(drawTwinRotor(), dir, QStringLiteral("FW61.png"));
    ok &= writeImage(drawRoundCabin(), dir, QStringLiteral("Enstrom.jpg"));
    ok &= writeImage(drawKitCabin(), dir, QStringLiteral("A600Taloon.jpg"));
    ok &= writeImage(drawBubbleTruss(), dir, QStringLiteral("hughes300.jpg"));
    ok &= writeImage(drawOpenCabin(), dir, QStringLiteral("Safari.jpg"));
    ok &= writeImage(drawDrone(), dir, QStringLiteral("drone.png"));
    ok &= writeImage(drawUltralight(), dir, QStringLiteral("MosquitoXE.jpg"));

    ok &= writeImage(drawOpenFrameSmall(), dir, QStringLiteral("OpenFrame.png"));
    ok &= writeImage(drawPodBoomSmall(), dir, QStringLiteral("PodBoom.png"));
    ok &= writeImage(drawStreamlinedSmall(), dir, QStringLiteral("Streamlined.png"));
    ok &= writeImage(drawSeating(1, false), dir, QStringLiteral("singleseat.png"));
    ok &= writeImage(drawSeating(2, true), dir, QStringLiteral("SbyS.png"));
    ok &= writeImage(drawSeating(2, false), dir, QStringLiteral("Tandem.png"));

    // The propeller frames carry the Credits picture's own pixels around the blades, so each
    // frame drawn over the window replaces the previous one completely.
    const QImage scene = creditsScene();
    // QImage shares its pixels until one copy is painted, so drawing on credits leaves scene
    // without blades for the frames below.
    QImage credits = scene;
    {
        QPainter p(&credits);
        drawPropeller(p, kPropHub, kPropAngles[0]);
    }
    ok &= writeImage(credits, dir, QStringLiteral("CreditsHeli.jpg"));
    const std::array<const char*, 4> propNames = {"Prop.png", "Prop1.png", "Prop2.png", "Prop3.png"};
    for (std::size_t i = 0; i < propNames.size(); ++i) {
        // Each frame is cut from the bladeless scene, never from the previous frame. The crop is
        // 56 x 56 at (115, 76), so its centre (28, 28) is the scene's kPropHub (143, 104).
        QImage frame = scene.copy(kPropX, kPropY, kPropSize, kPropSize);
        QPainter p(&frame);
        drawPropeller(p, QPointF(kPropSize / 2.0, kPropSize / 2.0), kPropAngles[i]);
        // Ends the painting before the image is saved, so the saved frame holds the blades.
        p.end();
        ok &= writeImage(frame, dir, QString::fromLatin1(propNames[i]));
    }

    // The tune is stored under the bare name "finale", with no extension.
    ok &= writeFile(finaleWav(), dir, QStringLiteral("finale"));
    return ok ? 0 : 1;
}
