// What the tests' and the benchmark's engine has beside the page's: the
// tables' texts through the catalogue, and the solver timed. The page has
// none of it.
#include "Language.h"
#include "Puzzle.h"
#include "ThroughCatalogue.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <string>

using emscripten::val;
using namespace frogs;

namespace {

// The whole search from the start position for n frogs of each kind, repeated:
// nanoseconds per search, for the benchmark beside the native one.
double BenchSolveAll(int n, int repetitions)
{
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t evaluations = 0;
    for (int i = 0; i < repetitions; ++i) {
        Puzzle puzzle;
        puzzle.ResetBoard(n);
        while (puzzle.Solve(n))
            evaluations += puzzle.evaluations;
        evaluations += puzzle.evaluations;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The evaluations keep the searches from being optimised away.
    return evaluations == 0 ? -1.0 : std::chrono::duration<double, std::nano>(elapsed).count() / repetitions;
}

} // namespace

EMSCRIPTEN_BINDINGS(plompwissel_test_hooks)
{
    using namespace emscripten;
    function("benchSolveAll", &BenchSolveAll);
    function("throughCatalogue", +[](const std::string& language, const std::string& dutch) {
        return scenario::ThroughCatalogue(LanguageOfCode(language), dutch);
    });
    function("dutchOnlyWords", +[](const std::string& language) {
        val words = val::array();
        for (const std::string& word : scenario::DutchOnlyWords(LanguageOfCode(language)))
            words.call<void>("push", word);
        return words;
    });
}
