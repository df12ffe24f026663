// The web build in a real browser: browser_check.mjs WEB_FOLDER OUTPUT_FOLDER
//
// Serves WEB_FOLDER on the loopback address, opens it in headless Chromium at a phone's size with
// touch, and checks what a first-time player sees:
//   1. the consent screen is drawn; its accept button is found in the picture (its fill colour)
//      and tapped there;
//   2. the board of the first level comes up and settles;
//   3. level 1-1 is played with touches to a win: its tip and its target ring are found in the
//      picture by their colour and the finger goes up two tiles, right two, down two (the way
//      round the board's holes); the full-screen continue control then opens the result window
//      (its continue button seen in the picture);
//   4. the consent and the won level are in the preference store the page keeps in IndexedDB
//      (the SQLite file read from IndexedDB itself and queried with Python's sqlite3);
//   5. after a reload the next level comes up with no consent screen: the store outlived the page.
// Then a first visit on a smaller phone as far as the first board, drawn inside the screen.
// Every wait is for something seen (a picture, a console line, a stored value), with a generous
// limit. Screenshots of each step go to OUTPUT_FOLDER as web_PHONE_STEP.png; the times to the
// first frame and to the board are printed. Exits non-zero, naming the step, when one fails.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const TOOLS = resolve(process.env.VARN_WEB_TOOLS || 'build/web-tools');
const { chromium } = require(join(TOOLS, 'node_modules', 'playwright-core'));
const { PNG } = await import(join(TOOLS, 'node_modules', 'pngjs', 'lib', 'png.js'));

const [webFolder, outputFolder] = process.argv.slice(2).map((path) => resolve(path));
if (!webFolder || !outputFolder) {
  console.error('usage: browser_check.mjs WEB_FOLDER OUTPUT_FOLDER');
  process.exit(2);
}

// The phones the page is tried on: the whole play on the first, the consent and the first board
// on the second (a small one, where the layout is tightest).
const PHONES = [{ name: 'phone', width: 390, height: 844, scale: 3 },
                { name: 'small', width: 360, height: 740, scale: 2 }];
const size = (phone) => `${phone.width}x${phone.height}@${phone.scale}`;
const ACCEPT_FILL = [0x2e, 0xc4, 0xb6];  // the accent colour of the consent and result buttons
const TIP_COLOUR = [0xff, 0x33, 0x0a];   // the first path colour of the default skin
// Generous: under a loaded CI machine Chromium's software rendering can take seconds a frame.
const STEP_TIMEOUT_MS = 90000;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// A failed step: thrown, so that the browsers are closed before the check exits non-zero.
class CheckFailure extends Error {}

function fail(step, why) {
  throw new CheckFailure(`browser-check: FAILED at ${step}: ${why}`);
}

function serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path === '/' ? 'index.html' : path);
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// The centre of the rows mostly filled with `colour`, in CSS pixels: a wide button, not a text.
function findFilledBox(png, colour, scale) {
  const rows = [];
  let left = png.width, right = 0;
  for (let y = 0; y < png.height; ++y) {
    let count = 0, first = -1, last = -1;
    for (let x = 0; x < png.width; ++x) {
      const i = (y * png.width + x) * 4;
      const near = [0, 1, 2].every((c) => Math.abs(png.data[i + c] - colour[c]) <= 6);
      if (near) {
        ++count;
        if (first < 0) first = x;
        last = x;
      }
    }
    if (count > png.width * 0.4) {
      rows.push(y);
      left = Math.min(left, first);
      right = Math.max(right, last);
    }
  }
  if (rows.length < 10) return null;
  return { x: (left + right) / 2 / scale, y: (rows[0] + rows[rows.length - 1]) / 2 / scale,
           rows: rows.length };
}

