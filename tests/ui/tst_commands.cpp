// The action button in each mode, "clear", the change of N, and how the
// board and the history stay in step after a replay.
#include "FormFixture.h"
#include "Scenarios.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>

using namespace fixture;
namespace scenario = frogs::scenario;

namespace {

QString Start(int n) { return QString(n, 'X') + '_' + QString(n, 'Y'); }
QString Solved(int n) { return QString(n, 'Y') + '_' + QString(n, 'X'); }

// Plays cells by hand: hover, click.
void Play(TForm1& form, std::initializer_list<int> cells)
{
    for (int a : cells) {
        Hover(form, a);
        ClickSurface(form);
    }
}

// "go" in the analyse mode, then "replay" and the given number of "step"s.
void SolveThenReplay(TForm1& form, int steps)
{
    Click(form.analyseBtn);
    Click(form.goBtn);
    Click(form.replayBtn);
    for (int i = 0; i < steps; ++i)
        Click(form.goBtn);
}

// Whether the history leads from the start position to the board.
bool HistoryLeadsToBoard(TForm1& form)
{
    frogs::Puzzle replay;
    replay.ResetBoard(Frogs(form));
    for (int i = 1; i <= form.game().puzzle().moveCount; ++i) {
        const frogs::Move m = form.game().puzzle().moves[i];
        if (replay.TargetCell(Frogs(form), m.from) != m.to)
            return false;
        replay.MoveFrog(m.to, m.from);
    }
    return replay.RowText(Frogs(form)) == form.game().puzzle().RowText(Frogs(form));
}

// The key a scenario names, as Qt names it.
std::pair<Qt::Key, Qt::KeyboardModifiers> QtKey(const frogs::scenario::Chord& chord)
{
    static const std::map<std::string, Qt::Key> named = {
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"Space", Qt::Key_Space},   {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape}, {"F1", Qt::Key_F1},
        {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
    };
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ShiftModifier, chord.shift);
    held.setFlag(Qt::ControlModifier, chord.ctrl);
    held.setFlag(Qt::AltModifier, chord.alt);
    held.setFlag(Qt::MetaModifier, chord.meta);
    if (const auto key = named.find(chord.key); key != named.end())
        return {key->second, held};
    if (chord.key.size() == 1 && chord.key[0] >= 'A' && chord.key[0] <= 'Z')
        return {Qt::Key(Qt::Key_A + (chord.key[0] - 'A')), held};
    qFatal("no Qt key for %s", chord.key.c_str());
}

