// Every text readable under a dark desktop palette, set the way a desktop
// sets one (qt6ct's "darker" scheme, as a Plasma dark colour scheme gives),
// and again after the palette goes back to the light default at run time.
// The contrast is measured on the pixels drawn: the frog letters and every
// caption at least as far from what is behind them as the program promises
// (kLetterContrast, kCaptionContrast) and WCAG asks (7 and 3 to 1).
#include "FormFixture.h"

#include <QDir>
#include <QStyle>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace fixture;

namespace {

// The contrast of the inkiest pixel against the commonest, which is the
// background a caption stands on.
double InkContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    double best = 1.0;
    for (const auto& [colour, count] : counts)
        best = std::max(best, ui::Contrast(QColor(colour), QColor(background)));
    return best;
}

// What each text of the window reaches, by name.
std::map<QString, double> Contrasts(TForm1& form)
{
    std::map<QString, double> found;
    Settle();
    const QImage board = form.PaintBox1->image();
    double letters = 21.0;
    for (int a = 1; a <= 7; ++a)
        if (form.game().puzzle().board[a] != frogs::Empty)
            letters = std::min(letters, InkContrast(board, QRect(20 * a - 19, 1, 18, 28)));
    found["frog letters"] = letters;
    const std::pair<QString, QWidget*> captions[] = {
        {"Label1", form.Label1},     {"StaticText1", form.StaticText1}, {"probeer", form.playBtn},
        {"analyse", form.analyseBtn}, {"replay", form.replayBtn},        {"clear", form.clearBtn},
        {"msgLabel", form.msgLabel}, {"goBtn", form.goBtn},
    };
    for (const auto& [name, control] : captions) {
        const QImage shot = control->grab().toImage();
        found[name] = InkContrast(shot, shot.rect().adjusted(3, 3, -3, -3)); // inside the button's bevel
    }
    return found;
}

void RequireReadable(const std::map<QString, double>& contrasts, const char* palette)
{
    for (const auto& [name, ratio] : contrasts) {
        qInfo("%s palette: %s %.2f to 1", palette, qPrintable(name), ratio);
        // What the program promises, and never less than WCAG's level for
        // that text: the enhanced 7 to 1 for the letters, the game itself,
        // and 3 to 1 for large or bold captions.
        const bool letters = name == "frog letters";
        const double needed = std::max(letters ? ui::kLetterContrast : ui::kCaptionContrast, letters ? 7.0 : 3.0);
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: %2 to 1").arg(name).arg(ratio)));
    }
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void darkPaletteKeepsEveryTextReadable();
    void lightPaletteAtRunTimeRestoresTheLayoutsColours();
};

void TestPalette::darkPaletteKeepsEveryTextReadable()
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    QVERIFY2(face.lightness() < 100, qPrintable("the desktop's palette is not dark: " + face.name()));
    auto form = ShowForm();
    Hover(*form, 3);
    ClickSurface(*form); // a message in the message line
    RequireReadable(Contrasts(*form), "dark");
}

void TestPalette::lightPaletteAtRunTimeRestoresTheLayoutsColours()
{
    auto form = ShowForm();
    QApplication::setPalette(QApplication::style()->standardPalette());
    Hover(*form, 3);
    ClickSurface(*form);
    RequireReadable(Contrasts(*form), "light");
    // The layout's own colours, exactly, as the light palette needs no help.
    QCOMPARE(form->goBtn->palette().color(QPalette::ButtonText), QColor(128, 0, 128));
    QCOMPARE(form->clearBtn->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QCOMPARE(form->replayBtn->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    QCOMPARE(Pixel(*form, 1, 1), kCellColor);
}

int main(int argc, char* argv[])
{
    // The desktop's choice, as qt6ct records it in the user's configuration.
    QTemporaryDir home;
    QDir(home.path()).mkpath("qt6ct");
    QFile config(home.filePath("qt6ct/qt6ct.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\n");
    config.close();
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestPalette test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palette.moc"
