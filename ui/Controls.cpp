#include "Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

namespace ui {

namespace {

// What a control keeps of its caption colour, to make it readable again
// when the palette changes.
const char* const kCaptionColour = "plompwisselCaptionColour";
const char* const kCaptionRole = "plompwisselCaptionRole";

// The layout's caption colour, or a readable one on the palette's button
// face, which is behind every caption of the window; the chosen mode, in a
// look that marks it, on a face of its own, its caption readable there.
void ColourCaption(QWidget* control)
{
    const auto color = control->property(kCaptionColour).value<TColor>();
    const auto role = static_cast<QPalette::ColorRole>(control->property(kCaptionRole).toInt());
    const frogs::Look look = DesktopLook();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const bool chosen = button && button->isCheckable() && button->isChecked() && !look.plain();
    QPalette palette = control->palette();
    palette.setBrush(QPalette::Button, chosen ? QBrush(ToQColor(frogs::ChosenFace(look, frogs::kButtonShading)))
                                              : QApplication::palette().button());
    palette.setColor(role, ToQColor(chosen ? frogs::CaptionOnChosen(color, look, frogs::kButtonShading)
                                           : frogs::CaptionColour(color, look, frogs::kButtonShading)));
    control->setPalette(palette);
}

// Name, geometry and focus, the same for every kind of control.
void PlaceAt(QWidget* widget, const frogs::Control& control)
{
    widget->setObjectName(ToQString(control.name));
    const Bounds b = control.bounds;
    widget->setGeometry(b.left, b.top, b.width, b.height);
    widget->setFocusPolicy(ToFocusPolicy(control.focusing));
}

// And font and caption colour, for a control with a caption.
void Place(QWidget* widget, const frogs::Control& control, QPalette::ColorRole textRole)
{
    PlaceAt(widget, control);
    widget->setFont(ToQFont(control.font));
    widget->setProperty(kCaptionColour, QVariant::fromValue(control.font.color));
    // Labels and buttons draw their text in different palette roles, so the role is kept with the
    // colour.
    widget->setProperty(kCaptionRole, int(textRole));
    ColourCaption(widget);
}

// The control's caption in the language.
QString Caption(const frogs::Control& control, frogs::Language language) { return ToQString(frogs::Tr(language, control.caption)); }

} // namespace

Label::Label(QWidget* parent, const frogs::Control& control, frogs::Language language)
    : QLabel(Caption(control, language), parent)
{
    Place(this, control, QPalette::WindowText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

StaticText::StaticText(QWidget* parent, const frogs::Control& control) : QLabel(ToQString(control.caption), parent)
{
    Place(this, control, QPalette::WindowText);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

UpDown::UpDown(QWidget* parent, const frogs::Control& control, StaticText* associate)
    : QWidget(parent), associate_(associate), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    PlaceAt(this, control);
    for (const auto& [arrow, at] :
         {std::pair{up_, frogs::layout::UpArrow(control.bounds)}, std::pair{down_, frogs::layout::DownArrow(control.bounds)}})
        arrow->setGeometry(at.left - control.bounds.left, at.top - control.bounds.top, at.width, at.height);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, [this] {
        const frogs::ArrowRepeat::Tick tick = repeat_.Ticked();
        if (tick.step)
            emit stepped(heldStep_);
        if (tick.nextMs > 0)
            repeatTimer_.start(tick.nextMs);
    });
    associate_->installEventFilter(this); // its wheel
    for (const auto& [arrow, step] : {std::pair{up_, +1}, std::pair{down_, -1}}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->installEventFilter(this);
        // Clicked by an assistive technology (the mouse's presses are the
        // filter's): one step.
        connect(arrow, &QToolButton::clicked, this, [this, step = step] { emit stepped(step); });
    }
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    auto* arrow = qobject_cast<QToolButton*>(watched);
    // The wheel over the number or its arrows: a step a notch.
    if (event->type() == QEvent::Wheel && (watched == associate_ || arrow == up_ || arrow == down_)) {
        const int steps = wheel_.Turned(static_cast<const QWheelEvent*>(event)->angleDelta().y());
        for (int i = 0; i < std::abs(steps); ++i)
            emit stepped(steps > 0 ? +1 : -1);
        return true;
    }
    if (arrow != up_ && arrow != down_)
        return QWidget::eventFilter(watched, event);
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (mouse()->button() != Qt::LeftButton)
            return true;
        heldStep_ = arrow == up_ ? +1 : -1;
        arrow->setDown(true);
        // A touch screen's press comes as the mouse's, from its device.
        const bool finger = mouse()->device() && mouse()->device()->type() == QInputDevice::DeviceType::TouchScreen;
        const frogs::ArrowRepeat::Tick tick = repeat_.Press(finger ? frogs::ArrowRepeat::By::Finger : frogs::ArrowRepeat::By::Mouse);
        repeatTimer_.start(tick.nextMs);
        if (tick.step)
            emit stepped(heldStep_);
        return true;
    }
    case QEvent::MouseMove:
        if (!(mouse()->buttons() & Qt::LeftButton))
            return false;
        // Off the arrow the repeat pauses, and the arrow shows up.
        repeat_.Moved(arrow->rect().contains(mouse()->position().toPoint()));
        arrow->setDown(repeat_.held());
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse()->button() != Qt::LeftButton)
            return true;
        repeatTimer_.stop();
        arrow->setDown(false);
        repeat_.Moved(arrow->rect().contains(mouse()->position().toPoint()));
        if (repeat_.Release())
            emit stepped(heldStep_);
        return true;
    case QEvent::WindowDeactivate: // a dialog came, or another window
    case QEvent::Hide:
        repeatTimer_.stop();
        repeat_.Cancel();
        arrow->setDown(false);
        return false;
    default: return false;
    }
}

void UpDown::SetPosition(int position)
{
    // An unchanged number sends no accessibility event. The position starts at 0, so a first call
    // with 0 would leave the text as it was.
    if (position == position_)
        return;
    position_ = position;
    const QString shown = QString::number(position);
    associate_->setText(shown);
    associate_->setAccessibleDescription(shown);
    // The position is stored before this, because a listener may answer the event by reading it
    // through the interface. The event can live on the stack: Qt does not take it over.
    QAccessibleValueChangeEvent changed(this, position);
    QAccessible::updateAccessibility(&changed);
}

SpeedButton::SpeedButton(QWidget* parent, const frogs::Control& control, QButtonGroup* group, frogs::Language language)
    : QToolButton(parent)
{
    Place(this, control, QPalette::ButtonText);
    setText(Caption(control, language));
    setCheckable(true);
    group->addButton(this);
    connect(this, &QAbstractButton::toggled, this, [this] { ColourCaption(this); });
}

BitBtn::BitBtn(QWidget* parent, const frogs::Control& control, frogs::Language language)
    : QPushButton(Caption(control, language), parent)
{
    Place(this, control, QPalette::ButtonText);
    setAutoDefault(false);
}

void RefreshCaptionColours(QWidget* window)
{
    // The search goes through all levels and also finds the up-down and its arrows; they carry no
    // caption colour and are skipped.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->property(kCaptionColour).isValid())
            ColourCaption(control);
}

} // namespace ui
