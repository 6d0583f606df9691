// The board's surface: it carries out the board painter's primitives at any
// time, not only while Qt paints it. Every primitive goes to a backing image
// at once, and the widget shows that image. A full repaint (the paint event)
// runs only when the surface was invalidated, so a single cell's redraw
// never repaints the rest of the row.
#pragma once

#include "BoardPainter.h"
#include "Graphics.h"
#include "Input.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QPainter;

namespace ui {

// Draws the primitives in the look's colours, on any painter.
void Paint(QPainter& painter, const std::vector<frogs::Primitive>& primitives, const frogs::Look& look);

// Modifier keys and mouse buttons held during a mouse event.
struct ShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;

    // A modifier or a mouse button is down, as the game counts them.
    bool held() const { return frogs::Held(ToModifiers(keys), buttons != Qt::NoButton); }
};

class PaintBox : public QWidget {
    Q_OBJECT

public:
    PaintBox(QWidget* parent, const frogs::Control& control);

    // Draws them now, in the desktop's look.
    void Draw(const std::vector<frogs::Primitive>& primitives);
    // Changes the width; the contents on the left stay.
    void SetWidth(int width);
    // Draws it completely now (paint).
    void PaintNow();
    // What the surface shows, in device pixels.
    const QImage& image() const { return image_; }

signals:
    // The whole surface is to be drawn: after a new width or pixel density.
    void paint();
    void mouseMove(ui::ShiftState shift, int x, int y);
    // Any mouse button pressed, also with another one held.
    void mouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The backing image, made to fit the widget's size and pixel density.
    void FitImage();
    void DrawAll();

    QImage image_;
    bool invalid_ = true;
    bool painting_ = false;
};

} // namespace ui
