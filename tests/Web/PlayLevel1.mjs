// Plays the web page as a phone's player would, in Debian's headless Chromium: launches level 1
// with a tap, throws at the door's target with a drag and release, checks that the race ends
// won and that the saved level is 2 after a reload, then measures the next race's frame rate
// and takes screenshots to look at.
//
//   node tests/Web/PlayLevel1.mjs URL OUT_DIR RACER_SAVE
//
// URL: the served racer.html; OUT_DIR: where the screenshots go; RACER_SAVE: the desktop save
// tool, which decodes the saved player file read out of the page.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, outDir, racerSave] = process.argv.slice(2);
if (!url || !outDir || !racerSave) {
  console.error('usage: node PlayLevel1.mjs URL OUT_DIR RACER_SAVE');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

// A phone held upright: 360 x 640 page pixels at three device pixels each.
const phone = { width: 360, height: 640, ratio: 3 };
// The canvas caps the device pixel ratio at this (WebHost::MaxPixelRatio).
const maxPixelRatio = 2;
const tracePath = '/trace.jsonl';
const saveFile = '/libsdl/Quenlo/Racer/kezc9de32XC2.dat';
const pageUrl = `${url}?arg=--trace&arg=${encodeURIComponent(tracePath)}`;

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The game's event trace so far, one object a line ([] before the program wrote any).
async function trace(page) {
  const text = await page.evaluate((path) => {
    try {
      return FS.readFile(path, { encoding: 'utf8' });
    } catch (e) {
      return '';
    }
  }, tracePath);
  return text.split('\n').filter((line) => line.trim()).map((line) => JSON.parse(line));
}

// Waits, within `seconds` of wall time, for a trace event that `match` accepts; null if none came.
async function waitForEvent(page, match, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const found = (await trace(page)).find(match);
    if (found) return found;
    await sleep(100);
  }
  return null;
}

// One browser frame, so the game sees each finger step on a frame of its own.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function tap(cdp, page, x, y) {
  await touch(cdp, 'touchStart', [[x, y]]);
  await nextFrame(page);
  await touch(cdp, 'touchEnd', []);
}

// Taps the middle of the screen every half second until the game reaches `state` (true), or
// `seconds` pass (false).
async function tapUntil(cdp, page, match, seconds, at = [0.5, 0.5]) {
  const end = Date.now() + seconds * 1000;
  const since = (await trace(page)).length;
  while (Date.now() < end) {
    await tap(cdp, page, at[0] * phone.width, at[1] * phone.height);
    await sleep(500);
    if ((await trace(page)).slice(since).find(match)) return true;
  }
  return false;
}
const isState = (state) => (e) => e.event === 'state' && e.value === state;
const isScreen = (name) => (e) => e.event === 'screen' && e.name === name;

// Presses, slides to `to` over a few frames, and lets go there.
async function drag(cdp, page, from, to, steps = 12) {
  await touch(cdp, 'touchStart', [from]);
  await nextFrame(page);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(cdp, 'touchMove', [[from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1])]]);
    await nextFrame(page);
  }
  await nextFrame(page);
  await touch(cdp, 'touchEnd', []);
}

// The saved player record, read out of the page's data folder and decoded by the save tool.
async function savedPlayer(page) {
  const bytes = await page.evaluate((path) => {
    try {
      return Array.from(FS.readFile(path));
    } catch (e) {
      return null;
    }
  }, saveFile);
  if (!bytes) return null;
  const dir = mkdtempSync(join(tmpdir(), 'racer-web-save-'));
  try {
    const file = join(dir, 'player.dat');
    writeFileSync(file, Buffer.from(bytes));
    return JSON.parse(execFileSync(racerSave, ['show', file], { encoding: 'utf8' }));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Waits for a copy of the data folder to IndexedDB after the first `copies`, and none running.
async function waitForCopiedOut(page, copies, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const done = await page.evaluate((n) => Module.dataFolderCopies > n && !Module.dataFolderCopying(), copies);
    if (done) return true;
    await sleep(100);
  }
  return false;
}

// requestAnimationFrame timing over `seconds`: frames per second and the slowest frames.
function measureFrames(page, seconds) {
  return page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        const times = [];
        let last = null;
        const start = performance.now();
        function frame(now) {
          if (last !== null) times.push(now - last);
          last = now;
          if (now - start < ms) requestAnimationFrame(frame);
          else {
            const sorted = [...times].sort((a, b) => a - b);
            const total = times.reduce((a, b) => a + b, 0);
            resolve({
              frames: times.length,
              fps: (1000 * times.length) / total,
              p95: sorted[Math.floor(0.95 * (sorted.length - 1))],
              worst: sorted[sorted.length - 1],
            });
          }
        }
        requestAnimationFrame(frame);
      }),
    seconds * 1000,
  );
}

const browserOptions = {
  executablePath: '/usr/bin/chromium',
  headless: true,
  // Chromium's sandbox cannot start as root.
  chromiumSandbox: process.getuid() !== 0,
  args: [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
  ],
};

// A browser without WebGL2 gets a message instead of a dead page.
{
  const bare = await chromium.launch({ ...browserOptions, args: [...browserOptions.args, '--disable-webgl'] });
  try {
    const page = await bare.newPage();
    await page.goto(pageUrl);
    const told = await page.locator('#message').textContent({ timeout: 20000 });
    check(/WebGL2/.test(told) && (await page.locator('#message').isVisible()),
          'without WebGL2 the page says so', told);
  } finally {
    await bare.close();
  }
}

