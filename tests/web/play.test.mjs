// The web build in headless Chromium. On a phone (412 x 915, touch emulated) a first start goes through the
// consent step to the map, level 1 is opened through the map's truck and the briefing and cooked to a win,
// every press a touch; after a reload the map offers level 2 without asking for consent again. A level lost
// on the phone replays its moments from the lose window. A save the browser has no room for is told to the
// player and written once there is room. A second page waits for the first to close. The privacy policy
// opens in a new tab. At 1280 x 720 the first level is played with the mouse.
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
  await game.startFirstLevel(press);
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

// A phone's player cooks the tutorial's burger and stops. Sent to the home screen meanwhile, the page
// pauses the level at once, holds a life and goes silent until it is back. Then level 1 is lost; the lose window's
// "show me" replays its moment in place of the game, and the lose window is back afterwards, once by a
// touch that ends the replay and once by the replay running out.
test('a lost level shows its moments again by touch on a phone', async () => {
  const chromium = await openBrowser();
  try {
    const game = await GamePage.open(chromium.browser, served.url, phone);
    const press = game.presser('touch');
    await game.startFirstLevel(press);
    await game.serveOneThenStop(press);
    const lives = Number(await game.ask('zz_web_lives'));
    const sound = (state) => game.page.waitForFunction((wanted) => Module.SDL2.audioContext.state === wanted,
                                                       { timeout: 10000 }, state);
    await sound('running');
    await game.setHidden(true);
    assert.equal(Number(await game.ask('zz_web_lives')), lives - 1, 'a hidden page holds a life of the level');
    await sound('suspended');
    await game.setHidden(false);
    assert.equal(Number(await game.ask('zz_web_lives')), lives, 'the life is back with the page');
    await sound('running');
    await game.touchButton('PausePopup', 'HideButton', press);
    await game.untilLost();

    const moment = Number(await game.until('the first moment', 'zz_web_moment', ['1'], (time) => time !== ''));
    await game.touchButton('LoseWindow', 'ShowMe1', press);
    await game.until('the replay drawn', 'zz_web_replay', [], (replay) => replay === 'drawn', 30);
    assert.equal(await game.window(), 'ShowMeWindow');
    const from = Number(await game.ask('zz_web_replay_time'));
    assert.ok(from <= moment, `the replay began at ${from} s, after its moment at ${moment} s`);
    await game.until('the replay at its moment', 'zz_web_replay_time', [],
                     `(time) => time !== '' && Number(time) >= ${moment}`, 30);
    await game.touchNearTop(press);
    await game.until('the replay closed by a touch', 'zz_web_replay', [], (replay) => replay === 'none', 30);
    await game.until('the lose window again', 'zz_web_window', [], (window) => window === 'LoseWindow', 30);
    await game.frames(40);  // the replay's window fades out, taking taps until it has gone

    await game.touchButton('LoseWindow', 'ShowMe1', press);
    await game.until('the replay drawn again', 'zz_web_replay', [], (replay) => replay === 'drawn', 30);
    await game.until('the replay run out', 'zz_web_replay', [], (replay) => replay === 'none', 30);
    assert.equal(await game.window(), 'LoseWindow');
  } finally {
    await chromium.close();
  }
});

// A browser with no room left for the page's storage: the first save cannot be written, the player is told,
// and once there is room again the page's next try writes it, the banner goes and a reload finds the save.
test('a save the browser has no room for is shown to the player and written once there is room', async () => {
  const chromium = await openBrowser();
  try {
    const origin = new URL(served.url).origin;
    let cdp;
    const noRoom = async (page) => {
      cdp = await page.createCDPSession();
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    };
    const game = await GamePage.open(chromium.browser, served.url, desktop, noRoom);
    const press = game.presser('mouse');
    await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
    await game.touchObject('Accept', press);
    const banner = await game.until('the save banner', 'zz_web_save_banner', [], (text) => text !== '', 30);
    assert.match(banner, /no room/);
    const stored = () => game.page.evaluate(() => window.zzGame);
    assert.equal((await stored()).written, 0);

    await cdp.send('Storage.overrideQuotaForOrigin', { origin });
    await game.until('the banner gone', 'zz_web_save_banner', [], (text) => text === '', 30);
    const { saves, written } = await stored();
    assert.equal(written, saves, 'the try that landed holds every save');
    await game.load();
    assert.notEqual(await game.scene(), 'Consent', 'the consent choice was kept');
  } finally {
    await chromium.close();
  }
});

// A second page of the game waits while the first plays on the save, saying so, and starts on that page's
// save once it is closed: two pages never write their own progress over each other's.
test('a second page waits for the first to close and starts on its save', async () => {
  const chromium = await openBrowser();
  try {
    const first = await GamePage.open(chromium.browser, served.url, desktop);
    await first.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
    await first.touchObject('Accept', first.presser('mouse'));
    await first.until('the map', 'zz_web_scene', [], (scene) => scene === 'MapScene');
    await first.page.waitForFunction(() => window.zzGame.saves > 0 && window.zzGame.written === window.zzGame.saves,
                                     { polling: 'raf', timeout: 30000 });

    const second = await chromium.browser.newPage();
    await second.setViewport(desktop);
    await second.goto(served.url);
    await second.waitForFunction(() => window.zzGame.waitingForAnotherPage(), { timeout: 60000 });
    await second.waitForFunction(() => document.getElementById('status').textContent.includes('another tab'),
                                 { timeout: 60000 });
    assert.equal(await second.evaluate(() => window.zzGame.firstFrameMs), null, 'the second page has not started');

    await first.page.close();
    const game = new GamePage(second);
    await second.waitForFunction(() => window.zzGame.firstFrameMs !== null, { timeout: 60000 });
    assert.notEqual(await game.scene(), 'Consent', 'the second page plays on the first one\'s save');
  } finally {
    await chromium.close();
  }
});

// The privacy window's policy link opens the page of the game's settings in a new tab; the game's page stays.
test('the privacy policy opens in a new tab', async () => {
  const chromium = await openBrowser();
  try {
    const game = await GamePage.open(chromium.browser, served.url, desktop);
    const press = game.presser('mouse');
    await game.until('the consent step', 'zz_web_scene', [], (scene) => scene === 'Consent');
    await game.touchObject('ConsentUI/PrivacyPolicy/Panel/MainScreen/Settings', press);
    const policy = 'https://example.com/zuzuvidi/privacy-policy';  // content/settings.json
    const opened = chromium.browser.waitForTarget((target) => target.url() === policy, { timeout: 30000 });
    await game.touchObject('ConsentUI/PrivacyPolicy/Panel/SettingsScreen/PrivacyPolicyLink', press);
    await opened;
    assert.equal(await game.scene(), 'Consent');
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
