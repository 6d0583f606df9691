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
        best = std::max(best, frogs::Contrast(ui::ToTColor(QColor(colour)), ui::ToTColor(QColor(background))));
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

// captions: what the captions need, 3 to 1 where they keep the layout's
// colours and 4.5 to 1 where the palette changes them.
void RequireReadable(const std::map<QString, double>& contrasts, const char* palette, double captions)
{
    for (const auto& [name, ratio] : contrasts) {
        qInfo("%s palette: %s %.2f to 1", palette, qPrintable(name), ratio);
        // What the program promises, and never less than WCAG's level for
        // that text: the enhanced 7 to 1 for the letters, the game itself.
        const bool letters = name == "frog letters";
        const double needed = letters ? std::max(frogs::kLetterContrast, 7.0) : captions;
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: %2 to 1").arg(name).arg(ratio)));
    }
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void darkPaletteKeepsEveryTextReadable();
    void darkPaletteGivesThePagesDarkColours();
    void darkPaletteMarksTheChosenModeAndTheFocus();
    void lighterAndDarkerAreQts();
    void lightPaletteAtRunTimeRestoresTheLayoutsColours();
};

void TestPalette::darkPaletteKeepsEveryTextReadable()
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    QVERIFY2(face.lightness() < 100, qPrintable("the desktop's palette is not dark: " + face.name()));
    auto form = ShowForm();
    Hover(*form, 3);
    ClickSurface(*form); // a message in the message line
    RequireReadable(Contrasts(*form), "dark", frogs::kMoreCaptionContrast);
    // The move values' marks, in the ink the dark look gives them.
    AltKey(*form, Qt::Key_W);
    const QString wrong = MarksWrong(*form);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The commonest colour inside the control's bevel: its face.
QRgb FaceOf(QWidget* control)
{
    const QImage shot = control->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            ++counts[shot.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

double Contrast(QRgb a, QRgb b) { return frogs::Contrast(ui::ToTColor(QColor(a)), ui::ToTColor(QColor(b))); }

// On the dark palette the chosen mode stands out from the others at 3 to
// 1, as it moves from mode to mode, and so does the focus ring from the
// face round it.
void TestPalette::darkPaletteMarksTheChosenModeAndTheFocus()
{
    auto form = ShowForm();
    Settle();
    QWidget* modes[] = {form->playBtn, form->analyseBtn, form->replayBtn};
    for (QWidget* chosen : modes) {
        static_cast<QAbstractButton*>(chosen)->click();
        Settle();
        for (QWidget* other : modes) {
            if (other == chosen)
                continue;
            const double ratio = Contrast(FaceOf(chosen), FaceOf(other));
            qInfo("%s chosen, %s not: %.2f to 1", qPrintable(chosen->objectName()), qPrintable(other->objectName()), ratio);
            QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 chosen against %2: %3 to 1")
                                                  .arg(chosen->objectName(), other->objectName()).arg(ratio)));
        }
    }
    form->PaintBox1->setFocus(Qt::TabFocusReason);
    Settle();
    const QImage shot = form->grab().toImage();
    const QPoint ring = form->PaintBox1->geometry().topLeft() - QPoint(frogs::layout::kFocusRingMargin, -10);
    const QRgb face = shot.pixel(ring - QPoint(2, 0)), drawn = shot.pixel(ring);
    QVERIFY2(Contrast(drawn, face) >= 3.0, qPrintable(QStringLiteral("the focus ring %1 on %2").arg(QColor(drawn).name(), QColor(face).name())));
}

// The page's dark scheme is this desktop palette, and the window's captions
// and letters have exactly the colours the game layer gives the page.
void TestPalette::darkPaletteGivesThePagesDarkColours()
{
    QCOMPARE(ui::DesktopLook().palette, frogs::kDarkPalette);
    auto form = ShowForm();
    const frogs::Look dark{frogs::kDarkPalette};
    const std::pair<QWidget*, QPalette::ColorRole> captions[] = {
        {form->Label1, QPalette::WindowText},     {form->msgLabel, QPalette::WindowText},
        {form->playBtn, QPalette::ButtonText},    {form->clearBtn, QPalette::ButtonText},
        {form->replayBtn, QPalette::ButtonText},  {form->goBtn, QPalette::ButtonText},
    };
    for (const auto& [control, role] : captions) {
        const frogs::Control& c = frogs::layout::Named(control->objectName().toStdString());
        // probeer is the chosen mode, on the face the page gives it too.
        const bool chosen = control == form->playBtn;
        QCOMPARE(control->palette().color(role), ui::ToQColor(frogs::CaptionOf(c, dark, frogs::kButtonShading, chosen).caption));
        if (chosen)
            QCOMPARE(control->palette().color(QPalette::Button), ui::ToQColor(frogs::ChosenFace(dark, frogs::kButtonShading)));
    }
    // The letters' strokes are wide enough for whole pixels in their ink.
    Settle();
    const QImage board = form->PaintBox1->image();
    const QColor ink = ui::ToQColor(frogs::Readable(frogs::kDarkPalette.text, {frogs::kCellColor}, frogs::kLetterContrast));
    bool found = false;
    for (int y = 1; y < 29; ++y)
        for (int x = 1; x < 19; ++x)
            found = found || board.pixelColor(x, y) == ink;
    QVERIFY2(found, qPrintable("no pixel of the letter X in " + ink.name()));
}

// A push button's gradient reaches Qt's lighter(150) of the face, a pressed
// one about darker(112); the game layer's Lighter and Darker, which the page
// uses too, are the same colours.
void TestPalette::lighterAndDarkerAreQts()
{
    for (const QRgb rgb : {0x424245u, 0xefefefu, 0x12608au, 0xc0c0c0u, 0xff8000u, 0x000000u, 0x800080u, 0xfafafau}) {
        const QColor colour(rgb);
        for (const int percent : {102, 112, 124, 150, 200}) {
            const std::pair<QColor, frogs::TColor> pairs[] = {
                {colour.lighter(percent), frogs::Lighter(ui::ToTColor(colour), percent)},
                {colour.darker(percent), frogs::Darker(ui::ToTColor(colour), percent)},
            };
            for (const auto& [qt, tcolor] : pairs) {
                const QColor ours = ui::ToQColor(tcolor);
                const int off = std::max({std::abs(qt.red() - ours.red()), std::abs(qt.green() - ours.green()),
                                          std::abs(qt.blue() - ours.blue())});
                QVERIFY2(off <= 1, qPrintable(QStringLiteral("%1 at %2 %: Qt %3, ours %4")
                                                  .arg(colour.name()).arg(percent).arg(qt.name(), ours.name())));
            }
        }
    }
}

void TestPalette::lightPaletteAtRunTimeRestoresTheLayoutsColours()
{
    auto form = ShowForm();
    QApplication::setPalette(QApplication::style()->standardPalette());
    Hover(*form, 3);
    ClickSurface(*form);
    RequireReadable(Contrasts(*form), "light", frogs::kCaptionContrast);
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