const profile = mkdtempSync(join(tmpdir(), 'racer-web-profile-'));
const context = await chromium.launchPersistentContext(profile, {
  ...browserOptions,
  viewport: { width: phone.width, height: phone.height },
  deviceScaleFactor: phone.ratio,
  isMobile: true,
  hasTouch: true,
});
let code = 1;
try {
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);

  await page.goto(pageUrl);
  const menu = await waitForEvent(page, (e) => e.event === 'screen' && e.name === 'MenuScreen', 60);
  check(menu !== null, 'the page loads and the game shows its menu');
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const ratio = Math.min(phone.ratio, maxPixelRatio);
  check(size[0] === phone.width * ratio && size[1] === phone.height * ratio,
        'the canvas fills the portrait viewport at the capped pixel ratio', `${size[0]}x${size[1]}`);
  const first = await savedPlayer(page);
  check(first === null || first.level === 1, 'a fresh browser starts at level 1', JSON.stringify(first));

  // Browsers keep sound off until a gesture: the audio device opens on the first touch.
  check(await page.evaluate(() => !(Module.SDL2 && Module.SDL2.audioContext)), 'no sound before a touch');

  // The menu starts the race on a tap once it has faded in; a player taps again if it had not.
  const started = await tapUntil(cdp, page, isState('GameMode'), 10);
  check(started, 'a tap starts level 1');
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  check(sound === 'running', 'the sound runs after the first touch', String(sound));
  await sleep(300);

  // The aim follows the drag from where the finger went down (in screen widths); this one ends
  // on level 1's door target, as seen from the start line.
  const w = phone.width, h = phone.height;
  const from = [0.5 * w, 0.7 * h];
  const to = [from[0] + 0.04 * w, from[1] - 0.167 * w];
  let opened = null;
  for (let attempt = 1; attempt <= 3 && !opened; attempt++) {
    await drag(cdp, page, from, to);
    opened = await waitForEvent(page, (e) => e.event === 'door' && e.track === 'player' && e.open, 4);
    console.log(`throw ${attempt}: ${opened ? 'the door opened' : 'missed'}`);
  }
  check(opened !== null, 'the ball thrown by the drag opens the door');
  const end = await waitForEvent(page, (e) => e.event === 'levelEnd', 30);
  check(end !== null && end.level === 1 && end.won === true, 'the race of level 1 ends won', JSON.stringify(end));
  await page.screenshot({ path: join(outDir, 'level1-won.png') });
  // The reward screen's Collect, then the skin pop-up's close, lead to level 2, which is saved.
  check(await tapUntil(cdp, page, isScreen('BallProgressScreen'), 15, [0.5, 0.685]), 'Collect takes the reward');
  const copies = await page.evaluate(() => Module.dataFolderCopies);
  check(await tapUntil(cdp, page, isState('GameInit'), 15, [0.5, 0.755]), 'Continue goes on to the next level');

  check(await waitForCopiedOut(page, copies, 10), 'the save is copied out to IndexedDB');
  const before = await savedPlayer(page);
  check(before !== null && before.level === 2, 'the saved level is 2 before the reload', JSON.stringify(before));

  await page.reload();
  const again = await waitForEvent(page, (e) => e.event === 'screen' && e.name === 'MenuScreen', 60);
  check(again !== null, 'the reloaded page shows the menu');
  const after = await savedPlayer(page);
  check(after !== null && after.level === 2, 'the saved level is still 2 after the reload', JSON.stringify(after));
  await page.screenshot({ path: join(outDir, 'menu-after-reload.png') });

  // Level 2's race: its frame rate, and a picture of it.
  check(await tapUntil(cdp, page, isState('GameMode'), 10), 'a tap starts level 2');
  await sleep(500);
  await page.screenshot({ path: join(outDir, 'race.png') });
  const frames = await measureFrames(page, 5);
  console.log(`frame rate: ${frames.fps.toFixed(1)} fps over ${frames.frames} frames, ` +
              `95th percentile ${frames.p95.toFixed(1)} ms, slowest ${frames.worst.toFixed(1)} ms`);
  check(frames.frames > 0, 'the race keeps drawing frames');

  // A desktop browser's mouse plays too: a drag and release throws.
  const thrown = (await trace(page)).length;
  await page.mouse.move(from[0], from[1]);
  await page.mouse.down();
  for (let i = 1; i <= 12; i++) {
    await page.mouse.move(from[0] + (i / 12) * (to[0] - from[0]), from[1] + (i / 12) * (to[1] - from[1]));
    await nextFrame(page);
  }
  await page.mouse.up();
  await sleep(1000);
  const mouseThrow = (await trace(page)).slice(thrown).find((e) => e.event === 'throw' && e.who === 'player');
  check(mouseThrow !== undefined, 'a mouse drag and release throws a ball');

  // Turned sideways: a 9:16 column in the middle, its drawing buffer laid out again.
  await page.setViewportSize({ width: phone.height, height: phone.width });
  await nextFrame(page);
  await nextFrame(page);
  const side = await page.evaluate(() => {
    const box = Module.canvas.getBoundingClientRect();
    return { left: box.left, width: box.width, height: box.height, pixels: [Module.canvas.width, Module.canvas.height] };
  });
  const column = (phone.width * 9) / 16;
  check(Math.abs(side.width - column) < 1 && Math.abs(side.left - (phone.height - column) / 2) < 1 &&
        side.height === phone.width, 'a landscape screen letterboxes a portrait column', JSON.stringify(side));
  check(side.pixels[0] === Math.round(side.width * ratio) && side.pixels[1] === phone.width * ratio,
        'the drawing buffer follows the rotation', JSON.stringify(side.pixels));
  await page.screenshot({ path: join(outDir, 'landscape.png') });

  check(errors.length === 0, 'no error on the page', errors.join(' | '));
  code = failed === 0 ? 0 : 1;
} catch (e) {
  console.log(`FAILED: ${e.stack || e}`);
  failed++;
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`web test: ${passed} passed, ${failed} failed`);
process.exit(code);