// One action of the scenario table, through the window's widgets, as the
// platform delivers a person's input.
void Perform(TForm1& form, const frogs::scenario::Action& action)
{
    const std::string& verb = action.verb;
    // The widget a verb clicks: the table's control, or one of the number's arrows.
    const auto widget = [&form](const scenario::ControlVerb& clicked) -> QAbstractButton* {
        if (clicked.control == "kikkersUpDown")
            return clicked.command == frogs::Command::MoreFrogs ? form.kikkersUpDown->upArrow()
                                                                : form.kikkersUpDown->downArrow();
        if (clicked.control == "yUpDown") // while the counts are unequal
            return clicked.command == frogs::Command::MoreYFrogs ? form.yUpDown->upArrow() : form.yUpDown->downArrow();
        return form.findChild<QAbstractButton*>(
            QString::fromUtf8(clicked.control.data(), qsizetype(clicked.control.size())));
    };
    static bool holding = false; // the left button, since "hold"
    if (verb == "hover") {
        // Nothing held, said outright: the offscreen platform's own moves
        // carry the modifiers of the last synthetic key event, which a
        // release of Ctrl leaves set.
        MoveHolding(form, CellCentre(action.cell), Qt::NoButton, Qt::NoModifier);
    } else if (verb == "hover-held") {
        MoveHolding(form, CellCentre(action.cell), Qt::LeftButton, Qt::NoModifier);
    } else if (verb == "press") {
        // With the left button held, another one.
        ClickSurface(form, holding ? Qt::RightButton : Qt::LeftButton);
    } else if (verb == "hold") {
        QTest::mousePress(form.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        holding = true;
    } else if (verb == "release") {
        QTest::mouseRelease(form.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        holding = false;
    } else if (verb == "click-form") {
        QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    } else if (const auto button = scenario::kControlVerbs.find(verb); button != scenario::kControlVerbs.end()) {
        Click(widget(button->second));
    } else if (const auto key = scenario::kBoardVerbs.find(verb); key != scenario::kBoardVerbs.end()) {
        form.PaintBox1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.PaintBox1, QtKey(scenario::ParseChord(std::string(key->second.key))).first);
    } else if (verb == "hold-up" || verb == "hold-down") {
        QAbstractButton* arrow = verb == "hold-up" ? form.kikkersUpDown->upArrow() : form.kikkersUpDown->downArrow();
        QTest::mousePress(arrow, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(Frogs(form), action.cell, 20000);
        QTest::mouseRelease(arrow, Qt::LeftButton);
    } else if (verb == "key") {
        const auto [key, held] = QtKey(frogs::scenario::ParseChord(action.keys));
        // To the focused widget, or to the help while it is open.
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* target = modal ? modal : form.focusWidget() ? form.focusWidget() : &form;
        QTest::keyClick(target, key, held);
    } else {
        qFatal("unknown action %s", verb.c_str());
    }
    Settle();
}

// Plays the actions one after the other from the event loop. The help is
// modal: pressing F1 returns only when it closes, so the actions after it
// are already on their way and run inside the help's own event loop.
bool PerformAll(TForm1& form, const std::vector<frogs::scenario::Action>& actions)
{
    std::size_t next = 0, done = 0;
    // The steps' timers die with it, so that none outlives this function.
    QObject steps;
    std::function<void()> step = [&] {
        if (next == actions.size())
            return;
        const frogs::scenario::Action& action = actions[next++];
        const bool opensHelp = action.verb == "key" && action.keys == "F1";
        if (opensHelp)
            QTimer::singleShot(0, &steps, step);
        Perform(form, action);
        ++done;
        if (!opensHelp)
            QTimer::singleShot(0, &steps, step);
    };
    QTimer::singleShot(0, &steps, step);
    return QTest::qWaitFor([&] { return done == actions.size(); }, 20000);
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

    void playsEveryScenario();
    void takeBackStepsToTheStart();
    void analyseThenReplayEveryStep_data();
    void analyseThenReplayEveryStep();
    void searchContinuesToTheNextSolution_data();
    void searchContinuesToTheNextSolution();
    void replayWithNothingToPlay_data();
    void replayWithNothingToPlay();
    void clearInTheMiddleOfAReplayStartsItOver();
    void clearInTheTryModeForgetsTheMoves();
    void handPlayedMovesReplay();
    void takeBackDuringAReplayStepsItBack_data();
    void takeBackDuringAReplayStepsItBack();
    void analyseAfterReplayCountsOnlyTheBoardsMoves();
    void handMoveAfterPartialReplayContinuesFromTheBoard();
    void analysisIsShownAtOnce();
    void theTeachingMenuOpensBesideTheBoard();
    void theRecordMarksTheMovesIntoADeadEnd();
    void theGoalReachedUnaskedIsSaidInTheRecordsPlace();

private:
    std::unique_ptr<TForm1> form;
};

void TestCommands::playsEveryScenario()
{
    // The game layer's table of played games, on the screen, in each language.
    for (const frogs::Language language : frogs::Languages()) {
        for (const frogs::scenario::Scenario& s : frogs::scenario::InLanguage(frogs::scenario::Load(PLOMP_SCENARIOS), language)) {
            form.reset(); // one window at a time: the pointer reaches the top one
            form = ShowForm(language);
            const QString name = QString::fromUtf8(frogs::CodeOf(language).data()) + ": " + QString::fromStdString(s.name);
            QVERIFY2(PerformAll(*form, s.actions), qPrintable(name + ": the actions never finished"));
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(name + ": the help is still open"));
            QVERIFY2(RowOnScreen(*form) == QString::fromStdString(s.row),
                     qPrintable(name + ": the screen shows " + RowOnScreen(*form)));
            QVERIFY2(Message(*form) == QString::fromStdString(s.message),
                     qPrintable(name + ": the message is " + Message(*form)));
            // The record's words, which its description carries beside any marks.
            const QString record = form->verloopLabel->isVisible() ? form->verloopLabel->accessibleDescription() : QString();
            QVERIFY2(s.record.empty() || record == QString::fromStdString(s.record),
                     qPrintable(name + ": the record's place shows " + record));
        }
    }
}

void TestCommands::takeBackStepsToTheStart()
{
    Play(*form, {3});
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    Play(*form, {5});
    QCOMPARE(Message(*form), QStringLiteral("sprong 2"));

    Click(form->goBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XX_XYYY"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    Click(form->goBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QStringLiteral("beginstand bereikt"));
    Click(form->goBtn); // nothing left: the message stays
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QStringLiteral("beginstand bereikt"));
}

void TestCommands::analyseThenReplayEveryStep_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("N = 3") << 3;
    QTest::newRow("N = 10") << 10;
}

