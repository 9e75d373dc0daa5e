// Screenshots and timings of the web build (not a test): node tests/web/shots.mjs OUT_FOLDER
// At 1280x720 and 412x915 (a phone: touch emulated, the buttons clicked): the map, a running level and the win window as PNGs in
// OUT_FOLDER, and per size the time from the page's start to the map's first frame and the frame times
// over the running level.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GamePage, openBrowser, serve } from './GamePage.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.ZZ_WEB_BUILD || path.join(here, '..', '..', 'build', 'web');
const out = process.argv[2] || 'web-shots';
fs.mkdirSync(out, { recursive: true });
const sizes = [
  { name: 'desktop', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
  { name: 'phone', viewport: { width: 412, height: 915, hasTouch: true, isMobile: true, deviceScaleFactor: 1 } },
];

// Frame-to-frame times over `seconds` of animation frames, in milliseconds.
function frameTimes(page, seconds) {
  return page.evaluate((duration) => new Promise((resolve) => {
    const times = [];
    let last = performance.now();
    const end = last + duration * 1000;
    const step = (now) => {
      times.push(now - last);
      last = now;
      if (now < end) requestAnimationFrame(step); else resolve(times);
    };
    requestAnimationFrame(step);
  }), seconds);
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const mean = times.reduce((sum, t) => sum + t, 0) / times.length;
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return { frames: times.length, meanMs: +mean.toFixed(2), p50Ms: +at(0.5).toFixed(2),
           p95Ms: +at(0.95).toFixed(2), maxMs: +sorted[sorted.length - 1].toFixed(2) };
}

const served = await serve(site);
const results = {};
for (const size of sizes) {
  const chromium = await openBrowser();
  try {
    const game = await GamePage.open(chromium.browser, served.url, size.viewport);
    const press = (x, y) => game.page.mouse.click(x, y);
    const firstFrameMs = await game.page.evaluate(() => window.zzGame.firstFrameMs);
    await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
    await game.touchObject('Accept', press);
    await game.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
    const mapFrameMs = await game.page.evaluate(() => performance.now());
    await game.page.screenshot({ path: path.join(out, `${size.name}-map.png`) });
    await game.touchObject('MapUI/Map/Trucks/Truck1/Play', press);
    await game.touchButton('BriefingWindow', 'Play', press);
    await game.touchObject('StartScreen', press);
    await game.page.waitForFunction(() => Module.ccall('zz_web_start_bot', 'number', ['number', 'string'],
                                                       [Module.zzGamePointer, 'perfect']) === 1,
                                    { polling: 'raf', timeout: 60000 });
    const times = await frameTimes(game.page, 10);
    await game.page.screenshot({ path: path.join(out, `${size.name}-level.png`) });
    await game.until('the win window', 'zz_web_window', [], (window) => window === 'WinWindow', 240);
    await game.page.screenshot({ path: path.join(out, `${size.name}-win.png`) });
    // A second start (the consent given): from the page's start to the map's scene on screen.
    await game.page.waitForFunction(() => window.zzGame.saves > 0 && window.zzGame.written === window.zzGame.saves,
                                    { polling: 'raf', timeout: 30000 });
    await game.load();
    await game.until('the map after a reload', 'zz_web_scene', [], (scene) => scene === 'MapScene');
    const secondStartMapMs = await game.page.evaluate(() => performance.now());
    results[size.name] = { firstFrameMs: +firstFrameMs.toFixed(0), mapAfterConsentMs: +mapFrameMs.toFixed(0),
                           secondStartMapMs: +secondStartMapMs.toFixed(0), level: summary(times) };
  } finally {
    await chromium.close();
  }
}
const sizeOf = (name) => fs.statSync(path.join(site, name)).size;
results.bytes = { wasm: sizeOf('index.wasm'), data: sizeOf('index.data'), js: sizeOf('index.js') };
console.log(JSON.stringify(results, null, 2));
served.server.close();
