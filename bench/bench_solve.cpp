// How long the search takes from the start position, with the work it does
// beside the time so that the figures can be checked:
//   evaluations  TargetCell calls the search made
//   moves        moves in the solutions it found
//   solutions    solutions found (BM_SolveAll)
// (BM_SolveFirstOfCounts/x/y: the first solution for x X-frogs and y Y-frogs)
// and how long the values of the frogs' moves take after a move
// (BM_ValuesAfterMove): on average over the positions of the first
// solution and of random games, and at the slowest of them, which must stay
// within 5 ms at N = 10.
#include "Puzzle.h"
#include "Values.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using frogs::Puzzle;

// The first solution from the start: N of each kind (BM_SolveFirst/N), or
// x X-frogs and y Y-frogs (BM_SolveFirstOfCounts/x/y).
void SolveFirst(benchmark::State& state, frogs::Counts counts)
{
    Puzzle puzzle;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle.ClearMoves();
        puzzle.ResetBoard(counts);
        state.ResumeTiming();
        benchmark::DoNotOptimize(puzzle.Solve(counts));
    }
    state.counters["evaluations"] = static_cast<double>(puzzle.evaluations);
    state.counters["moves"] = puzzle.moveCount;
    state.counters["ns_per_evaluation"] = benchmark::Counter(
        static_cast<double>(puzzle.evaluations) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SolveFirst(benchmark::State& state) { SolveFirst(state, static_cast<int>(state.range(0))); }

void BM_SolveFirstOfCounts(benchmark::State& state)
{
    SolveFirst(state, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
}

void BM_SolveAll(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Puzzle puzzle;
    std::uint64_t evaluations = 0;
    std::uint64_t moves = 0;
    int solutions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle.ClearMoves();
        puzzle.ResetBoard(n);
        evaluations = moves = 0;
        solutions = 0;
        state.ResumeTiming();
        for (;;) {
            const bool solved = puzzle.Solve(n);
            evaluations += puzzle.evaluations;
            if (!solved)
                break;
            moves += puzzle.moveCount;
            ++solutions;
        }
    }
    state.counters["evaluations"] = static_cast<double>(evaluations);
    state.counters["moves"] = static_cast<double>(moves);
    state.counters["solutions"] = solutions;
    state.counters["ns_per_evaluation"] = benchmark::Counter(
        static_cast<double>(evaluations) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The positions the first solution for N passes through, the start
// included, and those of random games (a seeded generator, so that every
// run times the same) played until no frog can move.
std::vector<Puzzle> PositionsToValue(int n)
{
    Puzzle solved;
    solved.ResetBoard(n);
    solved.Solve(n);
    std::vector<Puzzle> positions(1);
    positions[0].ResetBoard(n);
    for (int k = 1; k <= solved.moveCount; ++k) {
        positions.push_back(positions.back());
        positions.back().MoveFrog(solved.moves[k].to, solved.moves[k].from);
    }
    std::mt19937 random(2026);
    for (int game = 0; game < 100; ++game) {
        Puzzle position;
        position.ResetBoard(n);
        for (;;) {
            positions.push_back(position);
            std::vector<frogs::Cell> movable;
            for (int a = 1; a <= frogs::CellsInRow(n); ++a)
                if (position.TargetCell(n, static_cast<frogs::Cell>(a)) != 0)
                    movable.push_back(static_cast<frogs::Cell>(a));
            if (movable.empty())
                break;
            const frogs::Cell a = movable[random() % movable.size()];
            position.MoveFrog(position.TargetCell(n, a), a);
        }
    }
    return positions;
}

void BM_ValuesAfterMove(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<Puzzle> positions = PositionsToValue(n);
    double slowestMs = 0;
    for (auto _ : state) {
        for (const Puzzle& position : positions) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(frogs::ValuesOfMoves(position, n));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowestMs = std::max(slowestMs, took.count());
        }
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["slowest_ms"] = slowestMs;
    state.counters["us_per_position"] = benchmark::Counter(
        static_cast<double>(positions.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SolveFirst)->DenseRange(1, frogs::kMaxFrogsPerKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveAll)->DenseRange(1, frogs::kMaxFrogsPerKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveFirstOfCounts)->Args({1, 10})->Args({10, 1})->Args({2, 3})->Args({10, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValuesAfterMove)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
