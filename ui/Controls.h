// The window's controls: Qt widgets set up as the layout asks of each kind,
// placed at fixed client-area pixels. Each class adds only what Qt lacks.
#pragma once

#include "Graphics.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

class QButtonGroup;

namespace ui {

// A static caption, drawn from its top-left corner.
class Label : public QLabel {
public:
    Label(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font);
};

// A caption in a sunken box, centred.
class StaticText : public QLabel {
public:
    StaticText(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font);
};

// Two arrow buttons beside a number that the window shows in the associated
// static text. The arrows, and the Up and Down keys while it has the focus,
// ask for a step; the window decides whether the number changes.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QWidget* parent, Bounds bounds, StaticText* associate);

    // Shows the number in the associated static text.
    void Show(int position);
    int position() const { return position_; }
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

signals:
    // +1 for the up arrow, -1 for the down arrow.
    void stepped(int delta);
    // An assistive technology asks for this number.
    void valueRequested(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    StaticText* associate_;
    int position_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

// A toggle button in an exclusive group: clicking the one that is up puts
// it down and the others up; clicking the one that is down leaves it down.
// It never takes the focus.
class SpeedButton : public QToolButton {
public:
    SpeedButton(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font, QButtonGroup* group);
};

// A push button with a coloured caption and no picture. With the focus,
// Return and Enter press it as Space does, once for every key press.
class BitBtn : public QPushButton {
public:
    BitBtn(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Gives every control of the window its caption colour from the layout,
// made readable on the current palette; for a palette changed at run time.
void RefreshCaptionColours(QWidget* window);

} // namespace ui
