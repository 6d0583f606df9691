/*
 * Answers Qt's accessibility queries for the window's own kinds of control and speaks the
 * program's messages. A factory picks an interface by the widget's type, and a null answer leaves
 * the widget to Qt. The interfaces keep no state of their own: they read the widget at each query
 * and act through its click or its signal. Messages go another way, through a ring of hidden
 * widgets that are renamed and then shown.
 */
#include "Accessibility.h"

#include "Controls.h"
#include "Game.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>

namespace ui {

Notification::Notification(QWidget* parent) : QWidget(parent)
{
    // One pixel in the corner, painting nothing: present for a screen
    // reader, invisible to the eye.
    setGeometry(0, 0, 1, 1);
    // The widget lies over the window's corner pixel and would otherwise catch the clicks there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A child not hidden explicitly would appear together with the window, before there is
    // anything to say.
    hide();
}

Announcer::Announcer(QWidget* window) : QObject(window)
{
    // The window owns the voices as their Qt parent; the array only points to them.
    for (Notification*& voice : voices_)
        voice = new Notification(window);
}

void Announcer::Announce(const QString& text)
{
    // Turns run 0, 1, 2, 3 and back to 0, so a name stays untouched until the fourth announcement
    // after it.
    Notification* voice = voices_[next_];
    next_ = (next_ + 1) % voices_.size();
    // From the fifth announcement on the voice is still visible, and showing a visible widget does
    // nothing. The name is set before the show, so that whoever hears of it reads the new text.
    voice->hide();
    voice->setAccessibleName(text);
    voice->show();
}

namespace {

// The program's top-level window: a frame, as every application window is.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A mode button: one of three radio buttons, exactly one of them checked.
class ModeButtonAccessible : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(SpeedButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return button()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // The base supplies the general state, such as focus and disabled; the checked state has
        // to be added.
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            button()->click();
    }

private:
    // The cast is unchecked: it relies on the factory making this interface for a SpeedButton
    // only.
    SpeedButton* button() const { return static_cast<SpeedButton*>(widget()); }
};

// The frog count: a spin button from 1 to 10 whose value an assistive
// technology may also set, with the same effect as the arrows.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    // Qt asks here for the value interface; inheriting it is not enough. The cast matters too: the
    // second base lies at another address than the object's first, and void* would lose the
    // difference.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return upDown()->position(); }
    // Only asks: the position stays as it is until SetPosition is called. The number is not
    // checked against the range here, and a value that is no number arrives as 0.
    void setCurrentValue(const QVariant& value) override { emit upDown()->valueRequested(value.toInt()); }
    QVariant maximumValue() const override { return frogs::kMaxFrogsPerKind; }
    QVariant minimumValue() const override { return frogs::kMinFrogsPerKind; }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown* upDown() const { return static_cast<UpDown*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // SpeedButton has no Q_OBJECT, so qobject_cast cannot tell it from another QToolButton.
    if (auto* button = dynamic_cast<SpeedButton*>(widget))
        return new ModeButtonAccessible(button);
    if (auto* upDown = qobject_cast<UpDown*>(widget))
        return new SpinAccessible(upDown);
    if (qobject_cast<Notification*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The form is recognised by its class name as text, which spares this unit its header;
    // renaming the class would silently lose the role.
    if (widget->isWindow() && widget->inherits("TForm1"))
        return new FrameAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibility() { QAccessible::installFactory(MakeAccessible); }

} // namespace ui