// Where the pixels near `colour` lie: two clusters split at the widest gap across x, each with
// its centre and how densely it fills its box (a filled tip is dense, a ring is not).
function findTwoBlobs(png, colour, scale) {
  const points = [];
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) {
      const i = (y * png.width + x) * 4;
      if ([0, 1, 2].every((c) => Math.abs(png.data[i + c] - colour[c]) <= 40)) points.push([x, y]);
    }
  }
  if (points.length < 100) return null;
  const xs = points.map((p) => p[0]).sort((a, b) => a - b);
  let gapAt = 0, gap = 0;
  for (let i = 1; i < xs.length; ++i) {
    if (xs[i] - xs[i - 1] > gap) {
      gap = xs[i] - xs[i - 1];
      gapAt = (xs[i] + xs[i - 1]) / 2;
    }
  }
  const blob = (part) => {
    const x0 = Math.min(...part.map((p) => p[0])), x1 = Math.max(...part.map((p) => p[0]));
    const y0 = Math.min(...part.map((p) => p[1])), y1 = Math.max(...part.map((p) => p[1]));
    return { x: (x0 + x1) / 2 / scale, y: (y0 + y1) / 2 / scale,
             density: part.length / ((x1 - x0 + 1) * (y1 - y0 + 1)) };
  };
  return [blob(points.filter((p) => p[0] < gapAt)), blob(points.filter((p) => p[0] > gapAt))];
}

// A finger pressed at the first point, moved through the others in small steps, lifted at the last.
async function drag(cdp, points) {
  const touch = (type, [x, y]) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', points[0]);
  for (let i = 1; i < points.length; ++i) {
    const [ax, ay] = points[i - 1], [bx, by] = points[i];
    for (let step = 1; step <= 12; ++step) {
      await touch('touchMove', [ax + (bx - ax) * step / 12, ay + (by - ay) * step / 12]);
      await new Promise((done) => setTimeout(done, 16));
    }
  }
  await new Promise((done) => setTimeout(done, 100));
  await touch('touchEnd', points[points.length - 1]);
}

// The log lines the game writes to the console, with a way to wait for one.
function watchConsole(page) {
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const waiter of waiters) if (waiter.pattern.test(text)) waiter.done(text);
  });
  page.on('pageerror', (error) => lines.push('pageerror: ' + error.message));
  return {
    lines,
    // The first line matching `pattern` from line number `since` on, once it is written.
    waitFor(pattern, step, since = 0) {
      const seen = lines.slice(since).find((line) => pattern.test(line));
      if (seen) return Promise.resolve(seen);
      return new Promise((done, failed) => {
        const timer = setTimeout(() => failed(new CheckFailure(
          `browser-check: FAILED at ${step}: no console line ${pattern} within ` +
          `${STEP_TIMEOUT_MS} ms; the page said:\n  ${lines.join('\n  ')}`)), STEP_TIMEOUT_MS);
        waiters.push({ pattern, done: (line) => { clearTimeout(timer); done(line); } });
      });
    },
  };
}

