// What the spin control, the mode buttons, "clear" and the action button do.
// The action button's caption names what it does in the current mode.
#include "Unit1.h"

void TForm1::playBtnClick() { goBtn->setText(QStringLiteral("terug")); }

void TForm1::analyseBtnClick() { goBtn->setText(QStringLiteral("go")); }

void TForm1::replayBtnClick()
{
    goBtn->setText(QStringLiteral("step"));
    puzzle_.StartReplay(frogsPerKind());
}

void TForm1::kikkersUpDownClick()
{
    // The surface takes its new width at the next paint; until then the
    // cells beyond its old width are clipped.
    PaintBox1->Invalidate();
    puzzle_.ResetBoard(frogsPerKind());
    puzzle_.moveCount = 0; // the entries stay
    puzzle_.replayStep = 1;
}

void TForm1::clearBtnClick()
{
    if (replayBtn->Down()) {
        puzzle_.StartReplay(frogsPerKind()); // the history stays, to be played again
    } else {
        puzzle_.ResetBoard(frogsPerKind());
        puzzle_.ClearMoves();
    }
    SetMessage(QString());
}

void TForm1::goBtnClick()
{
    if (playBtn->Down())
        TakeBack();
    if (analyseBtn->Down())
        Analyse();
    if (replayBtn->Down())
        Step();
}

void TForm1::TakeBack()
{
    puzzle_.KeepReplayedMoves();
    const std::optional<frogs::Move> undone = puzzle_.UndoLastMove();
    if (!undone)
        return; // nothing to take back; the message stays
    DrawCell(undone->from);
    DrawCell(undone->to);
    SetMessage(puzzle_.moveCount > 0 ? QStringLiteral("sprong %1").arg(puzzle_.moveCount)
                                            : QStringLiteral("beginstand bereikt"));
}

void TForm1::Analyse()
{
    puzzle_.KeepReplayedMoves();
    const bool solved = puzzle_.Solve(frogsPerKind());
    // The search moved frogs without drawing them; show where they are now.
    DrawRow();
    SetMessage(solved ? QStringLiteral("oplossing in %1 zetten").arg(puzzle_.moveCount)
                             : QStringLiteral("geen oplossing"));
}

void TForm1::Step()
{
    if (puzzle_.replayStep > puzzle_.moveCount) {
        SetMessage(QStringLiteral("laatste sprong bereikt"));
        return;
    }
    SetMessage(QStringLiteral("sprong %1").arg(puzzle_.replayStep));
    puzzle_.ReplayNextMove();
}
