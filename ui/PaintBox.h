// A drawing surface that can be drawn on at any time, not only while Qt
// paints it: every drawing call goes to a backing image at once, and the
// widget shows that image. A full repaint (the paint event) runs only when
// the surface was invalidated, so a single cell's redraw never repaints the
// rest of the row.
#pragma once

#include "Graphics.h"
#include "Input.h"

#include <QImage>
#include <QWidget>


namespace ui {

class PaintBox;

// Modifier keys and mouse buttons held during a mouse event.
struct ShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
    // A modifier or a mouse button is down, as the game counts them.
    bool held() const { return frogs::Held(ToModifiers(keys), buttons != Qt::NoButton); }
};

// The surface's drawing tools. Font, pen and brush keep whatever the last
// drawing routine set; only a full paint resets the font and the brush colour.
class Canvas {
public:
    struct Pen {
        int width = 1;
        TColor color = 0x000000;
    };
    struct Brush {
        TColor color = 0xFFFFFF;
        bool clear = false; // no fill at all
    };

    FontSpec font;
    Pen pen;

    void SetBrushColor(TColor color); // also makes the brush solid again
    void SetBrushClear();

    // Rectangles are left, top, right, bottom with right and bottom excluded.
    void FillRect(int left, int top, int right, int bottom);
    // Outline with the pen, drawn inside the rectangle, and fill with the
    // brush unless it is clear.
    void Rectangle(int left, int top, int right, int bottom);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // Text with its top-left corner at x, y, in the font's colour, on a
    // box of the brush colour unless the brush is clear.
    void TextOut(int x, int y, const QString& text);

private:
    friend class PaintBox;
    explicit Canvas(PaintBox& surface) : surface_(surface) {}

    PaintBox& surface_;
    Brush brush_;
};

class PaintBox : public QWidget {
    Q_OBJECT

public:
    PaintBox(QWidget* parent, const frogs::Control& control);

    Canvas& canvas() { return canvas_; }
    // Changes the width; the contents on the left stay.
    void SetWidth(int width);
    // Draws it completely now (paint).
    void PaintNow();
    // What the surface shows, in device pixels.
    const QImage& image() const { return image_; }

    // What a full paint starts the canvas with.
    FontSpec font;
    TColor color = clBtnFace;

signals:
    // The whole surface is to be drawn: after Invalidate, and when the
    // pixel density changed. The canvas starts with font and color.
    void paint();
    void mouseMove(ui::ShiftState shift, int x, int y);
    // Any mouse button pressed, also with another one held.
    void mouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class Canvas;
    // Called by the canvas after it drew on the rectangle (logical pixels).
    void Drawn(const QRect& area);
    // The backing image, made to fit the widget's size and pixel density.
    QImage& Target();
    void FitImage();
    void DrawAll();

    Canvas canvas_;
    QImage image_;
    bool invalid_ = true;
    bool painting_ = false;
};

} // namespace ui