// The value the page's store holds under `key`, read from IndexedDB and SQLite themselves.
async function storedValue(page, key) {
  const bytes = await page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open('/data');
    open.onerror = () => done(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/preferences.db');
      get.onsuccess = () => done(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => done(null);
    };
  }));
  if (!bytes) return null;
  const folder = mkdtempSync(join(tmpdir(), 'varn-store-'));
  try {
    const file = join(folder, 'preferences.db');
    writeFileSync(file, Buffer.from(bytes));
    const read = 'import sqlite3, sys\n' +
      'row = sqlite3.connect(sys.argv[1]).execute(' +
      '"SELECT value FROM preferences WHERE key = ?", (sys.argv[2],)).fetchone()\n' +
      'print("" if row is None else row[0])';
    return execFileSync('python3', ['-c', read, file, key]).toString().trim() || null;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

async function waitForStored(page, key, step) {
  const until = Date.now() + STEP_TIMEOUT_MS;
  while (Date.now() < until) {
    const value = await storedValue(page, key);
    if (value !== null) return value;
    await page.waitForTimeout(250);
  }
  fail(step, `the store in IndexedDB never held '${key}'`);
}

// Takes a screenshot into OUTPUT_FOLDER/FILE and returns it decoded.
async function shoot(page, file) {
  return PNG.sync.read(await page.screenshot({ path: join(outputFolder, file) }));
}

// Screenshots until `find` finds what it looks for in one, which it returns; fails `step` after
// STEP_TIMEOUT_MS, naming the last screenshot.
async function untilDrawn(page, file, find, step, what) {
  const until = Date.now() + STEP_TIMEOUT_MS;
  do {
    const found = find(await shoot(page, file));
    if (found) return found;
    await page.waitForTimeout(250);
  } while (Date.now() < until);
  fail(step, `${what} not drawn within ${STEP_TIMEOUT_MS} ms (${file})`);
}

// The tip and the target ring of the first colour, once two screenshots in a row agree on them
// (the board has finished coming in): [tip, ring].
function settledTipAndRing(scale) {
  let previous = null;
  return (png) => {
    const blobs = findTwoBlobs(png, TIP_COLOUR, scale);
    if (!blobs) return (previous = null);
    const [tip, ring] = blobs[0].density > blobs[1].density ? blobs : [blobs[1], blobs[0]];
    const same = previous && Math.hypot(previous[0].x - tip.x, previous[0].y - tip.y) < 0.5 &&
                 Math.hypot(previous[1].x - ring.x, previous[1].y - ring.y) < 0.5;
    previous = [tip, ring];
    return same ? previous : null;
  };
}

// A fresh browser profile (a first visit) at the size of `phone`, with the page loaded.
async function openPage(phone, url) {
  const profile = mkdtempSync(join(tmpdir(), 'varn-browser-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.scale,
    isMobile: true, hasTouch: true,
  }).catch((error) => {
    rmSync(profile, { recursive: true, force: true });
    fail('launch', `Chromium did not start: ${error.message}`);
  });
  const page = context.pages()[0] || await context.newPage();
  const log = watchConsole(page);
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  try {
    await page.goto(url, { timeout: STEP_TIMEOUT_MS });
  } catch (error) {
    await close();
    fail('load', `${url} did not load: ${error.message}`);
  }
  return { context, page, log, close };
}

// What the page wrote that means something went wrong.
function checkLog(log, step) {
  const errors = log.lines.filter((line) => /pageerror|Aborted|\[.*\] .*(error|Error)/.test(line));
  if (errors.length) fail(step, `the page reported:\n  ${errors.join('\n  ')}`);
}

// The whole first visit on `phone`: consent, 1-1 won by touch, result window, stored progress,
// and a reload that goes on to 1-2.
async function playFirstVisit(phone, url) {
  const { context, page, log, close } = await openPage(phone, url);
  const shot = (step) => `web_${phone.name}_${step}.png`;
  try {
    const started = Date.now();
    await page.waitForFunction(() => document.body.classList.contains('running'),
                               null, { timeout: STEP_TIMEOUT_MS });
    const runningMs = Date.now() - started;

    // 1. The consent screen, and its button where it is drawn.
    const accept = await untilDrawn(page, shot('consent'),
                                    (png) => findFilledBox(png, ACCEPT_FILL, phone.scale),
                                    'consent', 'the consent screen\'s accept button');
    const firstFrameMs = Date.now() - started;
    await page.touchscreen.tap(accept.x, accept.y);

    // 2. The board.
    await log.waitFor(/^\[Gameplay\] /, 'board');
    const [tip, ring] = await untilDrawn(page, shot('board'), settledTipAndRing(phone.scale),
                                         'board', 'the tip and the target ring of 1-1');
    const boardMs = Date.now() - started;

    // 3. Level 1-1, won by touch where its tip and target are drawn: up two tiles, right two,
    // down two (the way round the board's holes).
    const pitch = Math.abs(ring.x - tip.x) / 2;
    const cdp = await context.newCDPSession(page);
    await drag(cdp, [[tip.x, tip.y], [tip.x, tip.y - pitch], [tip.x, tip.y - 2 * pitch],
                     [tip.x + pitch, tip.y - 2 * pitch], [tip.x + 2 * pitch, tip.y - 2 * pitch],
                     [tip.x + 2 * pitch, tip.y - pitch], [ring.x, ring.y]]);
    await log.waitFor(/GameEnd/, 'win');
    await shoot(page, shot('won'));

    // The full-screen continue control opens the result window, whose continue button is drawn
    // in the accent colour; a tap that comes before the control listens is tried again.
    let result = null;
    for (let until = Date.now() + STEP_TIMEOUT_MS; !result && Date.now() < until;) {
      await page.touchscreen.tap(phone.width / 2, phone.height / 2);
      for (let wait = Date.now() + 5000; !result && Date.now() < wait;) {
        await page.waitForTimeout(250);
        result = findFilledBox(await shoot(page, shot('result')), ACCEPT_FILL, phone.scale);
      }
    }
    if (!result) fail('result', `no result window after tapping the won board (${shot('result')})`);

    // 4. The consent and the win, stored where the page keeps its data.
    const consent = await waitForStored(page, 'result_gdpr', 'store');
    if (consent !== '1') fail('store', `'result_gdpr' holds '${consent}', not 1`);
    const progress = JSON.parse(await waitForStored(page, 'LevelPacks.Save', 'store'));
    const stars = progress?.packs?.[0]?.levels?.[0]?.stars;  // -1 for a level not won
    if (!(stars >= 0)) {
      fail('store', `LevelPacks.Save has no win of 1-1: ${JSON.stringify(progress)}`);
    }

    // 5. A reload goes straight to the next level.
    const linesBefore = log.lines.length;
    await page.reload({ timeout: STEP_TIMEOUT_MS });
    const again = await log.waitFor(/^\[Gameplay\] 1-2$/, 'reload', linesBefore)
      .catch(async (error) => {
        await shoot(page, shot('reload'));
        throw error;
      });
    await shoot(page, shot('reload'));
    checkLog(log, 'log');
    console.log(`browser-check: ${size(phone)}: page running after ${runningMs} ms, ` +
                `consent drawn after ${firstFrameMs} ms, board after ${boardMs} ms; ` +
                `1-1 won by touch and stored (stars ${stars}); after a reload: ${again}`);
  } finally {
    await close();
  }
}

// A first visit on `phone` as far as the first board, drawn whole inside the screen.
async function reachBoard(phone, url) {
  const { page, log, close } = await openPage(phone, url);
  const shot = (step) => `web_${phone.name}_${step}.png`;
  try {
    const accept = await untilDrawn(page, shot('consent'),
                                    (png) => findFilledBox(png, ACCEPT_FILL, phone.scale),
                                    'consent', 'the consent screen\'s accept button');
    await page.touchscreen.tap(accept.x, accept.y);
    await log.waitFor(/^\[Gameplay\] /, 'board');
    const [tip, ring] = await untilDrawn(page, shot('board'), settledTipAndRing(phone.scale),
                                         'board', 'the tip and the target ring of 1-1');
    for (const { x, y } of [tip, ring]) {
      if (x < 0 || y < 0 || x > phone.width || y > phone.height) {
        fail('board', `a tip is drawn outside the ${size(phone)} screen (${shot('board')})`);
      }
    }
    checkLog(log, 'log');
    console.log(`browser-check: ${size(phone)}: consent and board drawn`);
  } finally {
    await close();
  }
}

const server = await serve(webFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
try {
  await playFirstVisit(PHONES[0], url);
  await reachBoard(PHONES[1], url);
} catch (error) {
  console.error(error instanceof CheckFailure ? error.message
                                              : `browser-check: FAILED: ${error.stack}`);
  process.exitCode = 1;
} finally {
  server.close();
}
