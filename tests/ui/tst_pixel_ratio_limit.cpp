// The window at a pixel density beyond what the board's image is drawn at:
// the image stays at its largest ratio, and the window shows it scaled.
#include "FormFixture.h"

using namespace fixture;

class TestPixelRatioLimit : public QObject {
    Q_OBJECT

private slots:
    void boardImageStopsAtRatioEight();
};

void TestPixelRatioLimit::boardImageStopsAtRatioEight()
{
    const std::unique_ptr<TForm1> form = ShowForm();
    Settle();
    QCOMPARE(form->devicePixelRatioF(), 12.0);
    const QImage& image = form->PaintBox1->image();
    QCOMPARE(image.devicePixelRatio(), 8.0);
    QCOMPARE(image.size(), QSize(140 * 8, 30 * 8));
    // Drawn at that ratio: the frame is 8 device pixels thick.
    QCOMPARE(image.pixelColor(7, 7), kFrameColor);
    QCOMPARE(image.pixelColor(8, 8), kCellColor);
    // And shown over the whole surface, to its last device pixel.
    const QImage shown = form->PaintBox1->grab().toImage();
    QCOMPARE(shown.size(), QSize(140 * 12, 30 * 12));
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), kFrameColor);
    QCOMPARE(shown.pixelColor(shown.width() / 2, 20), kCellColor);
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "12");
    QApplication application(argc, argv);
    TestPixelRatioLimit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pixel_ratio_limit.moc"
