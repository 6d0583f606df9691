// The window without a mouse, and what it tells a screen reader.
#include "FormFixture.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace fixture;

namespace {

// Accessibility events seen since the handler was installed.
struct SeenEvent {
    // Compared by address in Count and not dereferenced, so an entry may outlive its widget.
    QObject* object;
    QAccessible::Event type;
};
// Global, because QAccessible's update handler is a plain function pointer and has no place for a
// test object. init() empties both lists for each test.
std::vector<SeenEvent> seenEvents;
// The names of the notifications shown, in order: what a screen reader speaks.
QStringList announcements;

// The name is copied out while the event is being handled, so the list keeps what a notification
// said then, even if the same object says something else later. Events other than ObjectShow go
// into seenEvents only.
void RecordEvent(QAccessibleEvent* event)
{
    seenEvents.push_back({event->object(), event->type()});
    // Showing an object is what counts as speaking here. The interface can be null, and widgets
    // other than notifications are shown too, hence both checks.
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface* shown = event->accessibleInterface();
            shown && shown->role() == QAccessible::Notification)
            announcements << shown->text(QAccessible::Name);
}

// Counts from the last clear in init(), so a test can ask how often a widget was reported and not
// just whether it was.
long Count(QObject* object, QAccessible::Event type)
{
    return std::count_if(seenEvents.begin(), seenEvents.end(),
                         [&](const SeenEvent& e) { return e.object == object && e.type == type; });
}

} // namespace

// QtTest runs init() and cleanup() around every test function and every data row, so each row
// starts with a new window of three frogs a side in the try mode. The accessibility handler is
// installed once and serves them all.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As a screen reader would: accessibility on, every update recorded.
        QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // A skip in initTestCase() skips the whole class, not just this function.
        if (!accessibility)
            QSKIP("this platform has no accessibility");
        // Qt drops accessibility updates while accessibility is inactive, so without this the
        // handler would see nothing and the tests that count events or announcements would fail.
        accessibility->setActive(true);
        QAccessible::installUpdateHandler(RecordEvent);
    }
    void init()
    {
        form = ShowForm();
        form->activateWindow();
        // Focus and shortcuts depend on an active window; keys sent earlier could go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Cleared last, so that the events of showing and activating the window don't count
        // towards a test.
        seenEvents.clear();
        announcements.clear();
    }
    void cleanup() { form.reset(); }

    void tabVisitsTheControlsInOrder();
    void upAndDownKeysChangeTheFrogCount();
    void spaceAndEnterPressTheFocusedButton_data();
    void spaceAndEnterPressTheFocusedButton();
    void quickKeyPressesEachPressTheButton();
    void ctrlZTakesBackInTheTryModeOnly();
    void f1ShowsTheHelpAndTheAboutBox();
    void ctrlQQuits();
    void shortcutsWorkTheModesAndClear_data();
    void shortcutsWorkTheModesAndClear();
    void arrowKeysHoverLikeTheMouse();
    void spaceAndEnterMoveTheHoveredFrog_data();
    void spaceAndEnterMoveTheHoveredFrog();
    void focusIsShownBesideTheBoard();
    void everyControlHasAnAccessibleName();
    void controlsHaveTheRolesAScreenReaderExpects();
    void boardDescriptionReadsCellByCell();
    void messagesAndTheCursorAreAnnounced_data();
    void messagesAndTheCursorAreAnnounced();

private:
    std::unique_ptr<TForm1> form;
};

