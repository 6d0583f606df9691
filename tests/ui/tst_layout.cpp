// The window, its controls as laid out, the mode group and the up-down.
#include "FormFixture.h"

#include <QFontInfo>
#include <QScreen>

#include <set>

using namespace fixture;

// Drives a real, shown TForm1 through Qt Test and compares what its widgets display with literal
// values and with the puzzle state behind them. Qt runs init() before and cleanup() after each
// test function, and again for each row of a data table, so every case starts from a fresh window
// and may change it freely. A function ending in _data fills the table, and its namesake fetches
// one row per run. Clicks and pointer moves go through the fixture's helpers, after which the
// cases read the row, message, captions and move count.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

    void windowIsFixedCentredAndTitled();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void opensInTheTryModeWithTheStartPosition();
    void exactlyOneModeButtonIsDown_data();
    void exactlyOneModeButtonIsDown();
    void clickingTheDownReplayButtonRunsItAgain();
    void upDownStaysWithinOneToTen_data();
    void upDownStaysWithinOneToTen();

private:
    std::unique_ptr<TForm1> form;
};

void TestLayout::windowIsFixedCentredAndTitled()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("plompwissel analyse"));
    QCOMPARE(form->size(), QSize(461, 215));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), QSize(461, 215));
    QCOMPARE(form->maximumSize(), QSize(461, 215));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The available geometry leaves out panels and docks, so the centre is that of the usable part
    // of the screen.
    const QPoint offCentre = form->geometry().center() - form->screen()->availableGeometry().center();
    // Integer centres round, hence the slack: an offset of (1, -1) adds up to 2 and passes, (2, 1)
    // adds up to 3 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(form->palette().color(form->backgroundRole()), QApplication::palette().color(QPalette::Button));

    // The program's own 32 x 32 icon of at most 16 colours.
    const QImage icon = form->windowIcon().pixmap(32, 32).toImage();
    // Must come before the pixel loop: a missing icon gives an empty image, and a failed QCOMPARE
    // leaves the function before any pixel is read.
    QCOMPARE(icon.size(), QSize(32, 32));
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    // The lower bound rules out a blank or single-colour picture, which the limit of 16 would let
    // through.
    QVERIFY(colours.size() >= 4);
}

void TestLayout::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");

    // Read from the running palette, because the plain labels follow the desktop while the buttons
    // have fixed colours.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor purple(128, 0, 128), navy(0, 0, 128), green(0, 128, 0), red(255, 0, 0);
    QTest::newRow("Label1") << "Label1" << QRect(24, 16, 117, 16) << "aantal kikkers/soort" << 13 << false << windowText;
    QTest::newRow("StaticText1") << "StaticText1" << QRect(24, 48, 73, 25) << "3" << 19 << true << windowText;
    // A pixel size of 0 marks a control without text of its own; the caption, weight and colour in
    // such a row are fillers and never compared.
    QTest::newRow("kikkersUpDown") << "kikkersUpDown" << QRect(97, 48, 18, 25) << "" << 0 << false << QColor();
    QTest::newRow("playBtn") << "playBtn" << QRect(136, 48, 71, 25) << "probeer" << 13 << true << purple;
    QTest::newRow("analyseBtn") << "analyseBtn" << QRect(208, 48, 81, 25) << "analyse" << 13 << true << navy;
    // Neighbours here share a column of pixels: analyseBtn ends before 208 + 81 = 289, and this
    // one starts at 288.
    QTest::newRow("replayBtn") << "replayBtn" << QRect(288, 48, 81, 25) << "replay" << 13 << true << green;
    QTest::newRow("clearBtn") << "clearBtn" << QRect(368, 48, 75, 25) << "clear" << 13 << true << red;
    // The width belongs to the opening count of 3 frogs per kind: 20 * (2 * 3 + 1) = 140.
    QTest::newRow("PaintBox1") << "PaintBox1" << QRect(24, 104, 140, 30) << "" << 0 << false << QColor();
    QTest::newRow("msgLabel") << "msgLabel" << QRect(24, 160, 329, 25) << "" << 13 << true << windowText;
    QTest::newRow("goBtn") << "goBtn" << QRect(368, 160, 75, 30) << "terug" << 16 << true << purple;
}

