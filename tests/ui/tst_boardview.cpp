// The board surface: its pixels, the frame on a frog that can move, and
// mouse play in the try mode.
#include "FormFixture.h"

#include <QFontInfo>
#include <QFontMetrics>

using namespace fixture;

class TestBoardView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no hover, mode or move carries over from one row to the next. cleanup() also runs
    // after a failed check, which returns early from the test.
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

    void surfacePixels_data();
    void surfacePixels();
    void fontsHonourTheirHeights_data();
    void fontsHonourTheirHeights();
    void lettersAreCentredInTheirCells();
    void cellAtAnswersOnlyInsideSensitiveAreas_data();
    void cellAtAnswersOnlyInsideSensitiveAreas();
    void highlightFramesAMovableFrogExactly();
    void highlightLeavesWithThePointer();
    void cellPaintsDoNotRepaintTheRow();
    void clickMovesTheHoveredFrogWithAnyButton_data();
    void clickMovesTheHoveredFrogWithAnyButton();
    void twoClicksMakeOneMove();
    void moveWithKeyOrButtonHeldIsIgnored_data();
    void moveWithKeyOrButtonHeldIsIgnored();
    void leavingTheSurfaceKeepsTheHover();
    void mouseIsInertOutsideTheTryMode_data();
    void mouseIsInertOutsideTheTryMode();
    void rowRedrawKeepsHoverCell();
    void newFrogCountDrawsAtTheNewWidth();
    void arrowsStepAsASpinBoxDoes();
    void moveValuesMarkTheFrogsThatCanMove();

private:
    std::unique_ptr<TForm1> form;
};

// Qt Test pairs a slot with its rows by name: surfacePixels_data fills the table and surfacePixels
// runs once per row. The column names here must match the QFETCH variables there.
void TestBoardView::surfacePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("color");
    // N = 3: the surface is 140 x 30.
    QTest::newRow("frame top left") << QPoint(0, 0) << kFrameColor;
    QTest::newRow("frame top right") << QPoint(139, 0) << kFrameColor;
    QTest::newRow("frame bottom left") << QPoint(0, 29) << kFrameColor;
    QTest::newRow("frame bottom right") << QPoint(139, 29) << kFrameColor;
    QTest::newRow("frame along the bottom") << QPoint(70, 29) << kFrameColor;
    QTest::newRow("inside the frame") << QPoint(1, 1) << kCellColor;
    QTest::newRow("cell 1 background") << QPoint(2, 27) << kCellColor;
    // Columns 19 and 20 are where cells 1 and 2 meet; both have the background colour, so no grid
    // line divides the row.
    QTest::newRow("column 19 between cells") << QPoint(19, 15) << kCellColor;
    QTest::newRow("column 20 between cells") << QPoint(20, 15) << kCellColor;
    QTest::newRow("column 139 is frame") << QPoint(139, 15) << kFrameColor;
    QTest::newRow("last column of cell 7") << QPoint(138, 28) << kCellColor;
}

// The sizes are checked before the pixel, because the coordinates in the table mean something only
// on a 140 x 30 image: 7 cells of 20 pixels.
void TestBoardView::surfacePixels()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, color);
    QCOMPARE(form->PaintBox1->width(), 140);
    QCOMPARE(form->PaintBox1->image().size(), QSize(140, 30));
    QCOMPARE(Pixel(*form, at.x(), at.y()), color);
}

void TestBoardView::fontsHonourTheirHeights_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("ascent");
    // The em size in pixels; the face's cell and ascent at it.
    QTest::newRow("window font -11") << -11 << false << 12 << 10;
    QTest::newRow("caption -13 bold") << -13 << true << 15 << 12;
    // The letters: what every front end draws them with.
    QTest::newRow("letters -18 bold") << frogs::kLetterFont.height << frogs::kLetterFont.bold << frogs::kLetterCellHeight
                                      << frogs::kLetterAscent;
}

void TestBoardView::fontsHonourTheirHeights()
{
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(int, cellHeight);
    QFETCH(int, ascent);
    const QFont font = ui::ToQFont(ui::TextStyle{height, bold});
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), -height);
    QCOMPARE(QFontMetrics(font).height(), cellHeight);
    QCOMPARE(QFontMetrics(font).ascent(), ascent);
}

