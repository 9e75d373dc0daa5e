// Screenshots and figures of the web build (not a test), in one run:
//   xvfb-run -a node tests/web/figures.mjs OUT_FOLDER [--native build/release/src/app/zuzuvidi] [--starts 5]
// - At 1280 x 720 (the mouse) and at 412 x 915 (a phone, touch emulated, every press a touch): the consent
//   step, the map, a running level and the win window, and a lost level 1's lose window and its first
//   moment replayed ("show me"), as web-<size>-<moment>.png in OUT_FOLDER, and the frame times over
//   level 1 (from one animation frame to the next, and the game's own work in each).
// - Start-up of a returning player (the consent given), to the first frame shown with the map in place: in
//   Chromium with the browser's cache emptied and after a page reload (cache and IndexedDB warm), against
//   the window build (`play --quit-in-scene MapScene`, under the display of xvfb-run) with its art cache
//   emptied and kept; the runs alternate so the machine's load falls on all alike. Medians in ms; the
//   web ones also say when the code was compiled and the data file in (…Runtime), before the game starts.
// - The sizes of the page's files.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GamePage, openBrowser, serve } from './GamePage.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.join(here, '..', '..');
const site = process.env.ZZ_WEB_BUILD || path.join(root, 'build', 'web');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const native = option('--native', path.join(root, 'build', 'release', 'src', 'app', 'zuzuvidi'));
const starts = Number(option('--starts', '5'));
const out = args[0] || 'web-shots';
fs.mkdirSync(out, { recursive: true });

const sizes = [
  { name: '1280x720', kind: 'mouse', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
  { name: '412x915', kind: 'touch',
    viewport: { width: 412, height: 915, hasTouch: true, isMobile: true, deviceScaleFactor: 1 } },
];

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const mean = times.reduce((sum, t) => sum + t, 0) / times.length;
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return { frames: times.length, meanMs: +mean.toFixed(2), p50Ms: +at(0.5).toFixed(2),
           p95Ms: +at(0.95).toFixed(2), maxMs: +sorted[sorted.length - 1].toFixed(2) };
}
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return Math.round(sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2);
};

// Records the time between animation frames in the page until stop() is called.
async function recordFrameGaps(page) {
  await page.evaluate(() => {
    window.zzGaps = [];
    let last = performance.now();
    const step = (now) => {
      if (!window.zzGaps) return;
      window.zzGaps.push(now - last);
      last = now;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
    Module.ccall('zz_web_time_frames', null, ['number', 'number'], [Module.zzGamePointer, 1]);
  });
  return async () => page.evaluate(() => {
    const gaps = window.zzGaps.slice(1);
    window.zzGaps = null;
    const game = Module.zzGamePointer;
    Module.ccall('zz_web_time_frames', null, ['number', 'number'], [game, 0]);
    const work = Module.ccall('zz_web_frame_times', 'string', ['number'], [game]).split(',').map(Number);
    return { gaps, work };
  });
}

// Plays level 1 from a first start, taking the screenshots; leaves the browser's profile a returning
// player's (consent given, level 1 won and written to IndexedDB).
async function playAndShoot(browser, url, size) {
  const game = await GamePage.open(browser, url, size.viewport);
  const press = game.presser(size.kind);
  const shot = (moment) => game.page.screenshot({ path: path.join(out, `web-${size.name}-${moment}.png`) });
  await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
  await shot('consent');
  await game.touchObject('Accept', press);
  await game.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  await game.frames(60);
  await shot('map');
  await game.touchObject('MapUI/Map/Trucks/Truck1/Play', press);
  await game.touchButton('BriefingWindow', 'Play', press);
  await game.tapToStart(press);
  const stop = await recordFrameGaps(game.page);
  const level = game.playLevel(press);
  // A running level, some way in.
  await new Promise((resolve) => setTimeout(resolve, 12000));
  await shot('level');
  const played = await level;
  const { gaps, work } = await stop();
  if (played.window !== 'WinWindow') throw new Error(`level 1 ended with ${played.window}`);
  await game.frames(90);  // the window's entrance
  await shot('win');
  await game.touchButton('WinWindow', 'Continue', press);
  await game.until('the map after the level', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  await game.page.waitForFunction(() => window.zzGame.saves > 0 && window.zzGame.written === window.zzGame.saves,
                                  { polling: 'raf', timeout: 30000 });
  return { game, level: { taps: played.taps, frameGap: summary(gaps), frameWork: summary(work) } };
}

// Loses level 1 from a first start (one client served, the tutorial's, then nothing) and replays the lose
// window's first moment, taking the lose window and the replay a second into it.
async function loseAndShoot(browser, url, size) {
  const game = await GamePage.open(browser, url, size.viewport);
  const press = game.presser(size.kind);
  const shot = (moment) => game.page.screenshot({ path: path.join(out, `web-${size.name}-${moment}.png`) });
  await game.startFirstLevel(press);
  await game.serveOneThenStop(press);
  await game.untilLost();
  await game.frames(90);  // the window's entrance
  await shot('lose');
  await game.touchButton('LoseWindow', 'ShowMe1', press);
  await game.until('the replay drawn', 'zz_web_replay', [], (replay) => replay === 'drawn', 30);
  await game.frames(60);
  await shot('show-me');
  await game.until('the replay run out', 'zz_web_replay', [], (replay) => replay === 'none', 30);
  await game.page.close();
}

async function mapFrameMs(game) {
  await game.page.waitForFunction(() => window.zzGame.mapFrameMs !== null, { timeout: 120000 });
  const scene = await game.scene();
  if (scene !== 'MapScene') throw new Error(`a returning start showed ${scene}, not the map`);
  return game.page.evaluate(() => ({ map: window.zzGame.mapFrameMs, runtime: window.zzGame.runtimeMs }));
}

// From starting the program until it says it has shown the map's first frame.
function nativeStart(dataDir) {
  return new Promise((resolve, reject) => {
    const started = performance.now();
    const child = spawn(native, ['play', '--seed', '1', '--data-dir', dataDir, '--quit-in-scene', 'MapScene'],
                        { stdio: ['ignore', 'pipe', 'ignore'] });
    let output = '';
    let shownAt = null;
    child.stdout.on('data', (chunk) => {
      output += chunk;
      if (shownAt === null && output.includes('Zuzuvidi: showed')) shownAt = performance.now() - started;
    });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 && shownAt !== null ? resolve(shownAt)
      : reject(new Error(`${native} play exited with ${code}: ${output}`))));
  });
}

