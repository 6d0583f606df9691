// How long the search takes from the start position, with the work it does
// beside the time so that the figures can be checked:
//   evaluations  TargetCell calls the search made
//   moves        moves in the solutions it found
//   solutions    solutions found (BM_SolveAll)
#include "Puzzle.h"

#include <benchmark/benchmark.h>

namespace {

using frogs::Puzzle;

void BM_SolveFirst(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Puzzle puzzle;
    for (auto _ : state) {
        state.PauseTiming();
        puzzle.ClearMoves();
        puzzle.ResetBoard(n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(puzzle.Solve(n));
    }
    state.counters["evaluations"] = static_cast<double>(puzzle.evaluations);
    state.counters["moves"] = puzzle.moveCount;
    state.counters["ns_per_evaluation"] = benchmark::Counter(
        static_cast<double>(puzzle.evaluations) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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

BENCHMARK(BM_SolveFirst)->DenseRange(1, frogs::kMaxFrogsPerKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveAll)->DenseRange(1, frogs::kMaxFrogsPerKind)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
