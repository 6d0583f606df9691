// The window's controls: Qt widgets made from a row of the layout table
// (Layout.h), at its rectangle, with its caption, font, colour, name and way
// of taking the focus. Each class adds only what Qt lacks.
#pragma once

#include "Face.h"
#include "Graphics.h"

#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>

class QButtonGroup;

namespace ui {

// A static caption, drawn from its top-left corner.
class Label : public QLabel {
public:
    Label(QWidget* parent, const frogs::Control& control, frogs::Language language);
};

// A caption in a sunken box, centred.
class StaticText : public QLabel {
public:
    StaticText(QWidget* parent, const frogs::Control& control);
};

// Two arrow buttons beside a number that the window shows in the associated
// static text. The arrows ask for a step, again and again while one is held
// (the game's ArrowRepeat), and so does the wheel over the number, a step a
// notch; the window decides whether the number changes.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QWidget* parent, const frogs::Control& control, StaticText* associate);

    // Shows the number in the associated static text.
    void SetPosition(int position);
    int position() const { return position_; }
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

protected:
    // The arrows' mouse presses, carried out by the game's ArrowRepeat.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void stepped(int delta);
    // An assistive technology asks for this number.
    void valueRequested(int position);

private:
    StaticText* associate_;
    int position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
    // The arrow held down, and the step it repeats.
    frogs::ArrowRepeat repeat_;
    frogs::WheelSteps wheel_;
    QTimer repeatTimer_;
    int heldStep_ = 0;
};

// A toggle button in an exclusive group: clicking the one that is up puts
// it down and the others up; clicking the one that is down leaves it down.
// It never takes the focus.
class SpeedButton : public QToolButton {
public:
    SpeedButton(QWidget* parent, const frogs::Control& control, QButtonGroup* group, frogs::Language language);
};

// A push button with a coloured caption and no picture.
class BitBtn : public QPushButton {
public:
    BitBtn(QWidget* parent, const frogs::Control& control, frogs::Language language);
};

// Gives every control of the window its caption colour from the layout,
// made readable on the current palette; for a palette changed at run time.
void RefreshCaptionColours(QWidget* window);

} // namespace ui