function run(program, argv) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, argv, { stdio: 'ignore' });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 ? resolve() : reject(new Error(`${program} exited with ${code}`))));
  });
}

const served = await serve(site);
const results = { levels: {}, starts: {} };
let returning = null;
try {
  for (const size of sizes) {
    const chromium = await openBrowser();
    try {
      await loseAndShoot(chromium.browser, served.url, size);
    } finally {
      await chromium.close();
    }
  }
  for (const size of sizes) {
    const chromium = await openBrowser();
    try {
      const { game, level } = await playAndShoot(chromium.browser, served.url, size);
      results.levels[size.name] = level;
      if (size.name === '1280x720') {
        returning = { chromium, game };
        continue;
      }
      await game.page.close();
    } catch (error) {
      await chromium.close();
      throw error;
    }
    await chromium.close();
  }

  // A returning player in both builds: the native one's consent given by a scripted first start.
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zz-figures-'));
  const script = path.join(dataDir, 'consent.zzs');
  fs.writeFileSync(script, 'launch\ntap Accept\nwait scene == MapScene within 10\n');
  await run(native, ['script', script, '--data-dir', dataDir]);
  const artCache = path.join(dataDir, 'cache', 'art');
  const times = { webCacheEmptied: [], webReload: [], nativeArtCacheEmptied: [], nativeArtCacheKept: [],
                  webCacheEmptiedRuntime: [], webReloadRuntime: [] };
  const web = (name, start) => {
    times[name].push(start.map);
    times[`${name}Runtime`].push(start.runtime);
  };
  const { game } = returning;
  const cdp = await game.page.createCDPSession();
  // Each start begins from a settled page (its art drawn, nothing left to do), as the native ones do from
  // an ended process.
  const settle = () => game.frames(120);
  for (let round = 0; round < starts; ++round) {
    await settle();
    await cdp.send('Network.clearBrowserCache');
    await game.load(served.url);
    web('webCacheEmptied', await mapFrameMs(game));
    await settle();
    await game.load();
    web('webReload', await mapFrameMs(game));
    fs.rmSync(artCache, { recursive: true, force: true });
    times.nativeArtCacheEmptied.push(await nativeStart(dataDir));
    times.nativeArtCacheKept.push(await nativeStart(dataDir));
  }
  fs.rmSync(dataDir, { recursive: true, force: true });
  for (const [name, values] of Object.entries(times)) {
    results.starts[name] = { medianMs: median(values), runsMs: values.map(Math.round) };
  }
} finally {
  await returning?.chromium.close();
  served.server.close();
}
const sizeOf = (name) => fs.statSync(path.join(site, name)).size;
results.bytes = { wasm: sizeOf('index.wasm'), data: sizeOf('index.data'), js: sizeOf('index.js'),
                  html: sizeOf('index.html') };
results.load = os.loadavg().map((value) => +value.toFixed(2));
console.log(JSON.stringify(results, null, 2));