void TestKeyboard::tabVisitsTheControlsInOrder()
{
    // Starting at the number makes the four Tabs one full round: the last expected widget is the
    // one it began with, which also shows that nothing else takes part in the Tab order.
    form->kikkersUpDown->setFocus();
    QVERIFY(form->kikkersUpDown->hasFocus());
    const QWidget* expected[] = {form->clearBtn, form->goBtn, form->PaintBox1, form->kikkersUpDown};
    for (const QWidget* next : expected) {
        // Sent to whichever widget has the focus now, so each Tab goes on from the previous one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The mode buttons stay out of the Tab order; the keyboard reaches them by Alt+P, Alt+A and
    // Alt+R.
    for (const QWidget* button : {form->playBtn, form->analyseBtn, form->replayBtn})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestKeyboard::upAndDownKeysChangeTheFrogCount()
{
    form->kikkersUpDown->setFocus();
    QTest::keyClick(form->kikkersUpDown, Qt::Key_Up);
    QCOMPARE(Frogs(*form), 4);
    QCOMPARE(form->StaticText1->text(), QStringLiteral("4"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXX_YYYY"));
    // One more Down than is needed: 4 goes to 3, 2, 1, and the fifth press has to leave it at 1.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form->kikkersUpDown, Qt::Key_Down);
    QCOMPARE(Frogs(*form), 1);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("X_Y"));
}

void TestKeyboard::spaceAndEnterPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    // The keypad's Enter has a key code of its own, and a real keyboard sends it with the keypad
    // modifier, which the test adds for this row.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestKeyboard::spaceAndEnterPressTheFocusedButton()
{
    QFETCH(int, key);
    // One move gives "terug" something to take back, so the press shows in the message.
    Hover(*form, 3);
    ClickSurface(*form);
    form->goBtn->setFocus();
    QTest::keyClick(form->goBtn, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Message(*form), QStringLiteral("beginstand bereikt")); // at once

    // The message is still "beginstand bereikt" here, so an empty one afterwards proves that the
    // key pressed "clear".
    form->clearBtn->setFocus();
    QTest::keyClick(form->clearBtn, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Message(*form), QString());
}

void TestKeyboard::quickKeyPressesEachPressTheButton()
{
    // Presses faster than a click's animation: each one is a step.
    Click(form->analyseBtn);
    // Fills the history with the 15 moves for N = 3, so that the five steps below stay well short
    // of the end of the replay.
    Click(form->goBtn);
    Click(form->replayBtn);
    form->goBtn->setFocus();
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Return};
    for (const Qt::Key key : keys) {
        QTest::keyClick(form->goBtn, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A short gap, so that the next key arrives while an animated click would still be
        // running.
        QTest::qWait(20);
    }
    QCOMPARE(Message(*form), QStringLiteral("sprong 4"));
    // Long enough for a delayed click to come through; it would turn the message into "sprong 5".
    QTest::qWait(150); // nothing arrives late
    QCOMPARE(Message(*form), QStringLiteral("sprong 4"));

    // A held key's repeats are not presses.
    QTest::keyPress(form->goBtn, Qt::Key_Return);
    // Built by hand to set the auto-repeat flag. It is sent between the press and the release, as
    // with a key held down: 4 steps and one press make 5, and a counted repeat would make 6.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), /*autorep*/ true);
    QApplication::sendEvent(form->goBtn, &repeat);
    QTest::keyRelease(form->goBtn, Qt::Key_Return);
    QCOMPARE(Message(*form), QStringLiteral("sprong 5"));
}

void TestKeyboard::ctrlZTakesBackInTheTryModeOnly()
{
    Hover(*form, 3);
    ClickSurface(*form);
    Hover(*form, 5);
    ClickSurface(*form);
    // Two moves were played, 3 to 4 and then the jump from 5 to 3. Taking back the second leaves
    // the first on the board: XX_XYYY.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY"));

    Click(form->analyseBtn);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY")); // "go" is not run either
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
}

void TestKeyboard::f1ShowsTheHelpAndTheAboutBox()
{
    const QImage before = form->grab().toImage();
    QStringList seen;
    // The dialogs are modal: look at each once it shows, then close it.
    const auto closeWhenShown = [&](auto&& self, bool openAbout) -> void {
        // The timer fires after this call has returned, so the parameters are captured by copy.
        // The list of seen texts is held by reference, and the test function waits for it below.
        QTimer::singleShot(0, [&, self, openAbout] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Not shown yet: try again on the next round of the event loop.
            if (!box) {
                self(self, openAbout);
                return;
            }
            QStringList buttons;
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            // The order of a message box's buttons differs between platforms, so they are sorted
            // before they are compared.
            buttons.sort();
            seen << box->windowTitle() + ": " + box->text() + " [" + buttons.join(", ") + "]";
            if (openAbout) {
                QAbstractButton* about = nullptr;
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QStringLiteral("Over plompwissel"))
                        about = button;
                if (about) {
                    // Scheduled before the click, because a modal box that runs its own event loop
                    // holds up click() until it is closed. Passing false ends the chain at the
                    // second box.
                    self(self, false);
                    about->click();
                }
            }
            box->close();
        });
    };
    // Set up before F1 is pressed: the help is modal, and the key press returns only once it has
    // been closed.
    closeWhenShown(closeWhenShown, true);
    QTest::keyClick(form.get(), Qt::Key_F1);
    QTRY_COMPARE(seen.size(), 2);
    QVERIFY2(seen[0].startsWith("plompwissel: hulp: ") && seen[0].contains("Ctrl+Z") && seen[0].contains("F1"),
             qPrintable(seen[0]));
    QVERIFY2(seen[1].startsWith("Over plompwissel: ") && seen[1].contains("MIT") && seen[1].contains("1."),
             qPrintable(seen[1]));
    // The window is Dutch, and so are the dialogs' buttons.
    QVERIFY2(seen[0].endsWith("[Over plompwissel, Sluiten]"), qPrintable(seen[0]));
    QVERIFY2(seen[1].endsWith("[OK]"), qPrintable(seen[1]));
    form->activateWindow();
    // Retried, since the window may be activated and repainted some time after the dialogs are
    // gone.
    QTRY_VERIFY(form->grab().toImage() == before); // the window itself is as it was
}

void TestKeyboard::ctrlQQuits()
{
    QVERIFY(form->isVisible());
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    // The window is still read after it has closed, and cleanup() destroys it later, so closing
    // must hide it and not delete it.
    QVERIFY(!form->isVisible());
}

void TestKeyboard::shortcutsWorkTheModesAndClear_data()
{
    // Each row gives the key pressed with Alt, the word by which the test picks the mode button,
    // and the caption the action button has in that mode.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Alt+A analyse") << int(Qt::Key_A) << "analyse" << "go";
    QTest::newRow("Alt+R replay") << int(Qt::Key_R) << "replay" << "step";
    QTest::newRow("Alt+P probeer") << int(Qt::Key_P) << "probeer" << "terug";
}

void TestKeyboard::shortcutsWorkTheModesAndClear()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    if (key == Qt::Key_P)
        Click(form->replayBtn); // start elsewhere, so that the shortcut changes something
    ui::SpeedButton* target = button == "analyse" ? form->analyseBtn : button == "replay" ? form->replayBtn : form->playBtn;
    // The tooltip must name the same key that is pressed below, written the way the platform
    // writes it.
    QVERIFY2(target->toolTip().contains(QKeySequence(Qt::ALT | Qt::Key(key)).toString(QKeySequence::NativeText)),
             qPrintable(target->toolTip()));

    QTest::keyClick(form.get(), Qt::Key(key), Qt::AltModifier);
    QVERIFY(target->isChecked()); // at once
    QCOMPARE(form->goBtn->text(), caption);

    // Back to the try mode, where a click on the board plays a frog. The move leaves a message and
    // a changed row for Alt+C to clear.
    Click(form->playBtn);
    Hover(*form, 3);
    ClickSurface(*form);
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    QVERIFY(form->clearBtn->toolTip().contains(QStringLiteral("Alt+C")));
    QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(Message(*form), QString());
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
}

