// The window's controls: Qt widgets with the behaviour the layout asks of
// each kind, placed at fixed client-area pixels.
#pragma once

#include "Graphics.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <functional>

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

// Two arrow buttons that step a whole number within Min..Max, without
// wrapping, and show it as the caption of the associated static text. With
// the focus, the Up and Down keys do what the arrows do.
// onClick runs after every change the user makes, with the new value in
// force; an arrow that cannot change the value runs nothing.
class UpDown : public QWidget {
public:
    UpDown(QWidget* parent, Bounds bounds, StaticText* associate, int min, int max, int position);

    int Position() const { return position_; }
    // Sets the value without running onClick.
    void SetPosition(int position);
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Step(int delta);

    StaticText* associate_;
    int min_, max_, position_;
    QToolButton* up_;
    QToolButton* down_;
};

// A toggle button in an exclusive group: clicking the one that is up puts
// it down and the others up; clicking the one that is down leaves it down.
// Either way its onClick runs. It never takes the focus.
class SpeedButton : public QToolButton {
public:
    SpeedButton(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font, QButtonGroup* group);

    bool Down() const { return isChecked(); }
    void SetDown(bool down) { setChecked(down); }

    std::function<void()> onClick;
};

// A push button with a coloured caption and no picture. With the focus,
// Space or Enter presses it.
class BitBtn : public QPushButton {
public:
    BitBtn(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font);

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Sets what a screen reader reads as the control's description, and tells
// it that the description changed. Setting the same text again tells nothing.
void SetAccessibleDescription(QWidget* control, const QString& description);

} // namespace ui