void TestCommands::analyseThenReplayEveryStep()
{
    QFETCH(int, n);
    const int length = n * (n + 2);
    SetFrogs(*form, n);
    Click(form->analyseBtn);
    QCOMPARE(form->goBtn->text(), QStringLiteral("go"));
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("oplossing in %1 zetten").arg(length));

    Click(form->replayBtn);
    QCOMPARE(form->goBtn->text(), QStringLiteral("step"));
    QCOMPARE(RowOnScreen(*form), Start(n));
    for (int k = 1; k <= length; ++k) {
        Click(form->goBtn);
        QCOMPARE(Message(*form), QStringLiteral("sprong %1").arg(k));
        QCOMPARE(RowOnScreen(*form), RowInEngine(*form));
    }
    QCOMPARE(RowOnScreen(*form), Solved(n));
    for (int extra = 0; extra < 2; ++extra) {
        Click(form->goBtn);
        QCOMPARE(Message(*form), QStringLiteral("laatste sprong bereikt"));
        QCOMPARE(RowOnScreen(*form), Solved(n));
    }
}

void TestCommands::searchContinuesToTheNextSolution_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("N = 1") << 1
                           << QStringList{"oplossing in 3 zetten", "oplossing in 3 zetten", "geen oplossing"};
    for (int n = 2; n <= 5; ++n)
        QTest::addRow("N = %d", n) << n
                                   << QStringList{QStringLiteral("oplossing in %1 zetten").arg(n * (n + 2)),
                                                  "geen oplossing"};
}

void TestCommands::searchContinuesToTheNextSolution()
{
    QFETCH(int, n);
    QFETCH(QStringList, messages);
    SetFrogs(*form, n);
    Click(form->analyseBtn);
    for (const QString& expected : messages) {
        Click(form->goBtn);
        QCOMPARE(Message(*form), expected);
    }
    // Run out: back where the search began, with nothing recorded.
    QCOMPARE(RowOnScreen(*form), Start(n));
    QCOMPARE(form->game().puzzle().moveCount, 0);
}

void TestCommands::replayWithNothingToPlay_data()
{
    QTest::addColumn<bool>("changeN");
    QTest::newRow("empty history") << false;
    QTest::newRow("N changed in the replay mode") << true;
}

void TestCommands::replayWithNothingToPlay()
{
    QFETCH(bool, changeN);
    Click(form->analyseBtn);
    Click(form->goBtn);
    if (!changeN) {
        Click(form->playBtn);
        Click(form->clearBtn);
    }
    Click(form->replayBtn);
    if (changeN)
        Click(form->kikkersUpDown->upArrow());
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("laatste sprong bereikt"));
    QCOMPARE(RowOnScreen(*form), Start(Frogs(*form)));
}