// Measures the box round the dark pixels of each cell, in the widest row used here: N = 10 gives
// 21 cells.
void TestBoardView::lettersAreCentredInTheirCells()
{
    SetFrogs(*form, 10);
    const QImage& image = form->PaintBox1->image();
    for (int a = 1; a <= 21; ++a) {
        int left = 1000, right = -1, top = 1000, bottom = -1;
        // The loops stay off the surface's outer frame, since its red (192, 0, 0) has a grey value
        // of 66 and would count as ink. In cell 21, x runs from 401 to 418 and leaves out the
        // frame at 419.
        for (int y = 1; y < 29; ++y)
            for (int x = 20 * a - 19; x < 20 * a - 1; ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(right >= 0, qPrintable(QStringLiteral("cell %1 is blank").arg(a)));
        // The + 1 takes in the full width of the last pixel: ink in columns 4 to 15 of cell 1
        // covers 4.0 to 16.0, with its middle at 10, just where 20a - 10 puts it.
        const double centre = (left + right + 1) / 2.0;
        QVERIFY2(qAbs(centre - (20 * a - 10)) <= 1.5, qPrintable(QStringLiteral("cell %1 centred at %2").arg(a).arg(centre)));
        // The 20-pixel letter cell starts at y = 5; ink stays inside it.
        QVERIFY2(top >= 5 && bottom < 25, qPrintable(QStringLiteral("cell %1 ink %2..%3").arg(a).arg(top).arg(bottom)));
    }
}

// A cell answers where x modulo 20 is 4 to 17 and y is 4 to 27; elsewhere the answer is 0. So 44 =
// 2 * 20 + 4 is the first column of cell 3, and 57 the last. The rows sit on both sides of each
// limit.
void TestBoardView::cellAtAnswersOnlyInsideSensitiveAreas_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cell");
    QTest::newRow("remainder 4") << 44 << 10 << 3;
    QTest::newRow("remainder 3") << 43 << 10 << 0;
    QTest::newRow("remainder 17") << 57 << 10 << 3;
    QTest::newRow("remainder 18") << 58 << 10 << 0;
    QTest::newRow("y 3") << 50 << 3 << 0;
    QTest::newRow("y 4") << 50 << 4 << 3;
    QTest::newRow("y 27") << 50 << 27 << 3;
    QTest::newRow("y 28") << 50 << 28 << 0;
    QTest::newRow("left of the surface") << -5 << 10 << 0;
    // Sixteen to the left of the surface has remainder 4 when rounding down, and -16 / 20 is 0 in
    // C++, so careless arithmetic could take this point for a cell.
    QTest::newRow("far left of the surface") << -16 << 10 << 0;
    QTest::newRow("cell 1") << 4 << 4 << 1;
    QTest::newRow("cell 21") << 417 << 27 << 21;
}

void TestBoardView::cellAtAnswersOnlyInsideSensitiveAreas()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cell);
    QCOMPARE(int(frogs::Game::CellAt(x, y)), cell);
}

// Checks the whole 20 x 30 block of cell 3, so a frame too thick fails as surely as one with a
// hole.
void TestBoardView::highlightFramesAMovableFrogExactly()
{
    Hover(*form, 3);
    QCOMPARE(int(form->game().hoverCell()), 3);
    // The frame fills the two outer pixels of 42..57 x 3..27.
    for (int y = 0; y < 30; ++y) {
        for (int x = 40; x < 60; ++x) {
            const bool inside = x >= 42 && x <= 57 && y >= 3 && y <= 27;
            // The band is columns 42, 43, 56 and 57 and rows 3, 4, 26 and 27, within the frame's
            // rectangle.
            const bool band = inside && (x <= 43 || x >= 56 || y <= 4 || y >= 26);
            const QColor seen = Pixel(*form, x, y);
            if (band)
                QVERIFY2(seen == kHighlightColor, qPrintable(QStringLiteral("%1,%2 not framed").arg(x).arg(y)));
            else
                QVERIFY2(seen != kHighlightColor, qPrintable(QStringLiteral("%1,%2 framed").arg(x).arg(y)));
        }
    }
}

// The hovered cell and the frame are separate things: cell 1 becomes the hovered cell although its
// frog, three cells from the empty one, gets no frame.
void TestBoardView::highlightLeavesWithThePointer()
{
    Hover(*form, 3);
    QVERIFY(Highlighted(*form, 3));
    Hover(*form, 1); // cannot move: no frame there, and the old one is gone
    QCOMPARE(int(form->game().hoverCell()), 1);
    QVERIFY(!Highlighted(*form, 3));
    QVERIFY(!Highlighted(*form, 1));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));

    // Clicking on a frog that cannot move leaves the row as it was and gives no message.
    ClickSurface(*form);
    QCOMPARE(RowInEngine(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QString());

    Hover(*form, 3);
    Hover(*form, 3, {0, 14}); // y 29: below every cell
    QCOMPARE(int(form->game().hoverCell()), 0);
    QVERIFY(!Highlighted(*form, 3));
}

// A redraw of the row wipes the frame, as rowRedrawKeepsHoverCell shows, so a frame that outlives
// repaint() proves that the paint event only showed the existing image.
void TestBoardView::cellPaintsDoNotRepaintTheRow()
{
    Hover(*form, 5);
    form->PaintBox1->repaint(); // a whole paint event that no one asked the row for
    QVERIFY(Highlighted(*form, 5));
    QCOMPARE(Pixel(*form, 0, 0), kFrameColor);
}

