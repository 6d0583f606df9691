// The window at twice the pixel density: the same layout in logical pixels,
// every surface pixel drawn at the device's resolution.
#include "FormFixture.h"

using namespace fixture;

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

    void windowHasTwiceTheDevicePixels();
    void surfaceIsDrawnAtDeviceResolution();
    void highlightIsTwoDevicePixelsPerPixel();

private:
    std::unique_ptr<TForm1> form;
};

void TestHiDpi::windowHasTwiceTheDevicePixels()
{
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    QCOMPARE(form->size(), QSize(461, 215));
    QCOMPARE(form->size() * form->devicePixelRatioF(), QSize(922, 430));
    QCOMPARE(form->windowHandle()->size() * form->windowHandle()->devicePixelRatio(), QSize(922, 430));
    QCOMPARE(form->goBtn->geometry(), QRect(368, 160, 75, 30));
    QCOMPARE(form->PaintBox1->geometry(), QRect(24, 104, 140, 30));
}

void TestHiDpi::surfaceIsDrawnAtDeviceResolution()
{
    Settle();
    const QImage& image = form->PaintBox1->image();
    QCOMPARE(image.size(), QSize(280, 60));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // The one-pixel frame is two device pixels thick, and sharp.
    QCOMPARE(image.pixelColor(0, 0), kFrameColor);
    QCOMPARE(image.pixelColor(1, 1), kFrameColor);
    QCOMPARE(image.pixelColor(2, 2), kCellColor);
    QCOMPARE(image.pixelColor(279, 59), kFrameColor);
    // The letters are rendered at 36 device pixels, not scaled up from 18:
    // the X of cell 1 spans about twice its logical width.
    int left = image.width(), right = -1;
    for (int y = 2; y < 58; ++y)
        for (int x = 2; x < 38; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(right - left >= 20, qPrintable(QStringLiteral("X spans %1 device pixels").arg(right - left + 1)));
    // Scaled-up pixels would come in pairs; rendered ones do not all.
    bool oddEdge = false;
    for (int y = 2; y < 58 && !oddEdge; ++y)
        for (int x = 2; x < 38 && !oddEdge; x += 2)
            oddEdge = image.pixel(x, y) != image.pixel(x + 1, y);
    QVERIFY(oddEdge);
}

void TestHiDpi::highlightIsTwoDevicePixelsPerPixel()
{
    Hover(*form, 3);
    Settle();
    const QImage& image = form->PaintBox1->image();
    // Logical band x 42..43 is device 84..87.
    for (int x : {84, 85, 86, 87})
        QCOMPARE(image.pixelColor(x, 30), kHighlightColor);
    QVERIFY(image.pixelColor(83, 30) != kHighlightColor);
    QVERIFY(image.pixelColor(88, 30) != kHighlightColor);
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
