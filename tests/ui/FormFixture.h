// Driving TForm1 through its widgets the way a person does, and reading back
// what its board surface shows.
#pragma once

#include "QtForm.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QtTest>

#include <map>
#include <memory>

namespace fixture {

// The surface's colours.
inline const QColor kCellColor(255, 255, 240);
inline const QColor kFrameColor(192, 0, 0);
inline const QColor kHighlightColor(255, 128, 0);

inline std::unique_ptr<TForm1> ShowForm(frogs::Language language = frogs::Language::Dutch)
{
    // Park the pointer away from where the window opens, so that the first
    // move onto the surface is a move.
    QCursor::setPos(0, 0);
    QCoreApplication::processEvents();
    auto form = std::make_unique<TForm1>(language);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window never showed");
    QCoreApplication::processEvents();
    return form;
}

// Alt and the key, pressed and let go. QTest leaves the application's
// modifiers at Alt after its own click, and a later pointer move would be
// one with Alt held; the Alt key let go on its own clears them.
inline void AltKey(TForm1& form, Qt::Key key)
{
    QTest::keyClick(&form, key, Qt::AltModifier);
    QTest::keyRelease(&form, Qt::Key_Alt);
}

// Lets pending paints happen.
inline void Settle() { QCoreApplication::processEvents(); }

inline QColor Pixel(TForm1& form, int x, int y)
{
    Settle();
    return form.PaintBox1->image().pixelColor(x, y);
}

inline QPoint CellCentre(int a) { return {20 * a - 10, 15}; }

inline void Hover(TForm1& form, int a, QPoint offset = {})
{
    QTest::mouseMove(form.PaintBox1, CellCentre(a) + offset);
}

// A mouse move with keys or buttons held, as the platform delivers it.
inline void MoveHolding(TForm1& form, QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys)
{
    QWidget* surface = form.PaintBox1;
    QMouseEvent move(QEvent::MouseMove, pos, surface->mapToGlobal(pos), Qt::NoButton, buttons, keys);
    QApplication::sendEvent(surface, &move);
}

inline void ClickSurface(TForm1& form, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {5, 5})
{
    QTest::mouseClick(form.PaintBox1, button, Qt::NoModifier, pos);
}

inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Sets N with the up-down's arrows.
inline void SetFrogs(TForm1& form, int n)
{
    while (form.game().frogsPerKind() < n)
        Click(form.kikkersUpDown->upArrow());
    while (form.game().frogsPerKind() > n)
        Click(form.kikkersUpDown->downArrow());
    Settle();
}

inline int Frogs(TForm1& form) { return form.game().frogsPerKind(); }

inline QString Message(TForm1& form) { return form.msgLabel->text(); }

// Reads the letter drawn in cell a from the shape of its dark pixels: "_" is
// ink only low in the cell; "X" spreads wide at its foot, "Y" stands on a
// narrow stem. '.' for a cell with no letter, '?' for anything else.
inline QChar LetterOnScreen(const QImage& image, int a)
{
    int top = 100, bottom = -1;
    for (int y = 1; y < 29; ++y)
        for (int x = 20 * a - 19; x < 20 * a - 1; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < 0)
        return '.';
    if (top >= 20)
        return '_';
    int left = image.width(), right = -1;
    for (int x = 20 * a - 19; x < 20 * a - 1; ++x)
        if (qGray(image.pixel(x, bottom)) < 100) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    return right - left >= 6 ? 'X' : right - left <= 4 ? 'Y' : '?';
}

// The row as the surface shows it, every cell of the game's counts.
inline QString RowOnScreen(TForm1& form)
{
    Settle();
    const QImage& image = form.PaintBox1->image();
    QString row;
    for (int a = 1; a <= form.game().counts().cells() && 20 * a <= image.width(); ++a)
        row += LetterOnScreen(image, a);
    return row;
}

inline QString RowInEngine(TForm1& form)
{
    return QString::fromStdString(form.game().rowText());
}

// What is wrong with the move values' marks the surface shows, cell by cell
// against the game's values: empty when every frog that can move has its
// mark in the look's ink (a whole bar on to a solution, two dashes into a
// dead end) and no other frog has one. Kinds counts the frogs of each kind.
inline QString MarksWrong(TForm1& form, std::map<frogs::MoveValue, int>* kinds = nullptr)
{
    Settle();
    const QImage& image = form.PaintBox1->image();
    const auto ink = [](frogs::TColor colour) {
        const frogs::Primitive mark{frogs::Primitive::Kind::Fill, 0, 0, 0, 0, colour, 0, 0, frogs::kCellColor};
        return ui::ToQColor(frogs::Ink(mark, ui::DesktopLook()));
    };
    for (int a = 1; a <= 2 * Frogs(form) + 1; ++a) {
        if (form.game().puzzle().board[a] == frogs::Empty)
            continue; // its letter, "_", stands where a mark would
        const frogs::MoveValue value =
            form.game().valuesShown() ? form.game().moveValue(static_cast<frogs::Cell>(a)) : frogs::MoveValue::None;
        if (kinds != nullptr)
            ++(*kinds)[value];
        const int right = 20 * a;
        for (int y = 22; y <= 24; ++y)
            for (int x = right - 15; x <= right - 6; ++x) {
                const bool gap = x == right - 11 || x == right - 10;
                const QColor wanted = value == frogs::MoveValue::ToSolution           ? ink(frogs::kToSolutionColor)
                                      : value == frogs::MoveValue::DeadEnd && !gap ? ink(frogs::kDeadEndColor)
                                                                                   : kCellColor;
                if (image.pixelColor(x, y) != wanted)
                    return QStringLiteral("cell %1 at %2,%3: %4, not %5")
                        .arg(a).arg(x).arg(y).arg(image.pixelColor(x, y).name(), wanted.name());
            }
    }
    return {};
}

// Whether the orange frame stands on cell a: its left column, away from the
// corners, is orange.
inline bool Highlighted(TForm1& form, int a) { return Pixel(form, 20 * a - 18, 15) == kHighlightColor; }

} // namespace fixture