void TestBoardView::clickMovesTheHoveredFrogWithAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestBoardView::clickMovesTheHoveredFrogWithAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    Hover(*form, 5);
    // Where the click lands does not matter: it acts on the hovered cell.
    ClickSurface(*form, button, {130, 29});
    QCOMPARE(RowInEngine(*form), QStringLiteral("XXXY_YY"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXY_YY"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    // A move clears the hovered cell, which is what makes a second click without a pointer move do
    // nothing.
    QCOMPARE(int(form->game().hoverCell()), 0);
    QCOMPARE(form->game().puzzle().moves[1], (frogs::Move{5, 4}));
}

// The first click slides the frog from 3 to 4 and clears the hovered cell, so the second finds
// nothing to act on.
void TestBoardView::twoClicksMakeOneMove()
{
    Hover(*form, 3);
    ClickSurface(*form);
    ClickSurface(*form);
    QCOMPARE(form->game().puzzle().moveCount, 1);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY"));

    // The next move, even within the same cell, looks at it afresh: it is
    // empty now and gets no frame.
    Hover(*form, 3, {1, 1});
    QCOMPARE(int(form->game().hoverCell()), 3);
    QVERIFY(!Highlighted(*form, 3));
}

void TestBoardView::moveWithKeyOrButtonHeldIsIgnored_data()
{
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::newRow("shift") << Qt::MouseButtons() << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl") << Qt::MouseButtons() << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("alt") << Qt::MouseButtons() << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("meta") << Qt::MouseButtons() << Qt::KeyboardModifiers(Qt::MetaModifier);
    QTest::newRow("left button") << Qt::MouseButtons(Qt::LeftButton) << Qt::KeyboardModifiers();
    QTest::newRow("right button") << Qt::MouseButtons(Qt::RightButton) << Qt::KeyboardModifiers();
}

// The ignored move must leave both the hovered cell and the frame alone. The final click, made
// over cell 5, tells the two apart: cell 3 gives XX_XYYY, cell 5 would give XXXY_YY.
void TestBoardView::moveWithKeyOrButtonHeldIsIgnored()
{
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(Qt::KeyboardModifiers, keys);
    Hover(*form, 3);
    MoveHolding(*form, CellCentre(5), buttons, keys);
    QCOMPARE(int(form->game().hoverCell()), 3);
    QVERIFY(Highlighted(*form, 3));
    QVERIFY(!Highlighted(*form, 5));

    ClickSurface(*form, Qt::LeftButton, CellCentre(5)); // acts on cell 3, hovered before
    QCOMPARE(RowInEngine(*form), QStringLiteral("XX_XYYY"));
}

void TestBoardView::leavingTheSurfaceKeepsTheHover()
{
    Hover(*form, 6);
    QTest::mouseMove(form.get(), QPoint(300, 200)); // out over the window
    QCOMPARE(int(form->game().hoverCell()), 6);
    QVERIFY(Highlighted(*form, 6));
    ClickSurface(*form);
    // The frog in cell 6 jumps over the one in 5 to the empty cell 4.
    QCOMPARE(RowInEngine(*form), QStringLiteral("XXXYY_Y"));
}

void TestBoardView::mouseIsInertOutsideTheTryMode_data()
{
    QTest::addColumn<bool>("replay");
    QTest::newRow("analyse") << false;
    QTest::newRow("replay") << true;
}

// The hover on cell 3 is set while the try mode is still on. That leaves a movable frog hovered,
// so the click below would move it if the mode did not stop it.
void TestBoardView::mouseIsInertOutsideTheTryMode()
{
    QFETCH(bool, replay);
    Hover(*form, 3);
    Click(replay ? form->replayBtn : form->analyseBtn);
    if (!replay) // the replay button redraws the row; the analyse button draws nothing
        QVERIFY(Highlighted(*form, 3));

    Hover(*form, 5);
    QCOMPARE(int(form->game().hoverCell()), 3);
    QVERIFY(!Highlighted(*form, 5));
    ClickSurface(*form);
    QCOMPARE(RowInEngine(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(form->game().puzzle().moveCount, 0);
    QCOMPARE(Message(*form), QString());
}

// Clearing redraws the row without the frame but keeps cell 3 hovered. A pointer move within that
// cell is then no change and draws nothing, unlike in twoClicksMakeOneMove, where the move had
// cleared the hovered cell.
void TestBoardView::rowRedrawKeepsHoverCell()
{
    Hover(*form, 3);
    Click(form->clearBtn);
    QVERIFY(!Highlighted(*form, 3));
    QCOMPARE(int(form->game().hoverCell()), 3);

    Hover(*form, 3, {1, 0}); // same cell: nothing to do, so no frame
    QVERIFY(!Highlighted(*form, 3));
    ClickSurface(*form); // the click still moves that frog
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY"));
}

// The width is 20(2N+1): 180 for N = 4, then 100 for N = 2. The last column is read each time to
// see that the frame moved with the edge.
void TestBoardView::newFrogCountDrawsAtTheNewWidth()
{
    Click(form->kikkersUpDown->upArrow());
    // No Settle() may come before these two checks, or a resize left to the next paint would pass
    // as well.
    QCOMPARE(form->PaintBox1->width(), 180); // at once, not at the next paint
    QCOMPARE(form->PaintBox1->image().width(), 180);
    Settle();
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXX_YYYY"));
    QCOMPARE(Pixel(*form, 179, 15), kFrameColor);

    Click(form->kikkersUpDown->downArrow());
    Click(form->kikkersUpDown->downArrow());
    Settle();
    QCOMPARE(form->PaintBox1->width(), 100);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_YY"));
    QCOMPARE(Pixel(*form, 99, 15), kFrameColor);
}

// The number's arrows as a spin box's: a press steps at once and its
// release no more; held, after the delay they repeat, off the arrow they
// pause and back on it they go on; the wheel over the number steps a notch
// at a time, within 1 to 10.
void TestBoardView::arrowsStepAsASpinBoxDoes()
{
    QToolButton* up = form->kikkersUpDown->upArrow();
    const auto frogs = [&] { return form->game().frogsPerKind(); };
    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(frogs(), 4); // at the press
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(frogs(), 4); // not at the release
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(frogs(), 7, 5000); // held
    // Off the arrow, nothing more for a while; back on it, on again.
    QMouseEvent off(QEvent::MouseMove, QPointF(-20, -20), up->mapToGlobal(QPointF(-20, -20)), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(up, &off);
    const int paused = frogs();
    QTest::qWait(3 * frogs::kRepeatIntervalMs);
    QCOMPARE(frogs(), paused);
    QVERIFY(!up->isDown());
    QMouseEvent back(QEvent::MouseMove, QPointF(5, 5), up->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(up, &back);
    QTRY_VERIFY_WITH_TIMEOUT(frogs() > paused, 3000);
    QVERIFY(up->isDown());
    QTest::mouseRelease(up, Qt::LeftButton);
    const int released = frogs();
    QTest::qWait(3 * frogs::kRepeatIntervalMs);
    QCOMPARE(frogs(), released);

    // The wheel over the number: a notch a step, up for more, and no
    // further than the range.
    const auto turn = [&](QWidget* over, int delta) {
        QWheelEvent wheel(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    SetFrogs(*form, 5);
    turn(form->StaticText1, -frogs::kWheelNotch);
    QCOMPARE(frogs(), 4);
    turn(up, 2 * frogs::kWheelNotch);
    QCOMPARE(frogs(), 6);
    for (int i = 0; i < 8; ++i)
        turn(form->StaticText1, frogs::kWheelNotch);
    QCOMPARE(frogs(), frogs::kMaxFrogsPerKind);
}

// Supplies main(), which creates the application and runs the private slots. The moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"

void TestBoardView::moveValuesMarkTheFrogsThatCanMove()
{
    Hover(*form, 3);
    ClickSurface(*form); // XX_XYYY: a slide on to a solution and one into a dead end
    Settle();
    // copy() gives the picture its own pixels to compare with at the end. No frame is in it, as
    // the click cleared the hovered cell.
    const QImage plain = form->PaintBox1->image().copy();
    QCOMPARE(MarksWrong(*form), QString()); // none with the values hidden

    AltKey(*form, Qt::Key_W);
    QVERIFY(form->game().valuesShown());
    std::map<frogs::MoveValue, int> kinds;
    const QString wrong = MarksWrong(*form, &kinds);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // Without this, a position offering one kind of move would pass and leave the other mark's
    // drawing untested.
    QVERIFY(kinds[frogs::MoveValue::ToSolution] > 0 && kinds[frogs::MoveValue::DeadEnd] > 0);

    // The frame on a hovered frog stands round its mark, both whole.
    Hover(*form, 2);
    // In cell 2 the mark takes columns 25 to 34 and rows 22 to 24, inside the frame's columns 22,
    // 23, 36 and 37 and its rows 26 and 27.
    QVERIFY(Highlighted(*form, 2));
    QCOMPARE(MarksWrong(*form), QString());

    // Hidden again, the surface is what it was before, pixel for pixel.
    Hover(*form, 4);
    // The X-frog in cell 4 faces two Y-frogs and cannot move, so hovering it takes the frame off
    // cell 2 without drawing another. Otherwise the comparison with the plain picture would fail.
    AltKey(*form, Qt::Key_W);
    Settle();
    QVERIFY(form->PaintBox1->image() == plain);
}