void TestCommands::clearInTheMiddleOfAReplayStartsItOver()
{
    SolveThenReplay(*form, 4);
    QCOMPARE(Message(*form), QStringLiteral("sprong 4"));

    Click(form->clearBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QString());
    QCOMPARE(form->game().puzzle().moveCount, 15);
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("sprong 1"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXXY_YY"));
}

void TestCommands::clearInTheTryModeForgetsTheMoves()
{
    Play(*form, {3, 5});
    Click(form->clearBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QString());
    QCOMPARE(form->game().puzzle().moveCount, 0);
    Click(form->goBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(Message(*form), QString());
}

void TestCommands::handPlayedMovesReplay()
{
    Play(*form, {3, 5, 6});
    const QString played = RowOnScreen(*form);
    Click(form->replayBtn);
    for (int i = 0; i < 3; ++i)
        Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("sprong 3"));
    QCOMPARE(RowOnScreen(*form), played);
}

void TestCommands::takeBackDuringAReplayStepsItBack_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stepsPlayed");
    QTest::addColumn<QStringList>("messages"); // after each "terug"
    QTest::newRow("nothing replayed: nothing to take back") << 1 << 0 << QStringList{"sprong 1"};
    QTest::newRow("N = 3, four replayed") << 3 << 4
                                         << QStringList{"sprong 3", "sprong 2", "sprong 1", "beginstand bereikt",
                                                        "beginstand bereikt"};
}

void TestCommands::takeBackDuringAReplayStepsItBack()
{
    // The replay shows fewer moves than the history holds: "terug" takes
    // back what the board shows and keeps every recorded move.
    QFETCH(int, n);
    QFETCH(int, stepsPlayed);
    QFETCH(QStringList, messages);
    SetFrogs(*form, n);
    if (n == 1)
        Play(*form, {1});
    else
        SolveThenReplay(*form, 0);
    const int recorded = form->game().puzzle().moveCount;
    Click(form->replayBtn);
    for (int i = 0; i < stepsPlayed; ++i)
        Click(form->goBtn);
    Click(form->playBtn);
    for (const QString& expected : messages) {
        Click(form->goBtn);
        QCOMPARE(Message(*form), expected);
        QCOMPARE(RowOnScreen(*form), RowInEngine(*form));
    }
    QCOMPARE(RowOnScreen(*form), Start(n));
    QCOMPARE(form->game().puzzle().moveCount, recorded);

    // Every recorded move is still there to be replayed.
    Click(form->replayBtn);
    for (int k = 1; k <= recorded; ++k)
        Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("sprong %1").arg(recorded));
    QVERIFY(RowOnScreen(*form) != Start(n));
}

void TestCommands::analyseAfterReplayCountsOnlyTheBoardsMoves()
{
    SolveThenReplay(*form, 0);
    Click(form->analyseBtn);
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("oplossing in 15 zetten"));
    QVERIFY(HistoryLeadsToBoard(*form));
}