void TestKeyboard::arrowKeysHoverLikeTheMouse()
{
    form->PaintBox1->setFocus();
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    // The cursor is on no cell at first, so the first Right puts it on cell 1.
    QCOMPARE(int(form->game().cursorCell()), 1);
    QCOMPARE(int(form->game().hoverCell()), 1);
    // Hovered but not framed: the X in cell 1 has frogs in cells 2 and 3 before it and can't move.
    // Cell 3 can slide into the empty cell 4, and cell 2 can jump over cell 3 into it.
    QVERIFY(!Highlighted(*form, 1));
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QCOMPARE(int(form->game().hoverCell()), 3);
    QVERIFY(Highlighted(*form, 3));

    QTest::keyClick(form->PaintBox1, Qt::Key_Left);
    QCOMPARE(int(form->game().hoverCell()), 2);
    QVERIFY(!Highlighted(*form, 3));
    QVERIFY(Highlighted(*form, 2));

    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QCOMPARE(int(form->game().cursorCell()), 7); // stops at the last cell
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->PaintBox1, Qt::Key_Left);
    QCOMPARE(int(form->game().cursorCell()), 1);

    Click(form->analyseBtn); // outside the try mode, keys move the cursor only
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QCOMPARE(int(form->game().cursorCell()), 2);
    // The hover stays on cell 1, where the try mode left it, while the cursor has gone on to 2.
    QCOMPARE(int(form->game().hoverCell()), 1);
}

