// End-to-end test of the web page build in headless Chromium: the page loads
// without console errors, ticks run at 24 a second, keys and clicks reach the
// game through the host, the stage is letterboxed, records go to localStorage
// (and a refused write is a failed flush; a flawed or damaged record loses no progress; a second tab of the site
// waits for the first and writes nothing meanwhile), the first load stays within
// the page weight, the game's sound plays through an AudioWorklet (and through
// the script processor where there is none), and a new player plays the tutorial
// by clicks and keys and leaves it with its flag stored. Run with `make test-web` (it builds the page first).
//
// The page runs with "?debug": the host then prints its trace on the console
// ("lumora: TICK KIND ARGS", a frame's lines in one message), including the input it delivers, so these checks
// hold whatever game the entry starts.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { statSync } from "node:fs";
import { get } from "node:http";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { serve } from "../../web/serve.mjs";
import { collectTrace, launchChromium, lineIn, stageTickTimes, tickFigures } from "./page-tools.mjs";

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SITE = process.env.LUMORA_WEB_DIR || join(ROOT, "build-web");
// Bytes on the wire for the first load, as Brotli (the browser's choice) and as gzip (many static hosts').
const PAGE_BUDGET = { br: 1_300_000, gzip: 1_600_000 };
const STAGE = { w: 584, h: 700 };
const TICK_SAMPLE_MS = 15000; // how long the stage is watched at most

// Decodes a stored record: a header line, then "name<TAB>value" lines with backslash escapes.
function decodeRecord(text) {
  const lines = text.split("\n");
  if (lines[0] !== "lumora-record 1") return null;
  const unescape = (s) => s.replace(/\\(.)/g, (_, c) => ({ n: "\n", r: "\r", t: "\t", "\\": "\\" })[c]);
  const fields = {};
  for (const line of lines.slice(1)) {
    if (!line) continue;
    const tab = line.indexOf("\t");
    if (tab < 0) return null;
    fields[unescape(line.slice(0, tab))] = unescape(line.slice(tab + 1));
  }
  return fields;
}

let browser, server, page, base;
const served = []; // [name, bytes, encoding] of the first load
const consoleLines = []; // every console message, as { type, text }
const pageErrors = [];
const trace = []; // trace lines without the prefix: "TICK KIND ARGS"

const traceLine = (pattern, options) => lineIn(trace, pattern, options);

