#include "PaintBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

using frogs::Primitive;

namespace {

QRect Area(const Primitive& p) { return QRect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1)); }

// Where a primitive may leave pixels: glyphs may reach a little beyond their advance.
QRect Reach(const Primitive& p) { return p.kind == Primitive::Kind::Letter ? Area(p).adjusted(-2, 0, 2, 0) : Area(p); }

} // namespace

void Paint(QPainter& painter, const std::vector<Primitive>& primitives, const frogs::Look& look)
{
    for (const Primitive& p : primitives) {
        const QRect area = Area(p);
        if (area.isEmpty())
            continue;
        const QColor colour = ToQColor(frogs::Ink(p, look));
        switch (p.kind) {
        case Primitive::Kind::Fill: painter.fillRect(area, colour); break;
        case Primitive::Kind::Band: {
            // Four fills, so that no pixel depends on how a stroke is rasterised.
            const int w = std::min({p.width, area.width(), area.height()});
            painter.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
            painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
            painter.fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
            painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), colour);
            break;
        }
        case Primitive::Kind::Letter: {
            const QFont font = ToQFont(frogs::kLetterFont);
            const QString letter(QChar(p.letter));
            const int x = (p.left + p.right) / 2 - QFontMetrics(font).horizontalAdvance(letter) / 2;
            const int y = (p.top + p.bottom - frogs::kLetterCellHeight) / 2;
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(x, y + frogs::kLetterAscent, letter);
            break;
        }
        }
    }
}

PaintBox::PaintBox(QWidget* parent, const frogs::Control& control) : QWidget(parent)
{
    setObjectName(ToQString(control.name));
    const Bounds b = control.bounds;
    setGeometry(b.left, b.top, b.width, b.height);
    setFocusPolicy(ToFocusPolicy(control.focusing));
    setMouseTracking(true); // moves without a button held are reported too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Draw(const std::vector<Primitive>& primitives)
{
    FitImage();
    QPainter painter(&image_);
    Paint(painter, primitives, DesktopLook());
    if (painting_)
        return; // one update for the whole surface, not one per primitive
    for (const Primitive& p : primitives)
        update(Reach(p));
}

void PaintBox::SetWidth(int width)
{
    if (width == this->width())
        return;
    setFixedWidth(width);
    FitImage();
}

namespace {

// The backing image is drawn at the screen's pixel density up to this
// ratio, and shown scaled beyond it: a density Qt may be told of, however
// wild, never asks for more than a few megabytes.
constexpr qreal kMaxImageRatio = 8;

qreal ImageRatio(qreal screenRatio)
{
    return std::isfinite(screenRatio) && screenRatio > 0 ? std::min(screenRatio, kMaxImageRatio) : 1;
}

} // namespace

void PaintBox::FitImage()
{
    const qreal ratio = ImageRatio(devicePixelRatioF());
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio)
        return;
    QImage resized(pixels, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(frogs::clBtnFace));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    } else {
        invalid_ = true; // a new pixel density: draw everything afresh
    }
    image_ = resized;
}

void PaintBox::PaintNow()
{
    DrawAll();
    update();
}

void PaintBox::DrawAll()
{
    invalid_ = false;
    painting_ = true;
    emit paint();
    painting_ = false;
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    FitImage();
    if (invalid_)
        DrawAll();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                                                      QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit mouseMove(ShiftState{event->modifiers(), event->buttons()}, p.x(), p.y());
}

void PaintBox::mousePressEvent(QMouseEvent*) { emit mouseDown(); }

// A right click on the board plays as any other button does; the menu key
// opens the form's menu as it does elsewhere.
void PaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        event->accept();
    else
        event->ignore();
}

} // namespace ui
