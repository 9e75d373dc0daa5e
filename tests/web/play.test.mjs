// The web build in headless Chromium. On a phone (412 x 915, touch emulated) a first start goes through the
// consent step to the map, level 1 is opened through the map's truck and the briefing and cooked to a win,
// every press a touch; after a reload the map offers level 2 without asking for consent again. At
// 1280 x 720 the same first level is played with the mouse.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { GamePage, openBrowser, serve } from './GamePage.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.ZZ_WEB_BUILD || path.join(here, '..', '..', 'build', 'web');
const phone = { width: 412, height: 915, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
const desktop = { width: 1280, height: 720, deviceScaleFactor: 1 };

let served;
before(async () => {
  served = await serve(site);
});
after(() => served?.server.close());

// From the first start to a won level 1, every press made by `kind`; back on the map after the win.
async function winFirstLevel(game, kind) {
  const press = game.presser(kind);
  await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
  await game.touchObject('Accept', press);
  await game.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  assert.equal(await game.mapNext(), '1');

  await game.touchObject('MapUI/Map/Trucks/Truck1/Play', press);
  await game.touchButton('BriefingWindow', 'Play', press);
  await game.touchObject('StartScreen', press);
  const played = await game.playLevel(press);
  assert.equal(played.window, 'WinWindow', `level 1 ended with ${played.window} after ${played.taps} taps`);
  await game.touchButton('WinWindow', 'Continue', press);
  await game.until('the map after the level', 'zz_web_scene', [], (scene) => scene === 'MapScene');
}

test('level 1 is played by touch on a phone and the progress outlives a reload', async () => {
  const chromium = await openBrowser();
  try {
    const game = await GamePage.open(chromium.browser, served.url, phone);
    await winFirstLevel(game, 'touch');
    await game.page.waitForFunction(() => window.zzGame.saves > 0 && window.zzGame.written === window.zzGame.saves,
                                    { polling: 'raf', timeout: 30000 });

    await game.load();
    const first = await game.scene();
    assert.notEqual(first, 'Consent', 'the consent choice was kept');
    await game.until('the map after the reload', 'zz_web_scene', [], (scene) => scene === 'MapScene');
    assert.equal(await game.mapNext(), '2', 'the won level was kept');
  } finally {
    await chromium.close();
  }
});

test('level 1 is played with the mouse at 1280 x 720', async () => {
  const chromium = await openBrowser();
  try {
    const game = await GamePage.open(chromium.browser, served.url, desktop);
    await winFirstLevel(game, 'mouse');
    await game.until('level 2 on the map', 'zz_web_map_next', [], (next) => next === '2');
  } finally {
    await chromium.close();
  }
});
