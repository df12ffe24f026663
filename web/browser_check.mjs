// The web build in a real browser: browser_check.mjs WEB_FOLDER OUTPUT_FOLDER
//
// Serves WEB_FOLDER on the loopback address, opens it in headless Chromium at a phone's size with
// touch, and checks what a first-time player sees:
//   1. the consent screen is drawn; its accept button is found in the picture (its fill colour)
//      and tapped there;
//   2. the board of the first level comes up;
//   3. the consent is in the preference store the page keeps in IndexedDB (the SQLite file read
//      from IndexedDB itself and queried with Python's sqlite3);
//   4. after a reload the board comes up with no consent screen: the store outlived the page.
// Screenshots of each step go to OUTPUT_FOLDER; the times to the first frame and to the board are
// printed. Exits non-zero, naming the step, when one fails.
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

const PHONE = { width: 390, height: 844 };
const SCALE = 2;
const ACCEPT_FILL = [0x2e, 0xc4, 0xb6];  // the consent screen's accent colour
const STEP_TIMEOUT_MS = 60000;
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function fail(step, why) {
  console.error(`browser-check: FAILED at ${step}: ${why}`);
  process.exit(1);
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
function findFilledBox(png, colour) {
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
  return { x: (left + right) / 2 / SCALE, y: (rows[0] + rows[rows.length - 1]) / 2 / SCALE,
           rows: rows.length };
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
    waitFor(pattern, step) {
      const seen = lines.find((line) => pattern.test(line));
      if (seen) return Promise.resolve(seen);
      return new Promise((done) => {
        waiters.push({ pattern, done });
        setTimeout(() => fail(step, `no console line ${pattern} within ${STEP_TIMEOUT_MS} ms; ` +
                              `the page said:\n  ${lines.join('\n  ')}`), STEP_TIMEOUT_MS);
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

const server = await serve(webFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'varn-browser-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  viewport: PHONE, deviceScaleFactor: SCALE, isMobile: true, hasTouch: true,
});
try {
  const page = context.pages()[0] || await context.newPage();
  const log = watchConsole(page);
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.body.classList.contains('running'),
                             null, { timeout: STEP_TIMEOUT_MS });
  const firstFrameMs = Date.now() - started;

  // 1. The consent screen, and its button where it is drawn.
  let accept = null;
  for (let tries = 0; tries < 40 && !accept; ++tries) {
    await page.waitForTimeout(250);
    const shot = await page.screenshot({ path: join(outputFolder, 'web_consent.png') });
    accept = findFilledBox(PNG.sync.read(shot), ACCEPT_FILL);
  }
  if (!accept) fail('consent', 'no accept button drawn (web_consent.png)');
  await page.touchscreen.tap(accept.x, accept.y);

  // 2. The board.
  await log.waitFor(/^\[Gameplay\] /, 'board');
  const boardMs = Date.now() - started;
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(outputFolder, 'web_board.png') });

  // 3. The consent, stored where the page keeps its data.
  const consent = await waitForStored(page, 'result_gdpr', 'store');
  if (consent !== '1') fail('store', `'result_gdpr' holds '${consent}', not 1`);

  // 4. A reload goes straight to the board.
  const linesBefore = log.lines.length;
  await page.reload();
  const again = await new Promise((done) => {
    const timer = setInterval(() => {
      const line = log.lines.slice(linesBefore).find((l) => /^\[Gameplay\] /.test(l));
      if (line) {
        clearInterval(timer);
        done(line);
      }
    }, 100);
    setTimeout(() => {
      clearInterval(timer);
      page.screenshot({ path: join(outputFolder, 'web_reload.png') }).finally(() =>
        fail('reload', 'the board did not come back by itself after a reload (web_reload.png)'));
    }, STEP_TIMEOUT_MS);
  });
  await page.waitForTimeout(1000);
  await page.screenshot({ path: join(outputFolder, 'web_reload.png') });
  const errors = log.lines.filter((line) => /pageerror|Aborted|\[.*\] .*(error|Error)/.test(line));
  if (errors.length) fail('log', `the page reported:\n  ${errors.join('\n  ')}`);
  console.log(`browser-check: first frame after ${firstFrameMs} ms, board after ${boardMs} ms ` +
              `(${again}); consent stored; reload kept it`);
  console.log('browser-check: 4 passed, 0 failed');
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
