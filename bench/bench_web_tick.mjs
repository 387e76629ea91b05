// The web page's game time a tick over stage 10 hard, where the party fights on its own, in
// headless Chromium: the median of each of RUNS plays printed against the goal of 1.2 ms, then
// the least of them (another process on the machine only ever adds time). A wall-clock figure
// of this machine: it is printed, never a test's verdict. Run with `make bench-web`.
//   node bench/bench_web_tick.mjs [FOLDER]     (default: build-web)
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "../web/serve.mjs";
import { launchChromium, stageTickTimes, tickFigures } from "../tests/web/page-tools.mjs";

const GOAL_MS = 1.2; // median game time a tick, its share of the frame's present included
const RUNS = 3;
const WATCH_MS = 15000; // how long the stage is watched at most

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const site = resolve(process.argv[2] || join(root, "build-web"));
const server = await serve(site, 0, "127.0.0.1");
const browser = await launchChromium();
try {
  const base = `http://127.0.0.1:${server.address().port}`;
  const medians = [];
  for (let run = 1; run <= RUNS; run++) {
    const figures = tickFigures(await stageTickTimes(browser, base, "10:hard", WATCH_MS));
    medians.push(figures.median);
    console.log(`stage 10 hard, play ${run} of ${RUNS}: ${figures.text}`);
  }
  // The page keeps its times as 32-bit floats, so the goal is compared as one.
  const best = Math.min(...medians);
  const verdict = best <= Math.fround(GOAL_MS) ? "within the goal" : "OVER the goal";
  console.log(`game time a tick, least median of ${RUNS}: ${best.toFixed(3)} ms; goal ${GOAL_MS} ms: ${verdict}`);
} finally {
  await browser.close();
  server.close();
}
