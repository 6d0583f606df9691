// The window with unequal counts: the switch in the menu and on Alt+N, the
// Y-frogs' number beside the X-frogs' by mouse, keys and screen reader, a
// learner's 2 X-frogs and 3 Y-frogs played to the goal, and today's form
// back, pixel for pixel, with the switch off.
#include "FormFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMenu>

using namespace fixture;

namespace {

// The row as the surface shows it, for the game's counts.
QString Row(TForm1& form)
{
    Settle();
    const QImage& image = form.PaintBox1->image();
    QString row;
    for (int a = 1; a <= form.game().counts().cells(); ++a)
        row += LetterOnScreen(image, a);
    return row;
}

QRect Geometry(std::string_view name, bool unequal)
{
    const frogs::Bounds b = frogs::layout::WindowControl(name, unequal).bounds;
    return {b.left, b.top, b.width, b.height};
}

} // namespace

class TestUnequal : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

    void theSwitchShowsTheSecondNumberWhereTheLayoutPutsIt();
    void aLearnersTwoAndThreeByMouseAndKeys();
    void theSwitchOffGivesTodaysFormBackPixelForPixel();
};

void TestUnequal::theSwitchShowsTheSecondNumberWhereTheLayoutPutsIt()
{
    QVERIFY(form->findChild<QWidget*>("yUpDown") == nullptr);
    QAction* item = form->teachingMenu->findChild<QAction*>("ongelijkBtn");
    QVERIFY(item != nullptr && item->isCheckable() && !item->isChecked());
    item->trigger();
    Settle();
    QVERIFY(item->isChecked());
    QVERIFY(form->yUpDown != nullptr && form->yUpDown->isVisible() && form->StaticText2->isVisible());
    for (const char* name : {"Label1", "StaticText1", "kikkersUpDown", "StaticText2", "yUpDown"})
        QCOMPARE(form->findChild<QWidget*>(name)->geometry(), Geometry(name, true));
    QCOMPARE(form->Label1->text(), QStringLiteral("aantal X- en Y-kikkers"));
    QCOMPARE(form->StaticText2->text(), QStringLiteral("3"));
    // What a screen reader finds: a second spin button, named and valued.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(form->yUpDown);
    QVERIFY(spin != nullptr);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("aantal Y-kikkers"));
    QCOMPARE(spin->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->kikkersUpDown)->text(QAccessible::Name),
             QStringLiteral("aantal X-kikkers"));
    spin->valueInterface()->setCurrentValue(5);
    Settle();
    QCOMPARE(form->game().counts(), frogs::Counts(3, 5));
    QCOMPARE(Row(*form), QStringLiteral("XXX_YYYYY"));

    item->trigger();
    Settle();
    QVERIFY(form->findChild<QWidget*>("yUpDown") == nullptr);
    QCOMPARE(form->game().counts(), frogs::Counts(3));
    QCOMPARE(Row(*form), QStringLiteral("XXX_YYY"));
    for (const char* name : {"Label1", "StaticText1", "kikkersUpDown"})
        QCOMPARE(form->findChild<QWidget*>(name)->geometry(), Geometry(name, false));
    QCOMPARE(form->Label1->text(), QStringLiteral("aantal kikkers/soort"));
}

void TestUnequal::aLearnersTwoAndThreeByMouseAndKeys()
{
    AltKey(*form, Qt::Key_N);
    Click(form->kikkersUpDown->downArrow()); // 2 X-frogs
    Settle();
    QCOMPARE(Row(*form), QStringLiteral("XX_YYY"));
    // The keys: Tab from the X-frogs' arrows to the Y-frogs', Up and Down there.
    form->kikkersUpDown->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->yUpDown);
    QTest::keyClick(form->yUpDown, Qt::Key_Up);
    QCOMPARE(form->StaticText2->text(), QStringLiteral("4"));
    QTest::keyClick(form->yUpDown, Qt::Key_Down);
    QCOMPARE(form->game().counts(), frogs::Counts(2, 3));

    // By hand with the values and the hints, then "go", then the replay.
    AltKey(*form, Qt::Key_W);
    AltKey(*form, Qt::Key_L);
    for (int k = 1; !form->game().atGoal(); ++k) {
        QVERIFY2(k <= 11, qPrintable(form->verloopLabel->text()));
        AltKey(*form, Qt::Key_I);
        QVERIFY(MarksWrong(*form).isEmpty());
        QTest::keyClick(form->PaintBox1, Qt::Key_Space);
    }
    AltKey(*form, Qt::Key_W); // the values' marks off, which the letters' reading would take for ink
    QCOMPARE(Row(*form), QStringLiteral("YYY_XX"));
    QVERIFY2(form->verloopLabel->text().endsWith("5 schuiven en 6 sprongen; opgelost in 11 zetten, het minste"),
             qPrintable(form->verloopLabel->text()));
    Click(form->clearBtn);
    Click(form->analyseBtn);
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("oplossing in 11 zetten"));
    QCOMPARE(Row(*form), QStringLiteral("YYY_XX"));
    Click(form->replayBtn);
    QCOMPARE(Row(*form), QStringLiteral("XX_YYY"));
    for (int k = 0; k < 11; ++k)
        Click(form->goBtn);
    QCOMPARE(Row(*form), QStringLiteral("YYY_XX"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 11"));
}

void TestUnequal::theSwitchOffGivesTodaysFormBackPixelForPixel()
{
    const QImage before = form->grab().toImage();
    AltKey(*form, Qt::Key_N);
    Click(form->yUpDown->upArrow());
    Click(form->kikkersUpDown->upArrow());
    Settle();
    QVERIFY(form->grab().toImage() != before);
    AltKey(*form, Qt::Key_N);
    Click(form->kikkersUpDown->downArrow()); // N = 3 again
    form->kikkersUpDown->setFocus();
    Settle();
    QCOMPARE(form->size(), before.size());
    QCOMPARE(form->grab().toImage(), before);
}

QTEST_MAIN(TestUnequal)
#include "tst_unequal.moc"