void TestLayout::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);

    const std::map<QString, QWidget*> controls = {
        {"Label1", form->Label1},         {"StaticText1", form->StaticText1}, {"kikkersUpDown", form->kikkersUpDown},
        {"playBtn", form->playBtn},       {"analyseBtn", form->analyseBtn},   {"replayBtn", form->replayBtn},
        {"clearBtn", form->clearBtn},     {"PaintBox1", form->PaintBox1},     {"msgLabel", form->msgLabel},
        {"goBtn", form->goBtn},
    };
    // at() throws on an unknown name, so a new table row needs an entry in this map too.
    QWidget* control = controls.at(name);
    // geometry() is relative to the parent, so the expected rectangles hold only for direct
    // children of the form.
    QCOMPARE(control->parentWidget(), form.get());
    QCOMPARE(control->geometry(), geometry);
    if (pixelSize == 0)
        return;

    QString text;
    QPalette::ColorRole role = QPalette::WindowText;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        text = button->text();
        // Buttons take their text colour from another palette role than labels, so the colour
        // check below has to look there.
        role = QPalette::ButtonText;
    }
    QCOMPARE(text, caption);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // font() only returns what was asked for; QFontInfo tells which family was really found, so a
    // substituted font fails here.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(control->palette().color(role), color);
}

void TestLayout::opensInTheTryModeWithTheStartPosition()
{
    QVERIFY(form->playBtn->isChecked());
    QVERIFY(!form->analyseBtn->isChecked());
    QVERIFY(!form->replayBtn->isChecked());
    QCOMPARE(form->goBtn->text(), QStringLiteral("terug"));
    QCOMPARE(form->StaticText1->text(), QStringLiteral("3"));
    QCOMPARE(Message(*form), QString());
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(form->game().puzzle().moveCount, 0);
    QCOMPARE(form->game().puzzle().replayStep, 0);
}

void TestLayout::exactlyOneModeButtonIsDown_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("caption");
    // p: probeer, a: analyse, r: replay
    QTest::newRow("probeer again") << "p" << "p" << "terug";
    QTest::newRow("analyse") << "a" << "a" << "go";
    // A second click on the button that is down must not release it.
    QTest::newRow("analyse twice") << "aa" << "a" << "go";
    QTest::newRow("replay") << "r" << "r" << "step";
    QTest::newRow("replay twice") << "rr" << "r" << "step";
    QTest::newRow("round and back") << "arp" << "p" << "terug";
}

void TestLayout::exactlyOneModeButtonIsDown()
{
    QFETCH(QString, clicks);
    QFETCH(QString, down);
    QFETCH(QString, caption);
    const std::map<QChar, ui::SpeedButton*> buttons = {
        {'p', form->playBtn}, {'a', form->analyseBtn}, {'r', form->replayBtn}};
    for (QChar c : clicks)
        Click(buttons.at(c));
    // Checks all three buttons, so a second one left down fails as surely as the right one being
    // up.
    for (const auto& [key, button] : buttons)
        QCOMPARE(button->isChecked(), key == down.at(0));
    QCOMPARE(form->goBtn->text(), caption);
}

void TestLayout::clickingTheDownReplayButtonRunsItAgain()
{
    // The replay needs moves to show, so a solution is worked out first; the two later presses of
    // goBtn then step to jump 2.
    Click(form->analyseBtn);
    Click(form->goBtn);
    Click(form->replayBtn);
    Click(form->goBtn);
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("sprong 2"));

    Click(form->replayBtn); // already down: starts the replay over
    QVERIFY(form->replayBtn->isChecked());
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    // Had the replay merely carried on from jump 2, this step would not report jump 1.
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
}

void TestLayout::upDownStaysWithinOneToTen_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 up") << 3 << true << 4;
    QTest::newRow("3 down") << 3 << false << 2;
    QTest::newRow("10 up stays") << 10 << true << 10;
    QTest::newRow("1 down stays") << 1 << false << 1;
}

void TestLayout::upDownStaysWithinOneToTen()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    // The count comes first, since it decides where the gap lies: with 3 per kind the row is
    // XXX_YYY and cell 3, counted from 1, is the X beside it.
    SetFrogs(*form, start);
    Hover(*form, start); // the X-frog next to the gap
    ClickSurface(*form);
    const QString row = RowOnScreen(*form);
    // Proves that the click really made a move; without one, the checks for a kept or a reset
    // board below would mean little.
    QCOMPARE(form->game().puzzle().moveCount, 1);

    Click(up ? form->kikkersUpDown->upArrow() : form->kikkersUpDown->downArrow());
    QCOMPARE(Frogs(*form), expected);
    QCOMPARE(form->StaticText1->text(), QString::number(expected));
    // True only for the rows at the limits, 10 up and 1 down.
    if (expected == start) {
        // Nothing ran: the move made stays on the board and in the history.
        QCOMPARE(RowOnScreen(*form), row);
        QCOMPARE(form->game().puzzle().moveCount, 1);
    } else {
        // A changed count starts a new game: 3 up gives XXXX_YYYY with no moves and a board 20 * 9
        // = 180 pixels wide.
        QCOMPARE(RowOnScreen(*form), QString(expected, 'X') + '_' + QString(expected, 'Y'));
        QCOMPARE(form->game().puzzle().moveCount, 0);
        QCOMPARE(form->PaintBox1->width(), 20 * (2 * expected + 1));
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