void TestCommands::handMoveAfterPartialReplayContinuesFromTheBoard()
{
    SolveThenReplay(*form, 4);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XYX_XYY"));

    Click(form->playBtn);
    Play(*form, {3});
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XY_XXYY"));
    QCOMPARE(Message(*form), QStringLiteral("sprong 5"));
    QVERIFY(HistoryLeadsToBoard(*form));
    for (int i = 0; i < 5; ++i)
        Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("beginstand bereikt"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
}

void TestCommands::analysisIsShownAtOnce()
{
    // After "go" the surface shows the solved board, so that the try mode
    // frames and moves the frogs where they are drawn.
    Play(*form, {5});
    Click(form->analyseBtn);
    Click(form->goBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("YYY_XXX"));
    Click(form->goBtn);
    QCOMPARE(Message(*form), QStringLiteral("geen oplossing"));
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
}

// The move values, the tip and the record, for the mouse: a right click
// anywhere but on the board (where it plays), or the menu key anywhere.
void TestCommands::theTeachingMenuOpensBesideTheBoard()
{
    QMenu* menu = form->teachingMenu;
    const auto opens = [&](QWidget* on, QContextMenuEvent::Reason reason) {
        menu->hide();
        QContextMenuEvent event(reason, QPoint(5, 5), on->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(on, &event);
        Settle();
        return menu->isVisible();
    };
    QVERIFY(!opens(form->PaintBox1, QContextMenuEvent::Mouse));
    QVERIFY(opens(form->PaintBox1, QContextMenuEvent::Keyboard));
    QVERIFY(opens(form->playBtn, QContextMenuEvent::Mouse));
    QVERIFY(opens(form->msgLabel, QContextMenuEvent::Mouse));

    const QList<QAction*> items = menu->actions();
    QStringList seen;
    for (const QAction* item : items)
        seen << item->text() + ' ' + item->shortcut().toString() + (item->isCheckable() ? " (switch)" : "");
    QCOMPARE(seen, QStringList({"zetwaarden Alt+W (switch)", "tip Alt+I", "verloop Alt+L (switch)", "ongelijk aantal Alt+N (switch)"}));

    items[0]->trigger();
    QVERIFY(form->game().valuesShown() && items[0]->isChecked());
    items[1]->trigger();
    QCOMPARE(Message(*form), QStringLiteral("tip: cel 3"));
    items[2]->trigger();
    QVERIFY(form->verloopLabel->isVisible() && items[2]->isChecked());
    // The key and the item are one switch.
    QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
    QVERIFY(!form->verloopLabel->isVisible() && !items[2]->isChecked());
    menu->hide();
}

void TestCommands::theRecordMarksTheMovesIntoADeadEnd()
{
    Play(*form, {3, 2}); // X_XXYYY: no solution left
    QCOMPARE(RowOnScreen(*form), QStringLiteral("X_XXYYY"));
    QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
    const frogs::RecordText record = form->game().recordText();
    QVERIFY(record.deadTo > record.deadFrom);
    QCOMPARE(form->verloopLabel->textFormat(), Qt::RichText);
    const QString colour = ui::ToQColor(frogs::DeadEndMarkColour(ui::DesktopLook())).name();
    const QString lost = ui::ToQString(record.text.substr(record.deadFrom, record.deadTo - record.deadFrom));
    QVERIFY2(form->verloopLabel->text().contains("<span style=\"color: " + colour + "; text-underline-style: dashed\">" +
                                                 lost + "</span>"),
             qPrintable(form->verloopLabel->text()));
    // Drawn as the other faces draw it: a row of the game layer's dashes in
    // the mark's colour.
    const QImage line = form->verloopLabel->grab().toImage();
    const QColor mark(colour);
    int most = 0;
    for (int y = 0; y < line.height(); ++y) {
        int inRow = 0, run = 0, gap = 0;
        for (int x = 0; x < line.width(); ++x) {
            if (line.pixelColor(x, y) == mark) {
                if (run == 0 && gap != frogs::kDeadEndUnderline.gap)
                    inRow = 0;
                ++run, gap = 0;
            } else {
                if (run > 0)
                    inRow = run == frogs::kDeadEndUnderline.dash ? inRow + 1 : 0;
                run = 0, ++gap;
            }
            most = std::max(most, inRow);
        }
    }
    QVERIFY2(most >= 5, qPrintable(QStringLiteral("%1 dashes in a row").arg(most)));
    // A screen reader reads the words, not the markup.
    QCOMPARE(QAccessible::queryAccessibleInterface(form->verloopLabel)->text(QAccessible::Description),
             ui::ToQString(record.text));
    Click(form->goBtn); // back to a position with a solution: nothing marked
    QCOMPARE(form->verloopLabel->textFormat(), Qt::PlainText);
    QCOMPARE(form->verloopLabel->text(), ui::ToQString(form->game().record()));
}

void TestCommands::theGoalReachedUnaskedIsSaidInTheRecordsPlace()
{
    SetFrogs(*form, 1);
    Play(*form, {1, 3, 2}); // Y_X
    QVERIFY(form->verloopLabel->isVisible());
    QCOMPARE(form->verloopLabel->text(), QStringLiteral("opgelost in 3 zetten, het minste"));
    Click(form->goBtn); // the next change takes it away
    QVERIFY(!form->verloopLabel->isVisible());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