before(async () => {
  statSync(join(SITE, "index.html")); // a clear error when the page is not built
  server = await serve(SITE, 0, "127.0.0.1", (name, bytes, encoding) => served.push([name, bytes, encoding]));
  base = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
  page = await browser.newPage({ viewport: { width: 1000, height: 800 } });
  page.on("console", (m) => consoleLines.push({ type: m.type(), text: m.text() }));
  collectTrace(page, trace);
  page.on("pageerror", (e) => pageErrors.push(String(e)));
  // From the first frame on, note how far the loading bar is filled (its blue
  // pixels on one row of the stage), so the test can follow the load.
  await page.addInitScript(() => {
    window.__barFill = [];
    const sample = () => {
      const c = document.getElementById("stage");
      const g = c && c.width >= 584 && c.getContext("2d");
      if (g) {
        const row = g.getImageData(0, 124, 584, 1).data;
        let blue = 0;
        for (let i = 0; i < row.length; i += 4) blue += row[i] === 0 && row[i + 1] === 0 && row[i + 2] === 255;
        window.__barFill.push(blue);
      }
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  await page.goto(`${base}/?debug&seed=1`);
});

after(async () => {
  await browser?.close();
  server?.close();
  const notes = trace.filter((l) => !/ (input|tick) /.test(l));
  if (notes.length) console.log("trace lines of the game:\n  " + notes.join("\n  "));
});

test("the page starts and its ticks run at 24 a second", async () => {
  await traceLine(/^\d+ tick 48$/, { ms: 15000 });
  const sample = () => page.evaluate(() => [Module._lumora_web_tick(), performance.now()]);
  const [t0, ms0] = await sample();
  await page.waitForTimeout(2000);
  const [t1, ms1] = await sample();
  const expected = ((ms1 - ms0) * 24) / 1000;
  // Never faster than the clock (one tick either side of the sample), and not starved.
  assert.ok(t1 - t0 <= expected + 2, `${t1 - t0} ticks in ${ms1 - ms0} ms`);
  assert.ok(t1 - t0 >= expected * 0.5, `${t1 - t0} ticks in ${ms1 - ms0} ms`);
});

test("the loading bar fills, then the title scene starts on tick 46", async () => {
  assert.equal(await traceLine(/^\d+ scene \d+$/, { ms: 15000 }), "46 scene 1000");
  await traceLine(/^\d+ tick 48$/, { ms: 5000 });
  const fills = await page.evaluate(() => window.__barFill);
  const loading = fills.filter((n) => n > 0);
  assert.ok(loading.length > 0 && loading.some((n) => n < 400), `bar fill samples: ${fills.join(" ")}`);
  for (let i = 1; i < loading.length; i++) assert.ok(loading[i] >= loading[i - 1], `the bar went back: ${fills.join(" ")}`);
  assert.equal(fills[fills.length - 1], 0, "the bar is hidden once the title starts");
});

// The bytes the server sends for a file to a client that accepts only gzip.
function gzipSize(name) {
  return new Promise((ok, fail) => {
    get(`${base}/${name}`, { headers: { "accept-encoding": "gzip" } }, (res) => {
      let bytes = 0;
      res.on("data", (chunk) => (bytes += chunk.length));
      res.on("end", () => ok(bytes));
    }).on("error", fail);
  });
}

test("the first load stays within the page weight, with Brotli and with gzip", async () => {
  const first = served.slice();
  const total = first.reduce((n, [, bytes]) => n + bytes, 0);
  const files = first.map(([n, b, e]) => `${n} ${b} (${e})`).join(", ");
  let gzip = 0;
  for (const [name] of first) gzip += await gzipSize(name);
  console.log(`first load: ${files}; total ${total} bytes of a budget of ${PAGE_BUDGET.br}; ` +
    `with gzip ${gzip} bytes of a budget of ${PAGE_BUDGET.gzip}`);
  assert.ok(first.some(([n]) => n.endsWith(".wasm")), "the program was not loaded");
  assert.ok(first.some(([, , e]) => e === "br"), "the browser was not sent Brotli");
  assert.ok(total <= PAGE_BUDGET.br, `${total} bytes on the wire, over ${PAGE_BUDGET.br}`);
  assert.ok(gzip <= PAGE_BUDGET.gzip, `${gzip} bytes on the wire with gzip, over ${PAGE_BUDGET.gzip}`);
});

test("keys reach the game with the legacy codes", async () => {
  const keys = [
    ["ArrowLeft", 37], ["ArrowRight", 39], ["ArrowUp", 38], ["ArrowDown", 40],
    ["KeyA", 65], ["KeyD", 68], ["Digit1", 49], ["Digit4", 52],
    ["Escape", 27], ["Enter", 13], ["Space", 32], ["Numpad7", 103],
  ];
  for (const [key, code] of keys) {
    const from = trace.length;
    await page.keyboard.press(key);
    await traceLine(new RegExp(`^\\d+ input key down ${code}$`), { from });
    await traceLine(new RegExp(`^\\d+ input key up ${code}$`), { from });
  }
  // A key the game never tests is not delivered.
  const from = trace.length;
  await page.keyboard.press("F2");
  await page.keyboard.press("KeyB"); // a delivered key after it, so the check is not racing
  await traceLine(/ input key up 66$/, { from });
  assert.deepEqual(trace.slice(from).filter((l) => / input key /.test(l) && !/ 66$/.test(l)), []);
  // The first key press was a gesture: sound started, or the page said why not.
  await traceLine(/ input audio (start 44100|none)$/);
});

test("the stage is letterboxed in the page and clicks land in stage units", async () => {
  const box = await page.locator("#stage").boundingBox();
  assert.ok(Math.abs(box.width / box.height - STAGE.w / STAGE.h) < 0.01, JSON.stringify(box));
  assert.ok(Math.abs(box.height - 800) < 1 && Math.abs(box.x - (1000 - box.width) / 2) < 1, JSON.stringify(box));

  const at = (x, y) => [box.x + (x * box.width) / STAGE.w, box.y + (y * box.height) / STAGE.h];
  let from = trace.length;
  await page.mouse.click(...at(292, 350));
  const click = await traceLine(/ input click /, { from });
  const [x, y] = click.split(" ").slice(-2).map(Number);
  assert.ok(Math.abs(x - 292) <= 1.5 && Math.abs(y - 350) <= 1.5, click);
  await traceLine(/ input down /, { from });
  await traceLine(/ input up /, { from });

  // A click on the letterbox bar is not on the stage.
  from = trace.length;
  await page.mouse.click(box.x / 2, 400);
  await page.keyboard.press("KeyC");
  await traceLine(/ input key up 67$/, { from });
  assert.deepEqual(trace.slice(from).filter((l) => / input (down|up|click) /.test(l)), []);
});

test("a tap reaches the game as a touch and a click", async () => {
  const context = await browser.newContext({ hasTouch: true, viewport: { width: 584, height: 700 } });
  try {
    const touchPage = await context.newPage();
    const lines = [];
    collectTrace(touchPage, lines);
    await touchPage.goto(`${base}/?debug`);
    await lineIn(lines, /^\d+ tick 24$/, { ms: 15000 });
    // The stage fills this page at scale 1, so page and stage points are the same.
    await touchPage.touchscreen.tap(100, 200);
    for (const kind of ["touch down", "touch up", "click"]) await lineIn(lines, new RegExp(` input ${kind} 100.0 200.0$`));
    // The finger did not also arrive as an emulated mouse press.
    assert.deepEqual(lines.filter((l) => / input (down|up) /.test(l)), []);
  } finally {
    await context.close();
  }
});

test("pixels stay sharp at a whole scale", async () => {
  const layout = (crisp) =>
    page.waitForFunction((want) => {
      const c = document.getElementById("stage");
      return c.classList.contains("crisp") === want && c.getBoundingClientRect().width;
    }, crisp);
  await page.setViewportSize({ width: STAGE.w * 2 + 10, height: STAGE.h * 2 });
  assert.equal(await (await layout(true)).jsonValue(), STAGE.w * 2);
  await page.setViewportSize({ width: 1000, height: 800 });
  await layout(false);
});

test("focus and visibility reach the game", async () => {
  const from = trace.length;
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
  await page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
  await page.evaluate(() => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
    document.dispatchEvent(new Event("visibilitychange"));
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event("visibilitychange"));
  });
  const kinds = async () => {
    await traceLine(/ input activate$/, { from });
    return trace.slice(from).filter((l) => / input (focus|activate|deactivate)/.test(l)).map((l) => l.replace(/^\d+ input /, ""));
  };
  assert.deepEqual(await kinds(), ["focus out", "focus in", "deactivate", "activate"]);
});

test("records go to localStorage, and a refused write fails the flush", async () => {
  const key = "lumora-tovari/webcheck";
  let from = trace.length;
  assert.equal(await page.evaluate(() => Module._lumora_web_debug_record(1)), 1);
  await traceLine(/ store webcheck ok$/, { from });
  const stored = await page.evaluate((k) => localStorage.getItem(k), key);
  const fields = decodeRecord(stored);
  assert.ok(fields, stored);
  assert.equal(fields.text, "tab\there, line\nbreak, back\\slash, ルモラ");
  assert.match(fields.tick, /^\d+$/);

  // Over quota: the browser throws, the flush fails, the old record stays.
  from = trace.length;
  const result = await page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
    try {
      return Module._lumora_web_debug_record(1);
    } finally {
      Storage.prototype.setItem = setItem;
    }
  });
  assert.equal(result, 0);
  await traceLine(/ store webcheck fail$/, { from });
  assert.equal(await page.evaluate((k) => localStorage.getItem(k), key), stored);

  // A record the page finds is read back through the same text form.
  from = trace.length;
  await page.evaluate((k) => localStorage.setItem(k, "lumora-record 1\ntext\tルモラ\\t!\ntick\t7\n"), key);
  assert.equal(await page.evaluate(() => Module._lumora_web_debug_record(0)), 1);
  await traceLine(/ webcheck size \d+ tick=1 text=11$/, { from });
});

