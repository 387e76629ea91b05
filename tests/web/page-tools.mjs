// What the browser check (page.test.mjs) and the page's tick-time benchmark
// (bench/bench_web_tick.mjs) share: Debian's Chromium launched headless, the trace
// of a debug page ("lumora: TICK KIND ARGS" on its console), and the page's
// counter of game time a tick read over a stage.
import { accessSync, constants } from "node:fs";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

const STAGE = { w: 584, h: 700 };

function findChromium() {
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = join(dir, name);
      try {
        accessSync(file, constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error("chromium is not on PATH (make test-web installs it)");
}

export function launchChromium() {
  const root = typeof process.getuid === "function" && process.getuid() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !root, // Chromium's sandbox cannot run as root
    args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--no-first-run"],
  });
}

// Resolves with the first of `lines` (from `from` on) that matches, or fails after `ms`.
export async function lineIn(lines, pattern, { from = 0, ms = 5000 } = {}) {
  const end = Date.now() + ms;
  for (;;) {
    const hit = lines.slice(from).find((l) => pattern.test(l));
    if (hit) return hit;
    if (Date.now() > end) throw new Error(`no trace line like ${pattern}; the trace:\n${lines.join("\n")}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// Collects a page's trace lines (the console lines with the trace prefix) into `lines`.
export function collectTrace(aPage, lines) {
  aPage.on("console", (m) => {
    for (const line of m.text().split("\n")) if (line.startsWith("lumora: ")) lines.push(line.slice("lumora: ".length));
  });
}

// The game time of each tick (ms) of a run started at once by a debug page of its own with
// `play` ("10:hard"), where the party fights on its own: from the stage's first tick to a scene
// change (a game over ends the run) or the end of `watchMs`.
export async function stageTickTimes(browser, base, play, watchMs) {
  const context = await browser.newContext({ viewport: { width: STAGE.w, height: STAGE.h } });
  try {
    const p = await context.newPage();
    const lines = [];
    collectTrace(p, lines);
    await p.goto(`${base}/?debug&seed=1&play=${play}`);
    const [stage, mode] = play.split(":");
    const start = await lineIn(lines, new RegExp(`^\\d+ stage ${stage} ${mode || "normal"}$`), { ms: 20000 });
    const over = await lineIn(lines, / scene \d+$/, { from: lines.indexOf(start) + 1, ms: watchMs }).catch(() => null);
    const [first, end] = [parseInt(start, 10), over ? parseInt(over, 10) : Infinity];
    return await p.evaluate(([from, to]) => {
      const out = [];
      for (let t = from; t < to; t++) {
        const ms = Module._lumora_web_tick_ms(t);
        if (ms < 0) break;
        out.push(ms);
      }
      return out;
    }, [first, end]);
  } finally {
    await context.close();
  }
}

// The median of tick times and a line that describes them. The page's clock is coarse (a tenth
// of a millisecond in most browsers): the mean of the middle half shows finer steps, without
// the stage's first tick, which loads it.
export function tickFigures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[sorted.length >> 1];
  const middle = sorted.slice(sorted.length >> 2, sorted.length - (sorted.length >> 2));
  const mean = middle.reduce((a, b) => a + b, 0) / middle.length;
  const text = `median ${median.toFixed(3)} ms, mean of the middle half ${mean.toFixed(3)}, ` +
    `min ${sorted[0].toFixed(3)}, max ${sorted[sorted.length - 1].toFixed(3)}, over ${times.length} ticks`;
  return { median, text };
}