void TestKeyboard::spaceAndEnterMoveTheHoveredFrog_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestKeyboard::spaceAndEnterMoveTheHoveredFrog()
{
    QFETCH(int, key);
    form->PaintBox1->setFocus();
    // Five Rights from no cell lead to cell 5, whose Y slides left into the empty cell 4.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QTest::keyClick(form->PaintBox1, Qt::Key(key));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXY_YY"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    QTest::keyClick(form->PaintBox1, Qt::Key(key)); // as a second click: nothing
    QCOMPARE(form->game().puzzle().moveCount, 1);
}

void TestKeyboard::focusIsShownBesideTheBoard()
{
    form->PaintBox1->setFocus();
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    QTest::keyClick(form->PaintBox1, Qt::Key_Right);
    // The whole window is grabbed, because the ring and the bar are drawn outside the board's own
    // image.
    const QImage shot = form->grab().toImage();
    const QColor ring = form->palette().color(QPalette::Highlight);
    // The board starts at x = 24, y = 104 and is 140 by 30, so x = 22 is just left of it and y =
    // 139 just below. Seven cells make each 20 wide: the middle of cell 3 is at 50 and that of
    // cell 5 at 90.
    QCOMPARE(shot.pixelColor(22, 120), ring);       // left of the board
    QCOMPARE(shot.pixelColor(24 + 50, 139), ring);  // the cursor's bar under cell 3
    QCOMPARE(shot.pixelColor(24 + 90, 139), form->palette().color(QPalette::Button));
    QVERIFY(Highlighted(*form, 3)); // the board itself is untouched

    form->goBtn->setFocus();
    const QImage unfocused = form->grab().toImage();
    QVERIFY(unfocused.pixelColor(22, 120) != ring);
}

void TestKeyboard::everyControlHasAnAccessibleName()
{
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    // Keeps the loop from passing on a list that is empty or too short.
    QVERIFY(controls.size() >= 12);
    for (QWidget* control : controls) {
        if (qobject_cast<ui::Notification*>(control))
            continue; // named by what it says
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->metaObject()->className()));
    }
    // Names and values follow the window as it changes.
    const auto text = [](QWidget* w, QAccessible::Text t) { return QAccessible::queryAccessibleInterface(w)->text(t); };
    // The name follows the caption, so a reader hears what the button does in the current mode.
    QCOMPARE(text(form->goBtn, QAccessible::Name), QStringLiteral("terug"));
    Click(form->analyseBtn);
    QCOMPARE(text(form->goBtn, QAccessible::Name), QStringLiteral("go"));
    Click(form->kikkersUpDown->upArrow());
    QCOMPARE(text(form->kikkersUpDown, QAccessible::Value), QStringLiteral("4"));
    QCOMPARE(text(form->StaticText1, QAccessible::Description), QStringLiteral("4"));
}