// Reads a save text with nothing but its rules and the program's code table:
// key symbol, 4 symbols of the 24-bit sum, 4 of the count, one per 6-bit value,
// each symbol standing for (value + key + position) mod 64.
const CODE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
function decodeSave(text) {
  const key = CODE.indexOf(text[0]);
  if (key < 0) return null;
  const at = (p) => {
    const c = CODE.indexOf(text[p] ?? "");
    return c < 0 ? null : (((c - key - p) % 64) + 64) % 64;
  };
  const wide = (p) => [0, 1, 2, 3].reduce((n, i) => (n === null || at(p + i) === null ? null : n + at(p + i) * 64 ** i), 0);
  const sum = wide(1), count = wide(5);
  if (sum === null || count === null) return null;
  const values = [];
  for (let i = 0; i < count; i++) {
    const v = at(9 + i);
    if (v === null) return null;
    values.push(v);
  }
  return values.reduce((a, b) => a + b, 0) % 2 ** 24 === sum ? values : null;
}

test("a record the game writes lands in localStorage and decodes with the code table", async () => {
  const from = trace.length;
  assert.equal(await page.evaluate(() => Module._lumora_web_debug_save()), 1);
  await traceLine(/ store _pivanu_mivvelad2_0_ ok$/, { from });
  const text = await page.evaluate(() => localStorage.getItem("lumora-tovari/_pivanu_mivvelad2_0_"));
  const fields = decodeRecord(text);
  assert.ok(fields, `stored text: ${text}`);
  const values = decodeSave(fields.savedata);
  assert.ok(values, `save text: ${fields.savedata}`);
  // A first-play user record: 88 values summing to 107.
  assert.equal(values.length, 88);
  assert.equal(values.reduce((a, b) => a + b, 0), 107);
  // Every record the game stored on this run is readable too.
  const names = [...new Set(trace.map((l) => / store (\S+) ok$/.exec(l)?.[1]).filter((n) => n && n !== "webcheck"))];
  for (const name of names) {
    const stored = decodeRecord(await page.evaluate((k) => localStorage.getItem(k), `lumora-tovari/${name}`));
    assert.ok(stored && decodeSave(stored.savedata), `record ${name}`);
  }
});

