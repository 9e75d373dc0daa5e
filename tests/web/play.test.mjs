// The web build in headless Chromium: a first start goes through the consent step to the map, level 1 is
// opened through the map's truck and the briefing as a player clicks them, played to a win, and after a
// reload the map offers level 2 without asking for consent again.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { GamePage, openBrowser, serve } from './GamePage.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = process.env.ZZ_WEB_BUILD || path.join(here, '..', '..', 'build', 'web');
const desktop = { width: 1280, height: 720, deviceScaleFactor: 1 };

let served;
let chromium;
before(async () => {
  served = await serve(site);
  chromium = await openBrowser();
});
after(async () => {
  await chromium?.close();
  served?.server.close();
});

test('level 1 is played with the mouse and the progress outlives a reload', async () => {
  const game = await GamePage.open(chromium.browser, served.url, desktop);
  const click = (x, y) => game.page.mouse.click(x, y);
  await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
  await game.touchObject('Accept', click);
  await game.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  assert.equal(await game.mapNext(), '1');

  await game.touchObject('MapUI/Map/Trucks/Truck1/Play', click);
  await game.touchButton('BriefingWindow', 'Play', click);
  await game.touchObject('StartScreen', click);
  // The cooking itself is the game's own player bot, tapping through the game's input as scripted runs do.
  await game.page.waitForFunction(() => Module.ccall('zz_web_start_bot', 'number', ['number', 'string'],
                                                     [Module.zzGamePointer, 'perfect']) === 1,
                                  { polling: 'raf', timeout: 60000 });
  await game.until('the win window', 'zz_web_window', [], (window) => window === 'WinWindow', 240);
  await game.touchButton('WinWindow', 'Continue', click);
  await game.until('the map after the level', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  await game.page.waitForFunction(() => window.zzGame.saves > 0 && window.zzGame.written === window.zzGame.saves,
                                  { polling: 'raf', timeout: 30000 });

  await game.load();
  const first = await game.scene();
  assert.notEqual(first, 'Consent', 'the consent choice was kept');
  await game.until('the map after the reload', 'zz_web_scene', [], (scene) => scene === 'MapScene');
  assert.equal(await game.mapNext(), '2', 'the won level was kept');
});