void TestKeyboard::controlsHaveTheRolesAScreenReaderExpects()
{
    const auto role = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); };
    QCOMPARE(role(form.get()), QAccessible::Window);
    for (QAbstractButton* mode : {form->playBtn, form->analyseBtn, form->replayBtn}) {
        QCOMPARE(role(mode), QAccessible::RadioButton);
        const QAccessible::State state = QAccessible::queryAccessibleInterface(mode)->state();
        QVERIFY(state.checkable);
        // A new window is in the try mode, so just that button is checked. The cast is needed
        // because the state's flags are bit-fields, which can't bind to the references QCOMPARE
        // takes.
        QCOMPARE(bool(state.checked), mode == form->playBtn);
    }
    for (ui::Notification* voice : form->findChildren<ui::Notification*>())
        QCOMPARE(role(voice), QAccessible::Notification);

    // The number is a spin button that a screen reader may also set.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(form->kikkersUpDown);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 3);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 10);
    // A value set by a screen reader must have the same effect as the arrows: the game, the number
    // beside it and the board all follow.
    value->setCurrentValue(5);
    QCOMPARE(Frogs(*form), 5);
    QCOMPARE(form->StaticText1->text(), QStringLiteral("5"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXXX_YYYYY"));
    value->setCurrentValue(12); // beyond the range: the range's end
    QCOMPARE(value->currentValue().toInt(), 10);
}

void TestKeyboard::boardDescriptionReadsCellByCell()
{
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(form->PaintBox1)->text(QAccessible::Description);
    };
    QCOMPARE(description(), QStringLiteral("X X X leeg Y Y Y"));
    Hover(*form, 5);
    ClickSurface(*form);
    QCOMPARE(description(), QStringLiteral("X X X Y leeg Y Y"));
    // The move changes two cells, 4 and 5, and still gives a single event for the board as a
    // whole.
    QCOMPARE(Count(form->PaintBox1, QAccessible::DescriptionChanged), 1); // once, not once per cell
    Click(form->analyseBtn);
    Click(form->goBtn);
    QCOMPARE(description(), QStringLiteral("Y Y Y leeg X X X"));
    Click(form->kikkersUpDown->upArrow());
    QCOMPARE(description(), QStringLiteral("X X X X leeg Y Y Y Y"));
}

void TestKeyboard::messagesAndTheCursorAreAnnounced_data()
{
    // The actions are words separated by spaces, played in order. The second column is the
    // complete list of what is spoken, so an extra or repeated announcement fails as well.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QStringList>("announced");
    QTest::newRow("a move") << "hover3 click" << QStringList{"sprong 1"};
    QTest::newRow("take back") << "hover3 click go" << QStringList{"sprong 1", "beginstand bereikt"};
    QTest::newRow("nothing to take back") << "go" << QStringList{};
    // "go" is not announced as a new caption here: the action button had no focus yet when
    // "analyse" was clicked.
    QTest::newRow("the solver") << "analyse go go" << QStringList{"oplossing in 15 zetten", "geen oplossing"};
    // The action button has the focus once clicked: its new caption is said.
    QTest::newRow("replay steps") << "analyse go replay go go"
                                  << QStringList{"oplossing in 15 zetten", "step", "sprong 1", "sprong 2"};
    QTest::newRow("a new caption under the focus") << "go analyse replay" << QStringList{"go", "step"};
    QTest::newRow("clear says nothing") << "hover3 click clear" << QStringList{"sprong 1"};
    // The four cells cover each case of XXX_YYY on the left: blocked, able to jump, able to slide,
    // and empty.
    QTest::newRow("the cursor") << "right right right right"
                                << QStringList{"cel 1: X, kan niet verder", "cel 2: X, kan springen",
                                               "cel 3: X, kan schuiven", "cel 4: leeg"};
    // Playing from the keyboard announces the move alone; the cell under the cursor is not read
    // out again.
    QTest::newRow("the cursor plays") << "right right right space"
                                      << QStringList{"cel 1: X, kan niet verder", "cel 2: X, kan springen",
                                                     "cel 3: X, kan schuiven", "sprong 1"};
}

void TestKeyboard::messagesAndTheCursorAreAnnounced()
{
    QFETCH(QString, actions);
    QFETCH(QStringList, announced);
    // Words without a branch of their own are keys for the board: "right" is the arrow, and
    // anything else is sent as Space.
    for (const QString& action : actions.split(' ')) {
        if (action == "hover3")
            Hover(*form, 3);
        else if (action == "click")
            ClickSurface(*form);
        else if (action == "go")
            Click(form->goBtn);
        else if (action == "analyse")
            Click(form->analyseBtn);
        else if (action == "replay")
            Click(form->replayBtn);
        else if (action == "clear")
            Click(form->clearBtn);
        else
            QTest::keyClick(form->PaintBox1, action == "right" ? Qt::Key_Right : Qt::Key_Space);
    }
    QCOMPARE(announcements, announced);
}

// The test class is declared in this source file, so the generated moc code has to be included at
// its end, after the class is complete.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