// The user record's saved flags: after the version, the play time, the counters, the small
// values and the gold numbers comes the flag header 1234 (two symbols), then six flags a value.
const FLAG_HEADER_AT = 1 + 4 + 5 * 4 + 20 + 2 * 6 * 2;
function savedFlag(values, n) {
  assert.deepEqual(values.slice(FLAG_HEADER_AT, FLAG_HEADER_AT + 2), [1234 % 64, 1234 >> 6], "the flag header");
  return ((values[FLAG_HEADER_AT + 2 + Math.floor(n / 6)] >> (n % 6)) & 1) === 1;
}

test("a new player starts by clicks on the canvas, plays the tutorial and leaves it with its flag stored", async () => {
  // A page of its own, so its localStorage starts empty; the stage fills it at scale 1.
  const context = await browser.newContext({ viewport: { width: STAGE.w, height: STAGE.h } });
  try {
    const p = await context.newPage();
    const lines = [];
    const errors = [];
    collectTrace(p, lines);
    p.on("pageerror", (e) => errors.push(String(e)));
    p.on("console", (m) => m.type() === "error" && errors.push(m.text()));
    await p.goto(`${base}/?debug&seed=1`);
    await lineIn(lines, /^\d+ scene 1000$/, { ms: 15000 });
    await lineIn(lines, /^\d+ tick 72$/, { ms: 5000 }); // out of the title's fade
    const userKey = "lumora-tovari/_pivanu_mivvelad2_0_";
    assert.equal(await p.evaluate((k) => localStorage.getItem(k), userKey), null, "nothing stored before a start");

    // The title's start button; a first player goes through the main menu into the tutorial.
    await p.mouse.click(337, 192);
    await lineIn(lines, /^\d+ scene 1004$/);
    await lineIn(lines, /^\d+ stage 12 normal$/);
    await lineIn(lines, /^\d+ window CWin_Event open$/, { ms: 10000 });
    // The introduction's picture shows on the canvas: its sky, where the battle field's dark green was.
    const sky = await p.waitForFunction(() => {
      const g = document.getElementById("stage").getContext("2d");
      const [r, gr, b] = g.getImageData(150, 130, 1, 1).data;
      return b > 200 && r < 180 && gr > 150 ? [r, gr, b] : null;
    }, null, { timeout: 5000 });
    assert.ok(await sky.jsonValue());

    // Clicks through its text board until it ends; its end is stored at once.
    const from = lines.length;
    for (let i = 0; i < 20 && !lines.slice(from).some((l) => / window CWin_Event close$/.test(l)); i++) {
      await p.mouse.click(292, 300);
      await p.waitForTimeout(500);
    }
    await lineIn(lines, / window CWin_Event close$/, { from });
    await lineIn(lines, / store _pivanu_mivvelad2_0_ ok$/, { from });
    const fields = decodeRecord(await p.evaluate((k) => localStorage.getItem(k), userKey));
    assert.ok(fields, "the user record is in localStorage");
    const values = decodeSave(fields.savedata);
    assert.ok(values, `save text: ${fields.savedata}`);
    assert.equal(savedFlag(values, 4), true, "the tutorial flag");
    assert.equal(savedFlag(values, 40), true, "the bat, seen from the start");
    assert.equal(savedFlag(values, 1), false, "no party member has joined");

    // The rest of the tutorial by keys, as its waves come: the party shoots the first three
    // bats on its own; Right for the three from the right, Left for the next three; the skill
    // at its hint; then Esc and the pause dialog's menu button.
    const count = (pattern) => lines.slice(from).filter((l) => pattern.test(l)).length;
    // Held for a few ticks as a finger holds it: a press that ends before the next tick is not seen.
    const press = async (key) => {
      await p.keyboard.down(key);
      await p.waitForTimeout(150);
      await p.keyboard.up(key);
    };
    const until = async (what, done, ms = 20000) => {
      const end = Date.now() + ms;
      while (!done()) {
        if (Date.now() > end) throw new Error(`the tutorial stopped before ${what}; the trace:\n${lines.join("\n")}`);
        await p.waitForTimeout(50);
      }
    };
    await until("the first wave's end", () => count(/ kill /) >= 3 && count(/ spawn _BATT$/) >= 6);
    await press("ArrowRight");
    await until("the second wave's end", () => count(/ kill /) >= 6 && count(/ spawn _BATT$/) >= 9);
    await press("ArrowLeft");
    await until("the mirror", () => count(/ spawn _MIRT$/) >= 1);
    // Two seconds on, every gauge is filled and the skill's hint shows: the skill, once the
    // gauge shows full (pressed again while it is not).
    const mirror = parseInt(lines.slice(from).find((l) => / spawn _MIRT$/.test(l)), 10);
    const tick = () => Math.max(...lines.map((l) => / tick \d+$/.test(l) ? parseInt(l, 10) : 0));
    await until("the skill's hint", () => tick() >= mirror + 72);
    const skills = count(/ sound 10$/);
    for (let i = 0; i < 10 && count(/ sound 10$/) === skills; i++) await press("Digit1");
    await until("the mirror's end", () => count(/ kill /) >= 10);
    await p.waitForTimeout(500);
    const paused = lines.length;
    await press("Escape");
    await lineIn(lines, / pause$/, { from: paused });
    await p.waitForTimeout(1000); // open, and past its opening's guard
    await p.mouse.click(386, 346, { delay: 150 }); // the menu button, held a few ticks
    await lineIn(lines, / scene 1004$/, { from: paused });
    await lineIn(lines, / music 22$/, { from: paused });
    await lineIn(lines, / store _pivanu_mivvelad2_0_ ok$/, { from: paused });
    const left = decodeSave(decodeRecord(await p.evaluate((k) => localStorage.getItem(k), userKey)).savedata);
    assert.equal(savedFlag(left, 4), true, "the tutorial flag, after the tutorial is left");
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// The save text of a list of values under a key, by the same rules as decodeSave.
function encodeSave(values, key = 7) {
  const groups = (n) => [0, 1, 2, 3].map((i) => Math.floor(n / 64 ** i) % 64);
  const sum = values.reduce((a, b) => a + b, 0) % 2 ** 24;
  return CODE[key] + [...groups(sum), ...groups(values.length), ...values].map((n, i) => CODE[(n + key + i + 1) % 64]).join("");
}
// A player's progress: four members, twelve stages, the tutorial and the story events seen, and this much gold.
function progress(gold) {
  const word = (n) => [n % 64, Math.floor(n / 64)];
  const limbs = (n) => [0, 1, 2, 3, 4, 5].flatMap((i) => word(Math.floor(n / 1000 ** i) % 1000));
  const flags = Array(17).fill(0);
  for (const n of [1, 2, 3, 4, 5, 8, 40]) flags[Math.floor(n / 6)] |= 1 << n % 6;
  const values = [1, ...Array(24).fill(0), 11, 0, 0, 0, 4, ...Array(15).fill(1), ...limbs(gold), ...limbs(gold), ...word(1234), ...flags];
  assert.equal(values.length, 88);
  return values;
}
const goldOf = (values) => [0, 1, 2, 3, 4, 5].reduce((n, i) => n + (values[45 + 2 * i] + 64 * values[46 + 2 * i]) * 1000 ** i, 0);

// A page of its own whose localStorage holds `items` when the game starts; `during` runs once
// the title is up, with the page and its trace lines.
async function withStoredItems(items, during) {
  const context = await browser.newContext({ viewport: { width: STAGE.w, height: STAGE.h } });
  try {
    const p = await context.newPage();
    const lines = [];
    collectTrace(p, lines);
    await p.goto(`${base}/?debug&seed=1`);
    await p.evaluate((all) => {
      localStorage.clear();
      for (const [k, v] of Object.entries(all)) localStorage.setItem(k, v);
    }, items);
    const start = async () => {
      const from = lines.length;
      await p.reload();
      await lineIn(lines, /^\d+ scene 1000$/, { from, ms: 15000 });
    };
    await start();
    await during(p, lines, start);
  } finally {
    await context.close();
  }
}
const USER = "lumora-tovari/_pivanu_mivvelad2_0_", BACKUP = `${USER}_bak`;
// The gold of the user record stored under an item, or null when it does not read.
async function storedGold(p, item) {
  const text = await p.evaluate((k) => localStorage.getItem(k), item);
  const fields = text === null ? null : decodeRecord(text);
  const values = fields && fields.savedata ? decodeSave(fields.savedata) : null;
  return values ? goldOf(values) : null;
}

test("a record with CRLF line ends, a byte-order mark or an extra line goes on with its progress", async () => {
  const save = encodeSave(progress(900000));
  const flawed = {
    "CRLF line ends": `lumora-record 1\r\nsavedata\t${save}\r\n`,
    "a byte-order mark": `\uFEFFlumora-record 1\nsavedata\t${save}\n`,
    "an extra line": `lumora-record 1\na stray line\nsavedata\t${save}\n`,
  };
  for (const [name, text] of Object.entries(flawed)) {
    await withStoredItems({ [USER]: text }, async (p) => {
      assert.equal(await p.evaluate(() => Module._lumora_web_debug_save()), 1, name);
      assert.equal(await storedGold(p, USER), 900000, name);
    });
  }
});

// The first save over a damaged main record beside a good backup, with localStorage refusing
// the first, second or no write of it: some key always holds the progress, and the next start
// goes on with it; the damaged text is kept under an item of its own.
test("a damaged main record beside a good backup survives a refused write at any step of the first save", async () => {
  const items = {
    [USER]: "lumora-record 1\nsavedata\t!!bad\n",
    [BACKUP]: `lumora-record 1\nsavedata\t${encodeSave(progress(900000))}\n`,
  };
  for (const refused of [1, 2, 3]) {
    await withStoredItems(items, async (p, lines, start) => {
      const saved = await p.evaluate((n) => {
        const setItem = Storage.prototype.setItem;
        let calls = 0;
        Storage.prototype.setItem = function (k, v) {
          if (++calls === n) throw new DOMException("refused", "QuotaExceededError");
          return setItem.call(this, k, v);
        };
        try {
          return Module._lumora_web_debug_save();
        } finally {
          Storage.prototype.setItem = setItem;
        }
      }, refused);
      assert.equal(saved, refused > 2 ? 1 : 0, `refused write ${refused}`);
      const golds = [await storedGold(p, USER), await storedGold(p, BACKUP)];
      assert.ok(golds.includes(900000), `refused write ${refused}: ${golds}`);
      assert.equal(await storedGold(p, BACKUP), 900000, "the backup is never written over");

      await start();
      assert.equal(await p.evaluate(() => Module._lumora_web_debug_save()), 1);
      assert.equal(await storedGold(p, USER), 900000, `refused write ${refused}: the next start`);
      const kept = await p.evaluate(() => localStorage.getItem("lumora-tovari-unreadable/_pivanu_mivvelad2_0_"));
      assert.equal(kept, items[USER]);
    });
  }
});

// Two tabs of the site on one browser profile: the second says the game is open in the other,
// loads no program and so writes nothing; the first goes on saving its progress. Once the
// first is closed the second starts, with the progress the first stored.
test("a second tab of the site waits for the first and writes nothing meanwhile", async () => {
  const items = { [USER]: `lumora-record 1\nsavedata\t${encodeSave(progress(900000))}\n` };
  await withStoredItems(items, async (first, firstLines) => {
    assert.equal(await first.evaluate(() => Module._lumora_web_debug_save()), 1);
    const storage = () => first.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
    const stored = await storage();

    const second = await first.context().newPage();
    const secondLines = [];
    const requested = [];
    collectTrace(second, secondLines);
    second.on("request", (r) => requested.push(new URL(r.url()).pathname));
    await second.goto(`${base}/?debug&seed=1`);
    await second.waitForFunction(() => /open in another tab/.test(document.getElementById("status").textContent));
    assert.ok(!requested.includes("/lumora_web.js"), `the second tab loaded the program: ${requested}`);
    assert.equal(await second.evaluate(() => typeof Module._lumora_web_debug_save), "undefined");
    assert.deepEqual(secondLines, [], "the second tab ran the game");
    assert.deepEqual(await storage(), stored, "the second tab wrote");

    // The first tab saves on: every save lands. (A tab behind another draws no frames, and its
    // trace is printed by frame.)
    await first.bringToFront();
    const from = firstLines.length;
    assert.equal(await first.evaluate(() => Module._lumora_web_debug_save()), 1);
    await lineIn(firstLines, / store _pivanu_mivvelad2_0_ ok$/, { from });
    assert.equal(await storedGold(first, USER), 900000);

    await first.close();
    await second.bringToFront();
    await lineIn(secondLines, /^\d+ scene 1000$/, { ms: 15000 });
    assert.equal(await second.evaluate(() => document.getElementById("status").hidden), true);
    assert.equal(await second.evaluate(() => Module._lumora_web_debug_save()), 1);
    assert.equal(await storedGold(second, USER), 900000);
  });
});

// Kept copies on the page. An item crosses into the program with its length, as UTF-8 with a lone
// surrogate written as U+FFFD, so the page reads what the desktop reads from the same text; an item
// that does not read is kept as the very string it holds, and only while the item still holds it.
const KEPT = "lumora-tovari-unreadable/_pivanu_mivvelad2_0_";
const CONFIG = "lumora-tovari/_config_pivanu_mivvelad2_", KEPT_CONFIG = "lumora-tovari-unreadable/_config_pivanu_mivvelad2_";
// Saves the user record through the game's own path; resolves with the keep lines of that save.
async function saveAndKeeps(p, lines) {
  const from = lines.length;
  assert.equal(await p.evaluate(() => Module._lumora_web_debug_save()), 1);
  await lineIn(lines, / store _pivanu_mivvelad2_0_ ok$/, { from });
  return lines.slice(from).filter((l) => / keep /.test(l)).map((l) => l.replace(/^\d+ /, ""));
}

test("an item with a NUL or a lone surrogate beside its save text goes on with its progress", async () => {
  const save = encodeSave(progress(900000));
  const items = {
    "a NUL on a line of its own": `lumora-record 1\n\u0000x\nsavedata\t${save}\n`,
    "a lone surrogate at a line end": `lumora-record 1\nnote\t\uD800\nsavedata\t${save}\n`,
    "a lone low surrogate and a NUL in a field": `lumora-record 1\nnote\t\uDC00\u0000\nsavedata\t${save}\n`,
  };
  for (const [name, text] of Object.entries(items)) {
    await withStoredItems({ [USER]: text }, async (p, lines) => {
      assert.deepEqual(await saveAndKeeps(p, lines), [], name);
      assert.equal(await storedGold(p, USER), 900000, name);
      assert.equal(await p.evaluate((k) => localStorage.getItem(k), KEPT), null, name);
    });
  }
});

test("an item that does not read is kept as the very string it holds", async () => {
  const items = {
    "no field, with a NUL and a lone surrogate": "\u0000 no field \uD800 here\n\uDFFF",
    "a save text that does not decode beside them": "lumora-record 1\nnote\t\uD800\u0000\nsavedata\t!!bad\n",
  };
  for (const [name, text] of Object.entries(items)) {
    await withStoredItems({ [USER]: text, [BACKUP]: `lumora-record 1\nsavedata\t${encodeSave(progress(900000))}\n` },
      async (p, lines) => {
        assert.deepEqual(await saveAndKeeps(p, lines), ["keep _pivanu_mivvelad2_0_ ok"], name);
        assert.equal(await p.evaluate((k) => localStorage.getItem(k), KEPT), text, name);
        assert.equal(await storedGold(p, USER), 900000, name);
      });
  }
});

test("a config item whose save text does not decode is kept before the first write over it", async () => {
  const damaged = "lumora-record 1\nsavedata\t!!bad\u0000\n";
  await withStoredItems({ [CONFIG]: damaged }, async (p, lines) => {
    const title = lines.findLastIndex((l) => /^\d+ scene 1000$/.test(l));
    await lineIn(lines, /^\d+ tick 72$/, { from: title, ms: 5000 }); // out of the title's fade
    const from = lines.length;
    await p.mouse.click(437, 450, { delay: 150 }); // the title's English item writes the config
    await lineIn(lines, / store _config_pivanu_mivvelad2_ ok$/, { from });
    const written = lines.slice(from).filter((l) => / (keep|store) _config/.test(l)).map((l) => l.replace(/^\d+ /, ""));
    assert.deepEqual(written, ["keep _config_pivanu_mivvelad2_ ok", "store _config_pivanu_mivvelad2_ ok"]);
    assert.equal(await p.evaluate((k) => localStorage.getItem(k), KEPT_CONFIG), damaged);
  });
});

// Damage after damage, and another tab storing its record between this page's load and its save:
// after every step some item holds the progress, and only the text the page judged is kept.
test("a second damage and a second tab keep the progress and move aside only the judged text", async () => {
  const good = `lumora-record 1\nsavedata\t${encodeSave(progress(900000))}\n`;
  const noField = "no field\u0000 at all", badSave = "lumora-record 1\nsavedata\t!!bad\n";
  await withStoredItems({ [USER]: noField, [BACKUP]: good }, async (p, lines, start) => {
    const item = (k) => p.evaluate((key) => localStorage.getItem(key), k);
    // The first damage, then the second: each is kept, the second over the first (neither holds a save text).
    assert.deepEqual(await saveAndKeeps(p, lines), ["keep _pivanu_mivvelad2_0_ ok"]);
    assert.equal(await item(KEPT), noField);
    assert.equal(await storedGold(p, USER), 900000);
    await p.evaluate(([k, v]) => localStorage.setItem(k, v), [USER, badSave]);
    await start();
    assert.deepEqual(await saveAndKeeps(p, lines), ["keep _pivanu_mivvelad2_0_ ok"]);
    assert.equal(await item(KEPT), badSave);
    assert.equal(await storedGold(p, USER), 900000);
    // Another tab stores its record over a damage this page judged: it is written over, never kept.
    for (const damage of [noField, badSave]) {
      await p.evaluate(([k, v]) => localStorage.setItem(k, v), [USER, damage]);
      await start();
      const other = `lumora-record 1\nsavedata\t${encodeSave(progress(700000), 9)}\n`;
      await p.evaluate(([k, v]) => localStorage.setItem(k, v), [USER, other]);
      assert.deepEqual(await saveAndKeeps(p, lines), [], JSON.stringify(damage));
      assert.equal(await item(KEPT), badSave, JSON.stringify(damage));
      assert.equal(await storedGold(p, USER), 900000, JSON.stringify(damage));
      assert.equal(await storedGold(p, BACKUP), 900000);
    }
  });
});

// Plays the game's sound on a page of its own: a click on the title's start button is the
// gesture that starts it, the sounds and music that follow are what it hears. `noWorklet`
// takes the context's AudioWorklet away, as a browser without one has it. Gives the path
// that played, the frames it played a second, and the page's console lines.
async function hearSound(noWorklet) {
  const context = await browser.newContext({ viewport: { width: STAGE.w, height: STAGE.h } });
  try {
    const p = await context.newPage();
    const lines = [];
    const messages = [];
    collectTrace(p, lines);
    p.on("console", (m) => messages.push(m.text()));
    if (noWorklet) {
      await p.addInitScript(() =>
        Object.defineProperty(BaseAudioContext.prototype, "audioWorklet", { configurable: true, get: () => undefined }));
    }
    await p.goto(`${base}/?debug&seed=1`);
    await lineIn(lines, /^\d+ scene 1000$/, { ms: 15000 });
    await lineIn(lines, /^\d+ tick 72$/, { ms: 5000 });
    await p.mouse.click(337, 192);
    await lineIn(lines, / input audio start 44100$/);
    await lineIn(lines, / (sound|music) \d+$/);
    // A tenth of a second of sound that is not silence came out of the node.
    const heard = await p.waitForFunction(() => Module.lumoraAudioHeard >= 4410 && Module.lumoraAudioPath, null,
      { timeout: 10000 });
    const path = await heard.jsonValue();
    const sample = () => p.evaluate(() => [Module.lumoraAudioPlayed, performance.now()]);
    const [played0, ms0] = await sample();
    await p.waitForTimeout(2000);
    const [played1, ms1] = await sample();
    const rate = ((played1 - played0) * 1000) / (ms1 - ms0);
    console.log(`sound through the ${path} node: ${Math.round(rate)} frames a second`);
    return { path, rate, messages };
  } finally {
    await context.close();
  }
}

const deprecations = (messages) => messages.filter((m) => /deprecat|ScriptProcessor/i.test(m));

test("the game's sound plays through an AudioWorklet, with no deprecation warning", async () => {
  const { path, rate, messages } = await hearSound(false);
  assert.equal(path, "worklet");
  // At the mixer's rate, give or take the blocks in flight while sampling.
  assert.ok(rate > 44100 * 0.8 && rate < 44100 * 1.2, `${rate} frames a second`);
  assert.deepEqual(deprecations(messages), []);
});

test("without an AudioWorklet the game's sound plays through the script processor", async () => {
  const { path, rate, messages } = await hearSound(true);
  assert.equal(path, "script");
  assert.ok(rate > 44100 * 0.8 && rate < 44100 * 1.2, `${rate} frames a second`);
  // Here the browser warns of the deprecated node: the check of the worklet's console would see it.
  assert.ok(deprecations(messages).length > 0, "no deprecation warning for the script processor");
});

// A plain click() presses and releases at once, nearly always between the same two ticks: the
// title's volume steps take it as they take a held press.
test("a plain click on a volume step of the title sets the step and stores it", async () => {
  const context = await browser.newContext({ viewport: { width: STAGE.w, height: STAGE.h } });
  try {
    const p = await context.newPage();
    const lines = [];
    collectTrace(p, lines);
    await p.goto(`${base}/?debug&seed=1`);
    await lineIn(lines, /^\d+ scene 1000$/, { ms: 15000 });
    await lineIn(lines, /^\d+ tick 72$/, { ms: 5000 }); // out of the title's fade
    const from = lines.length;
    await p.mouse.click(301, 580); // step 2 of 0 to 4; a fresh player's step is 3
    await lineIn(lines, / store _config_pivanu_mivvelad2_ ok$/, { from });
    await lineIn(lines, / sound 17$/, { from }); // the select sound, at the new step
    const config = decodeRecord(await p.evaluate(() => localStorage.getItem("lumora-tovari/_config_pivanu_mivvelad2_")));
    assert.ok(config && config.savedata, "the config record is in localStorage");
    assert.equal(decodeSave(config.savedata)?.[1], 2, "the stored step"); // after the record's version
  } finally {
    await context.close();
  }
});

// The page's counter of game time a tick (debug pages), read over a busy stage where the party
// fights on its own: it runs and reports. Its budget is a figure of the machine's load as much
// as of the page, so `make bench-web` measures it against its goal.
test("the page counts the game time of every tick of stage 10 hard and reports it", async () => {
  const times = await stageTickTimes(browser, base, "10:hard", TICK_SAMPLE_MS);
  assert.ok(times.length >= 120, `only ${times.length} ticks of the stage`);
  assert.ok(times.some((ms) => ms > 0), "every tick took no time at all");
  console.log(`game time a tick during stage 10 hard: ${tickFigures(times).text}`);
});

test("the font's notice is served beside the page", async () => {
  const res = await fetch(`${base}/VL-Gothic-COPYRIGHT.txt`);
  assert.equal(res.status, 200);
  assert.match(await res.text(), /VLGothic/);
  // The build's other text files stay out of reach.
  assert.equal((await fetch(`${base}/CMakeCache.txt`)).status, 404);
});

test("no console errors", () => {
  assert.deepEqual(pageErrors, []);
  assert.deepEqual(consoleLines.filter((m) => m.type === "error"), []);
  assert.deepEqual(deprecations(consoleLines.map((m) => m.text)), []);
});
