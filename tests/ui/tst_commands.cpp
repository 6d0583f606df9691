// The action button in each mode, "clear", the change of N, and how the
// board and the history stay in step after a replay.
#include "FormFixture.h"

using namespace fixture;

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
    for (int i = 1; i <= form.puzzle().moveCount; ++i) {
        const frogs::Move m = form.puzzle().moves[i];
        if (replay.TargetCell(Frogs(form), m.from) != m.to)
            return false;
        replay.MoveFrog(m.to, m.from);
    }
    return replay.RowText(Frogs(form)) == form.puzzle().RowText(Frogs(form));
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShowForm(); }
    void cleanup() { form.reset(); }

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
    void takeBackAfterReplayKeepsEveryFrog();
    void analyseAfterReplayCountsOnlyTheBoardsMoves();
    void handMoveAfterPartialReplayContinuesFromTheBoard();
    void analysisIsShownAtOnce();
    void fullHistoryRefusesAClickMove();

private:
    std::unique_ptr<TForm1> form;
};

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
    QCOMPARE(form->puzzle().moveCount, 0);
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
    QCOMPARE(form->puzzle().moveCount, 15);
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
    QCOMPARE(form->puzzle().moveCount, 0);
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

void TestCommands::takeBackAfterReplayKeepsEveryFrog()
{
    // The replay shows the start again while the history still holds the
    // move: the take-back must not apply it to a board that never made it.
    SetFrogs(*form, 1);
    Play(*form, {1});
    QCOMPARE(RowOnScreen(*form), QStringLiteral("_XY"));
    Click(form->replayBtn);
    Click(form->playBtn);
    Click(form->goBtn);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("X_Y"));
    QCOMPARE(RowInEngine(*form), QStringLiteral("X_Y"));
    QCOMPARE(form->puzzle().moveCount, 0);
    QCOMPARE(Message(*form), QStringLiteral("sprong 1")); // nothing was taken back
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

void TestCommands::fullHistoryRefusesAClickMove()
{
    // Only reachable by setting the engine up directly: a history that
    // leads from the start position never fills up while a frog can move.
    frogs::Puzzle& puzzle = form->puzzle();
    for (int i = 0; i < frogs::kMaxMoves; ++i)
        puzzle.AddMove(3, 4);
    Hover(*form, 3);
    ClickSurface(*form);
    QCOMPARE(RowOnScreen(*form), QStringLiteral("XXX_YYY"));
    QCOMPARE(puzzle.moveCount, frogs::kMaxMoves);
    QCOMPARE(Message(*form), QString());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
