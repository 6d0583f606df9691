// The record of the moves, as the game words it: the runs of one kind of
// frog with their slides and jumps, the counts, the least number of moves,
// and from which move no solution was left; or, in its place, the goal.
#include "Game.h"

namespace frogs {

namespace {

bool IsJump(const Move& m) { return m.from - m.to == 2 || m.to - m.from == 2; }

} // namespace

RecordText Game::recordText() const
{
    const int onBoard = puzzle_.MovesOnBoard();
    const int fewest = FewestMoves(counts_);
    const Language l = language_;
    // "1 schuif", "2 sprongen": so many slides or jumps.
    const auto count = [l](bool jumps, int n) {
        return jumps ? Fill(TrN(l, "%d sprong", "%d sprongen", n), n) : Fill(TrN(l, "%d schuif", "%d schuiven", n), n);
    };
    if (onBoard == 0)
        return {Fill(Tr(l, "verloop: nog geen zetten (het minste is %d)"), fewest)};
    // The moves in runs of one kind of frog, and in each its slides and
    // jumps; a run also ends where the last solution was lost.
    const int dead = firstDeadMove();
    // TRANSLATORS: the record's first words, before the runs of moves of one kind of frog: "verloop: Y schuif; X sprong, schuif".
    RecordText said{std::string(Tr(l, "verloop: "))};
    Puzzle played; // the moves played again from the start, to tell whose each is
    played.ResetBoard(counts_);
    const auto& row = played.board;
    int slides = 0, jumps = 0, run = 0;
    bool runOfKind = false; // a run of this kind of frog is being written
    for (int k = 1; k <= onBoard; ++k) {
        const Move& m = puzzle_.moves[k];
        const std::uint8_t kind = row[m.from];
        played.MoveFrog(m.to, m.from);
        const bool jump = IsJump(m);
        ++(jump ? jumps : slides);
        ++run;
        if (!runOfKind) {
            said.text += k > 1 ? "; " : "";
            if (k == dead) {
                said.deadFrom = said.text.size();
                // TRANSLATORS: in the record, before the moves from the one after which the game could not be solved any more.
                said.text += Fill(Tr(l, "vanaf zet %d geen oplossing meer: "), k);
            }
            said.text += std::string(1, CellLetter(kind)) + " ";
        } else if (run == 1) {
            said.text += ", ";
        }
        runOfKind = k < onBoard && k + 1 != dead && row[puzzle_.moves[k + 1].from] == kind;
        if (runOfKind && IsJump(puzzle_.moves[k + 1]) == jump)
            continue; // the slides or jumps go on
        if (run == 1)
            // TRANSLATORS: in the record, a run of one move: "sprong" a jump, "schuif" a slide ("X sprong, schuif").
            said.text += jump ? TrC(l, "in het verloop", "sprong") : TrC(l, "in het verloop", "schuif");
        else
            said.text += count(jump, run);
        run = 0;
    }
    if (dead != 0)
        said.deadTo = said.text.size();
    // How many of each, and of all against the least; at the goal, in what
    // it was solved.
    // TRANSLATORS: the record's count of slides and of jumps: "6 schuiven en 9 sprongen".
    said.text += ". " + Fill(Tr(l, "%s en %s"), {count(false, slides), count(true, jumps)});
    if (atGoal())
        said.text += "; " + message::SolvedIn(onBoard, counts_, l);
    else
        said.text += ", " + Fill(TrN(l, "%d zet (het minste is %s)", "%d zetten (het minste is %s)", onBoard),
                                 {std::to_string(onBoard), std::to_string(fewest)});
    return said;
}

RecordText Game::recordLine() const
{
    if (recordShown_)
        return recordText();
    if (solvedLine_)
        return {message::SolvedIn(puzzle_.MovesOnBoard(), counts_, language_)};
    return {};
}

} // namespace frogs
