// How long a move takes on the page's WebAssembly with the move values
// shown, at N = 10: the move, the search behind the marks and the marks'
// primitives. Random games from a seeded generator, played until no frog
// can move; the median, the 99th percentile and the slowest move. The goal
// is 10 ms.
//   node values.mjs ENGINE   (build/page/engine-for-tests.cjs: the page's engine for node)
import { createRequire } from "node:module";
import { resolve } from "node:path";

const Plomp = createRequire(import.meta.url)(resolve(process.argv[2]));
const engine = await Plomp();
const { Command } = engine;
const nothingHeld = { shift: false, ctrl: false, alt: false, meta: false };
const hover = (game, a) => game.pointerMove(20 * a - 10, 15, nothingHeld, false);

const times = [];
let seed = 2026;
const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
for (let played = 0; played < 30; ++played) {
    const game = new engine.Game();
    for (let n = 3; n < 10; ++n) game.perform(Command.MoreFrogs);
    game.perform(Command.ToggleValues);
    for (;;) {
        // With the values shown, only a frog that can move has a value in its report.
        const movable = game.cellReports().flatMap((report, i) => (/kan (schuiven|springen),/.test(report) ? [i + 1] : []));
        if (movable.length === 0) break;
        hover(game, movable[Math.floor(random() * movable.length)]);
        const start = performance.now();
        game.pointerDown();
        times.push(performance.now() - start);
    }
    game.delete();
}
times.sort((a, b) => a - b);
const at = (fraction) => times[Math.min(times.length - 1, Math.floor(times.length * fraction))].toFixed(2);
console.log(`page values_after_move_ms median ${at(0.5)}, 99th percentile ${at(0.99)}, slowest ${at(1)} (${times.length} moves at N = 10)`);
